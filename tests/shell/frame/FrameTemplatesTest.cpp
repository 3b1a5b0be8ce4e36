#include "FrameFixture.h"

#include "data/Profile.h"
#include "platform/engine/SceneObject.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "platform/ui/Image.h"
#include "shell/frame/FramePalette.h"
#include "shell/frame/FrameTemplates.h"
#include "shell/frame/GamePausedPopup.h"
#include "shell/frame/HintPopup.h"
#include "shell/frame/SceneLoader.h"
#include "shell/localization/LocalizationManager.h"

#include <gmock/gmock.h>

namespace tg::test {
namespace {

// The shipped art over the shipped translations, in English.
class FrameTemplatesTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        ASSERT_TRUE(LocalizationContent::Load());
        LocalizationTable::SetCurrentLanguage("en");
        layer = &SceneObject::CreateRoot(scene(), "PopupLayer");
    }
    void TearDown() override {
        Profile::instance().isNightMode = false;
        LocalizationTable::Clear();
        FrameFixture::TearDown();
    }
    static std::string English(const std::string& keyName) { return LocalizationManager::GetTranslation(keyName); }
    static std::string TextOf(SceneObject& root, const std::string& path) {
        return root.Find(path)->GetComponent<Text>()->text;
    }
    SceneObject* layer = nullptr;
};

TEST_F(FrameTemplatesTest, TheLoadingScreenShowsAFreshTipAtEachLoad) {
    for (const char* name : {"Main", "Learn"})
        SceneManager::Get().Register(name, [](Scene& next) {
            FrameTemplates::AddSceneLoader(SceneObject::CreateRoot(next, "Canvas"));
        });
    SceneManager::Get().LoadScene("Main");
    Frame();
    std::vector<std::string> tips;
    for (const std::string target : {"Learn", "Main", "Learn"}) {
        SceneLoader& loader = *SceneLoader::instance;
        ASSERT_FALSE(loader.loadingScreen->ActiveSelf());
        ASSERT_TRUE(loader.LoadScene(target, 0));
        EXPECT_TRUE(loader.loadingScreen->ActiveSelf());
        tips.push_back(loader.hintText->text);
        EXPECT_EQ(tips.back(), English(Profile::instance().GetLastHint()));
        for (int i = 0; i < 10 && scene().Name() != target; ++i) Frame();
        ASSERT_EQ(scene().Name(), target);
    }
    EXPECT_NE(tips[0], tips[1]);
    EXPECT_NE(tips[1], tips[2]);
}

TEST_F(FrameTemplatesTest, ThePauseCardContinuesThroughItsCloseButton) {
    auto& popup = GamePausedPopup::CreateInstance(FrameTemplates::GamePausedPopup(), *layer);
    std::vector<std::string> journal;
    popup.OnHide.Add([&] { journal.push_back("OnHide"); });
    popup.OnClose.Add([&] { journal.push_back("OnClose"); });
    popup.Show();
    Frame();
    EXPECT_EQ(TextOf(popup.Owner(), "Panel/Title"), English("POPUP_PAUSE_TITLE"));
    EXPECT_EQ(TextOf(popup.Owner(), "Panel/Continue/Label"), English("POPUP_PAUSE_CONTINUE"));
    popup.closeButton->onClick.Invoke();
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    EXPECT_THAT(journal, ::testing::ElementsAre("OnHide", "OnClose"));
}

TEST_F(FrameTemplatesTest, DialogsTakeTheColoursOfTheModeTheyWereBuiltIn) {
    for (const bool night : {false, true}) {
        Profile::instance().isNightMode = night;
        const FramePalette& palette = night ? FramePalette::Night() : FramePalette::Day();
        SceneObject& root = Instantiate(FrameTemplates::GamePausedPopup(), *layer);
        EXPECT_EQ(root.Find("Panel")->GetComponent<Image>()->color, palette.card) << night;
        EXPECT_EQ(root.Find("Membrane")->GetComponent<Image>()->color, palette.backdrop) << night;
        EXPECT_EQ(root.Find("Panel/Title")->GetComponent<Text>()->color, palette.ink) << night;
    }
}

TEST_F(FrameTemplatesTest, TheToastShowsItsMessageWithoutTakingTaps) {
    HintPopup& toast = HintPopup::CreateInstance(FrameTemplates::HintPopup(), *layer);
    toast.Show(English("POPUP_DOUBLE_TAP_TO_EXIT"));
    EXPECT_TRUE(toast.Owner().ActiveSelf());
    EXPECT_EQ(TextOf(toast.Owner(), "Pill/Text"), "Press back again to exit");
    EXPECT_EQ(toast.Owner().Find("Pill")->GetComponent<Image>()->color.a, 1) << "what lies under it must not show through";
    std::vector<Graphic*> graphics;
    toast.Owner().GetComponentsInChildren(graphics);
    ASSERT_FALSE(graphics.empty());
    for (const Graphic* graphic : graphics) EXPECT_FALSE(graphic->raycastTarget);
}

} // namespace
} // namespace tg::test
