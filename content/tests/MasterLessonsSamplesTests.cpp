// The master-scenario lessons, each played by its own fixture to one finish: under the in-game
// canvas, with a shot of the teacher presenting an item on its card, and down the menu road.
#include "content/tests/SampleFixture.h"
#include "content/tests/TeacherMarkShot.h"

#include "GameContents/games/introduction/LantorixManagement_introduction_1ba16a4c/LetterCards.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_4b6b0dc7/FruitLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_4edff116/FarmLesson.h"
#include "GameContents/games/introduction/LantorixManagement_introduction_e3f3b385/TransportLesson.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Cli::test {
namespace {

using Farm = GameContents::LantorixManagement_introduction_4edff116::FarmIntroductionGameScenario;
using Fruit = GameContents::LantorixManagement_introduction_4b6b0dc7::FruitIntroductionGameScenario;
using Transport = GameContents::LantorixManagement_introduction_e3f3b385::TransportIntroductionGameScenario;
using Letters = GameContents::LantorixManagement_introduction_1ba16a4c::StayedObject;

class MasterLessonsSampleTest : public SampleFixtureTest {};

// A box of the page, given in quarters of the screen's pixels (x from the left, y from the top, as
// the page's picture is described), as the screen's pixels.
engine::RectInt PageBox(int x, int y, int w, int h)
{
    return {x * 4, engine::Screen::Height() - (y + h) * 4, w * 4, h * 4};
}

// The farm page is a yard: a red barn at its right edge and a fence along the field.
void ExpectTheFarmYard(const engine::RenderTexture& screen)
{
    EXPECT_GT(PixelsNear(screen, PageBox(440, 108, 40, 64), {0xC6, 0x28, 0x28}), 15000) << "the red barn";
    EXPECT_GT(PixelsNear(screen, PageBox(96, 150, 180, 24), {0xA1, 0x88, 0x7F}, 16), 5000) << "the fence";
}

// The fruit page is an orchard: apples on the trees and a crate of oranges on the grass.
void ExpectTheOrchard(const engine::RenderTexture& screen)
{
    EXPECT_GT(PixelsNear(screen, PageBox(10, 115, 60, 40), {0xE5, 0x39, 0x35}), 2000) << "the apples on the tree";
    EXPECT_GT(PixelsNear(screen, PageBox(110, 184, 64, 20), {0xFB, 0x8C, 0x00}), 1500) << "the crate of oranges";
}

// The transport page is a road through a town: windows of houses behind the pavement, a zebra
// crossing, a traffic light.
void ExpectTheTown(const engine::RenderTexture& screen)
{
    EXPECT_GT(PixelsNear(screen, PageBox(0, 100, 140, 80), {0x81, 0xD4, 0xFA}, 16), 8000) << "the houses' windows";
    EXPECT_GT(PixelsNear(screen, PageBox(160, 194, 84, 72), {255, 255, 255}, 16), 40000) << "the zebra crossing";
    EXPECT_GT(PixelsNear(screen, PageBox(136, 94, 16, 14), {0xE5, 0x39, 0x35}), 400) << "the traffic light";
}

// The farm: the chicken chosen first (its second tap counting for nothing), then the cow and the
// sheep; shot while the cow is presented with its product, the chicken gone and the sheep still
// waiting; three rounds, the goodbye, one finish.
TEST_F(MasterLessonsSampleTest, TheFarmFixtureChoosesThreeAnimalsToOneFinish)
{
    const std::string id = "introduction_farm";
    bool shot = false;
    int presenting = 0;
    int rounds = 0;
    engine::Ref<Farm> seen;
    teacher_marks::MarkShot marks{id + "-teacher.png", true, ExpectTheFarmYard};
    PlayFixture(id, false, nullptr, 10000, [&] {
        marks.Step([&](const std::string& file) -> const engine::RenderTexture& { return Shoot(file); });
        if (auto* farm = engine::SceneObject::FindObjectOfType<Farm>()) seen = farm;
        if (!seen) return;
        rounds = std::max(rounds, seen->iteration);
        auto* cow = seen->_selectableFruitElmnt[0].Get();
        if (shot || seen->iteration != 1 || !cow || !cow->isDone || ++presenting < 300) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-card.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* drawn : {"CardPicture", "CardPlate", "CardProduct", "TeacherRig", "AnimalRig_sheep", "Background"})
            EXPECT_TRUE(engine::testing::Shows(screen, drawn)) << drawn;
        EXPECT_FALSE(engine::testing::Shows(screen, "AnimalRig_chicken")) << "presented first, gone";
        EXPECT_FALSE(engine::testing::Shows(screen, "AnimalRig_cow")) << "faded out as its card came up";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(marks.taken) << "the teacher stood with a mark";
    EXPECT_TRUE(shot);
    EXPECT_EQ(rounds, 3) << "three presentations, the second tap on the chicken not counted";
    EXPECT_EQ(log->Count("FarmIntroductionGameScenario: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(MasterLessonsSampleTest, TheFarmFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_farm", 12000); }

// The fruit: the grapes chosen first (the second tap counting for nothing), then the apple and the
// banana; shot while the apple is named on its card, the grapes tinted grey where they stay.
TEST_F(MasterLessonsSampleTest, TheFruitFixtureChoosesThreeFruitsToOneFinish)
{
    const std::string id = "introduction_fruit";
    bool shot = false;
    int presenting = 0;
    int rounds = 0;
    engine::Ref<Fruit> seen;
    teacher_marks::MarkShot marks{id + "-teacher.png", true, ExpectTheOrchard};
    PlayFixture(id, false, nullptr, 10000, [&] {
        marks.Step([&](const std::string& file) -> const engine::RenderTexture& { return Shoot(file); });
        if (auto* fruit = engine::SceneObject::FindObjectOfType<Fruit>()) seen = fruit;
        if (!seen) return;
        rounds = std::max(rounds, seen->iteration);
        auto* apple = seen->_selectableFruitElmnt[0].Get();
        if (shot || seen->iteration != 1 || !apple || !apple->isDone || ++presenting < 40) return;
        shot = true;
        auto* grapes = seen->_selectableFruitElmnt[2].Get();
        EXPECT_LT(grapes->RigVisual->Color().r, 0.6f) << "presented: grey";
        EXPECT_TRUE(grapes->GetSceneObject()->ActiveSelf());
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-card.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* drawn : {"CardPicture", "CardPlate", "TeacherRig", "FruitRig_grapes", "FruitRig_banana", "Background"})
            EXPECT_TRUE(engine::testing::Shows(screen, drawn)) << drawn;
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(marks.taken) << "the teacher stood with a mark";
    EXPECT_TRUE(shot);
    EXPECT_EQ(rounds, 3) << "three presentations, the second tap on the grapes not counted";
    EXPECT_EQ(log->Count("FruitIntroductionGameScenario: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(MasterLessonsSampleTest, TheFruitFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_fruit", 12000); }

// The transport: the bus chosen first, a tap on the car during its bounce counting for nothing,
// then the car and the airplane; shot while the car drives off, the bus faded away.
TEST_F(MasterLessonsSampleTest, TheTransportFixtureChoosesThreeVehiclesToOneFinish)
{
    const std::string id = "introduction_transport";
    bool shot = false;
    int presenting = 0;
    int rounds = 0;
    engine::Ref<Transport> seen;
    teacher_marks::MarkShot marks{id + "-teacher.png", true, ExpectTheTown};
    PlayFixture(id, false, nullptr, 10000, [&] {
        marks.Step([&](const std::string& file) -> const engine::RenderTexture& { return Shoot(file); });
        if (auto* transport = engine::SceneObject::FindObjectOfType<Transport>()) seen = transport;
        if (!seen) return;
        rounds = std::max(rounds, seen->iteration);
        auto* car = seen->_selectableFruitElmnt[0].Get();
        if (shot || seen->iteration != 1 || !car || !car->isDone || ++presenting < 150) return;
        shot = true;
        auto entry = car->rigVisual->GetAnimationState()->GetCurrent(0);
        EXPECT_TRUE(entry && entry->Animation() && entry->Animation()->Name() == "drive");
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-drive.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* drawn : {"VehicleRig_car", "VehicleRig_airplane", "TeacherRig", "Background"})
            EXPECT_TRUE(engine::testing::Shows(screen, drawn)) << drawn;
        EXPECT_FALSE(engine::testing::Shows(screen, "VehicleRig_bus")) << "presented first, faded away";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(marks.taken) << "the teacher stood with a mark";
    EXPECT_TRUE(shot);
    EXPECT_EQ(rounds, 3) << "three presentations, the tap during the bounce not counted";
    EXPECT_EQ(log->Count("TransportIntroductionGameScenario: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(MasterLessonsSampleTest, TheTransportFixturePlaysDownTheMenuRoad)
{
    PlayDownTheMenuRoad("introduction_transport", 12000);
}

// The letter cards: B chosen first (its second tap counting for nothing), then C, then, after the
// idle hand has tapped on A, A; shot while the big card of B flips from its letter to its word,
// edge-on part of the way.
TEST_F(MasterLessonsSampleTest, TheLetterCardsFixtureChoosesThreeLettersToOneFinish)
{
    const std::string id = "introduction_letter_cards";
    bool shot = false;
    bool handOnA = false;
    int rounds = 0;
    engine::Ref<Letters> seen;
    teacher_marks::MarkShot marks{id + "-teacher.png"};
    // The colours of the three words' pictures: the apple's red, the ball's dark patches, the cat's yellow.
    const engine::Color32 apple{0xFC, 0x54, 0x14}, ball{0x44, 0x4C, 0x4C}, cat{0xFC, 0xC4, 0x24};
    // While the teacher talks, the poster on the wall shows each letter over its word's picture.
    const auto expectPoster = [&](const engine::RenderTexture& screen) {
        const auto page = engine::testing::ScreenRectOf(engine::SceneObject::Find("Background"), false);
        ASSERT_TRUE(page);
        int i = 0;
        for (const auto& colour : {apple, ball, cat}) {
            // Each picture's box in the 960 x 540 page: 48 wide from x 468, 74 apart, y 76 to 124.
            const float left = 468.0f + 74.0f * float(i++);
            const auto picture = PartOf(*page, left / 960, 76.0f / 540, (left + 48) / 960, 124.0f / 540);
            EXPECT_GE(PixelsNear(screen, picture, colour), 150) << "the poster's picture " << i;
        }
    };
    PlayFixture(id, false, nullptr, 10000, [&] {
        marks.Step([&](const std::string& file) -> const engine::RenderTexture& {
            const auto& screen = Shoot(file);
            expectPoster(screen);
            return screen;
        });
        if (auto* letters = engine::SceneObject::FindObjectOfType<Letters>()) seen = letters;
        if (!seen) return;
        rounds = std::max(rounds, seen->iteration);
        if (auto* hints = seen->hintController.Get(); hints && hints->GetTransform()->ChildCount() > 0) {
            auto* a = seen->_lettersCardElmnt[0].Get();
            handOnA = handOnA || std::abs(hints->GetTransform()->GetChild(0)->Position().x - a->GetTransform()->Position().x) < 1;
        }
        auto* big = seen->_bigCardElmnt.Get();
        if (shot || seen->iteration != 1 || !big) return;
        const float x = std::fmod(big->GetTransform()->EulerAngles().x + 360.0f, 360.0f);
        if (!((x > 30 && x < 70) || (x > 290 && x < 330))) return;
        shot = true;
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   (id + "-flip.png")));
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        for (const char* drawn : {"BigCard", "Background"}) EXPECT_TRUE(engine::testing::Shows(screen, drawn)) << drawn;
        // The big card's letter side shows the ball under "Bb", so the letter comes with its word.
        const auto card = engine::testing::ScreenRectOf(engine::SceneObject::Find("BigCard"), false);
        ASSERT_TRUE(card);
        EXPECT_GE(PixelsNear(screen, {card->x, card->y, card->width, card->height / 2}, ball), 300) << "the ball on B's card";
        EXPECT_FALSE(engine::testing::Shows(screen, "Letter_B")) << "the row is away while the big card presents";
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(marks.taken) << "the teacher stood with a mark";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(handOnA) << "the idle hand taps on the first card still to choose";
    EXPECT_EQ(rounds, 3) << "three letters, the second tap on B not counted";
    EXPECT_EQ(log->Count("StayedObject: "), 0);
    EXPECT_EQ(log->Count("BigCardElmnt: "), 0);
    ExpectNoSecondFinish();
}

TEST_F(MasterLessonsSampleTest, TheLetterCardsFixturePlaysDownTheMenuRoad)
{
    PlayDownTheMenuRoad("introduction_letter_cards", 12000);
}

} // namespace
} // namespace Velmora::Cli::test
