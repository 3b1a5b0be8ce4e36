/*
 * Fills a word card from the dictionaries and the profile, then loads its picture and voice.
 * SetWord writes the texts, tags and history at once, while LoadAssets delivers the illustration
 * and clips later through a callback. PlayWord uses whatever clips have arrived by then. Favourite
 * and restore changes go to the profile first and then to the card, and ShowLess returns to the
 * collapsed row that made it.
 */
#include "trainers/dictionary/WordFull.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/assets/AssetManager.h"
#include "shell/assets/ContentNames.h"
#include "shell/audio/AudioManager.h"
#include "shell/frame/SceneLoader.h"
#include "shell/widgets/ButtonAnimated.h"
#include "trainers/dictionary/WordShort.h"

#include <algorithm>
#include <functional>

namespace tg {
namespace {

std::shared_ptr<AssetData> Request(std::string name, std::string uri, AssetType type) {
    auto request = std::make_shared<AssetData>();
    request->assetName = std::move(name);
    request->uri = std::move(uri);
    request->type = type;
    return request;
}

// The click holds a Ref to the card and tests it, so a click that comes after the card is gone
// does nothing.
void OnClick(const Ref<ButtonAnimated>& button, Ref<WordFull> card, void (WordFull::*action)()) {
    if (button) button->onClick.Add([card, action] {
            if (card) (card.Get()->*action)();
        });
}

void Show(const Ref<ButtonAnimated>& button, bool visible) {
    if (button) button->Owner().SetActive(visible);
}

} // namespace

void WordFull::Start() {
    Ref<WordFull> self(this);
    OnClick(lessButton, self, &WordFull::ShowLess);
    OnClick(favoriteButton, self, &WordFull::ToggleFavorite);
    OnClick(playButton, self, &WordFull::PlayWord);
    OnClick(restoreButton, self, &WordFull::Restore);
}

void WordFull::SetWord(ProfileEnums::SkillType skill_, const DictionaryWord& courseWord_) {
    skill = skill_;
    courseWord = courseWord_;
    Owner().SetName("Card" + courseWord.id); // for scripts
    const Profile& profile = Profile::instance();
    nativeWord = Dictionary::instance().GetWordById(Dictionary::SourceType::Native, courseWord.id);
    wordProgress = profile.GetWordProgress(skill, courseWord.id);
    if (wordLabel) {
        const std::string& article = courseWord.article;
        // An elided article joins the word directly: "l'" and "eau" give "l'eau", while "la" and
        // "maison" give "la maison". A word without an article gets no leading space.
        wordLabel->text = article.empty() ? courseWord.name
                          : article == "l'" ? article + courseWord.name
                                            : article + " " + courseWord.name;
    }
    if (transcriptionLabel) transcriptionLabel->text = "[" + profile.ExtractTranscription(courseWord, true) + "]";
    if (translationLabel) translationLabel->text = nativeWord.name;
    ShowGender(courseWord.gender);
    SetFavorite();
    // Only an ignored word can be restored, so the button shows for those alone; the delete button
    // stays hidden until Restore has run.
    Show(restoreButton, profile.IsIgnoreWord(skill, courseWord.id));
    Show(deleteButton, false);
    ShowHistory();
    LoadAssets();
}

void WordFull::ShowHistory() {
    for (std::size_t k = 0; k < progressImageList.size(); ++k) {
        if (!progressImageList[k]) continue;
        // Slots past the end of the history show the new sprite. A history of 1, 0 over four slots
        // gives correct, wrong, new, new.
        progressImageList[k]->sprite = k >= wordProgress.history.size() ? progressNew
                                       : wordProgress.history[k] == 1   ? progressCorrect
                                                                        : progressWrong;
    }
}

void WordFull::LoadAssets() {
    // While a scene is loading nothing is requested, and the card keeps the picture and clips it
    // has.
    if (SceneLoader::instance && SceneLoader::instance->isLoading()) return;
    const Profile& profile = Profile::instance();
    const std::string speaker = ProfileEnums::SpeakerName(profile.GetSpeaker());
    const std::string lesson = ContentNames::LessonOf(courseWord.id);
    auto picture = Request(courseWord.image, ContentNames::Cards(lesson), AssetType::Sprite);
    auto voice = Request(courseWord.frame, ContentNames::Voice(speaker, lesson), AssetType::AudioClip);
    std::vector<std::shared_ptr<AssetData>> list{picture, voice};
    std::shared_ptr<AssetData> article;
    // The article is spoken only when the profile asks for articles and the word has one;
    // otherwise the list holds just picture and voice.
    if (profile.wordArticle == ProfileEnums::ArticleType::WithArticle && !courseWord.article.empty()) {
        article = Request(courseWord.article, ContentNames::Articles(speaker), AssetType::AudioClip);
        list.push_back(article);
    }
    // The list may report after the card is gone (a new list cleared it).
    Ref<WordFull> self(this);
    AssetManager::instance().LoadAssetList(list, [self, picture, voice, article] {
        if (!self) return;
        if (self->illustration) {
            if (auto sprite = picture->GetSprite()) self->illustration->sprite = *sprite;
            // Full transparency hides the image when no picture came, instead of showing a blank
            // or leftover one.
            self->illustration->color.a = picture->GetSprite() ? 1.f : 0.f;
        }
        self->wordAudioClip = voice->GetAudioClip();
        if (article) self->articleAudioClip = article->GetAudioClip();
    });
}

void WordFull::ShowLess() {
    // The collapsed row is only hidden while the card is open, so it can simply be shown again.
    if (shortWord) shortWord->Owner().SetActive(true);
    Owner().SetActive(false);
}

void WordFull::SetFavorite() {
    if (favoriteImage) favoriteImage->sprite = wordProgress.isFavorite ? favoriteSpriteOn : favoriteSpriteOff;
}

void WordFull::ToggleFavorite() {
    if (courseWord.id.empty()) return;
    // Another card of the same word may have changed the record since this
    // card was made: flip the stored flag, not this card's copy.
    Profile& profile = Profile::instance();
    WordProgress current = profile.GetWordProgress(skill, courseWord.id);
    current.isFavorite = !current.isFavorite;
    profile.SetWordProgress(skill, courseWord.id, current);
    profile.Save();
    // The card's copy takes over the whole stored record, so the star drawn next matches what was
    // saved.
    wordProgress = current;
    SetFavorite();
}

void WordFull::ShowGender(std::string_view gender) {
    // All tags go dark first, so a card given another word doesn't keep the old gender; a text not
    // matched below leaves them dark.
    for (const Ref<SceneObject>& tag : genderTagList)
        if (tag) tag->SetActive(false);
    // The lookups below use indices 0 to 2 directly, so a list of another size must not reach
    // them.
    if (genderTagList.size() != 3) {
        Log::Error(Format::Str("WordFull:ShowGender({0}) the 'genderTagList' property should contain 3 elements ({1} found)",
                               std::string(gender), genderTagList.size()));
        return;
    }
    const auto light = [this](std::size_t i) {
        if (genderTagList[i]) genderTagList[i]->SetActive(true);
    };
    if (gender == "f") light(0);
    else if (gender == "m") light(1);
    else if (gender == "n") light(2);
    else if (gender == "mf") {
        light(0);
        light(1);
    }
}

void WordFull::Restore() {
    Profile::instance().DeleteIgnoreWord(skill, courseWord.id);
    // The two buttons trade places: the word is no longer ignored, so it can't be restored twice,
    // and the pulse draws the eye to the new choice.
    Show(restoreButton, false);
    Show(deleteButton, true);
    if (deleteButton) deleteButton->TweenHalfPulse({});
}

void WordFull::PlayWord() { StartTask(PlayClips()); }

Task WordFull::PlayClips() {
    // A task of the card: it ends with the card, so no wait outlives it.
    AudioManager* audio = AudioManager::instance.Get();
    if (articleAudioClip && audio) {
        audio->PlayVoiceClip(articleAudioClip, false);
        // The word starts 0.1 seconds before the article ends, so the two sound joined: a 1.2
        // second article waits 1.1. For a clip shorter than 0.1 the max keeps the wait from going
        // negative.
        co_await Wait::Seconds(std::max(0.0, articleAudioClip->LengthSeconds() - 0.1));
    } else {
        co_await Wait::NextFrame();
    }
    // The audio manager is looked up again, because it may have gone during the wait.
    if (wordAudioClip && AudioManager::instance) AudioManager::instance->PlayVoiceClip(wordAudioClip, false);
}

} // namespace tg
