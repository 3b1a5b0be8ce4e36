/*
 * Drives the settings screen, with the shared Profile as the source of the values it shows. Awake
 * settles a new profile's language, creates the popups, fills the rows from the profile and wires
 * the buttons; Start then hooks up the back handling and hides what the current mode does not use.
 * A tap on a row goes through Open, which shows the popup, and on to Connect, which attaches the
 * reaction to its changes once. Reactions redraw rows from the profile, so a popup must have
 * written it before raising its event.
 */
#include "settings/Settings.h"

#include "data/ColorFunc.h"
#include "data/Profile.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/services/DeviceLocale.h"
#include "settings/ArticleSettings.h"
#include "settings/CourseSettings.h"
#include "settings/DateOfBirthSettings.h"
#include "settings/DictionaryVersionSettings.h"
#include "settings/EffectsSettings.h"
#include "settings/GenderSettings.h"
#include "settings/KeyboardSettings.h"
#include "settings/LanguageSettings.h"
#include "settings/MusicSettings.h"
#include "settings/NameSettings.h"
#include "settings/ScreenOrientationSettings.h"
#include "settings/SpeakerSettings.h"
#include "settings/TranscriptionSettings.h"
#include "settings/VolumeSettings.h"
#include "settings/WordFormatSettings.h"
#include "shell/assets/ContentNames.h"
#include "shell/audio/AudioManager.h"
#include "shell/frame/BackButtonManager.h"
#include "shell/frame/SceneLoader.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/Localize.h"
#include "shell/menus/UserMenu.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/services/HelperFunctions.h"

#include <cmath>
#include <utility>

