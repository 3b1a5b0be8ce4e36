#include "UiFixture.h"

#include "platform/assets/Resources.h"
#include "platform/core/Build.h"
#include "platform/ui/Image.h"
#include "tests/platform/core/TempPath.h"

#include <filesystem>
#include <set>

using namespace tg;
using namespace tg::test;

namespace {

std::set<float> Lines(const std::vector<Vertex>& vertices, bool x) {
    std::set<float> out;
    for (const Vertex& v : vertices) out.insert(x ? v.position.x : v.position.y);
    return out;
}

} // namespace

class ImageTest : public UiTest {
protected:
    // A 200 x 100 image in the middle of the screen: output pixels {440, 910, 200, 100}.
    Image& MakeImage(Vector2 size = {200, 100}) {
        Image& image = Child(MakeCanvas(), "Image", size).AddComponent<Image>();
        return image;
    }
    Sprite MakeSprite(int width, int height, SpriteBorder border = {}, float pixelsPerUnit = 1) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 255);
        return {renderer.CreateTexture(width, height, rgba.data()), {}, border, pixelsPerUnit};
    }
};

TEST_F(ImageTest, FilledImagesCoverTheirShare) {
    struct Case {
        const char* name;
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Rect bounds; // output pixels
        double area;
    };
    using M = Image::FillMethod;
    const Case cases[] = {
        {"left quarter", M::Horizontal, Image::Left, true, 0.25f, {440, 910, 50, 100}, 5000},
        {"right quarter", M::Horizontal, Image::Right, true, 0.25f, {590, 910, 50, 100}, 5000},
        {"bottom half", M::Vertical, Image::Bottom, true, 0.5f, {440, 960, 200, 50}, 10000},
        {"top 30%", M::Vertical, Image::Top, true, 0.3f, {440, 910, 200, 30}, 6000},
        {"radial from bottom, clockwise", M::Radial360, Image::RadialBottom, true, 0.25f, {440, 960, 100, 50}, 5000},
        {"radial from bottom, anticlockwise", M::Radial360, Image::RadialBottom, false, 0.25f, {540, 960, 100, 50}, 5000},
        {"radial half from the top", M::Radial360, Image::RadialTop, true, 0.5f, {540, 910, 100, 100}, 10000},
        {"radial eighth from the left", M::Radial360, Image::RadialLeft, true, 0.125f, {440, 910, 100, 50}, 2500},
        {"radial full", M::Radial360, Image::RadialRight, false, 1, {440, 910, 200, 100}, 20000},
        {"beyond full", M::Horizontal, Image::Left, true, 1.5f, {440, 910, 200, 100}, 20000},
        {"empty", M::Radial360, Image::RadialBottom, true, 0, {}, 0},
    };
    Image& image = MakeImage();
    image.type = Image::Type::Filled;
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        Frames();
        SCOPED_TRACE(c.name);
        const Rect b = renderer.Bounds();
        EXPECT_NEAR(b.x, c.bounds.x, 0.01);
        EXPECT_NEAR(b.y, c.bounds.y, 0.01);
        EXPECT_NEAR(b.width, c.bounds.width, 0.01);
        EXPECT_NEAR(b.height, c.bounds.height, 0.01);
        EXPECT_NEAR(renderer.Area(), c.area, 0.5);
    }
}

TEST_F(ImageTest, SlicedCornersKeepTheirSize) {
    struct Case {
        const char* name;
        float pixelsPerUnit;
        Vector2 size;
        std::set<float> xs, ys; // output pixels
    };
    const Case cases[] = {
        {"large", 1, {300, 200}, {390, 410, 670, 690}, {860, 880, 1040, 1060}},
        {"double resolution sprite", 2, {300, 200}, {390, 400, 680, 690}, {860, 870, 1050, 1060}},
        {"smaller than its borders", 1, {30, 60}, {525, 540, 555}, {930, 950, 970, 990}},
    };
    for (const Case& c : cases) {
        Engine::Get().Reset();
        Image& image = MakeImage(c.size);
        image.type = Image::Type::Sliced;
        image.sprite = MakeSprite(100, 100, {20, 20, 20, 20}, c.pixelsPerUnit);
        Frames();
        SCOPED_TRACE(c.name);
        const std::vector<Vertex> v = renderer.Vertices();
        EXPECT_EQ(Lines(v, true), c.xs);
        EXPECT_EQ(Lines(v, false), c.ys);
        EXPECT_NEAR(renderer.Area(), c.size.x * c.size.y, 0.5);
        // The corner's texture coordinates are the border's.
        if (c.xs.size() < 4) continue;
        const float cornerEdge = *std::next(c.xs.begin());
        for (const Vertex& vertex : v)
            EXPECT_TRUE(vertex.position.x != cornerEdge || std::abs(vertex.uv.x - 0.2f) < 1e-5f);
    }
}

