// The listen-and-show and colours doll samples, each played by its own fixture to one finish: under
// the in-game canvas, with a shot mid-play whose objects are checked on it, and down the menu road.
#include "content/tests/SampleFixture.h"

#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_4c57131b/Root.h"
#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_17c596fa/BodyParts.h"
#include "GameContents/games/listen_and_show/JorvStellmark_listen_and_show_9f34a1fe/AnimalFigures.h"
#include "GameContents/kits/listen_and_show_base/BtnScript.h"
#include "GameContents/games/dress_up/VashmereCompany_dress_up_e196be0e/DressUpController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"

#include <map>
#include <set>
#include "engine/input/Screen.h"
#include "engine/testing/ScreenChecks.h"

namespace Velmora::Cli::test {
namespace {

using ListenRoot = GameContents::JorvStellmark_listen_and_show_4c57131b::Root;
using FiguresRoot = GameContents::JorvStellmark_listen_and_show_9f34a1fe::Root;
using BodyRoot = GameContents::JorvStellmark_listen_and_show_17c596fa::Root;
using FaceRoot = GameContents::JorvStellmark_listen_and_show_17c596fa::Root_b_8;
using DollGame = GameContents::VashmereCompany_dress_up_e196be0e::DressUpController;
using GameContents::ListenAndShow::BtnScript;

// Plays each sample through the base fixture's helpers and tests both how a mid-play frame is laid
// out and what happened over the whole play. A canvas test builds a check lambda, puts it in a
// MidPlayShot beside a picture name and an object name, and hands it to PlayFixture, in most tests
// with a second lambda that watches the running scene. Both lambdas write to locals of the test by
// reference, and those locals are tested only after PlayFixture returns. Screen rectangles start
// at their lower left corner and y grows upwards, so a larger y means higher on the screen. The
// menu road tests pass a fixture name to PlayDownTheMenuRoad and look at no objects themselves.
class ListenAndShowSampleTest : public SampleFixtureTest {
protected:
    // The frame shows `colour` at (dx, dy) from the middle of a part's spot, in units of a 100-wide spot.
    static void ExpectColourBesideSpot(const engine::Texture& frame, const engine::RectInt& spot, float dx, float dy,
                                       engine::Color32 colour, const char* what)
    {
        // The width alone sets the scale for both directions, so an offset keeps its shape when
        // the canvas size changes. A spot 120 wide gives 1.2, and a dy of 75 becomes 90 pixels up.
        const float k = float(spot.width) / 100;
        // The offset counts from the spot's middle, positive to the right and up, and may reach
        // past the spot's edge. The casts cut towards zero: at a scale of 1.2 a dy of -86 is
        // -103.2 and lands 103 pixels below the middle.
        const auto c = frame.Texel(spot.x + spot.width / 2 + int(dx * k), spot.y + spot.height / 2 + int(dy * k));
        EXPECT_TRUE(NearColour(c, colour)) << what;
    }
};

// The four pictures stand in a row, each shown on its own place, none over another; every one
// is asked for once, so all four are found by the end.
TEST_F(ListenAndShowSampleTest, TheReferenceFixturePlaysItToOneFinish)
{
    // Proves that the check ran at all. Were the shot's moment never reached, none of the
    // expectations inside the lambda would run, and the test could pass without having looked at
    // the frame.
    bool checked = false;
    auto check = [&] {
        // Set before the first assertion, so the flag tells only that the check was entered; a
        // failure further down is reported by its own assertion.
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        // Empty for the first button, which has no neighbour to be compared with; four buttons
        // give three comparisons, each with the one just before.
        std::optional<engine::RectInt> last;
        for (int i = 0; i < 4; ++i) {
            const std::string name = "Btn" + std::to_string(i);
            auto* button = engine::SceneObject::Find(name);
            // A failing ASSERT returns from the lambda alone, not from the test. It keeps the
            // lines below from using a null button, while the play goes on with the test already
            // marked as failed.
            ASSERT_TRUE(button) << name;
            const auto rect = engine::testing::ScreenRectOf(button);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, name));
            if (last) {
                EXPECT_FALSE(engine::testing::Overlap(*last, *rect)) << name;
                // Compares left edges strictly, so together with the overlap test this fixes the
                // order Btn0 to Btn3 from left to right.
                EXPECT_GT(rect->x, last->x) << name << " stands right of the one before";
            }
            last = rect;
        }
    };
    int found = 0;
    const MidPlayShot shot{"listen_and_show_4c57131b.png", "Btn3", check};
    // The watching lambda is written to be called many times during the play. It holds its locals
    // by reference, so they must be declared before this call and outlive it.
    PlayFixture("listen_and_show_4c57131b", false, &shot, 3000, [&] {
        // Counts afresh on each call; without the reset a button used early would be added again
        // every time. The value tested below is therefore that of the last call, which must still
        // find the root.
        found = 0;
        if (auto* root = engine::SceneObject::FindObjectOfType<ListenRoot>())
            for (auto& b : root->_buttons)
                if (b && b->GetSceneObject()->GetComponent<BtnScript>()->IsUsed) ++found;
    });
    EXPECT_TRUE(checked);
    // Four is the full set of buttons, so one picture never asked for leaves the count at three
    // and fails here.
    EXPECT_EQ(found, 4);
    ExpectNoSecondFinish();
}

