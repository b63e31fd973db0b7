// The eggs game in a scene made in code: stages by taps, the hatching after the last tapped
// stage, eggs never twice in a row, the hint only while an egg waits in the nest, the finish
// after `maxEggs`, and the repeat button.
#include "GameContents/games/tap/Mirelune_tap_cfcca457/Eggs.h"
#include "GameContents/games/tap/Mirelune_tap_cfcca457/Register.h"

#include "GameContents/kits/tappable_kit/tests/KitTest.h"

#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/ui/Image.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::Mirelune_tap_cfcca457::test {
namespace {

using TapType11::Egg;
using TapType11::EggsFactory;

// An egg with stages of 0.2 s and two skins.
constexpr const char* kEggSkeleton = R"({
 "skeleton": {"version": "3.8"},
 "bones": [{"name": "root"}],
 "slots": [],
 "skins": [{"name": "default"}, {"name": "chick"}, {"name": "dino"}],
 "animations": {
  "s0": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1, "y": 1}]}}},
  "s1": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1.1, "y": 1}]}}},
  "s2": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1.2, "y": 1}]}}},
  "s3": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1.3, "y": 1}]}}},
  "s4": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1.4, "y": 1}]}}}
 }
})";

// Builds the game scene in code and offers helpers to tap, wait for an arrival and read the
// playing stage. A test sets withSkins before calling MakeScene, because the templates are filled
// there.
class EggsTest : public TappableKit::test::ModuleKitTest {
protected:
    EggsTest() : ModuleKitTest(&Register, 4) {}
    // Makes an egg template with stages named s0, s1 and so on, matching the skeleton's
    // animations; more than 5 would name animations the skeleton lacks. Only stage 1 carries a
    // sound.
    engine::SceneObject* Template(const std::string& name, int stages)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, canvas);
        static_cast<engine::RectTransform*>(obj->GetTransform())->SetSizeDelta({200, 240});
        obj->AddComponent<engine::Image>();
        auto* rig = obj->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kEggSkeleton, "egg"));
        // The rig takes no raycasts, which leaves the 200 by 240 Image on the same object as the
        // tap target.
        rig->SetRaycastTarget(false);
        auto* egg = obj->AddComponent<Egg>();
        egg->rigboneAnim = rig;
        egg->uiAnim = obj->AddComponent<engine::Animation>();
        egg->uiAnim->AddClip(AnimClip("Egg_appear", 0.3f), "Egg_appear");
        egg->uiAnim->AddClip(AnimClip("Egg_disappear", 0.3f), "Egg_disappear");
        egg->appearClip = Clip("appear", 0.2f);
        egg->moveDur = 1.0f;
        if (withSkins) egg->skins = {{"chick", Clip("chick", 0.5f)}, {"dino", Clip("dino", 0.5f)}};
        for (int i = 0; i < stages; ++i) egg->states.push_back({"s" + std::to_string(i), i == 1 ? Clip("crack", 0.1f) : nullptr});
        // The template stays inactive, as it serves only as the source of the factory's active
        // copies.
        obj->SetActive(false);
        return obj;
    }
    void MakeScene(int maxEggs = -1, int stages = 5, int templates = 2)
    {
        MakeStage(TappableKit::HintTravel::None);
        root = engine::SceneObject::CreateWith<engine::RectTransform>("Scene", canvas);
        // The scene is switched off while it is wired, so that the factory's Awake and the game's
        // Start find their fields filled when the root is activated at the end.
        root->SetActive(false);
        auto* factoryObj = engine::SceneObject::CreateWith<engine::RectTransform>("Eggs", root->GetTransform());
        factoryObj->GetTransform()->SetPosition({-200, 500, 0});
        factory = factoryObj->AddComponent<EggsFactory>();
        factory->nest = Point("Nest", {800, 500, 0});
        factory->backstage = Point("Backstage", {1800, 500, 0});
        for (int t = 0; t < templates; ++t) factory->blueprints.push_back(Template("Egg" + std::to_string(t), stages));
        auto* obj = engine::SceneObject::Create("GameMng");
        obj->GetTransform()->SetParent(root->GetTransform());
        game = obj->AddComponent<TapType11::GameMng>();
        game->maxEggs = maxEggs;
        game->intro = Clip("intro", 1);
        game->factory = factory;
        game->cursor = cursor;
        game->cursorPos = Point("HintPoint", {800, 300, 0});
        root->SetActive(true);
    }
    void TapEgg()
    {
        // The position is read at the moment of the tap, so the touch also hits an egg in
        // mid-glide. The press and the release each get their own step.
        const auto p = game->currentEgg->GetTransform()->Position();
        engine::InputSimulator::TouchDown(0, {p.x, p.y});
        Step();
        engine::InputSimulator::TouchUp(0);
        Step();
    }
    // The game enables the cursor only after the glide to the nest has ended, so an active cursor
    // signals the arrival. The glide lasts 1 s, well within the 3 s allowed.
    void Arrive() { ASSERT_TRUE(StepUntil([&] { return cursor->IsActive(); }, Frames(3))); }
    std::string Playing() const
    {
        auto entry = game->currentEgg->rigboneAnim->GetAnimationState()->GetCurrent(0);
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }

    bool withSkins = true;
    engine::SceneObject* root = nullptr;
    EggsFactory* factory = nullptr;
    TapType11::GameMng* game = nullptr;
};

