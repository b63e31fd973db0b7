// The bee and flowers in the frame loop: the bee's turns and flight to a pressed flower, the
// flower's sound through the voice helper and its removal, the one-press flowers low on the
// screen, the drag that the bee trails by 0.1 s, and the clouds.
#include "GameContents/games/tap/QuenCompany_tap_86df2bc6/Endless20.h"
#include "GameContents/games/tap/QuenCompany_tap_86df2bc6/tests/BeeToyTest.h"
#include "GameContents/kits/lantorix_kit/SceneDecor.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::QuenCompany_tap_86df2bc6::test {
namespace {

using Endless20::Bee;
using VoiceOverRelated::Flower;

// Each animation holds the scale at 1, so nothing visible changes and the tests can go by names
// and lengths alone: a 1 s idle and turns of 0.3 s.
const char* kBeeSkeleton = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}], "animations": {
  "idle": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 1, "y": 1}]}}},
  "flip_right": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1, "y": 1}]}}},
  "flip_left": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1, "y": 1}]}}},
  "up": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1, "y": 1}]}}},
  "down": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 1, "y": 1}]}}}}})";

// One bee in the middle of the canvas at (960, 540), wired by hand; each test adds the flowers,
// play area or clouds it needs.
class BeeFlowersTest : public BeeToyTest {
protected:
    void SetUp() override
    {
        BeeToyTest::SetUp();
        // Flower::Start searches for exactly this name.
        auto* beeObj = Node("RigVisual (bee)", {960, 540, 0});
        auto* rig = beeObj->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kBeeSkeleton, "bee"));
        rig->Initialize();
        beeObj->AddComponent<engine::AudioSource>();
        bee = beeObj->AddComponent<Bee>();
        bee->bee = rig;
        // The tests' waits are built on this half-second flight.
        bee->time = 0.5f;
        bee->_audioSource = beeObj->GetComponent<engine::AudioSource>();
        bee->beeAttack = TestClip("attack", 0.2f);
    }

    // Leaves `dee` unset, so that the flower has to find the bee itself on the first step. The
    // collider is there for the one-press rule, and a single clip makes the random choice certain.
    Flower* MakeFlower(engine::Vector3 at)
    {
        auto* obj = engine::SceneObject::Create("Flower");
        obj->GetTransform()->SetPosition(at);
        obj->AddComponent<engine::BoxCollider2D>();
        auto* f = obj->AddComponent<Flower>();
        f->dinkSounds = {TestClip("dink", 0.4f)};
        return f;
    }

    // Gives "" for a track that has nothing on it, so a test can also check that no turn was
    // played.
    std::string Track(int track) const
    {
        auto entry = bee->bee->GetAnimationState()->GetCurrent(track);
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }

    Bee* bee = nullptr;
};

TEST_F(BeeFlowersTest, APressedFlowerDrawsTheBeeAndVanishesWithItsSound)
{
    auto* flower = MakeFlower({1400, 300, 0});
    // The step lets Start run on the bee and the flower; without it `dee` would be null and the
    // press would not move the bee.
    Step();
    EXPECT_EQ(Track(0), "idle");
    EXPECT_EQ(flower->dee.Get(), bee) << "found by its object's name";
    // Drops the calls made while the scene started, so the record below holds those of the press
    // alone.
    Hub().clear();
    engine::PointerEventData data(nullptr);
    flower->OnPointerDown(data);
    EXPECT_EQ(Track(1), "flip_right");
    EXPECT_EQ(Track(2), "down");
    EXPECT_EQ(Hub(), (std::vector<std::string>{"repeat+"})) << "the sound shows the repetition button";
    EXPECT_TRUE(flower->GetSceneObject()->GetComponent<engine::BoxCollider2D>()->Enabled()) << "high flowers keep it";
    // The reference turns false once the flower is destroyed; the raw pointer must not be used
    // after that.
    engine::Ref<Flower> held = flower;
    // 0.2 s is 12 steps, just past the 0.18 s removal.
    Seconds(0.2f);
    EXPECT_FALSE(held) << "gone 0.18 s later";
    // 0.55 s in all, past the 0.5 s flight, so the bee arrives after its flower has gone.
    Seconds(0.35f);
    EXPECT_NEAR(bee->GetTransform()->Position().x, 1400, 0.5f);
    EXPECT_NEAR(bee->GetTransform()->Position().y, 300, 0.5f);
}