// Must name the same fixture as the canvas test above, so that both roads play the same sample.
TEST_F(ListenAndShowSampleTest, TheReferenceFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("listen_and_show_4c57131b", 12000); }

// The three picture cards stand in a row below the letter, apart; at the end the row of five
// presentation cards shows the full pictures of the five letters.
TEST_F(ListenAndShowSampleTest, TheGiftFixturePlaysItToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        std::optional<engine::RectInt> last;
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Card" + std::to_string(i);
            auto* card = engine::SceneObject::Find(name);
            ASSERT_TRUE(card) << name;
            const auto rect = engine::testing::ScreenRectOf(card);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, name));
            // Only neighbouring cards are compared, and no left-to-right order is asked for,
            // unlike the four buttons of the reference fixture.
            if (last) { EXPECT_FALSE(engine::testing::Overlap(*last, *rect)) << name; }
            last = rect;
        }
        auto* letter = engine::SceneObject::Find("Letter");
        ASSERT_TRUE(letter);
        const auto letterRect = engine::testing::ScreenRectOf(letter);
        ASSERT_TRUE(letterRect);
        // The loop leaves the rectangle of Card2 in last, and a failed assertion would have
        // returned before this line, so it holds a value here. The letter's lower edge must lie
        // above that card's middle: for a card at y 200 with height 300, above 350.
        EXPECT_GT(letterRect->y, last->y + last->height / 2) << "the letter stands above the cards";
    };
    int shownAtTheEnd = 0;
    const MidPlayShot shot{"listen_and_show_32b45f58.png", "Card2", check};
    PlayFixture("listen_and_show_32b45f58", false, &shot, 3000, [&] {
        // Starts from zero on every call, so the count covers the cards showing full pictures at
        // one moment, not a sum over the play.
        int n = 0;
        for (int i = 0; i < 5; ++i)
            if (auto* card = engine::SceneObject::Find("Presentation" + std::to_string(i)); card && card->ActiveInHierarchy()) {
                // The card may lack an Image or a sprite; the chain below then stops early and
                // adds nothing.
                auto* image = card->GetComponent<engine::Image>();
                // The whole condition is a bool and adds 0 or 1. The text may stand anywhere in
                // the sprite's name, so a prefix before it does no harm.
                n += image && image->GetSprite() && image->GetSprite()->Name().find("full_") != std::string::npos;
            }
        // Keeps the best single moment, so cards hidden or removed later do not lower the result.
        // Four full pictures at one time and another one later still give 4, not 5.
        shownAtTheEnd = std::max(shownAtTheEnd, n);
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(shownAtTheEnd, 5);
    ExpectNoSecondFinish();
}

// The nine cells stand in three rows of three on the card, each picture seen; the end comes with
// a full line of found cells and the bingo over the card.
TEST_F(ListenAndShowSampleTest, TheBingoFixturePlaysItToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        // All nine rectangles are kept, as a cell is compared with the one above it, three places
        // back, and not just with the last one.
        std::vector<engine::RectInt> rects;
        for (int k = 0; k < 9; ++k) {
            const std::string name = "BingoCell" + std::to_string(k);
            auto* cell = engine::SceneObject::Find(name);
            ASSERT_TRUE(cell) << name;
            const auto rect = engine::testing::ScreenRectOf(cell);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, name));
            // A rectangle's index must equal its cell number for the row sums below. The
            // assertions above return on a missing cell, so no gap can shift the later ones.
            rects.push_back(*rect);
        }
        for (int k = 0; k < 9; ++k) {
            // A remainder of 0 marks the first cell of a row, which has no left neighbour. Cell 4
            // is compared with cell 3, while cell 3 skips this test.
            if (k % 3) { EXPECT_GT(rects[size_t(k)].x, rects[size_t(k - 1)].x) << "row by row from the left"; }
            // The cell three places back is the one directly above: cell 4 must have a smaller y
            // than cell 1. The cells 0 to 2 form the top row and are skipped.
            if (k >= 3) { EXPECT_LT(rects[size_t(k)].y, rects[size_t(k - 3)].y) << "rows from the top"; }
            // Taking only j below k tests each pair once, 36 pairs for nine cells, and never a
            // cell against itself.
            for (int j = 0; j < k; ++j) EXPECT_FALSE(engine::testing::Overlap(rects[size_t(j)], rects[size_t(k)]));
        }
    };
    bool bingoShown = false;
    const MidPlayShot shot{"listen_and_show_185684a8.png", "BingoCell8", check};
    PlayFixture("listen_and_show_185684a8", false, &shot, 3000, [&] {
        // Only ever turns the flag on, so a bingo that is hidden again before the finish still
        // counts as shown.
        if (auto* bingo = engine::SceneObject::Find("Bingo"); bingo && bingo->ActiveInHierarchy()) bingoShown = true;
    });
    EXPECT_TRUE(checked);
    EXPECT_TRUE(bingoShown);
    // Nothing touched once it has finished, where the end panel's keys lie.
    ExpectNoInputAfterTheFinish("listen_and_show_185684a8");
    ExpectNoSecondFinish();
}

