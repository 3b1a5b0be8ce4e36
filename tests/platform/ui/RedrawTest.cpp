#include "UiFixture.h"

#include "platform/engine/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <functional>

using namespace tg;
using namespace tg::test;

// A frame whose picture would be the one before is shown again, not drawn;
// whatever changes what a frame shows draws it.
class RedrawTest : public TextUiTest {
protected:
    void SetUp() override {
        TextUiTest::SetUp();
        renderer.keepsFrames = true;
        canvas = &MakeCanvas();
        for (const char* name : {"A", "B"}) {
            SceneObject& o = Child(*canvas, name);
            o.AddComponent<Image>().color = Color::Rgba(200, 100, 50);
            Text& text = Child(o, "Label").AddComponent<Text>();
            text.text = name;
            labels.push_back(&text);
        }
        group = &Object("A").AddComponent<CanvasGroup>();
    }
    SceneObject& Object(const char* name) { return *canvas->Find(name); }
    // Frames drawn, not shown again, over n frames.
    int Drawn(int n = 1) {
        const int before = renderer.frames;
        Frames(n);
        return renderer.frames - before;
    }

    SceneObject* canvas = nullptr;
    CanvasGroup* group = nullptr;
    std::vector<Text*> labels;
};

TEST_F(RedrawTest, AnUnchangedScreenIsShownAgainAndEveryChangeDrawsTheNextFrame) {
    ASSERT_EQ(Drawn(), 1);
    EXPECT_EQ(Drawn(3), 0);
    EXPECT_EQ(renderer.framesShownAgain, 3);

    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"a changed label", [&] { labels[0]->text = "changed"; }},
        {"a moved object", [&] { Object("B").Transform().anchoredPosition = {5, 0}; }},
        {"a colour written directly", [&] { Object("A").GetComponent<Image>()->color = Color::Rgba(1, 2, 3); }},
        {"a canvas group's alpha", [&] { group->alpha = 0.5f; }},
        {"a deactivated object", [&] { Object("B").SetActive(false); }},
        {"an activated object", [&] { Object("B").SetActive(true); }},
        {"a sibling order changed", [&] { Object("A").SetAsLastSibling(); }},
        {"a sprite arriving", [&] { Object("A").GetComponent<Image>()->sprite = UiSystem::Get().Shapes().Circle(); }},
        {"a resized screen", [&] { SetScreen({1920, 1080}); }},
        {"a destroyed object", [&] { Destroy(Object("B")); }},
    };
    for (const auto& c : cases) {
        c.make();
        EXPECT_EQ(Drawn(), 1) << c.change;
        EXPECT_EQ(Drawn(2), 0) << "after " << c.change;
    }

    // A running tween draws every frame it moves, and no more once it ends.
    RectTransform& moving = Object("A").Transform();
    Tween::To(&Object("A"), [&] { return moving.anchoredPosition; }, [&](Vector2 p) { moving.anchoredPosition = p; },
              Vector2{300, 0}, 0.25f);
    EXPECT_EQ(Drawn(15), 15);
    Drawn(2);
    EXPECT_EQ(Drawn(3), 0);
}

TEST_F(RedrawTest, ARendererWithoutItsLastPictureDrawsAgain) {
    renderer.keepsFrames = false;
    EXPECT_EQ(Drawn(3), 3);
}

// A change redraws the rectangle its fans covered and cover, with the fans
// that reach into it; the clear colour or the output size redraws the whole.
TEST_F(RedrawTest, AChangeRedrawsOnlyWhatItCoversBeforeAndAfter) {
    renderer.drawsParts = true;
    Object("A").Transform().anchoredPosition = {-300, 600};
    Object("B").Transform().anchoredPosition = {300, -600};
    ASSERT_EQ(Drawn(), 1);
    ASSERT_TRUE(renderer.parts.empty()) << "the first frame is whole";
    const Rect a = Object("A").Transform().WorldRect(), b = Object("B").Transform().WorldRect();
    const auto covers = [](const Rect& area, const Rect& scene) { // scene rect in output pixels, y down
        return area.x <= scene.x && area.Right() >= scene.Right() && area.y <= 1920 - scene.Top() &&
               area.Top() >= 1920 - scene.y;
    };

    Object("B").Transform().anchoredPosition = {320, -600};
    ASSERT_EQ(Drawn(), 1);
    ASSERT_EQ(renderer.parts.size(), 1u);
    const Rect part = renderer.parts.back();
    EXPECT_TRUE(covers(part, b)) << "where B was";
    EXPECT_TRUE(covers(part, Object("B").Transform().WorldRect())) << "where B is";
    EXPECT_FALSE(covers(part, a));
    EXPECT_LT(part.width * part.height, 4 * b.width * b.height);
    const Rect drawn = renderer.Bounds();
    EXPECT_GE(drawn.y, part.y) << "A's fans are left out";
    EXPECT_LE(drawn.Top(), part.Top());

    labels[0]->text = "A longer label";
    ASSERT_EQ(Drawn(), 1);
    const Rect label = renderer.parts.back();
    EXPECT_LT(label.y, 1920 - a.y) << "around A's label";
    EXPECT_GT(label.Top(), 1920 - a.Top());
    EXPECT_LT(label.Top(), 1920 - Object("B").Transform().WorldRect().Top()) << "clear of B";

    const std::size_t parts = renderer.parts.size();
    UiSystem::Get().clearColor = Color::Rgba(9, 9, 9);
    EXPECT_EQ(Drawn(), 1);
    SetScreen({1920, 1080});
    EXPECT_EQ(Drawn(), 1);
    EXPECT_EQ(renderer.parts.size(), parts) << "a new clear colour or size draws the whole frame";
    UiSystem::Get().clearColor = Color::Black();
}

