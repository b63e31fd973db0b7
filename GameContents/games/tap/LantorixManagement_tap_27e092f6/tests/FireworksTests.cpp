// The fireworks toy in the frame loop with touches: the show of its own in four phases, bursts
// under the finger and along a drag, the hit test, the silent burst, and the pool that grows.
#include "GameContents/games/tap/LantorixManagement_tap_27e092f6/Fireworks.h"
#include "GameContents/games/tap/LantorixManagement_tap_27e092f6/Register.h"
#include "GameContents/kits/lantorix_kit/tests/KitTest.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::LantorixManagement_tap_27e092f6::test {
namespace {

using LantorixKit::test::TestClip;

// The animation lasts 1.0 s, which is how long a burst stays active; the counts of live bursts
// below rest on that. Its name matches the toy's default.
const char* kBurst = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],
  "animations": {"animation": {"bones": {"root": {"scale": [{"time": 0, "x": 0, "y": 0}, {"time": 1.0, "x": 1, "y": 1}]}}}}})";

// Builds a full-screen background with the marker, a toy of the same size and a small child
// without the marker, so each outcome of the hit test has an object.
class FireworksTest : public LantorixKit::test::ModuleTest {
protected:
    FireworksTest() : ModuleTest(&Register, 4) {}

    void SetUp() override
    {
        ModuleTest::SetUp();
        auto* background = Node("Sky", {960, 540, 0});
        static_cast<engine::RectTransform*>(background->GetTransform())->SetSizeDelta({1920, 1080});
        background->AddComponent<engine::Image>();
        engine->GetRegistry().CreateComponent(kTypePrefix + ".BackgroundTarget", *background);
        auto* toyObj = Node("Toy", {960, 540, 0});
        static_cast<engine::RectTransform*>(toyObj->GetTransform())->SetSizeDelta({1920, 1080});
        auto clear = toyObj->AddComponent<engine::Image>();
        // With alpha 0 the image cannot be seen, yet it still gives touches something to hit.
        clear->SetColor({1, 1, 1, 0});
        source = toyObj->AddComponent<engine::AudioSource>();
        auto* templateObj = Node("Rocket", {0, 0, 0});
        auto* graphic = templateObj->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kBurst, "burst"));
        graphic->Initialize();
        // A burst that could be hit would bear another name than the toy, and IsUI would refuse
        // the spot beneath it.
        graphic->SetRaycastTarget(false);
        templateObj->SetActive(false);
        toy = static_cast<FireworkAnimationHandler*>(
            engine->GetRegistry().CreateComponent(kTypePrefix + ".FireworkAnimationHandler", *toyObj));
        // The fields are filled before the first Step, because Start builds the pool from the
        // templates.
        toy->audioSource = source;
        toy->skeletons = {graphic};
        toy->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}};
        toy->audioClips = {TestClip("boom", 0.5f)};
        // A decoration inside the toy without the marker: its touches reach the toy.
        auto* moon = Node("Moon", {200, 900, 0}, toyObj->GetTransform());
        static_cast<engine::RectTransform*>(moon->GetTransform())->SetSizeDelta({200, 200});
        moon->AddComponent<engine::Image>();
    }

    // Counts the copies still playing, as each is deactivated when its animation completes.
    int Alive() const
    {
        int n = 0;
        for (auto& b : toy->pool->PoolList())
            if (b && b->GetSceneObject()->ActiveSelf()) ++n;
        return n;
    }

    void Touch(engine::Vector2 at)
    {
        engine::InputSimulator::TouchDown(0, at);
        // The press gets a frame of its own before the release.
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }

    FireworkAnimationHandler* toy = nullptr;
    engine::AudioSource* source = nullptr;
};

TEST_F(FireworksTest, TheShowOfItsOwnBurstsInTheMiddleInFourPhasesFromAPoolThatGrows)
{
    Step();
    ASSERT_NE(toy->pool, nullptr);
    EXPECT_GE(toy->pool->PoolList().size(), 4u);
    EXPECT_TRUE(toy->isAutoSalute);
    EXPECT_EQ(toy->Bursts(), 1) << "the first burst at once";
    for (auto& b : toy->pool->PoolList()) EXPECT_EQ(b->GetTransform()->Parent(), toy->GetTransform());
    // The slow bursts come at about 0, 0.8, 1.6, 2.4, 3.2 and 4.0 s; 4.75 s lies just before the
    // fast phase at 4.8 s.
    Step(Frames(4.75f));
    EXPECT_EQ(toy->Bursts(), 6) << "six bursts 0.8 s apart";
    for (auto& b : toy->pool->PoolList()) {
        // Inactive copies are passed over: their positions tell nothing about the bursts on show.
        if (!b->GetSceneObject()->ActiveSelf()) continue;
        const auto p = b->GetTransform()->Position();
        EXPECT_GE(p.x, 0.3f * 1920 - 0.5f);
        EXPECT_LE(p.x, 0.7f * 1920 + 0.5f);
        EXPECT_GE(p.y, 0.2f * 1080 - 0.5f);
        EXPECT_LE(p.y, 0.8f * 1080 + 0.5f);
    }
    // The ten fast bursts take about 0.3 s from 4.8 s on, so by 5.15 s the count is 6 + 10 + 1 =
    // 17.
    Step(Frames(0.4f));
    EXPECT_EQ(toy->Bursts(), 17) << "then ten almost at once, and the third phase's first";
    EXPECT_GT(toy->pool->PoolList().size(), 4u) << "more alive at once than made at the start";
    const auto made = toy->pool->PoolList().size();
    EXPECT_GE(Alive(), 10);
    // At about 6.25 s the third phase's burst of 5.1 s is over and the one of 5.9 s still plays,
    // hence one alive.
    Step(Frames(1.1f));
    EXPECT_EQ(Alive(), 1) << "each deactivated at its end; one free copy taken by the next burst";
    EXPECT_EQ(toy->pool->PoolList().size(), made) << "the pool keeps them all";
}

