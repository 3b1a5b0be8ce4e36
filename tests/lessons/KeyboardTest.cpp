/*
 * Checks the on-screen keyboard built from its template: which keys each locale keeps, how a long
 * press reaches the panel characters, and how the dynamic key follows the answer. Make connects
 * the press and backspace events to one list, `typed`, which the tests read after sending pointer
 * events to single keys. SetLocale comes before a key is looked up by its character, except where
 * a key is removed first to make SetLocale fail.
 */
#include "tests/lessons/LessonFixture.h"

#include "lessons/Keyboard.h"
#include "lessons/KeyboardArt.h"
#include "lessons/KeyboardKey.h"
#include "platform/core/Failure.h"
#include "platform/core/Log.h"
#include "platform/core/Utf.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/frame/FramePalette.h"

#include <set>

namespace tg::test {
namespace {

// The keyboard of the shipped template, shown, over frames of 1/60 s.
class KeyboardTest : public LessonFixture {
protected:
    Keyboard& Make() {
        SceneObject& object = Instantiate(KeyboardArt::Keyboard(FramePalette::Day()), Root("Screen"));
        object.SetActive(true);
        Keyboard& keyboard = *object.GetComponent<Keyboard>();
        keyboard.OnKeyPress.Add([this](const std::string& value, Vector2 at) { typed.emplace_back(value, at); });
        // Backspace carries no position, so it is stored with a zero one to fit the same list as
        // typed characters.
        keyboard.OnBackspace.Add([this] { typed.emplace_back("Backspace", Vector2{}); });
        return keyboard;
    }
    // A key with a parent key sits in that parent's panel, so inPanel tells a panel key from one
    // in the main rows. A missing key throws, which ends the test with its name instead of
    // returning null.
    static KeyboardKey& Key(const Keyboard& keyboard, const std::string& value, bool inPanel = false) {
        for (KeyboardKey* key : keyboard.Keys())
            if (key->value == value && static_cast<bool>(key->parentKey) == inPanel) return *key;
        throw std::runtime_error("no key " + value);
    }
    static std::set<std::string> Values(const Keyboard& keyboard) {
        std::set<std::string> values;
        for (const KeyboardKey* key : keyboard.Keys()) values.insert(key->value);
        return values;
    }
    // Presses the key, holds it, slides to `to` (if any) and lets go.
    void Press(KeyboardKey& key, double hold, KeyboardKey* to = nullptr) {
        // Sends the events straight to the key. The hold happens between down and up, so frames
        // run and a long press can open the panel before the slide.
        PointerEventData data;
        data.position = key.Transform().WorldPosition();
        key.OnPointerDown(data);
        Advance(hold);
        if (to) {
            // A panel that has just opened may not have placed its keys yet; without the rebuild
            // the target position could be out of date.
            LayoutRebuilder::ForceRebuildLayoutImmediate(key.Transform());
            data.position = to->Transform().WorldPosition() + Vector2{0, 300}; // the height does not matter
            key.OnDrag(data);
        }
        key.OnPointerUp(data);
    }

