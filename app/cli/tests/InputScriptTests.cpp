/*
 * Each test hands a short script to InputScript::Parse and checks the commands that come back,
 * field by field, so together they fix the script language: its words, quoting, comments, defaults
 * and error messages. No engine is started and no command is played. Tests of good scripts assert
 * Ok() before they index the commands, since a failed parse leaves that list empty. Describe() is
 * checked beside the parsed fields because it has to give back a readable line without revealing
 * typed text. Bad scripts run through one parameterized test fed by a table of text, line and
 * message.
 */
#include "app/cli/InputScript.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

namespace Velmora::Cli {
namespace {

using Kind = ScriptCommand::Kind;

TEST(InputScriptTest, ReadsEveryCommandWithItsArguments)
{
    auto script = InputScript::Parse(R"(# a comment line

   wait 12
until Play
until "Main Camera" 30   # a trailing comment
tap Canvas/Panel/Play
tap 10.5,20
drag Handle 300,400
drag 1,2 3,4 9
type Name  Ada  Lovelace   # after white space, # starts a comment
type Mail "a #1@example.com"
key Escape
answer 1
seed 4294967295
shot out/first.png
)");
    ASSERT_TRUE(script.Ok()) << script.errorLine << ": " << script.error;
    const auto& c = script.commands;
    // Fifteen lines less the comment and the blank one. The assertion is fatal because the checks
    // below index up to c[12].
    ASSERT_EQ(c.size(), 13u);

    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].frames, 12);
    // Lines count from 1 and include comments and blanks, so the first command reports 3, not 1.
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::Until);
    EXPECT_EQ(c[1].target.objectName, "Play");
    EXPECT_EQ(c[1].frames, InputScript::kDefaultUntilFrames);
    EXPECT_EQ(c[2].target.objectName, "Main Camera");
    EXPECT_EQ(c[2].frames, 30);
    EXPECT_EQ(c[3].kind, Kind::Tap);
    EXPECT_EQ(c[3].target.objectName, "Canvas/Panel/Play");
    EXPECT_TRUE(c[4].target.IsPoint());
    EXPECT_EQ(c[4].target.point, engine::Vector2(10.5f, 20));
    EXPECT_EQ(c[5].kind, Kind::Drag);
    EXPECT_EQ(c[5].target.objectName, "Handle");
    EXPECT_EQ(c[5].to.point, engine::Vector2(300, 400));
    EXPECT_EQ(c[5].frames, InputScript::kDefaultDragSteps);
    EXPECT_EQ(c[6].target.point, engine::Vector2(1, 2));
    EXPECT_EQ(c[6].frames, 9);
    EXPECT_EQ(c[7].kind, Kind::Type);
    EXPECT_EQ(c[7].target.objectName, "Name");
    // The white space before the text and before the trailing comment is dropped, while the two
    // spaces inside the text stay.
    EXPECT_EQ(c[7].text, "Ada  Lovelace");
    EXPECT_EQ(c[8].text, "a #1@example.com");
    EXPECT_EQ(c[9].key, engine::KeyCode::Escape);
    EXPECT_EQ(c[10].button, 1);
    // The largest value 32 unsigned bits hold; one more is among the bad lines below.
    EXPECT_EQ(c[11].seed, 4294967295u);
    EXPECT_EQ(c[12].text, "out/first.png");
    EXPECT_EQ(c[12].line, 15);
}