TEST_F(ListenAndShowSampleTest, TheBingoFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("listen_and_show_185684a8", 12000); }

// The table's pictures stand above the two answers, all seen and apart, the left answer left of
// the right one.
TEST_F(ListenAndShowSampleTest, TheTableFixturePlaysItToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        auto* table = engine::SceneObject::Find("Table3");
        // Being found is not enough here: a table that exists but is switched off must fail too.
        ASSERT_TRUE(table && table->ActiveInHierarchy());
        const auto tableRect = engine::testing::ScreenRectOf(table);
        ASSERT_TRUE(tableRect);
        EXPECT_TRUE(engine::testing::Shows(frame, *tableRect, "Table3"));
        std::optional<engine::RectInt> leftRect;
        // The order of the names matters, since the second rectangle is tested to lie right of the
        // first.
        for (const char* name : {"LeftAnswer", "RightAnswer"}) {
            auto* answer = engine::SceneObject::Find(name);
            ASSERT_TRUE(answer) << name;
            const auto rect = engine::testing::ScreenRectOf(answer);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, name));
            // The answer's upper edge must stay under the table's middle, not under its lower
            // edge. For a table at y 500 with height 400 the limit is 700, so the two boxes may
            // share some of the lower half.
            EXPECT_LT(rect->y + rect->height, tableRect->y + tableRect->height / 2) << name << " stands below the table";
            // Stricter than a test for overlap: it also fixes which answer is on the left, and
            // edges at the same x fail.
            if (leftRect) { EXPECT_GT(rect->x, leftRect->x + leftRect->width) << "the answers stand apart"; }
            leftRect = rect;
        }
    };
    const MidPlayShot shot{"listen_and_show_0a3c4bbd.png", "TableLeftAnswerPicture", check};
    // No watching lambda is passed, so beyond the shot's check this test relies on the helpers for
    // the finish.
    PlayFixture("listen_and_show_0a3c4bbd", false, &shot, 3000);
    EXPECT_TRUE(checked);
    ExpectNoSecondFinish();
}