namespace tg::settings {
namespace {

using Language = Dictionary::LanguageType;
using Row = Settings::Row;

// The desktop's languages by code, as the platform names them, with the
// native language each gives; named languages of no entry give English.
const std::map<std::string_view, Language>& NamedLanguages() {
    // Lookup is by exact key, so the codes must stay in lower case. The keys are views of string
    // literals, which outlive the map. "in" is the former code of Indonesian, next to today's
    // "id".
    static const std::map<std::string_view, Language> named{
        {"ar", Language::Arabic},     {"be", Language::Belarusian}, {"zh", Language::Chinese},
        {"cs", Language::Czech},      {"nl", Language::Dutch},      {"en", Language::English},
        {"fr", Language::French},     {"de", Language::German},     {"el", Language::Greek},
        {"hu", Language::Hungarian},  {"id", Language::Indonesian}, {"in", Language::Indonesian},
        {"it", Language::Italian},    {"ko", Language::Korean},     {"pl", Language::Polish},
        {"pt", Language::Portuguese}, {"ro", Language::Romanian},   {"ru", Language::Russian},
        {"es", Language::Spanish},    {"th", Language::Thai},       {"tr", Language::Turkish},
        {"uk", Language::Ukrainian},  {"vi", Language::Vietnamese}};
    return named;
}

// Languages the platform does not name, known by their code alone.
const std::map<std::string_view, Language>& UnnamedLanguages() {
    static const std::map<std::string_view, Language> unnamed{
        {"hi", Language::Hindi}, {"fa", Language::Farsi}, {"tl", Language::Tagalog},
        {"kk", Language::Kazakh}, {"uz", Language::Uzbek}};
    return unnamed;
}

// The ten rows the first-start setup leaves out.
constexpr Row kMenuOnlyRows[] = {Row::Transcription, Row::Articles,          Row::Keyboard,
                                 Row::Speaker,       Row::Volume,            Row::Effects,
                                 Row::Music,         Row::ScreenOrientation, Row::DictionaryVersion,
                                 Row::LearningProgress};

// Rounds instead of cutting off: 0.666 gives 66.6 and shows as 67. An exact half goes to the even
// number in the default rounding mode, so 0.125 gives 12.5 and shows as 12.
int Percent(float volume) { return static_cast<int>(std::nearbyint(volume * 100)); }

} // namespace

Language Settings::DetectUserLanguage() { return DetectUserLanguage(GetSystemLanguage()); }

// Tries the two tables in turn and falls back to English, which also covers the "ER" of a desktop
// that names no language. Only a bare code matches: "pt" gives Portuguese, while "pt-BR" is in
// neither table and ends as English. Brazilian and Mexican are therefore not detected; they have
// to be picked by hand.
Language Settings::DetectUserLanguage(std::string_view code) {
    if (const auto named = NamedLanguages().find(code); named != NamedLanguages().end()) return named->second;
    if (const auto unnamed = UnnamedLanguages().find(code); unnamed != UnnamedLanguages().end()) return unnamed->second;
    return Language::English;
}

std::string Settings::GetSystemLanguage() { return DeviceLocale::LanguageCode(); }

std::string Settings::FormatedUserId() {
    const std::string& user = Profile::instance().user;
    std::string formatted;
    // The dash goes in front of a character, not behind a group, so no dash trails: ten characters
    // "abcdefghij" become "abcd-efgh-ij", and eight give a single dash. An empty id stays empty.
    for (std::size_t i = 0; i < user.size(); ++i) {
        if (i > 0 && i % 4 == 0) formatted += '-';
        formatted += user[i];
    }
    return formatted;
}

void Settings::LoadPreviousScene() {
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(PreviousScene, 0);
}

// Falls back to the screen's own object, so popups still get a parent when popupLayer is unset and
// Awake has merely logged the error.
SceneObject& Settings::Layer() { return popupLayer ? *popupLayer : Owner(); }

// The order matters. The language is settled first because FillRows reads it from the profile, and
// the popups are created before FillRows because the row icons are taken from their instances.
void Settings::Awake() {
    if (!popupLayer) Log::Error("PopupLayer property of Settings cannot be null");
    Profile& profile = Profile::instance();
    if (profile.isFirstTimeStart) {
        const Language detected = DetectUserLanguage();
        // A detected language that the language popup does not offer leaves the profile's own in
        // place. The two calls below run in either case, so interface and dictionary agree with
        // the profile. Nothing is saved in this branch; the start button does that.
        if (LanguageSettings::IsOffered(detected)) profile.language = detected;
        Profile::ChangeInterfaceLanguage(Dictionary::LanguageToCode(profile.language));
        Dictionary::instance().SetLanguage(profile.dictionaryVersion, profile.course, profile.language, "");
    }
    CreatePopups();
    FillRows();
    WireRows();
}

// Runs before FillRows and Open, which both look at the static instances. A setting without a
// template is passed over: its row still gets its caption, but keeps its icon and opens nothing
// when tapped.
void Settings::CreatePopups() {
    SceneObject& layer = Layer();
    const Templates& t = templates;
    if (t.course) CourseSettings::CreateInstance(t.course, layer);
    if (t.transcription) TranscriptionSettings::CreateInstance(t.transcription, layer);
    if (t.wordFormat) WordFormatSettings::CreateInstance(t.wordFormat, layer);
    if (t.articles) ArticleSettings::CreateInstance(t.articles, layer);
    if (t.keyboard) KeyboardSettings::CreateInstance(t.keyboard, layer);
    if (t.speaker) SpeakerSettings::CreateInstance(t.speaker, layer);
    if (t.volume) VolumeSettings::CreateInstance(t.volume, layer);
    if (t.effects) EffectsSettings::CreateInstance(t.effects, layer);
    if (t.music) MusicSettings::CreateInstance(t.music, layer);
    if (t.name) NameSettings::CreateInstance(t.name, layer);
    if (t.gender) GenderSettings::CreateInstance(t.gender, layer);
    if (t.dateOfBirth) DateOfBirthSettings::CreateInstance(t.dateOfBirth, layer);
    if (t.screenOrientation) ScreenOrientationSettings::CreateInstance(t.screenOrientation, layer);
    if (t.language) LanguageSettings::CreateInstance(t.language, layer);
    if (t.dictionaryVersion) DictionaryVersionSettings::CreateInstance(t.dictionaryVersion, layer);
}

// Hands over a translation key, not a text. A row without a label, or whose label has no Localize
// component, is left as it is.
void Settings::SetKey(Row which, const std::string& key) {
    if (Text* label = row(which).label.Get())
        if (Localize* localize = label->Owner().GetComponent<Localize>()) localize->QuickConnect(key);
}

void Settings::SetIcon(Row which, const Sprite& sprite) {
    if (Image* icon = row(which).icon.Get()) icon->sprite = sprite;
}

void Settings::ShowVolumes() {
    // The ads volume is set in the same popup but has no label in the row, so it is missing here.
    const VolumeType& volume = Profile::instance().volume;
    if (musicVolumeLabel) musicVolumeLabel->text = std::to_string(Percent(volume.music));
    if (soundVolumeLabel) soundVolumeLabel->text = std::to_string(Percent(volume.sound));
    if (voiceVolumeLabel) voiceVolumeLabel->text = std::to_string(Percent(volume.voice));
}

void Settings::ShowName() {
    const Profile& profile = Profile::instance();
    // The icon depends on the gender, not on the nick.
    if (NameSettings::instance) SetIcon(Row::Name, NameSettings::instance->ToSprite(profile.gender));
    if (Text* label = row(Row::Name).label.Get()) label->text = profile.nick; // plain text: the learner typed it
}

void Settings::ShowDate() {
    // ValidOrNow supplies a date to show when the stored one is not usable; the profile itself is
    // not changed here.
    if (Text* label = row(Row::DateOfBirth).label.Get())
        label->text = DateOfBirthSettings::ToString(DateOfBirthSettings::ValidOrNow(Profile::instance().dateOfBirth));
}

// Redraws from the profile and can be run again at will, which the change reactions do. ToKeyName
// is static, so captions work without a popup; ToSprite belongs to the instance that holds the
// sprites, hence the tests. Effects and DictionaryVersion get no icon here.
void Settings::FillRows() {
    const Profile& p = Profile::instance();
    if (CourseSettings::instance) SetIcon(Row::Course, CourseSettings::instance->ToSprite(p.course));
    SetKey(Row::Course, CourseSettings::ToKeyName(p.course));
    if (TranscriptionSettings::instance) SetIcon(Row::Transcription, TranscriptionSettings::instance->ToSprite(p.transcripton));
    SetKey(Row::Transcription, TranscriptionSettings::ToKeyName(p.transcripton));
    if (WordFormatSettings::instance) SetIcon(Row::WordFormat, WordFormatSettings::instance->ToSprite(p.wordFormat));
    SetKey(Row::WordFormat, WordFormatSettings::ToKeyName(p.wordFormat));
    if (ArticleSettings::instance) SetIcon(Row::Articles, ArticleSettings::instance->ToSprite(p.wordArticle));
    SetKey(Row::Articles, ArticleSettings::ToKeyName(p.wordArticle));
    if (KeyboardSettings::instance) SetIcon(Row::Keyboard, KeyboardSettings::instance->ToSprite(p.keyboard));
    SetKey(Row::Keyboard, KeyboardSettings::ToKeyName(p.keyboard));
    if (SpeakerSettings::instance) SetIcon(Row::Speaker, SpeakerSettings::instance->ToSprite(p.speaker));
    SetKey(Row::Speaker, SpeakerSettings::ToKeyName(p.speaker));
    ShowVolumes();
    SetKey(Row::Effects, EffectsSettings::SummaryKey(p.effects));
    if (MusicSettings::instance) SetIcon(Row::Music, MusicSettings::instance->ToSprite(p.music));
    SetKey(Row::Music, MusicSettings::ToKeyName(p.music));
    ShowName();
    if (GenderSettings::instance) SetIcon(Row::Gender, GenderSettings::instance->ToSprite(p.gender));
    SetKey(Row::Gender, GenderSettings::ToKeyName(p.gender));
    ShowDate();
    if (ScreenOrientationSettings::instance)
        SetIcon(Row::ScreenOrientation, ScreenOrientationSettings::instance->ToSprite(p.screenOrientation));
    SetKey(Row::ScreenOrientation, ScreenOrientationSettings::ToKeyName(p.screenOrientation));
    if (LanguageSettings::instance) SetIcon(Row::Language, LanguageSettings::instance->ToSprite(p.language));
    SetKey(Row::Language, LanguageSettings::ToKeyName(p.language));
    SetKey(Row::DictionaryVersion, DictionaryVersionSettings::ToKeyName(p.dictionaryVersion));
    if (Text* label = row(Row::LearningProgress).label.Get()) label->text = FormatedUserId();
}

void Settings::WireRows() {
    // The handlers hold a Ref and test it, because a button or a delayed call may fire when the
    // screen is gone. Run this once per screen: a second run would add every handler again.
    Ref<Settings> self(this);
    // The index is cast to Row, so the rows array has to follow the order of the enumeration. Each
    // handler keeps its own copy of the row in which.
    for (std::size_t i = 0; i < RowCount; ++i)
        if (rows[i].changeButton)
            rows[i].changeButton->onClick.Add([self, which = static_cast<Row>(i)] {
                if (self) self->Open(which);
            });
    if (startButton)
        startButton->onClick.Add([self] {
            if (!self) return;
            Profile& profile = Profile::instance();
            // Cleared and saved before the scene changes; otherwise the next visit would start as
            // the first-start setup again.
            profile.isFirstTimeStart = false;
            profile.Save();
            self->LoadPreviousScene();
        });
    if (restoreButton)
        restoreButton->onClick.Add([self] {
            if (self) Neighbours::SyncProgressPopup(self->Layer()).Show(Neighbours::SyncPanel::LoginAccount);
        });
    if (privacyPolicyLinkButton)
        privacyPolicyLinkButton->onClick.Add([self] {
            if (self) self->StartTask(self->OpenPrivacyPolicyLater());
        });
}

// Runs on the screen, so leaving it first opens nothing.
Task Settings::OpenPrivacyPolicyLater() {
    co_await Wait::Seconds(PrivacyLinkDelaySeconds);
    // The address is itself a translation entry, looked up after the wait, so it follows the
    // interface language in force at that moment.
    HelperFunctions::OpenURL(LocalizationManager::GetTranslation("SETTINGS_PRIVACY_POLICY_LINK"));
}

// Passes version, course and language together, for changes of the course or the language.
// Reactions that touch just the version or the word format call the shorter SetLanguage.
void Settings::Reload() {
    const Profile& profile = Profile::instance();
    Dictionary::instance().SetLanguage(profile.dictionaryVersion, profile.course, profile.language, "");
}

void Settings::PlayVoice(const std::shared_ptr<const AudioClip>& clip) {
    if (AudioManager::instance) AudioManager::instance->PlayVoiceClip(clip, false);
}

void Settings::Open(Row which) {
    const Profile& profile = Profile::instance();
    // Generic, since the popups have unrelated instance types. It reports false when the popup
    // does not exist, and Connect is then not reached; that is what lets Connect use the instances
    // without testing them.
    const auto show = [](auto& instance) {
        if (!instance) return false;
        instance->Show();
        return true;
    };
    bool shown = false;
    switch (which) {
    case Row::Course: shown = show(CourseSettings::instance); break;
    case Row::Transcription: shown = show(TranscriptionSettings::instance); break;
    case Row::WordFormat: shown = show(WordFormatSettings::instance); break;
    case Row::Articles: shown = show(ArticleSettings::instance); break;
    case Row::Keyboard: shown = show(KeyboardSettings::instance); break;
    case Row::Speaker:
        // Loaded afresh at every opening and before the popup shows, so the clips are there when
        // the first choice is made. Random has no entry, as it is not a voice of its own.
        speakerSamples_.clear();
        for (const auto speaker : {ProfileEnums::SpeakerType::Neyumi, ProfileEnums::SpeakerType::Hakuren})
            speakerSamples_[static_cast<int>(speaker)] =
                AudioManager::LoadClip(ContentNames::VoiceSamples(ProfileEnums::SpeakerName(speaker))[1]);
        shown = show(SpeakerSettings::instance);
        break;
    case Row::Volume:
        soundSample_ = AudioManager::LoadClip("Sound/ding");
        // Uses the speaker in force at this opening, so a change of speaker is heard the next time
        // the volumes are opened.
        voiceSample_ = AudioManager::LoadClip(ContentNames::VoiceSamples(ProfileEnums::SpeakerName(profile.GetSpeaker()))[0]);
        adsSample_ = AudioManager::LoadClip("Sound/ads_sample");
        shown = show(VolumeSettings::instance);
        break;
    case Row::Effects: shown = show(EffectsSettings::instance); break;
    case Row::Music: shown = show(MusicSettings::instance); break;
    case Row::Name: shown = show(NameSettings::instance); break;
    case Row::Gender: shown = show(GenderSettings::instance); break;
    case Row::DateOfBirth:
        if (DateOfBirthSettings::instance) {
            DateOfBirthSettings::instance->Show(DateOfBirthSettings::ValidOrNow(profile.dateOfBirth));
            Ref<Settings> self(this);
            // Assigned, not added, so reopening replaces the handler and no connected flag is
            // needed; hence the return before Connect. This popup passes the date as an argument,
            // and it is stored and saved here.
            DateOfBirthSettings::instance->OnChange = [self](std::int64_t date) {
                if (!self) return;
                Profile::instance().dateOfBirth = date;
                Profile::instance().Save();
                self->ShowDate();
            };
        }
        return;
    case Row::ScreenOrientation: shown = show(ScreenOrientationSettings::instance); break;
    case Row::Language: shown = show(LanguageSettings::instance); break;
    case Row::DictionaryVersion: shown = show(DictionaryVersionSettings::instance); break;
    case Row::LearningProgress: Neighbours::SyncProgressPopup(Layer()).Show(Neighbours::SyncPanel::Main); return;
    }
    if (shown) Connect(which);
}

void Settings::Connect(Row which) {
    // Without this flag a second opening would add a second handler, and one change would then run
    // its reaction twice, playing a sample or reloading the dictionary two times.
    bool& connected = connected_[static_cast<std::size_t>(which)];
    if (connected) return;
    connected = true;
    Ref<Settings> self(this);
    // Each reaction runs while the screen lives.
    const auto on = [self](Event<>& event, auto reaction) {
        event.Add([self, reaction] {
            // OnDestroy removes just the back listener, so this test is what keeps a popup's event
            // from reaching a destroyed screen.
            if (self) reaction(*self);
        });
    };
    switch (which) {
    case Row::Course:
        on(CourseSettings::instance->OnChange, [](Settings& s) {
            s.FillRows();
            // The course is one of the arguments the dictionary is loaded with, so a new caption
            // alone would not be enough.
            s.Reload();
        });
        break;
    case Row::Transcription: on(TranscriptionSettings::instance->OnChange, [](Settings& s) { s.FillRows(); }); break;
    case Row::WordFormat:
        on(WordFormatSettings::instance->OnChange, [](Settings& s) {
            s.FillRows();
            // The dictionary is given the new format before SetLanguage is called on it.
            Dictionary::instance().SetWordFormat(Profile::instance().wordFormat);
            Dictionary::instance().SetLanguage(Profile::instance().dictionaryVersion);
        });
        break;
    case Row::Articles: on(ArticleSettings::instance->OnChange, [](Settings& s) { s.FillRows(); }); break;
    case Row::Keyboard: on(KeyboardSettings::instance->OnChange, [](Settings& s) { s.FillRows(); }); break;
    case Row::Speaker:
        on(SpeakerSettings::instance->OnChange, [](Settings& s) {
            s.FillRows();
            // Asks GetSpeaker because the stored choice may be Random, which has no clip. A
            // speaker without a loaded sample stays silent.
            const auto sample = s.speakerSamples_.find(static_cast<int>(Profile::instance().GetSpeaker()));
            if (sample != s.speakerSamples_.end()) s.PlayVoice(sample->second);
        });
        break;
    case Row::Volume: {
        // One popup with four events. In the three reactions that play a sample, the new volume is
        // applied first, so the sample is heard at the level just chosen.
        VolumeSettings& volume = *VolumeSettings::instance;
        const auto update = [] {
            if (AudioManager::instance) AudioManager::instance->UpdateVolume();
        };
        on(volume.OnMusicChange, [update](Settings& s) {
            s.ShowVolumes();
            update();
        });
        on(volume.OnSoundChange, [update](Settings& s) {
            s.ShowVolumes();
            update();
            if (AudioManager::instance) AudioManager::instance->PlaySoundClip(s.soundSample_);
        });
        on(volume.OnVoiceChange, [update](Settings& s) {
            s.ShowVolumes();
            update();
            s.PlayVoice(s.voiceSample_);
        });
        // No ShowVolumes here, since the row has no number for the ads.
        on(volume.OnAdsChange, [update](Settings& s) {
            update();
            if (AudioManager::instance) AudioManager::instance->PlayAdsClip(s.adsSample_);
        });
        break;
    }
    case Row::Effects: on(EffectsSettings::instance->OnChange, [](Settings& s) { s.FillRows(); }); break;
    case Row::Music:
        on(MusicSettings::instance->OnChange, [](Settings& s) {
            s.FillRows();
            if (AudioManager::instance) AudioManager::instance->UpdateMusicClip();
        });
        break;
    case Row::Name: on(NameSettings::instance->OnChange, [](Settings& s) { s.ShowName(); }); break;
    case Row::Gender:
        on(GenderSettings::instance->OnChange, [](Settings& s) {
            if (GenderSettings::instance)
                s.SetIcon(Row::Gender, GenderSettings::instance->ToSprite(Profile::instance().gender));
            s.SetKey(Row::Gender, GenderSettings::ToKeyName(Profile::instance().gender));
        });
        break;
    case Row::ScreenOrientation:
        on(ScreenOrientationSettings::instance->OnChange, [](Settings& s) { s.FillRows(); });
        break;
    case Row::Language:
        on(LanguageSettings::instance->OnChange, [](Settings& s) {
            s.FillRows();
            Profile::ChangeInterfaceLanguage(Dictionary::LanguageToCode(Profile::instance().language));
            // The native language is also an argument of SetLanguage, so the dictionary has to
            // follow the interface.
            s.Reload();
        });
        break;
    case Row::DictionaryVersion:
        on(DictionaryVersionSettings::instance->OnChange, [](Settings& s) {
            s.FillRows();
            Dictionary::instance().SetLanguage(Profile::instance().dictionaryVersion);
        });
        break;
    // Open returns before Connect for these two; they are listed so that the switch names every
    // row.
    case Row::DateOfBirth:
    case Row::LearningProgress: break;
    }
}

void Settings::Start() {
    Ref<Settings> self(this);
    const auto back = [self] {
        if (self) self->LoadPreviousScene();
    };
    if (UserMenu::instance) {
        // The bar's back event may still carry handlers of another screen. They are dropped first
        // so that one tap runs this screen's handler alone, whose id is kept for OnDestroy.
        UserMenu::instance->OnBackButtonClick.RemoveAll();
        backListener_ = UserMenu::instance->OnBackButtonClick.Add(back);
        UserMenu::instance->HideWatchVideoButton();
    }
    BackButtonManager::instance().Add({"back", back, BackButtonManager::TapType::Single, 1});
    if (Profile::instance().isFirstTimeStart) {
        if (UserMenu::instance) {
            UserMenu::instance->SetTitle("SETTINGS_TITLE_PROFILE");
            UserMenu::instance->HideBackButton();
        }
        // Ten of the sixteen rows go, which leaves course, word format, name, gender, date of
        // birth and language.
        for (const Row hidden : kMenuOnlyRows)
            if (row(hidden).element) row(hidden).element->SetActive(false);
        // The result is empty when there is nothing to run. The task is started on this screen,
        // and its answer is used only if a save was found and the screen still exists.
        std::optional<Task> recover = Neighbours::SyncProgressPopupRecover([self](bool found) {
            if (self && found) Neighbours::SyncProgressPopup(self->Layer()).Show(Neighbours::SyncPanel::PreviousSave);
        });
        if (recover) StartTask(std::move(*recover));
    } else {
        if (UserMenu::instance) UserMenu::instance->SetTitle("SETTINGS_TITLE");
        if (startupMenuElement) startupMenuElement->SetActive(false);
    }
    UpdateNightMode();
}

void Settings::OnDestroy() {
    // Removes its own listener by id, so handlers that others have added to the bar since stay in
    // place.
    if (UserMenu::instance) UserMenu::instance->OnBackButtonClick.Remove(backListener_);
}

void Settings::UpdateNightMode() {
    const bool night = Profile::instance().isNightMode;
    const Color back = ColorFunc::GetColorFromString(night ? "000000" : "ffffff");
    const Color title = ColorFunc::GetColorFromString(night ? "ffffff" : "322F59");
    if (background) background->color = back;
    if (scrollRect)
        if (Image* image = scrollRect->Owner().GetComponent<Image>()) image->color = back;
    // The word format row keeps its title colour in both modes; the other titles switch with the
    // background so that they stay readable on it.
    for (std::size_t i = 0; i < RowCount; ++i)
        if (static_cast<Row>(i) != Row::WordFormat && rows[i].title) rows[i].title->color = title;
    if (startupDescriptionText) startupDescriptionText->color = title;
    if (privacyPolicyMenuText) privacyPolicyMenuText->color = title;
}

} // namespace tg::settings
