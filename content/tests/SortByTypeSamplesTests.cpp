// The sort-by-type module's samples, each played by its own fixture: under the in-game canvas (as
// `velmora --game ID --input`) and down the menu road (as `velmora --play ID --input`).
#include "content/tests/SampleFixture.h"

#include "GameContents/kits/toolkit/pairs/MiniGamePairController.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Image.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

namespace Velmora::Cli::test {
namespace {

using GameContents::Toolkit::MiniGamePairController;

struct Sample {
    const char* id;
    const char* shows; // what a frame mid-play is about
    int maxFrames;
};

const Sample kSamples[] = {{"sort_by_type_pieces", "Cat", 3000},
                           {"sort_by_type_tap_cloud", "CloudPicture", 3000},
                           {"sort_by_type_tap_ordered", "CloudPicture", 3000},
                           {"sort_by_type_activation", "Cat", 3000}};

class SortByTypeSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<Sample> {
protected:
    // The stage ends begin at the right drop that ends the stage.
    void NoteStageEnds()
    {
        auto* pair = engine::SceneObject::FindObjectOfType<MiniGamePairController>();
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
        // The sun lay on the ground strip between the targets.
        // The owl host hung in the top-left sky, its shadow under it, where a narrow screen cuts it.
        if (id == "sort_by_type_activation" || id == "sort_by_type_pieces") {
            ExpectToldWhenPutBack("Sun", {0, -250, 0},
                                  "Canvas/Sun at (885,215 150x151) belongs in the sky but reaches down to y 215");
            ExpectToldWhenPutBack("Owl", {-640, 360, 0}, "Canvas/Owl (the skeleton Skeletons/owl.json) at ");
        }
        if (id == "sort_by_type_activation") {
            const auto& frame = *engine::RenderTexture::ScreenBuffer();
            for (const char* name : {"Basket", "House", "Cat"}) EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
            return;
        }
        if (id == "sort_by_type_tap_cloud") {
            // The owl host put back where it stood, in the top-left sky, on the stage as it was,
            // with no ground: nothing holds it up.
            auto& stage = _samplePictures.stages.at("background").stage;
            const velmora::tools::Stage laid = stage;
            auto* owl = engine::SceneObject::Find("Owl")->GetTransform();
            const engine::Vector3 at = owl->LocalPosition();
            const auto upInTheSky = [&](bool back) {
                owl->SetLocalPosition(back ? engine::Vector3{-700, 250, 0} : at);
                stage.ground = back ? std::nullopt : laid.ground;
                stage.groundless = back || laid.groundless;
            };
            ExpectToldWhenPutBack(upInTheSky, "the owl", "Canvas/Owl (the skeleton Skeletons/owl.json) at ");
            ExpectToldWhenPutBack(upInTheSky, "the owl", "stands on the ground but no ground or surface is under it");
            // Its own animation lifting it off the grass by its whole height: it is judged where
            // it is drawn, with sky under it; a little hop rests where its foot is.
            auto* rig = engine::SceneObject::Find("Owl")->GetComponent<engine::SkeletonGraphic>();
            ASSERT_TRUE(rig && rig->GetSkeleton());
            engine::Bone* body = rig->GetSkeleton()->FindBone("body");
            ASSERT_TRUE(body);
            const float rest = body->Y();
            const auto lift = [&](float by) {
                return [&, by](bool back) {
                    body->SetY(back ? rest + by : rest);
                    rig->GetSkeleton()->UpdateWorldTransform();
                };
            };
            ExpectToldWhenPutBack(lift(300), "the owl lifted by its animation",
                                  "Canvas/Owl (the skeleton Skeletons/owl.json) at ");
            ExpectToldWhenPutBack(lift(300), "the owl lifted by its animation", "px above the stage Canvas/Background");
            lift(15)(true);
            EXPECT_EQ(ThingsOutOfPlaceNow("a hop"), std::vector<std::string>{}) << "a hop rests where the owl's foot is";
            lift(15)(false);
        }
        if (id != "sort_by_type_pieces") {
            // The cloud asks with its picture over the three items.
            const auto& frame = *engine::RenderTexture::ScreenBuffer();
            for (const char* name : {"Cloud", "Apple", "Banana", "Cherries"}) {
                auto* object = engine::SceneObject::Find(name);
                ASSERT_TRUE(object) << name;
                EXPECT_TRUE(engine::testing::Shows(frame, object)) << name;
            }
            auto cloud = engine::testing::ScreenRectOf(engine::SceneObject::Find("Cloud"));
            auto apple = engine::testing::ScreenRectOf(engine::SceneObject::Find("Apple"));
            ASSERT_TRUE(cloud && apple);
            EXPECT_GT(cloud->y, apple->y + apple->height) << "the cloud floats above the items";
            return;
        }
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
    EXPECT_EQ(GameSceneKey(),
              std::string("Assets/GameContents/Drumhollow_sort_by_type_6f160486/") + id + "/Scenes/Main.kern");
    if (id == "sort_by_type_pieces") {
        EXPECT_EQ(stageEnds, 3) << "three stages, each ended once";
        EXPECT_EQ(log->Count("Init SortByType7Controller"), 1);
        EXPECT_FALSE(log->Contains("!!!!!!!!!")) << "this runner writes no start line";
        EXPECT_FALSE(log->Contains("OwlIdle")) << "the looping interface step writes no line";
        EXPECT_FALSE(log->Contains("SetNewStartPosition")) << "start positions are not logged";
        EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "SortByType7")) << "every stage has its voices";
    }
    if (id == "sort_by_type_activation") {
        // The cat's drop ended its stage with two pieces still out; the banana's the second.
        EXPECT_EQ(stageEnds, 2);
        EXPECT_EQ(log->Count("Init FindMatchLogic"), 1);
    }
    if (id == "sort_by_type_tap_cloud" || id == "sort_by_type_tap_ordered") {
        // Every tap check writes the item's id; each item was asked and found once.
        for (const char* line : {"0 id", "1 id", "2 id"}) EXPECT_TRUE(log->Contains(line)) << line;
        EXPECT_EQ(log->Count("GameComplete"), 1);
    }
    ExpectNoSecondFinish();
}

TEST_P(SortByTypeSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 8000); }

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Samples, SortByTypeSampleTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.id); });