TEST_F(BeeFlowersTest, AFlowerLevelWithTheBeeTurnsItButNeitherUpNorDown)
{
    // Same y as the bee, 540, and a smaller x. The comparisons are strict, so track 2 is never
    // set.
    auto* flower = MakeFlower({500, 540, 0});
    Step();
    engine::PointerEventData data(nullptr);
    flower->OnPointerDown(data);
    EXPECT_EQ(Track(1), "flip_left");
    EXPECT_EQ(Track(2), "");
}

TEST_F(BeeFlowersTest, AFlowerLowOnTheScreenTakesOnePressOnly)
{
    // -5 lies under the limit of -4.43.
    auto* flower = MakeFlower({900, -5, 0});
    Step();
    engine::PointerEventData data(nullptr);
    flower->OnPointerDown(data);
    // Read straight after the press, while the flower still exists; the collider goes off at once,
    // not with the removal.
    EXPECT_FALSE(flower->GetSceneObject()->GetComponent<engine::BoxCollider2D>()->Enabled());
}

TEST_F(BeeFlowersTest, TheBeeTrailsADragByATenthOfASecond)
{
    auto* area = Node("PlayArea", {960, 540, 0});
    auto* tracer = area->AddComponent<Endless20::TracerMove>();
    tracer->_bee = bee;
    Step();
    engine::PointerEventData data(nullptr);
    data.position = {300, 200};
    tracer->OnDrag(data);
    // 3 steps, short of the 0.1 s delay, so the bee has not moved yet.
    Seconds(0.05f);
    EXPECT_NEAR(bee->GetTransform()->Position().x, 960, 0.5f);
    // 0.15 s in all; the jump is done, and since it is no tween the bee is already at the exact
    // point.
    Seconds(0.1f);
    EXPECT_NEAR(bee->GetTransform()->Position().x, 300, 0.5f);
    EXPECT_NEAR(bee->GetTransform()->Position().y, 200, 0.5f);
    EXPECT_EQ(Track(1), "") << "no turn on a drag";
}

TEST_F(BeeFlowersTest, CloudsDriftAndTheBoulderSendsOneBackToTheLeft)
{
    auto* a = engine::SceneObject::Create("Cloud");
    a->GetTransform()->SetPosition({2, 3, 0});
    a->AddComponent<Endless20::Cloud>();
    auto* b = engine::SceneObject::Create("Cloud1");
    b->GetTransform()->SetPosition({2, 3, 0});
    b->AddComponent<LantorixKit::CloudFlyController>();
    // 60 steps at 0.8 units a second take the first cloud from 2 to 2.8; the tolerance of 0.03
    // covers about two steps of drift.
    Seconds(1.0f);
    EXPECT_NEAR(a->GetTransform()->Position().x, 2.8f, 0.03f) << "0.8 units a second";
    // Only the direction is checked, as so slow a flight gets little way in one second.
    EXPECT_GT(b->GetTransform()->Position().x, 2.0f) << "on its way to x × 5 over 100 s";
    auto* collider = a->AddComponent<engine::BoxCollider2D>();
    auto* boulder = engine::SceneObject::Create("Boulder")->AddComponent<Endless20::CloudBoulder>();
    // The callback is called directly, so no real overlap or physics step is needed.
    boulder->OnTriggerEnter2D(collider);
    EXPECT_FLOAT_EQ(a->GetTransform()->Position().x, -13.2f);
    // The height of 3 is kept; only x starts over.
    EXPECT_FLOAT_EQ(a->GetTransform()->Position().y, 3.0f);
}

} // namespace
} // namespace GameContents::QuenCompany_tap_86df2bc6::test
