/*
 * Shows the cards for a word and turns a tap, time-out or help request into one outcome.
 * ShowAnswerList picks the cards and requests their pictures and voices; when these have loaded,
 * ShowLoaded fills the cards and restarts the attempt count and the clocks. A card's verdict comes
 * back through the events wired in Awake to AnswerCorrect or AnswerWrong, while the screen calls
 * AnswerTimeout and AnswerHelp itself. These share answerAttempts and the running mean of answer
 * times, and onNext follows after a delay unless the answer is marked delayed.
 */
#include "lessons/AnswerList.h"

#include "data/Profile.h"
#include "data/RemoteValues.h"
#include "lessons/AnswerButton.h"
#include "lessons/WordAssets.h"
#include "platform/core/Clock.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "shell/assets/AssetManager.h"
#include "shell/audio/AudioManager.h"
#include "shell/frame/SceneLoader.h"

#include <algorithm>

namespace tg {
namespace {

// Returns a pointer owned by the list, so it is valid only while the list is; null means that this
// asset was not requested.
const AssetData* Find(const std::vector<std::shared_ptr<AssetData>>& assets, AssetType type, std::string_view name) {
    for (const auto& asset : assets)
        if (asset->type == type && asset->assetName == name) return asset.get();
    return nullptr;
}

// The voice clip of a word: "l" + frame after the article "l'".
std::string VoiceClipName(const DictionaryWord& word) { return word.article == "l'" ? "l" + word.frame : word.frame; }

// "le" gives "le " and "l'" stays unspaced, so the words read "le chat" and "l'ami".
std::string ArticlePrefix(const std::string& article, bool withArticle) {
    if (!withArticle || article.empty()) return "";
    return article == "l'" ? article : article + " ";
}

} // namespace

void AnswerList::Awake() {
    Ref<AnswerList> self(this);
    for (const Ref<AnswerButton>& card : originalAnswerList) {
        if (!card) continue;
        card->Owner().SetActive(true);
        card->onCorrect.Add([self](bool delayed) { if (self) self->AnswerCorrect(delayed); });
        card->onWrong.Add([self](bool delayed) { if (self) self->AnswerWrong(delayed); });
        card->onDelete.Add([self](const std::string& wordId) { if (self) self->onDelete.Invoke(wordId); });
    }
    answerList = originalAnswerList;
    // The list stays hidden until ShowLoaded has something to put on it.
    Owner().SetActive(false);
}

void AnswerList::OnEnable() {
    // The object is switched on again and again, but the toolbar must be followed only once, or
    // each change would run the updates several times.
    if (followsToolbar_) return;
    followsToolbar_ = true;
    UpdateUppercase();
    UpdateIllustrationLabelVisibility();
    Ref<AnswerList> self(this);
    toolbar_.Follow([self] { if (self) self->UpdateUppercase(); },
                    [self] { if (self) self->UpdateIllustrationLabelVisibility(); });
}

void AnswerList::Update() {
    if (isAppFocused) timeToAnswer += Time::deltaTime();
}

std::vector<Ref<AnswerButton>> AnswerList::GetOrderedAnswerList(int answerAmount) const {
    // With six template cards, three words use cards 0, 1 and 3, and four words use 0, 1, 3 and 4.
    // Cards 2 and 5 go to the end, where ShowAnswerList hides them. Other counts keep the template
    // order.
    if ((answerAmount == 3 || answerAmount == 4) && originalAnswerList.size() == 6) {
        const auto& o = originalAnswerList;
        return {o[0], o[1], o[3], o[4], o[2], o[5]};
    }
    return originalAnswerList;
}

void AnswerList::ShowAnswerList(const std::vector<std::string>& wordIdList, const std::string& correctWordId,
                                Dictionary::SourceType questionSource, Dictionary::SourceType answerSource,
                                bool withArticle) {
    const int n = static_cast<int>(wordIdList.size());
    visibleAnswerAmount = n;
    answerList = GetOrderedAnswerList(n);
    // Surplus cards go at once, before loading starts, so none is left over from a word with more
    // answers.
    for (int i = n; i < static_cast<int>(answerList.size()); ++i)
        if (answerList[i]) answerList[i]->Owner().SetActive(false);

    const Dictionary& dictionary = Dictionary::instance();
    const Profile& profile = Profile::instance();
    std::vector<std::shared_ptr<AssetData>> assets;
    if (answerWithSprite)
        for (const std::string& id : wordIdList) {
            // Pictures and voices are looked up in the course language, whichever sources the
            // question and answer use.
            const DictionaryWord word = dictionary.GetWordById(Dictionary::SourceType::Course, id);
            assets.push_back(WordAssets::Request(word.image, WordAssets::PictureBundle(WordAssets::LessonPart(id)), AssetType::Sprite));
        }
    // Before the service is ready no card offers its voice.
    const int playLimit = RemoteValues::IsReady() ? RemoteValues::Int32("show_play_for_max_answer", 0) : 0;
    // With a limit of 2, words with one or two cards get voices and a word with four gets none.
    // The default 0 turns voices off, and ShowLoaded then hides the play buttons.
    if (profile.effects.repeatPronunciation && n <= playLimit) {
        const Profile::SpeakerType speaker = profile.GetSpeaker();
        for (const std::string& id : wordIdList) {
            const DictionaryWord word = dictionary.GetWordById(Dictionary::SourceType::Course, id);
            assets.push_back(WordAssets::Request(VoiceClipName(word), WordAssets::VoiceBundle(speaker, WordAssets::LessonPart(id)),
                                     AssetType::AudioClip));
            // The article "l'" has no clip of its own, as VoiceClipName already picks a recording
            // that includes it: the frame "ami" becomes "lami".
            if (withArticle && !word.article.empty() && word.article != "l'")
                assets.push_back(WordAssets::Request(word.article, WordAssets::ArticleBundle(speaker), AssetType::AudioClip));
        }
    }
    // While a scene is loading, the request is dropped and no cards are shown.
    if (SceneLoader::instance && SceneLoader::instance->isLoading()) return;
    Ref<AnswerList> self(this);
    // The callback may run after this call has returned, so it captures copies of the ids and the
    // asset list, not references.
    AssetManager::instance().LoadAssetList(
        assets, [self, wordIdList, correctWordId, questionSource, answerSource, withArticle, assets] {
            if (self) self->ShowLoaded(wordIdList, correctWordId, questionSource, answerSource, withArticle, assets);
        });
}

void AnswerList::ShowLoaded(const std::vector<std::string>& wordIdList, const std::string& correctWordId,
                            Dictionary::SourceType questionSource, Dictionary::SourceType answerSource,
                            bool withArticle, const std::vector<std::shared_ptr<AssetData>>& assets) {
    Owner().SetActive(true);
    const Dictionary& dictionary = Dictionary::instance();
    const Profile& profile = Profile::instance();
    const int n = static_cast<int>(wordIdList.size());
    for (int i = 0; i < n && i < static_cast<int>(answerList.size()); ++i) {
        AnswerButton* card = answerList[i].Get();
        if (!card) continue;
        const std::string& id = wordIdList[i];
        // Each id is read three times: the question source gives the word on the card, the answer
        // source its translation, and the course the article, picture and voice.
        const DictionaryWord label = dictionary.GetWordById(questionSource, id);
        const DictionaryWord answer = dictionary.GetWordById(answerSource, id);
        const DictionaryWord course = dictionary.GetWordById(Dictionary::SourceType::Course, id);
        // Kept in a local so that the picture outlives the raw pointer passed to SetAnswer.
        std::shared_ptr<const Sprite> sprite;
        if (answerWithSprite)
            if (const AssetData* found = Find(assets, AssetType::Sprite, course.image)) sprite = found->GetSprite();
        card->isPreviewMode = visibleAnswerAmount == 1;
        card->SetAnswer(ArticlePrefix(course.article, withArticle) + label.name, sprite.get(),
                        profile.ExtractTranscription(label, false),
                        ArticlePrefix(answer.article, withArticle) + answer.name);
        // Set on every filled card, because the cards are reused and would keep the previous
        // word's verdict.
        card->isCorrect = label.id == correctWordId;
        card->isAutoHide = autoHideAnswer;
        card->Owner().SetActive(true);
        Ref<AnswerList> self(this);
        // Cards appear 0.2 seconds apart, the fourth after 0.6. Each one's callback moves showTime
        // on, so the answer time used for the delay does not count the wait for the cards. With
        // the animation off the callback runs at once.
        card->ShowAnimation(static_cast<float>(i) * 0.2f, [self] {
            if (self) self->showTime = Clock::LocalTicks();
        });
        const AssetData* article = course.article.empty() || course.article == "l'"
                                       ? nullptr
                                       : Find(assets, AssetType::AudioClip, course.article);
        card->SetArticleClip(article ? article->GetAudioClip() : nullptr);
        const AssetData* voice = Find(assets, AssetType::AudioClip, VoiceClipName(course));
        card->SetAudioClip(voice ? voice->GetAudioClip() : nullptr);
        card->ShowPlayWordButton(voice != nullptr);
        // Deleting is offered only when the word stands alone.
        card->ShowDeleteWordButton(profile.showDeleteWords && n < 2);
        card->SetWordId(id);
    }
    // Starts at 1, so a value of 2 or more means that a wrong tap has come before.
    answerAttempts = 1;
    showTime = Clock::LocalTicks();
    timeToAnswer = 0;
    // These run after the loop because the letter-count hints are made from the words just set.
    UpdateUppercase();
    UpdateIllustrationLabelVisibility();
}

void AnswerList::EnableInput() {
    for (const auto& card : answerList)
        if (card) card->EnableInput();
}

void AnswerList::DisableInput(bool skipCorrectAnswer) {
    // Leaving the right card active lets the learner tap it to commit an answer that was shown as
    // delayed.
    for (const auto& card : answerList)
        if (card && !(skipCorrectAnswer && card->isCorrect)) card->DisableInput();
}

void AnswerList::PeekWordLabels() {
    for (const auto& card : answerList)
        if (card && card->wordTMP) {
            // Shows the word directly. The card's own PeekWordLabel would hide a word that is
            // already visible.
            card->wordTMP->Owner().SetActive(true);
            if (card->hintTMP) card->hintTMP->Owner().SetActive(false);
        }
}

AnswerButton* AnswerList::GetCorrectAnswer() const {
    // Stops at the visible cards, since a hidden one may still carry isCorrect from an earlier
    // word.
    for (int i = 0; i < visibleAnswerAmount && i < static_cast<int>(answerList.size()); ++i)
        if (answerList[i] && answerList[i]->isCorrect) return answerList[i].Get();
    return nullptr;
}

float AnswerList::CalculateDelayMultiplier() {
    // With the delay effect off, the feedback lasts just minDelay and no sample is taken.
    if (!Profile::instance().effects.questionDelay) return 0;
    totalAnswerTime += ticks::ToSeconds(Clock::LocalTicks() - showTime) * 1000.0;
    totalAnswerAmount += 1;
    // Mean time over four seconds, capped at 1. A first answer in 2 seconds gives 2000 / 1 / 4000
    // = 0.5; a second in 10 seconds gives 12000 / 2 / 4000 = 1.5, so 1. Each call adds a sample,
    // so a handler calls it once and reuses the result.
    return static_cast<float>(std::min(1.0, totalAnswerTime / totalAnswerAmount / 4000.0));
}

void AnswerList::PlaySound(const std::shared_ptr<const AudioClip>& clip) const {
    if (clip && AudioManager::instance) AudioManager::instance->PlaySoundClip(clip);
}

void AnswerList::LightCorrectAnswer() const {
    if (AnswerButton* correct = GetCorrectAnswer()) {
        correct->SetCorrectSprite();
        correct->HalfPulsAnimation();
    }
}

void AnswerList::NextAfter(float delay, AnswerType outcome) {
    SetTimeout(delay, [this, outcome] { onNext.Invoke(outcome, timeToAnswer); });
}

void AnswerList::AnswerCorrect(bool delayed) {
    PlaySound(correctAudioClip);
    const float m = CalculateDelayMultiplier();
    // The order of the cases matters: a lone card counts as Help whatever the attempts, and an
    // earlier wrong tap outranks the right one. With the default delays and m = 0.5, a clean right
    // tap moves on after 0.5 seconds and a late one after 1.
    if (visibleAnswerAmount == 1) {
        onHelp.Invoke(delayed);
        if (!delayed) NextAfter(minDelay + helpDelay * m, AnswerType::Help);
    } else if (answerAttempts >= 2) {
        onWrong.Invoke(delayed);
        if (!delayed) NextAfter(minDelay + wrongDelay * m, AnswerType::Wrong);
    } else {
        onCorrect.Invoke(delayed);
        if (!delayed) NextAfter(minDelay + correctDelay * m, AnswerType::Correct);
    }
}

void AnswerList::AnswerWrong(bool delayed) {
    PlaySound(wrongAudioClip);
    const float m = CalculateDelayMultiplier();
    // Counted before the early return, so that a lesson which lets the learner go on still
    // remembers the mistake.
    answerAttempts += 1;
    if (ignoreWrongAnswer) return;
    onWrong.Invoke(delayed);
    StartTask(RevealThenNext(minDelay + wrongDelay * m, delayed));
}

Task AnswerList::RevealThenNext(float delay, bool delayed) {
    // The right card lights up after a quarter of the delay, and the other three quarters leave
    // time to read it. A delay of 2 seconds splits into 0.5 and 1.5.
    co_await Wait::Seconds(0.25 * delay);
    LightCorrectAnswer();
    // A delayed answer still reveals the right card, but moving on is left to the later commit.
    if (delayed) co_return;
    co_await Wait::Seconds(0.75 * delay);
    onNext.Invoke(AnswerType::Wrong, timeToAnswer);
}

void AnswerList::AnswerTimeout(bool delayed) {
    PlaySound(timeoutAudioClip);
    const float m = CalculateDelayMultiplier();
    const bool wrong = answerAttempts >= 2;
    if (wrong) onWrong.Invoke(delayed);
    else onTimeout.Invoke(delayed);
    LightCorrectAnswer();
    // An earlier wrong tap changes the outcome but not the wait, which stays timeoutDelay;
    // AnswerHelp switches both.
    if (!delayed) NextAfter(minDelay + timeoutDelay * m, wrong ? AnswerType::Wrong : AnswerType::Timeout);
}

void AnswerList::AnswerHelp(bool delayed) {
    PlaySound(helpAudioClip);
    const float m = CalculateDelayMultiplier();
    const bool wrong = answerAttempts >= 2;
    if (wrong) onWrong.Invoke(delayed);
    else onHelp.Invoke(delayed);
    LightCorrectAnswer();
    if (!delayed)
        NextAfter(wrong ? minDelay + wrongDelay * m : minDelay + helpDelay * m, wrong ? AnswerType::Wrong : AnswerType::Help);
}

void AnswerList::HideAnswerList(Action action) {
    // Shared with the card callbacks, which can outlive this call. It starts at the full count
    // before the first hide, because with the animation off a callback runs inside the loop. A
    // missing card is counted off directly.
    auto counter = std::make_shared<int>(visibleAnswerAmount);
    for (int i = 0; i < visibleAnswerAmount && i < static_cast<int>(answerList.size()); ++i)
        if (answerList[i]) answerList[i]->HideAnimation(0, [counter] { --*counter; });
        else --*counter;
    StartTask(WaitHideAnswerList(std::move(action), counter));
}

// Checks once a frame until all cards have reported, or until two seconds have passed, so a
// callback that fails to come cannot block the action. The parameters are taken by value because a
// coroutine outlives its caller's arguments.
Task AnswerList::WaitHideAnswerList(Action action, std::shared_ptr<int> counter) {
    const std::int64_t start = Clock::LocalTicks();
    while (*counter > 0 && ticks::ToSeconds(Clock::LocalTicks() - start) < HideTimeoutSeconds) co_await Wait::EndOfFrame();
    if (action) action();
}

void AnswerList::UpdateUppercase() {
    // Goes through all template cards, so those hidden now are already right when a later word
    // uses them.
    for (const auto& card : originalAnswerList)
        if (card) card->SetUppercase(Profile::instance().isUpppercase);
}

void AnswerList::UpdateIllustrationLabelVisibility() {
    const Profile::QuestionVisualType visual = Profile::instance().questionVisual;
    for (const auto& card : originalAnswerList) {
        if (!card) continue;
        card->SetIllustrationVisibility(visual != Profile::QuestionVisualType::NoIllustration);
        card->SetLabelVisibility(visual != Profile::QuestionVisualType::NoLabel);
    }
}

void AnswerList::SetTimeout(float delay, Action action) { StartTask(Timeout(delay, std::move(action))); }

Task AnswerList::Timeout(float delay, Action action) {
    co_await Wait::Seconds(delay);
    if (action) action();
}

} // namespace tg
