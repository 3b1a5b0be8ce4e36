/*
 * Checks the strip of word markers: how it breaks into rows, which marker a word id changes and
 * how a turn of the screen lays it out again. Strip builds it by hand with sprites told apart by
 * the x of their rectangle, so a marker's state reads as a number: 0 normal, 1 active, 2 correct,
 * 3 wrong, 9 the untouched template.
 */
#include "tests/shell/widgets/WidgetFixture.h"

#include "lessons/Progress.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace tg::test {
namespace {

// Sprites told apart by their rectangles.
Sprite Look(float n) { return Sprite{nullptr, {n, 0, 1, 1}}; }

class ProgressTest : public WidgetFixture {
protected:
    // A strip of the given width over 40-unit markers: floor(width / 56) fit a row.
    Progress& Strip(float width) {
        SceneObject& object = Root("Progress");
        object.Transform().SetSize({width, 300});
        auto& strip = object.AddComponent<Progress>();
        strip.itemTemplate = {"Marker", [](SceneObject& parent) -> SceneObject& {
                                  SceneObject& marker = SceneObject::Create(parent, "Marker");
                                  marker.Transform().SetSize({40, 40});
                                  marker.AddComponent<Image>().sprite = Look(9);
                                  return marker;
                              }};
        // The template is a child of the strip as well, so child counts are one higher than the
        // number of markers.
        strip.item = &Instantiate(strip.itemTemplate, object);
        strip.normal = Look(0);
        strip.active = Look(1);
        strip.correct = Look(2);
        strip.wrong = Look(3);
        return strip;
    }
    static std::vector<std::string> Ids(int n) {
        std::vector<std::string> ids;
        for (int i = 1; i <= n; ++i) ids.push_back("1_" + std::to_string(i));
        return ids;
    }
    // Markers per row, from their top edges.
    static std::vector<int> Rows(const Progress& strip) {
        // Positions run negative downwards, so the reverse walk below lists the top row first.
        std::map<float, int> rows;
        for (const auto& record : strip.itemList) ++rows[record.image->Transform().anchoredPosition.y];
        std::vector<int> counts;
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) counts.push_back(it->second);
        return counts;
    }
    static float Sprite(const Progress& strip, int index) { return strip.itemList[index].image->sprite.rect.x; }
};

// 15 markers fit in 840 units, so 36 need three rows, filled evenly as 12 each and not 15, 15 and
// 6.
TEST_F(ProgressTest, RowsAreBalancedAndCentred) {
    Progress& wide = Strip(15 * 56);
    wide.SetWordIdList(Ids(36));
    EXPECT_EQ(Rows(wide), (std::vector<int>{12, 12, 12}));
    const float firstX = wide.itemList[0].image->Transform().anchoredPosition.x;
    // The free width is halved: (840 - 480 - 176) / 2 = 92. The height works the same way: (300 -
    // 120 - 32) / 2 = 74 below the top.
    EXPECT_FLOAT_EQ(firstX, (840 - 12 * 40 - 11 * 16) / 2.0f);
    EXPECT_FLOAT_EQ(wide.itemList[0].image->Transform().anchoredPosition.y, -(300 - 3 * 40 - 2 * 16) / 2.0f);

    wide.SetWordIdList(Ids(7));
    Frame(); // the first list's markers go at the end of the frame
    EXPECT_EQ(Rows(wide), (std::vector<int>{7}));
    EXPECT_EQ(wide.amount(), 7);
    EXPECT_EQ(wide.Owner().ChildCount(), 8u); // the template stays
    wide.SetWordIdList({});
    EXPECT_EQ(wide.amount(), 0);

    Progress& narrow = Strip(20); // room for none: one a row
    narrow.SetWordIdList(Ids(3));
    EXPECT_EQ(Rows(narrow), (std::vector<int>{1, 1, 1}));
}

// The first marker goes 9, 3, 1 and back to 3; the second restore finds nothing left to undo. The
// other "1_1", at index 2, keeps its 9 throughout.
TEST_F(ProgressTest, RestoreUndoesOneChangeAndDuplicatesMoveTheFirstOnly) {
    Progress& strip = Strip(800);
    strip.SetWordIdList({"1_1", "1_2", "1_1"});
    strip.SetWrong("1_1");
    strip.SetActive("1_1");
    strip.RestoreActive("1_1");
    EXPECT_EQ(Sprite(strip, 0), 3);
    strip.RestoreActive("1_1");
    EXPECT_EQ(Sprite(strip, 0), 3);
    EXPECT_EQ(Sprite(strip, 2), 9);
    strip.SetCorrect("9_9"); // no marker: nothing
    EXPECT_EQ(Sprite(strip, 1), 9);
}

TEST_F(ProgressTest, ARotationRelaysTheStripAtTheEndOfThatFrame) {
    Engine::Get().SetScreenSize({1080, 1920});
    Progress& strip = Strip(15 * 56);
    Frame();
    strip.SetWordIdList(Ids(15));
    EXPECT_EQ(Rows(strip), (std::vector<int>{15}));
    // 392 units hold seven markers, so 15 need three rows of five. The list is not set again: the
    // turn alone has to bring the new layout.
    strip.Transform().SetSize({7 * 56, 300});
    Engine::Get().SetScreenSize({1920, 1080});
    Frame();
    EXPECT_EQ(Rows(strip), (std::vector<int>{5, 5, 5}));
}

} // namespace
} // namespace tg::test
