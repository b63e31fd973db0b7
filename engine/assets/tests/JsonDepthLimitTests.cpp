#include "engine/assets/DataAssets.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/assets/SceneDocument.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

#include <functional>

namespace engine::test {
namespace {

using ::testing::HasSubstr;

class JsonDepthLimitTest : public EngineTest {};

// A document whose "objects" hold `depth` levels of nested arrays.
std::string Nested(int depth)
{
    return R"({"name":"Deep","objects":[{"id":"a","name":"A","deep":)" + std::string(size_t(depth), '[') +
           std::string(size_t(depth), ']') + "}]}";
}

TEST_F(JsonDepthLimitTest, DocumentsAndCatalogsNestedTooDeepAreRefusedWithAReason)
{
    struct Parser {
        const char* name;
        std::function<bool(const std::string&, std::string&)> parse;
    };
    const Parser parsers[] = {
        {"scene document", [](const std::string& t, std::string& e) { return SceneDocument::Parse(t, &e) != nullptr; }},
        {"prefab", [](const std::string& t, std::string& e) { return Prefab::Parse(t, &e) != nullptr; }},
        {"catalog", [](const std::string& t, std::string& e) { return ResourceLocator::Parse(t, "c", &e) != nullptr; }},
        {"data asset", [](const std::string& t, std::string& e) { return DataAssets::Parse(t, nullptr, &e) != nullptr; }},
    };
    for (const Parser& p : parsers) {
        SCOPED_TRACE(p.name);
        for (int depth : {10000, 300}) {
            std::string error;
            EXPECT_FALSE(p.parse(Nested(depth), error));
            EXPECT_THAT(error, HasSubstr("nested deeper than 256 levels"));
        }
        // Within the limit the parser gets to judge the content itself.
        std::string error;
        p.parse(Nested(200), error);
        EXPECT_THAT(error, ::testing::Not(HasSubstr("nested deeper")));
    }
}

} // namespace
} // namespace engine::test
