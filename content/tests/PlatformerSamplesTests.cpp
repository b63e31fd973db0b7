// The catch games' samples, each played by its own fixture to one finish: under the in-game canvas,
// with a shot mid-play of the transport, the bar and an item on its way, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/kits/catch_base/Item.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Stage.h"
#include "GameContents/games/platformer/Drumhollow_platformer_5076e449/GameMain.h"
#include "GameContents/games/platformer/Drumhollow_platformer_eaeedd30/Runner.h"
#include "GameContents/games/platformer/Drumhollow_platformer_f03372e9/Race.h"
#include "GameContents/kits/lesson_template/drag/InteractorMovable.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace Velmora::Cli::test {
namespace {

using Stage = GameContents::CatchBase::Stage;

// Shares PlayCatch between the two catch samples; the race, boat and runner tests write their own
// callbacks, since their goals and endings differ.
class PlatformerSampleTest : public SampleFixtureTest {
protected:
    // Plays the catch sample to its one finish, shooting the first frame with an item wholly on
    // the screen after a catch, and checks what it shows.
    void PlayCatch(const std::string& id)
    {
        bool shot = false;
        int most = 0;
        PlayFixture(id, false, nullptr, 6000, [&] {
            auto* stage = engine::SceneObject::FindObjectOfType<Stage>();
            if (!stage) return;
            // Taken before the early returns, so the peak goes on being tracked after the shot is
            // made; the exact check at the end depends on that.
            most = std::max(most, stage->Caught());
            if (shot || !stage->startGame || stage->Caught() < 1) return;
            const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
            std::vector<engine::SceneObject*> seen;
            for (auto& item : stage->items) {
                // An empty slot or an inactive item is passed over; the rect is optional too, and
                // Inside drops an item that still crosses an edge.
                if (!item || !item->GetSceneObject()->ActiveInHierarchy()) continue;
                auto rect = engine::testing::ScreenRectOf(item->GetSceneObject());
                if (rect && engine::testing::Inside(*rect, screen)) seen.push_back(item->GetSceneObject());
            }
            // No item is wholly on the screen yet: shot stays false, so the next call looks again.
            if (seen.empty()) return;
            shot = true;
            // Draws the state just tested, so the saved picture and the buffer read below show the
            // same moment as the items in seen.
            engine::SoftwareRenderer::Get().RenderFrame();
            ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                       (id + "-catch.png")));
            const auto& frame = *engine::RenderTexture::ScreenBuffer();
            auto* transport = engine::SceneObject::Find("Canvas/Transport");
            ASSERT_NE(transport, nullptr);
            EXPECT_TRUE(engine::testing::Shows(frame, transport));
            auto* bar = engine::SceneObject::Find("Canvas/Bar");
            ASSERT_NE(bar, nullptr);
            EXPECT_TRUE(engine::testing::Shows(frame, bar));
            // The bar stands at the top, the transport in the band, the items ahead of it or beside it.
            auto barRect = engine::testing::ScreenRectOf(bar);
            ASSERT_TRUE(barRect);
            // The rect's y is its lower edge, as y grows upwards: with a height of 1080 the bar
            // must start above 810, so its whole height lies in the top quarter.
            EXPECT_GT(barRect->y, engine::Screen::Height() * 3 / 4);
            for (auto* item : seen) {
                SCOPED_TRACE(item->Name());
                EXPECT_TRUE(engine::testing::Shows(frame, item));
            }
        });
        // An ASSERT in the callback leaves only the callback, so a fatal failure has to be asked
        // for here before the results are judged.
        if (HasFatalFailure()) return;
        EXPECT_TRUE(shot);
        // Exactly five: a sixth catch before the end fails as well as a missing one.
        EXPECT_EQ(most, 5);
        ExpectNoSecondFinish();
    }
};

TEST_F(PlatformerSampleTest, TheCatchFixtureCatchesFiveToOneFinish) { PlayCatch("platformer_c02eaac0"); }

TEST_F(PlatformerSampleTest, TheCatchFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("platformer_c02eaac0", 9000); }

TEST_F(PlatformerSampleTest, TheSecondCatchFixtureCatchesFiveToOneFinish) { PlayCatch("platformer_e1156487"); }

TEST_F(PlatformerSampleTest, TheSecondCatchFixturePlaysItDownTheMenuRoad)
{
    PlayDownTheMenuRoad("platformer_e1156487", 9000);
}

