#include "tests/shell/widgets/WidgetFixture.h"

#include "shell/widgets/ButtonAnimated.h"
#include "shell/widgets/DropDownMenu.h"

#include "platform/engine/Input.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <string>
#include <vector>

namespace tg::test {
namespace {

// Over the whole screen (1080 x 1920): the caption button above the middle, and
// the popup with a full-screen scrim and a list of 400 x 300 in the middle,
// whose items "a", "b", "c" are untied toggles labelled "A", "B", "C".
class DropDownMenuTest : public WidgetFixture {
protected:
    DropDownMenu& MakeMenu(const std::string& start = "a") {
        SceneObject& root = Root("DropDown");
        root.SetActive(false); // wire it before it awakes
        root.Transform().SetSize({1080, 1920});
        auto& dropDown = root.AddComponent<DropDownMenu>();

        SceneObject& caption = Child(root, "Caption", {400, 80}, {0, 400});
        caption.AddComponent<Image>();
        dropDown.button = &caption.AddComponent<ButtonAnimated>();
        dropDown.captionText = &SceneObject::Create(caption, "Label").AddComponent<Text>();
        dropDown.captionImage = &SceneObject::Create(caption, "Icon").AddComponent<Image>();

        SceneObject& popup = SceneObject::Create(root, "Popup");
        popup.Transform().Stretch();
        popup.AddComponent<CanvasGroup>();
        dropDown.popup = &popup;
        SceneObject& scrim = SceneObject::Create(popup, "Scrim");
        scrim.Transform().Stretch();
        scrim.AddComponent<Image>();
        dropDown.scrim = &scrim;
        SceneObject& menu = Child(popup, "Menu", {400, 300}, {0, 0});
        menu.AddComponent<Image>();
        dropDown.menu = &menu;
        for (int i = 0; i < 3; ++i) {
            SceneObject& item = Child(menu, std::string(1, char('A' + i)), {300, 60}, {0, 100.f - 100 * i});
            item.AddComponent<Image>();
            auto& label = SceneObject::Create(item, "Label").AddComponent<Text>();
            label.text = item.Name();
            dropDown.menuItemList.push_back(
                {std::string(1, char('a' + i)), Sprite{std::make_shared<Texture>(nullptr, 8, 8)}, &label,
                 &item.AddComponent<Toggle>()});
        }
        dropDown.SetValueSilently(start);
        dropDown.OnChange = [this](const std::string& v) { changes.push_back(v); };
        root.SetActive(true);
        Frame();
        return dropDown;
    }
    static SceneObject& Child(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at) {
        SceneObject& child = SceneObject::Create(parent, name);
        child.Transform().SetSize(size);
        child.Transform().anchoredPosition = at;
        return child;
    }
    static Vector2 CentreOf(const SceneObject& o) { return o.Transform().WorldRect().Center(); }
    void Open(DropDownMenu& dropDown) {
        Tap(CentreOf(dropDown.button->Owner()));
        Seconds(0.3);
        ASSERT_TRUE(IsOpen(dropDown));
    }
    static bool IsOpen(const DropDownMenu& dropDown) { return dropDown.popup->ActiveSelf(); }
    // The values whose toggles are on, and the caption, as "b:B".
    static std::string Shown(const DropDownMenu& dropDown) {
        std::string on;
        for (const DropDownMenu::MenuItem& item : dropDown.menuItemList)
            if (item.toggle->IsOn()) on += item.value;
        return on + ":" + dropDown.captionText->text;
    }

