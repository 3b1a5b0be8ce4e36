#include "app/FrameSampleScene.h"

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "shell/frame/BackButtonManager.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/GamePausedPopup.h"
#include "shell/frame/HintPopup.h"
#include "shell/frame/PopupArt.h"
#include "shell/frame/PopupSettings.h"
#include "shell/frame/SceneLoader.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialArt.h"
#include "shell/tutorial/TutorialStep.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/Timer.h"

#include <climits>

namespace tg {
namespace {

constexpr float RingSize = 360;

// Wires the sample's buttons and the back key, as a screen controller does.
class FrameSample : public Component {
public:
    Ref<SceneObject> popupLayer;
    Ref<ButtonAnimated> pauseButton, hintButton, reloadButton, tourButton;
    Ref<Tutorial> tour;
    Ref<Timer> timer;
    Ref<Text> status;

    void Start() override {
        pauseButton->onClick.Add([this] { Pause(); });
        hintButton->onClick.Add([this] { ShowHint(); });
        reloadButton->onClick.Add([] { SceneLoader::instance->LoadScene(FrameSampleScene::Name, 0.5f); });
        timer->OnTimeout.Add([this] { status->text = "timeout"; });
        tour->OnBeforeStep.Add([this](TutorialStep& step) {
            AimAt(step, step.Owner().Name() == "Step1" ? timer->Owner() : pauseButton->Owner());
        });
        tour->OnTutorialClose.Add([this](const std::string& name) { status->text = name + " ended"; });
        tourButton->onClick.Add([this] { tour->Show(); });
        BackButtonManager& back = BackButtonManager::instance();
        back.Add({"HintPopup", [this] { ShowHint(); }, BackButtonManager::TapType::Single, INT_MAX});
        back.Add({"back", [] { SceneLoader::instance->LoadScene("Main", 0); }, BackButtonManager::TapType::Double});
    }

private:
    void Pause() {
        const bool made = !GamePausedPopup::instance;
        GamePausedPopup& popup = GamePausedPopup::CreateInstance(FrameTemplates::GamePausedPopup(), *popupLayer);
        if (made) popup.OnHide.Add([this] { timer->Resume(); });
        timer->Pause();
        popup.Show();
    }
    static void AimAt(TutorialStep& step, SceneObject& control) {
        step.Aim({TutorialArt::HoleName, TutorialArt::PointerName}, &control);
    }
    void ShowHint() {
        HintPopup::CreateInstance(FrameTemplates::HintPopup(), *popupLayer)
            .Show(LocalizationManager::GetTranslation("POPUP_DOUBLE_TAP_TO_EXIT"));
    }
};

Timer& CountdownRing(SceneObject& parent, const FramePalette& palette) {
    SceneObject& ring = SceneObject::Create(parent, "Timer");
    ring.Transform().anchoredPosition = {0, 420};
    ring.Transform().SetSize({RingSize, RingSize});
    Image& track = ring.AddComponent<Image>();
    track.sprite = UiSystem::Get().Shapes().Circle();
    track.color = palette.quiet;
    track.raycastTarget = false;

    SceneObject& fill = SceneObject::Create(ring, "Fill");
    fill.Transform().Stretch();
    Image& progress = fill.AddComponent<Image>();
    progress.sprite = UiSystem::Get().Shapes().Circle();
    progress.type = Image::Type::Filled;
    progress.fillOrigin = Image::RadialTop;
    progress.color = palette.accent;
    progress.raycastTarget = false;

    SceneObject& face = SceneObject::Create(ring, "Face");
    face.Transform().SetSize({RingSize - 56, RingSize - 56});
    Image& faceImage = face.AddComponent<Image>();
    faceImage.sprite = UiSystem::Get().Shapes().Circle();
    faceImage.color = palette.card;
    faceImage.raycastTarget = false;

    Timer& timer = ring.AddComponent<Timer>();
    timer.timeAmount = 4;
    timer.progressImage = &progress;
    timer.progressText = &PopupArt::Label(ring, "Seconds", {.size = 120, .color = palette.ink, .bold = true}, {0, 0},
                                          {RingSize, RingSize});
    return timer;
}

} // namespace

void FrameSampleScene::Build(Scene& scene) {
    const FramePalette& palette = FramePalette::Get();
    SceneObject& canvas = PopupArt::PaperCanvas(scene, palette);

    PopupArt::Label(canvas, "Title", {.size = 72, .color = palette.ink, .bold = true}, {0, 760}, {960, 120}).text =
        "Frame sample";
    auto& sample = canvas.AddComponent<FrameSample>();
    sample.timer = &CountdownRing(canvas, palette);
    sample.status = &PopupArt::Label(canvas, "Status", {.size = 44, .color = palette.mutedInk}, {0, 170}, {900, 80});

    const auto button = [&](const char* name, float y) -> ButtonAnimated& {
        ButtonAnimated& made = PopupArt::PillButton(canvas, name, {}, {0, y}, 620, palette.accent, palette.onAccent);
        made.labelText->text = name;
        return made;
    };
    sample.pauseButton = &button("Pause", 0);
    sample.hintButton = &button("Hint", -170);
    sample.reloadButton = &button("Reload", -340);
    sample.tourButton = &button("Tour", -510);

    SceneObject& layer = PopupSettings::AddPopupLayer(canvas);
    sample.popupLayer = &layer;

    Tutorial& tour = TutorialArt::Create(canvas, "SampleTour");
    using Type = TutorialPointer::PointerAnimationType;
    TutorialArt::AddStep(tour, {.name = "Step1", .pointer = Type::Down, .cardY = -420})
        .Owner().Find("Panel/Text")->GetComponent<Text>()->text = "The ring counts down the seconds left to answer.";
    TutorialArt::AddStep(tour, {.name = "Step2", .pointer = Type::Finger, .cardY = -640, .last = true})
        .Owner().Find("Panel/Text")->GetComponent<Text>()->text = "Tap the lit button to pause.";
    sample.tour = &tour;
    FrameTemplates::AddSceneLoader(canvas);
}

} // namespace tg
