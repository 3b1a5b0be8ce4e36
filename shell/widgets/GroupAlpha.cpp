#include "shell/widgets/GroupAlpha.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tg {

void GroupAlpha::alpha(float value) {
    alpha_ = value;
    if (!collected_) {
        collected_ = true;
        std::vector<Image*> images;
        std::vector<Text*> texts;
        Owner().GetComponentsInChildren(images);
        Owner().GetComponentsInChildren(texts);
        imageList.assign(images.begin(), images.end());
        textList.assign(texts.begin(), texts.end());
    }
    for (const Ref<Image>& image : imageList)
        if (image) image->color = image->color.WithAlpha(value);
    for (const Ref<Text>& text : textList)
        if (text) text->color = text->color.WithAlpha(value);
}

} // namespace tg
