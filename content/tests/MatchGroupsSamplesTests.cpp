// The samples of the fourth- and fifth-group find-a-match modules, each played by its own
// fixture: under the in-game canvas (as `velmora --play ID --input`) and down the menu road (as
// `velmora --play ID --input`). Each opens with a drag stage whose first drop returns silently
// over the drag layer, then plays its module's tap game.
#include "content/tests/SampleFixture.h"

#include "GameContents/kits/find_a_match/FindMatch3Logic.h"
#include "GameContents/kits/find_a_match/FindMatch5Logic.h"
#include "GameContents/kits/toolkit/hints/HandHint.h"
#include "GameContents/kits/toolkit/runner/GameLogic.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

namespace Velmora::Cli::test {
namespace {

struct Sample {
    const char* id;
    const char* module;
    const char* shows; // what a frame mid-play is about
    int maxFrames;
};

const Sample kSamples[] = {{"find_a_match_cloud_frame", "Fenwarlo_find_a_match_5ad7e832", "CloudPicture", 3000},
                           {"find_a_match_doors_hinted", "Fenwarlo_find_a_match_5d8de68e", "DoorFrame1", 3000},
                           {"find_a_match_cloud_clips", "Fenwarlo_find_a_match_d501d486", "CloudPicture", 3000},
                           {"find_a_match_tasks_player", "Fenwarlo_find_a_match_dd6186b0", "CloudPicture", 3000}};

class MatchGroupsSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<Sample> {};

std::optional<engine::RectInt> RectOf(const char* name) { return engine::testing::ScreenRectOf(engine::SceneObject::Find(name)); }

float ScaleOf(const char* name)
{
    auto* obj = engine::SceneObject::Find(name);
    return obj ? obj->GetTransform()->LocalScale().x : -1.0f;
}

TEST_P(MatchGroupsSampleTest, ItsFixturePlaysItToOneFinish)
{
    const Sample& sample = GetParam();
    const std::string id = sample.id;
    int framesOnTheLayer = 0, blockerRaises = 0, cloudShrinks = 0;
    bool blockerWasUp = false, cloudWasFull = false, pictureWentWhileTheCloudStayed = false;
    int showingsAtDoors = -1, showingsAtFirstTask = -1, showingsAtEnd = 0;
    bool bananaLostItsTrigger = false, hintShot = false;
    auto eachFrame = [&] {
        if (id == "find_a_match_doors_hinted" && !hintShot) hintShot = ShootTheHintHand(id + "-hint.png");
        if (auto* layer = engine::SceneObject::Find("DragLayer"); layer && layer->GetTransform()->ChildCount() > 0) {
            // While the first piece is in hand, the holes show the shapes of the pieces they take.
            if (framesOnTheLayer++ == 0 && id != "find_a_match_doors_hinted") {
                engine::SoftwareRenderer::Get().RenderFrame();
                EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                           (id + "-drag.png")));
                for (const char* name : {"CatHole", "DogHole"}) {
                    const auto hole = engine::testing::ScreenRectOf(engine::SceneObject::Find(name), false);
                    ASSERT_TRUE(hole) << name;
                    EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), *hole, name));
                }
            }
        }
        // The module's registered blocker (the tag that started last), as its cloud game raises it.
        bool up = false;
        if (auto* runner = engine::SceneObject::FindObjectOfType<GameContents::Toolkit::GameLogic>())
            if (auto* tag = GameContents::Toolkit::BlockerTag::Instance(runner->Context()))
                up = tag->GetSceneObject()->ActiveSelf();
        if (up && !blockerWasUp) ++blockerRaises;
        blockerWasUp = up;
        const float cloud = ScaleOf("Cloud");
        if (cloud > 0.99f) cloudWasFull = true;
        if (cloudWasFull && cloud >= 0 && cloud < 0.2f) {
            ++cloudShrinks;
            cloudWasFull = false;
        }
        if (cloud > 0.99f && ScaleOf("CloudPicture") >= 0 && ScaleOf("CloudPicture") < 0.2f)
            pictureWentWhileTheCloudStayed = true;
        if (auto* banana = engine::SceneObject::Find("Banana"))
            if (auto* trigger = banana->GetComponent<engine::EventTrigger>())
                bananaLostItsTrigger = bananaLostItsTrigger || trigger->Triggers().empty();
        if (id == "find_a_match_doors_hinted") {
            auto* hand = engine::SceneObject::FindObjectOfType<GameContents::Toolkit::HandHint>();
            auto* step = engine::SceneObject::FindObjectOfType<GameContents::FindAMatch::FindMatch5Logic>();
            if (!hand) return;
            if (step && showingsAtDoors < 0) showingsAtDoors = hand->ShowingsStarted();
            // The hints run again once the last door has closed.
            if (step && showingsAtFirstTask < 0 && !step->Context().hints.IsWaiting())
                showingsAtFirstTask = hand->ShowingsStarted();
            showingsAtEnd = hand->ShowingsStarted();
        }
    };
    auto midPlay = [&] {
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        if (id == "find_a_match_doors_hinted") {
            // The two doors under the characters of the drag stage.
            for (const char* name : {"DoorFrame0", "DoorFrame1", "Cat", "Dog"})
                EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
            auto a = RectOf("DoorFrame0");
            auto b = RectOf("DoorFrame1");
            ASSERT_TRUE(a && b);
            EXPECT_TRUE(a->x + a->width <= b->x || b->x + b->width <= a->x) << "two doors side by side";
            // The grass put back as the island it was, 1400 x 260 in the sky, sky under it and
            // beside it: the ground runs on to the screen's edges and its bottom.
            auto* ground = engine::SceneObject::Find("FirstStageGround");
            ASSERT_TRUE(ground);
            auto* strip = dynamic_cast<engine::RectTransform*>(ground->GetTransform());
            ASSERT_TRUE(strip);
            const engine::Vector3 at = strip->LocalPosition();
            const engine::Vector2 size = strip->SizeDelta();
            ExpectToldWhenPutBack(
                [&](bool back) {
                    strip->SetLocalPosition(back ? engine::Vector3{0, -330, 0} : at);
                    strip->SetSizeDelta(back ? engine::Vector2{1400, 260} : size);
                },
                "the grass", "the ground Canvas/Holes/Static/FirstStageGround at (260,80 1400x260) is a ground floating in the sky");
            // The drag stage's holes closed with it: none stands over the doors game.
            for (const char* name : {"CatHole", "DogHole"}) {
                const auto hole = engine::testing::ScreenRectOf(engine::SceneObject::Find(name), false);
                ASSERT_TRUE(hole) << name;
                EXPECT_FALSE(engine::testing::Shows(frame, *hole, name)) << name << " still shows after its stage";
            }
            return;
        }
        // The cloud with the asked item's picture over the items.
        for (const char* name : {"Cloud", "CloudPicture", "Banana", "Cherries"})
            EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
        auto cloud = RectOf("Cloud");
        auto picture = RectOf("CloudPicture");
        ASSERT_TRUE(cloud && picture);
        EXPECT_GE(picture->x, cloud->x);
        EXPECT_LE(picture->x + picture->width, cloud->x + cloud->width) << "the picture lies inside the cloud";
        // The drag stage took its holes with it: no hole waits for a piece the tap game does not have.
        for (const char* name : {"CatHole", "DogHole"}) {
            const auto hole = engine::testing::ScreenRectOf(engine::SceneObject::Find(name), false);
            ASSERT_TRUE(hole) << name;
            EXPECT_FALSE(engine::testing::Shows(frame, *hole, name)) << name << " still shows after its stage";
        }
        for (const char* name : {"Banana", "Cherries"}) ExpectClearCorner(name);
    };
    const MidPlayShot shot{id + ".png", sample.shows, midPlay};
    PlayFixture(id, true, &shot, sample.maxFrames, eachFrame);
    if (HasFatalFailure()) return;
    EXPECT_EQ(GameSceneKey(), std::string("Assets/GameContents/") + sample.module + "/" + id + "/Scenes/Main.kern");
    EXPECT_EQ(log->Count("EndGameLevel"), 2) << "the drag stage and the tap game";
    EXPECT_GT(framesOnTheLayer, 5) << "the held and returning pieces rode the drag layer";
    if (id == "find_a_match_cloud_frame") {
        EXPECT_TRUE(pictureWentWhileTheCloudStayed) << "between items only the picture shrinks";
        EXPECT_EQ(cloudShrinks, 1) << "the cloud shrinks once, after the last item";
        EXPECT_GE(blockerRaises, 3) << "the voices and each found item raise the blocker";
        EXPECT_TRUE(bananaLostItsTrigger);
        EXPECT_EQ(log->Count("!!!!!!!!!!!!Interaction"), 4) << "a wrong tap and three right ones";
    }
    if (id == "find_a_match_doors_hinted") {
        ASSERT_GE(showingsAtDoors, 0);
        EXPECT_EQ(showingsAtFirstTask, showingsAtDoors) << "no hand while the items appear, wait and hide";
        EXPECT_GT(showingsAtEnd, showingsAtFirstTask) << "the idle hand points at the asked door";
        EXPECT_TRUE(hintShot) << "the hint hand never showed whole";
        EXPECT_GE(log->Count("Normal NotBlocked"), 1) << "the tap lock's release lines";
    }
    if (id == "find_a_match_cloud_clips") {
        EXPECT_FALSE(log->Contains("!!!!!!!!!")) << "neither the runner nor the tap items write a line";
        EXPECT_TRUE(pictureWentWhileTheCloudStayed);
        EXPECT_EQ(cloudShrinks, 0) << "the cloud stays after the last item";
        EXPECT_TRUE(bananaLostItsTrigger);
    }
    if (id == "find_a_match_tasks_player") {
        EXPECT_EQ(cloudShrinks, 3) << "the whole cloud goes with each found item";
        EXPECT_EQ(log->Count("!!!!!!Click"), 6);
        EXPECT_EQ(log->Count("!!!!!!!!!!!!Interaction"), 6);
        EXPECT_TRUE(bananaLostItsTrigger);
    }
}

TEST_P(MatchGroupsSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 8000); }

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Samples, MatchGroupsSampleTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace Velmora::Cli::test
