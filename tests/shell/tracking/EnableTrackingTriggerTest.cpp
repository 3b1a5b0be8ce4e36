/*
 * Taps a trigger at chosen intervals to see when it opens the tracking dialog, what happens
 * without a popup layer, and what the dialog's continue button does. The prefab's builder counts
 * its runs in `built`, while the popup's static instance tells whether the dialog shows, so
 * creation and visibility are checked apart.
 */
#include "tests/platform/core/LogCapture.h"
#include "tests/shell/ShellFixture.h"

#include "online/notifications/EnableTrackingPopup.h"
#include "platform/engine/SceneObject.h"
#include "shell/tracking/EnableTrackingTrigger.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class EnableTrackingTriggerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        trigger = &SceneObject::CreateRoot(scene(), "Trigger").AddComponent<EnableTrackingTrigger>();
        // The dialog is built inactive, so seeing it active proves that the trigger showed it as
        // well as built it.
        trigger->enableTrackingPrefab = {"EnableTrackingPopup", [this](SceneObject& parent) -> SceneObject& {
                                             ++built;
                                             SceneObject& root = SceneObject::Create(parent, "Consent");
                                             root.SetActive(false);
                                             root.AddComponent<EnableTrackingPopup>();
                                             return root;
                                         }};
        Frame();
    }
    // A tap after `pause` seconds of frames.
    void TapAfter(double pause) {
        // Adding 0.5 before the cast rounds to the nearest frame: 0.1 s gives 6.5, cut to 6
        // frames, and 4.9 s gives 294.
        Frames(static_cast<int>(pause * 60 + 0.5));
        PointerEventData tap;
        trigger->OnPointerClick(tap);
    }
    bool PopupShown() const { return EnableTrackingPopup::instance && EnableTrackingPopup::instance->Owner().ActiveSelf(); }

    EnableTrackingTrigger* trigger = nullptr;
    int built = 0;
};

TEST_F(EnableTrackingTriggerTest, SevenQuickTapsOpenTheDialogAndASlowTapStartsAgain) {
    SceneObject::CreateRoot(scene(), "PopupLayer").SetTag("PopupLayer");
    // Six taps 4.9 s apart stay one short of the dialog. The pause of 5.0 s restarts the count at
    // 1, five more taps bring it to 6 and the next one to 7.
    for (int i = 0; i < 6; ++i) TapAfter(4.9);
    EXPECT_FALSE(PopupShown());
    TapAfter(5.0); // counts as the first of a new row
    EXPECT_EQ(trigger->totalClicks, 1);
    for (int i = 0; i < 5; ++i) TapAfter(1);
    EXPECT_FALSE(PopupShown());
    TapAfter(1);
    EXPECT_TRUE(PopupShown());

    EnableTrackingPopup::instance->Hide();
    TapAfter(1); // past seven, each quick tap opens the same dialog again
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(built, 1);
}

TEST_F(EnableTrackingTriggerTest, WithoutASinglePopupLayerTheTapFailsAndOpensNothing) {
    // The first six taps pass without a popup layer; it is looked for when the seventh is due to
    // open the dialog.
    for (int i = 0; i < 6; ++i) TapAfter(0.1);
    LogCapture log;
    EXPECT_THROW(TapAfter(0.1), std::runtime_error);
    EXPECT_THAT(log.lines, Contains(HasSubstr("EnableTrackingTrigger:OnPointerClick() - There must be only ONE PopupLayer")));
    EXPECT_EQ(built, 0);
}

TEST_F(EnableTrackingTriggerTest, TheDialogsContinueButtonOnlyClosesIt) {
    EXPECT_FALSE(EnableTrackingPopup::IsTrackingRequired());
    SceneObject& root = SceneObject::CreateRoot(scene(), "Consent");
    auto& popup = root.AddComponent<EnableTrackingPopup>();
    // The popup is made without the trigger, so its button has to be wired by hand before Show().
    popup.continueButton = &SceneObject::Create(root, "Continue").AddComponent<ButtonAnimated>();
    popup.Show();
    Frame();
    popup.continueButton->onClick.Invoke();
    EXPECT_FALSE(root.ActiveSelf());
}

} // namespace
} // namespace tg::test
