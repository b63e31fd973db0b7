// The odd-one-out samples, each played by its own fixture to one finish: under the in-game canvas,
// with a shot of the first round's pictures, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/odd_one_out/ZentrimCompany_odd_one_out_01672d28/GameController.h"
#include "GameContents/games/odd_one_out/ZentrimCompany_odd_one_out_55c9d88a/GameController.h"
#include "GameContents/games/odd_one_out/ZentrimCompany_odd_one_out_6a42702c/GameController.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Velmora::Cli::test {
namespace {

using Conveyor = GameContents::ZentrimCompany_odd_one_out_01672d28::GameController;
using ThreeRounds = GameContents::ZentrimCompany_odd_one_out_55c9d88a::GameController;
using Letters = GameContents::ZentrimCompany_odd_one_out_6a42702c::GameController;

// Plays three odd-one-out games and checks the picture of their first round, then the log of the
// whole run. Each callback returns early until round 0 is set up and its event system is active,
// then lets a number of further calls pass before it shoots once. The screen checks read the
// buffer that Shoot has just rendered, so Shoot has to come before them. Fatal failures inside a
// callback do not end the test body, which is why each test asks HasFatalFailure as soon as the
// play returns.
class OddOneOutSampleTest : public SampleFixtureTest {
protected:
    void Shoot(const std::string& file)
    {
        // Draws the current state first; without it the file and the later buffer checks could
        // show an older frame.
        engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" / file));
    }
};

TEST_F(OddOneOutSampleTest, TheConveyorFixtureTapsTheOddPicturesToOneFinish)
{
    const std::string id = "odd_one_out_01672d28";
    bool shot = false;
    int still = 0;
    PlayFixture(id, false, nullptr, 3600, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Conveyor>();
        if (!game || shot || game->_round != 0 || !game->eventSystem || !game->eventSystem->ActiveSelf()) return;
        // Only calls that pass the guard above are counted: the first 19 return here and the 20th
        // goes on to shoot. The count is kept if the guard fails in between.
        if (++still < 20) return;
        shot = true;
        Shoot("odd_one_out_01672d28-belt.png");
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        // Four pictures are required before anything indexes the list, which makes the access to
        // its first element below valid.
        ASSERT_EQ(game->_roundItemsList.size(), 4u);
        int odd = 0;
        for (auto& picture : game->_roundItemsList) {
            SCOPED_TRACE(picture->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, picture.Get())) << "every picture stands on the belt";
            // The odd picture is known by "odd" standing anywhere in its name, and exactly one of
            // the four may match.
            if (picture->Name().find("odd") != std::string::npos) ++odd;
        }
        EXPECT_EQ(odd, 1);
        EXPECT_TRUE(engine::testing::Shows(screen, game->_conveyer.Get())) << "the machine is seen";
        auto tape = engine::testing::ScreenRectOf(game->_conveyerTape.Get());
        ASSERT_TRUE(tape);
        auto first = engine::testing::ScreenRectOf(game->_roundItemsList[0].Get());
        ASSERT_TRUE(first);
        // Screen y grows upward, so a smaller y means the tape's lower edge lies beneath that of
        // the first picture. The other pictures are not compared.
        EXPECT_LT(tape->y, first->y) << "the belt runs under the pictures";
    });
    // An ASSERT in the callback returns from the callback alone. Stopping here keeps the log
    // checks from piling further failures on the first one.
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    // An exact count, so the fixture has to make its two wrong taps as well as the right ones.
    EXPECT_EQ(log->Count("Try Again!"), 2);
    EXPECT_FALSE(log->Contains("not found!"));
    ExpectNoSecondFinish();
}

