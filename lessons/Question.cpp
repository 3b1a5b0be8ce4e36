/*
 * Runs one question card from request to exit. ShowQuestion looks up the word and loads its sound
 * and picture; ShowLoaded then activates the card, fills the labels, slides it in and starts the
 * countdown. ShowCorrect, ShowWrong and ShowTimeout send it out to the right, left and top.
 * Playback uses the clips stored by ShowLoaded, so it belongs after OnAssetsReady. Pausing, hiding
 * and answering each change their own flag, and UpdateCountdown alone decides from these whether
 * the timer runs.
 */
#include "lessons/Question.h"

#include "data/Dictionary.h"
#include "data/RemoteValues.h"
#include "lessons/WordAssets.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Utf.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TransformTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/assets/AssetManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/frame/SceneLoader.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/ParentEdge.h"
#include "shell/widgets/Timer.h"

#include <algorithm>

namespace tg {
namespace {

constexpr float SlideInSeconds = 0.5f;
constexpr float SlideOutSeconds = 0.3f;

bool SceneLoading() { return SceneLoader::instance && SceneLoader::instance->isLoading(); }

void SetShown(const Ref<Text>& label, bool shown) {
    if (label) label->Owner().SetActive(shown);
}

// Both type and name are compared because the list mixes pictures with clips. Null means that no
// such clip was requested.
std::shared_ptr<const AudioClip> FindClip(const std::vector<std::shared_ptr<AssetData>>& assets,
                                          std::string_view name) {
    for (const auto& asset : assets)
        if (asset->type == AssetType::AudioClip && asset->assetName == name) return asset->GetAudioClip();
    return nullptr;
}

} // namespace

void Question::Awake() {
    Owner().SetActive(false);
    // The resting place, read before any slide moves the card. Slides in end here and slides out
    // start here.
    anchoredPosition = Transform().anchoredPosition;
    if (timer) timer->Pause();
    isGenderIconVisibile = Profile::instance().effects.showGenderIcons;
    if (RemoteValues::IsReady()) {
        const auto remote = RemoteValues::Text("gender_icon");
        // The remote text overrides the profile's setting when it is exactly "true" or "false";
        // with any other text the profile's choice stands.
        if (remote == "true") isGenderIconVisibile = true;
        else if (remote == "false") isGenderIconVisibile = false;
    }
}

void Question::OnEnable() {
    // The card can be enabled many times, but the handlers must be added once, or a single tap
    // would play the word several times.
    if (wired_) return;
    wired_ = true;
    UpdateUppercase();
    UpdateIllustrationVisibility();
    Ref<Question> self(this);
    if (normalPronunButton) normalPronunButton->onClick.Add([self] { if (self) self->NormalPronunciation(); });
    if (slowerPronunButton) slowerPronunButton->onClick.Add([self] { if (self) self->SlowerPronunciation(); });
    if (wordHintButton) wordHintButton->onClick.Add([self] { if (self) self->PeekWordLabel(); });
}

void Question::ShowQuestion(Profile::SkillType skill, const std::string& nativeWordId, bool article,
                            const std::string& answerWordId, Action action) {
    const Dictionary& dictionary = Dictionary::instance();
    // The same id names the word in both sources: Course gives the learnt word, Native its
    // translation.
    const DictionaryWord courseWord = dictionary.GetWordById(Dictionary::SourceType::Course, nativeWordId);
    withArticle = article;
    ShowWordGender(courseWord.gender);
    const Profile::SpeakerType speaker = Profile::instance().GetSpeaker();
    const std::string part = WordAssets::LessonPart(courseWord.id);
    std::vector<std::shared_ptr<AssetData>> assets{
        WordAssets::Request(courseWord.frame, WordAssets::VoiceBundle(speaker, part), AssetType::AudioClip)};
    if (iconImage) assets.push_back(WordAssets::Request(courseWord.image, WordAssets::PictureBundle(part), AssetType::Sprite));
    // The article is a clip of its own, requested just for words that have one.
    if (withArticle && !courseWord.article.empty())
        assets.push_back(WordAssets::Request(courseWord.article, WordAssets::ArticleBundle(speaker), AssetType::AudioClip));
    // While a scene change is under way nothing is loaded, and the action is not called.
    if (SceneLoading()) return;
    Ref<Question> self(this);
    // The lambda holds the same shared records that the loader receives, so the loaded results can
    // be read from them afterwards. It is mutable so that the list and the action can be moved on.
    AssetManager::instance().LoadAssetList(
        assets, [self, skill, nativeWordId, answerWordId, assets, action = std::move(action)]() mutable {
            if (self) self->ShowLoaded(skill, nativeWordId, answerWordId, std::move(assets), std::move(action));
        });
}

void Question::ShowLoaded(Profile::SkillType skill, const std::string& nativeWordId, const std::string& answerWordId,
                          std::vector<std::shared_ptr<AssetData>> assets, Action action) {
    const Dictionary& dictionary = Dictionary::instance();
    const DictionaryWord nativeWord = dictionary.GetWordById(Dictionary::SourceType::Native, nativeWordId);
    const DictionaryWord courseWord = dictionary.GetWordById(Dictionary::SourceType::Course, nativeWordId);
    Owner().SetActive(true);
    if (iconImage) {
        for (const auto& asset : assets)
            if (asset->type == AssetType::Sprite && asset->assetName == courseWord.image) {
                const auto sprite = asset->GetSprite();
                // A picture without a sprite clears the image, so the previous word's picture does
                // not stay on the card.
                iconImage->sprite = sprite ? *sprite : Sprite{};
                if (sprite) iconImage->Transform().SetSize(sprite->Size());
            }
    }
    if (nativeWordTMP) nativeWordTMP->text = dictionary.ApplyWordFormat(nativeWord.name);
    wordAudioClip = FindClip(assets, courseWord.frame);
    // Cleared first, or a word without an article would be played with the article of the card
    // before.
    articleAudioClip = nullptr;
    if (withArticle && !courseWord.article.empty()) articleAudioClip = FindClip(assets, courseWord.article);
    if (!answerWordId.empty() && courseWordTMP) {
        const DictionaryWord answer = dictionary.GetWordById(Dictionary::SourceType::Course, answerWordId);
        courseWordTMP->text = dictionary.ApplyWordFormat(WordAssets::WithArticle(answer, withArticle));
    }
    if (favorites && favoritesCheckedSprite && favoritesNormalSprite) {
        ShowFavorite(Profile::instance().GetWordProgress(skill, nativeWordId).isFavorite);
        // The handler below is bound to this card's skill and word, so the previous card's must
        // go, or one tap would also toggle the earlier word.
        favorites->onClick.RemoveAll();
        Ref<Question> self(this);
        favorites->onClick.Add([self, skill, nativeWordId] {
            // Read at the tap: the answer of this card may have changed the record since it was shown.
            Profile& profile = Profile::instance();
            WordProgress record = profile.GetWordProgress(skill, nativeWordId);
            record.isFavorite = !record.isFavorite;
            profile.SetWordProgress(skill, nativeWordId, record);
            if (self) self->ShowFavorite(record.isFavorite);
        });
    }
    if (showQuestionTweener) showQuestionTweener->Complete();
    // A slide-out leaves the card beyond an edge. When animation is off, this line is what brings
    // it back into view.
    Transform().anchoredPosition = anchoredPosition;
    Ref<Question> self(this);
    // Runs when the card is in place: at the end of the slide, or at once without animation.
    // Listeners of OnShowQuestion come before the caller's action.
    Action arrived = [self, action = std::move(action)] {
        if (!self) return;
        self->OnShowQuestion.Invoke();
        if (action) action();
    };
    if (Profile::instance().effects.animateQuestion)
        showQuestionTweener = Slide(Outside(Edge::Top), anchoredPosition, SlideInSeconds, std::move(arrived));
    else
        arrived();
    // The time starts together with the slide, not after it. A pause or a hidden timer still holds
    // it back, as UpdateCountdown checks those flags too.
    if (timer) {
        timer->ResetTime(true);
        countdownLive_ = true;
        UpdateCountdown();
    }
    // Has to follow the label texts set above, because the hint is made from them.
    UpdateLabelVisibility();
    // Does not wait for the slide: with animation this comes before OnShowQuestion, without it
    // after.
    OnAssetsReady.Invoke();
}

void Question::ShowFavorite(bool isFavorite) {
    if (!favorites || !favorites->backgroundImage) return;
    favorites->backgroundImage->sprite = isFavorite ? favoritesCheckedSprite : favoritesNormalSprite;
    favorites->backgroundImage->color = isFavorite ? favoritesCheckedColor : favoritesNormalColor;
}

void Question::ShowQuestionCorrect(std::string_view wordId) {
    const Dictionary& dictionary = Dictionary::instance();
    if (nativeWordTMP)
        nativeWordTMP->text = dictionary.ApplyWordFormat(dictionary.GetWordById(Dictionary::SourceType::Native, wordId).name);
    if (courseWordTMP) {
        const DictionaryWord word = dictionary.GetWordById(Dictionary::SourceType::Course, wordId);
        // Needs both the card's wish for an article and a word that has one; otherwise the bare
        // name is shown, with no leading space.
        const bool article = withArticle && !word.article.empty();
        courseWordTMP->text = dictionary.ApplyWordFormat(article ? word.article + " " + word.name : word.name);
    }
}

Vector2 Question::Outside(Edge edge) const { return ParentEdge::Outside(Transform(), edge); }

TweenHandle Question::Slide(Vector2 from, Vector2 to, float duration, Action done) {
    Transform().anchoredPosition = from;
    return TransformTween::AnchoredMove(*this, to, duration)->SetEase(Ease::OutSine)->OnComplete(std::move(done));
}

// Without animation the card jumps to its end position and the action runs before this returns, so
// callers must be ready for either timing. A non-null kept receives the tween, which lets the next
// call complete it.
void Question::SlideOut(Edge edge, TweenHandle* kept, Action action) {
    Transform().anchoredPosition = anchoredPosition;
    const Vector2 end = Outside(edge);
    if (!Profile::instance().effects.animateQuestion) {
        Transform().anchoredPosition = end;
        if (action) action();
        return;
    }
    TweenHandle tween = Slide(anchoredPosition, end, SlideOutSeconds, [action = std::move(action)] {
        if (action) action();
    });
    if (kept) *kept = tween;
}

void Question::ShowCorrect(Action action) {
    StopCountdown();
    if (showCorrectTweener) showCorrectTweener->Complete();
    // Uncovers a word that was hidden behind the hint, so it can be read while the card leaves.
    PeekWordLabel();
    SlideOut(Edge::Right, &showCorrectTweener, std::move(action));
}

void Question::ShowWrong(Action action) {
    StopCountdown();
    if (showWrongTweener) showWrongTweener->Complete();
    SlideOut(Edge::Left, &showWrongTweener, std::move(action));
}

void Question::ShowTimeout(Action action) { SlideOut(Edge::Top, nullptr, std::move(action)); }

void Question::PlayAudio(bool isSlowerPronunciation) {
    double delay = 0;
    if (articleAudioClip && AudioManager::instance) {
        AudioManager::instance->PlayVoiceClip(articleAudioClip, isSlowerPronunciation);
        // The word starts 0.1 s before the article ends, to sound like one phrase: after an
        // article of 0.6 s it begins at 0.5 s. Without an article the delay is 0.
        delay = articleAudioClip->LengthSeconds() - 0.1;
    }
    StartTask(PlayWordAfter(delay, isSlowerPronunciation));
}

Task Question::PlayWordAfter(double seconds, bool slower) {
    co_await Wait::Seconds(seconds);
    if (AudioManager::instance) AudioManager::instance->PlayVoiceClip(wordAudioClip, slower);
}

// Adds the full lengths and ignores the 0.1 s overlap: 0.6 s and 1.0 s give 1.6, though at normal
// speed playback takes 1.5. A missing clip counts as 0.
float Question::GetAudioClipLength() const {
    double seconds = 0;
    if (wordAudioClip) seconds += wordAudioClip->LengthSeconds();
    if (articleAudioClip) seconds += articleAudioClip->LengthSeconds();
    return static_cast<float>(seconds);
}

void Question::ShowTimer() {
    if (!timer) return;
    timerHidden_ = false;
    timer->Owner().SetActive(true);
    UpdateCountdown();
}

void Question::HideTimer() {
    if (!timer) return;
    // Kept apart from isPaused, so that Resume does not restart a timer that is out of sight.
    timerHidden_ = true;
    timer->Pause();
    timer->Owner().SetActive(false);
}

void Question::Pause() {
    isPaused = true;
    UpdateCountdown();
}

void Question::Resume() {
    isPaused = false;
    UpdateCountdown();
}

void Question::StopCountdown() {
    // Stays off until the next card is loaded, so a later Resume or ShowTimer cannot restart the
    // time of an answered card.
    countdownLive_ = false;
    UpdateCountdown();
}

void Question::UpdateCountdown() {
    if (!timer) return;
    // All three conditions must hold. For example, a live countdown that is both paused and hidden
    // needs Resume as well as ShowTimer, in either order, before it runs again.
    if (countdownLive_ && !isPaused && !timerHidden_) timer->Resume();
    else timer->Pause();
}

void Question::PeekWordLabel() {
    SetShown(nativeWordTMP, true);
    SetShown(courseWordTMP, true);
    SetShown(wordHintTMP, false);
}

void Question::ShowWordGender(std::string_view gender) {
    // The fixed indexes 0 to 2 below rely on this size.
    if (genderTagList.size() != 3) {
        Log::Warning(Format::Str("Question:ShowWordGender({0}) the 'genderTagList' property should contain 3 elements ({1} found)",
                                 gender, genderTagList.size()));
        return;
    }
    // Done before the visibility check, so the tags of the previous word vanish even when icons
    // are switched off.
    for (const auto& tag : genderTagList)
        if (tag) tag->SetActive(false);
    if (!isGenderIconVisibile) return;
    const auto show = [this](int index) {
        if (genderTagList[index]) genderTagList[index]->SetActive(true);
    };
    // The tags are ordered f, m, n. A word marked "mf" lights the first two; an unknown or empty
    // gender lights none.
    if (gender == "f" || gender == "mf") show(0);
    if (gender == "m" || gender == "mf") show(1);
    if (gender == "n") show(2);
}

void Question::UpdateUppercase() {
    const bool upper = Profile::instance().isUpppercase;
    if (nativeWordTMP) nativeWordTMP->upperCase = upper;
    if (courseWordTMP) courseWordTMP->upperCase = upper;
}

void Question::UpdateIllustrationVisibility() {
    const bool picture = Profile::instance().questionVisual != Profile::QuestionVisualType::NoIllustration;
    if (iconImage) iconImage->Owner().SetActive(picture);
    if (noIllustrationImage) noIllustrationImage->Owner().SetActive(!picture);
}

void Question::UpdateLabelVisibility() {
    // A card without a hint label keeps its word labels as they are, whatever the setting, since
    // nothing could stand in for them.
    if (!wordHintTMP) return;
    const bool labels = Profile::instance().questionVisual != Profile::QuestionVisualType::NoLabel;
    SetShown(nativeWordTMP, labels);
    SetShown(courseWordTMP, labels);
    SetShown(wordHintTMP, !labels);
    if (labels) return;
    // The course label is preferred, so the hint counts the letters of that word, including its
    // article if one is shown.
    const std::string text = courseWordTMP ? courseWordTMP->text : nativeWordTMP ? nativeWordTMP->text : "";
    wordHintTMP->text = WordToWordHint(text);
}

std::string Question::WordToWordHint(std::string_view word) {
    // Counts UTF-16 units, not bytes: a kana is three bytes in UTF-8 but counts as one.
    const std::size_t n = Utf::Utf16Length(word);
    std::string line;
    if (n <= 10) {
        // Draws one underscore per unit with spaces between, so a word of 3 gives "_ _ _". Above
        // 10 a sentence with the number replaces the row.
        for (std::size_t i = 0; i < n; ++i) line += i ? " _" : "_";
    } else {
        line = LocalizationManager::GetTranslation("LESSONS_NUM_LETTERS");
        const std::size_t at = line.find("{num}");
        // The 5 is the length of "{num}". A translation without the placeholder is used unchanged.
        if (at != std::string::npos) line.replace(at, 5, std::to_string(n));
    }
    return line + "\n" + LocalizationManager::GetTranslation("LESSONS_TAP_TO_PEEK");
}

} // namespace tg
