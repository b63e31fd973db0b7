// The introduction lessons' samples, each played by its own fixture to one finish and shot
// mid-way, and each down the menu road.
#include "content/tests/SampleFixture.h"

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "protocol/testing/HubRecorder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Cli::test {
namespace {

// Adds one lookup helper to the shared sample fixture. Every test below runs on this class, so a
// change to the helper reaches all of them.
class IntroductionSampleTest : public SampleFixtureTest {
protected:
    // Gives false both for a name that Find doesn't return and for an object whose hierarchy is
    // switched off, so callers can poll for clones that have not been spawned yet without a null
    // check.
    static bool Active(const std::string& name)
    {
        auto* obj = engine::SceneObject::Find(name);
        return obj && obj->ActiveInHierarchy();
    }
};

// Follows one run with a lambda that takes the picture and latches what was seen into local flags.
// The flags are judged only after the play ends.
TEST_F(IntroductionSampleTest, TheProfessionsLessonPresentsEachFigureInSceneOrderToOneFinish)
{
    // Declared before the play starts and read after it, so that the counts cover the whole run.
    HubTesting::HubRecorder hub;
    const std::vector<std::string> figures = {"Postman", "Doctor", "Singer", "Artist", "Collector", "Balloon"};
    std::vector<std::string> order;
    // The flags start at the value that one sighting can overturn. The first and third need to be
    // seen true once, while doctorGoneBySinger starts true and a single bad moment spoils it for
    // good.
    bool doctorKeptIntoTheSinger = false, doctorGoneBySinger = true, presenterLow = false;
    // Shot in the postman's demonstration, once he holds out the parcel he brings.
    int holding = 0;
    bool shot = false;
    auto shootThePostman = [&] {
        // Each lookup falls through to nullptr when the one before it fails, so the lambda can run
        // before the postman exists or after he has gone.
        auto* postman = engine::SceneObject::Find("Postman");
        auto* graphic = postman && postman->ActiveInHierarchy() ? postman->GetComponent<engine::SkeletonGraphic>() : nullptr;
        auto* skeleton = graphic ? graphic->GetSkeleton() : nullptr;
        auto* parcel = skeleton ? skeleton->FindSlot("parcel") : nullptr;
        // Counts calls in a row with the parcel attached, and any call without it starts again
        // from 0. Seen for 9 calls, lost for one, then seen again gives 1 and not 10, so a brief
        // flicker doesn't trigger the shot.
        holding = parcel && parcel->GetAttachment() ? holding + 1 : 0;
        if (shot || holding < 10) return;
        // Set before the checks, so the shot is taken once even if an assertion below leaves
        // early.
        shot = true;
        const auto& frame = Shoot("introduction_professions-postman.png");
        // The presenter waits in its corner, below the centre, while the postman works.
        auto* presenter = engine::SceneObject::Find("Presenter");
        auto rect = engine::testing::ScreenRectOf(presenter, false);
        // A failed ASSERT leaves only this lambda, not the test. The play goes on, and
        // presenterLow keeps its false and is reported again at the end.
        ASSERT_TRUE(rect);
        // Compares the middle of the rectangle with the middle of the screen, with y growing
        // upwards. With y 40 and height 200 the middle is 140, which is low on a screen 768 high
        // (half is 384).
        presenterLow = rect->y + rect->height / 2 < engine::Screen::Height() / 2;
        EXPECT_TRUE(engine::testing::Shows(frame, presenter));
        EXPECT_TRUE(engine::testing::Shows(frame, postman));
        // His street covers the whole screen, whatever its shape.
        auto* street = engine::SceneObject::Find("PostmanBackground");
        ASSERT_TRUE(street);
        const auto streetRect = engine::testing::ScreenRectOf(street, false);
        ASSERT_TRUE(streetRect);
        const engine::RectInt view{0, 0, engine::Screen::Width(), engine::Screen::Height()};
        // The screen is the inner rectangle here and the street the outer one. Swapping them would
        // ask for the street to fit within the screen.
        EXPECT_TRUE(engine::testing::Inside(view, *streetRect, "the screen")) << "the postman's street fills the screen";
        // The parcel is drawn: hiding it changes the picture.
        std::vector<engine::Color32> with;
        // Copies every third texel in both directions before the next render, because frame is
        // only a reference and the comparison needs the picture from before the parcel is hidden.
        for (int y = 0; y < frame.Height(); y += 3)
            for (int x = 0; x < frame.Width(); x += 3) with.push_back(frame.Texel(x, y));
        const auto* held = parcel->GetAttachment();
        parcel->SetAttachment(nullptr);
        auto without = engine::SoftwareRenderer::Get().RenderFrame();
        // The attachment goes back right after the render and before the assertion that may leave
        // the lambda, so the lesson never plays on with an empty slot.
        parcel->SetAttachment(held);
        ASSERT_TRUE(without);
        int changed = 0;
        size_t k = 0;
        // Must walk with the same step and in the same order as the loop that filled the copy,
        // since k pairs the two pictures by position alone.
        for (int y = 0; y < without->Height(); y += 3)
            for (int x = 0; x < without->Width(); x += 3, ++k) {
                const auto a = with[k], b = without->Texel(x, y);
                // The comparison applies to the whole sum and adds 0 or 1. Differences of 10, 10
                // and 5 make 25 and count, while 8, 8 and 8 make 24 and don't.
                changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
            }
        // Each sample stands for a block of 3 by 3 texels, so 301 changed samples mean roughly
        // 2,700 changed texels.
        EXPECT_GT(changed, 300) << "the parcel shows";
        // Draws once more with the parcel restored, so the last rendered picture is not the one
        // without it.
        engine::SoftwareRenderer::Get().RenderFrame();
    };
    // Passes nullptr where other tests hand over a MidPlayShot, because this test picks its own
    // moment in shootThePostman.
    PlayFixture("introduction_professions", false, nullptr, 4000, [&] {
        shootThePostman();
        // Notes each figure at its first appearance only, so one that stays or returns adds
        // nothing. Two that first appear in the same call are noted in the list's order.
        for (const auto& f : figures)
            if (Active(f) && std::find(order.begin(), order.end(), f) == order.end()) order.push_back(f);
        if (Active("Doctor") && Active("SingerBackground")) doctorKeptIntoTheSinger = true;
        // Looks for the singer himself, while the line above looks for his background. The doctor
        // may share the stage with the background but not with the singer.
        if (Active("Doctor") && Active("Singer")) doctorGoneBySinger = false;
    });
    EXPECT_EQ(order, figures) << "the scene's order, not the list's";
    EXPECT_TRUE(shot) << "the postman never held out his parcel";
    EXPECT_TRUE(presenterLow);
    EXPECT_TRUE(doctorKeptIntoTheSinger) << "the kept doctor stays until the singer comes in";
    EXPECT_TRUE(doctorGoneBySinger);
    EXPECT_EQ(hub.Count("showRepeat"), 0) << "the lesson never offers the repeat button";
    EXPECT_GT(hub.Count("showMegafone"), 10);
    EXPECT_EQ(log->Count("Demo fiished"), 1);
    EXPECT_EQ(log->Count("before finish set idle"), 1);
    ExpectNoSecondFinish();
}

TEST_F(IntroductionSampleTest, TheLetterLessonShowsTheLettersTheAppleAndReadsItsWordToOneFinish)
{
    HubTesting::HubRecorder hub;
    bool besideEachOther = false, wordOnOneLine = false;
    // The check writes to the flags above by reference and PlayFixture gets a pointer to this
    // object, so both must outlive the play.
    MidPlayShot mid{"introduction_letter-word.png", "Apple(Clone)", [&] {
                        auto rectOf = [](const std::string& n) {
                            return engine::testing::ScreenRectOf(engine::SceneObject::Find(n), false);
                        };
                        auto big = rectOf("BigA(Clone)"), small = rectOf("SmallA(Clone)");
                        ASSERT_TRUE(big && small);
                        // Allows 2 pixels of overlap. With the capital's right edge at 300, a
                        // small letter starting at 298 passes and one at 297 fails.
                        besideEachOther = big->x + big->width <= small->x + 2;
                        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(),
                                                           engine::SceneObject::Find("BigA(Clone)")));
                        // The word stands above the letters once it has slid in.
                        auto first = rectOf("WordA(Clone)");
                        ASSERT_TRUE(first);
                        // Measures the word's first letter only: its lower edge must be above the
                        // capital's upper edge.
                        wordOnOneLine = first->y > big->y + big->height;
                        // The page's apple tree shows the A's word from the start, beside the letters.
                        const auto& frame = *engine::RenderTexture::ScreenBuffer();
                        ExpectWordPicture(frame, "AppleTree", {0xFC, 0x54, 0x14});
                        auto tree = engine::testing::ScreenRectOf(engine::SceneObject::Find("AppleTree"));
                        auto apple = rectOf("Apple(Clone)");
                        ASSERT_TRUE(tree && apple);
                        EXPECT_FALSE(engine::testing::Overlap(*tree, *big));
                        EXPECT_FALSE(engine::testing::Overlap(*tree, *apple));
                    }};
    PlayFixture("introduction_letter", false, &mid, 3000);
    EXPECT_TRUE(besideEachOther) << "the capital and the small letter side by side";
    EXPECT_TRUE(wordOnOneLine);
    EXPECT_EQ(hub.Count("showRepeat"), 0);
    ExpectNoSecondFinish();
}