    std::vector<std::pair<std::string, Vector2>> typed;
};

TEST_F(KeyboardTest, EveryLocaleKeepsExactlyItsKeysAndThePanelsThatStillOfferAChoice) {
    // Takes a new keyboard for each locale, so no check depends on what an earlier locale did to
    // the keys.
    for (const KeyboardLocaleData& locale : Keyboard::DefaultLocales()) {
        Keyboard& keyboard = Make();
        ASSERT_TRUE(keyboard.SetLocale(locale.locale));
        std::set<std::string> letters;
        for (const KeyboardKey* key : keyboard.Keys())
            if (!key->isFunctionalKey) letters.insert(key->value);
        std::set<std::string> wanted;
        // Splits the list into characters and not bytes: Utf::Next moves `at` past one character,
        // so "ß", two bytes in UTF-8, stays one entry.
        for (std::size_t at = 0; at < locale.characterList.size();) {
            const std::size_t start = at;
            Utf::Next(locale.characterList, at);
            wanted.insert(locale.characterList.substr(start, at - start));
        }
        EXPECT_EQ(letters, wanted) << static_cast<int>(locale.locale);
        EXPECT_TRUE(Values(keyboard).contains("Backspace"));
        for (const KeyboardKey* key : keyboard.Keys()) {
            // A panel with one key offers nothing to choose, so a remaining panel must hold at
            // least two.
            if (key->specialKeyPanel) {
                EXPECT_GT(key->PanelKeyCount(), 1) << key->value;
            }
        }
    }
    Keyboard& english = Make();
    english.SetLocale(KeyboardLocale::English);
    EXPECT_FALSE(Key(english, "e").specialKeyPanel);
    EXPECT_TRUE(Key(english, "'").specialKeyPanel); // a functional key keeps its panel
}

TEST_F(KeyboardTest, AMissingKeyIsLoggedAndReportedAndTheKeyboardGoesOn) {
    std::vector<std::string> errors, reports;
    const Log::Sink sink = Log::SetSink([&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    const Failure::Reporter reporter =
        Failure::SetReporter([&reports](std::string_view, std::string_view what) { reports.emplace_back(what); });
    Keyboard& keyboard = Make();
    // Takes away a panel key that German needs, before the locale is set, to force the failure.
    Destroy(Key(keyboard, "ß", true).Owner());
    EXPECT_FALSE(keyboard.SetLocale(KeyboardLocale::German));
    // Both are restored before the first ASSERT, which leaves the test at once when it fails and
    // would skip the restoring.
    Log::SetSink(sink);
    Failure::SetReporter(reporter);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), "Missing keyboard key 'ß'!");
    EXPECT_EQ(reports, std::vector<std::string>{"Missing keyboard key 'ß'!"});
    Advance(0.1);
    // The failure does not stop the rest of the locale: other German characters are still there.
    EXPECT_TRUE(Values(keyboard).contains("ä"));
}

TEST_F(KeyboardTest, ALongPressOpensThePanelOnlyInTheFullType) {
    Keyboard& keyboard = Make();
    keyboard.SetLocale(KeyboardLocale::French);
    keyboard.SetKeyboardType(Keyboard::KeyboardType::Simple);
    KeyboardKey& e = Key(keyboard, "e");
    EXPECT_FALSE(e.microShiftImage->Owner().ActiveSelf());
    // Even a full second only types the letter in the simple type.
    Press(e, 1.0);
    EXPECT_FALSE(e.specialKeyPanel->ActiveSelf());
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].first, "e");

    keyboard.SetKeyboardType(Keyboard::KeyboardType::Full);
    EXPECT_TRUE(e.microShiftImage->Owner().ActiveSelf());
    Press(e, 0.3); // released before the gate
    EXPECT_FALSE(e.specialKeyPanel->ActiveSelf());
    EXPECT_EQ(typed.back().first, "e");

    typed.clear();
    KeyboardKey& acute = Key(keyboard, "é", true);
    // 0.55 s is long enough to open the panel where 0.3 s was not. The slide picks "é", but the
    // reported position is that of the pressed "e".
    Press(e, 0.55, &acute);
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].first, "é");
    EXPECT_EQ(typed[0].second, e.Transform().WorldPosition());
    Press(Key(keyboard, "Backspace"), 0.1);
    EXPECT_EQ(typed.back().first, "Backspace");
}

TEST_F(KeyboardTest, TheDynamicKeyTakesTheFirstPanelCharacterOfTheAnswer) {
    Keyboard& keyboard = Make();
    keyboard.SetLocale(KeyboardLocale::English);
    // Both "-" and "'" occur here and "-" comes earlier in the answer, yet "'" wins, so the order
    // of the panel decides.
    keyboard.SetDynamicKey("rock-n-roll's");
    EXPECT_EQ(keyboard.dynamicKey->value, "'");
    keyboard.SetDynamicKey("t-shirt");
    EXPECT_EQ(keyboard.dynamicKey->value, "-");
    // The answer has no panel character, so the key keeps "-" from the call before.
    keyboard.SetDynamicKey("plain");
    EXPECT_EQ(keyboard.dynamicKey->value, "-");
    std::vector<Text*> labels;
    keyboard.dynamicKey->Owner().GetComponentsInChildren(labels, true);
    EXPECT_EQ(labels.front()->text, "-");
}

} // namespace
} // namespace tg::test
