/*
 * Builds the achievements screen in code: canvas, summary card, scrolling column, top bar, popup
 * layer, manager and loader. Build creates the objects and hands references to the components,
 * which put in the real data when they start. A row is described as a template and handed over
 * with the manager, to be made once the list runs. Positions are worked out from the sizes below,
 * but many offsets are literals, so a changed constant does not move everything with it.
 */
#include "shell/achievements/AchievementsScene.h"

#include "data/achievements/AchievementTemplates.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/achievements/AchievementList.h"
#include "shell/achievements/AchievementListItem.h"
#include "shell/achievements/AchievementProgress.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/PopupSettings.h"
#include "shell/frame/ScrollListArt.h"
#include "shell/localization/Localize.h"
#include "shell/menus/MenuTemplates.h"
#include "shell/menus/UserMenu.h"

namespace tg {
namespace {

// Positions inside a row count from its centre: x runs from -500 to 500 and y from -125 to 125.
constexpr Vector2 RowSize{1000, 250};
constexpr float RowSpacing = 24;
constexpr float SummaryHeight = 220;
constexpr float IconSize = 170;
constexpr Color Gold = Color::Rgba(246, 178, 44);

// Adds a Localize to the label's own object, which writes the translation of the key into
// Text::text. The parameters are starting values that the components later replace by name, so the
// names here must match those in their SetStringParameter calls.
Localize& Counted(Text& label, const char* key, std::vector<StringParameter> parameters) {
    return label.Owner().AddComponent<Localize>(Localize::TargetFieldInfo::Of<Text, &Text::text>("text"), key,
                                                std::move(parameters));
}

// Returns the fill and not the track, because the components set fillAmount on it.
Image& Bar(SceneObject& parent, const char* name, Vector2 position, Vector2 size, const FramePalette& palette) {
    SceneObject& track = SceneObject::Create(parent, name);
    track.Transform().anchoredPosition = position;
    track.Transform().SetSize(size);
    PopupArt::RoundedImage(track, palette.quiet, size.y / 2);
    // A plain fill between the track's round ends: a filled rounded sprite
    // would squeeze its corners.
    SceneObject& fill = SceneObject::Create(track, "Fill");
    fill.Transform().Stretch();
    // The sides are inset by the track's corner radius, top and bottom by 6. A 700 x 34 track has
    // radius 17 and gets a fill of 666 x 22; a 400 x 28 one gets 372 x 16.
    fill.Transform().SetOffsets({size.y / 2, 6}, {-size.y / 2, -6});
    Image& image = fill.AddComponent<Image>();
    image.color = palette.accent;
    image.raycastTarget = false;
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillOrigin = Image::Left;
    return image;
}

// The group has its parent's size and centre, so its children use the row's coordinates, and one
// SetActive shows or hides them together.
SceneObject& Group(SceneObject& parent, const char* name) {
    SceneObject& group = SceneObject::Create(parent, name);
    group.Transform().Stretch();
    return group;
}

void Summary(SceneObject& canvas, const FramePalette& palette) {
    SceneObject& card = SceneObject::Create(canvas, "Summary");
    card.Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    // Measured from the top edge to the card's centre: the bar, a gap of 40 and half of 220, which
    // makes -BarHeight - 150.
    card.Transform().anchoredPosition = {0, -MenuTemplates::BarHeight - 40 - SummaryHeight / 2};
    card.Transform().SetSize({RowSize.x, SummaryHeight});
    PopupArt::RoundedImage(card, palette.card, PopupArt::CardRadius);
    Text& trophy = PopupArt::Label(card, "Trophy", {.size = 110}, {-390, 0}, {180, 180});
    trophy.text = "\U0001F3C6";
    trophy.wrap = false;
    auto& progress = card.AddComponent<AchievementProgress>();
    Text& label = PopupArt::Label(card, "Label", {.size = 50, .color = palette.ink, .bold = true,
                                                  .alignment = Alignment::MiddleLeft}, {80, 40}, {700, 80});
    // The zeros stand until AchievementProgress starts and sets the real counts.
    progress.progressLabel = &Counted(label, "ACHIEVEMENTS_PROGRESS", {{"completed", "0"}, {"total", "0"}});
    progress.progressImage = &Bar(card, "Bar", {80, -45}, {700, 34}, palette);
}

SceneObject& Rows(SceneObject& canvas) {
    // The card ends at BarHeight + 260, and a gap of 30 puts the list's upper edge at BarHeight +
    // 290. The view stretches with the canvas, so a taller screen shows more of the list.
    const float top = MenuTemplates::BarHeight + 40 + SummaryHeight + 30;
    SceneObject& view = SceneObject::Create(canvas, "List");
    view.Transform().SetAnchors({0, 0}, {1, 1}).SetOffsets({0, 0}, {0, -top});
    return *ScrollListArt::Column(view, RowSpacing, {40, 40, 0, 60}).content;
}

} // namespace

// The palette is fetched inside the builder, so a row takes the colours in force when it is made.
// This method has the same name as the component class and hides it here, hence the tg:: where the
// class is meant.
Template AchievementsScene::AchievementListItem() {
    return {"AchievementListItem", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& row = SceneObject::Create(parent, "AchievementListItem");
                row.SetActive(false); // wired before it wakes
                row.Transform().SetSize(RowSize);
                PopupArt::RoundedImage(row, palette.card, PopupArt::CardRadius);
                auto& item = row.AddComponent<tg::AchievementListItem>();

                SceneObject& disc = SceneObject::Create(row, "IconDisc");
                // -500 + 30 + 85 = -385, so the disc spans -470 to -300 and leaves 20 before the
                // texts.
                disc.Transform().anchoredPosition = {-RowSize.x / 2 + 30 + IconSize / 2, 0};
                disc.Transform().SetSize({IconSize, IconSize});
                Image& circle = disc.AddComponent<Image>();
                circle.sprite = UiSystem::Get().Shapes().Circle();
                circle.color = palette.quiet;
                circle.raycastTarget = false;
                item.icon = &PopupArt::Label(disc, "Icon", {.size = 100}, {0, 0}, {IconSize, IconSize});
                item.icon->wrap = false;

                const PopupArt::TextStyle titleStyle{.size = 44, .color = palette.ink, .bold = true,
                                                     .alignment = Alignment::MiddleLeft};
                const PopupArt::TextStyle textStyle{.size = 34, .color = palette.mutedInk,
                                                    .alignment = Alignment::UpperLeft};
                // Both labels begin with the same key as a placeholder; SetDetails connects them
                // to the achievement's own texts. Their boxes span x from -280 to 230, short of
                // the reward column.
                item.title = &Counted(PopupArt::Label(row, "Title", titleStyle, {-25, 72}, {510, 60}),
                                      "ACHIEVEMENTS_TITLE", {{"count", ""}});
                item.description = &Counted(PopupArt::Label(row, "Description", textStyle, {-25, -4}, {510, 84}),
                                            "ACHIEVEMENTS_TITLE", {{"count", ""}});

                SceneObject& progress = Group(row, "ProgressContainer");
                item.progressContainer = &progress;
                item.progressImage = &Bar(progress, "Bar", {-80, -82}, {400, 28}, palette);
                item.progressLabel = &PopupArt::Label(progress, "Label",
                                                      {.size = 32, .color = palette.mutedInk, .bold = true,
                                                       .alignment = Alignment::MiddleLeft},
                                                      {200, -82}, {130, 44});

                // The centre of the reward column is 500 - 125 = 375. The button, 220 wide, covers
                // 265 to 485 and stays inside the row.
                const float column = RowSize.x / 2 - 125;
                item.rewardTitle = &PopupArt::LocalizedText(row, "RewardTitle", "ACHIEVEMENT_REWARD",
                                                            {.size = 30, .color = palette.mutedInk}, {column, 80},
                                                            {220, 44});
                SceneObject& reward = Group(row, "RewardContainer");
                item.rewardContainer = &reward;
                item.rewardIcon = &PopupArt::Label(reward, "Icon", {.size = 56}, {column - 55, 20}, {80, 80});
                item.rewardLabel = &PopupArt::Label(reward, "Amount", {.size = 46, .color = palette.ink, .bold = true,
                                                                       .alignment = Alignment::MiddleLeft},
                                                    {column + 40, 20}, {150, 70});

                SceneObject& completed = Group(row, "CompletedContainer");
                item.completedContainer = &completed;
                ButtonAnimated& receive = PopupArt::PillButton(completed, "Receive", "ACHIEVEMENT_RECEIVE",
                                                               {column, -70}, 220, Gold, Color::White());
                receive.Owner().Transform().SetSize({220, 92});
                receive.labelText->fontSize = 38;
                receive.stillAnimation = ButtonAnimated::ButtonAnimationType::ZoomIn;
                item.receiveButton = &receive;

                // This group occupies the same column as the reward and completed groups. They may
                // overlap because no mode shows it together with either of them.
                SceneObject& rewarded = Group(row, "RewardedContainer");
                item.rewardedContainer = &rewarded;
                Text& check = PopupArt::Label(rewarded, "Check", {.size = 72, .color = palette.accent, .bold = true},
                                              {column, 30}, {120, 100});
                check.text = "\u2713";
                PopupArt::LocalizedText(rewarded, "Label", "ACHIEVEMENT_REWARDED",
                                        {.size = 34, .color = palette.mutedInk, .bold = true}, {column, -40}, {230, 50});

                item.rewardPopupPrefab = MenuTemplates::RewardPopup();
                // Waking runs the item's Awake, which needs receiveButton. Activated any earlier,
                // the row would log an error and its button would have no handler.
                row.SetActive(true);
                return row;
            }};
}

void AchievementsScene::Build(Scene& scene) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& canvas = PopupArt::PaperCanvas(scene, palette);
    auto& list = canvas.AddComponent<AchievementList>();
    Summary(canvas, palette);
    list.container = &Rows(canvas);
    MenuTemplates::AddUserMenu(canvas).SetTitle("ACHIEVEMENTS_TITLE");
    SceneObject& layer = PopupSettings::AddPopupLayer(canvas);
    list.popupLayer = &layer;
    // The list takes its row template from each achievement, so the template is supplied here
    // along with the manager.
    AchievementSystem::AchievementTemplates::AddAchievementManager(canvas, AchievementListItem());
    FrameTemplates::AddSceneLoader(canvas);
}

} // namespace tg