TEST_F(ListenAndShowSampleTest, TheTableFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("listen_and_show_0a3c4bbd", 12000); }

// The first scene's three answers stand in a row on its background, apart and seen.
TEST_F(ListenAndShowSampleTest, TheMatchesFixturePlaysItToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        std::optional<engine::RectInt> last;
        for (int i = 0; i < 3; ++i) {
            const std::string name = "MatchBtn3_" + std::to_string(i);
            auto* button = engine::SceneObject::Find(name);
            ASSERT_TRUE(button) << name;
            const auto rect = engine::testing::ScreenRectOf(button);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, name));
            if (last) {
                EXPECT_FALSE(engine::testing::Overlap(*last, *rect)) << name;
                // The lower edges are whole pixels and must be equal, with no tolerance. Each
                // button is held to the one before it, which puts all three on one line.
                EXPECT_EQ(rect->y, last->y) << "one row";
            }
            last = rect;
        }
    };
    int scenes = 0;
    const MidPlayShot shot{"listen_and_show_cb0131a2.png", "MatchBtn3_2", check};
    // Remembers the highest background number seen active, so a return to an earlier scene does
    // not lower it. The result 3 proves that the third was reached, but not by itself that the
    // first two were seen.
    PlayFixture("listen_and_show_cb0131a2", false, &shot, 3000, [&] {
        for (int k = 1; k <= 3; ++k)
            if (auto* bg = engine::SceneObject::Find("MatchBackground" + std::to_string(k)); bg && bg->ActiveInHierarchy())
                scenes = std::max(scenes, k);
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(scenes, 3) << "the third scene's background came";
    ExpectNoSecondFinish();
}

TEST_F(ListenAndShowSampleTest, TheMatchesFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("listen_and_show_cb0131a2", 12000); }

// The first pair stands side by side on the first background; the third background comes.
TEST_F(ListenAndShowSampleTest, TheChoiceFixturePlaysItToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        auto* left = engine::SceneObject::Find("ChoiceLeft1");
        auto* right = engine::SceneObject::Find("ChoiceRight1");
        ASSERT_TRUE(left && right);
        const auto l = engine::testing::ScreenRectOf(left), r = engine::testing::ScreenRectOf(right);
        // Both rectangles are optional and must be tested before the arrows below read them.
        ASSERT_TRUE(l && r);
        EXPECT_TRUE(engine::testing::Shows(frame, *l, "ChoiceLeft1"));
        EXPECT_TRUE(engine::testing::Shows(frame, *r, "ChoiceRight1"));
        // The right picture must begin beyond the left one's right edge, so this rules out overlap
        // and fixes the order at once.
        EXPECT_GT(r->x, l->x + l->width) << "side by side, apart";
        EXPECT_EQ(r->y, l->y);
    };
    bool third = false;
    const MidPlayShot shot{"listen_and_show_07c9aebf.png", "ChoiceRight1", check};
    PlayFixture("listen_and_show_07c9aebf", false, &shot, 3000, [&] {
        // The third background needs to be active on just one call; the flag is not cleared when
        // it goes away.
        if (auto* bg = engine::SceneObject::Find("ChoiceBackground3"); bg && bg->ActiveInHierarchy()) third = true;
    });
    EXPECT_TRUE(checked);
    EXPECT_TRUE(third);
    ExpectNoSecondFinish();
}

TEST_F(ListenAndShowSampleTest, TheChoiceFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("listen_and_show_07c9aebf", 12000); }

