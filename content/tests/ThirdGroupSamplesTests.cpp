// The third-group find-a-match modules' samples, each played by its own fixture: under the in-game
// canvas (as `velmora --game ID --input`) and down the menu road (as `velmora --play ID --input`).
#include "content/tests/SampleFixture.h"

#include "GameContents/kits/find_a_match/FindMatch13ElementActivator.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace Velmora::Cli::test {
namespace {

struct Sample {
    const char* id;
    const char* module;
    const char* shows; // what a frame mid-play is about
    int maxFrames;
};

const Sample kSamples[] = {{"find_a_match_reacting", "Fenwarlo_find_a_match_0fe19709", "Cherries", 3000},
                           {"find_a_match_pointer_pairs", "Fenwarlo_find_a_match_70afd670", "Cat", 3000},
                           {"find_a_match_cloud_sort", "Fenwarlo_find_a_match_70afd670", "GreenPiece", 3000}};

class ThirdGroupSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<Sample> {};

std::optional<engine::RectInt> RectOf(const char* name) { return engine::testing::ScreenRectOf(engine::SceneObject::Find(name)); }

bool Active(const char* name)
{
    auto* obj = engine::SceneObject::Find(name);
    return obj && obj->ActiveInHierarchy();
}

TEST_P(ThirdGroupSampleTest, ItsFixturePlaysItToOneFinish)
{
    const Sample& sample = GetParam();
    const std::string id = sample.id;
    // What the games do between the frames, seen frame by frame.
    int blockerRaises = 0, maxHintTargets = 0, framesOnTheLayer = 0;
    bool blockerWasUp = false, wrongPictureShook = false, layerClearedAtTheEnd = false;
    std::string ringUnderTheOwl;
    auto eachFrame = [&] {
        const bool up = Active("Blocker");
        if (up && !blockerWasUp) ++blockerRaises;
        blockerWasUp = up;
        if (id == "find_a_match_pointer_pairs") {
            if (auto* piece = engine::SceneObject::FindObjectOfType<GameContents::FindAMatch::FindMatch13ElementActivator>())
                maxHintTargets = std::max(maxHintTargets, int(piece->Context().hints.Targets().size()));
        }
        if (id == "find_a_match_cloud_sort") {
            // The owl host stands clear of every target ring that has risen into its place.
            const auto owl = Active("Owl") ? RectOf("Owl") : std::nullopt;
            for (const char* ring : {"RedHole", "BlueHole", "GreenHole", "YellowHole", "PurpleHole"}) {
                auto* hole = engine::SceneObject::Find(ring);
                if (!owl || !ringUnderTheOwl.empty() || !hole || !hole->ActiveInHierarchy() ||
                    hole->GetTransform()->LocalScale().x < 0.99f)
                    continue;
                if (auto rect = RectOf(ring); rect && engine::testing::Overlap(*owl, *rect)) ringUnderTheOwl = ring;
            }
            if (auto* layer = engine::SceneObject::Find("DragLayer")) {
                if (layer->GetTransform()->ChildCount() > 0) ++framesOnTheLayer;
                layerClearedAtTheEnd = framesOnTheLayer > 0 && layer->GetTransform()->ChildCount() == 0;
            }
        }
        if (id == "find_a_match_reacting") {
            // The first turn's wrong picture (the banana) shakes sideways in its slot.
            if (auto* banana = engine::SceneObject::Find("Banana")) {
                const float x = banana->GetTransform()->LocalPosition().x;
                if (std::abs(x) > 5 && std::abs(x) < 60) wrongPictureShook = true;
            }
        }
    };
    auto midPlay = [&] {
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        if (id == "find_a_match_reacting") {
            // A row of the three pictures, each in a slot, the rainbow in the sky above; the fox
            // sits on the grass in front of the row, between the first two.
            for (const char* name : {"Fox", "Paint", "Apple", "Banana", "Cherries"})
                EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
            auto fox = RectOf("Fox");
            auto paint = RectOf("Paint");
            ASSERT_TRUE(fox && paint);
            EXPECT_LT(fox->x + fox->width, paint->x) << "the fox on the left, the rainbow on the right";
            for (const char* name : {"Apple", "Banana", "Cherries"}) {
                auto item = RectOf(name);
                ASSERT_TRUE(item) << name;
                EXPECT_LT(item->y + item->height, paint->y) << name << " lies below the rainbow";
                EXPECT_LT(fox->y + fox->height / 2, item->y) << "the fox sits on the grass in front of the " << name;
            }
            // The fox hung in the sky beside the rainbow, where a narrow screen cuts it: put back, it is told.
            ExpectToldWhenPutBack("Fox", {-650, 220, 0},
                                  "Canvas/Holder/FindMatch11Logic(Clone)/Fox (the skeleton Skeletons/fox.json) at ");
        }
        if (id == "find_a_match_pointer_pairs") {
            // The first stage's three pieces above the basket and the house.
            for (const char* name : {"Apple", "Cat", "Pear", "Basket", "House"})
                EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
            auto cat = RectOf("Cat");
            auto house = RectOf("House");
            ASSERT_TRUE(cat && house);
            EXPECT_GT(cat->y, house->y + house->height / 2) << "the pieces stand above their targets";
        }
        if (id == "find_a_match_cloud_sort") {
            // The owl host, drawn standing on its shadow, stood in mid-air on a stage with no ground.
            ExpectToldWhenPutBack("Owl", {-760, 40, 0}, "Canvas/Owl (the skeleton ask/Skeletons/owl.json) at ");
            // The sort stage: the cloud, slid to the middle and showing its picture, over the
            // three holes and pieces.
            for (const char* name : {"Cloud", "CloudPicture", "RedPiece", "BluePiece", "GreenPiece", "RedHole", "GreenHole"})
                EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
            auto cloud = RectOf("Cloud");
            const float middle = float(engine::Screen::Width()) / 2.0f;
            ASSERT_TRUE(cloud);
            EXPECT_NEAR(float(cloud->x) + float(cloud->width) / 2.0f, middle, 4) << "slid to the middle";
        }
    };
    const MidPlayShot shot{id + ".png", sample.shows, midPlay};
    PlayFixture(id, true, &shot, sample.maxFrames, eachFrame);
    if (HasFatalFailure()) return;
    EXPECT_EQ(GameSceneKey(), std::string("Assets/GameContents/") + sample.module + "/" + id + "/Scenes/Main.kern");
    EXPECT_EQ(log->Count("EndGameLevel"), id == "find_a_match_cloud_sort" ? 3 : 1);
    if (id == "find_a_match_reacting") {
        EXPECT_TRUE(wrongPictureShook) << "the wrong picture shook";
        EXPECT_EQ(blockerRaises, 0) << "the task voices are not waited for";
    }
    if (id == "find_a_match_pointer_pairs") {
        EXPECT_EQ(maxHintTargets, 1) << "only the true piece of a stage offers the hint";
        // The intro's voice, then the wrong drop's release until 0.3 s after the return (a right
        // drop's stage end speaks at once, and the voice queue lowers the blocker in that frame).
        EXPECT_GE(blockerRaises, 2);
        EXPECT_FALSE(blockerWasUp) << "the blocker is down at the end";
    }
    if (id == "find_a_match_cloud_sort") {
        EXPECT_EQ(ringUnderTheOwl, "") << "the owl covers a target ring";
        EXPECT_GT(framesOnTheLayer, 5) << "the held pieces rode the drag layer";
        EXPECT_TRUE(layerClearedAtTheEnd);
        EXPECT_GE(blockerRaises, 5) << "each release and the stage's end raise the blocker";
        auto* cloud = engine::SceneObject::Find("Cloud");
        ASSERT_NE(cloud, nullptr);
        auto* rect = static_cast<engine::RectTransform*>(cloud->GetTransform());
        EXPECT_NEAR(rect->AnchoredPosition().x, -400, 1) << "the cloud went away to the lower left";
        EXPECT_NEAR(rect->LocalScale().x, 0, 1e-3f);
        EXPECT_EQ(log->Count("Init Color6Controller"), 1);
    }
}

TEST_P(ThirdGroupSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 8000); }

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Samples, ThirdGroupSampleTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace Velmora::Cli::test
