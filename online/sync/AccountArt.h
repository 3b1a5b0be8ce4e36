#pragma once

#include "platform/core/Geometry.h"
#include "platform/ui/InputField.h"

namespace tg {

class ButtonAnimated;
class Localize;
class SceneObject;
struct FramePalette;

// The parts of the account and transfer dialogs: titled panels, pill buttons,
// result lines in colour with their icon, three loading dots, labelled fields
// with placeholders, and a large date.
struct AccountArt {
    static constexpr Vector2 CardSize{940, 1240};
    static constexpr float Wide = 760;
    static constexpr Color Success = Color::Rgba(46, 160, 90);
    static constexpr Color Failure = Color::Rgba(214, 69, 65);

    const FramePalette& palette;

    SceneObject& Panel(SceneObject& card, const char* name, const char* titleKey) const;
    ButtonAnimated& Main(SceneObject& panel, const char* name, const char* key, float y) const;
    ButtonAnimated& Quiet(SceneObject& panel, const char* name, const char* key, float y) const;
    SceneObject& Message(SceneObject& panel, const char* name, const char* key, float y, bool good) const;
    SceneObject& Loading(SceneObject& panel, const char* name, float y) const;
    InputField& Field(SceneObject& panel, const char* name, const char* key, float y, InputField::ContentType type) const;
    Localize& Dated(SceneObject& panel, const char* name, const char* key, float y) const;
};

} // namespace tg
