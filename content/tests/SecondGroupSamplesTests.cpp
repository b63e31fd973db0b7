// The second-group find-a-match modules' samples, each played by its own fixture: under the in-game
// canvas (as `velmora --game ID --input`) and down the menu road (as `velmora --play ID --input`).
#include "content/tests/SampleFixture.h"

#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/WaitForActionElement.h"
#include "GameContents/kits/find_a_match/FindMatch10Logic.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/steps/SimpleSteps.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/ui/Image.h"

#include "engine/input/Screen.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace Velmora::Cli::test {
namespace {

using GameContents::Toolkit::ModuleContext;

struct Sample {
    const char* id;
    const char* module;
    const char* shows; // what a frame mid-play is about
    int maxFrames;
};

const Sample kSamples[] = {{"find_a_match_group2_steps", "Fenwarlo_find_a_match_0c46a55f", "Apple", 3000},
                           {"find_a_match_group2_colours", "Fenwarlo_find_a_match_2fb8e22a", "RedPiece", 3000},
                           {"find_a_match_group2_taps", "Fenwarlo_find_a_match_0c46a55f", "CloudPicture", 3000}};

class SecondGroupSampleTest : public SampleFixtureTest, public ::testing::WithParamInterface<Sample> {};

// Whether `name`'s image has faded out.
bool FadedOut(const char* name)
{
    auto* obj = engine::SceneObject::Find(name);
    auto* image = obj ? obj->GetComponent<engine::Image>() : nullptr;
    return image && image->Color().a < 0.01f;
}

TEST_P(SecondGroupSampleTest, ItsFixturePlaysItToOneFinish)
{
    const Sample& sample = GetParam();
    const std::string id = sample.id;
    // What the steps do before the drag game, seen frame by frame.
    bool hintOnButtonWhileWaiting = false, waitedForTheButton = false, chainOutlivedItsStep = false;
    int waitFrames = 0;
    // The taps' doors and episode, each shot once its character shows: at the doors holding the
    // picture asked for, in the episode beside the podium.
    bool doorsShot = false, episodeShot = false;
    int doorsFrames = 0, episodeFrames = 0;
    const auto shownFor = [](const char* name, int& frames) {
        auto* obj = engine::SceneObject::Find(name);
        auto* rig = obj && obj->ActiveInHierarchy() ? obj->GetComponent<engine::SkeletonGraphic>() : nullptr;
        frames = rig && rig->IsDrawn() && rig->DrawColor().a > 0.99f ? frames + 1 : 0;
        return rig;
    };
    auto eachFrame = [&] {
        if (id == "find_a_match_group2_taps") {
            if (auto* rig = shownFor("DoorCharacter", doorsFrames); !doorsShot && rig && doorsFrames > 30) {
                const engine::Slot* ask = rig->GetSkeleton() ? rig->GetSkeleton()->FindSlot("ask") : nullptr;
                if (ask && ask->Color().a > 0.99f && ask->GetAttachment()) {
                    doorsShot = true;
                    const auto& frame = Shoot(id + "-doors.png");
                    EXPECT_TRUE(engine::testing::Shows(frame, "DoorCharacter")) << "the character shows at the doors";
                    // The picture asked for is one of the doors' own: what the character holds is found behind one.
                    const std::string asked = ask->GetAttachment()->name;
                    EXPECT_TRUE(asked == "ask0" || asked == "ask1") << asked;
                }
            }
            if (shownFor("Character0", episodeFrames); !episodeShot && episodeFrames > 30) {
                episodeShot = true;
                const auto& frame = Shoot(id + "-episode.png");
                EXPECT_TRUE(engine::testing::Shows(frame, "Character0")) << "the episode's character shows";
                EXPECT_TRUE(engine::testing::Shows(frame, "Podium")) << "the podium shows";
            }
            return;
        }
        if (id != "find_a_match_group2_steps") return;
        if (auto* wait = engine::SceneObject::FindObjectOfType<GameContents::Fenwarlo_find_a_match_0c46a55f::WaitForActionElement>()) {
            if (wait->GetSceneObject()->ActiveInHierarchy()) {
                ++waitFrames;
                const auto& targets = wait->Context().hints.Targets();
                auto* button = engine::SceneObject::Find("GoButton");
                hintOnButtonWhileWaiting = hintOnButtonWhileWaiting ||
                                           (targets.size() == 1 && button && targets[0].from.Get() == button->GetTransform());
            }
        }
        waitedForTheButton = waitFrames > 50;
        // The fade step is gone while the last picture still fades.
        auto* fading = engine::SceneObject::Find("RowItem2");
        auto* image = fading ? fading->GetComponent<engine::Image>() : nullptr;
        if (image && image->Color().a > 0.05f && image->Color().a < 0.95f &&
            !engine::SceneObject::FindObjectOfType<GameContents::Toolkit::FadeElement>())
            chainOutlivedItsStep = true;
    };
    auto midPlay = [&] {
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        if (id == "find_a_match_group2_taps") {
            // The owl host, drawn standing on its shadow, stood in the top-left sky of a stage with
            // no ground.
            ExpectToldWhenPutBack("Owl", {-700, 250, 0}, "Canvas/Owl (the skeleton Skeletons/owl.json) at ");
            // The cloud asks with its picture over the three items.
            for (const char* name : {"Cloud", "Apple", "Banana", "Cherries"})
                EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
            auto cloud = engine::testing::ScreenRectOf(engine::SceneObject::Find("Cloud"));
            auto apple = engine::testing::ScreenRectOf(engine::SceneObject::Find("Apple"));
            ASSERT_TRUE(cloud && apple);
            EXPECT_GT(cloud->y, apple->y + apple->height) << "the cloud floats above the items";
        }
        if (id == "find_a_match_group2_steps") {
            // The drag game's first stage: both characters with their holes, the pieces below
            // them; the row's pictures have faded out, the sun still stands at the top.
            for (const char* name : {"Cat", "Dog", "Apple", "Pear", "GoButton"})
                EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
            for (const char* name : {"RowItem0", "RowItem1", "RowItem2"}) EXPECT_TRUE(FadedOut(name)) << name;
            auto cat = engine::testing::ScreenRectOf(engine::SceneObject::Find("Cat"));
            auto dog = engine::testing::ScreenRectOf(engine::SceneObject::Find("Dog"));
            auto sun = engine::testing::ScreenRectOf(engine::SceneObject::Find("GoButton"));
            ASSERT_TRUE(cat && dog && sun);
            EXPECT_LT(cat->x + cat->width, sun->x) << "the sun stands between the characters";
            EXPECT_LT(sun->x + sun->width, dog->x);
        }
    };
    auto colours = [&] {
        // The sort-by-colour pair: both pieces over their holes, which stand 550 apart.
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"RedPiece", "BluePiece", "RedHole", "BlueHole"})
            EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
        auto red = engine::testing::ScreenRectOf(engine::SceneObject::Find("RedHole"));
        auto blue = engine::testing::ScreenRectOf(engine::SceneObject::Find("BlueHole"));
        ASSERT_TRUE(red && blue);
        const float apart = std::abs((blue->x + blue->width / 2.0f) - (red->x + red->width / 2.0f));
        const float scale = float(engine::Screen::Width()) / 1920.0f;
        EXPECT_NEAR(apart, 550 * scale, 8) << "the holes stand 550 apart";
    };
    const MidPlayShot shot{id + ".png", sample.shows, id == "find_a_match_group2_colours" ? std::function<void()>(colours)
                                                                                           : std::function<void()>(midPlay)};
    PlayFixture(id, true, &shot, sample.maxFrames, eachFrame);
    if (HasFatalFailure()) return;
    EXPECT_EQ(GameSceneKey(), std::string("Assets/GameContents/") + sample.module + "/" + id + "/Scenes/Main.kern");
    if (id == "find_a_match_group2_steps") {
        EXPECT_TRUE(hintOnButtonWhileWaiting) << "the hint pointed at the sun while the list waited";
        EXPECT_TRUE(waitedForTheButton);
        EXPECT_TRUE(chainOutlivedItsStep) << "the last picture faded after the fade step had gone";
        EXPECT_EQ(log->Count("!!!!!!!!!"), 2) << "this module's runner writes its two start lines";
        EXPECT_EQ(log->Count("CatWave"), 1) << "the skeleton step writes its name";
        EXPECT_EQ(log->Count("Init FindMatchLogic"), 1);
    }
    if (id == "find_a_match_group2_taps") {
        EXPECT_TRUE(doorsShot) << "the doors' character held the picture asked for";
        EXPECT_TRUE(episodeShot) << "the episode's character stood by the podium";
        EXPECT_EQ(log->Count("!!!!!!!!!"), 2);
        EXPECT_FALSE(log->Contains("!!!!!!!!!!!!!!!!!!!!!!!!!")) << "one episode, no closing after the last stage";
    }
    if (id == "find_a_match_group2_colours") {
        EXPECT_FALSE(log->Contains("!!!!!!!!!")) << "this module's runner writes no start lines";
        EXPECT_EQ(log->Count("Init Color6Controller"), 1);
        EXPECT_EQ(log->Count("Init FindMatchLogic"), 1) << "the drag game came first";
    }
}