TEST_F(IntroductionSampleTest, TheStrawberriesAreCountedInTheOrderOfTheTapsToOneFinish)
{
    HubTesting::HubRecorder hub;
    bool bigShot = false;
    MidPlayShot mid{"introduction_tap_count-counted.png", "Small2(Clone)", [&] {
                        // Two counted and bright, the first still dark, the medium 3 in its corner.
                        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), "Berry1"));
                        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), "Medium3(Clone)"));
                        auto* number = engine::SceneObject::Find("Small2(Clone)");
                        auto* berry = engine::SceneObject::Find("Berry2");
                        auto on = engine::testing::ScreenRectOf(number, false), under = engine::testing::ScreenRectOf(berry, false);
                        ASSERT_TRUE(on && under);
                        EXPECT_TRUE(engine::testing::Overlap(*on, *under)) << "the 2 stands on the second tapped";
                    }};
    PlayFixture("introduction_tap_count", false, &mid, 4000, [&] {
        // Runs during the play and leaves at once after the shot is taken or while the big 3 is
        // absent.
        if (bigShot || !Active("Big3(Clone)")) return;
        auto* big = engine::SceneObject::Find("Big3(Clone)");
        // Waits until the 3 is within 0.01 of height zero. Returning before bigShot is set lets a
        // later call try again while it is still moving.
        if (std::fabs(big->GetTransform()->Position().y) > 0.01f) return;
        bigShot = true;
        // Renders the current state first, so that the saved picture and the check below both see
        // the 3 where it landed.
        engine::SoftwareRenderer::Get().RenderFrame();
        EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                                   "introduction_tap_count-big.png"));
        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), big));
    });
    EXPECT_TRUE(bigShot) << "the big 3 landed in the middle";
    EXPECT_GT(hub.Count("showRepeat"), 0) << "the repeat button comes with the call to count";
    // The layout's own line, "L" whole (Count would find every line with a capital L).
    const auto lines = log->Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "L"), 1);
    ExpectNoSecondFinish();
}

