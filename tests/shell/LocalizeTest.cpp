#include "LocalizeFixture.h"

#include "tests/platform/core/LogCapture.h"

#include "shell/localization/LocalizationManager.h"

#include <gmock/gmock.h>

using namespace tg;
using namespace tg::test;
using ::testing::ElementsAre;

namespace {

// A component with a text property that is not a label.
struct Caption : Component {
    std::string value = "design text";
};

using LocalizeTest = LocalizeFixture;

TEST_F(LocalizeTest, FillsEveryPlaceOfAParameterAndIgnoresUnknownNames) {
    AddKey("WORDS", {{"en", "{count} words, {count} new, {total} in all"}});
    Text& label = Label("WORDS", {{"count", "0"}});
    EXPECT_EQ(label.text, "0 words, 0 new, {total} in all");

    Localize& localize = *label.Owner().GetComponent<Localize>();
    localize.SetStringParameter("count", "12");
    EXPECT_EQ(label.text, "12 words, 12 new, {total} in all");
    EXPECT_EQ(localize.originalText, label.text);

    localize.SetStringParameter("total", "40");
    EXPECT_EQ(label.text, "12 words, 12 new, {total} in all");
    EXPECT_EQ(localize.GetStringParameter("total"), nullptr);
    EXPECT_EQ(localize.stringParameters.size(), 1u);

    // A value may hold the placeholder of a later parameter, or its own.
    AddKey("PAIR", {{"en", "{a} / {b}"}});
    EXPECT_EQ(Label("PAIR", {{"a", "{b}"}, {"b", "x"}}).text, "x / x");
    EXPECT_EQ(Label("PAIR", {{"a", "{a}{a}"}, {"b", "{a}"}}).text, "{a}{a} / {a}");
}

TEST_F(LocalizeTest, LeavesTheTargetAloneWithoutAKeyATargetOrATranslation) {
    AddKey("HELLO", {{"en", "Hello"}});
    AddKey("FLAG", {{"en", "Flags/en"}}, LocalizationValueType::Sprite);

    LogCapture log(LogLevel::Error);
    EXPECT_EQ(Label("MISSING").text, "design text");
    EXPECT_THAT(log.lines, ElementsAre("Localize:Localize() no key 'MISSING'"));

    // Bound to a sprite key by design: a label takes texts only.
    Text& sprite = Label("HELLO");
    sprite.text = "design text";
    Localize& localize = *sprite.Owner().GetComponent<Localize>();
    localize.keyUId = "id_FLAG";
    localize.ApplyLocalization();
    EXPECT_EQ(sprite.text, "design text");

    // No component of the target's type on the object.
    SceneObject& bare = SceneObject::Create(*canvas, "Bare");
    Caption& caption = bare.AddComponent<Caption>();
    Bind(bare, "HELLO");
    EXPECT_EQ(caption.value, "design text");

    // No translation in the current language.
    Text& label = Label("HELLO");
    LocalizationTable::SetCurrentLanguage("ru");
    label.text = "kept";
    label.Owner().GetComponent<Localize>()->ApplyLocalization();
    EXPECT_EQ(label.text, "kept");
}

TEST_F(LocalizeTest, QuickConnectRebindsOnlyAConnectedTargetToAKeyOfItsValueType) {
    AddKey("HELLO", {{"en", "Hello"}});
    AddKey("BYE", {{"en", "Bye"}});
    AddKey("FLAG", {{"en", "Flags/en"}}, LocalizationValueType::Sprite);
    Text& label = Label("HELLO");
    Localize& localize = *label.Owner().GetComponent<Localize>();

    {
        LogCapture log(LogLevel::Debug);
        localize.QuickConnect("FLAG");
        EXPECT_THAT(log.lines, ElementsAre("Localize: Can't QuickConnect to key with other type that was Connected."));
        localize.QuickConnect("NOT_A_KEY");
        EXPECT_EQ(log.lines.size(), 1u) << "a missing key is silent";
    }
    EXPECT_EQ(localize.keyUId, "id_HELLO");
    EXPECT_EQ(label.text, "Hello");

    localize.QuickConnect("BYE");
    EXPECT_EQ(localize.keyUId, "id_BYE");
    EXPECT_EQ(label.text, "Bye");

    localize.isConnected = false;
    localize.QuickConnect("HELLO");
    EXPECT_EQ(label.text, "Bye");

    // Connected, but the object has no component of the target's type.
    SceneObject& bare = SceneObject::Create(*canvas, "Bare");
    bare.AddComponent<Caption>();
    Localize& unusable = Bind(bare, "BYE");
    unusable.QuickConnect("HELLO");
    EXPECT_EQ(unusable.keyUId, "id_BYE");
}

TEST_F(LocalizeTest, ALanguageChangeReappliesEveryEnabledLabel) {
    AddKey("HELLO", {{"en", "Hello, {name}"}, {"ru", "Привет, {name}"}, {"de", "Hallo, {name}"}});
    std::vector<Text*> labels;
    for (int i = 0; i < 4; ++i) labels.push_back(&Label("HELLO", {{"name", std::to_string(i)}}));
    Localize& disabled = *labels[3]->Owner().GetComponent<Localize>();
    disabled.SetEnabled(false);
    Destroy(*labels[2]->Owner().GetComponent<Localize>());
    Frames();

    LocalizationTable::SetCurrentLanguage("ru");
    EXPECT_EQ(labels[0]->text, "Привет, 0");
    EXPECT_EQ(labels[1]->text, "Привет, 1");
    EXPECT_EQ(labels[2]->text, "Hello, 2") << "its component is gone";
    EXPECT_EQ(labels[3]->text, "Hello, 3") << "disabled";
    EXPECT_EQ(LocalizationTable::languageChanged.Count(), 2u);

    // Enabled again, it applies at once and follows the next change.
    disabled.SetEnabled(true);
    EXPECT_EQ(labels[3]->text, "Привет, 3");
    LocalizationTable::SetCurrentLanguage("de");
    EXPECT_EQ(labels[3]->text, "Hallo, 3");
    EXPECT_EQ(labels[0]->text, "Hallo, 0");
}

TEST_F(LocalizeTest, HindiLabelsGetTheGlyphCorrectionAndOtherTargetsDoNot) {
    AddKey("HELLO", {{"hi", "नमस्ते"}});
    AddKey("BLANK", {{"hi", "  "}});
    NativeTextShaper::SetHindiCorrector([](std::string_view text) { return "corrected " + std::string(text); });
    LocalizationTable::SetCurrentLanguage("hi");

    EXPECT_EQ(Label("HELLO").text, "corrected नमस्ते");
    EXPECT_EQ(Label("BLANK").text, "  ");
    SceneObject& other = SceneObject::Create(*canvas, "Other");
    Caption& caption = other.AddComponent<Caption>();
    other.AddComponent<Localize>(Localize::TargetFieldInfo::Of<Caption, &Caption::value>("value"), "HELLO");
    EXPECT_EQ(caption.value, "नमस्ते");
}

TEST_F(LocalizeTest, GetTranslationGivesTheCurrentLanguagesTextOrNothing) {
    AddKey("BYE", {{"en", "Bye"}, {"ru", "Пока"}});
    EXPECT_EQ(LocalizationManager::GetTranslation("BYE"), "Bye");
    LocalizationTable::SetCurrentLanguage("ru");
    EXPECT_EQ(LocalizationManager::GetTranslation("BYE"), "Пока");
    LocalizationTable::SetCurrentLanguage("de");
    EXPECT_EQ(LocalizationManager::GetTranslation("BYE"), "");
    EXPECT_EQ(LocalizationManager::GetTranslation("MISSING"), "");
}

} // namespace