// The car waits at the crossing between the two arrow buttons, under the traffic arrows; it turns
// both ways over the game.
TEST_F(ListenAndShowSampleTest, TheCarFixturePlaysItToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        // Keyed by object name because the comparisons below pick certain pairs. Indexing a map
        // with an unknown name would quietly add an empty rectangle, so any name used below must
        // also stand in the loop's list.
        std::map<std::string, engine::RectInt> rects;
        for (const char* name : {"Car", "CarLeftButton", "CarRightButton", "TrafficLeftArrow", "TrafficRightArrow"}) {
            auto* object = engine::SceneObject::Find(name);
            ASSERT_TRUE(object) << name;
            const auto rect = engine::testing::ScreenRectOf(object);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, name));
            rects[name] = *rect;
        }
        // Compares the button's right edge with the car's left edge, and the next line mirrors it,
        // so the car has free space on both sides.
        EXPECT_LT(rects["CarLeftButton"].x + rects["CarLeftButton"].width, rects["Car"].x);
        EXPECT_GT(rects["CarRightButton"].x, rects["Car"].x + rects["Car"].width);
        // Only the left arrow's height is compared with the car; the right arrow is checked just
        // for being seen.
        EXPECT_GT(rects["TrafficLeftArrow"].y, rects["Car"].y + rects["Car"].height) << "the arrows stand above the car";
    };
    // The start values lie at the wrong extremes, so the first position seen replaces both. If no
    // active car is ever found they stay as they are, and both limits at the end fail.
    float leftmost = 1e9f, rightmost = -1e9f;
    const MidPlayShot shot{"listen_and_show_f7a37be0.png", "Car", check};
    PlayFixture("listen_and_show_f7a37be0", false, &shot, 3000, [&] {
        // A switched off car is left out, so a position it holds while hidden cannot count as a
        // turn.
        if (auto* car = engine::SceneObject::Find("Car"); car && car->ActiveInHierarchy()) {
            leftmost = std::min(leftmost, car->GetTransform()->Position().x);
            rightmost = std::max(rightmost, car->GetTransform()->Position().x);
        }
    });
    EXPECT_TRUE(checked);
    // The limits 300 and 1620 lie equally far, 660, from 960. Both must be passed in the same
    // play, so a car that always turns one way fails one of them.
    EXPECT_LT(leftmost, 300.0f) << "a car went left";
    EXPECT_GT(rightmost, 1620.0f) << "a car went right";
    ExpectNoSecondFinish();
}

TEST_F(ListenAndShowSampleTest, TheCarFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("listen_and_show_f7a37be0", 12000); }

// The four animals stand in one row, apart and seen; over the game they change places.
TEST_F(ListenAndShowSampleTest, TheShuffleFixturePlaysItToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        std::optional<engine::RectInt> last;
        for (int i = 0; i < 4; ++i) {
            const std::string name = "ShufflePic4_" + std::to_string(i);
            auto* picture = engine::SceneObject::Find(name);
            ASSERT_TRUE(picture) << name;
            const auto rect = engine::testing::ScreenRectOf(picture);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, name));
            // No order from left to right is asked for, since the pictures change places over the
            // game.
            if (last) { EXPECT_FALSE(engine::testing::Overlap(*last, *rect)) << name; }
            last = rect;
        }
    };
    // Holds the first x seen for ShufflePic4_0, on whichever side that is; 0 means that none has
    // been noted yet.
    float firstLeftmost = 0;
    bool changed = false;
    const MidPlayShot shot{"listen_and_show_cfd13d5e.png", "ShufflePic4_3", check};
    PlayFixture("listen_and_show_cfd13d5e", false, &shot, 3000, [&] {
        if (auto* first = engine::SceneObject::Find("ShufflePic4_0"); first && first->ActiveInHierarchy()) {
            const float x = first->GetTransform()->Position().x;
            if (firstLeftmost == 0) firstLeftmost = x;
            // Measures from the first place, not from the previous call, so a slow slide adds up.
            // From 400, an x of 430 does not count but 460 does. The flag then stays on even if
            // the picture comes back.
            changed = changed || std::abs(x - firstLeftmost) > 50.0f;
        }
    });
    EXPECT_TRUE(checked);
    EXPECT_TRUE(changed) << "the first animal changed its place";
    ExpectNoSecondFinish();
}

