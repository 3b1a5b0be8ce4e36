#include "shell/home/Main.h"

#include "data/CacheContent.h"
#include "data/Dictionary.h"
#include "data/Profile.h"
#include "data/RemoteValues.h"
#include "data/achievements/AchievementManager.h"
#include "platform/assets/PngDecoder.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/StoredFile.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/SpriteSheet.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TransformTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"
#include "shell/frame/BackButtonManager.h"
#include "shell/frame/HintPopup.h"
#include "shell/frame/SceneLoader.h"
#include "shell/home/HomeRank.h"
#include "shell/home/TovrikBanners.h"
#include "shell/levelmap/LevelMap.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/Localize.h"
#include "shell/menus/SideMenu.h"
#include "shell/menus/UserMenu.h"
#include "shell/neighbours/Neighbours.h"
#include "shell/services/RemoteValue.h"
#include "shell/services/UniversalFirebaseAnalytics.h"
#include "shell/services/UniversalFirebaseApp.h"
#include "shell/services/UniversalFirebaseCrashalitics.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialPointer.h"
#include "shell/tutorial/TutorialStep.h"
#include "shell/widgets/ButtonAnimated.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace tg {
namespace {

using SkillType = ProfileEnums::SkillType;
constexpr std::array<SkillType, 3> Skills{SkillType::Learn, SkillType::Listen, SkillType::Write};

void Load(const std::string& scene) {
    if (SceneLoader::instance) SceneLoader::instance->LoadScene(scene, 0);
}

void OpenLevelMap(SkillType skill) {
    LevelMap::skill = skill;
    Load("LevelMap");
}

bool ServicesReady() { return UniversalAnalytics::UniversalFirebaseApp::instance().isReady(); }

int RemoteMinutes(std::string_view key) { return static_cast<int>(RemoteValue::Read(key).LongValue()); }

// What closing the home tutorial also completes, by "close_all_tutorial".
std::vector<const char*> AlsoCompleted(const std::string& closeAll) {
    if (closeAll == "all")
        return {Main::BasicTutorialName, "lesson exam", "start lesson", "start exam", "lesson", "cancel lesson",
                "exam", "how to finish", "repeat audio"};
    if (closeAll == "interface") return {Main::BasicTutorialName, "lesson exam", "start lesson", "start exam"};
    return {};
}

bool InterfaceHasAlphabet() {
    const auto languages = Neighbours::AlphabetSupportedLanguageList();
    return std::find(languages.begin(), languages.end(), Profile::instance().language) != languages.end();
}

} // namespace

void Main::Leave() { Engine::Get().Quit(); }

void Main::Awake() {
    if (!popupLayer) Log::Error("PopupLayer property of Main cannot be null");
    Ref<Main> self(this);
    const auto on = [self](const Ref<ButtonAnimated>& button, auto action) {
        if (button) button->onClick.Add([self, action] { if (self) action(*self); });
    };
    on(previousButton, [](Main& m) { m.ShowPreviousLevel(); });
    on(nextButton, [](Main& m) { m.ShowNextLevel(); });
    for (std::size_t i = 0; i < Skills.size(); ++i) {
        const SkillType skill = Skills[i];
        on(skillButtons[i], [skill](Main&) { OpenLevelMap(skill); });
        on(quickButtons[i], [i](Main& m) { if (m.skillButtons[i]) m.skillButtons[i]->onClick.Invoke(); });
    }
    // The kana lesson list for Learn; it lives in the alphabet screen until
    // that screen fills the popup entry.
    on(quickAlphabetButton, [](Main& m) {
        if (Neighbours::AlphabetLessonPopup && m.popupLayer)
            Neighbours::AlphabetLessonPopup(*m.popupLayer).Show(SkillType::Learn);
        else
            Neighbours::LoadScene("Alphabet");
    });
    if (quickAlphabetButton) quickAlphabetButton->Owner().SetActive(InterfaceHasAlphabet());
    on(trueFalseButton, [](Main&) {
        Neighbours::TrueFalsePrepareWordIdList();
        Neighbours::LoadScene("TrueFalse");
    });
    on(settingsButton, [](Main&) { Load("Settings"); });
    on(achievementsButton, [](Main&) { Neighbours::LoadScene("Achievements"); });
    on(exitButton, [](Main&) { Leave(); });
}