// On the software renderer, a frame drawn within what changed is the picture
// a whole frame draws, pixel for pixel: rotated, translucent, sliced, filled,
// masked and text fans over a plain clear.
class PartialRedrawTest : public ::testing::Test {
protected:
    static constexpr int Width = 360, Height = 640;
    void SetUp() override {
        Engine::Get().Reset();
        UiSystem::Get().Reset();
        sdl = SdlRenderer::CreateHeadless(Width, Height);
        ASSERT_TRUE(sdl);
        text = std::make_unique<TextEngine>(*sdl);
        UiSystem::Get().SetRenderer(sdl.get());
        UiSystem::Get().SetTextEngine(text.get());
        UiSystem::Get().clearColor = Color::Rgba(30, 60, 90);
        Engine::Get().SetBackend(&backend);
        Engine::Get().SetScreenSize({1080, 1920});
    }
    void TearDown() override {
        Engine::Get().Reset();
        Engine::Get().SetBackend(nullptr);
        UiSystem::Get().Reset();
        UiSystem::Get().clearColor = Color::Black();
    }
    static SceneObject& Add(SceneObject& parent, const char* name, Vector2 at, Vector2 size) {
        SceneObject& o = SceneObject::Create(parent, name);
        o.Transform().anchoredPosition = at;
        o.Transform().sizeDelta = size;
        return o;
    }
    static Image& Picture(SceneObject& parent, const char* name, Vector2 at, Vector2 size, Color color) {
        Image& image = Add(parent, name, at, size).AddComponent<Image>();
        image.color = color;
        return image;
    }
    std::vector<std::uint32_t> Pixels() {
        std::vector<std::uint32_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(sdl->ReadPixels(pixels, w, h));
        return pixels;
    }
    void Frame() { Engine::Get().RunFrame(1.0 / 60); }
    // Draws a frame within what changed, then the same frame whole, and counts
    // the pixels in which the two pictures differ.
    std::size_t PartialFrameDiffersFromWhole() {
        Frame();
        const auto partial = Pixels();
        sdl->Resize(Width, Height); // forgets the last picture: the next frame is whole
        Frame();
        const auto whole = Pixels();
        EXPECT_EQ(partial.size(), whole.size());
        std::size_t differing = 0;
        for (std::size_t i = 0; i < std::min(whole.size(), partial.size()); ++i) differing += partial[i] != whole[i];
        return differing;
    }

    std::unique_ptr<SdlRenderer> sdl;
    std::unique_ptr<TextEngine> text;
    test::FrameBackend backend;
};

TEST_F(PartialRedrawTest, AFrameDrawnWithinWhatChangedIsTheWholeFramesPicture) {
    SceneObject& canvas = SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "Canvas");
    canvas.AddComponent<Canvas>();
    ShapeSprites& shapes = UiSystem::Get().Shapes();
    Image& panel = Picture(canvas, "Panel", {0, 300}, {700, 500}, Color::Rgba(240, 230, 210, 200));
    panel.sprite = shapes.RoundedRect(40);
    panel.type = Image::Type::Sliced;
    Image& disc = Picture(canvas, "Disc", {-150, 250}, {260, 260}, Color::Rgba(200, 40, 40, 160));
    disc.sprite = shapes.Circle();
    Image& square = Picture(canvas, "Square", {170, 330}, {180, 180}, Color::Rgba(20, 160, 60, 220));
    square.Owner().Transform().localRotation = 30;
    Image& dial = Picture(canvas, "Dial", {0, -200}, {300, 300}, Color::Rgba(250, 200, 0));
    dial.sprite = shapes.Circle();
    dial.type = Image::Type::Filled;
    dial.fillAmount = 0.6f;
    Text& label = Add(canvas, "Label", {0, -520}, {800, 120}).AddComponent<Text>();
    label.text = "Partial 123";
    label.fontSize = 72;
    SceneObject& window = Add(canvas, "Window", {0, 650}, {400, 160});
    window.AddComponent<Mask>().showMaskGraphic = false;
    Picture(window, "Inside", {150, 0}, {400, 300}, Color::Rgba(90, 0, 160, 180));
    CanvasGroup& group = Add(canvas, "Group", {-300, -750}, {200, 200}).AddComponent<CanvasGroup>();
    Picture(group.Owner(), "Faded", {0, 0}, {200, 200}, Color::Rgba(255, 255, 255));
    Frame();

    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"a changed label", [&] { label.text = "Partial 45678"; }},
        {"a moved disc", [&] { disc.Owner().Transform().anchoredPosition = {-160, 237}; }},
        {"a turned square", [&] { square.Owner().Transform().localRotation = 47; }},
        {"a colour", [&] { panel.color = Color::Rgba(250, 250, 250, 120); }},
        {"a fill", [&] { dial.fillAmount = 0.35f; }},
        {"a group's alpha", [&] { group.alpha = 0.4f; }},
        {"a masked child moved", [&] { window.Find("Inside")->Transform().anchoredPosition = {-90, 40}; }},
        {"a deactivated disc", [&] { disc.Owner().SetActive(false); }},
        {"an activated disc", [&] { disc.Owner().SetActive(true); }},
        {"a sibling order", [&] { panel.Owner().SetAsLastSibling(); }},
        {"a destroyed square", [&] { Destroy(square.Owner()); }},
    };
    for (const auto& c : cases) {
        c.make();
        EXPECT_EQ(PartialFrameDiffersFromWhole(), 0u) << c.change;
    }
}

