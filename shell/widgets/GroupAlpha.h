#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace tg {

class Image;
class Text;

// One alpha for every image and label below an object, so that a whole group
// fades by tweening one number. The members are those active at the first set.
class GroupAlpha : public Component {
public:
    std::vector<Ref<Image>> imageList;
    std::vector<Ref<Text>> textList;

    float alpha() const { return alpha_; }
    void alpha(float value);

private:
    float alpha_ = 1;
    bool collected_ = false;
};

} // namespace tg
