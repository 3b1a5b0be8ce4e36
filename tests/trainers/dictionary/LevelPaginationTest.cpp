/*
 * Checks the strip of page buttons shared by the level and kana pages: which page is active, which
 * events it sends and how far it scrolls. The fixture builds a small strip by hand with round
 * sizes, so that scroll positions can be worked out on paper. Page changes are recorded through
 * the strip's event, while selection and scrolling are read from its widgets.
 */
#include "DictionaryFixture.h"

#include "platform/ui/ScrollRect.h"
#include "shell/widgets/ButtonAnimated.h"
#include "trainers/dictionary/LetterPagination.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tg::test {
namespace {

class LevelPaginationTest : public DictionaryFixture {
protected:
    // A strip of four 100-wide buttons in a view of the given width.
    LevelPagination& Strip(float viewWidth) {
        SceneObject& root = SceneObject::Create(*layer, "Strip");
        // The object stays inactive until the scroll rect, the buttons and the dummy are assigned,
        // so the strip is first activated with everything in place.
        root.SetActive(false);
        root.Transform().SetSize({viewWidth, 100});
        auto& scroll = root.AddComponent<ScrollRect>();
        SceneObject& content = SceneObject::Create(root, "Content");
        content.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
        content.Transform().pivot = {0, 0.5f};
        content.Transform().SetSize({400, 100});
        scroll.content = &content;
        auto& strip = root.AddComponent<LevelPagination>();
        strip.scrollRect = &scroll;
        for (int i = 0; i < 4; ++i) {
            SceneObject& button = SceneObject::Create(content, "Page" + std::to_string(i));
            button.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
            // The buttons are centred at 50, 150, 250 and 350, which fills the 400-wide content
            // without gaps.
            button.Transform().anchoredPosition = {50.f + 100 * i, 0};
            button.Transform().SetSize({100, 100});
            strip.paginationButtonList.push_back(&button.AddComponent<ButtonAnimated>());
        }
        strip.dummyActiveButton = &SceneObject::Create(content, "Active");
        root.SetActive(true);
        strip.OnPageChange.Add([this](int page) { pages.push_back(page); });
        Frame();
        return strip;
    }
    // Collects the pages of every strip built in the test, in the order of their events.
    std::vector<int> pages;
};

TEST_F(LevelPaginationTest, KanaPagesAreTheSeventyOneHiraganaInitials) {
    // The 46 plain kana take 0 to 45 and the voiced ones follow up to 70. The lookup does not
    // normalize: katakana, longer texts and the empty text give -1.
    const struct {
        const char* letter;
        int index;
    } cases[] = {{"あ", 0}, {"ん", 45}, {"が", 46}, {"ぽ", 70}, {"ア", -1}, {"かさ", -1}, {"", -1}};
    for (const auto& c : cases) EXPECT_EQ(LetterPagination::GetIndexByLetter(c.letter), c.index) << c.letter;
    EXPECT_EQ(LetterPagination::GetLetterByIndex(46), "が");
}

TEST_F(LevelPaginationTest, SelectingAPageFreesTheLastOneAndCoversTheNewOneWithTheDummy) {
    LevelPagination& strip = Strip(200);
    strip.SelectPage(1);
    strip.SelectPage(3);
    EXPECT_THAT(pages, ::testing::ElementsAre(1, 3));
    // The active button is disabled so that it cannot be tapped again; choosing another page must
    // enable it again.
    EXPECT_TRUE(strip.paginationButtonList[1]->interactable());
    EXPECT_FALSE(strip.paginationButtonList[3]->interactable());
    EXPECT_EQ(strip.ActivePage(), 3);
    EXPECT_TRUE(strip.dummyActiveButton->ActiveSelf());
    EXPECT_EQ(strip.dummyActiveButton->Transform().anchoredPosition,
              strip.paginationButtonList[3]->Transform().anchoredPosition);

    strip.ResetSelection();
    EXPECT_EQ(strip.ActivePage(), -1);
    EXPECT_TRUE(strip.paginationButtonList[3]->interactable());
    EXPECT_FALSE(strip.dummyActiveButton->ActiveSelf());
    EXPECT_EQ(strip.scrollRect->HorizontalNormalizedPosition(), 0);
    EXPECT_THAT(pages, ::testing::ElementsAre(1, 3)); // no event
}

// The strips are one row high: their vertical axis always fits.
TEST_F(LevelPaginationTest, AnAxisWhoseContentFitsKeepsItsPositionAndTheOtherClamps) {
    // With a 200-wide view, 400 - 200 = 200 units can be scrolled. Centring page 1 needs 150 - 100
    // = 50, or 0.25, and page 2 needs 150, or 0.75. Page 3 would need 250 and is held at 1, page 0
    // would need -50 and is held at 0.
    const struct {
        float viewWidth;
        int page;
        float x;
    } cases[] = {
        {400, 3, 0},   // all four fit: nowhere to scroll
        {200, 3, 1},   // the last page scrolls only to the end
        {200, 0, 0},   // the first only to the start
        {200, 1, 0.25f}, // towards the middle, from the start
        {200, 2, 0.75f},
    };
    for (const auto& c : cases) {
        LevelPagination& strip = Strip(c.viewWidth);
        strip.SelectPage(c.page);
        // The strip scrolls over time, so the position is read once it has settled.
        Frames(40);
        const Vector2 at = strip.scrollRect->NormalizedPosition();
        // When the content fits, the scrollable length is zero, and dividing by it would give NaN.
        // The vertical axis is in that state in all these cases.
        EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y)) << c.viewWidth << " " << c.page;
        EXPECT_NEAR(at.x, c.x, 1e-3) << c.viewWidth << " " << c.page;
        Destroy(strip.Owner());
        Frame();
    }
}

} // namespace
} // namespace tg::test