TEST_F(ListenAndShowSampleTest, TheShuffleFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("listen_and_show_cfd13d5e", 12000); }

// The three animal figures stand in a row from the left, each seen, none over another; each in
// turn comes to the screen's middle for its show, and the end comes after the third.
TEST_F(ListenAndShowSampleTest, TheAnimalFiguresFixturePlaysItToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        std::optional<engine::RectInt> last;
        for (int i = 0; i < 3; ++i) {
            const std::string name = "AnimalFigure" + std::to_string(i);
            auto* figure = engine::SceneObject::Find(name);
            ASSERT_TRUE(figure) << name;
            const auto rect = engine::testing::ScreenRectOf(figure);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, name));
            if (last) {
                EXPECT_FALSE(engine::testing::Overlap(*last, *rect)) << name;
                EXPECT_GT(rect->x, last->x) << name << " stands right of the one before";
            }
            last = rect;
        }
    };
    // A set, because a figure can stay in the middle over many calls and must count once. It tells
    // which figures came there, not in what order.
    std::set<int> shownInTheMiddle;
    bool ended = false;
    const MidPlayShot shot{"listen_and_show_9f34a1fe.png", "AnimalFigure2", check};
    PlayFixture("listen_and_show_9f34a1fe", false, &shot, 3000, [&] {
        // Read on every call, so the middle follows the current screen size. The halves are whole
        // numbers: a height of 1081 gives 540, and the tolerance below takes up the lost half
        // pixel.
        const float cx = float(engine::Screen::Width() / 2), cy = float(engine::Screen::Height() / 2);
        for (int i = 0; i < 3; ++i)
            if (auto* figure = engine::SceneObject::Find("AnimalFigure" + std::to_string(i))) {
                const auto p = figure->GetTransform()->Position();
                // Both distances must be under 2, so a figure that only crosses the middle column
                // at another height is not counted. With the middle at 960, an x of 961.5 passes
                // and 962 does not.
                if (std::abs(p.x - cx) < 2.0f && std::abs(p.y - cy) < 2.0f) shownInTheMiddle.insert(i);
            }
        // Keeps an end once seen, so the result does not depend on the root still being there on
        // the last call.
        if (auto* root = engine::SceneObject::FindObjectOfType<FiguresRoot>()) ended = ended || root->Ended();
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(shownInTheMiddle, (std::set<int>{0, 1, 2}));
    EXPECT_TRUE(ended);
    ExpectNoSecondFinish();
}

TEST_F(ListenAndShowSampleTest, TheAnimalFiguresFixturePlaysDownTheMenuRoad)
{
    PlayDownTheMenuRoad("listen_and_show_9f34a1fe", 12000);
}

// The character stands in the middle with its part buttons on it: the head above the chest above
// the leg, the arm beside the chest, each seen and none over another; the four steps are done.
TEST_F(ListenAndShowSampleTest, TheBodyPartsFixturePlaysItToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        std::map<std::string, engine::RectInt> rects;
        for (const std::string name : {"BodyCharacter", "BodyHead", "BodyChest", "BodyArm", "BodyLeg"}) {
            auto* object = engine::SceneObject::Find(name);
            ASSERT_TRUE(object) << name;
            const auto rect = engine::testing::ScreenRectOf(object);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, name));
            rects[name] = *rect;
        }
        // These lines compare lower edges only, which gives the order from top to bottom; that the
        // parts do not touch is left to the pair loop at the end.
        EXPECT_GT(rects["BodyHead"].y, rects["BodyChest"].y) << "the head above the chest";
        EXPECT_GT(rects["BodyChest"].y, rects["BodyLeg"].y) << "the chest above the leg";
        EXPECT_GT(rects["BodyArm"].x, rects["BodyChest"].x) << "the arm beside the chest";
        // A person, not flat blocks: hair over the head, a red mouth under it, a round hand below
        // the arm and a shoe at the other leg's foot, each just outside its part's spot.
        const auto near = [&](const char* part, float dx, float dy, engine::Color32 colour, const char* what) {
            // The part must be one of the names collected above, or the map would supply an empty
            // rectangle and the scale would be 0.
            ExpectColourBesideSpot(frame, rects[part], dx, dy, colour, what);
        };
        // On a square spot the edge lies 50 units from the middle, so 75 reads a point 25 units
        // above the head button, where the button itself cannot cover the colour.
        near("BodyHead", 0, 75, {0x6B, 0x3E, 0x26}, "the hair");
        near("BodyHead", 0, -86, {0xC0, 0x39, 0x2B}, "the mouth");
        near("BodyArm", -10, -120, {0xF6, 0xC9, 0xA0}, "the hand");
        near("BodyLeg", -75, -42, {0x5B, 0x3A, 0x29}, "the shoe");
        // The character is left out of this list, since it must overlap every part while the parts
        // must not overlap one another.
        const char* parts[] = {"BodyHead", "BodyChest", "BodyArm", "BodyLeg"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE(engine::testing::Overlap(rects["BodyCharacter"], rects[parts[i]])) << parts[i] << " on the character";
            // Taking j below i tests the six pairs of parts once each.
            for (int j = 0; j < i; ++j) EXPECT_FALSE(engine::testing::Overlap(rects[parts[i]], rects[parts[j]])) << parts[i];
        }
    };
    bool last = false;
    const MidPlayShot shot{"listen_and_show_17c596fa_body.png", "BodyCharacter", check};
    PlayFixture("listen_and_show_17c596fa_body", false, &shot, 3000, [&] {
        // Keeps the last task once seen, as a later call may find no root or one that has moved
        // on.
        if (auto* root = engine::SceneObject::FindObjectOfType<BodyRoot>()) last = last || root->IsLastTask();
    });
    EXPECT_TRUE(checked);
    EXPECT_TRUE(last) << "the fourth step was reached";
    ExpectNoSecondFinish();
}

