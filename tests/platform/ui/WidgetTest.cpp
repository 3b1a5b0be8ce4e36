#include "UiFixture.h"

#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

using namespace tg;
using namespace tg::test;

class WidgetTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = &MakeCanvas();
    }
    SceneObject* root = nullptr;
};

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
    SceneObject& row = Child(*root, "Row", {900, 100});
    ToggleGroup& group = row.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> events;
    for (int i = 0; i < 3; ++i) {
        SceneObject& o = Child(row, std::string(1, static_cast<char>('A' + i)));
        o.Transform().anchoredPosition = {-300.f + 300.f * i, 0};
        o.AddComponent<Image>();
        Toggle& t = o.AddComponent<Toggle>();
        t.graphic = &Child(o, "Check").AddComponent<Image>();
        t.SetGroup(&group);
        t.onValueChanged.Add([&events, i](bool on) { events.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    auto on = [&] {
        std::string s;
        for (Toggle* t : toggles) s += t->IsOn() ? '1' : '0';
        return s;
    };
    const Vector2 at[3] = {{240, 960}, {540, 960}, {840, 960}};
    Frames();
    Tap(at[0]);
    EXPECT_EQ(on(), "100");
    Tap(at[1]);
    EXPECT_EQ(on(), "010");
    Tap(at[1]);
    EXPECT_EQ(on(), "010") << "the last one on stays on";
    EXPECT_EQ(events, (std::vector<std::string>{"0+", "0-", "1+"}));
    EXPECT_FALSE(toggles[0]->graphic->Enabled());
    EXPECT_TRUE(toggles[1]->graphic->Enabled());

    toggles[2]->SetIsOn(true, false);
    EXPECT_EQ(on(), "001");
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
    group.allowSwitchOff = true;
    Tap(at[2]);
    EXPECT_EQ(on(), "000");
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(WidgetTest, SliderTakesItsValueFromThePressPoint) {
    struct Case {
        Slider::Direction direction;
        bool whole;
        Vector2 press;
        float value;
    };
    using D = Slider::Direction;
    // A 400 x 400 slider in the middle: x and y run over 340..740 and 760..1160.
    const Case cases[] = {
        {D::LeftToRight, false, {440, 960}, 2.5f},
        {D::LeftToRight, true, {440, 960}, 2},   // half to even
        {D::LeftToRight, true, {490, 960}, 4},
        {D::LeftToRight, false, {100, 960}, 0},  // clamped
        {D::RightToLeft, false, {440, 960}, 7.5f},
        {D::BottomToTop, false, {540, 1060}, 7.5f},
        {D::TopToBottom, false, {540, 1060}, 2.5f},
    };
    for (const Case& c : cases) {
        Engine::Get().Reset();
        SceneObject& o = Child(MakeCanvas(), "Slider", {400, 400});
        o.AddComponent<Image>();
        Slider& slider = o.AddComponent<Slider>();
        SceneObject& fillArea = Child(o, "FillArea");
        fillArea.Transform().Stretch();
        SceneObject& fill = Child(fillArea, "Fill");
        fill.Transform().Stretch();
        SceneObject& handleArea = Child(o, "HandleArea");
        handleArea.Transform().Stretch();
        SceneObject& handle = Child(handleArea, "Handle", {40, 40});
        slider.fillRect = fill;
        slider.handleRect = handle;
        slider.direction = c.direction;
        slider.SetRange(0, 10);
        slider.SetWholeNumbers(c.whole);
        std::vector<float> changes;
        slider.onValueChanged.Add([&](float v) { changes.push_back(v); });
        Frames();
        Input::PointerDown(0, c.press);
        Frames();
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.direction) << " " << c.whole << " " << c.press.x);
        EXPECT_FLOAT_EQ(slider.Value(), c.value);
        EXPECT_EQ(changes.size(), c.value == 0 ? 0u : 1u);
        const bool across = c.direction == D::LeftToRight || c.direction == D::RightToLeft;
        const bool reversed = c.direction == D::RightToLeft || c.direction == D::TopToBottom;
        const float n = slider.NormalizedValue();
        const Vector2 fillMin = fill.Transform().anchorMin, fillMax = fill.Transform().anchorMax;
        EXPECT_FLOAT_EQ(across ? fillMin.x : fillMin.y, reversed ? 1 - n : 0);
        EXPECT_FLOAT_EQ(across ? fillMax.x : fillMax.y, reversed ? 1 : n);
        EXPECT_FLOAT_EQ(across ? handle.Transform().anchorMin.x : handle.Transform().anchorMin.y, reversed ? 1 - n : n);
    }
}

TEST_F(WidgetTest, SliderFollowsADrag) {
    SceneObject& o = Child(*root, "Slider", {400, 40});
    o.AddComponent<Image>();
    Slider& slider = o.AddComponent<Slider>();
    Drag({340, 960}, {640, 960}, 6);
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
}

class InputFieldTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        SceneObject& o = Child(*root, "Field", {600, 100});
        o.AddComponent<Image>();
        field = &o.AddComponent<InputField>();
        SceneObject& label = Child(o, "Text");
        label.Transform().Stretch();
        field->textComponent = &label.AddComponent<Text>();
        SceneObject& hint = Child(o, "Placeholder");
        hint.Transform().Stretch();
        field->placeholder = &hint.AddComponent<Text>();
        field->onValueChanged.Add([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.Add([this](const std::string& s) { ended.push_back(s); });
        Frames();
    }
    void Type(const std::string& text) {
        Input::TextInput(text);
        Frames();
    }
    void Press(Key key) {
        Input::KeyDown(key);
        Frames();
        Input::KeyUp(key);
    }

    InputField* field = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, EditsWhileFocused) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    Tap({540, 960});
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(field->textComponent->Owner().Find("Caret")->ActiveSelf());
    Type("ab");
    Type("ç");
    Press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "ab");
    EXPECT_EQ(field->textComponent->text, "ab");
    EXPECT_FALSE(field->placeholder->Enabled());
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abç", "ab"}));
    Press(Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(field->textComponent->Owner().Find("Caret")->ActiveSelf());
    EXPECT_EQ(ended, std::vector<std::string>{"ab"});

    Tap({540, 960});
    Tap({540, 200}); // elsewhere
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended.size(), 2u);
    field->SetText("");
    EXPECT_TRUE(field->placeholder->Enabled());
}

TEST_F(InputFieldTest, ContentTypeAndLimitFilterTyping) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* text;
        const char* shown;
    };
    using T = InputField::ContentType;
    const Case cases[] = {
        {T::Standard, 0, "<b>x\n", "<b>x", "<b>x"},
        {T::IntegerNumber, 0, "-12a3-", "-123", "-123"},
        {T::EmailAddress, 0, "a@b@c.d é", "a@bc.d", "a@bc.d"},
        {T::Standard, 3, "日本語です", "日本語", "日本語"},
        {T::Standard, 3, "😀ab", "😀a", "😀a"}, // the emoji counts two UTF-16 units
        {T::Password, 0, "pw1", "pw1", "***"},
    };
    for (const Case& c : cases) {
        field->contentType = c.type;
        field->characterLimit = c.limit;
        field->SetText("");
        Tap({540, 960});
        Type(c.typed);
        EXPECT_EQ(field->GetText(), c.text) << c.typed;
        EXPECT_EQ(field->textComponent->text, c.shown) << c.typed;
        EXPECT_FALSE(field->textComponent->richText);
        field->DeactivateInputField();
    }
}
