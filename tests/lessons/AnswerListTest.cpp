#include "tests/lessons/LessonFixture.h"

#include "platform/ui/Text.h"

namespace tg::test {
namespace {

using Type = LessonEnums::AnswerType;

// A grid of six bare cards, outside any lesson, recording what it reports.
class AnswerListTest : public LessonFixture {
protected:
    AnswerList& Make() {
        SceneObject& object = Root("Answers");
        object.SetActive(false);
        auto& grid = object.AddComponent<AnswerList>();
        for (int i = 0; i < 6; ++i) {
            SceneObject& cardObject = SceneObject::Create(object, "Answer" + std::to_string(i));
            auto& card = cardObject.AddComponent<AnswerButton>();
            card.wordTMP = &SceneObject::Create(cardObject, "Word").AddComponent<Text>();
            card.nextButton = &SceneObject::Create(cardObject, "Next").AddComponent<ButtonAnimated>();
            grid.originalAnswerList.push_back(&card);
        }
        grid.onCorrect.Add([this](bool delayed) { events.push_back(delayed ? "correct delayed" : "correct"); });
        grid.onWrong.Add([this](bool delayed) { events.push_back(delayed ? "wrong delayed" : "wrong"); });
        grid.onTimeout.Add([this](bool) { events.push_back("timeout"); });
        grid.onHelp.Add([this](bool) { events.push_back("help"); });
        grid.onNext.Add([this](Type type, float) { next.push_back(type); });
        object.SetActive(true);
        return grid;
    }
    void Show(AnswerList& grid, int n) {
        std::vector<std::string> ids;
        for (int i = 1; i <= n; ++i) ids.push_back("1_" + std::to_string(i));
        grid.ShowAnswerList(ids, "1_1", Dictionary::SourceType::Course, Dictionary::SourceType::Course, false);
        Advance(0.1);
    }
    static AnswerButton& CardOf(AnswerList& grid, bool right) {
        for (int i = 0; i < grid.visibleAnswerAmount; ++i)
            if (grid.answerList[i]->isCorrect == right) return *grid.answerList[i];
        throw std::runtime_error("no such card");
    }

    std::vector<std::string> events;
    std::vector<Type> next;
};

TEST_F(AnswerListTest, FewAnswersTakeTheMiddleSlotsOfSixCards) {
    AnswerList& grid = Make();
    const auto slots = [&grid](int n) {
        std::vector<std::string> names;
        for (const auto& card : grid.GetOrderedAnswerList(n)) names.push_back(card->Owner().Name());
        names.resize(n);
        return names;
    };
    EXPECT_EQ(slots(3), (std::vector<std::string>{"Answer0", "Answer1", "Answer3"}));
    EXPECT_EQ(slots(4), (std::vector<std::string>{"Answer0", "Answer1", "Answer3", "Answer4"}));
    EXPECT_EQ(slots(5), (std::vector<std::string>{"Answer0", "Answer1", "Answer2", "Answer3", "Answer4"}));
    Show(grid, 3);
    EXPECT_FALSE(grid.originalAnswerList[2]->Owner().ActiveSelf());
    EXPECT_TRUE(grid.originalAnswerList[3]->Owner().ActiveSelf());
}

TEST_F(AnswerListTest, OutcomesAndTheirFeedbackDelays) {
    struct Case {
        const char* name;
        int cards;
        bool exam;
        std::function<void(AnswerList&)> answer;
        std::vector<std::string> events;
        Type outcome;
        float delay; // minDelay 0.5 and the full variable part (multiplier 1)
    } cases[] = {
        {"preview", 1, false, [](AnswerList& g) { CardOf(g, true).CheckAnswer(false); }, {"help"}, Type::Help, 2.0f},
        {"right", 4, false, [](AnswerList& g) { CardOf(g, true).CheckAnswer(false); }, {"correct"}, Type::Correct, 1.5f},
        {"wrong then right", 4, false,
         [](AnswerList& g) {
             CardOf(g, false).CheckAnswer(false);
             CardOf(g, true).CheckAnswer(false);
         },
         {"wrong"}, Type::Wrong, 2.5f},
        {"exam wrong", 4, true, [](AnswerList& g) { CardOf(g, false).CheckAnswer(false); }, {"wrong"}, Type::Wrong, 2.5f},
        {"time-out", 4, false, [](AnswerList& g) { g.AnswerTimeout(false); }, {"timeout"}, Type::Timeout, 2.0f},
        {"time-out after a wrong tap", 4, false,
         [](AnswerList& g) {
             CardOf(g, false).CheckAnswer(false);
             g.AnswerTimeout(false);
         },
         {"wrong"}, Type::Wrong, 2.0f},
        {"help after a wrong tap", 4, false,
         [](AnswerList& g) {
             CardOf(g, false).CheckAnswer(false);
             g.AnswerHelp(false);
         },
         {"wrong"}, Type::Wrong, 2.5f},
    };
    Profile::instance().effects.questionDelay = true;
    for (const Case& c : cases) {
        AnswerList& grid = Make();
        grid.ignoreWrongAnswer = !c.exam;
        grid.minDelay = 0.5f;
        Show(grid, c.cards);
        Advance(5); // answers slower than 4 s: the full variable delay
        events.clear();
        next.clear();
        c.answer(grid);
        EXPECT_EQ(events, c.events) << c.name;
        Advance(c.delay - 0.05);
        EXPECT_TRUE(next.empty()) << c.name;
        Advance(0.1);
        EXPECT_EQ(next, std::vector<Type>{c.outcome}) << c.name;
        Destroy(grid.Owner());
        Advance(0.1);
    }
}

TEST_F(AnswerListTest, TheDelayGrowsWithTheMeanAnswerTime) {
    Profile::instance().effects.questionDelay = true;
    AnswerList& grid = Make();
    Show(grid, 4);
    grid.showTime = Clock::LocalTicks();
    clock->AdvanceSeconds(2);
    EXPECT_FLOAT_EQ(grid.CalculateDelayMultiplier(), 0.5f);
    Show(grid, 4);
    grid.showTime = Clock::LocalTicks();
    clock->AdvanceSeconds(6);
    EXPECT_FLOAT_EQ(grid.CalculateDelayMultiplier(), 1.0f);
    Profile::instance().effects.questionDelay = false;
    EXPECT_EQ(grid.CalculateDelayMultiplier(), 0);
    EXPECT_EQ(grid.totalAnswerAmount, 2);
}

} // namespace
} // namespace tg::test
