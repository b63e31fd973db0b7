// The directions lessons, each played by its fixture to one finish: under the in-game canvas, with
// a shot of its task game mid-play, and down the menu road.
#include "content/tests/SampleFixture.h"
#include "content/tests/TeacherMarkShot.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/BoxLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/HamsterLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/HandsLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/HouseLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_2fbe2833/LiftLesson.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cstdlib>

namespace Velmora::Cli::test {
namespace {

namespace Directions = GameContents::LantorixManagement_introduction_2fbe2833;

class DirectionsSampleTest : public SampleFixtureTest {};

// The hands: the left bracelet shaken off the right hand, then every item on its own hand and
// every nail painted; shot while the nails are painted, with both hands, their bracelets and
// rings, a painted nail and the brushes drawn and the teacher away; one finish.
TEST_F(DirectionsSampleTest, TheHandsFixturePutsEveryItemOnItsHandToOneFinish)
{
    const std::string id = "introduction_directions_hands";
    bool shot = false, flipShot = false;
    int painted = 0;
    teacher_marks::MarkShot marks{id + "-teacher.png", true};
    PlayFixture(id, false, nullptr, 15000, [&] {
        marks.Step([&](const std::string& file) -> const engine::RenderTexture& { return Shoot(file); });
        auto* game = engine::SceneObject::FindObjectOfType<Directions::DirectionsGame>();
        if (!game) return;
        if (!flipShot && game->teacher && engine::Time::TimeSinceStart() > 0) {
            auto entry = game->teacher->animator->GetAnimationState()->GetCurrent(0);
            // The greeting's flip, half way through.
            if (entry && entry->Animation() && entry->Animation()->Name() == "flip" && entry->TrackTime() > 0.2f) {
                flipShot = true;
                const auto& screen = Shoot(id + "-flip.png");
                EXPECT_TRUE(engine::testing::Shows(screen, "TeacherRig"));
                EXPECT_FALSE(engine::testing::Shows(screen, "Bracelet_left")) << "the items wait off screen";
            }
        }
        if (shot || game->nails.size() != 10) return;
        int colored = 0;
        for (const auto& nail : game->nails)
            if (nail && nail->IsColored) ++colored;
        if (colored < 3 || ++painted < 30) return;
        shot = true;
        const auto& screen = Shoot(id + "-nails.png");
        for (const char* name : {"LeftHand", "RightHand", "Bracelet_left", "Bracelet_right", "Ring_left", "Ring_right",
                                 "Brush_left", "Painted_r0", "Nail_l0"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        auto* rig = game->teacher->animator.Get();
        auto entry = rig->GetAnimationState()->GetCurrent(0);
        ASSERT_TRUE(entry && entry->Animation());
        EXPECT_EQ(entry->Animation()->Name(), "out_corner") << "the teacher is away";
        EXPECT_EQ(game->bracelets[0]->GetTransform()->Parent(), game->hands[0]->GetTransform());
        EXPECT_EQ(game->currentBracelet, 2);
        EXPECT_EQ(game->currentRing, 2);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(marks.taken) << "the teacher stood with a mark";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(flipShot);
    EXPECT_EQ(log->Count("DirectionsGame: "), 0);
    EXPECT_EQ(log->Count("TeacherBase: "), 0) << "the sample holds every line";
    ExpectNoSecondFinish();
}

TEST_F(DirectionsSampleTest, TheHandsFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_directions_hands", 15000); }

// The lift: the down button pressed too early, the lift sent up and brought down; shot while it
// goes up, with the lift, its buttons and the boy's cabin drawn; one finish.
TEST_F(DirectionsSampleTest, TheLiftFixtureSendsTheLiftUpAndDownToOneFinish)
{
    const std::string id = "introduction_lift";
    bool shot = false;
    int rising = 0;
    teacher_marks::MarkShot marks{id + "-teacher.png", true};
    PlayFixture(id, false, nullptr, 15000, [&] {
        marks.Step([&](const std::string& file) -> const engine::RenderTexture& { return Shoot(file); });
        auto* game = engine::SceneObject::FindObjectOfType<Directions::DirectionLiftGame>();
        if (!game || shot || !game->liftUp || !game->isRuning || ++rising < 50) return;
        shot = true;
        const auto& screen = Shoot(id + "-up.png");
        for (const char* name : {"LiftRig", "UpButton", "DownButton"}) EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        // The cabin in the shaft: its amber frame drawn inside the lift.
        auto lift = engine::testing::ScreenRectOf(engine::SceneObject::Find("LiftRig"));
        ASSERT_TRUE(lift);
        int cabin = 0;
        for (int y = std::max(0, lift->y); y < std::min(screen.Height(), lift->y + lift->height); y += 2)
            for (int x = std::max(0, lift->x); x < std::min(screen.Width(), lift->x + lift->width); x += 2) {
                const auto c = screen.Texel(x, y);
                cabin += std::abs(int(c.r) - 0xFF) < 24 && std::abs(int(c.g) - 0xB3) < 24 && int(c.b) < 48;
            }
        EXPECT_GT(cabin, 200) << "the cabin is drawn";
        EXPECT_FALSE(game->TouchEnabled()) << "the lesson takes no touches while the lift moves";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(marks.taken) << "the teacher stood with a mark";
    EXPECT_TRUE(shot);
    EXPECT_EQ(log->Count("TeacherBase: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(DirectionsSampleTest, TheLiftFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_lift", 15000); }

// The box: the apples into the basket's slots and out onto the rugs (one dropped back first);
// shot in the second task, with the basket, the rugs and the apples drawn; one finish.
TEST_F(DirectionsSampleTest, TheBoxFixtureTakesTheApplesInAndOutToOneFinish)
{
    const std::string id = "introduction_box";
    bool shot = false;
    int waited = 0;
    teacher_marks::MarkShot marks{id + "-teacher.png", true};
    PlayFixture(id, false, nullptr, 15000, [&] {
        marks.Step([&](const std::string& file) -> const engine::RenderTexture& { return Shoot(file); });
        auto* game = engine::SceneObject::FindObjectOfType<Directions::DirectionsBoxGame>();
        if (!game || shot || !game->round2 || ++waited < 60) return;
        shot = true;
        const auto& screen = Shoot(id + "-basket.png");
        for (const char* name : {"Basket", "AreaLeft", "AreaRight", "Apple_0", "Apple_1", "Apple_2"})
            EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        EXPECT_NEAR(game->box->bear->Position().x, game->box->placeholder->Position().x, 0.01f) << "the bear is in the box";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(marks.taken) << "the teacher stood with a mark";
    EXPECT_TRUE(shot);
    EXPECT_EQ(log->Count("DirectionsBoxGame: "), 0);
    EXPECT_EQ(log->Count("BoxDragTarget: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(DirectionsSampleTest, TheBoxFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_box", 15000); }

// The hamster: two picture rounds (a wrong picture first), then the goodbye; shot in the first
// round, with both pictures and the changed background drawn; one finish.
TEST_F(DirectionsSampleTest, TheHamsterFixtureAnswersTwoRoundsToOneFinish)
{
    const std::string id = "introduction_hamster";
    bool shot = false, putBack = false;
    int waited = 0;
    teacher_marks::MarkShot marks{id + "-teacher.png", true};
    PlayFixture(id, false, nullptr, 15000, [&] {
        marks.Step([&](const std::string& file) -> const engine::RenderTexture& { return Shoot(file); });
        // The owl stands on the floor beside the gift: put back up where it hung in the air over
        // the wall, its shadow under its feet, it is told.
        if (marks.taken && !putBack) {
            putBack = true;
            ExpectToldWhenPutBack("Teacher", engine::SceneObject::Find("Teacher")->GetTransform()->LocalPosition() + engine::Vector3{0, 305, 0},
                                  "Canvas/Teacher/TeacherRig (the skeleton teacher.skel.json) at ");
        }
        auto* game = engine::SceneObject::FindObjectOfType<Directions::DirectionHamsterGame>();
        if (!game || shot || game->currentRound != 1 || ++waited < 150) return;
        shot = true;
        const auto& screen = Shoot(id + "-pictures.png");
        for (const char* name : {"Front_0", "Behind_0", "Background"}) EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        EXPECT_EQ(game->background->GetSprite(), game->second) << "the background of the rounds";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(marks.taken) << "the teacher stood with a mark";
    EXPECT_TRUE(putBack);
    EXPECT_TRUE(shot);
    EXPECT_EQ(log->Count("MiniGameRound: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(DirectionsSampleTest, TheHamsterFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_hamster", 15000); }

// The house: the tree and the car each near the house and far away (the far area tried first);
// shot while the tree's far task waits, with the house, the tree and both areas drawn; one finish.
TEST_F(DirectionsSampleTest, TheHouseFixtureTakesTheTreeAndCarNearAndFarToOneFinish)
{
    const std::string id = "introduction_house";
    bool shot = false;
    int waited = 0;
    teacher_marks::MarkShot marks{id + "-teacher.png", true};
    PlayFixture(id, false, nullptr, 15000, [&] {
        marks.Step([&](const std::string& file) -> const engine::RenderTexture& { return Shoot(file); });
        auto* game = engine::SceneObject::FindObjectOfType<Directions::DirectionsHouseGame>();
        if (!game || shot || !game->treeDrag || !game->treeDrag->isFar || ++waited < 60) return;
        shot = true;
        const auto& screen = Shoot(id + "-near.png");
        for (const char* name : {"House", "TreeDrag", "NearArea", "FarArea"}) EXPECT_TRUE(engine::testing::Shows(screen, name)) << name;
        EXPECT_NEAR(game->treeDrag->GetTransform()->Position().y, game->treeDrag->defaultPos.y, 0.01f);
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(marks.taken) << "the teacher stood with a mark";
    EXPECT_TRUE(shot);
    EXPECT_EQ(log->Count("DirectionsHouseGame: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(DirectionsSampleTest, TheHouseFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_house", 15000); }

} // namespace
} // namespace Velmora::Cli::test