TEST_F(OddOneOutSampleTest, TheThreeRoundsFixtureTapsTheOddObjectsToOneFinish)
{
    const std::string id = "odd_one_out_55c9d88a";
    bool shot = false;
    int still = 0;
    PlayFixture(id, false, nullptr, 3600, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<ThreeRounds>();
        if (!game || shot || game->_round != 0 || !game->eventSystem || !game->eventSystem->ActiveSelf()) return;
        if (++still < 20) return;
        shot = true;
        Shoot("odd_one_out_55c9d88a-round.png");
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        ASSERT_EQ(game->_roundItemsList.size(), 5u);
        for (auto& object : game->_roundItemsList) {
            SCOPED_TRACE(object->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, object.Get())) << "all five are seen";
        }
        // The odd object is the last of the five; index 4 is valid because the size was asserted
        // above.
        EXPECT_EQ(game->_roundItemsList[4]->Name(), "correct-0");
        // Each stands at a slot of its own.
        for (size_t a = 0; a < 5; ++a)
            for (size_t b = a + 1; b < 5; ++b) {
                // Starting b at a + 1 visits each of the ten pairs once and never compares an
                // object with itself.
                auto ra = engine::testing::ScreenRectOf(game->_roundItemsList[a].Get());
                auto rb = engine::testing::ScreenRectOf(game->_roundItemsList[b].Get());
                ASSERT_TRUE(ra && rb);
                // Two rectangles are apart if a gap separates them on either axis, and touching
                // edges count as apart: one from 0 to 50 and another starting at 50 pass, since 50
                // <= 50.
                const bool apart = ra->x + ra->width <= rb->x || rb->x + rb->width <= ra->x ||
                                   ra->y + ra->height <= rb->y || rb->y + rb->height <= ra->y;
                EXPECT_TRUE(apart) << a << " and " << b;
            }
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_EQ(log->Count("Try Again!"), 2);
    EXPECT_TRUE(log->Contains("The End"));
    EXPECT_FALSE(log->Contains("not found!"));
    ExpectNoSecondFinish();
}

TEST_F(OddOneOutSampleTest, TheLettersFixturePressesTheOddLettersToOneFinish)
{
    const std::string id = "odd_one_out_6a42702c";
    bool shot = false;
    int still = 0;
    PlayFixture(id, false, nullptr, 3600, [&] {
        auto* game = engine::SceneObject::FindObjectOfType<Letters>();
        // The increment stands last in the chain, so short-circuiting counts just the calls on
        // which every other condition is met. The 40th of them takes the shot.
        if (!game || shot || game->_round != 0 || game->_roundItems.size() != 4 || !game->eventSystem ||
            !game->eventSystem->ActiveSelf() || ++still < 40)
            return;
        shot = true;
        Shoot("odd_one_out_6a42702c-letters.png");
        const auto& screen = *engine::RenderTexture::ScreenBuffer();
        EXPECT_TRUE(game->LetterMode());
        int odd = 0;
        std::vector<engine::Color> colours;
        for (auto& letter : game->_roundItems) {
            SCOPED_TRACE(letter->Name());
            EXPECT_TRUE(engine::testing::Shows(screen, letter.Get())) << "every letter stands in its slot";
            // Any name other than "B" must be "A", so together with the count below the round is
            // three A's and one B.
            if (letter->Name() == "B") ++odd;
            else EXPECT_EQ(letter->Name(), "A");
            // The colour sits on the child named "image", not on the letter itself. Colours are
            // pushed in the order of _roundItems, so one index serves both lists in the loops
            // below.
            colours.push_back(letter->GetTransform()->Find("image")->GetSceneObject()->GetComponent<engine::SpriteRenderer>()->GetColor());
        }
        EXPECT_EQ(odd, 1);
        for (size_t i = 0; i < colours.size(); ++i)
            for (size_t j = i + 1; j < colours.size(); ++j)
                if (game->_roundItems[i]->Name() == "A" && game->_roundItems[j]->Name() == "A") {
                    // Only pairs of A's are compared, three pairs here; the B may share a colour
                    // with one of them.
                    EXPECT_FALSE(colours[i] == colours[j]) << "each letter in a colour of its own";
                }
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(log->Contains("The End!"));
    EXPECT_FALSE(log->Contains("not found!"));
    ExpectNoSecondFinish();
}

TEST_F(OddOneOutSampleTest, TheLettersPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("odd_one_out_6a42702c", 12000); }

TEST_F(OddOneOutSampleTest, TheConveyorPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("odd_one_out_01672d28", 12000); }

TEST_F(OddOneOutSampleTest, TheThreeRoundsPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("odd_one_out_55c9d88a", 12000); }

} // namespace
} // namespace Velmora::Cli::test
