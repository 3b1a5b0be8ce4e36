#include "UiFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentKind.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <utility>

using namespace tg;
using namespace tg::test;

namespace {

// More classes than the kinds' table has places, with the interfaces after
// other bases, so that classes take turns in a place and bases lie away from
// the component's address.
struct Ahead {
    virtual ~Ahead() = default;
    char bytes[24] = {};
};
template <int N>
struct Many : Ahead, Component, ILayoutController, ILayoutElement {
    LayoutSizes LayoutSizesAlong(int) override { return {float(N), float(N), 0}; }
    void CalculateLayoutInput(int) override {}
    void SetLayout(int, bool) override {}
};

template <int... N>
void AddMany(SceneObject& object, std::integer_sequence<int, N...>) {
    (object.AddComponent<Many<N>>(), ...);
}

template <typename T>
void ExpectSameAsDynamicCast(Component& c, unsigned kind) {
    EXPECT_EQ(ComponentKind::As<T>(c, kind), dynamic_cast<T*>(&c)) << c.TypeName() << " as kind " << kind;
    EXPECT_EQ((ComponentKind::Of(c) & kind) != 0, dynamic_cast<T*>(&c) != nullptr) << c.TypeName();
}

} // namespace

TEST_F(UiTest, EveryComponentIsFoundAsEachOfItsKindsWhereDynamicCastFindsIt) {
    SceneObject& object = Child(MakeCanvas(), "Object");
    object.AddComponent<Image>();
    object.AddComponent<Text>();
    object.AddComponent<VerticalLayoutGroup>();
    object.AddComponent<GridLayoutGroup>();
    object.AddComponent<LayoutElement>();
    object.AddComponent<ContentSizeFitter>();
    object.AddComponent<CanvasGroup>();
    object.AddComponent<Mask>();
    AddMany(object, std::make_integer_sequence<int, 80>{});
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& c : object.Components()) {
            ExpectSameAsDynamicCast<Graphic>(*c, ComponentKind::Graphic);
            ExpectSameAsDynamicCast<CanvasGroup>(*c, ComponentKind::CanvasGroup);
            ExpectSameAsDynamicCast<Mask>(*c, ComponentKind::Mask);
            ExpectSameAsDynamicCast<ILayoutElement>(*c, ComponentKind::LayoutElement);
            ExpectSameAsDynamicCast<ILayoutController>(*c, ComponentKind::LayoutController);
            ExpectSameAsDynamicCast<LayoutElement>(*c, ComponentKind::LayoutOverride);
        }
}
