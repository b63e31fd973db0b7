// The gift game in the frame loop: a gift template with its skins, toys and ribbons, a full
// screen area that takes the taps (simulated touches), the lesson template's voice and hints.
#include "GameContents/games/tap/halvorensun_tap_1b56a197/GameMain.h"
#include "GameContents/games/tap/halvorensun_tap_1b56a197/Register.h"

#include "GameContents/kits/lesson_template/hint/HintKinds.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/tests/DragSupport.h"
#include "GameContents/kits/lesson_template/tests/LessonTest.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/media/AnimModule.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/input/InputSimulator.h"
#include "protocol/testing/HubRecorder.h"

#include <gtest/gtest.h>
#include <set>

namespace GameContents::halvorensun_tap_1b56a197::test {
namespace {

namespace LT = LessonTemplate;

constexpr const char* kGiftSkeleton = R"({"skeleton": {"width": 10, "height": 10},
  "bones": [{"name": "root"}],
  "slots": [{"name": "box", "bone": "root", "attachment": "box"}, {"name": "toy", "bone": "root"}],
  "skins": [{"name": "skin_1", "attachments": {"box": {"box": {"width": 10, "height": 10}}}},
            {"name": "skin_2", "attachments": {"box": {"box": {"width": 10, "height": 10}}}},
            {"name": "skin_3", "attachments": {"box": {"box": {"width": 10, "height": 10}}}},
            {"name": "default", "attachments": {"toy": {"toy_bear": {"width": 5, "height": 5}, "toy_ball": {"width": 5, "height": 5}, "toy_car": {"width": 5, "height": 5}}}}],
  "animations": {
    "intro": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "y": 3}, {"time": 0.3, "x": 0, "y": 0}]}}},
    "open_paper": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 1.1, "y": 1.1}]}}},
    "open_box": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 1.2, "y": 1.2}]}}}}})";
// Both animations take 0.2 seconds, which leaves time for a tap to be ignored while the ribbon is
// leaving.
constexpr const char* kRibbonSkeleton = R"({"skeleton": {"width": 10, "height": 10}, "bones": [{"name": "root"}],
  "animations": {"appear": {"bones": {"root": {"scale": [{"time": 0, "x": 0, "y": 0}, {"time": 0.2, "x": 1, "y": 1}]}}},
                 "disappear": {"bones": {"root": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 0, "y": 0}]}}}}})";