// The race: lanes tapped in turn, five stars collected (crashes on the way only pause it), and
// the finish line ends it; the shot shows the car on the road, the bar and what comes along.
TEST_F(PlatformerSampleTest, TheRaceFixtureCollectsFiveAndCrossesTheFinishLine)
{
    using Race = GameContents::Drumhollow_platformer_f03372e9::Stage;
    const std::string id = "platformer_f03372e9";
    bool shot = false;
    int most = 0;
    bool finishLine = false;
    PlayFixture(id, false, nullptr, 6000, [&] {
        auto* stage = engine::SceneObject::FindObjectOfType<Race>();
        if (!stage) return;
        most = std::max(most, stage->Collected());
        // Looked for ahead of the returns below, since the finish item may come into the list long
        // after the shot.
        for (auto& item : stage->items)
            if (item && item->Data().type == "finish") finishLine = true;
        if (shot || !stage->startGame || stage->Collected() < 2) return;
        const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
        std::vector<engine::SceneObject*> seen;
        for (auto& item : stage->items) {
            if (!item || !item->GetSceneObject()->ActiveInHierarchy()) continue;
            auto rect = engine::testing::ScreenRectOf(item->GetSceneObject());
            if (rect && engine::testing::Inside(*rect, screen)) seen.push_back(item->GetSceneObject());
        }
        if (seen.size() < 2) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-race.png")));
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        auto* car = engine::SceneObject::Find("Canvas/Transport");
        ASSERT_NE(car, nullptr);
        EXPECT_TRUE(engine::testing::Shows(frame, car));
        EXPECT_TRUE(engine::testing::Shows(frame, "Canvas/Bar"));
        for (auto* item : seen) {
            SCOPED_TRACE(item->Name());
            EXPECT_TRUE(engine::testing::Shows(frame, item));
            // Everything rides on one of the three lanes.
            auto rect = engine::testing::ScreenRectOf(item);
            ASSERT_TRUE(rect);
            // The centre is compared with fixed pixels and a strict margin: 843 passes as 3 from
            // 840, 844 fails. Unlike checks made from Screen::Height(), these numbers must be
            // changed by hand if the lanes move on the screen.
            const int y = rect->y + rect->height / 2;
            EXPECT_TRUE(std::abs(y - 840) < 4 || std::abs(y - 540) < 4 || std::abs(y - 240) < 4) << y;
        }
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    // At least five, not exactly five as in PlayCatch: a further star taken on the way to the
    // finish line is no failure.
    EXPECT_GE(most, 5);
    EXPECT_TRUE(finishLine);
    ExpectNoSecondFinish();
}

TEST_F(PlatformerSampleTest, TheRaceFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("platformer_f03372e9", 9000); }

// The boat game never finishes: its fixture collects two pieces of each kind, sorts them (one
// wrong drop first) into level 2, plays on past 4,000 frames and leaves by the back button. The
// shot shows the sorting stage: five pieces in the top row, five cans below.
TEST_F(PlatformerSampleTest, TheBoatFixtureCollectsSortsAndLeavesByBack)
{
    using GameMain = GameContents::Drumhollow_platformer_5076e449::GameMain;
    namespace fs = std::filesystem;
    const std::string id = "platformer_5076e449";
    const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
    int firstFrame = -1;
    int lastFrame = -1;
    int most = 0;
    bool shot = false, level2Shot = false;
    int collectingFrames = 0;
    const auto status = RunDownTheMenuRoad(id, folder, 7000, [&] {
        auto* game = GameMain::Inst;
        if (!game) return;
        // The first call that finds the game fixes the start; lastFrame then follows until the
        // game is gone, so their difference is the length of play. If the game never appears both
        // stay -1, and the difference of 0 fails the 4000 check.
        if (firstFrame < 0) firstFrame = engine::Time::FrameCount();
        lastFrame = engine::Time::FrameCount();
        most = std::max(most, game->CurrentLevelNumber());
        // Level 2's collecting stage, once its fade has gone: the boat on the water, no can left over it.
        if (!level2Shot && game->CurrentLevelNumber() == 2 && !game->IsInSortMode()) {
            auto* blackout = engine::SceneObject::Find("Blackout");
            auto* group = blackout ? blackout->GetComponent<engine::CanvasGroup>() : nullptr;
            // Clear means there is no blackout object, it is inactive, or its group is all but
            // transparent; an active one without a CanvasGroup counts as still covering.
            const bool clear = !blackout || !blackout->ActiveInHierarchy() || (group && group->Alpha() < 0.01f);
            // One covered call sets the count back to 0, so 90 needs an unbroken run of clear
            // calls in this branch: 89 clear ones and then a covered one start again from nothing.
            collectingFrames = clear ? collectingFrames + 1 : 0;
            if (collectingFrames == 90) {
                level2Shot = true;
                engine::SoftwareRenderer::Get().RenderFrame();
                ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                           (id + "-level2.png")));
                const auto& frame = *engine::RenderTexture::ScreenBuffer();
                EXPECT_TRUE(engine::testing::Shows(frame, "Boat")) << "the boat is seen";
                for (auto& can : game->_cansList) {
                    SCOPED_TRACE(can->GetSceneObject()->Name());
                    // A can passes if it is inactive or not seen in the frame; only an active one
                    // that shows fails.
                    EXPECT_FALSE(can->GetSceneObject()->ActiveInHierarchy() && engine::testing::Shows(frame, can->GetSceneObject()))
                        << "no can stays over the water";
                }
            }
        }
        if (shot || !game->IsInSortMode() || game->_usedTrashSortableList.size() != 5) return;
        // Every piece can be taken and stands on its slot.
        for (auto& piece : game->_usedTrashSortableList) {
            // A piece that is not ready ends this call without a shot, and the next call tries
            // again; the null checks come first because the later parts go through those pointers.
            if (!piece || !piece->InMo || !piece->InMo->Interactable() || !piece->InMo->MyBasePosRt) return;
            if (!piece->GetSceneObject()->ActiveInHierarchy()) return;
            const auto at = piece->GetTransform()->Position();
            const auto home = piece->InMo->MyBasePosRt->Position();
            // Compares x and y alone: a piece 0.02 off its base in either one is taken as not yet
            // home, and the shot waits.
            if (std::fabs(at.x - home.x) > 0.01f || std::fabs(at.y - home.y) > 0.01f) return;
        }
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-sorting.png")));
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        const int middle = engine::Screen::Height() / 2;
        // Starts at -1 so that a first piece at x 0 still passes; after that each must lie
        // strictly further right: 100, 300, 500 pass, 100, 100 fails.
        int lastX = -1;
        for (auto& piece : game->_usedTrashSortableList) {
            SCOPED_TRACE(piece->GetSceneObject()->Name());
            EXPECT_TRUE(engine::testing::Shows(frame, piece->GetSceneObject()));
            auto rect = engine::testing::ScreenRectOf(piece->GetSceneObject());
            ASSERT_TRUE(rect);
            // Tests the lower edge, so the whole piece is above the middle; the cans are tested by
            // their upper edge, so no can may reach it.
            EXPECT_GT(rect->y, middle) << "the pieces stand in the top row";
            EXPECT_GT(rect->x, lastX) << "in kind order from the left";
            lastX = rect->x;
        }
        for (auto& can : game->_cansList) {
            SCOPED_TRACE(can->GetSceneObject()->Name());
            EXPECT_TRUE(engine::testing::Shows(frame, can->GetSceneObject()));
            auto rect = engine::testing::ScreenRectOf(can->GetSceneObject());
            ASSERT_TRUE(rect);
            EXPECT_LT(rect->y + rect->height, middle) << "the cans stand below";
        }
    });
    std::error_code ec;
    // With no launcher there is no player to ask for its failure, so the folder is cleared and the
    // checks below are left out. The error_code overload reports a failed removal through ec
    // instead of throwing.
    if (!launcher) {
        fs::remove_all(folder, ec);
        return;
    }
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    EXPECT_TRUE(shot);
    EXPECT_TRUE(level2Shot) << "level 2's collecting stage is shot";
    EXPECT_EQ(most, 2) << "the sorted level led to the next";
    EXPECT_GE(lastFrame - firstFrame, 4000);
    EXPECT_TRUE(log->Contains("[UICanvasGame] OnButtonBackClick"));
    // Exactly one load: a game loaded again after leaving would count 2.
    EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
    // Leaving by back must not count as a finish, neither in the log nor in the recorded finish
    // frames.
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    EXPECT_TRUE(FinishFrames().empty());
    EXPECT_FALSE(log->Contains("less trash types than levels"));
    // The launcher is let go before the folder it ran with is deleted; keep this order.
    launcher.reset();
    fs::remove_all(folder, ec);
}

