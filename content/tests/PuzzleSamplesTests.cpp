// The puzzle samples, each played by its own fixture to one finish, under the in-game canvas with a
// shot mid-play and down the menu road: the drag puzzle, the board puzzle, the shelf game, the
// rotate-upright puzzle, the catch game and the mix game.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/GameController.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_0c2ee040/TouchControls.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_1b7ded77/GameController.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/GameController.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_7c563b06/Item.h"
#include "GameContents/games/puzzles/PoradinCompany_puzzles_a89ac1c7/DealingPanel.h"
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/GameController.h"
#include "GameContents/games/puzzles/PoradinPuzzlesType1_puzzles_f6ddbaa1/ItemDrag.h"
#include "GameContents/kits/dynamic_items_shelf/GameControllerDynamicItems.h"

#include "engine/core/SceneObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <optional>
#include <cstdlib>
#include <set>

namespace Velmora::Cli::test {
namespace {

using GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1::GameController;
using GameContents::PoradinPuzzlesType1_puzzles_f6ddbaa1::ItemDrag;

// An empty subclass that gives these tests a suite name of their own, while PlayFixture,
// PlayDownTheMenuRoad and the checks after the finish come from the shared base. The in-game tests
// share one shape: a callback runs again and again during play, returns early until the game
// reaches one chosen state, then takes a single shot and checks it. What the callback gathers in
// captured locals is judged once PlayFixture has returned.
class PuzzleSampleTest : public SampleFixtureTest {};

// Adds up the absolute red, green and blue gaps, so 8-bit channels give 0 to 765; alpha is left
// out. For example (200, 100, 50) against (180, 130, 50) gives 20 + 30 + 0 = 50.
int Distance(engine::Color32 a, engine::Color32 b)
{
    return std::abs(int(a.r) - int(b.r)) + std::abs(int(a.g) - int(b.g)) + std::abs(int(a.b) - int(b.b));
}

TEST_F(PuzzleSampleTest, ItsFixturePlaysBothPicturesToOneFinish)
{
    const std::string id = "puzzles_drag";
    // A latch: the wanted state can last many frames, and the shot and its checks must run in one
    // of them.
    bool shot = false;
    std::set<std::string> titles;
    // A failed ASSERT in this callback leaves the lambda but not the test, and the game plays on.
    // The HasFatalFailure check after PlayFixture is what ends the test body in that case.
    PlayFixture(id, false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<GameController>();
        if (!controller) return;
        // The title can still be empty when the controller is first found; an empty entry would
        // break the exact comparison of the set at the end. Repeats from later frames fall away in
        // the set.
        if (!controller->currentItem.Title.empty()) titles.insert(controller->currentItem.Title);
        // The cat half done: two quarters in the picture, two waiting at their places.
        if (shot || controller->currentItem.Title != "Cat" || controller->countItem != 2) return;
        shot = true;
        auto screen = engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "puzzles_drag-midway.png"));
        // Samples one pixel in 16 both ways, which is plenty to tell a picture from a flat fill: a
        // 1920 x 1080 frame gives 120 x 68 = 8160 samples.
        std::set<uint32_t> colours;
        for (int y = 0; y < screen->Height(); y += 16)
            for (int x = 0; x < screen->Width(); x += 16) {
                const auto c = screen->Texel(x, y);
                // Packs the channels into one key so that equal colours collapse in the set; red
                // 0xFC, green 0x54 and blue 0x14 become 0xFC5414.
                colours.insert(uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b);
            }
        EXPECT_GT(colours.size(), 20u) << "a picture, not one colour";
        // The reference colour comes from a pixel near the frame's corner, so the comparison holds
        // only while no piece lies over that spot.
        const auto background = screen->Texel(24, 24);
        int loose = 0;
        for (auto& piece : controller->itemDragList) {
            // Quarters already in the picture are no longer interactable and are passed over; the
            // count of two after the loop shows that the skip left the right number.
            if (!piece || !piece->interactable) continue;
            engine::Vector2 at;
            // ASSERT, because the pixel read below needs a valid point.
            ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(piece->GetSceneObject(), at));
            // A gap of 20 in each channel sums to exactly 60 and fails; 21 in each gives 63 and
            // passes.
            EXPECT_GT(Distance(screen->Texel(int(at.x), int(at.y)), background), 60)
                << piece->GetSceneObject()->Name() << " stands out from the background";
            ++loose;
        }
        EXPECT_EQ(loose, 2);
    });
    if (HasFatalFailure()) return;
    // The checks inside the callback run only if the state was met, so without this line a run
    // that missed it would still pass.
    EXPECT_TRUE(shot) << "the fixture reached the second picture half done";
    // Equality rather than a lookup: a missing picture and an unexpected third one both fail.
    EXPECT_EQ(titles, (std::set<std::string>{"Car", "Cat"}));
    EXPECT_EQ(GameSceneKey(),
              "Assets/GameContents/PoradinPuzzlesType1_puzzles_f6ddbaa1/puzzles_drag/Scenes/Main.kern");
    EXPECT_EQ(log->Count("Finis!"), 1);
    ExpectNoSecondFinish();
}

