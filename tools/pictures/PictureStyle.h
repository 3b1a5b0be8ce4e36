#pragma once

namespace tg {

// How a word picture is drawn: the emoji alone on a transparent ground (the
// card bundles), or on a rounded card tinted after the emoji's own colours
// (the new-style card bundles).
enum class PictureStyle { Plain, Card };

} // namespace tg