TEST_F(FireworksTest, ATouchBurstsUnderTheFingerStopsTheShowAndThreeSecondsLaterItStartsAgain)
{
    Step(Frames(1.0f));
    const int before = toy->Bursts();
    // The point lies outside the show's ranges, x 576 to 1344 and y 216 to 864, so a burst there
    // must be the touch's.
    Touch({1700, 150});
    EXPECT_EQ(toy->Bursts(), before + 1);
    bool under = false;
    for (auto& b : toy->pool->PoolList())
        if (b->GetSceneObject()->ActiveSelf() && std::abs(b->GetTransform()->Position().x - 1700) < 0.5f) under = true;
    EXPECT_TRUE(under) << "at the finger, outside the show's middle";
    EXPECT_FALSE(toy->isAutoSalute);
    // The two waits lie on either side of the 3 s limit: 2.8 s is still short of it, and 0.3 s
    // more passes it.
    Step(Frames(2.8f));
    EXPECT_EQ(toy->Bursts(), before + 1) << "no show while the child plays";
    Step(Frames(0.3f));
    EXPECT_TRUE(toy->isAutoSalute) << "3 s after the last touch";
    EXPECT_EQ(toy->Bursts(), before + 2) << "phase one again, its first burst at once";
}

TEST_F(FireworksTest, ADragBurstsAlongThePathAtMostEveryTenthOfASecond)
{
    Step();
    // This touch stops the show first, so that only the finger's bursts are counted from here on.
    Touch({1700, 150});
    const int before = toy->Bursts();
    engine::InputSimulator::TouchDown(0, {300, 200});
    Step();
    for (int i = 0; i < Frames(1.0f); ++i) {
        engine::InputSimulator::TouchMove(0, {300.0f + 20.0f * float(i), 200});
        Step();
    }
    engine::InputSimulator::TouchUp(0);
    Step();
    const int made = toy->Bursts() - before;
    // One second at 0.1 s each gives ten bursts, and the press makes eleven. Waits rounded up to
    // whole frames lower the number, so the range is loose.
    EXPECT_GE(made, 8) << "the press and about one a tenth of a second";
    EXPECT_LE(made, 11);
    // A finger that rests makes no more.
    engine::InputSimulator::TouchDown(0, {900, 200});
    // One second is short of the 3 s restart, so the show cannot add a burst of its own.
    Step(Frames(1.0f));
    engine::InputSimulator::TouchUp(0);
    Step();
    EXPECT_EQ(toy->Bursts(), before + made + 1);
}

TEST_F(FireworksTest, ATouchOnADecorationWithoutTheMarkerMakesNoBurstButStillStopsTheShow)
{
    Step(Frames(0.5f));
    const int before = toy->Bursts();
    EXPECT_TRUE(toy->IsUI({200, 900, 0}));
    EXPECT_FALSE(toy->IsUI({960, 540, 0})) << "the toy's own graphic and the background do not count";
    Touch({200, 900});
    EXPECT_EQ(toy->Bursts(), before);
    EXPECT_FALSE(toy->isAutoSalute) << "the show stopped anyway";
    // PlaySalute zeroed the clock although the burst was refused, and only a frame or two has
    // passed since.
    EXPECT_LT(toy->tiemr, 0.1f);
}

TEST_F(FireworksTest, ABurstWhileASoundStillPlaysIsSilent)
{
    Step(Frames(0.3f));
    ASSERT_TRUE(source->IsPlaying()) << "the first burst's sound, 0.5 s long";
    const int before = toy->Bursts();
    Touch({1700, 150});
    EXPECT_EQ(toy->Bursts(), before + 1);
    // The first sound ends at 0.5 s. Had the touch at about 0.3 s played one too, the source would
    // be busy until about 0.8 s.
    Step(Frames(0.3f));
    EXPECT_FALSE(source->IsPlaying()) << "the touch's burst played no sound of its own";
}

} // namespace
} // namespace GameContents::LantorixManagement_tap_27e092f6::test