void Main::Start() {
    Profile& profile = Profile::instance();
    Ref<Main> self(this);
    if (UserMenu* bar = UserMenu::instance.Get()) {
        bar->OnBackButtonClick.RemoveAll();
        bar->OnBackButtonClick.Add([self] {
            if (self && self->popupLayer) Neighbours::CrossPromoPopup(*self->popupLayer).Show();
        });
    }
    if (profile.isFirstTimeStart) {
        Load("Settings");
        return;
    }

    BackButtonManager& back = BackButtonManager::instance();
    back.Add({"HintPopup",
              [self] {
                  if (self && self->popupLayer && self->hintPopup)
                      HintPopup::CreateInstance(self->hintPopup, *self->popupLayer)
                          .Show(LocalizationManager::GetTranslation("POPUP_DOUBLE_TAP_TO_EXIT"));
              },
              BackButtonManager::TapType::Single, INT_MAX});
    back.Add({"Back", [] { Leave(); }, BackButtonManager::TapType::Double, INT_MAX});

    for (std::size_t i = 0; i < Skills.size(); ++i)
        if (levelLabels[i]) levelLabels[i]->text = std::to_string(profile.GetUserLevel(Skills[i]));
    StartTask(FillSkillBars());

    learntWordCount = static_cast<int>(std::ceil(profile.GetSkillScore({Skills.begin(), Skills.end()})));
    userLevel = HomeRank::Of(profile.LevelCondtionList, learntWordCount);
    visibleLevel = userLevel;
    if (avatarImage) UpdateAvatarSprite(*avatarImage, userLevel);
    UpdateAvatarData();
    PrepareTutorial();
    if (avatarImage) UpdateAvatarSprite(*avatarImage, visibleLevel);

    if (SideMenu* menu = SideMenu::instance.Get()) {
        menu->OnTutorial.Add([self] {
            if (!self) return;
            Profile::instance().MarkTutorialAsIncomplete(BasicTutorialName);
            Profile::instance().Save();
            self->PrepareTutorial();
        });
        menu->OnNightModeChange.Add([self] {
            if (self) self->UpdateNightMode();
        });
    }
    if (ServicesReady())
        UniversalAnalytics::UniversalFirebaseAnalytics::instance().SetUserProperty(
            "days_since_first_start", std::to_string(profile.GetUserAgeInDays()));
    StartContentSync();
    if (ServicesReady()) ShowPrompts();
    if (AchievementSystem::AchievementManager* achievements = AchievementSystem::AchievementManager::instance.Get())
        achievements->UpdateStep(AchievementSystem::eStepType::TotalWordsMastered, learntWordCount);
    if (ServicesReady()) {
        UniversalAnalytics::UniversalFirebaseAnalytics::instance().SetUserId(profile.user);
        UniversalAnalytics::UniversalFirebaseCrashalitics::instance().SetUserId(profile.user);
    }
    ApplyRemoteSpeakerSpeed();
}

void Main::OnDestroy() { Neighbours::NotificationManagerOnStartWithNotification.Remove(notificationListener_); }

void Main::ShowAtEndOfFrame(Ref<Tutorial> tutorial) {
    StartTask(Tutorial::ShowOnceWired(std::move(tutorial)));
}

void Main::PrepareTutorial() {
    const Profile& profile = Profile::instance();
    Ref<Main> self(this);
    if (basicTutorial && !profile.IsTutorialCompleted(BasicTutorialName))
        if (Ref<Tutorial> tutorial = Tutorial::Replace(basicTutorialCopy, basicTutorial, popupLayer.Get(), "Main")) {
            tutorial->OnBeforeStep.Add([self](TutorialStep& step) {
                if (self) self->AimBasicStep(step);
            });
            tutorial->OnTutorialClose.Add([](const std::string& name) {
                Profile& learner = Profile::instance();
                learner.MarkTutorialAsCompleted(name);
                learner.Save();
                if (!ServicesReady()) return;
                const auto names = AlsoCompleted(RemoteValue::Read("close_all_tutorial").StringValue());
                for (const char* also : names) learner.MarkTutorialAsCompleted(also);
                if (!names.empty()) learner.Save();
            });
            ShowAtEndOfFrame(tutorial);
        }

    notificationListener_ = LevelMap::PrepareNotificationsTour(*this, manageNotificationsTutorialCopy,
                                                               manageNotificationsTutorial, popupLayer.Get(), "Main");
}

void Main::AimBasicStep(TutorialStep& step) {
    const std::string& name = step.Owner().Name();
    if (name == "Step0") {
        step.Aim({"Hole Tutorial", "Arrow Right"}, SideMenu::instance ? SideMenu::instance->tutorialWrapper : nullptr);
    } else if (name == "Step4") {
        if (TutorialPointer* hole = step.FindPointer("Membrane Hole")) {
            Ref<TutorialStep> current(&step);
            Ref<Main> self(this);
            hole->OnClick.Add([current, self] {
                if (current) current->FinishTutorial();
                if (self && self->skillButtons[0]) self->skillButtons[0]->onClick.Invoke();
            });
        }
    }
}

