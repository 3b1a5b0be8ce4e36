#pragma once

#include "data/ProfileEnums.h"
#include "platform/core/Geometry.h"
#include "shell/frame/PopupArt.h"
#include "trainers/dictionary/LessonDictionarySkillTheme.h"

#include <string>
#include <string_view>
#include <vector>

namespace tg {

class ButtonAnimated;
class DropDownMenu;
class Image;
class Localize;
class SceneObject;
class ScrollRect;
class Text;
struct FramePalette;

// The look of the dictionary browser: the skill colours, and the pieces its
// panel and rows are made of, in the day or night palette.
class DictionaryArt {
public:
    static constexpr float ListWidth = 920;
    static constexpr float RowGap = 14;

    struct SkillColors {
        Color normal, darker;
    };
    static LessonDictionarySkillTheme::SkillTypeColor ThemeEntry(ProfileEnums::SkillType skill);
    static SkillColors ColorsOf(ProfileEnums::SkillType skill);
    // The browser's skill while one lives, else Learn's.
    static SkillColors CurrentColors();
    static Color RowColor(const FramePalette& palette);
    static Color Gold();
    static Color Success();

    // A row of the lists: a rounded plate of the list's width that a layout
    // group stacks, and, when tappable, its button.
    static SceneObject& Row(SceneObject& parent, const char* name, float height, const FramePalette& palette);
    static ButtonAnimated& RowButton(SceneObject& row, const FramePalette& palette);
    // A left-aligned label inside a row.
    static Text& RowLabel(SceneObject& row, const char* name, const PopupArt::TextStyle& style, Vector2 position,
                          Vector2 size);
    // A label bound to the key with its parameter declared.
    static Localize& ParameterLabel(SceneObject& parent, const char* name, std::string_view key,
                                    const std::string& parameter, const PopupArt::TextStyle& style, Vector2 position,
                                    Vector2 size);
    // A bar of the given width with a horizontal fill; the fill is returned.
    static Image& ProgressBar(SceneObject& parent, Vector2 position, float width, float height, Color fill,
                              const FramePalette& palette);
    // A round badge with a centred label.
    static Text& Badge(SceneObject& parent, const char* name, Vector2 position, float size, Color fill, Color ink,
                       std::string_view text);
    // A round button showing the glyph.
    static ButtonAnimated& RoundButton(SceneObject& parent, const char* name, Vector2 position, float size, Color fill,
                                       Color ink, std::string_view glyph);
    // A vertical list inside a masked viewport; the scroll rect is returned.
    static ScrollRect& VerticalList(SceneObject& parent, const char* name, Vector2 position, Vector2 size);
    // A horizontal strip of round buttons with the highlighted dummy; the
    // content holds them.
    static ScrollRect& Strip(SceneObject& parent, const char* name, Vector2 position, Vector2 size);
    // A masked viewport whose content is anchored and pivoted at contentAnchor.
    static ScrollRect& ScrollView(SceneObject& parent, const char* name, Vector2 position, Vector2 size,
                                  Vector2 contentAnchor, Vector2 contentSize);
    // A pill caption that opens a list of choices, each a value and a key.
    struct Choice {
        std::string value, key;
    };
    static DropDownMenu& DropDown(SceneObject& parent, SceneObject& overlay, const char* name, Vector2 position,
                                  float width, const std::vector<Choice>& choices, const FramePalette& palette);
};

} // namespace tg
