#include "shell/frame/ScrollListArt.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace tg {
namespace {

template <class Layout>
ScrollRect& List(SceneObject& view, float spacing, Padding padding, bool vertical) {
    view.AddComponent<Image>().color = Color::Clear();
    view.AddComponent<Mask>().showMaskGraphic = false;
    SceneObject& content = SceneObject::Create(view, "Content");
    content.Transform().SetAnchors(vertical ? Vector2{0, 1} : Vector2{0, 0}, vertical ? Vector2{1, 1} : Vector2{0, 1});
    content.Transform().pivot = vertical ? Vector2{0.5f, 1} : Vector2{0, 0.5f};
    content.Transform().SetOffsets({0, 0}, {0, 0});
    auto& layout = content.AddComponent<Layout>();
    layout.spacing = spacing;
    layout.padding = padding;
    layout.childAlignment = vertical ? Alignment::UpperCenter : Alignment::MiddleLeft;
    layout.childControlWidth = layout.childControlHeight = false;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    auto& fitter = content.AddComponent<ContentSizeFitter>();
    (vertical ? fitter.verticalFit : fitter.horizontalFit) = ContentSizeFitter::Fit::PreferredSize;
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.viewport = &view;
    scroll.horizontal = !vertical;
    scroll.vertical = vertical;
    return scroll;
}

} // namespace

ScrollRect& ScrollListArt::Column(SceneObject& view, float spacing, Padding padding) {
    return List<VerticalLayoutGroup>(view, spacing, padding, true);
}

ScrollRect& ScrollListArt::Row(SceneObject& view, float spacing) {
    return List<HorizontalLayoutGroup>(view, spacing, {}, false);
}

} // namespace tg
