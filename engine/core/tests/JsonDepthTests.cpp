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

} // namespace
} // namespace engine