TEST_F(EggsTest, TwoTemplatesOfTwoCopiesMakeFourEggsAndNoEggComesTwiceInARow)
{
    MakeScene();
    EXPECT_EQ(factory->eggs.size(), 4u);
    // Starting from the egg the game has already drawn checks the factory's first draw against it
    // as well.
    Egg* last = game->currentEgg.Get();
    for (int i = 0; i < 50; ++i) {
        auto* next = factory->GetEgg();
        EXPECT_NE(next, last) << i;
        last = next;
    }
}

TEST_F(EggsTest, WithFiveStagesTheThirdTapHatchesTheEggAndItsNameFollowsTheThirdStage)
{
    MakeScene();
    Step();
    EXPECT_EQ(audio->voiceSource->Clip(), game->intro) << "the task speaks while the first egg comes";
    // Half of the 1 s glide, so the next tap lands on a moving egg.
    Step(Frames(0.5f));
    TapEgg();
    EXPECT_EQ(Playing(), "s1") << "taps count while it glides";
    Arrive();
    EXPECT_EQ(game->currentEgg->GetTransform()->Position(), (engine::Vector3{800, 500, 0}));
    TapEgg();
    EXPECT_EQ(Playing(), "s2");
    TapEgg();
    EXPECT_EQ(Playing(), "s3");
    TapEgg();
    EXPECT_EQ(Playing(), "s3") << "a fourth tap during stage 3 plays nothing";
    // Kept before hatching, to compare with what the voice source holds once the last stage plays.
    const auto name = game->currentEgg->currentSkin.voice;
    // Stage 3 lasts 0.2 s and its completion starts s4, so 0.5 s leaves room for it.
    ASSERT_TRUE(StepUntil([&] { return Playing() == "s4"; }, Frames(0.5f)));
    EXPECT_FALSE(game->currentEgg->isActive);
    EXPECT_EQ(audio->voiceSource->Clip(), name);
    // The hint is switched off in EggDone, which runs only after the name has been spoken, so it
    // is still on here.
    EXPECT_TRUE(cursor->IsActive());
    // The name lasts 0.5 s; the two extra frames let the done event and its handler run.
    Step(Frames(0.5f) + 2);
    EXPECT_FALSE(cursor->IsActive()) << "off while it leaves";
}

class ShortStagesTest : public EggsTest, public ::testing::WithParamInterface<int> {};

// The first tap raises the counter to 1, which is already at or past the last index for both list
// sizes. The egg therefore stays active on s0, and no other egg takes its place after five taps.
TEST_P(ShortStagesTest, AStageListOfOneOrTwoNeverHatches)
{
    MakeScene(-1, GetParam(), 1);
    Arrive();
    Egg* egg = game->currentEgg.Get();
    for (int i = 0; i < 5; ++i) TapEgg();
    Step(Frames(2));
    EXPECT_EQ(game->currentEgg.Get(), egg);
    EXPECT_TRUE(egg->isActive);
    EXPECT_EQ(Playing(), "s0") << "no tap played a stage";
    EXPECT_TRUE(log->Contains("stages; it never hatches"));
}

TEST_F(EggsTest, AnEggWithoutSkinsIsLoggedAndStillHatchesToTheNextEgg)
{
    withSkins = false;
    // With 3 stages the only tapped stage is 1, so a single tap is enough to hatch. The counter
    // reaching 2 shows that a missing name does not hold up the round.
    MakeScene(-1, 3, 1);
    EXPECT_TRUE(log->Contains("has no skins"));
    Arrive();
    TapEgg();
    ASSERT_TRUE(StepUntil([&] { return game->currEggNum == 2; }, Frames(3))) << "hatched with no name and went on";
}

INSTANTIATE_TEST_SUITE_P(Stages, ShortStagesTest, ::testing::Values(1, 2), engine::testing::NamedByValue());

TEST_F(EggsTest, TheHintShowsAtItsPointEightSecondsAfterTheLastTapWhileTheEggWaits)
{
    MakeScene();
    Arrive();
    Step(Frames(3));
    // One tap of the three needed keeps the egg in the nest, so the cursor stays enabled while the
    // wait starts anew. The 8.2 s limit is the 8 s delay plus a margin.
    TapEgg();
    ASSERT_TRUE(StepUntil([&] { return cursor->IsPlaying(); }, Frames(8.2f)));
    EXPECT_EQ(cursor->GetTransform()->Position(), (engine::Vector3{800, 300, 0}));
}

TEST_F(EggsTest, WithThreeEggsTheFinishComesAfterTheThirdHasLeftAndNoFourthComes)
{
    MakeScene(3);
    for (int e = 1; e <= 3; ++e) {
        Arrive();
        EXPECT_EQ(game->currEggNum, e);
        for (int i = 0; i < 3; ++i) TapEgg();
        // An inactive cursor means EggDone has begun and the egg is leaving. Waiting for it keeps
        // the next Arrive from being satisfied by the cursor of the egg just hatched.
        ASSERT_TRUE(StepUntil([&] { return !cursor->IsActive(); }, Frames(2)));
        if (e < 3) { EXPECT_EQ(hub->Count("finish"), 0); }
    }
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, Frames(2)));
    // The finish is triggered after the awaited glide, so the third egg must already stand at the
    // backstage point.
    EXPECT_EQ(game->currentEgg->GetTransform()->Position(), (engine::Vector3{1800, 500, 0})) << "the third has left";
    // Three more seconds would be enough for a fourth egg or a second finish to show up.
    Step(Frames(3));
    EXPECT_EQ(game->currEggNum, 3);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(EggsTest, TwoQuickRepeatPressesReplayTheTaskOnce)
{
    MakeScene();
    ExpectQuickPressesReplayOnce(*game);
}

} // namespace
} // namespace GameContents::Mirelune_tap_cfcca457::test