// Shapes reaching past the screen's edges show their part inside; moved
// beyond the edges, they leave nothing behind.
TEST_F(PartialRedrawTest, ShapesAtTheEdgesShowTheirPartAndLeaveNothingOnceBeyond) {
    SceneObject& canvas = SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "Canvas");
    canvas.AddComponent<Canvas>();
    Image& left = Picture(canvas, "Left", {-540, 0}, {60, 60}, Color::Rgba(220, 20, 20));
    Image& top = Picture(canvas, "Top", {0, 960}, {60, 60}, Color::Rgba(20, 220, 20));
    Image& turned = Picture(canvas, "Turned", {540, -300}, {60, 60}, Color::Rgba(20, 20, 220));
    turned.Owner().Transform().localRotation = 45;
    Frame();
    auto pixels = Pixels();
    const auto at = [&](int x, int y) { return pixels[std::size_t(y) * Width + x]; };
    const std::uint32_t clear = at(Width / 2, Height / 2);
    EXPECT_NE(at(0, Height / 2), clear);
    EXPECT_NE(at(Width / 2, 0), clear);
    EXPECT_NE(at(Width - 1, Height / 2 + 100), clear);

    left.Owner().Transform().anchoredPosition = {-600, 0};
    top.Owner().Transform().anchoredPosition = {0, 1000};
    turned.Owner().Transform().anchoredPosition = {600, -300};
    Frame();
    pixels = Pixels();
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), clear), std::ptrdiff_t(pixels.size()));
}

// A quad moved by less than a pixel often keeps its pixels, and a frame of
// such changes is shown again instead of drawn. Over many small steps, with
// frames drawn and not in turn, the picture stays the one a whole frame
// draws: plain, translucent, sliced, filled and text quads, a turned square
// (whose every move shows) and changes that keep the place but not the look.
TEST_F(PartialRedrawTest, SmallStepsKeepTheWholeFramesPicture) {
    SceneObject& canvas = SceneObject::CreateRoot(SceneManager::Get().ActiveScene(), "Canvas");
    canvas.AddComponent<Canvas>();
    ShapeSprites& shapes = UiSystem::Get().Shapes();
    Image& plain = Picture(canvas, "Plain", {-300, 400}, {40, 14}, Color::Rgba(220, 120, 20));
    Image& faint = Picture(canvas, "Faint", {-100, 400}, {41.5f, 14.3f}, Color::Rgba(20, 200, 120, 90));
    Image& panel = Picture(canvas, "Panel", {150, 300}, {260, 120}, Color::Rgba(240, 230, 210, 230));
    panel.sprite = shapes.RoundedRect(30);
    panel.type = Image::Type::Sliced;
    Image& bar = Picture(canvas, "Bar", {0, 0}, {120, 120}, Color::Rgba(40, 90, 250));
    bar.sprite = shapes.Circle();
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillAmount = 0.5f;
    Image& turned = Picture(canvas, "Turned", {250, -200}, {80, 80}, Color::Rgba(200, 40, 40));
    turned.Owner().Transform().localRotation = 30;
    Text& label = Add(canvas, "Label", {-100, -300}, {500, 100}).AddComponent<Text>();
    label.text = "Step 42";
    label.fontSize = 60;
    SceneObject* moving[] = {&plain.Owner(), &faint.Owner(), &panel.Owner(), &bar.Owner(), &turned.Owner(), &label.Owner()};
    Frame();

    for (int step = 1; step <= 24; ++step) {
        if (step == 5) plain.color = Color::Rgba(220, 120, 21); // in place
        else if (step == 9) bar.fillAmount = 0.505f;             // more texels, the same pixels
        else if (step == 13) faint.color = faint.color.WithAlpha(0.36f);
        else
            for (SceneObject* o : moving) o->Transform().anchoredPosition += Vector2{0.7f, -0.5f};
        if (step % 4 != 0 && step % 4 != 1) Frame();
        else EXPECT_EQ(PartialFrameDiffersFromWhole(), 0u) << "after step " << step;
    }
}