TEST_F(IntroductionSampleTest, TheBalloonsCountThemselvesToTwelveWithTheRunningNumberToOneFinish)
{
    HubTesting::HubRecorder hub;
    int highest = -1;
    MidPlayShot mid{"introduction_number_demo-count.png", "Medium10(Clone)", [&] {
                        // Ten balloons in two rows about the object's place in the world.
                        auto at = engine::Camera::Main()->WorldToScreenPoint(
                            engine::SceneObject::Find("Balloons")->GetTransform()->Position());
                        // Built around the projected point: 330 pixels to either side, 100 below
                        // and 160 above. A point at (512, 384) gives x from 182 to 842 and y from
                        // 284 to 544.
                        const engine::RectInt rows{int(at.x) - 330, int(at.y) - 100, 660, 260};
                        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), rows, "the balloons"));
                    }};
    PlayFixture("introduction_number_demo", false, &mid, 3000, [&] {
        // Searches only above the highest number seen, so the value never falls. It looks as far
        // as 13, one past the expected end, because otherwise an overshoot would go unnoticed.
        for (int n = highest + 1; n <= 13; ++n)
            if (Active("Medium" + std::to_string(n) + "(Clone)")) highest = n;
    });
    EXPECT_EQ(highest, 12) << "the running number reaches twelve and no further";
    EXPECT_EQ(hub.Count("showRepeat"), 0);
    ExpectNoSecondFinish();
}

