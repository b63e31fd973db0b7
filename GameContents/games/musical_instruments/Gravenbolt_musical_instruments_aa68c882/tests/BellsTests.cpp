// The bells in the world under real touches: a press that begins on a bell rings it twice at once,
// a finger sliding onto it rings it again, every ring a sound of its own that overlaps the rest;
// a bell idles, taps when rung and idles again after a tap; the world hand shows after 8 s on a
// hint place and goes at the next ring.
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_aa68c882/Game.h"
#include "GameContents/games/musical_instruments/Gravenbolt_musical_instruments_aa68c882/Register.h"
#include "GameContents/kits/instrument_kit/tests/InstrumentSceneTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundManager.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace GameContents::Gravenbolt_musical_instruments_aa68c882::test {
namespace {

using engine::InputSimulator;

// "idle" loops in 1 s, "tap" lasts 0.5 s.
const std::string kBellSkeleton = BoardGameKit::test::RootSkeleton({
    {"idle", R"({"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 5}]})"},
    {"tap", R"({"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 20}]})"},
});

class BellsTest : public InstrumentKit::test::InstrumentSceneTest {
protected:
    // The base set-up comes first because the engine is used right after it. The physics types are
    // registered as well, since the bells are touched through 2D colliders.
    void SetUp() override
    {
        InstrumentSceneTest::SetUp();
        engine::RegisterPhysics(engine->GetRegistry());
        SetUpModule(kTypePrefix, &Register);
    }
    // The data has to be set before Initialize(), which builds the skeleton and its animation
    // state from it.
    static engine::SkeletonAnimation* Skeleton(engine::SceneObject* obj, std::string_view json)
    {
        auto* skeleton = obj->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset(engine::SkeletonData::FromJson(json, obj->Name()));
        skeleton->Initialize(true);
        return skeleton;
    }
    // Three bells 3 units apart in the world (100 px a unit on the screen), two hint places.
    void MakeScene()
    {
        auto* cam = engine::SceneObject::Create("Main Camera");
        cam->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // The size is half the visible height: 10 units over 1000 px give the 100 px a unit that
        // OverBell() counts on.
        camera->SetOrthographicSize(5);
        // The bells are not on a canvas, so this raycaster is what lets pointer events reach their
        // colliders.
        cam->AddComponent<engine::Physics2DRaycaster>();
        auto* events = engine::SceneObject::Create("EventSystem");
        events->AddComponent<engine::EventSystem>();
        events->AddComponent<engine::StandaloneInputModule>();

        auto* root = engine::SceneObject::Create("Root");
        // Inactive until all lists and references are filled, so that Game starts with its three
        // bells, clips and places.
        root->SetActive(false);
        game = Made<Game>("Game", *root);
        for (int k = 0; k < 3; ++k) {
            auto* obj = engine::SceneObject::Create("Bell" + std::to_string(k), root->GetTransform());
            obj->GetTransform()->SetPosition({-3.0f + 3.0f * float(k), 0, 0});
            // A box 2 wide on bells 3 apart leaves a gap of 1 unit, so no point lies on two bells.
            obj->AddComponent<engine::BoxCollider2D>()->SetSize({2, 2});
            obj->AddComponent<engine::AudioSource>();
            auto* bell = Made<BellButton>("BellButton", *obj);
            bell->worldAnim = Skeleton(obj, kBellSkeleton);
            // The index is read when the bell rings, by which time the game has given it out. A
            // bell that never rang counts as 0 in the map.
            bell->OnTunePlayed.Add([this](BellButton* b) { ++rings[b->TuneIndex()]; });
            game->buttons.emplace_back(bell);
            // The clips last 3 s so that they outlive the whole overlap test.
            game->bellSounds.push_back(Clip("bell" + std::to_string(k), 3));
        }
        for (int p = 0; p < 2; ++p) {
            auto* place = engine::SceneObject::Create("Place" + std::to_string(p), root->GetTransform());
            place->GetTransform()->SetPosition({-2.0f + 4.0f * float(p), 2, 0});
            game->hintPositions.emplace_back(place->GetTransform());
        }
        hand = Skeleton(engine::SceneObject::Create("Hand"), kBellSkeleton);
        hint = Made<HintTapController>("HintTapController", *engine::SceneObject::Create("Hint", root->GetTransform()));
        hint->worldHandAnim = hand;
        game->hintController = hint;
        root->SetActive(true);
        Frames(1);
    }
    // The world's origin is at (800, 500) on the screen, so bells 0, 1 and 2 are at x = 500, 800
    // and 1100.
    static engine::Vector2 OverBell(int k) { return {800.0f - 300.0f + 300.0f * float(k), 500}; }
    BellButton* Bell(int k) const { return game->buttons[size_t(k)].Get(); }
    // Gives "none" when track 0 is empty, so a test can compare names without a null check.
    std::string Animation(int k) const
    {
        auto entry = Bell(k)->worldAnim->GetAnimationState()->GetCurrent(0);
        return entry && entry->Animation() ? entry->Animation()->Name() : "none";
    }
    Game* game = nullptr;
    HintTapController* hint = nullptr;
    engine::SkeletonAnimation* hand = nullptr;
    std::map<int, int> rings;
};

