// The slim find-a-match modules' samples, each played by its own fixture: under the in-game canvas
// (as `velmora --game ID --input`) and down the menu road (as `velmora --play ID --input`).
#include "content/tests/SampleFixture.h"

#include "GameContents/kits/toolkit/anim/SoundHandlerForAnimations.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Velmora::Cli::test {
namespace {

struct Sample {
    const char* id;
    const char* module;
    const char* shows; // what a frame mid-play is about
    int maxFrames;
};

const Sample kSamples[] = {{"find_a_match_slim_drag", "Fenwarlo_find_a_match_6991a5a3", "Apple", 3000},
                           {"find_a_match_letters", "Fenwarlo_find_a_match_d01b550b", "CloudPicture", 3000},
                           {"find_a_match_slim_taps", "Fenwarlo_find_a_match_7edbf0f3", "Cup", 3000}};

class SlimCopiesSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<Sample> {};

std::optional<engine::RectInt> RectOf(const char* name) { return engine::testing::ScreenRectOf(engine::SceneObject::Find(name)); }

bool Active(const char* name)
{
    auto* obj = engine::SceneObject::Find(name);
    return obj && obj->ActiveInHierarchy();
}

TEST_P(SlimCopiesSampleTest, ItsFixturePlaysItToOneFinish)
{
    const Sample& sample = GetParam();
    const std::string id = sample.id;
    int blockerRaises = 0, framesOnTheLayer = 0;
    bool blockerWasUp = false, musicSounded = false, appleLostItsTrigger = false;
    bool cloudGrown = false, pictureWentWhileTheCloudStayed = false;
    auto eachFrame = [&] {
        const bool up = Active("Blocker");
        if (up && !blockerWasUp) ++blockerRaises;
        blockerWasUp = up;
        if (id == "find_a_match_slim_drag") {
            if (auto* layer = engine::SceneObject::Find("DragLayer"); layer && layer->GetTransform()->ChildCount() > 0)
                ++framesOnTheLayer;
        }
        if (id == "find_a_match_letters") {
            if (auto* music = engine::SceneObject::FindObjectOfType<GameContents::Toolkit::BackgroundMusic>())
                musicSounded = musicSounded || music->SoundId() >= 0;
            if (auto* apple = engine::SceneObject::Find("Apple"))
                appleLostItsTrigger = appleLostItsTrigger || !apple->GetComponent<engine::EventTrigger>();
            auto* cloud = engine::SceneObject::Find("Cloud");
            auto* picture = engine::SceneObject::Find("CloudPicture");
            if (cloud && picture) {
                const float cloudScale = cloud->GetTransform()->LocalScale().x;
                if (cloudScale > 0.99f) cloudGrown = true;
                if (cloudGrown && cloudScale > 0.99f && picture->GetTransform()->LocalScale().x < 0.2f)
                    pictureWentWhileTheCloudStayed = true;
            }
        }
    };
    auto midPlay = [&] {
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        if (id == "find_a_match_slim_drag") {
            // The first stage: both characters with their holes open, the pieces come down below.
            for (const char* name : {"Cat", "Dog", "CatHole", "DogHole", "Apple", "Pear"})
                EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
            auto cat = RectOf("Cat");
            auto dog = RectOf("Dog");
            ASSERT_TRUE(cat && dog);
            EXPECT_LT(cat->x + cat->width / 2, dog->x + dog->width / 2) << "the cat stands left of the dog";
        }
        if (id == "find_a_match_letters") {
            // The owl host, drawn standing on its shadow, stood in the top-left sky of a stage with
            // no ground.
            ExpectToldWhenPutBack("Owl", {-700, 250, 0}, "Canvas/Owl (the skeleton Skeletons/owl.json) at ");
            // The cloud with the asked item's picture, over the three items.
            for (const char* name : {"Cloud", "CloudPicture", "Apple", "Banana", "Cherries", "Owl"})
                EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
            auto cloud = RectOf("Cloud");
            auto picture = RectOf("CloudPicture");
            ASSERT_TRUE(cloud && picture);
            EXPECT_GE(picture->x, cloud->x);
            EXPECT_LE(picture->x + picture->width, cloud->x + cloud->width) << "the picture lies inside the cloud";
            // Each letter carries, on a light disc under it, a picture of the fruit it begins as
            // large as the letter: the fruit a child hears named is the one to find.
            const engine::Color32 disc{0xFF, 0xF8, 0xE1, 0xFF};
            for (const char* name : {"Apple", "Banana", "Cherries", "CloudPicture"}) {
                auto item = RectOf(name);
                ASSERT_TRUE(item) << name;
                EXPECT_TRUE(ShowsPictureOnDisc(frame, PartOf(*item, 0.27f, 0.46f, 0.73f, 0.92f), disc, name));
            }
        }
        if (id == "find_a_match_slim_taps") {
            // The speaking game's two items, as they were bound (no fade-in).
            for (const char* name : {"Cup", "Hat"})
                EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
            auto cup = RectOf("Cup");
            auto hat = RectOf("Hat");
            ASSERT_TRUE(cup && hat);
            EXPECT_TRUE(cup->x + cup->width <= hat->x || hat->x + hat->width <= cup->x) << "two items side by side";
            // Each item is a round spot under its own picture, neither a square: the stage shows
            // at their corners, and the cup and the hat are two pictures.
            ExpectSpotsUnderOwnPictures({"Cup", "Hat"});
        }
    };
    const MidPlayShot shot{id + ".png", sample.shows, midPlay};
    PlayFixture(id, true, &shot, sample.maxFrames, eachFrame);
    if (HasFatalFailure()) return;
    EXPECT_EQ(GameSceneKey(), std::string("Assets/GameContents/") + sample.module + "/" + id + "/Scenes/Main.kern");
    if (id == "find_a_match_slim_drag") {
        EXPECT_EQ(log->Count("EndGameLevel"), 1);
        EXPECT_GT(framesOnTheLayer, 5) << "the held pieces rode the drag layer";
        // The intro's voice, and the silent return from its release until the apple is back (a
        // drop that speaks at once has the voice queue lower the blocker in that frame).
        EXPECT_GE(blockerRaises, 2);
        EXPECT_FALSE(blockerWasUp) << "the blocker is down at the end";
        // The screen helper scaled the characters once, for this screen.
        auto* characters = engine::SceneObject::Find("Characters");
        ASSERT_NE(characters, nullptr);
        const float ratio = float(engine::Screen::Width()) / float(engine::Screen::Height());
        EXPECT_FLOAT_EQ(characters->GetTransform()->LocalScale().x, ratio > 1.5f ? 1.0f : 0.9f);
    }
    if (id == "find_a_match_letters") {
        EXPECT_EQ(log->Count("EndGameLevel"), 1);
        EXPECT_FALSE(log->Contains("!!!!!!!!!")) << "the runner writes no start line";
        EXPECT_TRUE(musicSounded) << "the tune played as a looping sound";
        EXPECT_TRUE(appleLostItsTrigger) << "the found apple cannot be tapped again";
        EXPECT_TRUE(pictureWentWhileTheCloudStayed) << "between items only the picture shrinks";
    }
    if (id == "find_a_match_slim_taps") {
        EXPECT_EQ(log->Count("EndGameLevel"), 3);
    }
}

TEST_P(SlimCopiesSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 8000); }

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Samples, SlimCopiesSampleTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace Velmora::Cli::test
