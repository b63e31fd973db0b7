// The video sample: its fixture touches nothing, the clip plays to its end and the screen leaves
// by back, under the in-game canvas and down the menu road, with a shot of a video frame mid-play.
#include "content/tests/SampleFixture.h"

#include "GameContents/kits/video_screen/VideoController.h"

#include "engine/platform/ScreenSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

#include <cmath>

namespace Velmora::Cli::test {
namespace {

namespace fs = std::filesystem;
const std::string kId = "videos_player";

int g_backs = 0;
void CountBack() { ++g_backs; }

class VideoSampleTest : public SampleFixtureTest {
protected:
    void SetUp() override
    {
        SampleFixtureTest::SetUp();
        g_backs = 0;
        GameEventManager::OnButtonBackClick().Add(&CountBack);
    }
    void TearDown() override
    {
        GameEventManager::OnButtonBackClick().Remove(&CountBack);
        SampleFixtureTest::TearDown();
    }

    // Each frame: the controls stay hidden, and one shot of the video half way.
    void Watch()
    {
        auto* player = engine::SceneObject::FindObjectOfType<engine::VideoPlayer>();
        if (!player) return;
        played = std::max(played, player->Time());
        if (auto* controls = engine::SceneObject::Find("Controls"))
            if (auto* group = controls->GetComponent<engine::CanvasGroup>()) maxControlsAlpha = std::max(maxControlsAlpha, group->Alpha());
        if (shot || player->Time() < 2.5) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (kId + "-frame.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        auto* video = engine::SceneObject::Find("VideoScreen");
        ASSERT_NE(video, nullptr);
        EXPECT_TRUE(engine::testing::Shows(screen, video)) << "the video frame is drawn";
        auto rect = engine::testing::ScreenRectOf(video);
        ASSERT_TRUE(rect);
        // The frame shows its gradient, the white number of its second and the yellow bar,
        // which has crossed as far as the video has played.
        int white = 0, yellow = 0, blue = 0;
        double yellowX = 0;
        for (int y = rect->y; y < rect->y + rect->height; ++y)
            for (int x = rect->x; x < rect->x + rect->width; ++x) {
                const auto c = screen.Texel(x, y);
                if (c.r > 220 && c.g > 220 && c.b > 220) ++white;
                else if (c.r > 200 && c.g > 150 && c.b < 110) {
                    ++yellow;
                    yellowX += double(x - rect->x) / rect->width;
                }
                else if (c.b > 150 && c.r < 120) ++blue;
            }
        const double area = double(rect->width) * rect->height;
        EXPECT_GT(blue / area, 0.5) << "the gradient fills the frame";
        EXPECT_GT(white / area, 0.01) << "the second's number";
        ASSERT_GT(yellow / area, 0.005) << "the bar";
        const double barWidth = 60.0 / 320;
        EXPECT_NEAR(yellowX / yellow, barWidth / 2 + (1 - barWidth) * player->Frame() / 149.0, 0.03)
            << "the bar where the frame puts it";
    }

    double played = 0;
    float maxControlsAlpha = 0;
    bool shot = false;
};

// Opened by itself there is no shell to leave to: the screen raises back once at the end of
// the clip and the fixture runs out.
TEST_F(VideoSampleTest, TheClipPlaysToItsEndAndRaisesBackOnce)
{
    byItself = true;
    StartFixture(kId);
    if (HasFatalFailure()) return;
    std::optional<int> status;
    for (int counted = 0; counted < 1500 && !status;) {
        if (StepCounted()) ++counted;
        Watch();
        status = launcher->ExitStatus();
    }
    ASSERT_EQ(status, 0) << launcher->Player()->Failure() << " / " << GameFailure();
    EXPECT_TRUE(shot);
    EXPECT_NEAR(played, 6.0, 1e-3) << "the whole clip";
    EXPECT_EQ(g_backs, 1) << "the end of the clip";
    EXPECT_TRUE(FinishFrames().empty()) << "a video never finishes";
    EXPECT_EQ(maxControlsAlpha, 0.0f) << "nothing touched: the controls never show";
    EXPECT_EQ(engine::ScreenSettings::SleepTimeout(), engine::ScreenSettings::NeverSleep) << "awake while open";
    EXPECT_FALSE(log->Contains("[Video]")) << "the clip opened and played cleanly";
    ExpectNoErrorLogged();
    auto* controller = engine::SceneObject::FindObjectOfType<GameContents::VideoScreen::VideoController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(engine::SceneObject::Find("EndTime")->GetComponent<engine::Text>()->GetText(), "00:06");
    EXPECT_EQ(engine::SceneObject::Find("CurrentTime")->GetComponent<engine::Text>()->GetText(), "00:06");
}

TEST_F(VideoSampleTest, TheFixtureLeavesByBackOnceDownTheMenuRoad)
{
    const fs::path folder = engine::test::MakeTempDir("velmora-" + kId);
    // Until the video opens the device dims after 45 s; the video keeps it awake from then on.
    bool opened = false;
    int whilePlaying = 0;
    const auto status = RunDownTheMenuRoad(kId, folder, 4000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<GameContents::VideoScreen::VideoController>();
        if (!controller && !opened) engine::ScreenSettings::SetSleepTimeout(45);
        if (controller) {
            opened = true;
            whilePlaying = engine::ScreenSettings::SleepTimeout();
        }
        Watch();
    });
    EXPECT_EQ(status, 0) << (launcher ? launcher->Player()->Failure() : "");
    EXPECT_TRUE(shot);
    EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + kId), 1);
    EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    EXPECT_TRUE(FinishFrames().empty());
    EXPECT_TRUE(opened);
    EXPECT_EQ(whilePlaying, engine::ScreenSettings::NeverSleep);
    EXPECT_EQ(engine::ScreenSettings::SleepTimeout(), engine::ScreenSettings::NeverSleep)
        << "closing the video leaves the screen awake";
    launcher.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
}

} // namespace
} // namespace Velmora::Cli::test
