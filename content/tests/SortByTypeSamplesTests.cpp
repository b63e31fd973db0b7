// The sort-by-type module's samples, each played by its own fixture: by itself (as `velmora
// --game ID --input`) and down the menu road (as `velmora --play ID --input`).
#include "content/tests/SampleFixture.h"

#include "GameContents/Drumhollow_sort_by_type_6f160486/SortByType7GamePair.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/ScreenChecks.h"

#include <gmock/gmock.h>

namespace Velmora::Cli::test {
namespace {

using GameContents::Drumhollow_sort_by_type_6f160486::SortByType7GamePair;

struct Sample {
    const char* id;
    const char* shows; // what a frame mid-play is about
    int maxFrames;
};

const Sample kSamples[] = {{"sort_by_type_pieces", "Cat", 3000}};

class SortByTypeSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<Sample> {
protected:
    // The stage ends begin at the right drop that ends the stage.
    void NoteStageEnds()
    {
        auto* pair = engine::SceneObject::FindObjectOfType<SortByType7GamePair>();
        const bool ending = pair && pair->InInteraction();
        if (ending && !stageEnding) ++stageEnds;
        stageEnding = ending;
    }
    int stageEnds = 0;
    bool stageEnding = false;
};

TEST_P(SortByTypeSampleTest, ItsFixturePlaysItToOneFinish)
{
    const Sample& sample = GetParam();
    const std::string id = sample.id;
    auto midPlay = [&] {
        if (id != "sort_by_type_pieces") return;
        // The first stage: the cat has dropped in from above, the two slots stand on the ground.
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"Basket", "House", "Cat", "Owl"}) {
            auto* object = engine::SceneObject::Find(name);
            ASSERT_TRUE(object) << name;
            EXPECT_TRUE(engine::testing::Shows(frame, object)) << name;
        }
        auto basket = engine::testing::ScreenRectOf(engine::SceneObject::Find("Basket"));
        auto cat = engine::testing::ScreenRectOf(engine::SceneObject::Find("Cat"));
        ASSERT_TRUE(basket && cat);
        EXPECT_GT(cat->y, basket->y + basket->height / 2) << "the pieces stand above the slots";
        EXPECT_FALSE(engine::testing::Overlap(*basket, *cat));
    };
    const MidPlayShot shot{id + ".png", sample.shows, midPlay};
    PlayFixture(id, true, &shot, sample.maxFrames, [this] { NoteStageEnds(); });
    if (HasFatalFailure()) return;
    EXPECT_EQ(launcher->Game()->SceneKey(),
              std::string("Assets/GameContents/Drumhollow_sort_by_type_6f160486/") + id + "/Scenes/Main.kern");
    if (id == "sort_by_type_pieces") {
        EXPECT_EQ(stageEnds, 3) << "three stages, each ended once";
        EXPECT_EQ(log->Count("Init SortByType7Controller"), 1);
        EXPECT_FALSE(log->Contains("!!!!!!!!!")) << "this runner writes no start line";
        EXPECT_FALSE(log->Contains("OwlIdle")) << "the looping interface step writes no line";
        EXPECT_FALSE(log->Contains("SetNewStartPosition")) << "start positions are not logged";
        EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "SortByType7")) << "every stage has its voices";
    }
    ExpectNoSecondFinish();
}

TEST_P(SortByTypeSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 8000); }

INSTANTIATE_TEST_SUITE_P(Samples, SortByTypeSampleTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace Velmora::Cli::test
