// The tap maze on this module's kit, through the frame loop: the loader's placement and frame,
// the digit sequence, the run rule, the key parts, the door's finish and the voice queue.
#include "GameContents/games/maze/Fenwarlo_maze_af74f2d2/ModuleProfile.h"

#include "GameContents/kits/mazes/FloorCell.h"
#include "GameContents/kits/mazes/HuntAndKillMazeAlgorithm.h"
#include "GameContents/kits/mazes/MazeLoader.h"
#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/mazes/tap/KeyPartsAndDoor.h"
#include "GameContents/kits/mazes/tap/MazeStages.h"
#include "GameContents/kits/mazes/tap/TapMazePlayerController.h"
#include "GameContents/kits/mazes/testing/MazeSolver.h"

#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/voice/PlayerHelp.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

namespace GameContents::Fenwarlo_maze_af74f2d2::test {
namespace {

using namespace GameContents::Mazes;
using Mazes::testing::Cell;

// Builds the tap maze's scenes in code on the module's real profiles. The helpers only create and
// wire objects; nothing moves until a test steps frames. Tests either let a loader generate the
// maze or hand the player a grid of their own through UpdateCells.
class TapMazeTest : public Toolkit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        // The family is registered with the context returned here, so the kit must come first and
        // both must use the same prefix.
        tap = RegisterModule(ToolkitProfile(), "Tap.");
        RegisterFamily(engine->GetRegistry(), tap, "Tap.", MazeProfile());
    }

    // The character with its animations (two steps, rest, wait, jump) and trigger.
    void MakeCharacter()
    {
        auto* obj = engine::SceneObject::Create("Character");
        auto* body = obj->AddComponent<engine::Rigidbody2D>();
        // Kinematic, so that the controller's steps place the character and no force or gravity
        // shifts it off its cell.
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        obj->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        obj->GetComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
        tap->Add<PlayerTag>(obj);
        animations = tap->Add<Toolkit::DynamicAnimationController>(obj);
        // One empty entry for each of the five animations, so that the indexes 0 to 4 exist in the
        // table.
        animations->animations.resize(5);
        player = tap->Add<TapMazePlayerController>(obj);
        // A quarter of a second is 15 frames a step. With a cell size of 1, a position can be
        // compared directly with a cell number.
        player->duration = 0.25f;
        player->cellSize = 1;
    }
    // Makes a door or a key part with a trigger box of 0.3, small enough that the character must
    // come near the centre of its cell to touch it.
    engine::Transform* Piece(const std::string& name, bool door = false)
    {
        auto* obj = engine::SceneObject::Create(name);
        auto* box = obj->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.3f, 0.3f});
        box->SetIsTrigger(true);
        if (door) {
            // The door's trigger stays off until the key parts open it, so that walking there
            // early doesn't finish the game. Tests read this flag to see whether the door is open.
            box->SetEnabled(false);
            tap->Add<Toolkit::DynamicAnimationController>(obj)->animations.resize(1);
            tap->Add<Door>(obj);
        } else {
            auto* part = tap->Add<CollectableKeyParts>(obj);
            // The slot stands at the origin, so a collected part is recognised by its local x
            // reaching 0.
            part->slot = engine::SceneObject::Create(name + "Slot")->GetTransform();
            part->duration = 0.2f;
        }
        return obj->GetTransform();
    }
    // Only sets the loader up. The maze is built in the next Step, so a test can still change the
    // loader's fields after this returns.
    MazeLoader* Loader(int columns, int rows)
    {
        auto* wall = engine::SceneObject::Create("Wall");
        // The wall and floor are patterns for the loader to copy. They are switched off so that
        // they don't stand in the maze themselves.
        wall->SetActive(false);
        auto* floor = engine::SceneObject::Create("Floor");
        floor->SetActive(false);
        auto* loader = tap->Add<MazeLoader>(engine::SceneObject::Create("MazeLoader"));
        loader->columns = columns;
        loader->rows = rows;
        loader->size = 1;
        loader->wall = wall;
        loader->floor = tap->Add<FloorCell>(floor);
        loader->wallHolder = engine::SceneObject::Create("Walls")->GetTransform();
        loader->floorHolder = engine::SceneObject::Create("Floors")->GetTransform();
        return loader;
    }
    // A loader with the character, the door and the four key parts.
    MazeLoader* FullLoader(int columns, int rows)
    {
        // The character must exist before the loader is wired, because `player` is read just
        // below.
        MakeCharacter();
        auto* loader = Loader(columns, rows);
        loader->character = player->GetTransform();
        loader->door = Piece("Door", true);
        keys = {Piece("Key1"), Piece("Key2"), Piece("Key3"), Piece("Key4")};
        loader->key1 = keys[0];
        loader->key2 = keys[1];
        loader->key3 = keys[2];
        loader->key4 = keys[3];
        return loader;
    }
    // Steps until the character has not moved for 30 frames (between the steps of a run it
    // rests for a frame); false when it never settles.
    bool Settle(int maxFrames = 1200)
    {
        int still = 0;
        for (int frame = 0; frame < maxFrames && still < 30; ++frame) {
            Step();
            // A run rests for a single frame between steps, so one idle frame doesn't prove that
            // it is over. Any movement starts the count of 30 again.
            still = player->IsMoving() ? 0 : still + 1;
        }
        return still == 30;
    }

    // The cell under a placed object (cells of size 1, the centre at the origin).
    static Cell CellOf(engine::Transform* t, int columns, int rows)
    {
        const engine::Vector3 p = t->Position();
        // Turns a position into the nearest cell. In a 5 by 4 maze x is shifted by 2 and y by
        // 1.75, so (-2, -1.75) is cell (0, 0) and (2, 1.25) is cell (4, 3). Rounding matters: a
        // plain cast would cut 2.999 down to 2.
        return {int(std::lround(p.x + 0.5f * float(columns - 1))), int(std::lround(p.y + 0.5f * (float(rows) - 0.5f)))};
    }

    std::shared_ptr<Toolkit::ModuleContext> tap;
    // Null until MakeCharacter runs; a later call points it at the new character.
    TapMazePlayerController* player = nullptr;
    Toolkit::DynamicAnimationController* animations = nullptr;
    // Kept in the order key1 to key4, which the loader test relies on when it checks each part's
    // band of rows.
    std::vector<engine::Transform*> keys;
};