TEST_F(ImageTest, SimpleImageFollowsRotationScaleAndAspect) {
    Image& image = MakeImage();
    RectTransform& r = image.Transform();
    r.localRotation = 90;
    Frames();
    EXPECT_EQ(renderer.Bounds(), (Rect{490, 860, 100, 200}));
    EXPECT_NEAR(renderer.Area(), 20000, 0.5);

    r.localRotation = 0;
    r.localScale = {2, 2};
    Frames();
    EXPECT_NEAR(renderer.Area(), 80000, 0.5);

    r.localScale = {1, 1};
    r.sizeDelta = {100, 100};
    image.sprite = MakeSprite(100, 50);
    image.preserveAspect = true;
    Frames();
    EXPECT_EQ(renderer.Bounds(), (Rect{490, 935, 100, 50}));
    EXPECT_EQ(renderer.batches.at(0).texture, image.sprite.texture.get());
}

TEST_F(ImageTest, WithoutASpriteDrawsItsColourPlain) {
    Image& image = MakeImage();
    image.color = Color::Rgba(10, 20, 30, 40);
    Frames();
    ASSERT_EQ(renderer.batches.size(), 1u);
    EXPECT_EQ(renderer.batches[0].texture, nullptr);
    for (const Vertex& v : renderer.batches[0].vertices) EXPECT_EQ(v.color, image.color);
}

TEST_F(ImageTest, ShapesAreAntiAliasedCachedAndSliced) {
    ShapeSprites& shapes = UiSystem::Get().Shapes();
    const Sprite circle = shapes.Circle();
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle.texture, shapes.Circle().texture) << "cached";
    EXPECT_EQ(circle.Size(), (Vector2{128, 128}));
    ASSERT_NE(circle.texture->Pixels(), nullptr) << "readable, for hit tests";
    EXPECT_EQ(*circle.texture->Pixels(), renderer.pixels.at(circle.texture.get()));
    auto alpha = [this](const Sprite& s, int x, int y) {
        return renderer.pixels.at(s.texture.get())[(static_cast<std::size_t>(y) * s.texture->Width() + x) * 4 + 3];
    };
    const int n = circle.texture->Width();
    EXPECT_EQ(alpha(circle, n / 2, n / 2), 255);
    EXPECT_EQ(alpha(circle, 0, 0), 0);
    // The edge fades in over about a pixel all round (2 pi r pixels).
    int partial = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) partial += alpha(circle, x, y) > 0 && alpha(circle, x, y) < 255;
    EXPECT_GT(partial, 400);
    EXPECT_LT(partial, 1200);

    const Sprite ring = shapes.Ring(0.2f);
    EXPECT_EQ(alpha(ring, n / 2, n / 2), 0);
    EXPECT_EQ(alpha(ring, n / 2, 5), 255);

    const Sprite panel = shapes.RoundedRect(24);
    EXPECT_NE(panel.texture, shapes.RoundedRect(12).texture);
    EXPECT_EQ(panel.border.left, 50) << "the corner at twice the resolution, its edge and margin";
    EXPECT_EQ(panel.pixelsPerUnit, 2);
    const int w = panel.texture->Width();
    EXPECT_EQ(alpha(panel, 0, 0), 0);
    EXPECT_EQ(alpha(panel, w / 2, 0), 0);
    EXPECT_EQ(alpha(panel, w / 2, 2), 255);
    const Sprite frame = shapes.Frame(24, 4);
    EXPECT_EQ(alpha(frame, frame.texture->Width() / 2, frame.texture->Height() / 2), 0);
    EXPECT_EQ(alpha(frame, frame.texture->Width() / 2, 2), 255);

    UiSystem::Get().SetRenderer(nullptr);
    EXPECT_FALSE(UiSystem::Get().Shapes().Circle()) << "no renderer, no shape";
}

