// The pills game in a scene made in code: falling, expiry, the hop and drop into the jar of the
// pill's shape, the later of two matching jars, reuse from six free pills, and the shared
// endless controller.
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/ApplesGameMng.h"
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Pills.h"
#include "GameContents/games/tap/Mirelune_tap_0d7ef856/Register.h"

#include "GameContents/kits/tappable_kit/tests/KitTest.h"

#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"

namespace GameContents::Mirelune_tap_0d7ef856::test {
namespace {

using TapType12_57::Jar;
using TapType12_57::Pill;
using TapType12_57::PillsFactory;
using TapType12_57::PillType;

// Fixture for the pills game. MakeScene builds the factory, jars and templates, a test may then
// change them, and MakeGame starts the controller last.
class PillsTest : public TappableKit::test::ModuleKitTest {
protected:
    PillsTest() : ModuleKitTest(&Register, 11) {}

    // Adds a jar and its waypoint, 250 units above it, to two lists that are matched by index.
    // Both must grow together, or a jar would get another jar's waypoint. The factory must exist
    // already.
    Jar* MakeJar(const std::string& name, PillType type, engine::Vector3 at)
    {
        auto* jar = Point(name, at)->GetSceneObject()->AddComponent<Jar>();
        jar->pillType = type;
        factory->jars.push_back(jar);
        factory->waypoints.push_back(Point(name + "Waypoint", at + engine::Vector3{0, 250, 0}));
        return jar;
    }
    engine::SceneObject* Template(PillType type)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(type == PillType::Round ? "Round" : "Long", canvas);
        static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta({80, 80});
        obj->AddComponent<engine::Image>();
        auto* pill = obj->AddComponent<Pill>();
        pill->pillType = type;
        pill->anim = obj->AddComponent<engine::Animation>();
        pill->showClip = AnimClip("show", 0.2f);
        pill->hideClip = AnimClip("hide", 0.2f);
        pill->smallerClip = AnimClip("smaller", 0.2f);
        pill->jumpSound = Clip("jump", 0.1f);
        pill->curve = TappableKit::EditorCurve({{0, 0}, {0.5f, 1}, {1, 0}});
        // At scale 1 this is a fall of 100 units a second, the number the position checks in the
        // tests are built on.
        pill->speed = 100;
        obj->SetActive(false);
        return obj;
    }
    // A play area 1200 wide along the top; a round jar on the left, a long one on the right.
    void MakeScene(std::vector<PillType> templates = {PillType::Round, PillType::Long})
    {
        MakeStage(TappableKit::HintTravel::None);
        auto* area = engine::SceneObject::CreateWith<engine::RectTransform>("Factory", canvas);
        static_cast<engine::RectTransform*>(area->GetTransform())->SetSizeDelta({1200, 100});
        area->GetTransform()->SetPosition({800, 900, 0});
        factory = area->AddComponent<PillsFactory>();
        factory->cursor = cursor;
        factory->hintPos = Point("HintPos", {800, 600, 0});
        round = MakeJar("RoundJar", PillType::Round, {300, 150, 0});
        longJar = MakeJar("LongJar", PillType::Long, {1300, 150, 0});
        for (auto type : templates) factory->pillsBlueprint.push_back(Template(type));
    }
    // The callback fills in the intro and the factory as part of MakeAwake, so the controller has
    // both when it wakes.
    TapType12_6::GameMng* MakeGame()
    {
        return MakeAwake<TapType12_6::GameMng>("GameMng", [&](TapType12_6::GameMng& game) {
            game.intro = Clip("intro", 1);
            game.factory = factory;
        });
    }
    void TapPill(Pill* pill) { TapOn(pill); }
    // Steps up to 3 s for the first pill. The result of the wait is not checked here; a timeout
    // gives null, so callers assert on the pointer before using it.
    Pill* FirstMade()
    {
        StepUntil([&] { return !factory->Made().empty(); }, Frames(3));
        return factory->Made().empty() ? nullptr : factory->Made().front().Get();
    }

    PillsFactory* factory = nullptr;
    Jar* round = nullptr;
    Jar* longJar = nullptr;
};

TEST_F(PillsTest, AfterTheTaskPillsFallFromTheTopOneASecondAndTheHintStaysOnItsPoint)
{
    MakeScene();
    MakeGame();
    Step(Frames(0.5f));
    EXPECT_TRUE(factory->Made().empty()) << "not during the task";
    auto* first = FirstMade();
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->GetTransform()->Position().y, 900, 2);
    // The area is 1200 wide and positions are local to its centre, so a spawn may lie up to 600 to
    // either side.
    EXPECT_LE(std::abs(first->GetTransform()->LocalPosition().x), 600.0f);
    EXPECT_EQ(cursor->startPos, (engine::Vector3{800, 600, 0}));
    EXPECT_TRUE(cursor->IsActive());
    // One second at 100 units a second brings the pill from 900 to 800. The two extra frames let
    // the second pill appear, and the tolerance of 5 covers their fall.
    Step(Frames(1) + 2);
    EXPECT_NEAR(first->GetTransform()->Position().y, 800, 5) << "100 units a second at scale 1";
    EXPECT_EQ(factory->Made().size(), 2u);
    EXPECT_EQ(cursor->startPos, (engine::Vector3{800, 600, 0})) << "the hint does not follow the pills";
}

