#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/Alignment.h"

#include <string_view>

namespace tg {

class ButtonAnimated;
class Image;
class Scene;
class SceneObject;
class Text;
struct FramePalette;
struct Sprite;

// The look shared by the shell's dialogs and screens: a dimmed backdrop,
// rounded cards with a soft shadow, clear type and pill-shaped buttons.
class PopupArt {
public:
    static constexpr float CardRadius = 48;
    static constexpr float ButtonHeight = 132;

    struct TextStyle {
        float size = 48;
        Color color = Color::Black();
        bool bold = false;
        Alignment alignment = Alignment::MiddleCenter;
    };

    // An empty object of this size at this place under the parent.
    static SceneObject& Box(SceneObject& parent, const char* name, Vector2 position, Vector2 size);
    // The object's picture in a tint, nine-sliced or whole; it takes no taps.
    static Image& Fill(SceneObject& object, const Sprite& sprite, Color color, bool sliced);
    // A screen's root canvas "Canvas" over a paper background.
    static SceneObject& PaperCanvas(Scene& scene, const FramePalette& palette);
    // A full-screen root under the layer, inactive as stored dialogs are.
    static SceneObject& Root(SceneObject& layer, const char* name);
    // The dimmed screen behind a dialog; the popup's membrane button.
    static ButtonAnimated& Backdrop(SceneObject& root, const FramePalette& palette);
    // A centred card with its shadow; the card is returned.
    static SceneObject& Card(SceneObject& root, Vector2 size, Vector2 position, const FramePalette& palette);
    static Image& RoundedImage(SceneObject& object, Color color, float radius);
    // A wrapped label that takes no taps.
    static Text& Label(SceneObject& parent, const char* name, const TextStyle& style, Vector2 position, Vector2 size);
    // A label that shows the translation of `key`.
    static Text& LocalizedText(SceneObject& parent, const char* name, std::string_view key, const TextStyle& style,
                               Vector2 position, Vector2 size);
    // A rounded button that shows the translation of `key`; with no key its
    // label's text is the caller's.
    static ButtonAnimated& PillButton(SceneObject& parent, const char* name, std::string_view key, Vector2 position,
                                      float width, Color fill, Color text);
    // A round cross in the card's upper right corner.
    static ButtonAnimated& CloseButton(SceneObject& card, const FramePalette& palette);

    // What a message dialog says: the translation keys of its title, its text
    // and its one button, and the button's object name.
    struct Message {
        Vector2 size;
        std::string_view title, text;
        const char* buttonName;
        std::string_view buttonKey;
    };
    struct MessageParts {
        ButtonAnimated& backdrop;
        SceneObject& card;
        ButtonAnimated& button;
    };
    // The backdrop and a centred card "Panel" with the title at its top, the
    // text below it and the button at its foot.
    static MessageParts MessageCard(SceneObject& root, const Message& message, const FramePalette& palette);
};

} // namespace tg
