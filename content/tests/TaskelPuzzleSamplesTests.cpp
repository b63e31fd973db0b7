// The doctor, picture and find-the-objects samples, each played by its own fixture to one
// finish: under the in-game canvas, with a shot mid-play, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/BoneDrag.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/BoneSlot.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_8c237404/GameController.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureController.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureDrag.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureSlot.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_b25aabac/OceanController.h"
#include "GameContents/games/puzzles/TaskelCompany_puzzles_b25aabac/OceanTap.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

namespace Velmora::Cli::test {
namespace {

// Carries what the puzzle tests share: a shot that reports whether it was saved, and one
// play-through that serves each find-the-objects sample. Progress is polled from the frame
// callback, and the mid-play checks run once, on a settled frame.
class TaskelPuzzleSampleTest : public SampleFixtureTest {
protected:
    // Returns the result instead of asserting, so that the callback can assert it and stop there;
    // a fatal check in here would leave only this helper. It also leaves the rendered frame in the
    // screen buffer for the checks that follow.
    bool Shoot(const std::string& file)
    {
        engine::SoftwareRenderer::Get().RenderFrame();
        return engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file);
    }

    // A find-the-objects sample to one finish, shot when two objects have been found: the shelf
    // in view below the scene, the two found pictures lit and grown, the found objects gone or
    // outlined, the others still in the scene.
    void PlayFindTheObjects(const std::string& id)
    {
        using GameContents::TaskelCompany_puzzles_b25aabac::OceanController;
        using GameContents::TaskelCompany_puzzles_b25aabac::OceanTap;
        bool shot = false;
        // One counts the frames spent at two found objects, the other keeps the highest progress
        // seen, which is checked at the end of the run.
        int settled = 0, most = 0;
        PlayFixture(id, false, nullptr, 6000, [&] {
            auto* controller = engine::SceneObject::FindObjectOfType<OceanController>();
            if (!controller) return;
            // Read before the return for the shot, so that progress made after the picture still
            // counts towards the five.
            most = std::max(most, controller->Progress());
            // The order of the tests matters: the counter moves only while no shot is taken and
            // the progress is two. The first 39 such frames return and the 40th takes the shot,
            // which gives the found objects time to fade and their pictures time to grow.
            if (shot || controller->Progress() != 2 || ++settled < 40) return;
            shot = true;
            ASSERT_TRUE(Shoot(id + "-midway.png"));
            const auto& screen = *engine::RenderTexture::ScreenBuffer();
            auto shelf = engine::testing::ScreenRectOf(controller->shelf->GetSceneObject(), false);
            ASSERT_TRUE(shelf);
            EXPECT_TRUE(engine::testing::Inside(*shelf, {0, 0, engine::Screen::Width(), engine::Screen::Height()}));
            EXPECT_TRUE(engine::testing::Shows(screen, controller->shelf->GetSceneObject())) << "the shelf is in view";
            for (auto& item : controller->items) {
                // Puts the object's name into any failure of this round, since the same checks run
                // for each item.
                SCOPED_TRACE(item->GetSceneObject()->Name());
                auto* picture = item->shelf->GetSceneObject();
                EXPECT_TRUE(engine::testing::Shows(screen, picture)) << "its picture stands on the shelf";
                if (!item->IsPressed()) {
                    EXPECT_TRUE(engine::testing::Shows(screen, item->GetSceneObject())) << "still to find";
                    // The red channel alone tells dim from lit: below 0.5 while the object is
                    // hidden, 1 once it is found.
                    EXPECT_LT(item->shelf->Color().r, 0.5f) << "dim until found";
                    continue;
                }
                EXPECT_FLOAT_EQ(item->shelf->Color().r, 1.0f) << "lit once found";
                EXPECT_GT(picture->GetTransform()->LocalScale().x, 1.1f);
                // A found object ends in one of two ways: a showable one has an outline that must
                // be drawn, and any other is switched off.
                if (item->_myType == OceanTap::SearchObjectType::Showable)
                    EXPECT_TRUE(engine::testing::Shows(screen, item->_myShowableOutline->GetSceneObject()));
                else
                    EXPECT_FALSE(item->GetSceneObject()->ActiveSelf()) << "faded away";
            }
        });
        if (HasFatalFailure()) return;
        // Fails if the progress didn't stay at two for 40 frames in all, for instance when the
        // fixture's third tap comes too soon.
        EXPECT_TRUE(shot) << "the fixture found two objects";
        EXPECT_EQ(most, 5);
        // The samples played this way share one package, so only the id in the scene's path
        // differs between them.
        EXPECT_EQ(GameSceneKey(), "Assets/GameContents/TaskelCompany_puzzles_b25aabac/" + id + "/Scenes/Main.kern");
        ExpectNoSecondFinish();
    }
};

TEST_F(TaskelPuzzleSampleTest, DoctorFixtureTreatsTheLegToOneFinish)
{
    using Doctor = GameContents::TaskelCompany_puzzles_8c237404::GameController;
    using GameContents::TaskelCompany_puzzles_8c237404::BoneDrag;
    const std::string id = "puzzles_doctor";
    bool shot = false;
    int settled = 0, mostTools = 0;
    PlayFixture(id, false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<Doctor>();
        if (!controller) return;
        // Keeps the highest tool number reached, as the controller may be gone or changed by the
        // time the test reads it. It must be taken before the return for the shot.
        mostTools = std::max(mostTools, controller->CurrentId());
        // Two bones settled in their slots, the third still below them.
        if (shot || controller->Progress() != 2 || ++settled < 20) return;
        shot = true;
        ASSERT_TRUE(Shoot("puzzles_doctor-midway.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_FALSE(controller->mainPanel->GetSceneObject()->ActiveSelf());
        int placed = 0;
        for (auto& object : controller->boneObjects) {
            SCOPED_TRACE(object->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, object.Get())) << "every bone stands out";
            auto* bone = object->GetComponent<BoneDrag>();
            if (!bone->IsTouched()) continue;
            ++placed;
            // The bone's own id picks the slot, not its place in the list, so a bone dropped in
            // another's slot fails below.
            auto* slot = controller->boneSlots[size_t(bone->Id())].Get();
            // A placed bone hangs under its slot and lies exactly on it; the parent alone wouldn't
            // show a bone left a little to the side.
            EXPECT_EQ(object->GetTransform()->Parent(), slot->GetTransform());
            EXPECT_EQ(object->GetTransform()->Position(), slot->GetPosition()) << "it lies on its own slot";
        }
        EXPECT_EQ(placed, 2);
        // Takes the third slot and the third bone as the open pair, so the fixture has to place
        // the other two first. Playing them in another order would fail here, even with two bones
        // placed.
        auto* open = controller->boneSlots[2].Get();
        auto slotRect = engine::testing::ScreenRectOf(open->GetSceneObject());
        auto boneRect = engine::testing::ScreenRectOf(controller->boneObjects[2].Get());
        // Both rects must exist before they are compared, as the overlap check reads through them.
        ASSERT_TRUE(slotRect && boneRect);
        EXPECT_FALSE(engine::testing::Overlap(*slotRect, *boneRect)) << "the last bone waits away from its slot";
        EXPECT_TRUE(engine::testing::Shows(screen, open->GetSceneObject())) << "its slot's ghost shows";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached two bones placed";
    EXPECT_EQ(mostTools, 3) << "all three tools were used";
    EXPECT_EQ(GameSceneKey(), "Assets/GameContents/TaskelCompany_puzzles_8c237404/puzzles_doctor/Scenes/Main.kern");
    ExpectNoSecondFinish();
}

TEST_F(TaskelPuzzleSampleTest, DoctorFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("puzzles_doctor", 12000); }

TEST_F(TaskelPuzzleSampleTest, PictureFixtureCompletesThePictureToOneFinish)
{
    using GameContents::TaskelCompany_puzzles_6d9330c9::PictureController;
    using GameContents::TaskelCompany_puzzles_6d9330c9::PictureDrag;
    const std::string id = "puzzles_picture";
    bool shot = false;
    int settled = 0;
    PlayFixture(id, false, nullptr, 6000, [&] {
        auto* controller = engine::SceneObject::FindObjectOfType<PictureController>();
        if (!controller) return;
        // Half the picture laid, the other half small in the tray below it.
        if (shot || controller->Progress() != 5 || ++settled < 12) return;
        shot = true;
        ASSERT_TRUE(Shoot("puzzles_picture-midway.png"));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        auto board = engine::testing::ScreenRectOf(engine::SceneObject::Find("Board"), false);
        // The board must be found here, because each waiting piece below is compared with its
        // rect.
        ASSERT_TRUE(board);
        int placed = 0, waiting = 0;
        for (auto& piece : controller->draggablePictures) {
            SCOPED_TRACE(piece->GetSceneObject()->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, piece->GetSceneObject())) << "every piece stands out";
            auto rect = engine::testing::ScreenRectOf(piece->GetSceneObject());
            ASSERT_TRUE(rect);
            // Each piece falls on one side of this test, so the two counts below also fix the
            // total at ten pieces.
            if (piece->IsTouched()) {
                ++placed;
                auto* slot = controller->pictureSlots[size_t(piece->Id())].Get();
                EXPECT_EQ(piece->GetTransform()->Parent(), slot->GetTransform());
                EXPECT_EQ(piece->GetTransform()->Position(), slot->GetPosition()) << "it lies on its own place";
                // The ghost is the slot's first child and has to stay so after the piece is hung
                // under the same slot; otherwise this would look at the piece itself.
                EXPECT_FALSE(slot->GetTransform()->GetChild(0)->GetSceneObject()->ActiveSelf()) << "its ghost is gone";
            } else {
                ++waiting;
                EXPECT_FALSE(engine::testing::Overlap(*rect, *board)) << "it waits in the tray";
                // The width is in screen pixels, so a change of the screen's size or of the tray's
                // scale moves this limit too.
                EXPECT_LT(rect->width, 150) << "small in the tray";
            }
        }
        // With the other count this shows that the controller's progress of five agrees with what
        // the pieces themselves say.
        EXPECT_EQ(placed, 5);
        EXPECT_EQ(waiting, 5);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot) << "the fixture reached half the picture laid";
    EXPECT_EQ(GameSceneKey(), "Assets/GameContents/TaskelCompany_puzzles_6d9330c9/puzzles_picture/Scenes/Main.kern");
    ExpectNoSecondFinish();
}

TEST_F(TaskelPuzzleSampleTest, PictureFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("puzzles_picture", 12000); }

// Both samples run on the same controller and tap types, so one play-through with the id as its
// only argument covers them, including the five objects each must reach.
TEST_F(TaskelPuzzleSampleTest, OceanFixtureFindsTheCreaturesToOneFinish) { PlayFindTheObjects("puzzles_ocean"); }
TEST_F(TaskelPuzzleSampleTest, FarmFixtureFindsTheAnimalsToOneFinish) { PlayFindTheObjects("puzzles_farm"); }
TEST_F(TaskelPuzzleSampleTest, OceanFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("puzzles_ocean", 12000); }
TEST_F(TaskelPuzzleSampleTest, FarmFixturePlaysItDownTheMenuRoad) { PlayDownTheMenuRoad("puzzles_farm", 12000); }

} // namespace
} // namespace Velmora::Cli::test
