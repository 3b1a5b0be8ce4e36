#include "tests/platform/core/LogCapture.h"
#include "tests/shell/widgets/WidgetFixture.h"

#include "shell/widgets/ActiveStates.h"
#include "shell/widgets/GroupAlpha.h"
#include "shell/widgets/LoadingAnimation.h"
#include "shell/widgets/SkillTypeColorChanger.h"

#include "platform/engine/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tg::test {
namespace {

using WidgetsTest = WidgetFixture;

TEST_F(WidgetsTest, GroupAlphaFadesWhatWasBelowItAtTheFirstSet) {
    SceneObject& group = Root("Group");
    auto& alpha = group.AddComponent<GroupAlpha>();
    auto& own = group.AddComponent<Image>();
    own.color = Color::Rgba(10, 20, 30);
    auto& label = SceneObject::Create(group, "Label").AddComponent<Text>();
    SceneObject& hidden = SceneObject::Create(group, "Hidden");
    auto& hiddenImage = hidden.AddComponent<Image>();
    hidden.SetActive(false);

    alpha.alpha(0.25f);
    auto& late = SceneObject::Create(group, "Late").AddComponent<Image>();
    alpha.alpha(0.5f);
    EXPECT_EQ(own.color, Color::Rgba(10, 20, 30).WithAlpha(0.5f));
    EXPECT_EQ(label.color, Color::White().WithAlpha(0.5f));
    EXPECT_EQ(hiddenImage.color.a, 1);
    EXPECT_EQ(late.color.a, 1);
    EXPECT_EQ(alpha.alpha(), 0.5f);
}

TEST_F(WidgetsTest, LoadingIconsPulseInTurnOncePerPeriod) {
    SceneObject& row = Root("Row");
    row.SetActive(false);
    auto& animation = row.AddComponent<LoadingAnimation>();
    for (int i = 0; i < 3; ++i) animation.iconList.push_back(&SceneObject::Create(row, "Icon"));
    row.SetActive(true);
    EXPECT_EQ(animation.sequenceList.size(), 3u);
    const auto scale = [&](int i) { return animation.iconList[i]->Transform().localScale.x; };
    Seconds(0.4);
    EXPECT_NEAR(scale(0), 1.7f, 1e-3);
    EXPECT_NEAR(scale(1), 1.35f, 1e-3);
    EXPECT_NEAR(scale(2), 1.0f, 1e-3);
    Seconds(1.4); // one period of 1.8 s
    EXPECT_NEAR(scale(0), 1.0f, 1e-3);
    Seconds(0.4);
    EXPECT_NEAR(scale(0), 1.7f, 1e-3);
    EXPECT_NEAR(scale(2), 1.0f, 1e-3);
}

TEST_F(WidgetsTest, ActiveStatesHidesItsObjectInListedScenesNotWanted) {
    const struct {
        const char* scene;
        int states;
        bool shown;
    } cases[] = {
        {"Alphabet", 0, true},
        {"Main", 0, false},
        {"Achievements", 0, false},
        {"Main", ActiveStates::Main | ActiveStates::Learn, true},
        {"Learn", ActiveStates::Main | ActiveStates::Learn, true},
        {"Write", ActiveStates::Main | ActiveStates::Learn, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.states));
        SceneObject* object = nullptr;
        SceneManager::Get().Register(c.scene, [&](Scene& scene) {
            object = &SceneObject::CreateRoot(scene, "Marker");
            object->AddComponent<ActiveStates>().activeGameStates = c.states;
        });
        SceneManager::Get().LoadScene(c.scene);
        Frames(2);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->ActiveSelf(), c.shown);
    }
}

TEST_F(WidgetsTest, SkillColoursComeFromTheSkillsEntryOrNotAtAll) {
    using Skill = ProfileEnums::SkillType;
    SceneObject& panel = Root("Panel");
    auto& changer = panel.AddComponent<SkillTypeColorChanger>();
    auto& light = SceneObject::Create(panel, "Light").AddComponent<Image>();
    auto& dark = SceneObject::Create(panel, "Dark").AddComponent<Image>();
    changer.defaultColorImageList = {&light};
    changer.darkerColorImageList = {&dark};
    changer.skillTypeColorList = {{Skill::Learn, Color::Rgba(1, 2, 3), Color::Rgba(4, 5, 6)},
                                  {Skill::Listen, Color::Rgba(7, 8, 9), Color::Rgba(10, 11, 12)},
                                  {Skill::Listen, Color::Black(), Color::Black()}};
    changer.UpdateColor(Skill::Listen);
    EXPECT_EQ(light.color, Color::Rgba(7, 8, 9));
    EXPECT_EQ(dark.color, Color::Rgba(10, 11, 12));

    LogCapture log;
    changer.UpdateColor(Skill::Write);
    EXPECT_EQ(light.color, Color::Rgba(7, 8, 9));
    EXPECT_EQ(log.lines, std::vector<std::string>{"SkillTypeColorChanger:UpdateColor() Missing toggle for skill type 'Write'"});
}

} // namespace
} // namespace tg::test