// Builds the whole game in code and steps it frame by frame. A test calls Build, then Begin, then
// taps; the pointers below are filled by Build, except for the recorder, which Begin creates.
class GiftGameTest : public LT::test::LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        engine::RegisterAnim(engine->GetRegistry());
        halvorensun_tap_1b56a197::Register(engine->GetRegistry());
        canvas = LT::testing::MakeDragStage(camera);
    }
    void TearDown() override
    {
        // The recorder goes first, while what the base fixture set up still stands.
        hub.reset();
        LessonTest::TearDown();
    }
    static engine::SkeletonAnimation* Skeleton(const std::string& name, engine::Transform* parent, const char* json)
    {
        auto* skeleton = engine::SceneObject::Create(name, parent)->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonDataAsset(engine::SkeletonData::FromJson(json));
        skeleton->Initialize();
        return skeleton;
    }
    // Builds the sounds, voice, hints, gift template and tap area. The skeleton has three skins
    // and the gift three toys, so both counts should stay between 1 and 3. With these clips the
    // third tap leads to the compliment after 0.2 seconds, the reveal at 0.4 and the toy's voice
    // at 0.46; that voice ends at about 0.76, after the 0.5 second animation, and one more second
    // passes before the gift goes.
    void Build(int toys, int skins, int limit, bool limitless = false)
    {
        // Kept asleep until its clips are in place, then woken below.
        auto* sounds = MakeAsleep<LT::Sounds>("Sounds");
        sounds->G = std::make_shared<LT::SoundsGen>();
        auto& g = *sounds->G;
        g._intro = Clip("intro", 0.5f);
        g._finalCompliment = Clip("final", 0.5f);
        g._boxOpen = Clip("box", 0.4f);
        g._coverOpen = Clip("cover", 0.1f);
        g._giftFall = Clip("fall", 0.1f);
        g._ribbonTap = Clip("ribbon", 0.1f);
        g._appearanceDisappearance = Clip("reveal", 0.2f);
        g._emotionSoundsList = {Clip("wow", 0.3f)};
        sounds->S = std::make_shared<LT::SoundsSpec>();
        Wake(sounds);
        Make<LT::SoundManager>("SoundManager")->_parentTemporarySources = true;
        voice = Make<LT::VoiceOver>("VoiceOver");
        hints = MakeAsleep<LT::HintsManager>("Hints");
        // Short, so that the hint appears within the frames a test is ready to wait.
        hints->_hintTimeOut = 2;
        hand = MakeAsleep<LT::HintObjectTo>("Hand");
        Wake(hand);
        hints->_hintObject1 = hand;
        hints->_hintObject2 = Make<LT::HintObjectTo>("Hand2");

        auto* world = engine::SceneObject::Create("World");
        auto* templateObj = engine::SceneObject::Create("Gift", world->GetTransform());
        // The template stays inactive and is not played itself; ShowDemo switches on the copy made
        // from it.
        templateObj->SetActive(false);
        auto* gift = templateObj->AddComponent<Gift>();
        gift->_skeleton = Skeleton("GiftSkeleton", templateObj->GetTransform(), kGiftSkeleton);
        for (const char* name : {"Ribbon1", "Ribbon2"}) {
            auto* ribbon = Skeleton(name, templateObj->GetTransform(), kRibbonSkeleton);
            // Ribbons start hidden, so that the one ShowDemo picks is the one that shows.
            ribbon->GetSceneObject()->SetActive(false);
            gift->_ribbonSkeletons.emplace_back(ribbon);
        }
        gift->_ribbonAppearAN = "appear";
        gift->_ribbonDisappearAN = "disappear";
        gift->_openPaperAN = "open_paper";
        gift->_openBoxAN = "open_box";
        gift->_toyAtN = "toy";
        // The order matters: "bear" is toy 0, and the voices on the next line follow the same
        // order.
        gift->_toySlotPostfixList = {"bear", "ball", "car"};
        gift->_toySounds = {Clip("bear says", 0.3f), Clip("ball says", 0.3f), Clip("car says", 0.3f)};

        auto* area = LT::testing::MakeRect("TapArea", canvas, {0, 0}, {1000, 800});
        area->GetSceneObject()->AddComponent<engine::Image>();
        // Inactive while the fields are set, so that Start runs with the finished setup when Begin
        // switches the area on.
        area->GetSceneObject()->SetActive(false);
        game = area->GetSceneObject()->AddComponent<GameMain>();
        game->_gameWorldObjectTrans = world->GetTransform();
        game->_giftTemplate = gift;
        game->_toysCount = toys;
        game->_skinsCount = skins;
        game->_giftCountLimit = limit;
        game->_giftCountIsLimitless = limitless;
        // The hints ask this object for their target, which GameMain answers through
        // GetHintPositions; the manager is woken once that link is set.
        hints->_hintGetterGo = area->GetSceneObject();
        Wake(hints);
    }
    void Begin()
    {
        // Created before the game is switched on, so that events sent from its very start are
        // recorded as well.
        hub = std::make_unique<HubTesting::HubRecorder>();
        game->GetSceneObject()->SetActive(true);
        Step();
    }
    void Tap()
    {
        engine::InputSimulator::TouchDown(0, {500, 400});
        engine::InputSimulator::TouchUp(0);
        // GameMain reacts to the press, not the release; the steps give the game time to handle it
        // before a test looks at the result.
        Step(2);
    }
    // Taps the gift open (what is left of its three taps) as soon as it takes each; true once it
    // is gone.
    bool OpenGift()
    {
        // A Ref turns false once the gift is destroyed, which is how both the loop and the final
        // wait notice the end.
        engine::Ref<Gift> gift = game->LatestGift();
        if (!gift) return false;
        // Starting from the current index lets a test tap first and finish here: with one tap
        // already taken, the loop makes two more.
        while (gift && gift->InteractionIndex() < 3) {
            // Waiting for the gate first means that no tap is wasted on a gift that would ignore
            // it; the frame limit turns a stuck gift into a failure instead of an endless loop.
            if (!StepUntil([&] { return gift && gift->ClickAllowed(); }, 200)) return false;
            Tap();
        }
        return StepUntil([&] { return !gift; }, 400);
    }

    engine::SceneObject* canvas = nullptr;
    LT::VoiceOver* voice = nullptr;
    LT::HintsManager* hints = nullptr;
    LT::HintObjectTo* hand = nullptr;
    GameMain* game = nullptr;
    std::unique_ptr<HubTesting::HubRecorder> hub;
};

