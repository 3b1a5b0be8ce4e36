#pragma once

#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/Template.h"
#include "platform/engine/Tween.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

class ButtonAnimated;
class Image;
class Localize;
class SceneObject;
class Text;
class Tutorial;
class TutorialStep;

// The home screen's controller: the skill cards, the rank card with its
// browsing, the buttons to the other screens, the home and notification
// tutorials, the gated prompts and the back key. Before its first frame it
// sends a new learner to the first-start setup and otherwise starts the native
// dictionary's content check. Lives for one visit.
class Main : public Component {
public:
    static constexpr const char* SceneName = "Main";
    static constexpr double CardSlideSeconds = 0.5;
    static constexpr const char* BasicTutorialName = "basic";

    Ref<SceneObject> popupLayer;
    std::array<Ref<Text>, 3> levelLabels;   // Learn, Listen, Write
    std::array<Ref<Image>, 3> levelBars;
    // The rank card's two figures: the shown one and the incoming one of a slide.
    Ref<Text> avatarImage, tmpAvatarImage;
    Ref<Localize> avatarStatus, avatarName, levelLocked, levelUnlocked;
    Ref<ButtonAnimated> previousButton, nextButton;
    std::array<Ref<ButtonAnimated>, 3> skillButtons; // Learn, Listen, Write
    std::array<Ref<ButtonAnimated>, 3> quickButtons;
    Ref<ButtonAnimated> quickAlphabetButton;
    Ref<ButtonAnimated> trueFalseButton, settingsButton, achievementsButton, exitButton;
    Template hintPopup;
    Template basicTutorial, manageNotificationsTutorial;
    // The live copies of the two tutorials, once made.
    Ref<Tutorial> basicTutorialCopy, manageNotificationsTutorialCopy;

    int learntWordCount = 0;
    int userLevel = 1;
    int visibleLevel = 1;
    std::string avatarPath; // the picture the card shows, by its resource path

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowPreviousLevel();
    void ShowNextLevel();
    void UpdateAvatarData();
    void UpdateAvatarSprite(Text& image, int level);
    void UpdateNightMode();
    void PrepareTutorial();
    void TryShowTovrikPromo();
    // Stores the picture at url as bannerFilePath once it arrived and decoded;
    // nothing while this screen is gone.
    void TryLoadTovrikBanner(const std::string& url, const std::filesystem::path& bannerFilePath);
    // Nothing when the file is missing or does not decode; one that does not
    // decode is deleted, so that a later visit downloads it again.
    static std::optional<Sprite> LoadTovrikBanner(const std::filesystem::path& bannerFilePath);

    // Leaves the application: focus goes first, so owners save.
    static void Leave();

private:
    void AnimateAvatar(int oldLevel, int newLevel, int delta);
    void StartContentSync();
    void ApplyRemoteSpeakerSpeed();
    void ReportUserData();
    void ShowPrompts();
    void AimBasicStep(TutorialStep& step);
    void ShowAtEndOfFrame(Ref<Tutorial> tutorial);
    Task FillSkillBars();

    std::array<TweenHandle, 4> cardTweens_;
    Event<>::Handle notificationListener_ = 0;
};

} // namespace tg
