#include "shell/home/Main.h"

#include "data/CacheContent.h"
#include "data/Dictionary.h"
#include "data/Profile.h"
#include "data/RemoteValues.h"
#include "data/achievements/AchievementManager.h"
#include "platform/core/Log.h"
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
#include "shell/levelmap/LevelMap.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/localization/Localize.h"
#include "shell/menus/UserMenu.h"
#include "shell/neighbours/Neighbours.h"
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
    if (UserMenu* bar = UserMenu::instance.Get()) bar->OnBackButtonClick.RemoveAll();
    if (profile.isFirstTimeStart) {
        // A scene already asked for (a test's or a deep link's) goes first.
        if (!SceneManager::Get().HasPendingLoad()) Load("Settings");
        return;
    }

    Ref<Main> self(this);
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
    if (avatarImage) UpdateAvatarSprite(*avatarImage, visibleLevel);
    UpdateAvatarData();

    StartContentSync();
    if (AchievementSystem::AchievementManager* achievements = AchievementSystem::AchievementManager::instance.Get())
        achievements->UpdateStep(AchievementSystem::eStepType::TotalWordsMastered, learntWordCount);
    ApplyRemoteSpeakerSpeed();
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
