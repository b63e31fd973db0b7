// What the readers of the animation documents take: a JSON object only. A document that parses
// but is an array, a number or a text is refused, with the reader's own line.
#include "engine/anim/AnimationClip.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/anim/SkeletonData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

TEST(AnimationDocuments, JsonThatIsNoObjectIsRefusedWithTheReadersLine)
{
    struct Reader {
        const char* what;
        std::function<bool(std::string_view, std::string*)> read; // whether it gave a result
        const char* line;
    };
    const Reader readers[] = {
        {"skeleton", [](std::string_view doc, std::string* error) { return bool(SkeletonData::FromJson(doc, "hero", error)); },
         "SkeletonData 'hero': the skeleton document is not a JSON object"},
        {"clip", [](std::string_view doc, std::string* error) { return bool(AnimationClip::FromJson(doc, error)); },
         "AnimationClip: the clip document is not a JSON object"},
        {"controller",
         [](std::string_view doc, std::string* error) { return bool(RuntimeAnimatorController::FromJson(doc, error)); },
         "RuntimeAnimatorController: the controller document is not a JSON object"},
    };
    for (const Reader& reader : readers) {
        for (const char* doc : {R"([{"name": "idle"}])", "[]", "42", R"("idle")"}) {
            SCOPED_TRACE(std::string(reader.what) + " " + doc);
            std::string error;
            EXPECT_FALSE(reader.read(doc, &error));
            EXPECT_EQ(error, reader.line);
        }
        // The smallest object is taken.
        std::string error;
        EXPECT_TRUE(reader.read("{}", &error)) << reader.what << ": " << error;
    }
}

// A whole number of a document is taken by its whole part while it fits an int; one beyond an
// int's range (whose conversion is undefined) reads as the field's default.
TEST(AnimationDocuments, WholeNumbersBeyondAnIntReadAsTheirDefault)
{
    struct Case {
        const char* number;
        int read;
    };
    const Case cases[] = {{"7", 7}, {"7.9", 7}, {"-3.5", -3}, {"1e30", 0}, {"-1e300", 0}, {"4294967297", 0}, {"2147483648.0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        auto controller = RuntimeAnimatorController::FromJson(
            std::string(R"({"parameters": [{"name": "count", "type": "Int", "default": )") + c.number + "}]}");
        ASSERT_TRUE(controller);
        ASSERT_EQ(controller->parameters.size(), 1u);
        EXPECT_EQ(controller->parameters[0].defaultInt, c.read);
        auto clip = AnimationClip::FromJson(std::string(R"({"events": [{"time": 0, "function": "Hit", "int": )") + c.number + "}]}");
        ASSERT_TRUE(clip);
        ASSERT_EQ(clip->Events().size(), 1u);
        EXPECT_EQ(clip->Events()[0].intParameter, c.read);
    }
}

} // namespace
} // namespace engine
