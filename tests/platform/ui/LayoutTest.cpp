#include "UiFixture.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace tg;
using namespace tg::test;

class LayoutTest : public UiTest {
protected:
    // A group's child as {x from the group's left, y from its top, width, height}.
    static Rect InGroup(const SceneObject& child) {
        const Rect group = child.Parent()->Transform().WorldRect();
        const Rect c = child.Transform().WorldRect();
        return {c.x - group.x, group.Top() - c.Top(), c.width, c.height};
    }
    static void ExpectRect(const Rect& actual, const Rect& expected) {
        EXPECT_NEAR(actual.x, expected.x, 0.01);
        EXPECT_NEAR(actual.y, expected.y, 0.01);
        EXPECT_NEAR(actual.width, expected.width, 0.01);
        EXPECT_NEAR(actual.height, expected.height, 0.01);
    }
    static LayoutElement& Element(SceneObject& parent, const std::string& name, Vector2 preferred) {
        LayoutElement& e = Child(parent, name, {60, 30}).AddComponent<LayoutElement>();
        e.preferredWidth = preferred.x;
        e.preferredHeight = preferred.y;
        return e;
    }
};

TEST_F(LayoutTest, HorizontalGroupPlacesChildrenInARow) {
    struct Case {
        const char* name;
        bool control, expandWidth, expandHeight;
        Alignment alignment;
        Rect first, second, third;
    };
    const Case cases[] = {
        {"preferred widths", true, false, false, Alignment::UpperLeft,
         {10, 5, 100, 40}, {120, 5, 50, 40}, {180, 5, 80, 40}},
        {"force expanded width shares the rest", true, true, false, Alignment::UpperLeft,
         {10, 5, 173.333f, 40}, {193.333f, 5, 123.333f, 40}, {326.667f, 5, 153.333f, 40}},
        {"force expanded height fills inside the padding", true, false, true, Alignment::UpperLeft,
         {10, 5, 100, 180}, {120, 5, 50, 180}, {180, 5, 80, 180}},
        {"centred", true, false, false, Alignment::MiddleCenter,
         {120, 75, 100, 40}, {230, 75, 50, 40}, {290, 75, 80, 40}},
        {"own sizes, bottom right", false, false, false, Alignment::LowerRight,
         {280, 155, 60, 30}, {350, 155, 60, 30}, {420, 155, 60, 30}},
    };
    for (const Case& c : cases) {
        Engine::Get().Reset();
        SceneObject& row = Child(MakeCanvas(), "Row", {500, 200});
        auto& group = row.AddComponent<HorizontalLayoutGroup>();
        group.padding = {10, 20, 5, 15};
        group.spacing = 10;
        group.childControlWidth = group.childControlHeight = c.control;
        group.childForceExpandWidth = c.expandWidth;
        group.childForceExpandHeight = c.expandHeight;
        group.childAlignment = c.alignment;
        Element(row, "A", {100, 40});
        Element(row, "B", {50, 40});
        Element(row, "C", {80, 40});
        Child(row, "Ignored").AddComponent<LayoutElement>().ignoreLayout = true;
        Child(row, "Inactive").SetActive(false);
        Frames();
        SCOPED_TRACE(c.name);
        ExpectRect(InGroup(row.Child(0)), c.first);
        ExpectRect(InGroup(row.Child(1)), c.second);
        ExpectRect(InGroup(row.Child(2)), c.third);
        ExpectRect(InGroup(row.Child(3)), {200, 50, 100, 100}); // untouched, centred
    }
}

