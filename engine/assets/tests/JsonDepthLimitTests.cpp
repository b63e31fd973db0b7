/*
 * Feeds JSON that is nested too deeply or is too large to the engine's document readers, and
 * checks that each refusal gives its reason and that nesting within the limit does not give that
 * reason. The documents are built in memory from a small wrapper around a run of brackets or a
 * long string. Parsers and asset decoders report through an error string, which is matched
 * directly. The FromJson readers are called without one, so their reason is looked for in the
 * fixture's log, which is cleared just before so that earlier entries do not count.
 */
#include "engine/anim/AnimationClip.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/anim/SkeletonAtlas.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/DataAssets.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/assets/SceneDocument.h"
#include "engine/core/JsonDepth.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/testing/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <typeindex>

namespace engine::test {
namespace {

using ::testing::HasSubstr;

class JsonDepthLimitTest : public EngineTest {};

// A document whose "objects" hold `depth` levels of nested arrays.
std::string Nested(int depth)
{
    // The wrapper has three levels of its own open around the arrays (the outer object, the
    // "objects" array and its one element), so Nested(200) reaches 203 levels and Nested(300)
    // reaches 303, on either side of 256.
    return R"({"name":"Deep","objects":[{"id":"a","name":"A","deep":)" + std::string(size_t(depth), '[') +
           std::string(size_t(depth), ']') + "}]}";
}

TEST_F(JsonDepthLimitTest, DocumentsAndCatalogsNestedTooDeepAreRefusedWithAReason)
{
    struct Parser {
        const char* name;
        // True when the parser returned a document; the second argument receives the reason when
        // it did not.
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
        // 300 is a little past the limit and 10000 far past it; both must end in the same reason.
        for (int depth : {10000, 300}) {
            std::string error;
            EXPECT_FALSE(p.parse(Nested(depth), error));
            EXPECT_THAT(error, HasSubstr("nested deeper than 256 levels"));
        }
        // Within the limit the parser gets to judge the content itself.
        std::string error;
        // The result is ignored on purpose: a parser may still refuse this document for its
        // content, and just the wording of the reason matters here.
        p.parse(Nested(200), error);
        EXPECT_THAT(error, ::testing::Not(HasSubstr("nested deeper")));
    }
}

// The content documents that games carry beside their scenes, each read by its decoder as a
// bundle reads it: one nested 100,000 levels deep (some 200 KB) is refused with the reason and no
// crash, and so is one past the document cap; within both the reader judges the content itself.
TEST_F(JsonDepthLimitTest, EveryContentDocumentIsRefusedWhenTooDeepOrTooLarge)
{
    struct Reader {
        const char* name;
        std::type_index type;
        // Handed to Decode as the document's file name and expected back inside the error.
        const char* file;
        // A document of the reader's own shape with `inner` at a place its reader walks.
        std::string (*shape)(const std::string& inner);
    };
    const Reader readers[] = {
        {"skeleton atlas", typeid(SkeletonAtlas), "Game/hero.atlas.json",
         [](const std::string& in) { return R"({"texture":"hero.png","regions":{"a":{"rect":)" + in + "}}}"; }},
        {"sprite atlas", typeid(SpriteAtlas), "Game/icons.spriteatlas.json",
         [](const std::string& in) { return R"({"pages":[{"texture":"a.png","regions":{"a":{"rect":)" + in + "}}}]}"; }},
        {"sprite", typeid(Sprite), "Game/star.sprite.json",
         [](const std::string& in) { return R"({"texture":"star.png","rect":)" + in + "}"; }},
        {"skeleton", typeid(SkeletonData), "Game/hero.skel.json",
         [](const std::string& in) { return R"({"skeleton":{},"bones":[{"name":"root","deep":)" + in + "}]}"; }},
        {"animator controller", typeid(RuntimeAnimatorController), "Game/hero.controller.json",
         [](const std::string& in) { return R"({"clips":[{"name":"idle","curves":)" + in + "}]}"; }},
        {"animation clip", typeid(AnimationClip), "Game/idle.anim.json",
         [](const std::string& in) { return R"({"name":"idle","curves":[{"keys":)" + in + "}]}"; }},
    };
    AssetTypes::EnsureBuiltIns();
    auto decode = [](const Reader& r, const std::string& text, std::string& error) {
        const std::vector<uint8_t> bytes(text.begin(), text.end());
        // One error string serves three decodes per reader, so it is emptied first; a reason left
        // from the decode before could satisfy a HasSubstr check or break a Not check.
        error.clear();
        return AssetTypes::Decode(r.type, bytes, r.file, error) != nullptr;
    };
    auto nested = [](int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); };
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.name);
        std::string error;
        EXPECT_FALSE(decode(r, r.shape(nested(100000)), error));
        EXPECT_THAT(error, HasSubstr("nested deeper than 256 levels"));
        EXPECT_THAT(error, HasSubstr(r.file));

