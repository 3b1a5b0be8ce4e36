#pragma once

#include "data/DictionaryWord.h"
#include "data/ProfileEnums.h"
#include "data/WordProgress.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string_view>
#include <vector>

namespace tg {

class AudioClip;
class ButtonAnimated;
class Image;
class SceneObject;
class Text;
class WordShort;

// The word card: the word with its article, transcription, translation,
// gender tags, answer history, favourite star and picture, and the voice.
// The picture and clips come from the scene's asset bundles.
class WordFull : public Component {
public:
    Ref<WordShort> shortWord;
    ProfileEnums::SkillType skill = ProfileEnums::SkillType::Learn;
    DictionaryWord courseWord;
    DictionaryWord nativeWord;
    WordProgress wordProgress;
    std::shared_ptr<const AudioClip> articleAudioClip, wordAudioClip;
    Ref<Text> wordLabel, transcriptionLabel, translationLabel;
    Ref<Image> illustration;
    std::vector<Ref<SceneObject>> genderTagList; // feminine, masculine, neuter
    std::vector<Ref<Image>> progressImageList;   // the answer-history slots
    Sprite progressNew, progressCorrect, progressWrong;
    Ref<ButtonAnimated> favoriteButton;
    Ref<Image> favoriteImage; // the favourite button's picture
    Sprite favoriteSpriteOn, favoriteSpriteOff;
    Ref<ButtonAnimated> lessButton, playButton, deleteButton, restoreButton;

    void SetWord(ProfileEnums::SkillType skill, const DictionaryWord& courseWord);
    void ShowLess();
    void SetFavorite();
    void ToggleFavorite();
    void ShowGender(std::string_view gender);
    void PlayWord();
    void Restore();

    void Start() override;

private:
    void ShowHistory();
    void LoadAssets();
    Task PlayClips();
};

} // namespace tg
