#include "app/ExitError.h"
#include "app/Script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tg {
namespace {

using Kind = ScriptStep::Kind;
using ::testing::HasSubstr;

TEST(Script, ParsesEveryStepAndKeepsLineNumbers) {
    const auto steps = Script::Parse(R"(# a comment
wait 1.5
frames 3

  tap Canvas/Panel/Ok
back
key return
focus off
load TextSample
expect scene Main
expect active Canvas/Panel false
expect text Canvas/Title   Hello,  world
expect text Canvas/Empty ""
dump out/tree one.json
screenshot shot.png
type Canvas/Search/Field " か "
quit
)",
                                     "s.txt");
    ASSERT_EQ(steps.size(), 15u);
    EXPECT_EQ(steps[0].kind, Kind::Wait);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_DOUBLE_EQ(steps[0].seconds, 1.5);
    EXPECT_EQ(steps[1].frames, 3);
    EXPECT_EQ(steps[2].kind, Kind::Tap);
    EXPECT_EQ(steps[2].line, 5);
    EXPECT_EQ(steps[2].argument, "Canvas/Panel/Ok");
    EXPECT_EQ(steps[3].kind, Kind::Back);
    EXPECT_EQ(steps[4].key, Key::Return);
    EXPECT_EQ(steps[5].kind, Kind::Focus);
    EXPECT_FALSE(steps[5].flag);
    EXPECT_EQ(steps[6].kind, Kind::Load);
    EXPECT_EQ(steps[6].argument, "TextSample");
    EXPECT_EQ(steps[7].kind, Kind::ExpectScene);
    EXPECT_EQ(steps[8].kind, Kind::ExpectActive);
    EXPECT_FALSE(steps[8].flag);
    EXPECT_EQ(steps[9].text, "Hello,  world");
    EXPECT_EQ(steps[10].text, "");
    EXPECT_EQ(steps[11].argument, "out/tree one.json");
    EXPECT_EQ(steps[12].kind, Kind::Screenshot);
    EXPECT_EQ(steps[13].kind, Kind::Type);
    EXPECT_EQ(steps[13].argument, "Canvas/Search/Field");
    EXPECT_EQ(steps[13].text, " か ");
    EXPECT_EQ(steps[14].kind, Kind::Quit);
}

TEST(Script, AcceptsWindowsLineEnds) {
    const auto steps = Script::Parse("frames 2\r\nexpect text A b c\r\n", "s");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].text, "b c");
}

TEST(Script, AQuotedPathMayHoldSpaces) {
    const auto steps = Script::Parse("tap \"Map/Level 1/Lesson1 Button\"\n"
                                     "expect text \"Map/Level 1/Title\" \"Level 1\"\n", "s");
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].argument, "Map/Level 1/Lesson1 Button");
    EXPECT_EQ(steps[1].argument, "Map/Level 1/Title");
    EXPECT_EQ(steps[1].text, "Level 1");
}

TEST(Script, MalformedLinesNameTheLine) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"tapp X", "s.txt:2: unknown step 'tapp'"},
        {"wait", "s.txt:2: missing seconds"},
        {"wait soon", "s.txt:2: seconds must be a positive number, not 'soon'"},
        {"wait -1", "s.txt:2: seconds must be a positive number"},
        {"frames 0", "s.txt:2: frame count must be a positive number"},
        {"frames 2.5", "s.txt:2: frame count must be a positive number"},
        {"seed", "s.txt:2: missing seed"},
        {"seed 0", "s.txt:2: seed must be a positive number"},
        {"seed 4294967296", "s.txt:2: seed must be a positive number"},
        {"tap", "s.txt:2: missing object path"},
        {"tap A B", "s.txt:2: unexpected 'B'"},
        {"back now", "s.txt:2: unexpected 'now'"},
        {"key Hyper", "s.txt:2: unknown key 'Hyper'"},
        {"focus maybe", "s.txt:2: expected 'on' or 'off', not 'maybe'"},
        {"expect", "s.txt:2: missing what to expect"},
        {"expect colour A red", "s.txt:2: unknown expectation 'colour'"},
        {"expect active A yes", "s.txt:2: expected 'true' or 'false', not 'yes'"},
        {"expect text A", "s.txt:2: missing text"},
        {"type A", "s.txt:2: missing text"},
        {"screenshot", "s.txt:2: missing file"},
    };
    for (const auto& [line, message] : cases) {
        SCOPED_TRACE(line);
        try {
            Script::Parse(std::string("# first\n") + line + "\n", "s.txt");
            ADD_FAILURE() << "accepted";
        } catch (const ExitError& e) {
            EXPECT_EQ(e.Code(), exit_code::Usage);
            EXPECT_THAT(e.what(), HasSubstr(message));
        }
    }
}

TEST(Script, AMissingFileIsAUsageError) {
    try {
        Script::Load("/nonexistent/s.txt");
        FAIL() << "loaded";
    } catch (const ExitError& e) {
        EXPECT_EQ(e.Code(), exit_code::Usage);
        EXPECT_THAT(e.what(), HasSubstr("cannot read script file '/nonexistent/s.txt'"));
    }
}

} // namespace
} // namespace tg