void Main::ShowPrompts() {
    Profile& profile = Profile::instance();
    if (profile.IsCrossPromoInit() && profile.IsCrossPromoTime()) {
        profile.LockCrossPromo(RemoteMinutes("cross_promo_repeat"));
        if (popupLayer) Neighbours::CrossPromoPopup(*popupLayer).Show();
    }
    TryShowTovrikPromo();
    if (!Neighbours::NotificationManagerPermissionGranted() && profile.IsNotificationPermissionInit() &&
        profile.IsNotificationPermissionTime()) {
        profile.LockNotificationPermission(RemoteMinutes("notification_permission_repeat"));
        if (SideMenu::instance) SideMenu::instance->ShowNotificationPopup();
    }
}

void Main::TryShowTovrikPromo() {
    Profile& profile = Profile::instance();
    const int minutes = RemoteMinutes("tovrik_promo_repeat");
    const auto banners = TovrikBanners::Parse(RemoteValue::Read("tovrik_promo_banners").StringValue());
    const std::string code = Dictionary::LanguageToCode(profile.language);
    const auto found = banners.find(code);
    if (found == banners.end()) return;
    const std::filesystem::path bannerFilePath = DataFolder::File("promo_" + code + ".png");
    if (!profile.IsTovrikPromoInit() || !profile.IsTovrikPromoTime()) return;
    std::error_code error;
    if (!std::filesystem::exists(bannerFilePath, error)) {
        TryLoadTovrikBanner(found->second, bannerFilePath);
        return;
    }
    const std::optional<Sprite> sprite = LoadTovrikBanner(bannerFilePath);
    if (!sprite) return;
    profile.LockTovrikPromo(minutes);
    if (popupLayer) Neighbours::TovrikPromoPopup(*popupLayer).Show(*sprite);
}

// Only a picture that decodes is kept, and an error status is a failure: the
// file is then never written, and the next visit asks again.
void Main::TryLoadTovrikBanner(const std::string& url, const std::filesystem::path& bannerFilePath) {
    HttpClient::Get().Fetch(url, Ref<Object>(this), [bannerFilePath](const HttpResponse& response) {
        std::string problem = response.error;
        if (!response.failed && (response.status < 200 || response.status > 299))
            problem = "status " + std::to_string(response.status);
        if (problem.empty())
            PngDecoder::Decode(std::as_bytes(std::span(response.body.data(), response.body.size())), problem);
        if (problem.empty()) {
            const StoredFile::Outcome outcome = StoredFile::Write(bannerFilePath, response.body);
            if (outcome.Ok()) return;
            problem = outcome.Reason();
        }
        Log::Warning("Main:TryLoadTovrikBanner() '" + bannerFilePath.filename().string() + "': " + problem);
    });
}

std::optional<Sprite> Main::LoadTovrikBanner(const std::filesystem::path& bannerFilePath) {
    const std::optional<std::string> bytes = StoredFile::Read(bannerFilePath);
    if (!bytes) return std::nullopt;
    std::string problem;
    const std::optional<RgbaImage> image =
        PngDecoder::Decode(std::as_bytes(std::span(bytes->data(), bytes->size())), problem);
    if (!image) {
        Log::Warning("Main:LoadTovrikBanner() '" + bannerFilePath.filename().string() + "' is deleted: " + problem);
        std::error_code error;
        std::filesystem::remove(bannerFilePath, error);
        return std::nullopt;
    }
    return SpriteSheet::FromImage(*image);
}

Task Main::FillSkillBars() {
    co_await Wait::Seconds(0.3);
    const Profile& profile = Profile::instance();
    const int maxLevel = Dictionary::instance().GetMaxLevel();
    for (std::size_t i = 0; i < Skills.size(); ++i) {
        Image* bar = levelBars[i].Get();
        if (!bar) continue;
        UiTween::Fill(*bar, HomeRank::SkillFill(profile.GetUserLevel(Skills[i]), maxLevel), 3.0f)
            ->SetEase(Ease::OutElastic);
    }
}

// A reply can arrive after the learner changed the language or the course
// version; the copy is stored then, but the dictionary is reloaded only while
// it is still the one the request was made for.
void Main::StartContentSync() {
    CacheContent* cache = CacheContent::instance.Get();
    if (!cache) return;
    const std::string version = Profile::instance().dictionaryVersion;
    const Dictionary::LanguageType course = Dictionary::instance().course;
    const Dictionary::LanguageType native = Dictionary::instance().native;
    const auto apply = [version, course, native](const std::string& jsonText) {
        Dictionary& dictionary = Dictionary::instance();
        if (dictionary.native != native || Profile::instance().dictionaryVersion != version) return;
        dictionary.SetLanguage(version, course, native, jsonText);
    };
    cache->SyncDictionary(version, native, apply, apply);
}

