#pragma once

#include "data/DictionaryWord.h"
#include "data/ProfileEnums.h"
#include "platform/core/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

namespace tg {

class ButtonAnimated;
class Localize;
class Text;
class WordFull;

// A collapsed word row; its more button opens the word card, made once right
// after it and reused.
class WordShort : public Component {
public:
    enum class WordType { Default = 0, Locked = 1, Mastered = 2, Add = 3, Remove = 4 };

    WordType wordType = WordType::Default;
    Ref<WordFull> fullWord;
    DictionaryWord courseWord;
    ProfileEnums::SkillType skill = ProfileEnums::SkillType::Learn;
    Ref<Text> wordLabel;
    Ref<Localize> progressLabel; // optional; declares "percent"
    Ref<ButtonAnimated> moreButton, removeButton, addButton; // optional
    Event<> OnRemoveWord;
    Event<> OnAddWord;
    Template cardTemplate; // builds a WordFull

    // The word's stored name, as stored; progress 0 to 1.
    void SetWord(ProfileEnums::SkillType skill, const DictionaryWord& courseWord, float progress);
    void ShowMore();

    void Start() override;
};

} // namespace tg