TEST_F(PuzzleSampleTest, ItsFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("puzzles_drag", 12000); }

// Draws the frame and writes it as the sample's mid-play shot.
auto ShootMidway(const std::string& id)
{
    auto screen = engine::SoftwareRenderer::Get().RenderFrame();
    // EXPECT and not ASSERT, since GoogleTest's ASSERT macros can be used only in functions that
    // return void. A failed save is reported and the caller still gets its frame.
    EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               (id + "-midway.png")));
    return screen;
}

// The screen point of an object.
engine::Vector2 ScreenPointOf(engine::SceneObject* object)
{
    engine::Vector2 at;
    // EXPECT for the same reason: the function returns a value. On failure the caller goes on with
    // whatever the point then holds, and the failure carries the object's name.
    EXPECT_TRUE(engine::InputSimulator::ScreenPointOf(object, at)) << object->Name();
    return at;
}

TEST_F(PuzzleSampleTest, TheBoardFixtureFillsTheHouseStripByStripToOneFinish)
{
    using Board = GameContents::PoradinCompany_puzzles_a89ac1c7::GameController;
    bool shot = false;
    PlayFixture("puzzles_board", false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<Board>();
        // Two strips on the board, the other three in the panel, at rest.
        if (shot || !controller || controller->countItem != 3 || controller->itemList.size() != 3) return;
        // At rest means present, not held and within half a unit of the parent's origin. A strip
        // still on its way only postpones the shot: the latch is not yet set, so a later frame
        // tries again.
        for (auto& p : controller->itemList)
            if (!p || p->IsHold || p->GetTransform()->LocalPosition().Magnitude() > 0.5f) return;
        shot = true;
        auto screen = ShootMidway("puzzles_board");
        EXPECT_TRUE(engine::testing::Shows(*screen, controller->positionSlot->GetSceneObject()));
        const auto background = screen->Texel(24, 24);
        for (auto& p : controller->itemList) {
            const auto at = ScreenPointOf(p->GetSceneObject());
            EXPECT_GT(Distance(screen->Texel(int(at.x), int(at.y)), background), 60) << p->GetSceneObject()->Name();
        }
        int placed = 0;
        // A strip that has been placed hangs under its slot as a child, so a slot with children is
        // a filled one. With three strips left in the list, two filled slots account for all five.
        for (auto& slot : controller->BlueprintsItemSlotList)
            if (slot->GetTransform()->ChildCount() > 0) {
                ++placed;
                EXPECT_TRUE(engine::testing::Shows(*screen, slot.Get())) << "a placed strip is drawn on its slot";
            }
        EXPECT_EQ(placed, 2);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached two strips placed";
    EXPECT_EQ(log->Count("Finis!"), 1);
    ExpectNoSecondFinish();
}

TEST_F(PuzzleSampleTest, TheBoardFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("puzzles_board", 12000); }

TEST_F(PuzzleSampleTest, TheShelfFixturePlaysBothStagesToOneFinish)
{
    using Shelf = GameContents::DynamicItemsShelf::GameControllerDynamicItems;
    bool shot = false;
    std::set<int> stages;
    PlayFixture("puzzles_shelf", false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<Shelf>();
        if (!controller) return;
        // Inserted before the early returns below, so that the first stage is recorded too,
        // although the shot is taken in the second.
        stages.insert(controller->currentStage);
        // The second stage with one animal placed and three on the shelf, at rest.
        if (shot || controller->currentStage != 1 || controller->_iteracion != 0 || controller->isMowe ||
            controller->Items().size() != 3)
            return;
        int open = 0;
        // Each active silhouette adds one, as the bool counts as 0 or 1. While the placed animal's
        // silhouette is still fading the sum is above three and the frame is skipped.
        for (auto& s : controller->Silhouettes()) open += s->ActiveSelf();
        if (open != 3) return; // the placed animal's silhouette fades first
        for (auto& entry : controller->Items()) {
            const auto at = entry.item->GetTransform()->Position();
            // An entry without a start transform is measured against its own position, giving a
            // distance of 0, so it counts as being in place and does not hold up the shot.
            const auto spot = entry.startTransform ? entry.startTransform->Position() : at;
            if ((at - spot).Magnitude() > 0.05f) return; // still coming onto the shelf
        }
        shot = true;
        auto screen = ShootMidway("puzzles_shelf");
        for (auto& entry : controller->Items()) EXPECT_TRUE(engine::testing::Shows(*screen, entry.item.Get()));
        // The silhouette of the placed animal is inactive by now and is left out; the three still
        // open must be drawn.
        for (auto& s : controller->Silhouettes())
            if (s->ActiveSelf()) { EXPECT_TRUE(engine::testing::Shows(*screen, s.Get())) << s->Name(); }
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached the second stage";
    // Both stages, and no other stage number, were seen during play.
    EXPECT_EQ(stages, (std::set<int>{0, 1}));
    EXPECT_EQ(log->Count("Put"), 8);
    ExpectNoSecondFinish();
}

TEST_F(PuzzleSampleTest, TheShelfFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("puzzles_shelf", 12000); }

TEST_F(PuzzleSampleTest, TheRotateFixtureTurnsTheOwlUprightToOneFinish)
{
    using Rotate = GameContents::PoradinCompany_puzzles_1b7ded77::GameController;
    bool shot = false;
    PlayFixture("puzzles_rotate", false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<Rotate>();
        // Half the squares upright, the rest still turned.
        if (shot || !controller || controller->itemListHint.size() != 5) return;
        shot = true;
        auto screen = ShootMidway("puzzles_rotate");
        int upright = 0;
        // All the squares must be drawn, turned or not, while only the upright ones are counted.
        for (auto& item : controller->itemList) {
            EXPECT_TRUE(engine::testing::Shows(*screen, item->GetSceneObject()));
            upright += item->Upright();
        }
        EXPECT_EQ(upright, 5) << "four turned upright by the child, and the middle";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached half the squares upright";
    EXPECT_EQ(log->Count("Finis!"), 1);
    ExpectNoSecondFinish();
}

TEST_F(PuzzleSampleTest, TheRotateFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("puzzles_rotate", 12000); }

TEST_F(PuzzleSampleTest, TheCatchFixtureSendsTheSevenTreatsIntoTheBasketToOneFinish)
{
    using Catch = GameContents::PoradinCompany_puzzles_7c563b06::GameController;
    using Treat = GameContents::PoradinCompany_puzzles_7c563b06::Item;
    bool shot = false;
    PlayFixture("puzzles_catch", false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<Catch>();
        // Three caught and counted; the treats not yet touched still circle.
        if (shot || !controller || controller->countItem != 4) return;
        // The state awaited is three treats caught: of the seven, 7 - 3 = 4 are left in countItem,
        // and the gauge below must agree with it by reading 3.
        shot = true;
        auto screen = ShootMidway("puzzles_catch");
        EXPECT_TRUE(engine::testing::Shows(*screen, controller->item.Get()));
        int circling = 0;
        // Each object in this list must carry the treat component, as it is read here without a
        // null check. Treats that are no longer interactable are passed over.
        for (auto& obj : controller->itemList)
            if (obj->GetComponent<Treat>()->interactable) {
                ++circling;
                EXPECT_TRUE(engine::testing::Shows(*screen, obj.Get())) << obj->Name();
            }
        // A floor and not an exact number, because a treat that has stopped being interactable is
        // left out of the count even if it is not yet in the basket.
        EXPECT_GE(circling, 2);
        EXPECT_NEAR(controller->slider->Value(), 3.0f, 1e-3f) << "the gauge shows three";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached three caught";
    EXPECT_EQ(log->Count("Finis!"), 1);
    ExpectNoSecondFinish();
}

TEST_F(PuzzleSampleTest, TheCatchFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("puzzles_catch", 12000); }

TEST_F(PuzzleSampleTest, TheMixFixtureRebuildsBothCreaturesToOneFinish)
{
    using Mix = GameContents::PoradinCompany_puzzles_0c2ee040::GameController;
    using Strip = GameContents::PoradinCompany_puzzles_0c2ee040::TouchControls;
    bool shot = false;
    std::set<std::string> bodies;
    PlayFixture("puzzles_mix", false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<Mix>();
        // The creature may not be set up yet when the controller is first found, and its name is
        // read on the next line.
        if (!controller || !controller->itemObject) return;
        // Gathered in each call, so the set ends up with the creatures the fixture went through,
        // however long each one stayed.
        bodies.insert(controller->itemObject->Name());
        // The first creature mixed up, both strips free to swipe.
        auto* head = controller->headTransform->GetSceneObject()->GetComponent<Strip>();
        auto* footer = controller->footerTransform->GetSceneObject()->GetComponent<Strip>();
        if (shot || controller->pools.size() != 2 || !head->interactable || !footer->interactable) return;
        shot = true;
        auto screen = ShootMidway("puzzles_mix");
        for (auto* holder : {controller->headTransform.Get(), controller->bodyTransform.Get(), controller->footerTransform.Get()})
            EXPECT_TRUE(engine::testing::Shows(*screen, holder->GetSceneObject())) << holder->GetSceneObject()->Name();
        // The body belongs to the creature being rebuilt. The strip at the front of each outer
        // pool must carry another name, or the picture would already be right at that end.
        for (const char* key : {"head", "footer"})
            EXPECT_NE(controller->poolDictionary[key].front()->Name(), controller->itemObject->Name()) << key << " is mixed";
        // Each creature stands on a ground of its own colour, so a mixed one shows its strips
        // apart: the head's and the footer's grounds are not the body's.
        // The picture the three strips make, a third each from the top: its ground beside the
        // creature, at the middle of each third.
        std::optional<engine::RectInt> whole;
        for (auto* strip : {controller->headTransform.Get(), controller->bodyTransform.Get(), controller->footerTransform.Get()})
            if (const auto r = engine::testing::ScreenRectOf(strip->GetSceneObject()))
            {
                // The first rectangle starts the union as it is. Starting from an empty rectangle
                // at 0, 0 would stretch the union to the screen's corner.
                if (!whole) {
                    whole = *r;
                    continue;
                }
                // Grows the union by its outer edges: {100, 100, 200, 50} with {100, 150, 200, 50}
                // gives edges 100, 100, 300 and 200, hence {100, 100, 200, 100}.
                const int x0 = std::min(whole->x, r->x), y0 = std::min(whole->y, r->y);
                const int x1 = std::max(whole->x + whole->width, r->x + r->width), y1 = std::max(whole->y + whole->height, r->y + r->height);
                whole = engine::RectInt{x0, y0, x1 - x0, y1 - y0};
            }
        // The lambda below dereferences the union, so at least one strip must have had a
        // rectangle.
        ASSERT_TRUE(whole);
        auto groundOf = [&](int third) { // 0 the head's, from the top
            // Screen y grows upwards, so the top third has the largest offset. With a height of
            // 600 the thirds 0, 1 and 2 are read 500, 300 and 100 above the bottom edge. The
            // column lies a thirtieth of the width inside the left edge, beside the creature
            // rather than on it.
            return screen->Texel(whole->x + whole->width / 30, whole->y + whole->height * (5 - 2 * third) / 6);
        };
        const engine::Color32 body = groundOf(1);
        EXPECT_NE(groundOf(0), body) << "the head's ground";
        EXPECT_NE(groundOf(2), body) << "the footer's ground";
        for (auto& arrow : controller->arrowList) EXPECT_TRUE(engine::testing::Shows(*screen, arrow.Get()));
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached the first creature mixed";
    // Both creatures served as the body in turn, and no third one appeared.
    EXPECT_EQ(bodies, (std::set<std::string>{"cat", "panda"}));
    EXPECT_EQ(log->Count("Finis!"), 1);
    ExpectNoSecondFinish();
}

TEST_F(PuzzleSampleTest, TheMixFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("puzzles_mix", 12000); }

} // namespace
} // namespace Velmora::Cli::test