TEST_F(ListenAndShowSampleTest, TheBodyPartsFixturePlaysDownTheMenuRoad)
{
    PlayDownTheMenuRoad("listen_and_show_17c596fa_body", 12000);
}

// The face fills the middle with its part buttons: both eyes on one line above the nose, the
// nose above the mouth, the ear at the side; each seen; the four steps are done.
TEST_F(ListenAndShowSampleTest, TheFacePartsFixturePlaysItToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        std::map<std::string, engine::RectInt> rects;
        for (const std::string name : {"FaceCharacter", "FaceRightEye", "FaceLeftEye", "FaceNose", "FaceMouth", "FaceEar"}) {
            auto* object = engine::SceneObject::Find(name);
            ASSERT_TRUE(object) << name;
            const auto rect = engine::testing::ScreenRectOf(object);
            ASSERT_TRUE(rect) << name;
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, name));
            rects[name] = *rect;
        }
        EXPECT_EQ(rects["FaceRightEye"].y, rects["FaceLeftEye"].y) << "the eyes on one line";
        EXPECT_LT(rects["FaceLeftEye"].x, rects["FaceRightEye"].x);
        // Testing one eye is enough, because both were just held to the same y.
        EXPECT_GT(rects["FaceRightEye"].y, rects["FaceNose"].y) << "the eyes above the nose";
        EXPECT_GT(rects["FaceNose"].y, rects["FaceMouth"].y) << "the nose above the mouth";
        EXPECT_GT(rects["FaceEar"].x, rects["FaceRightEye"].x) << "the ear at the side";
        // A child's face: hair over the forehead, a brow over each eye, a pink cheek.
        const auto near = [&](const char* part, float dx, float dy, engine::Color32 colour, const char* what) {
            ExpectColourBesideSpot(frame, rects[part], dx, dy, colour, what);
        };
        // The offset is scaled by the width of the nose's own spot, so 250 means two and a half
        // nose widths above its middle. Resizing that button would move the point read here.
        near("FaceNose", 0, 250, {0x6B, 0x3E, 0x26}, "the hair");
        // Both brows are read at the same offset from their own eye, so the two eye spots must
        // keep the same width for the brows to match in height.
        near("FaceLeftEye", 0, 59, {0x6B, 0x3E, 0x26}, "the left brow");
        near("FaceRightEye", 0, 59, {0x6B, 0x3E, 0x26}, "the right brow");
        near("FaceLeftEye", -45, -150, {0xF4, 0xA6, 0xA0}, "the cheek");
    };
    bool last = false;
    const MidPlayShot shot{"listen_and_show_17c596fa_face.png", "FaceCharacter", check};
    PlayFixture("listen_and_show_17c596fa_face", false, &shot, 3000, [&] {
        // The face has its own root type beside the body's in the same namespace, so this test
        // must ask for this one.
        if (auto* root = engine::SceneObject::FindObjectOfType<FaceRoot>()) last = last || root->IsLastTask();
    });
    EXPECT_TRUE(checked);
    EXPECT_TRUE(last) << "the fourth step was reached";
    ExpectNoSecondFinish();
}