TEST_F(ImageTest, SpriteSheetsAreDecodedOncePerRendererAndRetriedWhileMissing) {
    const auto root = TempPath("sheet");
    std::filesystem::create_directories(root / "Sheets");
    Resources::SetRoot(root);
    EXPECT_TRUE(UiSystem::Get().Sheet("Sheets/icons").empty());
    for (const char* extension : {".png", ".json"})
        std::filesystem::copy_file(Build::GeneratedDir() / "Menu Icons" / (std::string("menu_icons") + extension),
                                   root / "Sheets" / (std::string("icons") + extension),
                                   std::filesystem::copy_options::overwrite_existing);

    const SpriteSheet::ByName& icons = UiSystem::Get().Sheet("Sheets/icons");
    ASSERT_FALSE(icons.empty()) << "a sheet that was missing is tried again";
    const auto texture = icons.begin()->second.texture;
    ASSERT_TRUE(texture);
    EXPECT_EQ(renderer.pixels.size(), 1u);
    EXPECT_EQ(UiSystem::Get().Sheet("Sheets/icons").begin()->second.texture, texture);
    EXPECT_EQ(renderer.pixels.size(), 1u) << "decoded once";

    FakeRenderer other;
    UiSystem::Get().SetRenderer(&other);
    EXPECT_NE(UiSystem::Get().Sheet("Sheets/icons").begin()->second.texture, texture);
    EXPECT_EQ(other.pixels.size(), 1u) << "a new renderer gets its own copy";
    UiSystem::Get().Reset();
    std::filesystem::remove_all(root);
}

// A sheet decoded ahead is the sheet a call would have decoded; one that
// was missing then is looked for again.
TEST_F(ImageTest, APreparedSheetIsTheSheetItWouldHaveDecoded) {
    const auto root = test::TempPath("prepared-sheet");
    std::filesystem::create_directories(root / "Sheets");
    Resources::SetRoot(root);
    for (const char* extension : {".png", ".json"})
        std::filesystem::copy_file(Build::GeneratedDir() / "Menu Icons" / (std::string("menu_icons") + extension),
                                   root / "Sheets" / (std::string("icons") + extension),
                                   std::filesystem::copy_options::overwrite_existing);
    UiSystem::Get().PrepareSheet("Sheets/icons");
    UiSystem::Get().PrepareSheet("Sheets/later");

    const SpriteSheet::ByName prepared = UiSystem::Get().Sheet("Sheets/icons");
    ASSERT_FALSE(prepared.empty());
    FakeRenderer other;
    UiSystem::Get().SetRenderer(&other);
    const SpriteSheet::ByName& onDemand = UiSystem::Get().Sheet("Sheets/icons");
    ASSERT_EQ(prepared.size(), onDemand.size());
    for (auto a = prepared.begin(), b = onDemand.begin(); a != prepared.end(); ++a, ++b) {
        EXPECT_EQ(a->first, b->first);
        EXPECT_EQ(a->second.rect, b->second.rect);
    }
    ASSERT_EQ(renderer.pixels.size(), 1u);
    ASSERT_EQ(other.pixels.size(), 1u);
    EXPECT_EQ(renderer.pixels.begin()->second, other.pixels.begin()->second);

    EXPECT_TRUE(UiSystem::Get().Sheet("Sheets/later").empty());
    for (const char* extension : {".png", ".json"})
        std::filesystem::copy_file(root / "Sheets" / (std::string("icons") + extension),
                                   root / "Sheets" / (std::string("later") + extension));
    EXPECT_FALSE(UiSystem::Get().Sheet("Sheets/later").empty());
    UiSystem::Get().Reset();
    std::filesystem::remove_all(root);
}

TEST_F(ImageTest, ACutOutLeavesItsRectUndrawnWhileActive) {
    Image& image = MakeImage();
    SceneObject& hole = Child(image.Owner(), "Hole", {40, 20});
    hole.Transform().anchoredPosition = {90, 0}; // sticks out of the image's right edge
    image.cutOut = &hole;
    Frames();
    EXPECT_NEAR(renderer.Area(), 200 * 100 - 30 * 20, 0.5); // only its part inside the image
    EXPECT_EQ(renderer.Bounds(), (Rect{440, 910, 200, 100}));

    hole.SetActive(false);
    Frames();
    EXPECT_NEAR(renderer.Area(), 200 * 100, 0.5);
}
