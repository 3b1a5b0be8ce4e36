/*
 * Drives the rating popup through its buttons and checks what a choice leaves behind: the logged
 * event, the gate time written to the profile file, the visible step and the hidden popup. Setup
 * makes the prompt due, gives the popup a root layer and swaps the message form for a recorder, so
 * that a request for the form becomes a line in a vector. The first test walks a table of choices,
 * removing the event log and the saved profile before a row so that it is judged on its own
 * output. The second covers switching steps and closing without a lock.
 */
#include "tests/shell/frame/FrameFixture.h"

#include "data/Profile.h"
#include "data/SaveManager.h"
#include "online/hub/InternetManager.h"
#include "online/rating/PleaseRatePopup.h"
#include "online/rating/RatingTemplates.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "shell/neighbours/Neighbours.h"

#include <gmock/gmock.h>

#include <fstream>

namespace tg::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PleaseRatePopupTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Build::SetDebug(true); // plain-JSON saves
        SaveManager::SetKeys(std::string(32, 's'), std::string(64, 'r'));
        ASSERT_TRUE(LocalizationContent::Load());
        LocalizationTable::SetCurrentLanguage("en");
        Profile::instance().pleaseRateGateTime = 0;
        layer = &SceneObject::CreateRoot(scene(), "Layer");
        // The hook outlives the fixture and its lambda captures this, so TearDown has to empty it
        // before the fixture is gone.
        Neighbours::SendMessagePopup = [this](SceneObject& parent) {
            NeighbourPopup<std::string> face;
            face.Show = [this, &parent](std::string description) {
                forms.push_back(parent.Name() + ": " + description);
            };
            return face;
        };
    }
    void TearDown() override {
        Neighbours::SendMessagePopup = {};
        Build::SetDebug(false);
        LocalizationTable::Clear();
        FrameFixture::TearDown();
    }
    PleaseRatePopup& Shown() {
        PleaseRatePopup& popup = PleaseRatePopup::CreateInstance(RatingTemplates::PleaseRatePopup(), *layer);
        popup.Show();
        Frame();
        return popup;
    }
    // Minutes from now to the stored gate, as saved in the profile file.
    std::int64_t SavedLockMinutes() const {
        // Reading the file instead of the profile in memory makes the check fail for a lock that
        // was set but not saved.
        std::ifstream in(DataFolder::File("profile.crypt"));
        const Json::Value saved = Json::Value::parse(in);
        // The division drops fractions, so an exact match needs the clock to stand still between
        // the click and this read: one tick later, a lock of 1440 minutes would come out as 1439.
        return (saved["pleaseRateGateTime"].get<std::int64_t>() - Clock::LocalTicks()) / ticks::PerMinute;
    }
    // Collects the names of the active panels, so a match on a single name also shows that the
    // other two are off.
    static std::vector<std::string> Steps(const PleaseRatePopup& p) {
        std::vector<std::string> shown;
        for (const auto& step : {p.step1, p.step2, p.step3})
            if (step->ActiveSelf()) shown.push_back(step->Name());
        return shown;
    }

    SceneObject* layer = nullptr;
    std::vector<std::string> forms;
};

TEST_F(PleaseRatePopupTest, EachChoiceLogsItsEventLocksThePromptSavesAndHides) {
    const struct {
        const char* choice;
        // Pointers to members let the table name a button before a popup exists; the loop applies
        // them to the popup of its row.
        Ref<ButtonAnimated> PleaseRatePopup::*button;
        Ref<ButtonAnimated> PleaseRatePopup::*via; // the step button that leads there
        // Null means that the choice must log nothing apart from the popup's own events.
        const char* event;
        // 1440 minutes are one day, so 14400 is ten days and 43200 thirty.
        std::int64_t minutes;
    } cases[] = {
        {"rate now", &PleaseRatePopup::rateNowButton, nullptr, "please_rate_like", 14400},
        {"write a message", &PleaseRatePopup::writeMessageButton, &PleaseRatePopup::notLikeButton, nullptr, 14400},
        {"not wanted", &PleaseRatePopup::notWantButton, &PleaseRatePopup::notLikeButton, "please_rate_dislike", 43200},
        {"one day", &PleaseRatePopup::afterOneDayButton, &PleaseRatePopup::rateLaterButton, "please_rate_later_one_day", 1440},
        {"three days", &PleaseRatePopup::afterThreeDayButton, &PleaseRatePopup::rateLaterButton, "please_rate_later_three_day", 4320},
        {"one week", &PleaseRatePopup::afterOneWeekButton, &PleaseRatePopup::rateLaterButton, "please_rate_later_one_week", 10080},
        {"one month", &PleaseRatePopup::afterOneMonthButton, &PleaseRatePopup::rateLaterButton, "please_rate_later_one_month", 43200},
        {"close button", &PleaseRatePopup::closeButton, nullptr, "please_rate_later_one_day", 1440},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice);
        std::filesystem::remove(DataFolder::File("analytics.jsonl"));
        // The first two rows both lock for 14400 minutes, so a leftover file would let the second
        // pass without having saved.
        std::filesystem::remove(DataFolder::File("profile.crypt"));
        PleaseRatePopup& popup = Shown();
        EXPECT_THAT(Steps(popup), ElementsAre("Step1")) << "always opens on the first step";
        if (c.via) (popup.*c.via)->onClick.Invoke();
        int hides = 0;
        const auto listener = popup.OnHide.Add([&] { ++hides; });
        (popup.*c.button)->onClick.Invoke();
        EXPECT_FALSE(popup.Owner().ActiveSelf());
        EXPECT_EQ(hides, 1);
        EXPECT_EQ(SavedLockMinutes(), c.minutes);
        EXPECT_FALSE(Profile::instance().IsPleaseRateTime());
        std::vector<std::string> events;
        // Events that start with "popup_" are left out, and the comparison sees just what the
        // choice itself logged.
        for (const std::string& e : Events())
            if (e.rfind("popup_", 0) != 0) events.push_back(e);
        if (c.event) EXPECT_THAT(events, ElementsAre(c.event));
        else EXPECT_THAT(events, IsEmpty());
        // The listener refers to this row's counter, so it must be gone before the counter goes
        // out of scope.
        popup.OnHide.Remove(listener);
    }
    // Over all eight rows the form was requested once, by "write a message".
    EXPECT_THAT(forms, ElementsAre("Layer: User complaint"));
}

TEST_F(PleaseRatePopupTest, TheStepButtonsSwitchPanelsAndTheBackdropClosesWithoutALock) {
    PleaseRatePopup& popup = Shown();
    popup.notLikeButton->onClick.Invoke();
    EXPECT_THAT(Steps(popup), ElementsAre("Step2"));
    // Showing the popup again while it is still open must not leave Step2 on beside Step3.
    popup.Show();
    popup.rateLaterButton->onClick.Invoke();
    EXPECT_THAT(Steps(popup), ElementsAre("Step3"));
    popup.membraneButton->onClick.Invoke();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    // The gate still holds the zero from SetUp, so the prompt stays due.
    EXPECT_TRUE(Profile::instance().IsPleaseRateTime());
    EXPECT_FALSE(std::filesystem::exists(DataFolder::File("profile.crypt")));
}

} // namespace
} // namespace tg::test