TEST_F(ListenAndShowSampleTest, TheFacePartsFixturePlaysDownTheMenuRoad)
{
    PlayDownTheMenuRoad("listen_and_show_17c596fa_face", 12000);
}

TEST_F(ListenAndShowSampleTest, TheGiftFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("listen_and_show_32b45f58", 12000); }

// The doll stands on the left with the row of pieces below the screen's middle; both dolls are
// dressed, their three slots filled in turn.
TEST_F(ListenAndShowSampleTest, TheDollFixtureDressesTwoDollsToOneFinish)
{
    bool checked = false;
    auto check = [&] {
        checked = true;
        const auto& frame = *engine::RenderTexture::ScreenBuffer();
        auto* doll = engine::SceneObject::Find("Doll0");
        ASSERT_TRUE(doll);
        const auto dollRect = engine::testing::ScreenRectOf(doll, false);
        ASSERT_TRUE(dollRect);
        EXPECT_TRUE(engine::testing::Shows(frame, *dollRect, "Doll0"));
        // The doll's right edge, not its middle, must lie left of the screen's middle.
        EXPECT_LT(dollRect->x + dollRect->width, engine::Screen::Width() / 2) << "the doll stands on the left";
        auto* game = engine::SceneObject::FindObjectOfType<DollGame>();
        ASSERT_TRUE(game);
        int shown = 0;
        // The pieces are taken from the game's current step and not looked up by name, so the
        // check follows whichever pieces are on offer at the shot.
        for (auto& item : game->GetActiveStepItems()) {
            const auto rect = engine::testing::ScreenRectOf(item->GetSceneObject());
            ASSERT_TRUE(rect);
            EXPECT_TRUE(engine::testing::Shows(frame, *rect, item->GetSceneObject()->Name()));
            EXPECT_LT(rect->y + rect->height, engine::Screen::Height() / 2) << "the row lies below the middle";
            // Each piece is tested against the doll only; the pieces are not compared with one
            // another.
            EXPECT_FALSE(engine::testing::Overlap(*rect, *dollRect));
            ++shown;
        }
        // Guards the loop above: with an empty list none of its expectations would run, and the
        // check would pass without seeing a piece.
        EXPECT_EQ(shown, 3);
    };
    int dressed = 0;
    const MidPlayShot shot{"dress_up_e196be0e.png", "Doll0_pants_red", check};
    PlayFixture("dress_up_e196be0e", false, &shot, 3000, [&] {
        if (auto* game = engine::SceneObject::FindObjectOfType<DollGame>()) {
            int n = 0;
            for (auto& doll : game->dolls)
                for (int track = 1; track <= 3; ++track) n += !doll->AnimationOn(track).empty();
            // Keeps the highest count of one call, so clearing the tracks later does no harm. Six
            // needs both dolls fully dressed at the same moment: three on the first and two on the
            // second give only 5.
            dressed = std::max(dressed, n);
        }
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(dressed, 6) << "two dolls, three clothes each";
    ExpectNoSecondFinish();
}

TEST_F(ListenAndShowSampleTest, TheDollFixturePlaysDownTheMenuRoad) { PlayDownTheMenuRoad("dress_up_e196be0e", 12000); }

} // namespace
} // namespace Velmora::Cli::test
