/*
 * Builds the template of the on-screen keyboard with the keys of all its alphabets at once,
 * leaving it to Keyboard::SetLocale to remove those a locale does not use. The template's function
 * lays out the letter rows and a last row of functional keys, while Maker creates each key and,
 * where a letter has variants, its panel. The panel pointers and flags set here are what Keyboard
 * later works with, so a change to either side must suit both.
 */
#include "lessons/KeyboardArt.h"

#include "lessons/Keyboard.h"
#include "lessons/KeyboardKey.h"
#include "platform/core/Utf.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/frame/PopupArt.h"
#include "shell/widgets/GroupAlpha.h"

#include <map>
#include <string>
#include <vector>

namespace tg {
namespace {

constexpr Vector2 KeySize{90, 116};
constexpr float Gap = 8;

// The rows of letter keys; each letter's panel holds it and its variants.
const char* const Rows[] = {
    "qwertyuiop", "asdfghjkl", "zxcvbnm",
    "йцукенгшщзх", "фывапролджэ", "ячсмитьбю",
    "ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔ", "ㅁㄴㅇㄹㅎㅗㅓㅏㅣ", "ㅋㅌㅊㅍㅠㅜㅡ",
};
// Some entries look alike but differ: the Latin e and the Cyrillic е are separate keys with
// separate panels. A variant has no place in the rows, so leaving it out here makes SetLocale fail
// for a locale that lists it.
const std::map<std::string, std::string>& Panels() {
    static const std::map<std::string, std::string> panels{
        {"a", "aàáâãä"}, {"c", "cç"}, {"e", "eèéêë"}, {"i", "iìíîï"}, {"n", "nñ"}, {"o", "oòóôõö"},
        {"u", "uùúûü"}, {"s", "sß"}, {"е", "её"}, {"ь", "ьъ"}, {"ㅂ", "ㅂㅃ"}, {"ㅈ", "ㅈㅉ"},
        {"ㄷ", "ㄷㄸ"}, {"ㄱ", "ㄱㄲ"}, {"ㅅ", "ㅅㅆ"}, {"ㅐ", "ㅐㅒ"}, {"ㅔ", "ㅔㅖ"},
    };
    return panels;
}

// Splits UTF-8 text into strings of one character each, since stepping by bytes would tear the
// Cyrillic and Korean letters apart.
std::vector<std::string> Characters(std::string_view text) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        Utf::Next(text, at);
        out.emplace_back(text.substr(start, at - start));
    }
    return out;
}

HorizontalLayoutGroup& Row(SceneObject& parent, const char* name) {
    SceneObject& row = SceneObject::Create(parent, name);
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = Gap;
    // The layout only places the keys and leaves their sizes alone, which lets the wide space and
    // backspace keys share a row with normal ones.
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = Alignment::MiddleCenter;
    return layout;
}

struct Maker {
    FramePalette palette;
    Keyboard& keyboard;

    // Makes one key, either in a row or inside a panel. The value is what Keyboard compares with
    // the locale's characters, while the label is only shown; they differ for space and backspace.
    // A functional key survives the pruning whatever its value.
    KeyboardKey& Key(SceneObject& parent, const std::string& value, const std::string& label, float width,
                     bool functional) {
        SceneObject& object = SceneObject::Create(parent, "Key " + label);
        object.Transform().SetSize({width, KeySize.y});
        Image& face = PopupArt::RoundedImage(object, palette.card, 16);
        face.raycastTarget = true;
        auto& key = object.AddComponent<KeyboardKey>();
        key.keyboard = &keyboard;
        key.value = value;
        key.isFunctionalKey = functional;
        SceneObject& light = SceneObject::Create(object, "Highlight");
        light.Transform().Stretch();
        Image& highlight = PopupArt::RoundedImage(light, palette.accent.WithAlpha(0.35f), 16);
        // Presses are meant for the key's face, so the highlight lying over it takes none. It
        // stays disabled until it is needed.
        highlight.raycastTarget = false;
        highlight.SetEnabled(false);
        key.keyImage = &highlight;
        Text& text = PopupArt::Label(object, "Label", {.size = 50, .color = palette.ink}, {0, 0}, {width, KeySize.y});
        text.text = label;
        text.wrap = false;
        return key;
    }

