#pragma once

#include "platform/engine/Template.h"

namespace tg {

class Scene;

// The finished look of the true-or-false game, by day and by night: the
// level badge with the streak and the best result, the draining bar with its
// trophy, the word card that pairs a picture and a native word with a
// Japanese word, and the big false and true buttons; the top bar, the side
// toolbar and the game's tour around them.
class TrueFalseScene {
public:
    static void Build(Scene& scene);
    // The tour: the bar, then the false button, then the true button.
    static Template Tutorial();
};

} // namespace tg
