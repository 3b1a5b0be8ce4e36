#include "LocalizeFixture.h"

#include "platform/core/Utf.h"
#include "shell/localization/ArabicShaper.h"
#include "shell/localization/RtlLineBreaker.h"
#include "shell/localization/RtlText.h"

#include <gmock/gmock.h>

using namespace tg;
using namespace tg::test;
using ::testing::StartsWith;

namespace {

const std::string kRtlMark = "\u200F";

TEST(ArabicShaperTest, DropsMarksWritesArabicDigitsAndPersianLettersInLogicalOrder) {
    const struct {
        const char* text;
        bool persian;
        const char* shaped;
    } cases[] = {
        {"تعلّم", false, "تعلم"},                              // shadda
        {"كِتَابٌ", false, "كتاب"},                            // kasra, fatha, dammatan
        {"هٰذا", false, "هذا"},                                // superscript alef
        {"بعد 10 دقائق", false, "بعد ١٠ دقائق"},
        {"بعد 10 دقیقه", true, "بعد ۱۰ دقیقه"},
        {"يكي كتاب", false, "يكي كتاب"},                      // Arabic yeh and kaf stay
        {"يكي كتاب", true, "یکی کتاب"},                       // Farsi yeh and keheh
        {"می‌گیرم", true, "می‌گیرم"},                          // the zero-width non-joiner stays
        {"<size=40><color=#FF0000>1</color></size>", false, "<size=40><color=#FF0000>١</color></size>"},
        {"٣ < 5", false, "٣ < ٥"},                             // a lone "<" is no tag
        {"مع Tangocho", false, "مع Tangocho"},
        {"Tangocho مع", false, "\u200FTangocho مع"},           // still read from the right
        {"<b>Tangocho</b> مع\nمع Tangocho\nABC", false, "\u200F<b>Tangocho</b> مع\nمع Tangocho\n\u200FABC"},
        {"١٢", false, "١٢"},
        {"", false, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ArabicShaper::Shape(c.text, c.persian), c.shaped) << c.text;
}

// Lines of at most width code points fit in one line.
RtlLineBreaker::LineCounter Measurer(std::size_t width, int* calls = nullptr) {
    return [width, calls](std::string_view text) {
        if (calls) ++*calls;
        return Utf::ToUtf32(text).size() <= width ? 1 : 2;
    };
}

TEST(RtlLineBreakerTest, BreaksByMeasuringOneWordAtATime) {
    // Words of three letters; a line of two words with the space before the
    // first one takes 8 code points.
    const struct {
        const char* text;
        std::size_t width;
        const char* lines;
    } cases[] = {
        {"باب دار", 40, "باب دار"},                             // one line, trimmed
        {"باب دار سور نهر بحر", 8, " باب دار\nسور نهر\nبحر"},   // the first line keeps its space
        {"باب دار سور", 7, " باب\nدار سور"},
        {"بابدارسور دار", 5, "\nبابدارسور\nدار"},             // a first word too wide: an empty line first
        {"باب بابدارسور دار", 6, " باب\nبابدارسور\nدار"},      // a wide word stands alone
        {"باب\n\nدار", 40, "باب\nدار"},                         // an empty paragraph leaves no line
        {"باب  دار", 40, "باب  دار"},                           // two spaces: an empty word between
        {"", 40, ""},
        {"نحن 12", 40, "نحن ١٢"},
        {"من با Tangocho ژاپنی", 14, " من با\n\u200FTangocho ژاپنی"},
    };
    for (const auto& c : cases) EXPECT_EQ(RtlLineBreaker::Break(c.text, false, Measurer(c.width)), c.lines) << c.text;

    int calls = 0;
    RtlLineBreaker::Break("باب دار سور نهر\nبحر دار", false, Measurer(8, &calls));
    EXPECT_EQ(calls, 6) << "one measurement per word";
    EXPECT_EQ(RtlLineBreaker::Break("يك 4", true, Measurer(40)), "یک ۴");
}

class LocalizeRightToLeftTest : public LocalizeFixture {
protected:
    void SetUp() override {
        LocalizeFixture::SetUp();
        AddKey("TIP", {{"en", "Say every word aloud"},
                       {"ar", "انطق كل كلمة بصوت عالٍ حين تسمعها، فالنطق يساعد ذاكرتك على الاحتفاظ بها"},
                       {"fa", "هر واژه را بلند بگویید؛ گفتن به حافظه کمک می‌کند"}});
    }
    // The label's text as the right-to-left layout makes it at its current size.
    static std::string Laid(Text& label, const std::string& text, bool persian) {
        return RtlLineBreaker::Break(text, persian, [&](std::string_view s) { return label.CountLines(s); });
    }
};

TEST_F(LocalizeRightToLeftTest, ShowsTheTextInvisibleFirstAndLaysItOutRightToLeftAFrameLater) {
    Text& label = Label("TIP", {}, {500, 400});
    Localize& localize = *label.Owner().GetComponent<Localize>();
    LocalizationTable::SetCurrentLanguage("ar");
    const std::string arabic = *LocalizationTable::FindKey("TIP")->Translation("ar");
    EXPECT_EQ(label.text, "<color=#00000000>" + arabic + "</color>");
    EXPECT_EQ(localize.originalText, arabic);

    Frames();
    EXPECT_THAT(label.text, StartsWith("<color=#00000000>")) << "the check runs a frame after it was armed";
    Frames();
    EXPECT_EQ(label.text, Laid(label, arabic, false));
    EXPECT_GE(label.LineCount(), 3);
    EXPECT_EQ(label.alignment, Alignment::UpperRight);
    EXPECT_EQ(localize.lastText, label.text);

    // A narrower rect, then a larger font, lay it out again.
    label.Transform().sizeDelta.x = 300;
    Frames(2);
    EXPECT_EQ(label.text, Laid(label, arabic, false));
    const int lines = label.LineCount();
    label.fontSize = 60;
    Frames(2);
    EXPECT_EQ(label.text, Laid(label, arabic, false));
    EXPECT_GT(label.LineCount(), lines);

    // Farsi, with its letter forms.
    LocalizationTable::SetCurrentLanguage("fa");
    Frames(2);
    const std::string farsi = *LocalizationTable::FindKey("TIP")->Translation("fa");
    EXPECT_EQ(label.text, Laid(label, farsi, true));
}

TEST_F(LocalizeRightToLeftTest, TurnsOnlyLeftAlignmentsToTheRight) {
    LocalizationTable::SetCurrentLanguage("ar");
    const std::pair<Alignment, Alignment> cases[] = {
        {Alignment::UpperLeft, Alignment::UpperRight},     {Alignment::MiddleLeft, Alignment::MiddleRight},
        {Alignment::LowerLeft, Alignment::LowerRight},     {Alignment::MiddleCenter, Alignment::MiddleCenter},
        {Alignment::UpperCenter, Alignment::UpperCenter}, {Alignment::LowerRight, Alignment::LowerRight},
    };
    std::vector<Text*> labels;
    for (const auto& [before, after] : cases) {
        SceneObject& object = LabelObject("Label");
        object.GetComponent<Text>()->alignment = before;
        Bind(object, "TIP");
        labels.push_back(object.GetComponent<Text>());
    }
    Frames(2);
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->alignment, cases[i].second) << i;
}

TEST_F(LocalizeRightToLeftTest, BlankAndOtherTargetsAreWrittenAsTheyAre) {
    AddKey("BLANK", {{"ar", " \n "}});
    LocalizationTable::SetCurrentLanguage("ar");
    Text& blank = Label("BLANK");
    AddKey("ONLY_EN", {{"en", "English"}});
    Text& untranslated = Label("ONLY_EN");
    Frames(3);
    EXPECT_EQ(blank.text, " \n ");
    EXPECT_EQ(untranslated.text, "design text");

    SceneObject& object = LabelObject("Rtl");
    object.GetComponent<Text>()->SetEnabled(false);
    struct Caption : Component {
        std::string value;
    };
    Caption& caption = object.AddComponent<Caption>();
    object.AddComponent<Localize>(Localize::TargetFieldInfo::Of<Caption, &Caption::value>("value"), "TIP");
    Frames(3);
    EXPECT_EQ(caption.value, *LocalizationTable::FindKey("TIP")->Translation("ar"));
}

TEST_F(LocalizeRightToLeftTest, APendingLayoutLeavesPlainTextAloneOnceTheComponentIsDisabledOrGone) {
    LocalizationTable::SetCurrentLanguage("ar");
    Text& disabledLabel = Label("TIP");
    Text& destroyedLabel = Label("TIP");
    Frames(3);
    AddKey("OTHER", {{"ar", "نص آخر"}});
    // The top bar's way: the key changes, and on the next frame the caller
    // shows a plain title instead; the layout armed in between must not win.
    for (Text* label : {&disabledLabel, &destroyedLabel}) label->Owner().GetComponent<Localize>()->QuickConnect("OTHER");
    Frames();
    disabledLabel.Owner().GetComponent<Localize>()->SetEnabled(false);
    disabledLabel.text = "Plain title";
    Destroy(*destroyedLabel.Owner().GetComponent<Localize>());
    destroyedLabel.text = "Plain title";
    Frames(3);
    EXPECT_EQ(disabledLabel.text, "Plain title");
    EXPECT_EQ(destroyedLabel.text, "Plain title");
}

TEST_F(LocalizeRightToLeftTest, RtlTextShowsItsTextLaidOutAtItsCurrentSize) {
    SceneObject& object = SceneObject::Create(*canvas, "Rtl");
    object.Transform().sizeDelta = {400, 400};
    RtlText& label = object.AddComponent<RtlText>();
    label.fontSize = 40;
    const std::string farsi = "هر واژه را بلند بگویید؛ گفتن به حافظه کمک می‌کند 1";
    label.text = farsi;
    EXPECT_EQ(label.DisplayedText(), farsi) << "Latin shows it as written";

    label.formattingLanguage = RtlText::FormattingLanguage::Farsi;
    const std::string shown = label.DisplayedText();
    EXPECT_EQ(shown, Laid(label, farsi, true));
    EXPECT_NE(shown.find("\n"), std::string::npos);
    EXPECT_NE(shown.find("۱"), std::string::npos) << "Persian digits";

    object.Transform().sizeDelta.x = 900;
    EXPECT_EQ(label.DisplayedText(), Laid(label, farsi, true));
    EXPECT_EQ(label.LineCount(), 1);

    label.formattingLanguage = RtlText::FormattingLanguage::Arabic;
    label.text = "يك 2";
    EXPECT_EQ(label.DisplayedText(), "يك ٢");
    Frames();
    EXPECT_EQ(label.text, "يك ٢") << "drawing shows the layout";
}

} // namespace