TEST_F(PillsTest, AnUntappedPillFallsFifteenSecondsThenHidesAndATapWhileHidingIsIgnored)
{
    MakeScene();
    MakeGame();
    auto* pill = FirstMade();
    ASSERT_TRUE(pill);
    EXPECT_FLOAT_EQ(pill->lifeTimer, 15.0f);
    Step(Frames(14.9f));
    EXPECT_TRUE(pill->isActive);
    // After 14.9 s the pill has fallen about 1490 units from 900, to around -590. Leaving the
    // screen does not end its life; only the timer does.
    EXPECT_LT(pill->GetTransform()->Position().y, 0.0f) << "left the screen, still falling";
    ASSERT_TRUE(StepUntil([&] { return !pill->isActive; }, Frames(0.3f)));
    EXPECT_TRUE(pill->anim->IsPlaying("hide"));
    EXPECT_TRUE(pill->moving) << "falls on while it hides";
    // The pill goes on falling for about half a second after it turns inactive, and only then
    // stops and joins the free list.
    Step(Frames(0.5f) + 1);
    EXPECT_FALSE(pill->moving);
    EXPECT_EQ(factory->freePills.front().Get(), pill);
}

TEST_F(PillsTest, ATappedPillHopsOverItsWaypointAndDropsExactlyIntoTheJarOfItsShape)
{
    MakeScene({PillType::Long});
    MakeGame();
    auto* pill = FirstMade();
    ASSERT_TRUE(pill);
    Step(10);
    // The time left is lowered first, so that the jump back to about 8 s can only come from the
    // tap.
    cursor->timeLeft = 1;
    TapPill(pill);
    EXPECT_FALSE(pill->isActive);
    EXPECT_FALSE(pill->moving);
    EXPECT_TRUE(pill->anim->IsPlaying("smaller"));
    EXPECT_NEAR(cursor->timeLeft, 8.0f, 0.05f) << "the tap postponed the hint";
    // Keeps the smallest distance to the waypoint over all frames, since the pill only passes
    // through it. The loop ends when the pill is freed or after 2 s.
    float nearest = 1e9f;
    for (int i = 0; i < Frames(2) && factory->freePills.empty(); ++i) {
        Step();
        const auto p = pill->GetTransform()->Position();
        nearest = std::min(nearest, (engine::Vector2{p.x, p.y} - pill->waypoint).Magnitude());
    }
    ASSERT_EQ(factory->freePills.size(), 1u);
    EXPECT_LT(nearest, 2.0f) << "the hop ends at the waypoint";
    EXPECT_EQ(pill->GetTransform()->Position(), (engine::Vector3{1300, 150, 0}));
}

TEST_F(PillsTest, OfTwoJarsOfOneShapeTheLaterInTheListWins)
{
    MakeScene({PillType::Round});
    // Added after MakeScene, so this jar is last in the list. Its waypoint is 250 above it, at y
    // 400, which shows that jar and waypoint are taken from the same index.
    MakeJar("SecondRound", PillType::Round, {700, 150, 0});
    MakeGame();
    auto* pill = FirstMade();
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->jarPos, (engine::Vector2{700, 150}));
    EXPECT_EQ(pill->waypoint, (engine::Vector2{700, 400}));
}

TEST_F(PillsTest, FreePillsAreReusedOnlyFromSixAndThenTheFirstFreed)
{
    MakeScene();
    // Shortens the life so that pills are freed about as fast as they are spawned, and the free
    // list grows without a tap.
    factory->pillTimer = 0.5f;
    MakeGame();
    // Each pill lives 0.5 s and hides in 0.5 s: free a second after its spawn.
    ASSERT_TRUE(StepUntil([&] { return factory->freePills.size() == 5; }, Frames(12)));
    const size_t made = factory->Made().size();
    // With five pills free the next spawn still makes a new one, so the number made goes up by
    // one.
    ASSERT_TRUE(StepUntil([&] { return factory->Made().size() == made + 1; }, Frames(1.2f))) << "five free: a new one";
    ASSERT_TRUE(StepUntil([&] { return factory->freePills.size() >= 6; }, Frames(3)));
    // The front of the list is the pill freed first. It is noted before the next spawn, which
    // should wake this very pill and leave the number made unchanged.
    Pill* firstFreed = factory->freePills.front().Get();
    const size_t before = factory->Made().size();
    ASSERT_TRUE(StepUntil([&] { return firstFreed->isActive; }, Frames(1.2f)));
    EXPECT_EQ(factory->Made().size(), before) << "reused, not made";
}

TEST_F(PillsTest, AJarWithoutAWaypointIsLoggedAndItsPillsHopFromTheOrigin)
{
    MakeScene({PillType::Round});
    // Two pops empty the waypoint list while both jars stay, so the round jar at index 0 has no
    // waypoint and its pills get (0, 0).
    factory->waypoints.pop_back();
    factory->waypoints.pop_back();
    MakeGame();
    auto* pill = FirstMade();
    ASSERT_TRUE(pill);
    EXPECT_TRUE(log->Contains("fewer waypoints than jars"));
    EXPECT_EQ(pill->jarPos, (engine::Vector2{300, 150}));
    EXPECT_EQ(pill->waypoint, (engine::Vector2{0, 0}));
}

} // namespace
} // namespace GameContents::Mirelune_tap_0d7ef856::test
