/*
 * Checks the row handling that popups inherit, using a small popup with made-up values. Rows gives
 * a template that builds the popup and its rows, Open makes and shows it, and the tests then set
 * values or tap rows and read what TestPopup recorded. With multiple choice off, turning one row
 * on turns the others off and calls Select; with it on, a row is a switch of its own.
 */
#include "tests/settings/SettingsFixture.h"

#include "platform/ui/Image.h"
#include "settings/PopupSettings.h"
#include "settings/PopupSettingsElement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tg::test {
namespace {

using settings::PopupSettingsBase;
using settings::PopupSettingsElement;

// A popup over rows of the given values, with its choices and row events
// recorded.
class TestPopup : public settings::PopupSettings<TestPopup> {
public:
    // No list at all shows all rows, while an empty list shows none.
    ValueList visible;
    std::vector<std::string> selected;
    int changes = 0;

    ValueList visibleValueList() const override { return visible; }
    void Select(const std::string& value) override { selected.push_back(value); }
    void Show() override { PopupSettingsBase::Show(); }
};

Template Rows(std::vector<std::string> values, bool multiple, bool startOn, PopupSettingsBase::ValueList visible = {}) {
    // Captures by value, because the template runs after Rows has returned and references to its
    // parameters would dangle.
    return {"TestPopup", [=](SceneObject& layer) -> SceneObject& {
                SceneObject& root = SceneObject::Create(layer, "TestPopup");
                root.SetActive(false);
                auto& popup = root.AddComponent<TestPopup>();
                popup.isMultipleAllowed = multiple;
                popup.visible = visible;
                SceneObject& group = SceneObject::Create(root, "Rows");
                popup.groupContainer = &group;
                for (const std::string& value : values) {
                    SceneObject& row = SceneObject::Create(group, value);
                    row.AddComponent<ButtonAnimated>();
                    auto& element = row.AddComponent<PopupSettingsElement>();
                    element.value = value;
                    element.isOn = startOn;
                    element.checkmark = &SceneObject::Create(row, "Check").AddComponent<Image>();
                    // One counter serves all rows of the popup. Tests that count set it to 0 after
                    // opening, so that only their own steps are measured.
                    element.OnChange.Add([&popup](PopupSettingsElement&) { ++popup.changes; });
                }
                return root;
            }};
}

class PopupSettingsTest : public SettingsFixture {
protected:
    // startOn applies to all rows alike, even in a single choice popup, so a test that needs one
    // row on calls SetValue afterwards.
    TestPopup& Open(std::vector<std::string> values, bool multiple = false, bool startOn = true,
                    PopupSettingsBase::ValueList visible = {}) {
        TestPopup& popup = Make<TestPopup>(Rows(std::move(values), multiple, startOn, std::move(visible)));
        popup.Show();
        return popup;
    }
    // Follows the order of the children, so a comparison checks the order of the rows as well as
    // which are visible.
    static std::vector<std::string> Shown(TestPopup& popup) {
        std::vector<std::string> shown;
        for (const auto& child : popup.groupContainer->Children())
            if (child->ActiveSelf()) shown.push_back(child->Name());
        return shown;
    }
};

TEST_F(PopupSettingsTest, ValuesMatchWithoutCaseButTheVisibleListMatchesWithCase) {
    TestPopup& popup = Open({"English", "Greek"}, false, false);
    // The lower case name finds the row "English", and GetOnValue returns the row's own spelling,
    // not the one passed in.
    popup.SetValue("english", true);
    EXPECT_TRUE(popup.GetValue("ENGLISH"));
    EXPECT_EQ(popup.GetOnValue(), std::optional<std::string>("English"));
    EXPECT_FALSE(popup.GetValue("Thai")); // no such row

    // The list is applied on Show, so the popup is shown again after the change. "english" differs
    // in case from the row's value and therefore matches nothing.
    popup.visible = std::vector<std::string>{"english"};
    popup.Show();
    EXPECT_TRUE(Shown(popup).empty());
}

TEST_F(PopupSettingsTest, TheVisibleListHidesOrOrdersTheRows) {
    // Listed rows come in the order of the list. A repeated value ends up at its last place, so A,
    // B, A shows B, A; a value without a row, such as Z, is passed over.
    const struct {
        PopupSettingsBase::ValueList visible;
        std::vector<std::string> shown;
    } cases[] = {
        {std::nullopt, {"A", "B", "C"}},
        {std::vector<std::string>{}, {}},
        {std::vector<std::string>{"A", "B", "A"}, {"B", "A"}},
        {std::vector<std::string>{"C", "Z", "A"}, {"C", "A"}},
    };
    for (const auto& c : cases) {
        // Clears the current instance, so that each case gets a popup built with its own list.
        TestPopup::instance = nullptr;
        EXPECT_EQ(Shown(Open({"A", "B", "C"}, false, true, c.visible)), c.shown);
    }
}

TEST_F(PopupSettingsTest, SettingTheSameStateOnlyChangesTheButton) {
    TestPopup& popup = Open({"A"}, true, true);
    PopupSettingsElement& row = *Row(popup, "A");
    popup.changes = 0;
    // The first argument is the state and the second says whether the row can be tapped. The state
    // is already on, so no change is raised, but the button is still locked.
    row.SetOnOff(true, false);
    EXPECT_EQ(popup.changes, 0);
    EXPECT_FALSE(row.Button()->interactable());
    row.SetOnOff(false, true);
    EXPECT_EQ(popup.changes, 1);
}

TEST_F(PopupSettingsTest, ASingleChoiceLeavesOneRowOnAndOnlyItUntappable) {
    TestPopup& popup = Open({"A", "B", "C"});
    // All three rows start on, so A does not change here and Select is not called; that is why the
    // recorded picks begin with C.
    popup.SetValue("A", true);
    for (const char* pick : {"C", "B", "B"}) { // the last tap hits the row that is on
        TapRow(popup, pick);
        for (const auto& element : popup.valueList) {
            const bool picked = element->value == std::string(pick);
            EXPECT_EQ(element->isOn, picked) << pick << " " << element->value;
            EXPECT_EQ(element->Button()->interactable(), !picked) << pick << " " << element->value;
        }
    }
    EXPECT_EQ(popup.selected, (std::vector<std::string>{"C", "B"}));
}

TEST_F(PopupSettingsTest, OpeningOnARowThatWasOffSelectsIt) {
    TestPopup& popup = Open({"Male", "Female"}, false, false);
    // The rows start off here, so setting a value from code turns the row on and calls Select just
    // as a tap would.
    popup.SetValue("Female", true);
    EXPECT_EQ(popup.selected, std::vector<std::string>{"Female"});
    popup.SetValue("Female", true); // already on: nothing more
    EXPECT_EQ(popup.selected.size(), 1u);
}

TEST_F(PopupSettingsTest, TwoQuickTapsOnASwitchRaiseTwoChangesAndEndInTheSecondState) {
    TestPopup& popup = Open({"A"}, true, true);
    PopupSettingsElement& row = *Row(popup, "A");
    popup.changes = 0;
    TapRow(popup, "A");
    // Lets one frame pass, so the second tap arrives soon after the first fade of the checkmark
    // began. The opacity of 1 after 0.6 seconds shows that the fade of the second tap has the last
    // word.
    Tick();
    TapRow(popup, "A");
    EXPECT_EQ(popup.changes, 2);
    EXPECT_TRUE(row.isOn);
    Advance(0.6);
    EXPECT_FLOAT_EQ(row.checkmark->color.a, 1.0f);
}

} // namespace
} // namespace tg::test