TEST_F(BellsTest, EveryRingIsASoundOfItsOwnAndTheyOverlap)
{
    MakeScene();
    // The number of sounds is compared with this count, not with zero.
    const int before = engine::SoundManager::AudioCount();
    InputSimulator::TouchDown(1, OverBell(1));
    Frames(1);
    EXPECT_EQ(rings[1], 2) << "a press that begins on a bell enters it and goes down on it";
    EXPECT_EQ(engine::SoundManager::AudioCount(), before + 2) << "two identical rings start together";
    // Each round slides to bell 2 and back, one ring apiece. Bell 1 gets 2 + 4 = 6 and bell 2 gets
    // 4, ten sounds in all. The whole test takes 10 frames, 1.25 s, so even the first 3 s clip is
    // still playing at the end.
    for (int n = 0; n < 4; ++n) {
        InputSimulator::TouchMove(1, OverBell(2));
        // Each move gets a frame of its own, so that the finger is seen on bell 2 before it
        // returns.
        Frames(1);
        InputSimulator::TouchMove(1, OverBell(1));
        Frames(1);
    }
    InputSimulator::TouchUp(1);
    Frames(1);
    EXPECT_EQ(rings[1], 6);
    EXPECT_EQ(rings[2], 4);
    EXPECT_EQ(engine::SoundManager::AudioCount(), before + 10) << "rings overlap: none of the 3 s rings has ended";
    EXPECT_FALSE(Bell(1)->audioSource->IsPlaying()) << "the bell's own source stays silent";
    // The bells are free play: no ring sends anything to the hub.
    EXPECT_EQ(hub->entries.size(), 0u);
}

TEST_F(BellsTest, ABellIdlesTapsWhenRungAndIdlesAgainAfterATap)
{
    MakeScene();
    EXPECT_EQ(Animation(0), "idle");
    // 10 frames are 1.25 s, longer than one 1 s idle loop, so an idle that did not loop would have
    // ended.
    Frames(10);
    EXPECT_EQ(Animation(0), "idle") << "idle loops";
    Tap(OverBell(0));
    EXPECT_EQ(Animation(0), "tap");
    // The tap lasts 0.5 s, 4 frames, so the frame counts from here on decide whether a check falls
    // inside a tap or after it.
    Frames(2);
    Tap(OverBell(0));
    EXPECT_EQ(Animation(0), "tap") << "rung during its tap, it taps again";
    Frames(1);
    EXPECT_EQ(Animation(0), "tap") << "past the end of the first tap: the second started it again";
    Frames(2);
    EXPECT_EQ(Animation(0), "idle");
    EXPECT_EQ(Animation(2), "idle") << "the other bells idle on";
}

TEST_F(BellsTest, TheWorldHandShowsOnAHintPlaceAndGoesAtTheNextRing)
{
    MakeScene();
    EXPECT_FALSE(hand->GetSceneObject()->ActiveSelf());
    // 63 frames are 7.875 s and the two below make 8.125 s, one check on each side of 8 s.
    Frames(63);
    EXPECT_FALSE(hint->isHintActive);
    Frames(2);
    ASSERT_TRUE(hint->isHintActive);
    EXPECT_TRUE(hand->GetSceneObject()->ActiveSelf());
    const auto at = hand->GetTransform()->Position();
    // The place is drawn at random, so either one is right.
    EXPECT_TRUE(at == game->hintPositions[0]->Position() || at == game->hintPositions[1]->Position());
    // Bell 2 is not a hint place: a ring on a bell resets the hand wherever the hand is pointing.
    InputSimulator::TouchDown(1, OverBell(2));
    Frames(1);
    EXPECT_FALSE(hint->isHintActive) << "a ring hides the hand at once";
    EXPECT_FALSE(hand->GetSceneObject()->ActiveSelf());
    InputSimulator::TouchUp(1);
    // 62 frames after the ring are 7.75 s, too early for the hand; three more take it past 8 s.
    Frames(62);
    EXPECT_FALSE(hint->isHintActive) << "the idle time started again at the ring";
    Frames(3);
    EXPECT_TRUE(hint->isHintActive);
}

} // namespace
} // namespace GameContents::Gravenbolt_musical_instruments_aa68c882::test
