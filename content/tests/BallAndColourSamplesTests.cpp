// The ball and colour modules' samples and the sort-by-type module's colour games, each played by
// its own fixture to one finish: under the in-game canvas (as `velmora --play ID --input`) and down
// the menu road (as `velmora --play ID --input`).
#include "content/tests/SampleFixture.h"

#include "GameContents/kits/sort_by_color/ZumaPieces.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

namespace Velmora::Cli::test {
namespace {

struct Sample {
    const char* id;
    const char* module;
    const char* shows;                // what a frame mid-play is about
    std::vector<const char*> row;     // objects standing left to right in that frame
    float spacing;                    // their distance in screen pixels
    int frames;
};

const Sample kSamples[] = {
    {"sort_by_color_colour_six", "Fenwarlo_sort_by_color_d74cd70d", "RedPiece", {"RedHole", "BlueHole", "GreenHole"}, 550, 3000},
    // The centred picture after the shooter, its two upper parts 160 apart at 1.2 times.
    {"sort_by_color_shooter_hint", "Fenwarlo_sort_by_color_6b091f19", "CentredPicture", {"Part0", "Part1"}, 192, 3000},
    {"sort_by_color_app_audio", "Fenwarlo_sort_by_color_62afa509", "RedPiece", {"RedHole", "BlueHole", "GreenHole"}, 550, 4000},
    {"sort_by_color_quick_repeat", "Fenwarlo_sort_by_color_b58f4801", "RedPiece", {"RedHole", "BlueHole", "GreenHole"}, 550, 5000},
    {"sort_by_type_colour_games", "Drumhollow_sort_by_type_6f160486", "RedPiece", {"RedHole", "BlueHole", "GreenHole"}, 550, 5500},
};

class BallAndColourSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<Sample> {
protected:
    // The frame shot: the row stands left to right at the module's spacing, in the upper half.
    void CheckRow()
    {
        std::vector<engine::RectInt> rects;
        for (const char* name : GetParam().row) {
            auto* object = engine::SceneObject::Find(name);
            ASSERT_TRUE(object) << name;
            auto rect = engine::testing::ScreenRectOf(object);
            ASSERT_TRUE(rect) << name;
            rects.push_back(*rect);
        }
        for (size_t i = 1; i < rects.size(); ++i) {
            const float a = float(rects[i - 1].x) + float(rects[i - 1].width) / 2;
            const float b = float(rects[i].x) + float(rects[i].width) / 2;
            EXPECT_NEAR(b - a, GetParam().spacing, 6) << GetParam().row[i];
            EXPECT_GT(rects[i].y, engine::Screen::Height() / 2) << GetParam().row[i] << " stands in the upper half";
        }
    }
    // Lines that are exactly `text` (the runner's own line of marks holds shorter runs).
    int ExactLines(const std::string& text) const
    {
        const auto lines = log->Lines();
        return int(std::count(lines.begin(), lines.end(), text));
    }
    // The sample's own marks of having been played through.
    void ExpectPlayedThrough(const std::string& id)
    {
        if (id == "sort_by_color_colour_six") {
            EXPECT_EQ(log->Count("Init Color6Controller"), 1);
            EXPECT_GT(ExactLines("!!!!!"), 0) << "this module writes the line when a piece reaches its hole";
            EXPECT_FALSE(log->Contains("SetNewStartPosition")) << "and no start positions";
        }
        if (id == "sort_by_color_shooter_hint") {
            auto* bar = engine::SceneObject::FindObjectOfType<GameContents::SortByColor::ProgressListener>();
            ASSERT_TRUE(bar);
            EXPECT_NEAR(bar->progress->FillAmount(), 1.0f, 1e-3f);
            EXPECT_GE(log->Count("AddSingleTarget"), 3) << "each loaded ball points the hint at its target";
            EXPECT_GE(log->Count("RemoveTupleTarget"), 2) << "each pop but the last withdraws it";
            EXPECT_EQ(ExactLines("!!!!!"), 0);
        }
        if (id == "sort_by_color_app_audio" || id == "sort_by_color_quick_repeat" || id == "sort_by_type_colour_games") {
            for (const char* food : {"LeftPipeFood", "MiddlePipeFood", "RightPipeFood"}) {
                auto* object = engine::SceneObject::Find(food);
                ASSERT_TRUE(object) << food;
                EXPECT_TRUE(object->ActiveSelf()) << food << ": its turn's fish have eaten";
            }
        }
        if (id == "sort_by_color_app_audio") {
            EXPECT_EQ(log->Count("Init SortByColorController"), 1);
            EXPECT_EQ(ExactLines("!!!!!"), 0);
            // The purple piece was never needed: the yellow one ended its stage.
            EXPECT_FALSE(engine::SceneObject::Find("PurplePiece") &&
                         engine::SceneObject::Find("PurplePiece")->GetComponent<engine::Image>()->Color().a > 0.5f);
        }
        if (id == "sort_by_type_colour_games") {
            auto* bar = engine::SceneObject::FindObjectOfType<GameContents::SortByColor::ProgressListener>();
            ASSERT_TRUE(bar);
            EXPECT_NEAR(bar->progress->FillAmount(), 1.0f, 1e-3f);
            auto* cloud = engine::SceneObject::Find("Cloud");
            ASSERT_TRUE(cloud);
            EXPECT_NEAR(cloud->GetTransform()->LocalScale().x, 0, 1e-3f) << "scaled out at its stage's end";
        }
    }
};

TEST_P(BallAndColourSampleTest, ItsFixturePlaysItToOneFinish)
{
    const std::string id = GetParam().id;
    const MidPlayShot shot{id + ".png", GetParam().shows, [this] { CheckRow(); }};
    PlayFixture(id, true, &shot, GetParam().frames);
    if (HasFatalFailure()) return;
    EXPECT_EQ(GameSceneKey(),
              std::string("Assets/GameContents/") + GetParam().module + "/" + id + "/Scenes/Main.kern");
    ExpectPlayedThrough(id);
    ExpectNoSecondFinish();
}

TEST_P(BallAndColourSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, GetParam().frames + 2000); }

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Samples, BallAndColourSampleTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace Velmora::Cli::test
