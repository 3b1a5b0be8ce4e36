/*
 * Shows a word as a collapsed row and opens its card. The more button makes the card through
 * ShowMore on first use and keeps it for later; the remove and add buttons only raise events,
 * leaving the change itself to listeners.
 */
#include "trainers/dictionary/WordShort.h"

#include "platform/core/Format.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Text.h"
#include "shell/localization/Localize.h"
#include "shell/widgets/ButtonAnimated.h"
#include "trainers/dictionary/RowList.h"
#include "trainers/dictionary/WordFull.h"

#include <string>

namespace tg {

void WordShort::Start() {
    Ref<WordShort> self(this);
    if (moreButton) moreButton->onClick.Add([self] {
            if (self) self->ShowMore();
        });
    if (removeButton) removeButton->onClick.Add([self] {
            if (self) self->OnRemoveWord.Invoke();
        });
    if (addButton) addButton->onClick.Add([self] {
            if (self) self->OnAddWord.Invoke();
        });
}

void WordShort::SetWord(ProfileEnums::SkillType skill_, const DictionaryWord& courseWord_, float progress) {
    skill = skill_;
    courseWord = courseWord_;
    Owner().SetName("Word" + courseWord.id); // for scripts
    if (wordLabel) wordLabel->text = courseWord.name;
    if (progressLabel) progressLabel->SetStringParameter("percent", std::to_string(Format::Percent(progress)));
}

void WordShort::ShowMore() {
    if (!fullWord)
        if (auto* card = RowList::MakeTwin<WordFull>(cardTemplate, Owner())) {
            // The card needs this link to bring the row back in its ShowLess.
            card->shortWord = this;
            fullWord = card;
            card->SetWord(skill, courseWord);
        }
    // When no card could be made the row stays visible, so the word doesn't drop out of the list.
    if (!fullWord) return;
    fullWord->Owner().SetActive(true);
    Owner().SetActive(false);
}

} // namespace tg