        // The payload is one string in one array, so nesting stays shallow and size is the cause.
        // The string fills the cap by itself, and the text around it takes the document over.
        EXPECT_FALSE(decode(r, r.shape("[\"" + std::string(kMaxDocumentBytes, 'x') + "\"]"), error));
        EXPECT_THAT(error, HasSubstr("more than the 16777216 a document may hold"));

        decode(r, r.shape(nested(200)), error);
        EXPECT_THAT(error, ::testing::Not(HasSubstr("nested deeper")));
        EXPECT_THAT(error, ::testing::Not(HasSubstr("a document may hold")));
    }
    // Read directly (not through a decoder) the reason is the reader's one log line.
    log->Clear();
    // The indexes follow the order of the table above: 3 is the skeleton, 4 the animator
    // controller, 5 the animation clip. A row inserted before them shifts all three.
    EXPECT_FALSE(SkeletonData::FromJson(readers[3].shape(nested(100000)), "hero"));
    EXPECT_FALSE(RuntimeAnimatorController::FromJson(readers[4].shape(nested(100000))));
    EXPECT_FALSE(AnimationClip::FromJson(readers[5].shape(nested(100000))));
    const auto entries = log->Entries();
    // Three refused documents, three errors: a reader that logged its reason twice would fail
    // here.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const LogEntry& e) { return e.level == LogLevel::Error; }), 3);
    EXPECT_TRUE(log->Contains("SkeletonData 'hero': the skeleton document is nested deeper than 256 levels"));
}

TEST_F(JsonDepthLimitTest, AnAnimationDocumentTooLargeIsRefusedInOneLineThatSaysSoOnce)
{
    // The wrapper adds 8 bytes to a string that already fills the cap, so with a cap of 16777216
    // the messages below report 16777224 bytes.
    const std::string large = "{\"x\":\"" + std::string(kMaxDocumentBytes, 'x') + "\"}";
    const std::string bytes = std::to_string(large.size());
    log->Clear();
    EXPECT_FALSE(SkeletonData::FromJson(large, "hero"));
    EXPECT_FALSE(RuntimeAnimatorController::FromJson(large));
    EXPECT_FALSE(AnimationClip::FromJson(large));
    std::vector<std::string> errors;
    for (const auto& entry : log->Entries())
        if (entry.level == LogLevel::Error) errors.push_back(entry.message);
    // ElementsAre compares whole messages, their number and their order, so an extra error line, a
    // repeated reason or a changed order of the three calls above fails the test.
    EXPECT_THAT(errors, ::testing::ElementsAre(
                            "SkeletonData 'hero': the skeleton document is " + bytes +
                                " bytes, more than the 16777216 a document may hold",
                            "RuntimeAnimatorController: the controller document is " + bytes +
                                " bytes, more than the 16777216 a document may hold",
                            "AnimationClip: the clip document is " + bytes + " bytes, more than the 16777216 a document may hold"));
}

} // namespace
} // namespace engine::test
