/*
 * Paints lists of images and texts in the two shades registered for a skill. Awake subscribes to
 * the browser's skill event, Start paints once for the skill already set, and OnDestroy ends the
 * subscription, so browser must be assigned before Awake.
 */
#include "trainers/dictionary/LessonDictionarySkillTheme.h"

#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "trainers/dictionary/LessonDictionary.h"

#include <algorithm>

namespace tg {
namespace {

template <typename T>
void Paint(const std::vector<Ref<T>>& list, Color color) {
    // Empty refs are skipped, so a list may hold targets that no longer exist.
    for (const Ref<T>& target : list)
        if (target) target->color = color;
}

} // namespace

Color LessonDictionarySkillTheme::ToColor(const std::uint8_t (&rgba)[4]) {
    return Color::Rgba(rgba[0], rgba[1], rgba[2], rgba[3]);
}

void LessonDictionarySkillTheme::Awake() {
    if (!browser) return;
    Ref<LessonDictionarySkillTheme> self(this);
    handle_ = browser->OnSkillChanged.Add([self](ProfileEnums::SkillType skill) {
        if (self) self->SkillChanged(skill);
    });
}

void LessonDictionarySkillTheme::Start() {
    // The event reports changes only; without this call the parts would keep their own colours
    // until the first one.
    if (browser) SkillChanged(browser->skill);
}

void LessonDictionarySkillTheme::OnDestroy() {
    if (browser) browser->OnSkillChanged.Remove(handle_);
}

void LessonDictionarySkillTheme::SkillChanged(ProfileEnums::SkillType skill) {
    const auto entry = std::ranges::find(skillTypeColorList, skill, &SkillTypeColor::type);
    // Leaves before any painting, so the previous skill's colours stay.
    if (entry == skillTypeColorList.end()) {
        Log::Error("LessonDictionarySkillTheme:SkillChanged(" + ProfileEnums::SkillName(skill) +
                   ") no colours for this skill");
        return;
    }
    const Color normal = ToColor(entry->defaultColor), darker = ToColor(entry->darkerColor);
    Paint(defaultImageList, normal);
    Paint(defaultTextList, normal);
    Paint(defaultRichTextList, normal);
    Paint(darkerImageList, darker);
    Paint(darkerTextList, darker);
    Paint(darkerRichTextList, darker);
}

} // namespace tg
