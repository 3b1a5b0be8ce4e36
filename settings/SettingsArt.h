#pragma once

#include "platform/engine/Template.h"
#include "platform/ui/Sprite.h"

#include <string_view>

namespace tg {
class Scene;
} // namespace tg

namespace tg::settings {

// The art of the settings screen and its popups, in the colours of the
// learner's day or night mode when they are made: rounded rows with an emoji
// icon, a title, the value and a chevron; popups of checkmark rows, dot
// sliders or the calendar on a card over a dimmed membrane.
class SettingsArt {
public:
    // An icon of the settings sheet by name ("English", "male", "volume").
    static Sprite Icon(std::string_view name);

    static Template LanguagePopup();
    static Template CoursePopup();
    static Template TranscriptionPopup();
    static Template WordFormatPopup();
    static Template ArticlePopup();
    static Template KeyboardPopup();
    static Template SpeakerPopup();
    static Template VolumePopup();
    static Template EffectsPopup();
    static Template MusicPopup();
    static Template NamePopup();
    static Template GenderPopup();
    static Template ScreenOrientationPopup();
    static Template DictionaryVersionPopup();
    static Template DateOfBirthPopup();
};

} // namespace tg::settings