    // Gives a key its closed panel, with one inner key for each character, and the small dot that
    // marks it. The inner keys must share the functional flag of their owner's kind, or SetLocale
    // would prune them by the locale's list.
    void Panel(KeyboardKey& key, const std::string& variants, bool functional) {
        const std::vector<std::string> characters = Characters(variants);
        SceneObject& panel = SceneObject::Create(key.Owner(), "Panel");
        // Each key brings one gap and one more closes the row: six variants need 6 * 98 + 8 = 596
        // units.
        const float width = static_cast<float>(characters.size()) * (KeySize.x + Gap) + Gap;
        panel.Transform().anchoredPosition = {0, KeySize.y + Gap};
        panel.Transform().SetSize({width, KeySize.y + 2 * Gap});
        PopupArt::RoundedImage(panel, palette.shadow, 20).raycastTarget = false;
        panel.AddComponent<GroupAlpha>();
        SceneObject& holder = Row(panel, "Holder").Owner();
        holder.Transform().Stretch();
        for (const std::string& character : characters) {
            KeyboardKey& inner = Key(holder, character, character, KeySize.x, functional);
            inner.parentKey = &key;
        }
        panel.SetActive(false);
        key.specialKeyPanel = &panel;
        // SetDynamicKey looks for its candidates among the direct children of this holder, so the
        // inner keys must sit right under it.
        key.specialKeyHolder = &holder;
        SceneObject& marker = SceneObject::Create(key.Owner(), "Marker");
        marker.Transform().anchoredPosition = {KeySize.x / 2 - 14, KeySize.y / 2 - 14};
        marker.Transform().SetSize({12, 12});
        Image& dot = marker.AddComponent<Image>();
        dot.sprite = UiSystem::Get().Shapes().Circle();
        dot.color = palette.mutedInk;
        dot.raycastTarget = false;
        // Off until SetKeyboardType finds a panel with more than one key and a type other than
        // Simple.
        marker.SetActive(false);
        key.microShiftImage = &dot;
    }
};

} // namespace

Template KeyboardArt::Keyboard(FramePalette palette) {
    return {"Keyboard", [palette](SceneObject& parent) -> SceneObject& {
                SceneObject& root = SceneObject::Create(parent, "Keyboard");
                root.SetActive(false); // its keys wake once they know their keyboard
                // Leaves room for twelve rows, 12 * 124 = 1488 units, though ten are built: nine
                // of letters and the functional one.
                root.Transform().SetSize({1060, 12 * (KeySize.y + Gap)});
                auto& rows = root.AddComponent<VerticalLayoutGroup>();
                rows.spacing = Gap;
                rows.childControlWidth = rows.childControlHeight = false;
                rows.childForceExpandWidth = rows.childForceExpandHeight = false;
                rows.childAlignment = Alignment::MiddleCenter;
                auto& keyboard = root.AddComponent<tg::Keyboard>();
                Maker make{palette, keyboard};
                const auto row = [&root](int index) -> SceneObject& {
                    SceneObject& object = Row(root, ("Row" + std::to_string(index)).c_str()).Owner();
                    object.Transform().SetSize({1060, KeySize.y});
                    return object;
                };
                int index = 0;
                for (const char* letters : Rows) {
                    SceneObject& line = row(index++);
                    for (const std::string& letter : Characters(letters)) {
                        KeyboardKey& key = make.Key(line, letter, letter, KeySize.x, false);
                        // The panel repeats the letter itself before its variants, so a locale
                        // that uses the letter but no variant leaves a single key there, and
                        // SetLocale then removes the panel.
                        if (const auto found = Panels().find(letter); found != Panels().end())
                            make.Panel(key, found->second, false);
                    }
                }
                SceneObject& last = row(index);
                KeyboardKey& dynamic = make.Key(last, "'", "'", KeySize.x, true);
                // These marks are in none of the default locale lists, so the inner keys are made
                // functional to outlast SetLocale. Their order is the order in which SetDynamicKey
                // tries them.
                make.Panel(dynamic, "'-.", true);
                keyboard.dynamicKey = &dynamic;
                // The space key has an empty label, so its value alone tells what it types.
                make.Key(last, " ", "", 5 * KeySize.x, true);
                make.Key(last, std::string(KeyboardKey::BackspaceValue), "⌫", 2 * KeySize.x, true);
                return root;
            }};
}

} // namespace tg
