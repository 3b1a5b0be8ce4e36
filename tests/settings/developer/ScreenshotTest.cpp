#include "tests/shell/frame/FrameFixture.h"

#include "data/Dictionary.h"
#include "data/Profile.h"
#include "data/SaveManager.h"
#include "platform/engine/Input.h"
#include "platform/render/SdlRenderer.h"
#include "platform/services/LocalizationContent.h"
#include "platform/services/LocalizationTable.h"
#include "platform/ui/UiSystem.h"
#include "settings/LanguageSettings.h"
#include "settings/developer/DeveloperTools.h"
#include "settings/developer/ScreenshotManager.h"
#include "settings/developer/ScreenshotSettings.h"
#include "shell/frame/PopupSettings.h"

#include <gtest/gtest.h>

#include <ctime>

namespace tg::test {
namespace {

class ScreenshotTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        Build::SetDebug(true);
        SaveManager::SetKeys(std::string(32, 's'), std::string(64, 'r'));
        ASSERT_TRUE(LocalizationContent::Load());
        LocalizationTable::SetCurrentLanguage("en");
        Engine::Get().SetScreenSize({1080, 1920});
        Profile::instance().language = Dictionary::LanguageType::English;
        SceneManager::Get().Register("Main", [this](Scene& s) {
            ++loads;
            SceneObject& layer = SceneObject::CreateRoot(s, "PopupLayer");
            layer.SetTag(PopupSettings::PopupLayerName);
            DeveloperTools::AddTo(s);
        });
        SceneManager::Get().LoadScene("Main");
        Frames(2);
    }
    void TearDown() override {
        Build::SetDebug(false);
        LocalizationTable::Clear();
        FrameFixture::TearDown();
    }
    void Press(Key key) {
        Input::KeyDown(key);
        Frame();
        Input::KeyUp(key);
        Frame();
    }
    int loads = 0;
};

TEST_F(ScreenshotTest, F12WritesTheScreenIntoALanguageFolderBesideTheDataFolderQuickly) {
    Profile::instance().language = Dictionary::LanguageType::Russian;
    clock->SetUtcTicks(ticks::FromDate(2027, 3, 4, 14, 5, 9));
    const std::filesystem::path expected =
        (DataFolder::Path().parent_path() / "Screenshots" / "ru" / "Main_1080x1920_14-05-09.png");
    EXPECT_EQ(ScreenshotManager::ScreenshotPath(), expected);

    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::CreateHeadless(1080, 1920);
    ASSERT_TRUE(renderer);
    UiSystem::Get().SetRenderer(renderer.get());
    renderer->BeginFrame(Color::White());
    renderer->EndFrame();
    // The work's own time: a busy machine stretches the wall clock, not this.
    const auto cpuSeconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    };
    const double start = cpuSeconds();
    Press(Key::F12);
    const double seconds = cpuSeconds() - start;
    UiSystem::Get().SetRenderer(nullptr);
    EXPECT_TRUE(std::filesystem::exists(expected));
    EXPECT_LT(seconds, 0.2);
    std::filesystem::remove_all(expected.parent_path().parent_path());
}

TEST_F(ScreenshotTest, F6ThreeTimesThenALanguageReloadsTheSceneOnceInThatLanguage) {
    for (int i = 0; i < 3; ++i) Press(Key::F6);
    auto* popup = settings::LanguageSettings::instance.Get();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->Owner().ActiveInHierarchy());
    const int before = loads;
    popup->SetValue("German", true);
    popup->Hide();
    Frames(5);
    EXPECT_EQ(loads, before + 1);
    EXPECT_EQ(Profile::instance().language, Dictionary::LanguageType::German);
    EXPECT_EQ(LocalizationTable::CurrentLanguage(), "de");
}

TEST_F(ScreenshotTest, F7OpensTheStagingPanelWhoseLessonsAreAtTheirLevelsInThisCourse) {
    Press(Key::F7);
    ASSERT_TRUE(ScreenshotSettings::instance);
    EXPECT_TRUE(ScreenshotSettings::instance->Owner().ActiveInHierarchy());
    Dictionary& dictionary = Dictionary::instance();
    dictionary.SetLanguage("1", Dictionary::LanguageType::Japanese, Dictionary::LanguageType::English, "");
    for (const ScreenshotSettings::Card& card : ScreenshotSettings::Cards) {
        if (card.exam) continue;
        EXPECT_EQ(dictionary.GetLessonById(Dictionary::SourceType::Course, card.lessonId).level, card.level)
            << "lesson " << card.lessonId;
    }
}

} // namespace
} // namespace tg::test
