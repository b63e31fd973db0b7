// The studio's mixes and catching scenes, each played by its own fixture to one finish: by
// itself, with a shot mid-play whose objects are asserted where they stand, and down the menu
// road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/alchemy/LantorixManagement_alchemy_3ceca9df/Chameleon.h"
#include "GameContents/games/alchemy/LantorixManagement_alchemy_3ceca9df/Music9.h"
#include "GameContents/games/mix/LantorixManagement_mix_200d0d45/MainScenario.h"
#include "GameContents/games/mix/LantorixManagement_mix_5b1f30cb/PicturePuzzle.h"
#include "GameContents/games/mix/LantorixManagement_mix_6162e4bd/FireRescue.h"
#include "GameContents/games/archeology/TelmarCompany_archeology_0bd998c2/Archeology.h"
#include "GameContents/games/association/TelmarCompany_association_30393576/CharacterAssociation.h"
#include "GameContents/games/association/TelmarCompany_association_c0cb30b3/CardAssociation.h"
#include "GameContents/kits/association_base/ListExtensions.h"
#include "GameContents/kits/lantorix_kit/Bees.h"
#include "GameContents/kits/lantorix_kit/MainMixScenario.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Velmora::Cli::test {
namespace {

namespace FireRescue = GameContents::LantorixManagement_mix_6162e4bd;

// Adds nothing to SampleFixtureTest but a suite name and a base for the two association fixtures
// below. Its tests share one shape: a callback handed to PlayFixture is polled during the play,
// returns early until the scene has settled, takes its shot once, and the end state is asserted
// after PlayFixture returns.
class LantorixSampleTest : public SampleFixtureTest {};

TEST_F(LantorixSampleTest, TheFireRescueFixturePlaysTheSixStagesToOneFinish)
{
    // Latch for the single shot. It is also asserted after the play, because a guard that is not
    // passed even once would skip all the layout checks in the callback without failing anything.
    bool shot = false;
    // Counts the polls that meet the conditions. It isn't reset when they lapse, so it is a total
    // and not a run of consecutive polls.
    int still = 0;
    PlayFixture("mix_fire_rescue", false, nullptr, 9000, [&] {
        auto* runner = engine::SceneObject::FindObjectOfType<GameContents::LantorixKit::MainMixScenario>();
        auto* red = engine::SceneObject::Find("PieceRed");
        // The null tests come first, so runner and red are dereferenced only when they exist.
        // Returning here leaves both the latch and the counter alone, and the next poll tries
        // again.
        if (shot || !runner || runner->currentID != 1 || !red || !red->ActiveInHierarchy()) return;
        // The order matters: ++still is evaluated only once the black screen's alpha is 0, so the
        // fade doesn't use up the wait. The 60th such poll is the first to go on, as 60 < 60 is
        // false.
        if (runner->blackScreen->Alpha() > 0 || ++still < 60) return;
        // Set before the shot and the assertions, so that an ASSERT that leaves the callback
        // halfway doesn't have the whole block run again on the next poll.
        shot = true;
        const auto& screen = Shoot("mix_fire_rescue-puzzle.png");
        // The silhouette to fill on the right, the first two parts waiting in the bar below-left.
        auto picture = engine::testing::ScreenRectOf(engine::SceneObject::Find("HelicopterPicture"));
        auto redRect = engine::testing::ScreenRectOf(red);
        auto blueRect = engine::testing::ScreenRectOf(engine::SceneObject::Find("PieceBlue"));
        // A failing ASSERT returns from this callback only, not from the test. It guards the
        // dereferences of the three rectangles further down.
        ASSERT_TRUE(picture && redRect && blueRect);
        EXPECT_TRUE(engine::testing::Shows(screen, "HelicopterPicture"));
        EXPECT_TRUE(engine::testing::Shows(screen, "PieceRed"));
        EXPECT_TRUE(engine::testing::Shows(screen, "PieceBlue"));
        EXPECT_EQ(engine::SceneObject::Find("PieceYellow"), nullptr) << "the third part enters later";
        EXPECT_GT(picture->x, engine::Screen::Width() / 3);
        // In whole pixels the +1 lets the two pieces touch but not overlap: with blue at x 300,
        // red's right edge may be 300 but not 301.
        EXPECT_LT(redRect->x + redRect->width, blueRect->x + 1) << "red left of blue in the bar";
        // Screen y grows upward, so y + height is a rectangle's top edge. The top of the red piece
        // has to stay under the picture's middle line.
        EXPECT_LT(redRect->y + redRect->height, picture->y + picture->height / 2) << "the bar below the picture";
        // Each piece is its own part of the helicopter (the nose, the middle with the rotor, the
        // tail), not the whole one again: inside their frames the red and blue pieces differ.
        auto frame = engine::testing::LoadPicture(engine::testing::BinaryDir() / "screenshots" / "mix_fire_rescue-puzzle.png");
        ASSERT_TRUE(frame);
        int differ = 0;
        // Samples a 9 by 9 grid, 81 points, at 10 to 90 percent of each piece's own rectangle.
        // Leaving out 0 and 10 keeps the samples off the outer edges, and the relative steps
        // compare matching places even if the two sizes differ.
        for (int i = 1; i < 10; ++i)
            for (int j = 1; j < 10; ++j) {
                // Multiplying before dividing keeps the integer step accurate: at width 205 and i
                // = 3 this is 615 / 10 = 61, where 205 / 10 * 3 would give 60.
                const auto a = frame->GetPixel(redRect->x + redRect->width * i / 10, redRect->y + redRect->height * j / 10);
                const auto b = frame->GetPixel(blueRect->x + blueRect->width * i / 10, blueRect->y + blueRect->height * j / 10);
                // The comparison binds looser than the sums, so the three channel differences are
                // added first and the true or false result counts as 1 or 0. Differences of 0.2,
                // 0.1 and 0.1 make 0.4 and count as one differing point.
                differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f;
            }
        // More than 15 of the 81 points must differ, so a few pixels of noise along an outline are
        // not enough to pass two copies of one picture.
        EXPECT_GT(differ, 15) << "the red and blue pieces show different parts";
        // Their slots stand side by side across the picture, so the parts fill the helicopter.
        std::vector<engine::RectInt> slots;
        for (const char* name : {"SlotRed", "SlotBlue", "SlotYellow"}) {
            auto* slot = engine::SceneObject::Find(name);
            ASSERT_NE(slot, nullptr) << name;
            slots.push_back(*engine::testing::ScreenRectOf(slot));
        }
        // The right edge of one slot has to meet the left edge of the next within two pixels,
        // which leaves room for rounding to whole pixels.
        EXPECT_NEAR(slots[0].x + slots[0].width, slots[1].x, 2);
        EXPECT_NEAR(slots[1].x + slots[1].width, slots[2].x, 2);
        // Measured from the left edge of the red slot to the right edge of the yellow one. For a
        // picture 500 pixels wide the span must exceed 450.
        EXPECT_GT(slots[2].x + slots[2].width - slots[0].x, picture->width * 9 / 10) << "the three parts span the helicopter";
    });
    // An ASSERT that fails inside the callback or a helper ends only that function. Without this
    // check the test would go on to inspect the end state of a play already known to be broken.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(log->Count("isOnPlace"), 3) << "each part snapped while the finger was still down";
    EXPECT_FALSE(log->Contains("False element"));
    auto* last = engine::SceneObject::FindObjectOfType<FireRescue::ForestScenario>();
    ASSERT_NE(last, nullptr) << "the last forest stays on screen";
    EXPECT_TRUE(last->IsLastStage);
    for (auto& tree : last->_treeElmnts) EXPECT_TRUE(tree->isDone);
    ExpectNoSecondFinish();
}

TEST_F(LantorixSampleTest, TheFireRescueFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("mix_fire_rescue", 14000); }

TEST_F(LantorixSampleTest, TheBeeFixtureCatchesTwentyFlowersToOneFinish)
{
    using GameContents::LantorixKit::FlowerSpawner;
    bool shot = false;
    PlayFixture("alchemy_bee", false, nullptr, 9000, [&] {
        auto* spawner = engine::SceneObject::FindObjectOfType<FlowerSpawner>();
        // Waiting for the third catch puts the shot well inside the play, with the progress bar
        // already partly filled.
        if (shot || !spawner || spawner->Caught() < 3) return;
        auto* flowers = engine::SceneObject::Find("Flowers");
        auto* bee = engine::SceneObject::Find("Bee");
        // A falling flower wholly on the screen, above the bee.
        engine::SceneObject* falling = nullptr;
        // There is no break, so of several suitable flowers the last child in the list is taken.
        for (auto* child : flowers->GetTransform()->Children()) {
            auto* f = child->GetSceneObject()->GetComponent<GameContents::LantorixKit::FlowerController>();
            auto rect = engine::testing::ScreenRectOf(child->GetSceneObject());
            // f and rect are tested before use, since a child may have no FlowerController or no
            // rectangle on the screen. The limits keep the flower's lower edge above 520 and its
            // top more than 120 pixels under the screen's top.
            if (f && f->move && rect && rect->y > 520 && rect->y + rect->height < engine::Screen::Height() - 120)
                falling = child->GetSceneObject();
        }
        // No flower is in the window on this poll. The latch is still open, so a later poll can
        // find one.
        if (!falling) return;
        shot = true;
        const auto& screen = Shoot("alchemy_bee-catching.png");
        EXPECT_TRUE(engine::testing::Shows(screen, bee));
        EXPECT_TRUE(engine::testing::Shows(screen, falling));
        EXPECT_TRUE(engine::testing::Shows(screen, "ProgressBar")) << "slid into view at the top";
        auto beeRect = engine::testing::ScreenRectOf(bee);
        auto barRect = engine::testing::ScreenRectOf(engine::SceneObject::Find("ProgressBar"));
        ASSERT_TRUE(beeRect && barRect);
        EXPECT_LT(beeRect->y + beeRect->height, engine::testing::ScreenRectOf(falling)->y) << "the flower falls toward the bee";
        EXPECT_GT(barRect->y, engine::Screen::Height() / 2);
        // Three of the twenty catches that fill the bar are 15 percent of them, so 0.1 asks for
        // visible progress without pinning the exact value.
        EXPECT_GT(spawner->_slider->Value(), 0.1f);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* spawner = engine::SceneObject::FindObjectOfType<FlowerSpawner>();
    ASSERT_NE(spawner, nullptr);
    // The count is exact on purpose: a catch counted twice, or one more after the bar is full,
    // would show up here, while the slider check only asks for at least 1.
    EXPECT_EQ(spawner->Caught(), 20) << "twenty catches fill the bar";
    EXPECT_GE(spawner->_slider->Value(), 1.0f);
    EXPECT_TRUE(spawner->IsFiniShGame);
    ExpectNoSecondFinish();
}

TEST_F(LantorixSampleTest, TheBeeFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("alchemy_bee", 14000); }

// The pipes: a shot of the first round mid-play, the tap beside the chain's first piece and the
// flower beside its last; and in every round, once each piece stands at the angle it is accepted
// at, a shot of the water's way: the wet pipe runs unbroken from the tap's side through piece
// after piece to the flower's, so the answer is the pipe that looks connected.
TEST_F(LantorixSampleTest, ThePipesFixtureTurnsThreeRoundsOfPipesToOneFinish)
{
    using GameContents::LantorixKit::Pipe;
    using GameContents::LantorixKit::PipeParent;
    // The three flat colours by which the pictures are judged. The pixel counts below compare
    // against them with a tolerance, so a change to the colours in the artwork has to be made here
    // as well.
    const engine::Color32 wet{0x2F, 0x8B, 0xEA, 0xFF}, dry{0x8A, 0x8F, 0x98, 0xFF}, board{0xE8, 0xD9, 0xC0, 0xFF};
    // A piece, next to others like it, is seen by its board and its pipe (dry or wet).
    auto showsPiece = [&](const engine::Texture& frame, engine::RectInt r) {
        const int area = r.width * r.height;
        // Both shares are needed: over 30 percent board and over an eighth pipe. In a 100 by 100
        // rectangle that is more than 3000 board pixels and more than 1250 pipe pixels. Wet and
        // dry are added together, so a piece that is only partly filled with water passes too.
        return PixelsNear(frame, r, board, 20) > area * 3 / 10 &&
               PixelsNear(frame, r, wet, 20) + PixelsNear(frame, r, dry, 20) > area / 8;
    };
    auto expectShown = [&](const engine::Texture& frame, const engine::SceneObject* object, engine::RectInt r) {
        // Pieces with a Pipe component are judged by colour shares, while the tap and the flower
        // go through the general Shows check.
        if (object->GetComponent<Pipe>()) EXPECT_TRUE(showsPiece(frame, r)) << object->Name() << " shows its board and pipe";
        else EXPECT_TRUE(engine::testing::Shows(frame, object));
    };
    auto centre = [](engine::RectInt r) { return engine::Vector2{r.x + r.width * 0.5f, r.y + r.height * 0.5f}; };
    // Whether two pictures of one size stand side by side, edge to edge.
    auto besideEachOther = [&](engine::RectInt a, engine::RectInt b) {
        const auto d = centre(b) - centre(a);
        // Taking the larger and the smaller of the two offsets makes the test independent of
        // direction, so neighbours may lie to the left, right, above or below.
        const float along = std::max(std::abs(d.x), std::abs(d.y)), across = std::min(std::abs(d.x), std::abs(d.y));
        // The width serves as the step in both directions, so this suits square pictures. Two 200
        // pixel squares with centres 200 apart pass; at 210 apart the error is 10, not under 6,
        // and they fail. The sideways offset must stay under 4.
        return across < 4 && std::abs(along - float(a.width)) < 6;
    };
    // The pixels of the way from `from` towards `to` that are not wet pipe (`part` of it).
    auto dryOnTheWay = [&](const engine::Texture& frame, engine::Vector2 from, engine::Vector2 to, float part) {
        // Inside this lambda the name is a counter and hides the colour dry declared above.
        int dry = 0;
        // Takes 41 points, both ends included. With part 0.48, k = 20 lies at 0.24 of the distance
        // and k = 40 at 0.48.
        for (int k = 0; k <= 40; ++k) {
            const auto p = from + (to - from) * (part * float(k) / 40);
            // Each sample is a rectangle of one pixel, so the count is 0 or 1 and a miss adds one.
            // A result of 0 means that no sampled point broke the wet line.
            dry += PixelsNear(frame, {int(p.x), int(p.y), 1, 1}, wet, 40) == 0;
        }
        return dry;
    };
    auto chainOf = [](int round) {
        std::vector<engine::SceneObject*> chain{engine::SceneObject::Find("Tap" + std::to_string(round))};
        // Rounds may have different numbers of pieces: letters without an object are skipped. The
        // tap and the flower are pushed even when Find returns null, so callers have to check the
        // entries before using them.
        for (char piece = 'A'; piece <= 'D'; ++piece)
            if (auto* p = engine::SceneObject::Find("Pipe" + std::to_string(round) + piece)) chain.push_back(p);
        chain.push_back(engine::SceneObject::Find("Flower" + std::to_string(round)));
        return chain;
    };
    bool shot = false;
    int still = 0;
    // The rounds whose water shot has been taken. It is the latch for each round and, compared
    // with {1, 2, 3} at the end, the proof that none was missed.
    std::set<int> watered;
    PlayFixture("mix_pipes", false, nullptr, 9000, [&] {
        auto* main = engine::SceneObject::FindObjectOfType<GameContents::LantorixManagement_mix_200d0d45::MainScenario>();
        if (!main) return;
        // All three rounds are looked at on every poll, and this stands ahead of the guard for the
        // mid-play shot, whose early return would otherwise cut off the water shots once that shot
        // is taken.
        for (int round = 1; round <= 3; ++round) {
            auto* first = engine::SceneObject::Find("Pipe" + std::to_string(round) + "A");
            // The round's PipeParent is reached through its piece A. While that piece can't be
            // found the pointer is null and the next line skips the round.
            auto* pipes = first ? first->GetComponent<Pipe>()->_parent.Get() : nullptr;
            if (watered.count(round) || !pipes || !pipes->Finishing()) continue;
            // Finishing() alone isn't enough: a piece that is still busy could be caught in
            // between, so the shot waits until none of the round's pieces is.
            if (std::any_of(pipes->childPipes.begin(), pipes->childPipes.end(), [](const auto& p) { return p->isBusy; })) continue;
            // Marked before the shot, so a failed ASSERT doesn't photograph and check the same
            // round again on later polls.
            watered.insert(round);
            const auto& screen = Shoot("mix_pipes-round" + std::to_string(round) + "-water.png");
            const auto chain = chainOf(round);
            std::vector<engine::RectInt> rects;
            for (auto* object : chain) {
                ASSERT_NE(object, nullptr);
                rects.push_back(*engine::testing::ScreenRectOf(object, false));
                expectShown(screen, object, rects.back());
            }
            // Walks the neighbouring pairs. Writing k + 1 < size() rather than subtracting from
            // the unsigned size avoids wrapping round on an empty list. For the five objects of
            // round 1, k runs 0 to 3: tap to piece, two joins between pieces, piece to flower.
            for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
                SCOPED_TRACE(chain[k]->Name() + " to " + chain[k + 1]->Name());
                EXPECT_TRUE(besideEachOther(rects[k], rects[k + 1])) << "edge to edge";
                // The walk starts at the pipe's middle and heads for the tap, which is why the
                // indices are reversed. The shared edge of two equal neighbours lies at 0.5 of the
                // way, so 0.48 stops just short of it and samples only the pipe piece.
                if (k == 0) // from the first piece's middle to its edge at the tap
                    EXPECT_EQ(dryOnTheWay(screen, centre(rects[1]), centre(rects[0]), 0.48f), 0);
                else if (k + 2 == chain.size()) // from the last piece's middle to its edge at the flower
                    EXPECT_EQ(dryOnTheWay(screen, centre(rects[k]), centre(rects[k + 1]), 0.48f), 0);
                else
                    EXPECT_EQ(dryOnTheWay(screen, centre(rects[k]), centre(rects[k + 1]), 1.0f), 0) << "one pipe";
            }
        }
        // The counter is last in the chain, so it advances only while the first round is running
        // and the shot is still due. The 200th such poll takes it. iteration and rounds count from
        // 0, while the object names count from 1.
        if (shot || main->iteration != 0 || !main->rounds[0]->isGameStarted || ++still < 200) return;
        shot = true;
        const auto& screen = Shoot("mix_pipes-round.png");
        // The first round mid-play: its pieces between the tap and the flower, each of the two
        // beside an end of the chain, the droplet below on the left.
        const auto chain = chainOf(1);
        // Tap, three pieces, flower. The fixed indices 3 and 4 used below depend on this size.
        ASSERT_EQ(chain.size(), 5u);
        std::vector<engine::RectInt> rects;
        for (auto* object : chain) {
            ASSERT_NE(object, nullptr);
            rects.push_back(*engine::testing::ScreenRectOf(object, false));
            expectShown(screen, object, rects.back());
        }
        EXPECT_TRUE(besideEachOther(rects[0], rects[1])) << "the tap beside the first piece";
        EXPECT_TRUE(besideEachOther(rects[3], rects[4])) << "the flower beside the last piece";
        EXPECT_TRUE(engine::testing::Shows(screen, "Droplet"));
        auto droplet = engine::testing::ScreenRectOf(engine::SceneObject::Find("Droplet"));
        ASSERT_TRUE(droplet);
        // The droplet's right edge must be left of every object in the chain, the tap and the
        // flower included, and not just of the nearest piece.
        for (const auto& r : rects) EXPECT_LT(droplet->x + droplet->width, r.x) << "the droplet left of the pipes";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(watered, (std::set<int>{1, 2, 3})) << "a shot of the water's way in every round";
    auto* main = engine::SceneObject::FindObjectOfType<GameContents::LantorixManagement_mix_200d0d45::MainScenario>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->iteration, 3);
    EXPECT_EQ(main->iteration1, 4) << "the character's five entries played";
    for (auto* parent : engine::SceneObject::FindObjectsOfType<PipeParent>())
        for (auto& pipe : parent->childPipes) EXPECT_TRUE(pipe->isCorrect) << pipe->GetSceneObject()->Name();
    ExpectNoSecondFinish();
}

TEST_F(LantorixSampleTest, ThePipesFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("mix_pipes", 14000); }

TEST_F(LantorixSampleTest, TheChameleonFixtureTapsTwentyBugsToOneFinish)
{
    namespace Alchemy = GameContents::LantorixManagement_alchemy_3ceca9df;
    bool shot = false;
    int still = 0;
    // Collects the active children of Bugs that stand within 2 units of the waiting height 720;
    // those still flying in or out lie elsewhere and are left out. A missing Bugs object gives an
    // empty list.
    auto waiting = [] {
        std::vector<engine::SceneObject*> out;
        auto* bugs = engine::SceneObject::Find("Bugs");
        if (!bugs) return out;
        for (auto* child : bugs->GetTransform()->Children())
            if (child->GetSceneObject()->ActiveSelf() && std::abs(child->Position().y - 720) < 2) out.push_back(child->GetSceneObject());
        return out;
    };
    PlayFixture("alchemy_chameleon", false, nullptr, 9000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Alchemy::GameScController>();
        // Three bugs must be in the row for ten polls before the shot. This also guarantees the
        // indices 0 to 2 used on the sorted list.
        if (shot || !game || waiting().size() != 3 || ++still < 10) return;
        shot = true;
        const auto& screen = Shoot("alchemy_chameleon-bugs.png");
        // Three ladybugs waiting in a row above the chameleon, the bar in view at the top.
        auto bugs = waiting();
        // The children's order says nothing about where they stand, so they are sorted by x;
        // bugs[0] is then the leftmost and bugs[2] the rightmost.
        std::sort(bugs.begin(), bugs.end(), [](auto* a, auto* b) { return a->GetTransform()->Position().x < b->GetTransform()->Position().x; });
        auto cham = engine::testing::ScreenRectOf(engine::SceneObject::Find("Chameleon"));
        ASSERT_TRUE(cham);
        EXPECT_TRUE(engine::testing::Shows(screen, "Chameleon"));
        EXPECT_TRUE(engine::testing::Shows(screen, "ProgressBar"));
        for (std::size_t i = 0; i < bugs.size(); ++i) {
            EXPECT_TRUE(engine::testing::Shows(screen, bugs[i]));
            auto r = engine::testing::ScreenRectOf(bugs[i]);
            ASSERT_TRUE(r);
            EXPECT_GT(r->y, cham->y + cham->height) << "above the chameleon";
        }
        EXPECT_LT(engine::testing::ScreenRectOf(bugs[0])->x, cham->x) << "one left of it";
        // Stricter than the check on the left: the whole bug must lie beyond the chameleon's right
        // edge, while the left one need only begin further left than the chameleon does.
        EXPECT_GT(engine::testing::ScreenRectOf(bugs[2])->x, cham->x + cham->width) << "one right of it";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<Alchemy::GameScController>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Eaten(), 20);
    EXPECT_TRUE(game->cantSpawn);
    // Holds when no active bug is left at the waiting height, whether the bugs were deactivated,
    // moved away or removed.
    EXPECT_TRUE(waiting().empty()) << "the bugs flew out at the end";
    ExpectNoSecondFinish();
}

TEST_F(LantorixSampleTest, TheChameleonFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("alchemy_chameleon", 14000); }

TEST_F(LantorixSampleTest, TheNotesFixtureTapsSixteenNotesToOneFinish)
{
    namespace Music9 = GameContents::LantorixManagement_alchemy_3ceca9df::Music9;
    bool shot = false;
    int still = 0;
    // Same idea as the bugs' helper, for the active children of Notes within 2 units of height
    // 700.
    auto waiting = [] {
        std::vector<engine::SceneObject*> out;
        auto* notes = engine::SceneObject::Find("Notes");
        if (!notes) return out;
        for (auto* child : notes->GetTransform()->Children())
            if (child->GetSceneObject()->ActiveSelf() && std::abs(child->Position().y - 700) < 2) out.push_back(child->GetSceneObject());
        return out;
    };
    PlayFixture("alchemy_notes", false, nullptr, 9000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Music9::GameScController_Music9>();
        if (shot || !game || waiting().size() != 4 || ++still < 10) return;
        shot = true;
        const auto& screen = Shoot("alchemy_notes-notes.png");
        // Four notes in a row above the panda, the bar in view.
        auto notes = waiting();
        std::sort(notes.begin(), notes.end(), [](auto* a, auto* b) { return a->GetTransform()->Position().x < b->GetTransform()->Position().x; });
        auto mascot = engine::testing::ScreenRectOf(engine::SceneObject::Find("Mascot"));
        ASSERT_TRUE(mascot);
        EXPECT_TRUE(engine::testing::Shows(screen, "Mascot"));
        EXPECT_TRUE(engine::testing::Shows(screen, "ProgressBar"));
        // A set drops duplicates, so four notes give a size of 4 only if their sprites have four
        // different names; one repeat would leave 3.
        std::set<std::string> pictures;
        for (auto* note : notes) {
            EXPECT_TRUE(engine::testing::Shows(screen, note));
            EXPECT_GT(engine::testing::ScreenRectOf(note)->y, mascot->y + mascot->height) << "above the panda";
            pictures.insert(note->GetComponent<Music9::NoteObject>()->_image->GetSprite()->Name());
        }
        EXPECT_EQ(pictures.size(), 4u) << "each picture once in the first pass";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<Music9::GameScController_Music9>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Tapped(), 16);
    // Equal steps of 1/16 = 0.0625 are exact in binary, so sixteen of them add up to 1 without
    // rounding error. This checks both directions, unlike the bee's check for at least 1.
    EXPECT_FLOAT_EQ(game->_slider->Value(), 1.0f) << "sixteen steps fill it exactly";
    ExpectNoSecondFinish();
}

TEST_F(LantorixSampleTest, TheNotesFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("alchemy_notes", 14000); }

TEST_F(LantorixSampleTest, ThePicturePuzzleFixturePlaysTwoLevelsAndTheEndSceneToOneFinish)
{
    namespace Puzzle = GameContents::LantorixManagement_mix_5b1f30cb;
    bool shot = false;
    int still = 0;
    PlayFixture("mix_picture_puzzle", false, nullptr, 9000, [&] {
        auto* runner = engine::SceneObject::FindObjectOfType<GameContents::LantorixKit::MainMixTypeScenario>();
        auto* house = engine::SceneObject::Find("GardenPieceHouse");
        // Everything is in one chain, with the pointer tests ahead of the dereferences and the
        // counter at the end. It therefore counts only polls in the first level with the black
        // screen gone, and the 150th goes on.
        if (shot || !runner || runner->currentID != 0 || !house || runner->blackScreen->Alpha() > 0 || ++still < 150) return;
        shot = true;
        const auto& screen = Shoot("mix_picture_puzzle-garden.png");
        // The bar on the left with the house and the tree, the garden's shadows on the right.
        auto tree = engine::testing::ScreenRectOf(engine::SceneObject::Find("GardenPieceTree"));
        auto houseRect = engine::testing::ScreenRectOf(house);
        auto frame = engine::testing::ScreenRectOf(engine::SceneObject::Find("Frame"));
        ASSERT_TRUE(tree && houseRect && frame);
        EXPECT_TRUE(engine::testing::Shows(screen, "GardenPieceHouse"));
        EXPECT_TRUE(engine::testing::Shows(screen, "GardenPieceTree"));
        EXPECT_TRUE(engine::testing::Shows(screen, "Frame"));
        // Compares lower edges, and as y grows upward the larger value is the higher piece.
        EXPECT_GT(houseRect->y, tree->y) << "the house above the tree in the bar";
        EXPECT_LT(houseRect->x + houseRect->width, frame->x) << "the bar left of the picture";
        // Find returning null is the expected result here. Once the sun has entered, this would
        // fail, so the shot has to fall early in the level.
        EXPECT_EQ(engine::SceneObject::Find("GardenPieceSun"), nullptr) << "the sun enters later";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* end = engine::SceneObject::FindObjectOfType<Puzzle::PuzzleLevelTwo>();
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(end->Finished()) << "the end scene finished the game";
    ExpectNoSecondFinish();
}

TEST_F(LantorixSampleTest, ThePicturePuzzleFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("mix_picture_puzzle", 14000); }

TEST_F(LantorixSampleTest, TheArcheologyFixtureDigsTheFourFindsAndPlacesThemToOneFinish)
{
    namespace Dig = GameContents::TelmarCompany_archeology_0bd998c2;
    // Two shots at two stages of one play, each with its own latch. They share the counter below,
    // which the first block sets back to 0 so the second gets its full wait.
    bool rocksShot = false, barShot = false;
    int still = 0;
    PlayFixture("archeology_dig", false, nullptr, 9000, [&] {
        auto* game = Dig::GameController::Instance();
        if (!game) return;
        // Here the wait is written as > 30, so the 31st poll with four opened cracks and
        // waitingSounds set takes the shot.
        if (!rocksShot && game->cracksEnded == 4 && game->waitingSounds && ++still > 30) {
            rocksShot = true;
            const auto& screen = Shoot("archeology_dig-rocks.png");
            // Four open rocks in a row, each showing its hole and find.
            std::vector<engine::Vector3> at;
            for (const char* name : {"RockBone", "RockShell", "RockGem", "RockFootprints"}) {
                auto* rock = engine::SceneObject::Find(name);
                ASSERT_NE(rock, nullptr) << name;
                const auto c = engine::Camera::Main()->WorldToScreenPoint(rock->GetTransform()->Position());
                // The rock is checked in a 120 pixel square around its projected position. A
                // centre at (400, 300) gives the square from (340, 240) to (460, 360).
                EXPECT_TRUE(engine::testing::Shows(screen, engine::RectInt{int(c.x) - 60, int(c.y) - 60, 120, 120}, name));
                at.push_back(c);
            }
            for (std::size_t i = 1; i < at.size(); ++i) {
                EXPECT_GT(at[i].x, at[i - 1].x) << "left to right";
                EXPECT_NEAR(at[i].y, at[0].y, 1);
            }
            EXPECT_LT(at[0].y, engine::Screen::Height() / 2) << "on the ground, below the middle";
            // The dig site behind them: blue sky above (no opened stone grown over the screen) and
            // a layer of grey stones in the deep soil below the rocks.
            const int w = screen.Width();
            // Three columns across the width, so that something covering only one side of the sky
            // is noticed too. They are read 60 pixels under the top edge, as y counts from the
            // bottom.
            for (int x : {w / 8, w / 2, w * 7 / 8}) {
                const auto sky = screen.Texel(x, screen.Height() - 60);
                EXPECT_GT(int(sky.b), int(sky.r) + 40) << "the sky at x " << x;
            }
            int grey = 0, band = 0;
            // Scans the strip from y 20 up to 200 pixels below the rocks' centres. Steps of 6 both
            // ways read about one pixel in 36, which is enough for an estimate of the share.
            for (int y = 20; y < int(at[0].y) - 200; y += 6)
                for (int x = 0; x < w; x += 6) {
                    const auto c = screen.Texel(x, y);
                    ++band;
                    // Grey means red and green each within 24 of blue; the limits on red leave out
                    // near black and near white. (120, 118, 110) counts, with differences of 10
                    // and 8, while the brown (120, 80, 50) is 70 apart and doesn't.
                    grey += std::abs(int(c.r) - int(c.b)) < 24 && std::abs(int(c.g) - int(c.b)) < 24 && c.r > 70 && c.r < 230;
                }
            // Multiplying instead of dividing keeps the comparison in whole numbers. An empty
            // strip gives 0 > 0 and fails, so it can't pass by having nothing to measure.
            EXPECT_GT(grey * 10, band) << "stones fill a tenth of the deep soil or more";
            still = 0;
        }
        auto* bar = engine::SceneObject::FindObjectOfType<Dig::SideBarController>();
        // The column is complete only when all four items are in the bar and Laying() is over; an
        // earlier shot could catch finds still on their way to their places.
        if (!barShot && bar && bar->items.size() == 4 && !bar->Laying() && ++still > 30) {
            barShot = true;
            const auto& screen = Shoot("archeology_dig-bar.png");
            // The four finds in a column at the right edge, right of their places.
            std::vector<engine::RectInt> column;
            for (const char* name : {"FindBone", "FindShell", "FindGem", "FindFootprints"}) {
                EXPECT_TRUE(engine::testing::Shows(screen, name));
                column.push_back(*engine::testing::ScreenRectOf(engine::SceneObject::Find(name)));
            }
            for (std::size_t i = 1; i < column.size(); ++i) {
                // The list runs from top to bottom: each find's top edge may touch the lower edge
                // of the one before it, but not reach above it.
                EXPECT_LT(column[i].y + column[i].height, column[i - 1].y + 1) << "below the one before";
                EXPECT_NEAR(column[i].x, column[0].x, 2);
            }
            EXPECT_GT(column[0].x, engine::Screen::Width() * 3 / 4) << "at the right edge";
            auto place = engine::testing::ScreenRectOf(engine::SceneObject::Find("PlaceGem"));
            ASSERT_TRUE(place);
            EXPECT_TRUE(engine::testing::Shows(screen, "PlaceGem"));
            EXPECT_LT(place->x + place->width, column[0].x);
            // The tray holds its whole column: every find lies on the bar's panel, below the
            // replay key and above the screen's bottom.
            const auto panel = engine::testing::ScreenRectOf(engine::SceneObject::Find("Bones/SideBar/Panel"));
            // The panel is looked up by a path of names, so renaming or moving any of Bones,
            // SideBar or Panel in the scene makes this lookup fail.
            ASSERT_TRUE(panel);
            for (const auto& find : column) EXPECT_TRUE(engine::testing::Inside(find, *panel, "a find in the tray"));
        }
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(rocksShot);
    EXPECT_TRUE(barShot);
    auto* stage2 = engine::SceneObject::FindObjectOfType<Dig::GameStage2Controller>();
    ASSERT_NE(stage2, nullptr);
    EXPECT_TRUE(stage2->Finished());
    // Four items were in the bar when the second shot was taken, so an empty list shows that all
    // of them left it.
    EXPECT_TRUE(stage2->sideBarController->items.empty());
    ExpectNoSecondFinish();
}

TEST_F(LantorixSampleTest, TheArcheologyFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("archeology_dig", 14000); }

class CardAssociationSampleTest : public LantorixSampleTest {
protected:
    using Game = GameContents::TelmarCompany_association_c0cb30b3::GameController;
    // The module's shuffle keeps its generator for the process: each play starts as a fresh app.
    void SetUp() override
    {
        LantorixSampleTest::SetUp();
        // Done before each test of this class, so the deal doesn't depend on which tests ran
        // earlier in the same process. The checks below for a certain first character and a
        // certain card in third place rest on this.
        GameContents::AssociationBase::ListExtensionsOf<Game>().Forget();
    }
};

TEST_F(CardAssociationSampleTest, ItsFixtureMatchesFourCharactersToOneFinish)
{
    using GameContents::TelmarCompany_association_c0cb30b3::CardController;
    bool shot = false;
    int ready = 0;
    PlayFixture("association_c0cb30b3", false, nullptr, 9000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Game>();
        // Waits for the opening round to finish its task sound, then for 20 polls, so the cards
        // and the character are checked while the game is waiting for a choice.
        if (shot || !game || game->_stage != 0 || game->taskSoundIsPlaying || ++ready < 20) return;
        shot = true;
        const auto& screen = Shoot("association_c0cb30b3-round.png");
        // The first character on the stage above, the four cards in a row below.
        auto* character = game->Current()->GetSceneObject();
        EXPECT_EQ(character->Name(), "Monkey") << "seed 5 brings the monkey first";
        // The character is a skeleton: the region around its place on the screen.
        const auto centre = engine::Camera::Main()->WorldToScreenPoint(character->GetTransform()->Position());
        // A square of 240 pixels around the projected centre. Its lower edge, 120 under the
        // centre, is also the line the cards must stay below.
        const engine::RectInt place{int(centre.x) - 120, int(centre.y) - 120, 240, 240};
        EXPECT_TRUE(engine::testing::Shows(screen, place, "the monkey"));
        std::vector<engine::RectInt> row;
        for (auto& card : game->cards) {
            EXPECT_TRUE(engine::testing::Shows(screen, card->GetSceneObject())) << card->GetSceneObject()->Name();
            row.push_back(*engine::testing::ScreenRectOf(card->GetSceneObject()));
        }
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_LT(row[i].y + row[i].height, place.y) << "below the character";
            // The test on i skips the first card, for which i - 1 would wrap round. A card may
            // cover up to half of the one before it and still count as being to its right.
            if (i) { EXPECT_GT(row[i].x, row[i - 1].x + row[i - 1].width / 2) << "left to right"; }
        }
        EXPECT_EQ(game->cards[2]->GetSceneObject()->Name(), "Banana");
        // Ties the look of the round to its logic: the card in the banana's place must also be the
        // one the game marks as the right answer for the monkey.
        EXPECT_TRUE(game->cards[2]->GetComponent<CardController>()->isVictorious);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    auto* game = engine::SceneObject::FindObjectOfType<Game>();
    ASSERT_NE(game, nullptr);
    // Stages count from 0 here, so the fourth and last character leaves the value at 3.
    EXPECT_EQ(game->_stage, 3);
    EXPECT_TRUE(game->Finished());
    EXPECT_FALSE(log->Contains("matches no card"));
    ExpectNoSecondFinish();
}

TEST_F(CardAssociationSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("association_c0cb30b3", 14000); }

class CharacterAssociationSampleTest : public LantorixSampleTest {
protected:
    using Game = GameContents::TelmarCompany_association_30393576::PlayerController;
    void SetUp() override
    {
        LantorixSampleTest::SetUp();
        // The generator is looked up by the game's type, and Game names PlayerController here, so
        // this call is needed in addition to the one in the card fixture.
        GameContents::AssociationBase::ListExtensionsOf<Game>().Forget();
    }
};

TEST_F(CharacterAssociationSampleTest, ItsFixturePicksThreeCharactersToOneFinish)
{
    bool shot = false, rainShot = false;
    // Each shot has its own counter, since they belong to different rounds and wait for different
    // lengths: 100 polls for the first round and 30 for the rain.
    int ready = 0, raining = 0;
    PlayFixture("association_30393576", false, nullptr, 9000, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Game>();
        // The last round's rain drop stands clear of the canvas's keys (every shot checks their
        // places too), the megaphone's among them once the game has called it up.
        if (!rainShot && game && game->stage == 3 && !game->busy && ButtonsInUse().megafon && ++raining >= 30) {
            // This block has to stay ahead of the first round's guard below. That guard returns
            // whenever the shot is already taken or the stage isn't 1, so in stage 3 nothing after
            // it is reached.
            rainShot = true;
            const auto& screen = Shoot("association_30393576-rain.png");
            // Taken from the game's own field and not by name, because a search for "Rain" could
            // return the backdrop.
            auto* rain = game->particleRain.Get(); // the backdrop of the round is named "Rain" too
            ASSERT_TRUE(rain);
            EXPECT_TRUE(engine::testing::Shows(screen, rain)) << "the rain drop of the last round";
            const auto drop = engine::testing::ScreenRectOf(rain);
            ASSERT_TRUE(drop);
            // Goes through all the keys the canvas reports and names the one that is covered, so a
            // failure tells which key the drop collides with.
            for (const auto& [key, place] : CanvasButtons()) {
                EXPECT_FALSE(engine::testing::Overlap(*drop, place)) << "the rain drop lies under the " << key;
            }
        }
        // Stages count from 1 in this game, unlike the card game's, so 1 is the first round. Polls
        // while the game is busy don't count towards the 100.
        if (shot || !game || game->stage != 1 || game->busy || ++ready < 100) return;
        shot = true;
        const auto& screen = Shoot("association_30393576-round.png");
        // The bear, the panda and the koala side by side at one height, dropped into view.
        std::vector<engine::Vector3> at;
        for (const char* name : {"Bear", "Panda", "Koala"}) {
            auto* character = engine::SceneObject::Find(name);
            ASSERT_NE(character, nullptr) << name;
            const auto c = engine::Camera::Main()->WorldToScreenPoint(character->GetTransform()->Position());
            EXPECT_TRUE(engine::testing::Shows(screen, engine::RectInt{int(c.x) - 100, int(c.y) - 100, 200, 200}, name));
            at.push_back(c);
        }
        EXPECT_LT(at[0].x, at[1].x);
        EXPECT_LT(at[1].x, at[2].x);
        // One pixel of tolerance between the outer two, the bear and the koala.
        EXPECT_NEAR(at[0].y, at[2].y, 1);
        EXPECT_GT(at[0].y, engine::Screen::Height() / 2) << "in the upper half, dropped from above";
        // The question under them: a bubble with the bear's honey, this round's alone.
        EXPECT_TRUE(engine::testing::Shows(screen, "Question0")) << "the round asks who eats honey";
        EXPECT_EQ(engine::SceneObject::Find("Question1"), nullptr) << "the next rounds' questions wait";
        const auto question = engine::testing::ScreenRectOf(engine::SceneObject::Find("Question0"));
        ASSERT_TRUE(question);
        // The characters are checked in squares of 200 pixels, so 100 under the bear's centre is
        // the lower edge of its square, and the bubble's top must stay below that.
        EXPECT_LT(question->y + question->height, int(at[0].y) - 100) << "below the characters";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(rainShot);
    auto* game = engine::SceneObject::FindObjectOfType<Game>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->stage, 3);
    EXPECT_TRUE(game->Finished());
    // Going from stage 1 to stage 3 takes two changes. The exact count would also reveal a round
    // that was entered twice.
    EXPECT_EQ(log->Count("stage: "), 2) << "two round changes";
    ExpectNoSecondFinish();
}

TEST_F(CharacterAssociationSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("association_30393576", 14000); }

} // namespace
} // namespace Velmora::Cli::test