// One toy, one wrapping and a limit of 0: one gift still comes, as toy 0 in "skin_1"; taps
// while it arrives, while its ribbon leaves and while its paper tears do nothing; after the
// third the toy is shown and speaks, and the closing voice ends the game once.
TEST_F(GiftGameTest, WithOneToyOneSkinAndNoLimitOneGiftIsOpenedByThreeTapsThenTheGameEnds)
{
    Build(1, 1, 0);
    Begin();
    Gift* gift = game->LatestGift();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->ToyIndex(), 0);
    ASSERT_TRUE(gift->_skeleton->GetSkeleton()->GetSkin());
    EXPECT_EQ(gift->_skeleton->GetSkeleton()->GetSkin()->Name(), "skin_1");
    EXPECT_TRUE(gift->CurrentRibbon() && gift->CurrentRibbon()->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(log->Contains("sd"));
    EXPECT_TRUE(log->Contains("is null: False"));
    // The intro animation has only just begun, so this tap meets a closed gate.
    Tap();
    EXPECT_EQ(gift->InteractionIndex(), 0) << "arriving: the tap does nothing";
    ASSERT_TRUE(StepUntil([&] { return gift->ClickAllowed(); }, 60));
    Tap();
    EXPECT_EQ(gift->InteractionIndex(), 1);
    Tap();
    EXPECT_EQ(gift->InteractionIndex(), 1) << "the ribbon is leaving";
    ASSERT_TRUE(StepUntil([&] { return gift->ClickAllowed(); }, 60));
    EXPECT_FALSE(gift->CurrentRibbon()->GetSceneObject()->ActiveSelf());
    Tap();
    Tap();
    EXPECT_EQ(gift->InteractionIndex(), 2) << "the paper is tearing";
    ASSERT_TRUE(StepUntil([&] { return gift->ClickAllowed(); }, 60));
    // The raw pointer must not be used after the gift is destroyed, so a Ref is taken now to watch
    // for that.
    engine::Ref<Gift> opened = gift;
    Tap();
    EXPECT_EQ(gift->InteractionIndex(), 3);
    // The toy is attached before the first wait of the box routine, so a couple of frames are
    // enough to see it.
    Step(2);
    auto* toy = gift->_skeleton->GetSkeleton()->FindSlot("toy");
    ASSERT_TRUE(toy && toy->GetAttachment());
    EXPECT_EQ(toy->GetAttachment()->name, "toy_bear");
    Tap();
    EXPECT_EQ(gift->InteractionIndex(), 3) << "no more taps for this gift";
    ASSERT_TRUE(StepUntil([&] { return !opened; }, 300));
    EXPECT_EQ(game->GiftsOpenedCount(), 1);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 120));
    // Extra frames after the finish give a second finish event or a further gift the time to show
    // up, which the two counts below would catch.
    Step(60);
    EXPECT_EQ(hub->Count("finish"), 1);
    EXPECT_EQ(log->Count("sd"), 1) << "one gift only";
    engine::Vector2 a, b;
    engine::SceneObject* on = nullptr;
    EXPECT_FALSE(game->GetHintPositions(a, b, on)) << "no gift left: no hint";
}