    std::vector<std::string> changes;
};

TEST_F(DropDownMenuTest, StartsClosedAndTheCaptionOpensTheListWithARiseAndAFade) {
    DropDownMenu& dropDown = MakeMenu("b");
    EXPECT_FALSE(IsOpen(dropDown));
    EXPECT_EQ(dropDown.popupCanvasGroup->alpha, 0);
    EXPECT_EQ(Shown(dropDown), "b:B");
    EXPECT_EQ(dropDown.captionImage->sprite.texture, dropDown.menuItemList[1].icon.texture);

    Tap(CentreOf(dropDown.button->Owner()));
    EXPECT_TRUE(IsOpen(dropDown));
    EXPECT_GT(dropDown.menu->Transform().anchoredPosition.y, 0);
    EXPECT_LT(dropDown.popupCanvasGroup->alpha, 1);
    Seconds(0.2);
    EXPECT_EQ(dropDown.menu->Transform().anchoredPosition.y, 0);
    EXPECT_EQ(dropDown.popupCanvasGroup->alpha, 1);
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropDownMenuTest, ClosesOnATapOutsideTheListOnly) {
    const struct {
        const char* where;
        Vector2 point;
        bool closes;
    } cases[] = {
        {"list between items", {540 + 190, 960 - 140}, false},
        {"scrim", {100, 100}, true},
        {"caption, under the scrim", {540, 1360}, true},
    };
    DropDownMenu& dropDown = MakeMenu();
    for (const auto& c : cases) {
        Open(dropDown);
        Tap(c.point);
        Seconds(0.2);
        EXPECT_EQ(IsOpen(dropDown), !c.closes) << c.where;
        EXPECT_EQ(dropDown.popupCanvasGroup->alpha, c.closes ? 0 : 1) << c.where;
        dropDown.HidePopup(false);
    }
    EXPECT_TRUE(changes.empty());
}

// A press and release within one frame: the press came before the list opened.
TEST_F(DropDownMenuTest, TheOpeningTapDoesNotCloseTheList) {
    DropDownMenu& dropDown = MakeMenu();
    const Vector2 caption = CentreOf(dropDown.button->Owner());
    Input::PointerDown(0, caption);
    Input::PointerUp(0, caption);
    Frame();
    Seconds(0.3);
    EXPECT_TRUE(IsOpen(dropDown));
}

// Untied toggles: while the tapped item's toggle turns on, the old one is still on.
TEST_F(DropDownMenuTest, AChoiceSelectsTheTappedItemAndClosesTheList) {
    DropDownMenu& dropDown = MakeMenu("a");
    Open(dropDown);
    Tap(CentreOf(dropDown.menu->Child(2)));
    EXPECT_EQ(dropDown.value(), "c");
    EXPECT_EQ(Shown(dropDown), "c:C");
    EXPECT_EQ(dropDown.captionImage->sprite.texture, dropDown.menuItemList[2].icon.texture);
    EXPECT_EQ(changes, std::vector<std::string>{"c"});
    Seconds(0.2);
    EXPECT_FALSE(IsOpen(dropDown));

    // The chosen item again: switched off (the list stays), then on.
    Open(dropDown);
    Tap(CentreOf(dropDown.menu->Child(2)));
    Seconds(0.3);
    EXPECT_TRUE(IsOpen(dropDown));
    Tap(CentreOf(dropDown.menu->Child(2)));
    Seconds(0.2);
    EXPECT_FALSE(IsOpen(dropDown));
    EXPECT_EQ(Shown(dropDown), "c:C");
    EXPECT_EQ(changes, std::vector<std::string>{"c"});
}

TEST_F(DropDownMenuTest, SettingTheValueCallsOnChangeOnlyForANewKnownValueNotSilently) {
    const struct {
        bool silently;
        const char* value;
        const char* shown;
        std::vector<std::string> changes;
    } cases[] = {
        {false, "a", "a:A", {}},  {false, "b", "b:B", {"b"}}, {true, "b", "b:B", {}},
        {false, "x", "a:A", {}},  {true, "x", "a:A", {}},     {false, "B", "a:A", {}},
    };
    DropDownMenu& dropDown = MakeMenu("a");
    for (const auto& c : cases) {
        dropDown.SetValueSilently("a");
        changes.clear();
        if (c.silently) dropDown.SetValueSilently(c.value);
        else dropDown.value(c.value);
        EXPECT_EQ(Shown(dropDown), c.shown) << c.value;
        EXPECT_EQ(dropDown.value(), std::string(c.shown, 1)) << c.value;
        EXPECT_EQ(changes, c.changes) << c.value;
        EXPECT_FALSE(IsOpen(dropDown)) << c.value;
    }
}

} // namespace
} // namespace tg::test
