#include "engine/core/JsonDepth.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(JsonDepth, CountsNestingOutsideStringsWithoutRecursing)
{
    struct Case {
        std::string text;
        int depth;
    };
    const Case cases[] = {
        {"", 0},
        {"42", 0},
        {"[]", 1},
        {R"({"a":[{"b":[]}]})", 4},
        {R"(["[[[[", "\"[[["])", 1},
        {R"({"a":"}}}}"} [[]])", 2},
        {"]]]][[", 2},
        {std::string(100000, '['), kMaxJsonDepth + 1}, // counting stops past the cap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(JsonDepth(c.text), c.depth);
    }
    EXPECT_EQ(JsonDepth(std::string(1000, '{'), 5000), 1000);
    EXPECT_TRUE(JsonDepthWithin(std::string(256, '[') + std::string(256, ']')));
    EXPECT_FALSE(JsonDepthWithin(std::string(257, '[') + std::string(257, ']')));
}

// The cap is what a document may weigh: one of exactly that many bytes is taken, one byte more
// refused with its size, by the weighing alone and by the check every reader asks first.
TEST(JsonDepth, ADocumentOfExactlyTheCapIsTakenAndOneByteMoreRefused)
{
    struct Case {
        size_t size;
        bool refused;
    };
    for (const Case& c : {Case{0, false}, Case{kMaxDocumentBytes - 1, false}, Case{kMaxDocumentBytes, false},
                          Case{kMaxDocumentBytes + 1, true}}) {
        SCOPED_TRACE(c.size);
        const std::string why = DocumentTooLarge(c.size, "scene");
        EXPECT_EQ(!why.empty(), c.refused) << why;
        if (c.refused) {
            EXPECT_NE(why.find("the scene is " + std::to_string(c.size) + " bytes"), std::string::npos) << why;
        }
        const std::string text(c.size, ' ');
        EXPECT_EQ(!DocumentRefused(text).empty(), c.refused);
    }
}

} // namespace
} // namespace engine
