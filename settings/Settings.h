#pragma once

#include "data/Dictionary.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/engine/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/widgets/ButtonAnimated.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tg::settings {

// The controller of the scene "Settings". While the profile is new it is the
// first-start setup: the interface follows the desktop's language, six rows,
// the start block and the recovery of an earlier save of this device. Later it
// is the settings menu: a row per setting showing its value and opening its
// popup, whose change it applies at once. The back key and the top bar's back
// button leave for "Main".
class Settings : public Component {
public:
    static constexpr const char* SceneName = "Settings";
    static constexpr const char* PreviousScene = "Main";
    static constexpr double PrivacyLinkDelaySeconds = 1.0;

    enum class Row {
        Course, Transcription, WordFormat, Articles, Keyboard, Speaker, Volume, Effects, Music, Name, Gender,
        DateOfBirth, ScreenOrientation, Language, DictionaryVersion, LearningProgress
    };
    static constexpr std::size_t RowCount = 16;
    struct MenuRow {
        Ref<SceneObject> element;
        Ref<Text> title;
        Ref<Image> icon;  // where the row has one
        Ref<Text> label;  // carries a Localize component where it shows a key
        Ref<ButtonAnimated> changeButton;
    };
    // The popup templates, by the row that opens them.
    struct Templates {
        Template course, transcription, wordFormat, articles, keyboard, speaker, volume, effects, music, name,
            gender, dateOfBirth, screenOrientation, language, dictionaryVersion;
    };

    Ref<SceneObject> popupLayer;
    Ref<Image> background;
    Ref<ScrollRect> scrollRect;
    std::array<MenuRow, RowCount> rows;
    Ref<Text> musicVolumeLabel, soundVolumeLabel, voiceVolumeLabel;
    Templates templates;
    Ref<SceneObject> startupMenuElement;
    Ref<Text> startupDescriptionText;
    Ref<ButtonAnimated> startButton;
    Ref<ButtonAnimated> restoreButton;
    Ref<SceneObject> privacyPolicyMenuElement;
    Ref<Text> privacyPolicyMenuText;
    Ref<ButtonAnimated> privacyPolicyLinkButton;

    MenuRow& row(Row which) { return rows[static_cast<std::size_t>(which)]; }

    // The native language that matches the desktop's language.
    static Dictionary::LanguageType DetectUserLanguage();
    // By a language code as GetSystemLanguage gives it.
    static Dictionary::LanguageType DetectUserLanguage(std::string_view code);
    // "fr", "fa", ...; "ER" when the desktop names none.
    static std::string GetSystemLanguage();
    // The account id with "-" before its 5th, 9th, 13th ... character.
    static std::string FormatedUserId();
    void LoadPreviousScene();
    void UpdateNightMode();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    SceneObject& Layer();
    void CreatePopups();
    void FillRows();
    void WireRows();
    // Opens a popup from its row; the first opening connects its reaction.
    void Open(Row which);
    void Connect(Row which);
    void Reload();
    void SetKey(Row which, const std::string& key);
    void SetIcon(Row which, const Sprite& sprite);
    void ShowVolumes();
    void ShowName();
    void ShowDate();
    void PlayVoice(const std::shared_ptr<const AudioClip>& clip);
    Task OpenPrivacyPolicyLater();

    std::array<bool, RowCount> connected_{};
    std::map<int, std::shared_ptr<const AudioClip>> speakerSamples_;
    std::shared_ptr<const AudioClip> soundSample_, voiceSample_, adsSample_;
    std::uint64_t backListener_ = 0;
};

} // namespace tg::settings
