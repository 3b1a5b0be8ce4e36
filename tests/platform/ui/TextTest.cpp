#include "UiFixture.h"

#include "platform/render/SdlRenderer.h"
#include "platform/render/TextEngine.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Text.h"

#include <memory>

using namespace tg;
using namespace tg::test;

class TextTest : public TextUiTest {
protected:
    Text& Label(const std::string& text, Vector2 size = {400, 300}) {
        Text& label = Child(MakeCanvas(), "Label", size).AddComponent<Text>();
        label.text = text;
        label.fontSize = 40;
        return label;
    }
};

TEST_F(TextTest, CountsLinesInItsRect) {
    const std::string longText = "The quick brown fox jumps over the lazy dog again and again";
    Text& label = Label("Short");
    EXPECT_EQ(label.LineCount(), 1);
    const int wrapped = label.CountLines(longText);
    EXPECT_GE(wrapped, 3);
    label.text = longText;
    EXPECT_EQ(label.LineCount(), wrapped);
    label.wrap = false;
    EXPECT_EQ(label.LineCount(), 1);
    EXPECT_EQ(label.CountLines("one\ntwo"), 2);
    label.wrap = true;
    label.Transform().sizeDelta.x = 900;
    EXPECT_LT(label.LineCount(), wrapped) << "a wider rect, fewer lines";
}

TEST_F(TextTest, PreferredSizeIsInReferenceUnitsOnAnyScreen) {
    Text& label = Label("Hello world");
    const float width = label.PreferredWidth();
    EXPECT_NEAR(width, engine_->Measure("Hello world", 40).x, 1);
    const float oneLine = label.PreferredHeight();
    EXPECT_GT(oneLine, 40);
    label.text = "Hello<size=80> world</size>";
    EXPECT_GT(label.PreferredHeight(), oneLine);
    label.text = "Hello world";
    label.upperCase = true;
    EXPECT_NEAR(label.PreferredWidth(), engine_->Measure("HELLO WORLD", 40).x, 1);
    label.upperCase = false;

    SetScreen({540, 960}); // the canvas scale halves; glyphs render at 20 px
    Frames();
    EXPECT_NEAR(label.PreferredWidth(), width, width * 0.05);

    auto& fitter = label.Owner().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    Frames();
    EXPECT_FLOAT_EQ(label.Transform().Size().x, label.PreferredWidth());
    EXPECT_FLOAT_EQ(label.Transform().Size().y, label.PreferredHeight());
}

TEST_F(TextTest, DrawsAlignedInItsRect) {
    struct Case {
        Alignment alignment;
        Vector2 fraction; // where the text's box centre lies across the free room, y down
    };
    const Case cases[] = {
        {Alignment::UpperLeft, {0, 0}},
        {Alignment::MiddleCenter, {0.5f, 0.5f}},
        {Alignment::LowerRight, {1, 1}},
    };
    Text& label = Label("Mid");
    const Rect box{340, 810, 400, 300}; // output pixels
    for (const Case& c : cases) {
        label.alignment = c.alignment;
        Frames();
        const Rect drawn = renderer.Bounds();
        SCOPED_TRACE(static_cast<int>(c.alignment));
        ASSERT_GT(drawn.width, 0);
        const float freeX = box.width - drawn.width, freeY = box.height - drawn.height;
        EXPECT_NEAR(drawn.x - box.x, freeX * c.fraction.x, 12);
        EXPECT_NEAR(drawn.y - box.y, freeY * c.fraction.y, 16);
    }
}

TEST_F(TextTest, ColoursTagsAndFadesWithoutANewLayout) {
    Text& label = Label("<color=#FF0000>R</color>G");
    label.color = Color::Rgba(0, 255, 0);
    Frames();
    auto colours = [this] {
        std::vector<Color> out;
        for (const Vertex& v : renderer.Vertices())
            if (std::find(out.begin(), out.end(), v.color) == out.end()) out.push_back(v.color);
        return out;
    };
    EXPECT_EQ(colours(), (std::vector<Color>{Color::Rgba(255, 0, 0), Color::Rgba(0, 255, 0)}));

    const std::uint64_t made = engine_->TexturesCreated();
    label.color.a = 0.5f;
    Frames(3);
    EXPECT_EQ(colours(), (std::vector<Color>{Color{1, 0, 0, 0.5f}, Color{0, 1, 0, 0.5f}}));
    EXPECT_EQ(engine_->TexturesCreated(), made) << "steady frames and fades render no glyphs";
    label.text = "New";
    Frames();
    EXPECT_GT(engine_->TexturesCreated(), made);
}

TEST_F(TextTest, InlineSpritesDrawAtTheFontSize) {
    auto star = std::make_shared<Texture>(nullptr, 16, 16);
    UiSystem::Get().RegisterInlineSprite("star", star);
    Label("a<sprite name=\"star\">b");
    Frames();
    std::vector<Vertex> quad;
    for (const auto& batch : renderer.batches)
        if (batch.texture == star.get()) quad = batch.vertices;
    ASSERT_EQ(quad.size(), 4u);
    const Rect r = FakeRenderer::BoundsOf(quad);
    EXPECT_NEAR(r.width, 40, 0.01);
    EXPECT_NEAR(r.height, 40, 0.01);
    EXPECT_EQ(quad[0].color, Color::White());
}