// Over a cycle every toy comes once; the next cycle never starts with the toy just shown.
TEST_F(GiftGameTest, EveryToyComesOnceACycleAndANewCycleNeverStartsWithTheLastToy)
{
    // The limit of 0 has no effect here, because the limitless flag is checked first. Two
    // wrappings against three toys make the two orders wrap round at different gifts.
    Build(3, 2, 0, true);
    Begin();
    std::vector<int> toys;
    // Nine gifts are three full cycles of three toys, with two borders between cycles to look at.
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(game->LatestGift()) << i;
        toys.push_back(game->LatestGift()->ToyIndex());
        ASSERT_TRUE(OpenGift()) << i;
        // The old gift being gone does not yet mean that the next one is there, so the loop waits
        // for it before reading its toy.
        ASSERT_TRUE(StepUntil([&] { return game->LatestGift() != nullptr; }, 60));
    }
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Cuts the record into gifts 0 to 2, 3 to 5 and 6 to 8; a set of size 3 means that no toy
        // came twice within the cycle.
        std::set<int> seen(toys.begin() + cycle * 3, toys.begin() + cycle * 3 + 3);
        EXPECT_EQ(seen.size(), 3u) << "cycle " << cycle;
    }
    // Gifts 2 and 3, and 5 and 6, are neighbours across a reshuffle, where the swap in
    // ShuffleToyIndexes is what keeps them different.
    EXPECT_NE(toys[3], toys[2]);
    EXPECT_NE(toys[6], toys[5]);
    EXPECT_EQ(hub->Count("finish"), 0) << "limitless";
}

// The hint taps on the gift once the intro has ended; an accepted tap puts it away, an ignored
// tap leaves it. The repeat replays the intro once however fast it is pressed twice.
TEST_F(GiftGameTest, TheHintTapsTheGiftAndTheRepeatReplaysTheIntroOnce)
{
    Build(2, 2, 2);
    Begin();
    EXPECT_TRUE(hints->_paused) << "paused until the intro has ended";
    // The wait covers the 0.5 second intro, which holds the timer, and then the 2 second timeout.
    ASSERT_TRUE(StepUntil([&] { return hints->IsHintBeingShown(); }, 300));
    EXPECT_EQ(hints->_objectOnHint.Get(), game->LatestGift()->GetSceneObject());
    Gift* gift = game->LatestGift();
    ASSERT_TRUE(gift->ClickAllowed());
    Tap();
    EXPECT_FALSE(hints->IsHintBeingShown()) << "the accepted tap interrupts the hint";
    // The timer is held while the ribbon leaves and runs again once the next tap is allowed, which
    // brings the hint back below.
    EXPECT_TRUE(hints->_paused);
    ASSERT_TRUE(StepUntil([&] { return hints->IsHintBeingShown(); }, 300));
    // The intro has already been counted, so the replay is measured from this number and not from
    // zero.
    const int shown = hub->Count("showMegafone");
    // Both presses come without a frame between them, so the second finds the flag that the first
    // one raised and is dropped.
    GameEventManager::TriggerButtonRepetitionClick();
    GameEventManager::TriggerButtonRepetitionClick();
    Step();
    EXPECT_EQ(hub->Count("showMegafone"), shown + 1) << "one replay";
    ASSERT_TRUE(StepUntil([&] { return !voice->IsSoundPlaying(); }, 60));
    Step(2);
    // The replay's own callback asks for the repeat button, so that event comes last once the
    // voice has ended.
    EXPECT_EQ(hub->Events().back(), "showRepeat");
    // The first gift has taken one tap by now, so two are left for it; the second gift gets all
    // three.
    ASSERT_TRUE(OpenGift());
    ASSERT_TRUE(StepUntil([&] { return game->LatestGift() != nullptr; }, 60));
    ASSERT_TRUE(OpenGift());
    // With a limit of 2 the second gift is the last, and the finish follows the closing voice.
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 120));
    EXPECT_EQ(game->GiftsOpenedCount(), 2);
}

} // namespace
} // namespace GameContents::halvorensun_tap_1b56a197::test
