// The sort-by-colour modules' samples, each played by its own fixture to one finish: under the
// in-game canvas (as `velmora --game ID --input`) and down the menu road (as `velmora --play ID
// --input`).
#include "content/tests/SampleFixture.h"

#include "GameContents/kits/mazes/PlayerControllerMaze2.h"
#include "GameContents/kits/sort_by_color/ZumaPieces.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

namespace Velmora::Cli::test {
namespace {

// Plays five sorting samples through the shared fixture and checks what each leaves behind. The
// table of samples feeds both parameterised tests. One test plays a sample with a mid-play frame,
// compares the scene key, then reads the log and the final scene objects for that sample's own
// marks, and last checks for a second finish. The other sends the same ids down the menu road
// without those end checks.
struct Sample {
    const char* id;
    const char* module;
    const char* shows; // what a frame mid-play is about
};

// Modules repeat here, so only the id tells samples apart: pairs and shooter share one module
// folder, armed and maze another.
const Sample kSamples[] = {{"sort_by_color_pairs", "Fenwarlo_sort_by_color_8c3af454", "RedPiece"},
                           {"sort_by_color_armed", "Fenwarlo_sort_by_color_3c4c635e", "RedPiece"},
                           {"sort_by_color_fish_feed", "Fenwarlo_sort_by_color_41f58649", "Fish00"},
                           {"sort_by_color_shooter", "Fenwarlo_sort_by_color_8c3af454", "Gun"},
                           {"sort_by_color_maze", "Fenwarlo_sort_by_color_3c4c635e", "Character"}};

class SortByColorSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<Sample> {
protected:
    // The sample's own marks of having been played through.
    void ExpectPlayedThrough(const std::string& id)
    {
        // The blocks below are independent, so one id may pass through several: pairs takes this
        // one and its own further down. An id that matches none passes with nothing checked, so a
        // new sample needs its own block.
        if (id == "sort_by_color_pairs" || id == "sort_by_color_armed") {
            EXPECT_EQ(log->Count("Init SortByColorController"), 2);
        }
        if (id == "sort_by_color_armed") {
            EXPECT_FALSE(log->Contains("SetNewStartPosition")) << "this module writes no start positions";
            EXPECT_FALSE(log->Contains("caller - Init()")) << "every piece the layer put back was its own";
        }
        if (id == "sort_by_color_pairs") {
            EXPECT_TRUE(log->Contains("SetNewStartPosition"));
            // The third effect of the picture changes nothing: its part keeps its look.
            auto* part = engine::SceneObject::Find("Part2");
            ASSERT_TRUE(part);
            // The tolerance forgives float rounding only: an alpha of 0.9995 passes, while 0.99 is
            // off by 0.01 and fails.
            EXPECT_NEAR(part->GetComponent<engine::Image>()->Color().a, 1.0f, 1e-3f);
            auto* faded = engine::SceneObject::Find("Part0");
            ASSERT_TRUE(faded);
            EXPECT_NEAR(faded->GetComponent<engine::Image>()->Color().a, 0.0f, 1e-3f);
        }
        if (id == "sort_by_color_shooter") {
            auto* bar = engine::SceneObject::FindObjectOfType<GameContents::SortByColor::ProgressListener>();
            ASSERT_TRUE(bar);
            EXPECT_NEAR(bar->progress->FillAmount(), 1.0f, 1e-3f) << "five targets in all: three pops fill the bar";
        }
        if (id == "sort_by_color_fish_feed") {
            for (const char* food : {"LeftPipeFood", "MiddlePipeFood", "RightPipeFood"}) {
                auto* object = engine::SceneObject::Find(food);
                ASSERT_TRUE(object) << food;
                EXPECT_TRUE(object->ActiveSelf()) << food;
            }
        }
        if (id == "sort_by_color_maze") {
            auto* character = engine::SceneObject::FindObjectOfType<GameContents::Mazes::PlayerControllerMaze2>();
            ASSERT_TRUE(character);
            EXPECT_TRUE(character->IsBlocked()) << "the character reached the goal";
            auto* background = engine::SceneObject::Find("BoardBackground");
            ASSERT_TRUE(background);
            auto sprite = background->GetComponent<engine::Image>()->GetSprite();
            ASSERT_TRUE(sprite);
            EXPECT_THAT(sprite->Name(), ::testing::HasSubstr("background")) << "the event step dressed the board";
            auto* final = engine::SceneObject::Find("FinalObject");
            ASSERT_TRUE(final);
            EXPECT_TRUE(final->ActiveSelf());
        }
    }
};

TEST_P(SortByColorSampleTest, ItsFixturePlaysItToOneFinish)
{
    // Held as a std::string so that the comparisons with literals go by text, not by pointer, and
    // the file names can be joined with +.
    const std::string id = GetParam().id;
    // A frame mid-play with the sample's pieces on the screen.
    const MidPlayShot shot{id + ".png", GetParam().shows};
    PlayFixture(id, true, &shot);
    // A failed ASSERT inside PlayFixture returns only from PlayFixture, so without this check the
    // test would go on to judge a game that was not played through.
    if (HasFatalFailure()) return;
    // For the pairs sample this gives
    // Assets/GameContents/Fenwarlo_sort_by_color_8c3af454/sort_by_color_pairs/Scenes/Main.kern.
    EXPECT_EQ(GameSceneKey(),
              std::string("Assets/GameContents/") + GetParam().module + "/" + id + "/Scenes/Main.kern");
    // An ASSERT that fails in here ends only the helper, so the second-finish check still runs.
    ExpectPlayedThrough(id);
    ExpectNoSecondFinish();
}

TEST_P(SortByColorSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 8000); }

using ::engine::testing::PrintTo; // cases print by their fields
// The id becomes the case's name suffix, so each must be unique and hold only letters, digits and
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Samples, SortByColorSampleTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace Velmora::Cli::test