TEST_P(SecondGroupSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad(GetParam().id, 8000); }

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Samples, SecondGroupSampleTest, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.id); });

using SecondGroupEndlessSampleTest = SampleFixtureTest;

// The endless picture-set game of 2fb8e22a never finishes: its fixture plays three rounds down
// the menu road (a wrong tap in the second) and leaves by the back button.
TEST_F(SecondGroupEndlessSampleTest, TheRoundsArePlayedUntilTheChildLeavesByBack)
{
    namespace fs = std::filesystem;
    const std::string id = "find_a_match_group2_rounds";
    const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
    bool shot = false;
    int steady = 0, rounds = 0, blockedFrames = 0;
    bool wasOpen = false;
    const auto status = RunDownTheMenuRoad(id, folder, 6000, [&] {
        auto* step = engine::SceneObject::FindObjectOfType<GameContents::FindAMatch::FindMatch10Logic>();
        auto* blocker = engine::SceneObject::Find("RoundBlocker");
        if (blocker && blocker->ActiveInHierarchy()) ++blockedFrames;
        // A round opens when the blocker goes (or, the first, when the pictures have come).
        auto* picture = engine::SceneObject::Find("Picture0");
        auto* image = picture && picture->ActiveInHierarchy() ? picture->GetComponent<engine::Image>() : nullptr;
        const bool open = step && image && image->Color().a > 0.99f && !(blocker && blocker->ActiveInHierarchy());
        if (open && !wasOpen) ++rounds;
        wasOpen = open;
        if (shot) return;
        steady = open ? steady + 1 : 0;
        if (steady < 20) return;
        // Mid-round: the character holds up its object over the three pictures and the star.
        shot = true;
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                    (id + ".png")));
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        for (const char* name : {"Picture0", "Picture1", "Picture2", "EndPoint"})
            EXPECT_TRUE(engine::testing::Shows(frame, name)) << name;
        auto* owl = engine::SceneObject::Find("Owl");
        const bool owlUp = owl && owl->ActiveInHierarchy();
        EXPECT_TRUE(engine::testing::Shows(frame, owlUp ? "Owl" : "Frog")) << "a character stands over the pictures";
        auto character = engine::testing::ScreenRectOf(engine::SceneObject::Find(owlUp ? "Owl" : "Frog"));
        auto item = engine::testing::ScreenRectOf(picture);
        ASSERT_TRUE(character && item);
        EXPECT_GT(character->y + character->height, item->y + item->height) << "the character stands above the pictures";
    });
    ASSERT_TRUE(launcher);
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    EXPECT_TRUE(shot);
    EXPECT_EQ(rounds, 3) << "three rounds were opened";
    EXPECT_GT(blockedFrames, 2 * 180) << "the blocker covered the pictures between the rounds";
    EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    EXPECT_TRUE(FinishFrames().empty()) << "the game never finishes by itself";
    EXPECT_FALSE(log->Contains("GameComplete"));
    EXPECT_FALSE(log->Contains("!!!!!!!!!")) << "this module's runner writes no start lines";
    EXPECT_FALSE(log->Contains(engine::LogLevel::Warning, "FindMatch10Logic")) << "its data is whole";
    launcher.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

} // namespace
} // namespace Velmora::Cli::test
