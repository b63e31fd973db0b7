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

} // namespace
} // namespace engine
