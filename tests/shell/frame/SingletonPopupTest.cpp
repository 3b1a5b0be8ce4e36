#include "FrameFixture.h"

#include "platform/engine/SceneObject.h"
#include "shell/frame/GamePausedPopup.h"
#include "shell/frame/HintPopup.h"
#include "shell/frame/PopupSettings.h"
#include "tests/platform/core/LogCapture.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

using ::testing::ElementsAre;

class TestPopup : public SingletonPopup<TestPopup> {
public:
    std::vector<std::string>* journal = nullptr;
    void Hide() override {
        journal->push_back("Hide");
        SingletonPopup::Hide();
    }
};

class SingletonPopupTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        layer = &SceneObject::CreateRoot(scene(), "PopupLayer");
        SceneObject::Create(*layer, "Other");
    }
    // Made hidden, as the stored dialogs are.
    Template popupTemplate{"TestPopup", [this](SceneObject& parent) -> SceneObject& {
                               ++built;
                               SceneObject& root = SceneObject::Create(parent, "Dialog");
                               root.SetActive(false);
                               auto& popup = root.AddComponent<TestPopup>();
                               popup.journal = &journal;
                               popup.membraneButton = &SceneObject::Create(root, "Membrane").AddComponent<ButtonAnimated>();
                               popup.closeButton = &SceneObject::Create(root, "Close").AddComponent<ButtonAnimated>();
                               return root;
                           }};
    TestPopup& Open() {
        TestPopup& popup = TestPopup::CreateInstance(popupTemplate, *layer);
        popup.OnHide.Add([this] { journal.push_back("OnHide"); });
        popup.OnClose.Add([this] { journal.push_back("OnClose"); });
        popup.Show();
        Frame(); // the start step
        return popup;
    }

    SceneObject* layer = nullptr;
    int built = 0;
    std::vector<std::string> journal;
};

TEST_F(SingletonPopupTest, CreateInstanceKeepsOnePopupPerScene) {
    TestPopup& first = TestPopup::CreateInstance(popupTemplate, *layer);
    SceneObject& elsewhere = SceneObject::CreateRoot(scene(), "Elsewhere");
    EXPECT_EQ(&TestPopup::CreateInstance(popupTemplate, elsewhere), &first);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(first.Owner().Parent(), layer);

    SceneManager::Get().Register("Next", [](Scene& next) { SceneObject::CreateRoot(next, "PopupLayer"); });
    SceneManager::Get().LoadScene("Next");
    Frame();
    TestPopup& second = TestPopup::CreateInstance(popupTemplate, *scene().Find("PopupLayer"));
    EXPECT_EQ(built, 2);
    EXPECT_EQ(&second.Owner().GetScene(), &scene());
}

TEST_F(SingletonPopupTest, ShowDrawsThePopupAboveItsLayerAndReportsIt) {
    TestPopup& popup = Open();
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    EXPECT_EQ(popup.Owner().SiblingIndex(), 1);
    popup.Hide();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_THAT(Events(), ElementsAre("popup_show Instance=Dialog (TestPopup)", "popup_hide Instance=Dialog (TestPopup)"));
}

TEST_F(SingletonPopupTest, TheBackdropHidesWithoutClosingAndTheCloseButtonDoesBoth) {
    TestPopup& popup = Open();
    popup.membraneButton->onClick.Invoke();
    EXPECT_THAT(journal, ElementsAre("Hide", "OnHide"));
    journal.clear();
    popup.Show();
    popup.closeButton->onClick.Invoke();
    EXPECT_THAT(journal, ElementsAre("Hide", "OnHide", "OnClose"));
}

TEST_F(SingletonPopupTest, ABackdropTapIsIgnoredWhenTheSceneAsksSo) {
    TestPopup& popup = TestPopup::CreateInstance(popupTemplate, *layer);
    popup.closeOnMembraneClick = false;
    popup.Show();
    Frame();
    popup.membraneButton->onClick.Invoke();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(popup.Owner().ActiveSelf());
}

TEST_F(SingletonPopupTest, ThePopupLayerIsFoundByTagOnlyWhenItIsTheOnlyOne) {
    LogCapture log(LogLevel::Error);
    auto failure = [] {
        try {
            PopupSettings::FindPopupLayer("DropDownMenu:Start()");
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("found");
    };
    EXPECT_EQ(failure(), "DropDownMenu:Start() - There must be only ONE PopupLayer (tag 'PopupLayer') on a scene but 0 found.");
    layer->SetTag(PopupSettings::PopupLayerName);
    EXPECT_EQ(&PopupSettings::FindPopupLayer("X:Y()"), layer);
    SceneObject::Create(*layer, "Nested").SetTag("PopupLayer");
    EXPECT_EQ(failure(), "DropDownMenu:Start() - There must be only ONE PopupLayer (tag 'PopupLayer') on a scene but 2 found.");
    EXPECT_EQ(log.lines.size(), 2u);
    EXPECT_EQ(log.lines.back(), failure());
}

TEST_F(SingletonPopupTest, TheHintHidesOneSecondAfterItsFirstShow) {
    Template hintTemplate{"Hint", [](SceneObject& parent) -> SceneObject& {
                              SceneObject& root = SceneObject::Create(parent, "Hint");
                              root.AddComponent<HintPopup>().hintText =
                                  &SceneObject::Create(root, "Text").AddComponent<Text>();
                              return root;
                          }};
    HintPopup& hint = HintPopup::CreateInstance(hintTemplate, *layer);
    EXPECT_EQ(&HintPopup::CreateInstance(hintTemplate, *layer), &hint);
    hint.Show("Tap again to exit");
    Frames(30);
    hint.Show("Again");
    EXPECT_EQ(hint.hintText->text, "Again");
    EXPECT_EQ(hint.Owner().SiblingIndex(), 1);
    Frames(29);
    EXPECT_TRUE(hint.Owner().ActiveSelf());
    Frames(2);
    EXPECT_FALSE(hint.Owner().ActiveSelf());
}

TEST_F(SingletonPopupTest, ThePausePopupIsAnOrdinaryPopup) {
    Template pauseTemplate{"Pause", [](SceneObject& parent) -> SceneObject& {
                               SceneObject& root = SceneObject::Create(parent, "Paused");
                               root.AddComponent<GamePausedPopup>();
                               return root;
                           }};
    GamePausedPopup& paused = GamePausedPopup::CreateInstance(pauseTemplate, *layer);
    bool resumed = false;
    paused.OnHide.Add([&] { resumed = true; });
    paused.Hide();
    EXPECT_TRUE(resumed);
}

} // namespace
} // namespace tg::test