TEST_F(LayoutTest, VerticalGroupGivesFlexibleChildrenTheRest) {
    SceneObject& column = Child(MakeCanvas(), "Column", {300, 400});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.padding = {10, 10, 10, 10};
    group.spacing = 5;
    group.childForceExpandHeight = false;
    Element(column, "Fixed", {-1, 50});
    Element(column, "Flexible", {-1, 100}).flexibleHeight = 1;
    Frames();
    ExpectRect(InGroup(column.Child(0)), {10, 10, 280, 50});
    ExpectRect(InGroup(column.Child(1)), {10, 65, 280, 325});
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumnCount) {
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Rect first, last;
    };
    using G = GridLayoutGroup;
    const Case cases[] = {
        {G::Corner::UpperLeft, G::Axis::Horizontal, {5, 7, 100, 50}, {5, 147, 100, 50}},
        {G::Corner::UpperRight, G::Axis::Horizontal, {225, 7, 100, 50}, {225, 147, 100, 50}},
        {G::Corner::LowerLeft, G::Axis::Horizontal, {5, 147, 100, 50}, {5, 7, 100, 50}},
        {G::Corner::UpperLeft, G::Axis::Vertical, {5, 7, 100, 50}, {225, 7, 100, 50}},
    };
    for (const Case& c : cases) {
        Engine::Get().Reset();
        SceneObject& grid = Child(MakeCanvas(), "Grid", {400, 300});
        auto& group = grid.AddComponent<GridLayoutGroup>();
        group.padding = {5, 0, 7, 0};
        group.cellSize = {100, 50};
        group.spacing = {10, 20};
        group.constraint = G::Constraint::FixedColumnCount;
        group.constraintCount = 3;
        group.startCorner = c.corner;
        group.startAxis = c.axis;
        for (int i = 0; i < 7; ++i) Child(grid, "Cell" + std::to_string(i), {10, 10});
        Frames();
        SCOPED_TRACE(static_cast<int>(c.corner) * 10 + static_cast<int>(c.axis));
        ExpectRect(InGroup(grid.Child(0)), c.first);
        ExpectRect(InGroup(grid.Child(6)), c.last);
        EXPECT_EQ(group.LayoutSizesAlong(1).preferred, 7 + 3 * 70 - 20);
    }
}

TEST_F(LayoutTest, ContentSizeFitterGrowsTheContent) {
    SceneObject& root = MakeCanvas();
    SceneObject& content = Child(root, "Content", {0, 0});
    content.Transform().SetAnchors({0, 1}, {1, 1});
    content.Transform().pivot = {0.5f, 1};
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.spacing = 10;
    group.childForceExpandHeight = false;
    content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 5; ++i) Element(content, "Row" + std::to_string(i), {-1, 100});
    Frames();
    EXPECT_FLOAT_EQ(content.Transform().Size().y, 540);
    EXPECT_FLOAT_EQ(content.Transform().Size().x, 1080) << "the unfitted axis keeps its anchors";

    Element(content, "Added", {-1, 100});
    Frames();
    EXPECT_FLOAT_EQ(content.Transform().Size().y, 650);
    content.Child(0).SetActive(false);
    Frames();
    EXPECT_FLOAT_EQ(content.Transform().Size().y, 540);
    ExpectRect(InGroup(content.Child(1)), {0, 0, 1080, 100});
}

TEST_F(LayoutTest, ForcedRebuildGivesSizesAtOnce) {
    SceneObject& root = MakeCanvas();
    Frames();
    SceneObject& content = Child(root, "Content");
    content.AddComponent<HorizontalLayoutGroup>().childForceExpandWidth = false;
    content.AddComponent<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    Element(content, "A", {120, 10});
    Element(content, "B", {30, 10});
    LayoutRebuilder::ForceRebuildLayoutImmediate(content.Transform());
    EXPECT_FLOAT_EQ(content.Transform().Size().x, 150);
    ExpectRect(InGroup(content.Child(1)), {120, 0, 30, 100});
}

TEST_F(LayoutTest, LaysOutAgainOnlyWhenItsInputsChange) {
    SceneObject& row = Child(MakeCanvas(), "Row", {300, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.childForceExpandWidth = false;
    Element(row, "A", {100, 100});
    Element(row, "B", {100, 100});
    Frames();
    // A tween moving a child keeps its way while nothing else changes.
    row.Child(1).Transform().anchoredPosition.y += 30;
    Frames(2);
    EXPECT_FLOAT_EQ(InGroup(row.Child(1)).y, -30);
    row.Child(0).GetComponent<LayoutElement>()->preferredWidth = 50;
    Frames();
    ExpectRect(InGroup(row.Child(1)), {50, 0, 100, 100});
    group.spacing = 7;
    Frames();
    EXPECT_FLOAT_EQ(InGroup(row.Child(1)).x, 57);
    row.Transform().sizeDelta.y = 60;
    Frames();
    EXPECT_FLOAT_EQ(InGroup(row.Child(1)).height, 60);
}