TEST_F(IntroductionSampleTest, TheEggAndTheGiftRollInAndATapShowsWhatEachHoldsToOneFinish)
{
    HubTesting::HubRecorder hub;
    MidPlayShot mid{"introduction_tap_objects-chick.png", "EggItem", [&] {
                        EXPECT_TRUE(engine::testing::Shows(*engine::RenderTexture::ScreenBuffer(), "EggItem"));
                    }};
    bool giftAfterEgg = false, giftSeen = false;
    PlayFixture("introduction_tap_objects", false, &mid, 3000, [&] {
        // The gift comes in, with its voice, only once the egg has fallen away.
        if (giftSeen) return;
        // Checks that a source has a clip before reading its name, as a source may have none.
        for (auto* source : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (source->IsPlaying() && source->Clip() && source->Clip()->Name() == "gift_introduce") giftSeen = true;
        if (!giftSeen) return;
        auto* egg = engine::SceneObject::Find("Egg");
        // Judged once, in the call that first hears the gift's voice. An egg that falls later
        // can't turn the result true, and an egg that is already gone counts as a failure.
        giftAfterEgg = egg && egg->GetTransform()->Position().y < -1;
    });
    EXPECT_TRUE(giftSeen);
    EXPECT_TRUE(giftAfterEgg);
    // Read after the play has ended, so the bear must still be active at that point.
    EXPECT_TRUE(Active("GiftItem")) << "the teddy bear was revealed";
    EXPECT_GT(hub.Count("showRepeat"), 0) << "the repeat button comes after each tap request";
    ExpectNoSecondFinish();
}

TEST_F(IntroductionSampleTest, TheBoxesLessonOpensABoxForEachObjectInSceneOrderToOneFinish)
{
    HubTesting::HubRecorder hub;
    bool ballOnTheLeft = false;
    MidPlayShot mid{"introduction_boxes-ball.png", "Ball", [&] {
                        const auto& screen = *engine::RenderTexture::ScreenBuffer();
                        EXPECT_TRUE(engine::testing::Shows(screen, "Ball"));
                        EXPECT_TRUE(Active("BoxRed(Clone)")) << "the opened box still fading";
                        // Out of the red box, which stands left of the middle.
                        auto rect = engine::testing::ScreenRectOf(engine::SceneObject::Find("Ball"), false);
                        ASSERT_TRUE(rect);
                        // Uses the ball's centre, not its edge: x 300 and width 100 give 350, left
                        // of the middle on a screen 1024 wide.
                        ballOnTheLeft = rect->x + rect->width / 2 < engine::Screen::Width() / 2;
                    }};
    std::vector<std::string> order;
    bool teddyInItsOwnBox = false;
    PlayFixture("introduction_boxes", false, &mid, 3000, [&] {
        for (const std::string name : {"Ball", "Teddy"})
            if (Active(name) && std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
        // One call that finds the teddy and the blue box together is enough, and the flag then
        // stays set.
        if (Active("Teddy") && engine::SceneObject::Find("BoxBlue(Clone)")) teddyInItsOwnBox = true;
    });
    EXPECT_EQ(order, (std::vector<std::string>{"Ball", "Teddy"})) << "the scene's order, not the list's";
    EXPECT_TRUE(ballOnTheLeft);
    EXPECT_TRUE(teddyInItsOwnBox);
    EXPECT_FALSE(engine::SceneObject::Find("BoxRed(Clone)")) << "an opened box is gone";
    EXPECT_GT(hub.Count("showRepeat"), 0) << "the question may be repeated until the tap";
    ExpectNoSecondFinish();
}

TEST_F(IntroductionSampleTest, TheSpaceCardsLessonShowsTheCardOfEachBoxTappedToOneFinish)
{
    HubTesting::HubRecorder hub;
    bool darkBehind = false;
    MidPlayShot mid{"introduction_space_cards-card.png", "Card2", [&] {
                        const auto& screen = *engine::RenderTexture::ScreenBuffer();
                        EXPECT_TRUE(engine::testing::Shows(screen, "Card2"));
                        auto* panel = engine::SceneObject::Find("Blackout");
                        auto* group = panel ? panel->GetComponent<engine::CanvasGroup>() : nullptr;
                        ASSERT_TRUE(group);
                        // Strictly more than half, so a panel still early in its fade doesn't
                        // pass.
                        darkBehind = group->Alpha() > 0.5f;
                        EXPECT_FALSE(Active("Box2")) << "the tapped box has shrunk away";
                        EXPECT_TRUE(engine::testing::Shows(screen, "Card2")) << "the card above the dark panel";
                    }};
    std::vector<std::string> order;
    PlayFixture("introduction_space_cards", false, &mid, 3000, [&] {
        for (const std::string name : {"Card0", "Card1", "Card2"})
            if (Active(name) && std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
    });
    // Differs from the order in which the names are polled, so cards that all appeared at once
    // would be noted as 0, 1, 2 and fail.
    EXPECT_EQ(order, (std::vector<std::string>{"Card2", "Card0", "Card1"})) << "the child's order";
    EXPECT_TRUE(darkBehind);
    EXPECT_EQ(log->Count("space box click"), 3);
    EXPECT_GT(hub.Count("showRepeat"), 0);
    ExpectNoSecondFinish();
}

TEST_F(IntroductionSampleTest, TheProfessionsLessonPlaysDownTheMenuRoad)
{
    // Gets a larger limit than the 6000 given to the other lessons below.
    PlayDownTheMenuRoad("introduction_professions", 8000);
}

// These tests share no state with the detailed ones above. Each passes the same sample name that
// its detailed test gives to PlayFixture, so a renamed sample must be changed in both places.
TEST_F(IntroductionSampleTest, TheLetterLessonPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_letter", 6000); }
TEST_F(IntroductionSampleTest, TheCountingLessonPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_tap_count", 6000); }
TEST_F(IntroductionSampleTest, TheNumberDemoPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_number_demo", 6000); }
TEST_F(IntroductionSampleTest, TheTapObjectsLessonPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_tap_objects", 6000); }
TEST_F(IntroductionSampleTest, TheBoxesLessonPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_boxes", 6000); }
TEST_F(IntroductionSampleTest, TheSpaceCardsLessonPlaysDownTheMenuRoad) { PlayDownTheMenuRoad("introduction_space_cards", 6000); }

} // namespace
} // namespace Velmora::Cli::test