struct Size {
    int columns, rows;
};

class TapLoaderTest : public TapMazeTest, public ::testing::WithParamInterface<Size> {};

TEST_P(TapLoaderTest, PlacesBeforeItGeneratesKeepsTheKeysInTheirRangesAndOpensTheWholeFrame)
{
    const auto [W, H] = GetParam();
    // The height of each key part's band of rows. With 9 rows it is 2, so the bands are 0-1, 2-3,
    // 4-5 and 6-7, and row 8 gets none. With fewer than 4 rows it is 0 and there are no bands to
    // check.
    const int q = H / 4;
    for (uint32_t seed : {1u, 2u, 3u, 11u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Seeded before the loader is made, so that placement and maze are the same on every run
        // of the test.
        engine::Random::InitState(seed);
        auto* loader = FullLoader(W, H);
        loader->_isOverrideWallScales = true;
        loader->_overrideWallScaleX = 0.5f;
        std::vector<std::string> order;
        Cell created{-1, -1};
        int scaledWalls = 0;
        auto& family = tap->Family<MazesFamily>();
        engine::Event<engine::Vector2Int>::Listener onCreated([&](engine::Vector2Int c) {
            order.push_back("character");
            created = c;
        });
        engine::Event<std::shared_ptr<MazeGrid>, engine::Vector2Int>::Listener onMaze([&](std::shared_ptr<MazeGrid>, engine::Vector2Int) {
            order.push_back("maze");
            // Counted inside the event, because walls that have been removed still stand during
            // this frame. The null test skips entries whose object is gone.
            for (auto& w : loader->_wallObjList) scaledWalls += w && w->GetTransform()->LocalScale().x == 0.5f;
        });
        // The listeners must be on before the Step that builds the maze. They come off right after
        // it, since they hold references to variables that end with this turn of the loop.
        family.CharacterCreated.Add(onCreated);
        family.MazeCreatedAction.Add(onMaze);
        Step();
        family.CharacterCreated.Remove(onCreated);
        family.MazeCreatedAction.Remove(onMaze);
        EXPECT_THAT(order, ::testing::ElementsAre("character", "maze")) << "the placement draws before the maze";
        // Two walls for every cell, plus one for each column and each row to close the far sides.
        // A 5 by 4 maze has 40 + 9 = 49.
        const int walls = W * H * 2 + W + H;
        EXPECT_EQ(int(loader->_wallObjList.size()), walls);
        EXPECT_EQ(scaledWalls, walls) << "removed walls, still standing this frame, take the scale too";

        const Cell c = CellOf(player->GetTransform(), W, H), door = CellOf(keys[0]->GetTransform(), W, H);
        (void)door;
        EXPECT_EQ(c.x, 0);
        EXPECT_EQ(player->CurrentPosition(), created);
        EXPECT_EQ(CellOf(loader->door.Get(), W, H).x, W - 1);
        for (int k = 0; k < 4; ++k) {
            const Cell key = CellOf(keys[size_t(k)], W, H);
            // For 15 columns the range is 10 to 13, which keeps the keys out of the door's last
            // column. For one column both limits are clamped to 0, and the key shares the only
            // cell.
            EXPECT_GE(key.x, std::max(0, W - 5)) << k;
            EXPECT_LE(key.x, std::max(0, W - 2)) << k;
            EXPECT_TRUE(loader->Grid()->Contains(key.x, key.y)) << k;
            if (q > 0) {
                EXPECT_GE(key.y, k * q) << k;
                EXPECT_LE(key.y, (k + 1) * q - 1) << k;
            }
        }
        const MazeGrid& g = *loader->Grid();
        for (int x = 0; x < W; ++x) {
            EXPECT_FALSE(g.At(x, 0).south) << x;
            EXPECT_FALSE(g.At(x, H - 1).north) << x;
        }
        for (int y = 0; y < H; ++y) {
            EXPECT_FALSE(g.At(0, y).west) << y;
            EXPECT_FALSE(g.At(W - 1, y).east) << y;
        }
        // 5 by 4 is the smallest size with room for the parts, so of the sizes below only 1 by 1
        // warns.
        EXPECT_EQ(log->Contains(engine::LogLevel::Warning, "too small for its key parts"), W < 5 || H < 4);
        // Clears the scene for the next seed, so that its loader doesn't share it with this maze.
        // The camera stays.
        for (auto* root : engine::SceneManager::GetActiveScene()->GetRootSceneObjects())
            if (root->Name() != "Main Camera") engine::Object::Destroy(root);
        // Gives the destroyed objects a frame to go. The log is emptied after it, so a warning
        // from this seed can't satisfy the check for the next.
        Step();
        log->Clear();
    }
}

using ::engine::testing::PrintTo; // cases print by their fields
// 1 by 1 tests the clamped ranges and 5 by 4 the smallest fit. 7 by 5 and 15 by 9 each leave one
// row over when the height is divided by four.
INSTANTIATE_TEST_SUITE_P(Sizes, TapLoaderTest, ::testing::Values(Size{1, 1}, Size{5, 4}, Size{7, 5}, Size{15, 9}),
                         [](const auto& info) {
                             return std::to_string(info.param.columns) + "x" + std::to_string(info.param.rows);
                         });

TEST_F(TapMazeTest, TheDigitsAreTakenAsWrittenAndGoOnAcrossTheModulesMazesButNotAnothers)
{
    ProceduralNumberGenerator numbers;
    numbers.asWritten = true;
    std::string digits;
    for (int i = 0; i < 6; ++i) digits += char('0' + numbers.GetNextNumber());
    EXPECT_EQ(digits, "036813") << "the key as it is written, 0 and 5 to 9 included";

    auto& family = tap->Family<MazesFamily>();
    Loader(4, 4);
    Step();
    // The position belongs to the family, not to a loader, which is why the second loader below
    // carries on from it.
    const int first = family.numbers.currentPosition;
    EXPECT_GT(first, 15);
    Loader(4, 4);
    Step();
    EXPECT_GT(family.numbers.currentPosition, first) << "the second maze goes on from the first";

    auto other = RegisterModule(ToolkitProfile(), "Other.");
    RegisterFamily(engine->GetRegistry(), other, "Other.", MazeProfile());
    EXPECT_EQ(other->Family<MazesFamily>().numbers.currentPosition, 0) << "another module starts anew";
}

// A grid of the given size with every wall but the passages listed (cells joined by a removed
// owning wall): "x,y>" opens the east side of (x, y), "x,y^" the north side.
std::shared_ptr<MazeGrid> Grid(int columns, int rows, const std::vector<const char*>& passages)
{
    auto grid = MazeGrid::WithAllWalls(columns, rows);
    for (const char* p : passages) {
        int x = 0, y = 0;
        char side = 0;
        // "2,0>" gives x 2, y 0 and the side '>'. Any other side character is taken as north.
        std::sscanf(p, "%d,%d%c", &x, &y, &side);
        (side == '>' ? grid->At(x, y).east : grid->At(x, y).north).exists = false;
    }
    return grid;
}

// One tap and where it must end. `dir` is the number given to MoveTo: 2 goes right, 7 is no
// direction. `end` equals `start` when the tap mustn't move the character.
struct RunCase {
    const char* name;
    std::vector<const char*> passages;
    Cell start;
    int dir;
    Cell end;
};

class TapRunTest : public TapMazeTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(TapRunTest, OneTapRunsToTheFirstDeadEndOrFork)
{
    const RunCase& c = GetParam();
    MakeCharacter();
    Step();
    auto grid = Grid(5, 3, c.passages);
    player->UpdateCells(grid, {5, 3});
    // Sets the cell but leaves the transform at the origin. The distance moved is therefore end
    // minus start: the Edge case goes from (2, 1) to (4, 1) and must end at (2, 0).
    player->SetStartPosition(c.start);
    player->MoveTo(c.dir);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(player->CurrentPosition(), c.end);
    const engine::Vector3 moved = player->GetTransform()->LocalPosition();
    EXPECT_NEAR(moved.x, float(c.end.x - c.start.x), 1e-3f);
    EXPECT_NEAR(moved.y, float(c.end.y - c.start.y), 1e-3f);
    // The solver lists the cells that a run enters, so an empty list means no move and stands for
    // the start cell. If the two rules drifted apart, tests that plan their taps with the solver
    // would go wrong.
    EXPECT_EQ(Mazes::testing::Run(*grid, c.start, c.dir).cells.empty() ? c.start : Mazes::testing::Run(*grid, c.start, c.dir).cells.back(), c.end)
        << "the solver's rule is the character's";
}

// A cell with one way on besides the way back doesn't stop a run, even round a corner: Bend passes
// (1, 0), (1, 1) and (2, 1). Two ways on do stop it, as at (2, 0) in Fork.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapRunTest,
    ::testing::Values(
        // A straight corridor along the bottom row to its dead end.
        RunCase{"DeadEnd", {"0,0>", "1,0>", "2,0>"}, {0, 0}, 2, {3, 0}},
        // The corridor bends up and on to the right.
        RunCase{"Bend", {"0,0>", "1,0^", "1,1>", "2,1>"}, {0, 0}, 2, {3, 1}},
        // A fork at (2, 0): the run stops there.
        RunCase{"Fork", {"0,0>", "1,0>", "2,0>", "2,0^"}, {0, 0}, 2, {2, 0}},
        // The corridor reaches the right edge, whose frame is open: a dead end there.
        RunCase{"Edge", {"2,1>", "3,1>", "4,1>"}, {2, 1}, 2, {4, 1}},
        // A wall, the grid's edge and no direction: no move.
        RunCase{"Wall", {"0,0>"}, {1, 0}, 1, {1, 0}}, RunCase{"GridEdge", {}, {0, 0}, 4, {0, 0}},
        RunCase{"NoDirection", {"0,0>"}, {0, 0}, 7, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapMazeTest, TapsDuringARunWaitTheirTurnOneStepAtATime)
{
    MakeCharacter();
    Step();
    player->UpdateCells(Grid(5, 1, {"0,0>", "1,0>", "2,0>", "3,0>"}), {5, 1});
    player->SetStartPosition({0, 0});
    player->arrows = {engine::SceneObject::CreateWith<engine::RectTransform>("Arrow")->AddComponent<engine::Image>()};
    player->MoveTo(2);
    // Five of the step's 15 frames, so both taps below arrive while the character is between
    // cells.
    Step(5);
    player->MoveTo(4);
    player->MoveTo(4);
    // CurrentPosition is already the cell being walked to, although the transform is still on its
    // way there.
    EXPECT_EQ(player->CurrentPosition(), (Cell{1, 0})) << "the taps wait for the step under way";
    // Never two steps at once: the character is never more than a cell from where it goes. The
    // waiting taps and the runs they start are served in turn until all is still.
    int still = 0;
    // Settle's loop written out, because the distance has to be checked after every frame and not
    // just at the end.
    for (int frame = 0; frame < 1200 && still < 30; ++frame) {
        Step();
        still = player->IsMoving() ? 0 : still + 1;
        // A step starts one cell from its goal, so the gap is at most 1 plus a little for
        // rounding. A second step begun too early would push it beyond that.
        ASSERT_LE(std::fabs(player->GetTransform()->LocalPosition().x - float(player->CurrentPosition().x)), 1.001f)
            << frame;
    }
    ASSERT_EQ(still, 30) << "all is still in the end";
    EXPECT_NEAR(player->GetTransform()->LocalPosition().x, float(player->CurrentPosition().x), 1e-3f);
    EXPECT_TRUE(player->arrows[0]->GetSceneObject()->ActiveSelf());
    EXPECT_NEAR(player->arrows[0]->Color().a, 1.0f, 1e-3f);
}

TEST_F(TapMazeTest, FourKeysOpenTheDoorTheJumpStopsTheRunAndTheDoorFinishesSevenSecondsOn)
{
    MakeCharacter();
    auto* door = Piece("Door", true);
    keys = {Piece("Key1"), Piece("Key2"), Piece("Key3"), Piece("Key4")};
    // A corridor of six cells: the key parts on cells 1 to 4, the door on cell 5.
    for (int k = 0; k < 4; ++k) keys[size_t(k)]->SetPosition({float(k + 1), 0, 0});
    // Cell 0 is at x 0 and cells are 1 wide, so an object at x 5 stands on cell 5 of the grid
    // given to the player below.
    door->SetPosition({5, 0, 0});
    auto* voice = tap->Add<Toolkit::PlayerHelp>(engine::SceneObject::Create("PlayerHelp"));
    (void)voice;
    auto* first = MakeStep<MazeControllerFirstStage>("FirstStage", tap.get());
    first->task = Clip("task1", 0.5f);
    first->blocker = engine::SceneObject::Create("Blocker");
    // Starts switched off and is shared by both stages, so that its state can be followed from one
    // to the other.
    first->blocker->SetActive(false);
    auto* second = MakeStep<MazeControllerSecondStage>("SecondStage", tap.get());
    second->task = Clip("task2", 0.5f);
    second->blocker = first->blocker;
    auto* runner = Runner({first, second}, 0, 1, tap.get());
    Start(runner);
    Step();
    player->UpdateCells(Grid(6, 1, {"0,0>", "1,0>", "2,0>", "3,0>", "4,0>"}), {6, 1});
    player->SetStartPosition({0, 0});
    EXPECT_EQ(hub->Count("showMegafone"), 1);

    player->MoveTo(2);
    // The character's radius of 0.2 and half the box, 0.15, meet 0.35 before the part's centre, at
    // about x 3.65. The jump therefore begins during the step into cell 4; that step still ends,
    // but the one to cell 5 doesn't follow.
    ASSERT_TRUE(StepUntil([&] { return player->IsBlocked(); }, 300)) << "the fourth key part starts the jump";
    EXPECT_TRUE(door->GetSceneObject()->GetComponent<engine::BoxCollider2D>()->Enabled()) << "the door opened";
    EXPECT_TRUE(log->Contains("EndGameLevel"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(player->IsBlocked()) << "the jump is over";
    EXPECT_EQ(player->CurrentPosition(), (Cell{4, 0})) << "the run stopped at its next step";
    Step(10);
    for (int k = 0; k < 4; ++k) {
        // A collected part's trigger is off, so passing it again can't count it twice.
        EXPECT_FALSE(keys[size_t(k)]->GetSceneObject()->GetComponent<engine::BoxCollider2D>()->Enabled()) << k;
        EXPECT_NEAR(keys[size_t(k)]->LocalPosition().x, 0.0f, 1e-3f) << "in its slot";
    }
    // A blocker that no longer exists counts as active here, so the check fails instead of passing
    // on a missing object.
    EXPECT_FALSE(first->blocker.Get() ? first->blocker->ActiveSelf() : true) << "the second stage hid the blocker";

    // The jump ended the first run, so the last step to the door needs a new tap.
    player->MoveTo(2);
    ASSERT_TRUE(StepUntil([&] { return log->Count("EndGameLevel") == 2; }, 300)) << "the door ends the second stage";
    // The seven seconds are counted from the frame in which the door ended the stage: 7 times 60
    // is 420.
    const int atDoor = Frame();
    EXPECT_TRUE(log->Contains("GameComplete"));
    EXPECT_EQ(hub->Count("finish"), 0) << "the runner leaves the finish to the door";
    // Tapped after the door was reached and before the finish. It has to be ignored for the whole
    // wait, and 30 frames would be enough for two steps.
    player->MoveTo(4);
    Step(30);
    EXPECT_EQ(player->CurrentPosition(), (Cell{5, 0})) << "the character moves no more";
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 600));
    EXPECT_NEAR(Frame() - atDoor, 420, 2);
    // Checked again after the finish, to show that the door's late finish doesn't complete the
    // runner a second time.
    EXPECT_EQ(log->Count("GameComplete"), 1);
    EXPECT_FALSE(log->Contains("!!!!!!!!!")) << "no start lines";
}

TEST_F(TapMazeTest, AVoiceHoldsTheMegaphoneAndTheQueueToItsEndWhateverWaitSays)
{
    auto* blocker = engine::SceneObject::Create("Blocker");
    blocker->SetActive(false);
    auto* voice = tap->Add<Toolkit::PlayerHelp>(engine::SceneObject::Create("PlayerHelp"));
    voice->blocker = blocker;
    Step();
    int done = 0;
    // Both voices are raised in the same frame, so the second has to queue. The first doesn't ask
    // to block input and the second does, which shows the two behaviours one after the other.
    tap->voice.ActionPlayMessage.Raise(Clip("a", 0.5f), false, [&] { ++done; });
    tap->voice.ActionPlayMessage.Raise(Clip("b", 0.5f), true, [&] { ++done; });
    Step(2);
    EXPECT_FALSE(blocker->ActiveSelf()) << "without wait input stays free";
    // With the 2 frames before, 31 have passed, just over the 30 that the half-second clip lasts.
    Step(29);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(hub->Count("hideMegafone"), 1) << "shown until the clip ended";
    Step(2);
    EXPECT_TRUE(blocker->ActiveSelf()) << "with wait the blocker is up during the clip";
    // The second clip takes the blocker down again when it ends.
    ASSERT_TRUE(StepUntil([&] { return done == 2; }, 60));
    EXPECT_FALSE(blocker->ActiveSelf());
    const int end = Frame();
    ASSERT_TRUE(StepUntil([&] { return hub->Count("showRepeat") > 0; }, 300));
    // The repeat button is offered three seconds after the last voice, which is 180 frames.
    EXPECT_NEAR(Frame() - end, 180, 2);
    // Raised with no voice playing, so the blocker can only come from the queue listening to
    // ActionBlock, which this module's profile turns on.
    tap->voice.ActionBlock.Raise(true);
    EXPECT_TRUE(blocker->ActiveSelf());
}

} // namespace
} // namespace GameContents::Fenwarlo_maze_af74f2d2::test
