// The second-group find-a-match modules' samples, each played by its own fixture: by itself (as
// `velmora --game ID --input`) and down the menu road (as `velmora --play ID --input`).
#include "content/tests/SampleFixture.h"

#include "GameContents/find_a_match/FindMatch10Logic.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/ui/Image.h"

#include <gmock/gmock.h>

namespace Velmora::Cli::test {
namespace {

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
