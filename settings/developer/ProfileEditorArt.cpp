/*
 * Builds the widgets of the profile editor in code and stores references to them in the component,
 * which later fills and wires them. A Column helper stacks rows from the top of a panel by keeping
 * a running y. Next places an object at that height, Skip moves on, and End gives the panel its
 * final size. The whole tree is made under an inactive root, which is switched on last.
 */
#include "settings/developer/ProfileEditorArt.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiSystem.h"
#include "settings/developer/ProfileEditor.h"

namespace tg {
namespace {

// Units of the 360-unit-wide column.
constexpr float Width = 160, Row = 20, Gap = 2, Space = 8, FieldWidth = 48, FontSize = 10;
constexpr Color BoxColor = Color::Rgba(30, 30, 30, 200), ButtonColor = Color::Rgba(70, 70, 70, 230);
constexpr int SortingOrder = 32000; // over every dialog

// Lays rows out from the top of a panel.
struct Column {
    SceneObject& panel;
    float y = 0;

    // Does not move y, so two objects can share a row, as the caption and input box in Field do.
    // The caller must Skip the height before the next row. The offset is negative because y grows
    // upwards while the rows run down from the top-left anchor.
    SceneObject& Next(const char* name, float height, float x = 0, float width = Width) {
        SceneObject& object = SceneObject::Create(panel, name);
        RectTransform& t = object.Transform();
        t.SetAnchors({0, 1}, {0, 1});
        t.pivot = {0, 1};
        t.anchoredPosition = {x, -y};
        t.SetSize({width, height});
        return object;
    }
    void Skip(float height) { y += height; }
    // Call it after the last Skip: the panel's height is whatever y has reached. ProfileEditor
    // uses the main panel's height to put the crash panel below it.
    void End() { panel.Transform().SetSize({Width, y}); }
};

SceneObject& Panel(SceneObject& column, const char* name) {
    SceneObject& panel = SceneObject::Create(column, name);
    RectTransform& t = panel.Transform();
    t.SetAnchors({0, 1}, {0, 1});
    t.pivot = {0, 1};
    t.anchoredPosition = {0, 0};
    // Starts hidden; ProfileEditor::ShowPanels switches it on from its flag.
    panel.SetActive(false);
    return panel;
}

Text& Label(SceneObject& parent, const char* text, Color color, Alignment alignment = Alignment::MiddleCenter) {
    SceneObject& object = SceneObject::Create(parent, "Label");
    object.Transform().Stretch();
    // Keeps the text 3 units away from the left and right sides of its parent.
    object.Transform().SetOffsets({3, 0}, {-3, 0});
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = FontSize;
    label.color = color;
    label.alignment = alignment;
    // The text lies over the box that takes the tap, so it must not catch the tap itself.
    label.raycastTarget = false;
    return label;
}

Image& Box(SceneObject& object, Color color) {
    Image& image = object.AddComponent<Image>();
    image.sprite = UiSystem::Get().Shapes().RoundedRect(3);
    image.type = Image::Type::Sliced;
    image.color = color;
    return image;
}

// The button covers the full width. Its background is also its target graphic, so the button's
// state is shown on the box and not on the label.
Button& MakeButton(Column& column, const char* name, const char* text) {
    SceneObject& object = column.Next(name, Row);
    Image& background = Box(object, ButtonColor);
    Button& button = object.AddComponent<Button>();
    button.targetGraphic = &background;
    Label(object, text, Color::White());
    column.Skip(Row + Gap);
    return button;
}

InputField& Field(Column& column, const char* name, const char* caption) {
    // Caption and input share the width of 160: the caption box takes 160 - 48 - 2 = 110, and the
    // input starts at 112 and is 48 wide, which leaves a gap of 2.
    SceneObject& box = column.Next(name, Row, 0, Width - FieldWidth - Gap);
    Box(box, BoxColor).raycastTarget = false;
    Label(box, caption, Color::White(), Alignment::MiddleLeft);
    SceneObject& object = column.Next("Field", Row, Width - FieldWidth, FieldWidth);
    // The name carries the caption, so the six inputs can be told apart in the scene: "Energy" is
    // the caption box and "Energy Field" the input.
    object.SetName(std::string(name) + " Field");
    Image& background = Box(object, Color::Rgba(255, 255, 255, 230));
    auto& field = object.AddComponent<InputField>();
    field.targetGraphic = &background;
    field.textComponent = &Label(object, "", Color::Black(), Alignment::MiddleLeft);
    column.Skip(Row + Gap);
    return field;
}

// An invisible area along one edge of the screen.
SceneObject& Area(SceneObject& canvas, const char* name, Vector2 min, Vector2 max) {
    SceneObject& area = SceneObject::Create(canvas, name);
    // Anchors are fractions of the canvas measured from the bottom left, and zero offsets make the
    // area fill them exactly. With no graphic the area draws nothing; ProfileEditor tests the tap
    // position against its corners itself.
    area.Transform().SetAnchors(min, max).SetOffsets({0, 0}, {0, 0});
    return area;
}

} // namespace

ProfileEditor& ProfileEditorArt::Add(Scene& scene) {
    SceneObject& root = SceneObject::CreateRoot(scene, "ProfileEditor");
    root.SetActive(false); // wired before it wakes
    root.AddComponent<Canvas>().SetSortingOrder(SortingOrder);
    ProfileEditor& editor = root.AddComponent<ProfileEditor>();
    // On a screen of 1000 by 2000, the upper area covers x 250 to 750 and y 1700 to 2000. The four
    // areas do not overlap, so a tap stands for one direction at most.
    editor.uButton = &Area(root, "Up", {0.25f, 0.85f}, {0.75f, 1});
    editor.rButton = &Area(root, "Right", {0.8f, 0.3f}, {1, 0.7f});
    editor.dButton = &Area(root, "Down", {0.25f, 0}, {0.75f, 0.15f});
    editor.lButton = &Area(root, "Left", {0, 0.3f}, {0.2f, 0.7f});

    SceneObject& column = SceneObject::Create(root, "Column");
    editor.column = &column;

    SceneObject& main = Panel(column, "Main");
    editor.mainPanel = &main;
    Column rows{main};
    const char* captions[] = {"Offline", "Energy", "Coins", "Memorizing", "Listening", "Spelling"};
    // The index joins each caption to a value in ProfileEditor, so the captions must keep the
    // order of its fields. The last three stand for the learn, listen and write levels.
    for (std::size_t i = 0; i < editor.fields.size(); ++i) editor.fields[i] = &Field(rows, captions[i], captions[i]);
    {
        SceneObject& object = rows.Next("Weekly Reminder", Row);
        Box(object, Color::Rgba(230, 230, 230, 230));
        Toggle& toggle = object.AddComponent<Toggle>();
        SceneObject& check = SceneObject::Create(object, "Check");
        check.Transform().SetAnchors({0, 0.5f}, {0, 0.5f});
        check.Transform().anchoredPosition = {10, 0};
        check.Transform().SetSize({12, 12});
        Image& mark = Box(check, Color::Rgba(40, 120, 220));
        mark.raycastTarget = false;
        toggle.graphic = &mark;
        Text& label = Label(object, "Weekly Reminder", Color::Black(), Alignment::MiddleLeft);
        // Replaces the usual inset of 3 on the left, so the text clears the check mark.
        label.Owner().Transform().SetOffsets({20, 0}, {-3, 0});
        editor.weeklyReminderToggle = &toggle;
        rows.Skip(Row + Gap);
    }
    auto& b = editor.buttons;
    b.save = &MakeButton(rows, "Save Changes", "Save Changes");
    rows.Skip(Space);
    b.fetchRemoteConfig = &MakeButton(rows, "Fetch Remote Config", "Fetch Remote Config");
    b.loadDictionary = &MakeButton(rows, "Load Dictionary", "Load Dictionary");
    b.testCrashalitics = &MakeButton(rows, "Test Crashalitics", "Test Crashalitics");
    rows.Skip(Space);
    b.syncUserProgress = &MakeButton(rows, "Sync User Progress", "Sync User Progress");
    b.showSyncPopup = &MakeButton(rows, "Show Sync Popup", "Show Sync Popup");
    rows.Skip(Space);
    b.simulateWordProgress = &MakeButton(rows, "Simulate Word Progress", "Simulate Word Progress");
    b.resetWordProgress = &MakeButton(rows, "Reset Word Progress", "Reset Word Progress");
    rows.Skip(Space);
    b.close = &MakeButton(rows, "Close", "Close");
    // The rows add up to 384: seven rows for inputs and reminder and nine buttons at 22 each make
    // 352, and four spaces of 8 add 32.
    rows.End();

    SceneObject& crash = Panel(column, "Crash");
    editor.crashPanel = &crash;
    Column crashRows{crash};
    {
        SceneObject& note = crashRows.Next("Note", 3 * Row);
        Box(note, Color::Black()).raycastTarget = false;
        // The label fills the note, which is three rows high to leave room for the text to wrap.
        Label(note, "Do not forget to restart app so Crashalitics can send crash reports!", Color::White());
        crashRows.Skip(3 * Row + Gap);
    }
    b.basicException = &MakeButton(crashRows, "Basic Exception", "Basic Exception");
    b.coroutineException = &MakeButton(crashRows, "Coroutine Exception", "Coroutine Exception");
    b.prefabException = &MakeButton(crashRows, "Prefab Exception", "Prefab Exception");
    b.threadException = &MakeButton(crashRows, "Thread Exception", "Thread Exception");
    crashRows.Skip(Space);
    b.closeCrash = &MakeButton(crashRows, "Close", "Close");
    crashRows.End();

    // Switched on only when all references are set, since Start and Wire read them and Wire skips
    // a widget that is unset.
    root.SetActive(true);
    return editor;
}

} // namespace tg