TEST(InputScriptTest, AKeyTypesWhatItsKeyTypesOnAKeyboard)
{
    struct Case {
        const char* line;
        engine::KeyCode key;
        bool shift;
        const char* text;
        const char* described;
    };
    // A character that needs shift gives the key it sits on plus shift: "@" is Alpha2 with shift,
    // "M" is M with shift. A key name gives the character it types, so Alpha1 yields "1" and is
    // described as "key 1", while Return and Backspace yield no text. A character without a key
    // code, such as "é", keeps KeyCode::None and travels as text alone.
    const Case cases[] = {
        {"key a", engine::KeyCode::A, false, "a", "key a"},
        {"key M", engine::KeyCode::M, true, "M", "key M"},
        {"key @", engine::KeyCode::Alpha2, true, "@", "key @"},
        {"key .", engine::KeyCode::Period, false, ".", "key ."},
        {"key -", engine::KeyCode::Minus, false, "-", "key -"},
        {"key 7", engine::KeyCode::Alpha7, false, "7", "key 7"},
        {"key A", engine::KeyCode::A, true, "A", "key A"},
        {"key Alpha1", engine::KeyCode::Alpha1, false, "1", "key 1"},
        {"key Space", engine::KeyCode::Space, false, " ", "key Space"},
        {"key Return", engine::KeyCode::Return, false, "", "key Return"},
        {"key Backspace", engine::KeyCode::Backspace, false, "", "key Backspace"},
        {"key é", engine::KeyCode::None, false, "é", "key é"},
    };
    for (const auto& c : cases) {
        auto script = InputScript::Parse(c.line);
        ASSERT_TRUE(script.Ok()) << c.line << ": " << script.error;
        ASSERT_EQ(script.commands.size(), 1u) << c.line;
        const auto& command = script.commands[0];
        EXPECT_EQ(command.key, c.key) << c.line;
        EXPECT_EQ(command.shift, c.shift) << c.line;
        EXPECT_EQ(command.text, c.text) << c.line;
        EXPECT_EQ(command.Describe(), c.described) << c.line;
    }
}

TEST(InputScriptTest, ReadsAScrollOfTheWheelOverAnObjectOrAPoint)
{
    auto script = InputScript::Parse("scroll Menu/List -3\nscroll 10,20 1.5\n");
    ASSERT_TRUE(script.Ok()) << script.error;
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].kind, Kind::Scroll);
    EXPECT_EQ(script.commands[0].target.objectName, "Menu/List");
    // The sign survives parsing, and the second line shows that a fraction of a notch is accepted.
    EXPECT_EQ(script.commands[0].notches, -3);
    EXPECT_EQ(script.commands[0].Describe(), "scroll Menu/List -3");
    EXPECT_EQ(script.commands[1].target.point, engine::Vector2(10, 20));
    EXPECT_EQ(script.commands[1].notches, 1.5f);
}

TEST(InputScriptTest, DescribesALineWithoutTheTypedText)
{
    auto script = InputScript::Parse("type Password hunter2\ndrag \"Big Button\" 5,6\n");
    ASSERT_TRUE(script.Ok());
    EXPECT_EQ(script.commands[0].Describe(), "type Password");
    // The name gets its quotes back because it holds a space, and the default step count is
    // written out as the last 5.
    EXPECT_EQ(script.commands[1].Describe(), "drag \"Big Button\" 5,6 5");
}

// Any points between the first and the last; past two points, a bare number last is the steps
// of each leg, and a quoted one a name.
TEST(InputScriptTest, ADragPassesEveryPointBetweenItsEnds)
{
    struct Case {
        const char* line;
        std::vector<std::string> points; // as each describes itself
        int steps;
    };
    // The last two rows differ only in how many points come before the 9: after A and B it is the
    // step count, but after A alone it is needed as the second point and becomes a name.
    // Describe() drops the quotes around "9", as it has no space.
    const Case cases[] = {
        {"drag Handle 1,2 \"Big Button\" 3,4 7", {"Handle", "1,2", "\"Big Button\"", "3,4"}, 7},
        {"drag 1,2 3,4 5,6", {"1,2", "3,4", "5,6"}, InputScript::kDefaultDragSteps},
        {"drag A B C D E", {"A", "B", "C", "D", "E"}, InputScript::kDefaultDragSteps},
        {"drag A B \"9\"", {"A", "B", "9"}, InputScript::kDefaultDragSteps},
        {"drag A B 9", {"A", "B"}, 9},
        {"drag A 9", {"A", "9"}, InputScript::kDefaultDragSteps},
    };
    for (const auto& c : cases) {
        auto script = InputScript::Parse(c.line);
        ASSERT_TRUE(script.Ok()) << c.line << ": " << script.error;
        ASSERT_EQ(script.commands.size(), 1u) << c.line;
        const auto& command = script.commands[0];
        std::vector<std::string> points;
        for (const ScriptTarget* point : command.DragPoints()) points.push_back(point->Describe());
        EXPECT_EQ(points, c.points) << c.line;
        EXPECT_EQ(command.frames, c.steps) << c.line;
    }
    auto script = InputScript::Parse("drag Handle 1,2 \"Big Button\" 3,4 7");
    EXPECT_EQ(script.commands[0].Describe(), "drag Handle 1,2 \"Big Button\" 3,4 7");
}