// The endless runner never finishes: its fixture jumps, collects, runs untapped into the rocks
// until the lives are gone, plays on after the restart past 4,000 frames and leaves by back. The
// shot, mid-run, shows the character, the bar, the life icon, the score and a collectable.
TEST_F(PlatformerSampleTest, TheRunnerFixtureLosesItsLivesRestartsAndLeavesByBack)
{
    using PlatformerController = GameContents::Drumhollow_platformer_eaeedd30::PlatformerController;
    using CollectablesHolder = GameContents::Drumhollow_platformer_eaeedd30::CollectablesHolder;
    namespace fs = std::filesystem;
    const std::string id = "platformer_eaeedd30";
    const fs::path folder = engine::test::MakeTempDir("velmora-" + id);
    int firstFrame = -1;
    int lastFrame = -1;
    int mostItems = 0;
    int fewestLives = 5;
    bool restarted = false;
    bool jumped = false;
    bool shot = false;
    bool countersRead = false;
    float ground = 0;
    const auto status = RunDownTheMenuRoad(id, folder, 7000, [&] {
        auto* runner = engine::SceneObject::FindObjectOfType<PlatformerController>();
        if (!runner) return;
        if (firstFrame < 0) {
            firstFrame = engine::Time::FrameCount();
            // Height of the character when first seen, the base from which a jump is measured.
            ground = runner->character->GetTransform()->LocalPosition().y;
        }
        lastFrame = engine::Time::FrameCount();
        // Equality, not a lower bound: the check happens only on a call at the 30th frame after
        // the first. If none comes then, countersRead stays false and the test fails at the end.
        if (!countersRead && lastFrame - firstFrame == 30) {
            // Before anything has changed them, the counters show the scene's own texts.
            countersRead = true;
            engine::SoftwareRenderer::Get().RenderFrame();
            const auto& frame = *engine::RenderTexture::ScreenBuffer();
            const std::pair<const char*, const char*> counters[] = {{"Canvas/Game/Lives", "5"}, {"Canvas/Game/Score", "0"}};
            for (const auto& [path, text] : counters) {
                SCOPED_TRACE(path);
                auto* obj = engine::SceneObject::Find(path);
                ASSERT_NE(obj, nullptr);
                auto* counter = obj->GetComponent<engine::Text>();
                ASSERT_NE(counter, nullptr);
                EXPECT_EQ(counter->GetText(), text);
                EXPECT_TRUE(engine::testing::Shows(frame, obj));
            }
        }
        mostItems = std::max(mostItems, runner->progress);
        fewestLives = std::min(fewestLives, runner->lifeCount);
        // A count of 5 alone proves nothing, as the game begins with it; it means a restart only
        // once the minimum has been under 1, so lives going 5, 4, 3, 2, 1, 0, 5 set the flag and
        // 5, 4, 5 do not.
        if (fewestLives < 1 && runner->lifeCount == 5) restarted = true;
        // Measured in local units from the first height: with ground at -100 the character must
        // pass 100, so a small bob does not count.
        if (runner->character->GetTransform()->LocalPosition().y > ground + 200) jumped = true;
        // The trackers above have to run before this return, since the loss of the lives and the
        // restart may come after the shot.
        if (shot || runner->progress < 3 || runner->lifeCount < 1) return;
        // A frame with a group wholly on the screen.
        const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
        engine::SceneObject* seen = nullptr;
        for (auto* holder : engine::SceneObject::FindObjectsOfType<CollectablesHolder>()) {
            for (auto& c : holder->collectables) {
                if (!c || !c->GetSceneObject()->ActiveInHierarchy()) continue;
                auto rect = engine::testing::ScreenRectOf(c->GetSceneObject());
                // The view is tested before its colour is read, and the alpha limit leaves out a
                // collectable that is partly transparent. There is no break, so seen ends as the
                // last one that fits.
                if (rect && engine::testing::Inside(*rect, screen) && c->view && c->view->Color().a > 0.99f)
                    seen = c->GetSceneObject();
            }
        }
        if (!seen) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-run.png")));
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(engine::testing::Shows(frame, seen)) << seen->Name();
        const int height = engine::Screen::Height();
        for (const char* path : {"Canvas/Game/Character", "Canvas/Game/Bar", "Canvas/Game/Life", "Canvas/Game/Score"}) {
            SCOPED_TRACE(path);
            auto* obj = engine::SceneObject::Find(path);
            ASSERT_NE(obj, nullptr);
            EXPECT_TRUE(engine::testing::Shows(frame, obj));
            auto rect = engine::testing::ScreenRectOf(obj);
            ASSERT_TRUE(rect);
            // The right edge is tested, so the whole character is in the left half; the others
            // must have their lower edge above three quarters of the height, 810 of 1080.
            if (std::string(path) == "Canvas/Game/Character")
                EXPECT_LT(rect->x + rect->width, engine::Screen::Width() / 2) << "the character runs at the left";
            else
                EXPECT_GT(rect->y, height * 3 / 4) << "the counters stand at the top";
        }
        // The in-game canvas's buttons keep their corners: no counter lies under one.
        for (const char* button : {"BackButton", "RepetitionButton", "IconMegafon"}) {
            auto* object = engine::SceneObject::Find(button);
            // A button that is missing, inactive or without a rect is passed over, while a counter
            // without a rect fails: the counters must be there.
            if (!object || !object->ActiveInHierarchy()) continue;
            const auto buttonRect = engine::testing::ScreenRectOf(object, false);
            if (!buttonRect) continue;
            for (const char* path : {"Canvas/Game/Bar", "Canvas/Game/Life", "Canvas/Game/Lives", "Canvas/Game/Score"}) {
                const auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find(path));
                ASSERT_TRUE(rect) << path;
                EXPECT_FALSE(engine::testing::Overlap(*rect, *buttonRect)) << path << " under " << button;
            }
        }
        // The meadow's tiles meet edge to edge across the whole width, none drawn over another.
        std::vector<std::pair<int, int>> spans;
        for (auto* tile : engine::SceneObject::Find("Canvas/Game/World")->GetTransform()->Children()) {
            if (!tile->GetSceneObject()->Name().starts_with("Sky")) continue;
            const auto rect = engine::testing::ScreenRectOf(tile->GetSceneObject(), false);
            // Keeps tiles that share at least one pixel column with the screen; one that ends at 0
            // or starts at the full width is out of view and takes no part in the walk.
            if (rect && rect->x < engine::Screen::Width() && rect->x + rect->width > 0)
                spans.emplace_back(rect->x, rect->x + rect->width);
        }
        // Pairs sort by left edge first, so the walk below goes from left to right whatever order
        // the children have.
        std::sort(spans.begin(), spans.end());
        ASSERT_FALSE(spans.empty());
        EXPECT_LE(spans.front().first, 0) << "the meadow reaches the left edge";
        int reached = spans.front().second;
        for (std::size_t k = 1; k < spans.size(); ++k) {
            // With spans (-200, 700), (699, 1600), (1601, 2500), 699 lies within 697 to 701 and
            // 1601 within 1597 to 1601, so both pass; a start at 1602 would be a gap, one at 1596
            // an overlap.
            EXPECT_LE(spans[k].first, reached + 1) << "a gap in the meadow at x " << reached;
            EXPECT_GE(spans[k].first, reached - 3) << "a tile drawn over its neighbour at x " << spans[k].first;
            // The maximum keeps reached from stepping back when a narrower tile ends before the
            // one already counted.
            reached = std::max(reached, spans[k].second);
        }
        EXPECT_GE(reached, engine::Screen::Width()) << "the meadow reaches the right edge";
    });
    std::error_code ec;
    if (!launcher) {
        fs::remove_all(folder, ec);
        return;
    }
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    EXPECT_TRUE(countersRead);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(jumped);
    EXPECT_GE(mostItems, 3);
    EXPECT_LT(fewestLives, 1) << "the rocks took every life";
    EXPECT_TRUE(restarted);
    EXPECT_GE(lastFrame - firstFrame, 4000);
    EXPECT_TRUE(log->Contains("[UICanvasGame] OnButtonBackClick"));
    EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: " + id), 1);
    EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), 0);
    EXPECT_TRUE(FinishFrames().empty());
    launcher.reset();
    fs::remove_all(folder, ec);
}

} // namespace
} // namespace Velmora::Cli::test