using SortByTypeEndlessSampleTest = SortByTypeSampleTest;

// The endless picture-set game never finishes: its fixture plays two turns down the menu road
// and leaves by the back button.
TEST_F(SortByTypeEndlessSampleTest, ThePictureSetGameIsPlayedUntilTheChildLeavesByBack)
{
    namespace fs = std::filesystem;
    const std::string id = "sort_by_type_tap_sets";
    PlaySample(id);
    const fs::path server = engine::testing::BinaryDir() / "content-server";
    const fs::path fixture = engine::testing::SourceDir() / "content" / "games" / id / "play.input";
    CommandLine options =
        CommandLine::Parse({"--play", id, "--input", fixture.string(), "--cdn-url", "file://" + server.string()});
    ASSERT_EQ(options.error, "");
    const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
    launcher = std::make_unique<Launcher>(options, folder);
    std::string why;
    ASSERT_TRUE(launcher->Start(why)) << why;
    // Mid-turn, once the pictures have faded in under the character holding up its object.
    bool shot_ = false;
    int steady = 0;
    std::optional<int> status;
    for (int counted = 0; counted < 6000 && !status;) {
        if (StepCounted()) ++counted;
        status = launcher->ExitStatus();
        if (shot_) continue;
        auto* picture = engine::SceneObject::Find("Picture0");
        auto* image = picture && picture->ActiveInHierarchy() ? picture->GetComponent<engine::Image>() : nullptr;
        steady = image && image->Color().a > 0.99f ? steady + 1 : 0;
        if (steady < 20) continue;
        shot_ = true;
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / (id + ".png")));
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"Picture0", "Picture1", "Picture2", "EndPoint"})
            EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
        auto* owl = engine::SceneObject::Find("Owl");
        auto* frog = engine::SceneObject::Find("Frog");
        const bool risen = (owl && owl->ActiveInHierarchy()) || (frog && frog->ActiveInHierarchy());
        EXPECT_TRUE(risen) << "a character stands over the pictures";
        EXPECT_TRUE(engine::testing::Shows(frame, owl && owl->ActiveInHierarchy() ? "Owl" : "Frog"));
    }
    EXPECT_TRUE(shot_);
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    EXPECT_TRUE(FinishFrames().empty()) << "the game never finishes by itself";
    EXPECT_FALSE(log->Contains("GameComplete"));
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "FindMatch10Logic")) << "its data is whole";
    launcher.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

} // namespace
} // namespace Velmora::Cli::test
