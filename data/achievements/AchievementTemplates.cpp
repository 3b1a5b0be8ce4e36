/*
 * Builds the achievement banner and sets up the manager that shows it. AchievementPopup returns a
 * Template whose lambda makes the object tree, adds the popup component and hands it pointers to
 * the icon text and the two localized labels. AddAchievementManager fills a manager from the
 * shared AchievementContent, gives it that Template as its popup and activates it last. The layout
 * is computed from BannerSize and IconSize, so a change to either moves the text column as well.
 */
#include "data/achievements/AchievementTemplates.h"

#include "data/achievements/AchievementContent.h"
#include "data/achievements/AchievementManager.h"
#include "data/achievements/AchievementPopup.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/PopupArt.h"
#include "shell/localization/Localize.h"

namespace tg::AchievementSystem {
namespace {

constexpr Vector2 BannerSize{980, 230};
constexpr float IconSize = 168;

// Returns the Localize and not the Text, because the popup component keeps pointers to the
// localizers. The Localize is bound to the text field of the label beside it, and both labels
// start on the same key with an empty count.
Localize& CountedLabel(SceneObject& parent, const char* name, const PopupArt::TextStyle& style, Vector2 position,
                       Vector2 size) {
    Text& label = PopupArt::Label(parent, name, style, position, size);
    return label.Owner().AddComponent<Localize>(Localize::TargetFieldInfo::Of<Text, &Text::text>("text"),
                                                "ACHIEVEMENT_UNLOCKED", std::vector<StringParameter>{{"count", ""}});
}

} // namespace

Template AchievementTemplates::AchievementPopup() {
    // The palette is fetched inside the lambda, so the colours are those in force when the lambda
    // runs, not when the Template is returned.
    return {"AchievementPopup", [](SceneObject& parent) -> SceneObject& {
                const FramePalette& palette = FramePalette::Get();
                SceneObject& root = SceneObject::Create(parent, "AchievementPopup");
                root.Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
                root.Transform().SetSize(BannerSize);
                // Half the height is added to the gap because the position is that of the banner's
                // middle: -115 - 210 = -325 from the top anchor.
                root.Transform().anchoredPosition = {0, -BannerSize.y / 2 - 210}; // under the top bar

                SceneObject& shadow = SceneObject::Create(root, "Shadow");
                shadow.Transform().Stretch();
                shadow.Transform().SetOffsets({-4, -18}, {4, -6});
                PopupArt::RoundedImage(shadow, palette.shadow, PopupArt::CardRadius);
                SceneObject& card = SceneObject::Create(root, "Card");
                card.Transform().Stretch();
                PopupArt::RoundedImage(card, palette.card, PopupArt::CardRadius);
                SceneObject& stripe = SceneObject::Create(card, "Stripe");
                // Tied to the left edge over the card's full height less 24 at each end: 14 wide
                // and 230 - 48 = 182 high. The radius of 7 is half the width, which rounds the
                // ends fully.
                stripe.Transform().SetAnchors({0, 0}, {0, 1}).SetOffsets({0, 24}, {14, -24});
                PopupArt::RoundedImage(stripe, palette.accent, 7);

                SceneObject& disc = SceneObject::Create(card, "IconDisc");
                disc.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
                disc.Transform().anchoredPosition = {40 + IconSize / 2, 0};
                disc.Transform().SetSize({IconSize, IconSize});
                Image& circle = disc.AddComponent<Image>();
                circle.sprite = UiSystem::Get().Shapes().Circle();
                circle.color = palette.quiet;
                circle.raycastTarget = false;

                // The qualified name is needed: inside this class a bare AchievementPopup means
                // the static method, not the component.
                auto& banner = root.AddComponent<tg::AchievementSystem::AchievementPopup>();
                Text& icon = PopupArt::Label(disc, "Icon", {.size = 104}, {0, 0}, {IconSize, IconSize});
                icon.wrap = false;
                // The icon is an emoji, so iconImage points to a Text in spite of its name.
                banner.iconImage = &icon;
                const float textX = 40 + IconSize + 30;
                const float textWidth = BannerSize.x - textX - 40;
                // Labels are placed from the card's middle, so the left-based column is converted:
                // textX = 238, textWidth = 702, centre = -490 + 238 + 351 = 99. The column then
                // ends at 450, which is 40 short of the card's right edge.
                const float textCentre = -BannerSize.x / 2 + textX + textWidth / 2;
                const PopupArt::TextStyle title{.size = 52, .color = palette.ink, .bold = true,
                                                .alignment = Alignment::MiddleLeft};
                const PopupArt::TextStyle text{.size = 40, .color = palette.mutedInk, .alignment = Alignment::MiddleLeft};
                banner.nameLabel = &CountedLabel(card, "Name", title, {textCentre, 44}, {textWidth, 76});
                banner.descriptionLabel = &CountedLabel(card, "Description", text, {textCentre, -40}, {textWidth, 100});
                return root;
            }};
}

AchievementManager& AchievementTemplates::AddAchievementManager(SceneObject& parent, const Template& rowTemplate) {
    SceneObject& object = SceneObject::Create(parent, "AchievementManager");
    // The object stays inactive while its fields are filled, so that the manager becomes active
    // with its lists and popup already in place.
    object.SetActive(false);
    auto& manager = object.AddComponent<AchievementManager>();
    const AchievementContent& content = AchievementContent::Get();
    manager.stepRecordList = content.stepRecordList;
    manager.achievementList = content.achievementList;
    // Must follow the assignment of achievementList, which would otherwise replace the rows set
    // here. With the default argument each achievement gets an empty Template.
    for (Achievement& achievement : manager.achievementList) achievement.achievementListItemPrefab = rowTemplate;
    manager.rewardTypeIconList = content.rewardTypeIconList;
    manager.achievementPopupPrefab = AchievementPopup();
    object.SetActive(true);
    return manager;
}

} // namespace tg::AchievementSystem
