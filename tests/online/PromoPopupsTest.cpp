/*
 * Taps the buttons of the two promotion popups and reads the result back from the captured log,
 * where an opened store link and a logged promo event leave their traces. Time moves through
 * RunSeconds, which lets the tests look just before and just after the delay between a tap and its
 * link.
 */
#include "tests/shell/EconomyFixture.h"

#include "online/promo/CrossPromoPopup.h"
#include "online/promo/PromoArt.h"
#include "online/promo/TovrikPromoPopup.h"
#include "tests/platform/core/LogCapture.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

using ::testing::ElementsAre;

class PromoPopupsTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        CrossPromoPopup::AppIdJapanese = "dev.tangocho.ja";
        CrossPromoPopup::AppIdTovrik = "dev.tangocho.app";
        Start(); // the services report ready
        Frames(2);
    }
    std::vector<std::string> Opened() const {
        std::vector<std::string> links;
        for (const std::string& line : log.lines)
            if (line.find("store link") != std::string::npos) links.push_back(line);
        return links;
    }
    static std::vector<std::string> PromoEvents() {
        std::vector<std::string> events;
        for (const std::string& event : Events())
            if (event.find("promo") != std::string::npos) events.push_back(event);
        return events;
    }
    // As a member it is built before SetUp runs, so lines logged during setup are captured too.
    LogCapture log{LogLevel::Info};
};

TEST_F(PromoPopupsTest, ARowOpensItsStoreLinkASecondAfterEachTapUnlessTheListClosesFirst) {
    CrossPromoPopup& popup = CrossPromoPopup::CreateInstance(PromoArt::CrossPromo(), *layer);
    popup.Show();
    Frame();
    popup.japaneseButton->onClick.Invoke();
    // 0.9 s and then 0.2 s put the one-second delay between two checks: no link yet at 0.9 s, one
    // at 1.1 s.
    RunSeconds(0.9);
    EXPECT_TRUE(Opened().empty());
    RunSeconds(0.2);
    EXPECT_THAT(Opened(), ElementsAre(::testing::HasSubstr("'market://details?id=dev.tangocho.ja'")));
    EXPECT_THAT(PromoEvents(), ElementsAre("cross_promo_click", "cross_promo_japanese"));

    popup.japaneseButton->onClick.Invoke();
    popup.japaneseButton->onClick.Invoke();
    RunSeconds(1.1);
    // One link from before plus two from the double tap: the second tap neither cancels nor
    // replaces the first.
    EXPECT_EQ(Opened().size(), 3u);

    popup.japaneseButton->onClick.Invoke();
    RunSeconds(0.5);
    popup.Hide();
    // The list closed half a second into the delay; another second runs well past the due time,
    // and the count stays at three.
    RunSeconds(1);
    EXPECT_EQ(Opened().size(), 3u);
}

TEST_F(PromoPopupsTest, TheBannerTakesItsPictureAndInstallOpensTheUmbrellaApplication) {
    NeighbourPopup<Sprite> face = PromoArt::OpenTovrikPromo(*layer);
    face.Show(Sprite{});
    auto& popup = *TovrikPromoPopup::instance;
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    Frame();
    popup.installButton->onClick.Invoke();
    RunSeconds(1.1);
    EXPECT_THAT(Opened(), ElementsAre(::testing::HasSubstr("'market://details?id=dev.tangocho.app'")));
    EXPECT_THAT(PromoEvents(), ElementsAre("tovrik_promo_click"));
    // Japanese has an application of its own, so its link does not carry the umbrella id.
    EXPECT_EQ(PromoArt::AppLink(Dictionary::LanguageType::Japanese), "market://details?id=dev.tangocho.ja");
}

} // namespace
} // namespace tg::test