void Main::ApplyRemoteSpeakerSpeed() {
    if (!RemoteValues::IsReady()) return;
    const std::optional<std::string> text = RemoteValues::Text("speaker_speed");
    if (!text) return;
    float value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || !std::isfinite(value) || value == 0) return;
    Profile& profile = Profile::instance();
    profile.speakerSpeed = std::clamp(value, -0.5f, 0.5f);
    profile.Save();
}

void Main::UpdateAvatarSprite(Text& image, int level) {
    const Profile& profile = Profile::instance();
    image.text = HomeRank::AvatarEmoji(level, profile.gender);
    image.color = HomeRank::AvatarTint(level, userLevel, profile.isNightMode);
    if (&image == avatarImage.Get()) avatarPath = HomeRank::AvatarPath(level, userLevel, profile.gender);
}

void Main::UpdateNightMode() {
    if (avatarImage) UpdateAvatarSprite(*avatarImage, visibleLevel);
}

void Main::UpdateAvatarData() {
    const HomeRank::Card card =
        HomeRank::CardOf(Profile::instance().LevelCondtionList, userLevel, visibleLevel, learntWordCount);
    if (previousButton) previousButton->Owner().SetActive(card.previousVisible);
    if (nextButton) nextButton->Owner().SetActive(card.nextVisible);
    if (avatarStatus) avatarStatus->QuickConnect(card.statusKey);
    if (avatarName) avatarName->QuickConnect(card.nameKey);
    if (levelLocked) {
        levelLocked->SetStringParameter("words", std::to_string(card.words));
        levelLocked->SetStringParameter("level", std::to_string(card.level));
        levelLocked->Owner().SetActive(card.locked);
    }
    if (levelUnlocked) {
        levelUnlocked->SetStringParameter("words", std::to_string(card.words));
        levelUnlocked->Owner().SetActive(!card.locked);
    }
}

void Main::ShowPreviousLevel() {
    if (visibleLevel <= 1) return;
    --visibleLevel;
    AnimateAvatar(visibleLevel + 1, visibleLevel, +1);
    UpdateAvatarData();
}

void Main::ShowNextLevel() {
    if (visibleLevel >= static_cast<int>(Profile::instance().LevelCondtionList.size())) return;
    ++visibleLevel;
    AnimateAvatar(visibleLevel - 1, visibleLevel, -1);
    UpdateAvatarData();
}

void Main::AnimateAvatar(int oldLevel, int newLevel, int delta) {
    for (const TweenHandle& tween : cardTweens_)
        if (tween) tween->Complete();
    if (!avatarImage || !tmpAvatarImage) return;
    Text& outgoing = *avatarImage;
    Text& incoming = *tmpAvatarImage;
    UpdateAvatarSprite(outgoing, oldLevel);
    UpdateAvatarSprite(incoming, newLevel);
    avatarPath = HomeRank::AvatarPath(newLevel, userLevel, Profile::instance().gender);
    RectTransform& out = outgoing.Owner().Transform();
    RectTransform& in = incoming.Owner().Transform();
    const Vector2 outHome = out.anchoredPosition, inHome = in.anchoredPosition;
    const float width = out.Size().x;
    const float d = static_cast<float>(delta);

    Ref<Main> self(this);
    Ref<SceneObject> outObject(outgoing.Owner()), inObject(incoming.Owner());
    const float seconds = static_cast<float>(CardSlideSeconds);
    cardTweens_[0] =
        TransformTween::AnchoredMove(outgoing.Owner(), {outHome.x + width * 0.8f * d, outHome.y}, seconds)
            ->SetEase(Ease::OutSine);
    cardTweens_[1] =
        TransformTween::Scale(outgoing.Owner(), {0, 0}, seconds)->SetEase(Ease::InSine)
            ->OnComplete([self, outObject, inObject, outHome, inHome] {
                if (outObject) {
                    outObject->SetActive(false);
                    outObject->Transform().localScale = {1, 1};
                    outObject->Transform().anchoredPosition = outHome;
                }
                if (inObject) {
                    inObject->Transform().localScale = {1, 1};
                    inObject->Transform().anchoredPosition = inHome;
                }
                if (self) std::swap(self->avatarImage, self->tmpAvatarImage);
            });
    in.anchoredPosition = {inHome.x - width * 0.8f * d, inHome.y};
    in.localScale = {0, 0};
    cardTweens_[2] = TransformTween::AnchoredMove(incoming.Owner(), inHome, seconds)->SetEase(Ease::InSine);
    cardTweens_[3] = TransformTween::Scale(incoming.Owner(), {1, 1}, seconds)
                         ->SetEase(Ease::OutSine)
                         ->OnStart([inObject] { if (inObject) inObject->SetActive(true); });
}

} // namespace tg