TEST(InputScriptTest, AQuotedPointIsAName)
{
    // Quoting is how a script reaches an object whose name looks like coordinates.
    auto script = InputScript::Parse("tap \"1,2\"\n");
    ASSERT_TRUE(script.Ok());
    EXPECT_EQ(script.commands[0].target.objectName, "1,2");
}

struct BadLine {
    const char* text;
    int line;
    const char* why;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in BadLine's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.text; }

class InputScriptErrorTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(InputScriptErrorTest, NamesTheFirstLineThatDoesNotParse)
{
    auto script = InputScript::Parse(GetParam().text);
    EXPECT_FALSE(script.Ok());
    // One bad line discards the whole script: in "wait 1\nfly away" the valid wait is not kept
    // either.
    EXPECT_TRUE(script.commands.empty());
    EXPECT_EQ(script.errorLine, GetParam().line);
    EXPECT_THAT(script.error, ::testing::HasSubstr(GetParam().why));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, InputScriptErrorTest,
    ::testing::Values(BadLine{"wait 1\nfly away\n", 2, "unknown command \"fly\""},
                      BadLine{"Wait 1\n", 1, "unknown command \"Wait\""},
                      BadLine{"wait\n", 1, "wait takes a number of frames"},
                      BadLine{"wait -1\n", 1, "not \"-1\""},
                      BadLine{"wait 1 2\n", 1, "wait takes a number of frames"},
                      BadLine{"until\n", 1, "until takes an object name"},
                      BadLine{"until Play soon\n", 1, "not \"soon\""},
                      BadLine{"tap\n", 1, "tap takes an object name or a point"},
                      BadLine{"drag Handle\n", 1, "drag takes two object names or points"},
                      BadLine{"drag A B 0\n", 1, "a number of steps (1 or more)"},
                      BadLine{"drag A B C -2\n", 1, "a number of steps (1 or more), not \"-2\""},
                      BadLine{"drag A B 2.5\n", 1, "a number of steps (1 or more), not \"2.5\""},
                      BadLine{"type Name\n", 1, "type takes an object name and a text"},
                      BadLine{"key\n", 1, "key takes a key name"},
                      BadLine{"key Hyper\n", 1, "no key is named \"Hyper\""},
                      BadLine{"scroll Menu\n", 1, "scroll takes an object name or a point x,y and a number of wheel notches"},
                      BadLine{"scroll Menu 0\n", 1, "scroll takes a number of wheel notches other than 0"},
                      BadLine{"answer yes\n", 1, "answer takes a button number"},
                      BadLine{"seed 4294967296\n", 1, "seed takes a number from 0 to 4294967295"},
                      BadLine{"shot\n", 1, "shot takes a file name"},
                      BadLine{"# fine\ntap \"Open\n", 2, "a double quote is not closed"}), engine::testing::NamedBy(&BadLine::text));

} // namespace
} // namespace Velmora::Cli
