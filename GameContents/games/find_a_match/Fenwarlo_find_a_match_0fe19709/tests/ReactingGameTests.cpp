// The reacting-character game, played through the frame loop with taps on its pictures: the
// opening and each turn's timing, the shuffled places, right and wrong taps under the tap lock,
// the result graphic, the doubled closing pass and the end.
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0fe19709/FindMatch11Logic.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0fe19709/ModuleProfile.h"

#include "GameContents/kits/find_a_match/testing/TapSceneTest.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/tap/BaseTapHandler.h"
#include "GameContents/kits/toolkit/tap/TapComponent.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/tests/RecordingSound.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace GameContents::Fenwarlo_find_a_match_0fe19709::test {
namespace {

using namespace GameContents::Toolkit;
using Toolkit::test::RecordingSound;

// Plays FindMatch11Logic in a running scene and reads its timing from sound: each animation entry,
// task and tween has a clip with its own name, so the frame in which a clip is noted tells when
// the step got there. Game builds the template with its pictures, Play starts a runner on it, and
// Frames moves time on while filling `heard`, which Heard, FirstFrame and LastFrame read. Time
// should pass through Frames or a helper built on it, because a sound is dated when Frames next
// looks. The waits are checked in frames, 60 to a second.
class ReactingGameTest : public FindAMatch::test::TapSceneTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since the registration below needs its engine.
        TapSceneTest::SetUp();
        auto profile = ModuleProfile();
        // The recorder has to be in the profile before the module is registered from it; the frame
        // lists in `heard` are built from this object's `played` list.
        profile.sound = sound;
        module = RegisterModule(profile, "React.");
        RegisterGames(engine->GetRegistry(), module, "React.");
    }

    // A skeleton whose table entry i plays "tap" with the clip `<prefix><i>`: a started entry is
    // heard at once, a queued one when it begins.
    DynamicAnimationController* Graphic(const std::string& name, const std::string& prefix, int entries)
    {
        auto* obj = UiObject(name, {0, 300}, canvas->GetTransform());
        obj->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
            engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        auto* controller = module->Add<DynamicAnimationController>(obj);
        // Every entry plays the same animation, so only the clip name tells them apart: prefix "c"
        // with 15 entries gives c0 to c14.
        for (int i = 0; i < entries; ++i)
            controller->animations.push_back({"tap", 0, false, Clip(prefix + std::to_string(i), 0.05f)});
        return controller;
    }

    // The game over `n` pictures, each lifted above its own slot; the runner is made, not started.
    FindMatch11Logic* Game(int n)
    {
        auto* step = MakeStep<FindMatch11Logic>("FindMatch11Logic", module.get());
        // Turn r opens with entry 3r and answers a right tap with 3r + 2, so three turns reach up
        // to 8. The tests below expect 9 to 14 at fixed moments, which is why the table needs 15
        // entries whatever `n` is.
        step->character = Graphic("Character", "c", 15);
        // One entry more than there are pictures: after the last turn the closing pass runs again
        // with index n.
        step->paint = Graphic("Paint", "p", n + 1);
        step->appear = Clip("appear", 0.05f);
        step->disappear = Clip("disappear", 0.05f);
        // One blueprint serves all the pictures. Its wrong answer is a slide of 0.2 s, long enough
        // for a test to tap again while the lock is held.
        auto* blueprint = module->Add<StandartTapHandler>(engine::SceneObject::Create("Blueprint"));
        blueprint->answerType = AnimationUtility::TypeOfWrongAnswer::Slide;
        blueprint->animValue = 20;
        blueprint->duration = 0.2f;
        blueprint->loops = 1;
        blueprint->wrong = Clip("wrong", 0.05f);
        for (int k = 0; k < n; ++k) {
            step->tasks.push_back(Clip("task" + std::to_string(k), 0.2f));
            // Slots stand 300 apart: k = 0, 1, 2 gives x = -300, 0, 300. The picture hangs 500
            // above its slot in local terms, the height from which it later drops.
            auto* slot = UiObject("Slot" + std::to_string(k), {-300.0f + 300.0f * float(k), -100}, canvas->GetTransform());
            slots.push_back(slot->GetTransform());
            auto* obj = UiObject("Item" + std::to_string(k), {0, 500}, slot->GetTransform());
            obj->AddComponent<engine::Image>();
            auto* action = module->Add<FindMatch11TapAction>(obj);
            // The object is off while the tap component is added, so the blueprint is already in
            // place when it is switched on again.
            obj->SetActive(false);
            module->Add<TapComponent>(obj)->HandlerBlueprint = blueprint;
            obj->SetActive(true);
            // Index k ties a picture to its task clip, and turn k asks for it. The tests rely on
            // this when they tap k in turn k.
            step->tapActions.emplace_back(action);
            // Pictures and slots hang under the canvas, not under the step, so the running copy of
            // the step works on these same objects and the pointers stay usable in the tests.
            items.push_back(obj->GetTransform());
        }
        // Notes the voice's name and whether the step asked to wait for it. The callback is not
        // called here, so this listener never reports a voice as ended.
        module->voice.ActionPlayMessage += [this](engine::AudioClipPtr clip, bool wait, Callback) {
            voices.push_back((clip ? clip->Name() : std::string("none")) + (wait ? "(waited)" : ""));
        };
        return step;
    }

    // Starts the game's runner and steps until the running copy exists.
    FindMatch11Logic* Play(FindMatch11Logic* templ)
    {
        runner = Runner({templ}, 0, 1, module.get());
        Start(runner);
        // Frames rather than Step, so that sounds of the first two frames are dated correctly.
        Frames(2);
        // The running copy is the first child of the runner's holder. Null means that it has not
        // been made within two frames.
        auto* game = runner->holder->ChildCount() > 0
                         ? runner->holder->GetChild(0)->GetSceneObject()->GetComponent<FindMatch11Logic>()
                         : nullptr;
        return game;
    }

    // Steps frame by frame, noting the frame of every sound started.
    void Frames(int frames)
    {
        // `seen` lasts between calls, so each sound is noted once. A sound started by a direct
        // Click is dated by the next step: tapped in frame 100, its clip stands under 101. Tests
        // that measure from a tap allow for this one frame.
        for (int f = 0; f < frames; ++f) {
            Step(1);
            for (; seen < sound->played.size(); ++seen) heard[sound->played[seen]].push_back(Frame());
        }
    }
    // The condition is asked before each step and once more after the last, so a condition that
    // already holds costs no frame, and one that comes true in the final frame still counts.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames)
    {
        for (int f = 0; f < maxFrames; ++f) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Counts only what Frames has noted. To see a sound within the tap that starts it, ask the
    // recorder's own Count.
    int Heard(const std::string& clip) const
    {
        auto it = heard.find(clip);
        return it == heard.end() ? 0 : int(it->second.size());
    }
    // Gives -1 for a clip not heard yet, so a test should make sure of the clip before subtracting
    // frames.
    int FirstFrame(const std::string& clip) const
    {
        auto it = heard.find(clip);
        return it == heard.end() ? -1 : it->second.front();
    }
    int LastFrame(const std::string& clip) const
    {
        auto it = heard.find(clip);
        return it == heard.end() ? -1 : it->second.back();
    }
    // Calls the component directly, with no pointer event, so the tap lands between two frames and
    // whether it is taken depends on the module's lock.
    void Click(int k) { items[size_t(k)]->GetSceneObject()->GetComponent<TapComponent>()->Click(); }
    // Steps until turn `r` is open: its character entry has been heard and the lock is free.
    bool UntilTurnOpen(int r)
    {
        // Both halves are needed: the entry shows that this turn has come, the lock that its
        // opening is over. It serves turns 0 to 2 only, because 3r would be 9 for r = 3, and that
        // entry answers right taps.
        return FramesUntil([&] { return Heard("c" + std::to_string(3 * r)) > 0 && !module->tap.blocked; }, 600);
    }

    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<ModuleContext> module;
    GameLogic* runner = nullptr;
    std::vector<engine::Transform*> slots, items;
    std::vector<std::string> voices;
    // Clip name to the frames in which it was noted, in rising order, so the front is the first
    // and the back the latest.
    std::map<std::string, std::vector<int>> heard;
    // How many entries of the recorder's list have been moved into `heard`.
    size_t seen = 0;
};

TEST_F(ReactingGameTest, TheOpeningBindsThePicturesAThirdSecondApartAndTheFirstTurnWaitsAThirdOfTheLoad)
{
    // A fixed seed makes the shuffle the same in every run.
    engine::Random::InitState(3);
    auto* game = Play(Game(3));
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(Heard("c12"), 1) << "the character opens with entry 12";
    const int opened = FirstFrame("c12");
    ASSERT_TRUE(UntilTurnOpen(0));
    // Three bindings 0.3 s apart, then the opening's entry 2, then a sixth of a second.
    ASSERT_EQ(Heard("c2"), 1);
    // A gap of 0.3 s is 18 frames, so three of them make 54; the tolerance takes up the frame in
    // which a delay is noticed.
    EXPECT_NEAR(FirstFrame("c2") - opened, 54, 2);
    ASSERT_EQ(Heard("appear"), 3);
    const auto& drops = heard["appear"];
    // With delayForLoad at 0.5 s, a third of it is 0.5 / 3 * 60 = 10 frames.
    EXPECT_NEAR(drops[0] - FirstFrame("c2"), 10, 2) << "delayForLoad / 3 before the first turn";
    EXPECT_NEAR(drops[1] - drops[0], 18, 1);
    EXPECT_NEAR(drops[2] - drops[1], 18, 1);
    EXPECT_NEAR(FirstFrame("c0") - drops[2], 18, 1) << "entry 0 when the last picture has dropped";
    EXPECT_THAT(voices, ::testing::ElementsAre("task0")) << "the task voice, not waited for";
    EXPECT_EQ(game->current, 0);
    EXPECT_EQ(game->actionsLength, 3);
    // The hint list in array order, the current turn's picture first.
    ASSERT_EQ(module->hints.Targets().size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(module->hints.Targets()[size_t(k)].from.Get(), items[size_t(k)]);
    // Entry 0 may sound while the last picture is still falling, so the places are read only after
    // 40 more frames.
    Frames(40);
    for (auto* item : items) {
        EXPECT_NEAR(item->LocalPosition().x, 0, 1e-3f) << item->Name();
        EXPECT_NEAR(item->LocalPosition().y, -40, 1e-3f) << item->Name() << " landed in its place";
    }
}

TEST_F(ReactingGameTest, TheShuffleExchangesParentsAndEveryPictureKeepsItsLocalPlacement)
{
    engine::Random::InitState(5);
    auto* templ = Game(3);
    // Noted before the game starts, since the shuffle has run by the time the first drop is heard.
    std::vector<engine::Vector3> slotPlaces;
    for (auto* slot : slots) slotPlaces.push_back(slot->Position());
    items[1]->SetLocalScale({0.8f, 0.8f, 1});
    Play(templ);
    ASSERT_TRUE(FramesUntil([&] { return Heard("appear") > 0; }, 300));
    // Three different parents, each of them one of the three slots, together prove that the
    // pictures were exchanged and none was doubled or lost.
    std::set<engine::Transform*> parents;
    for (auto* item : items) {
        parents.insert(item->Parent());
        EXPECT_NE(std::find(slots.begin(), slots.end(), item->Parent()), slots.end()) << item->Name();
    }
    EXPECT_EQ(parents.size(), 3u) << "one picture per slot";
    for (size_t s = 0; s < slots.size(); ++s)
        EXPECT_LT(engine::Vector3::Distance(slots[s]->Position(), slotPlaces[s]), 1e-3f) << "the slots stay where they are";
    EXPECT_NEAR(items[1]->LocalScale().x, 0.8f, 1e-4f) << "the local scale goes with the picture";
    // With this seed the places do change.
    bool moved = false;
    // The last digit of a picture's name is its home slot: "Item2" started under slots[2].
    for (auto* item : items) moved = moved || item->Parent() != slots[size_t(item->Name().back() - '0')];
    EXPECT_TRUE(moved);
}

TEST_F(ReactingGameTest, TapsDuringAnOpeningAreIgnoredAndWrongTapsMakeTheCharacterAnswer)
{
    engine::Random::InitState(3);
    auto* game = Play(Game(3));
    // Stops at the first of three drops, so two more are still to come and the opening is certain
    // to hold the lock.
    ASSERT_TRUE(FramesUntil([&] { return Heard("appear") == 1; }, 300));
    EXPECT_TRUE(module->tap.blocked) << "the lock holds while the pictures drop";
    Click(0);
    Frames(2);
    EXPECT_EQ(Heard("c9"), 0) << "even the right picture is ignored";
    EXPECT_EQ(Heard("c14"), 0);
    ASSERT_TRUE(UntilTurnOpen(0));

    // A wrong picture: the character plays 14 (13 queued), the picture shakes, the lock frees.
    const float restX = items[1]->LocalPosition().x;
    // Turn 0 asks for picture 0, so pictures 1 and 2 are both wrong here.
    Click(1);
    // The recorder is asked directly because `heard` learns of the sound only with the next frame.
    EXPECT_EQ(sound->Count("c14"), 1) << "at once, within the tap";
    Frames(3);
    EXPECT_EQ(Heard("c14"), 1);
    EXPECT_EQ(sound->Count("wrong"), 1);
    EXPECT_GT(std::abs(items[1]->LocalPosition().x - restX), 1.0f) << "the wrong picture shakes";
    EXPECT_TRUE(module->tap.blocked) << "the shake holds the lock";
    Click(2);
    Frames(1);
    EXPECT_EQ(Heard("c14"), 1) << "a tap during the shake does nothing";
    ASSERT_TRUE(FramesUntil([&] { return !module->tap.blocked; }, 60));
    EXPECT_NEAR(items[1]->LocalPosition().x, restX, 1e-3f);

    // The right one: entry 2 and 9 with 11 and 13 queued, the result graphic's entry 0.
    Click(0);
    Frames(1);
    EXPECT_EQ(Heard("c2"), 2) << "3r + 2 for turn 0, after the opening's own";
    EXPECT_EQ(Heard("c9"), 1);
    EXPECT_EQ(Heard("p0"), 1);
    EXPECT_EQ(game->current, 1);
    EXPECT_TRUE(module->tap.blocked) << "the closing pass and the next opening hold the lock";
    ASSERT_EQ(module->hints.Targets().size(), 2u);
    EXPECT_EQ(module->hints.Targets()[0].from.Get(), items[1]) << "the next turn's picture leads the hints";

    // An earlier turn's picture is wrong from now on.
    ASSERT_TRUE(UntilTurnOpen(1));
    // The opening takes 0.5 s of delay and three drops 0.3 s apart, 1.4 s or 84 frames. Measuring
    // from c9, noted one frame after the tap, stays within the tolerance.
    EXPECT_NEAR(FirstFrame("c3") - FirstFrame("c9"), int(std::lround((0.5 + 0.9) * 60)), 3)
        << "the full delayForLoad before a later turn, then the three drops";
    Click(0);
    Frames(2);
    EXPECT_EQ(Heard("c14"), 2);
    EXPECT_EQ(game->current, 1);
}

TEST_F(ReactingGameTest, TheClosingPassAndTheNextTurnFallDueTogetherAndThePicturesDropFromAbove)
{
    engine::Random::InitState(3);
    Play(Game(3));
    ASSERT_TRUE(UntilTurnOpen(0));
    // Lets the last drop land, so that the scale and place changes seen below come from the tap
    // alone.
    Frames(40);
    Click(0);
    const int tapped = Frame();
    Frames(1);
    EXPECT_NEAR(items[0]->LocalScale().x, 1.0f, 0.2f);
    Frames(20);
    for (auto* item : items) EXPECT_NEAR(item->LocalScale().x, 0.0f, 1e-3f) << item->Name() << " shrank away";
    ASSERT_TRUE(FramesUntil([&] { return Heard("disappear") > 0; }, 60));
    EXPECT_NEAR(FirstFrame("disappear") - tapped, 30, 1) << "0.5 s after the tap";
    // The same frame: the closing pass lifted every picture, and the next turn dropped the first.
    EXPECT_EQ(Heard("appear"), 4) << "the next turn's first drop in the frame of the lift";
    EXPECT_EQ(FirstFrame("disappear"), LastFrame("appear"));
    // Drops follow each other 18 frames apart, so three frames on only one picture can have left
    // the top.
    Frames(3);
    // Each picture starts its drop from the lifted place: the first is on its way down, the
    // others still wait up there.
    int falling = 0, waiting = 0;
    for (auto* item : items) {
        const float y = item->LocalPosition().y;
        // A drop runs from 500 to -40. Limits one unit inside each end count a picture only while
        // it is really between them.
        if (y < 499 && y > -39) ++falling;
        if (std::abs(y - 500) < 1e-3f) ++waiting;
    }
    EXPECT_EQ(falling, 1);
    EXPECT_EQ(waiting, 2);
    ASSERT_TRUE(UntilTurnOpen(1));
    Frames(40);
    for (auto* item : items) {
        EXPECT_NEAR(item->LocalPosition().y, -40, 1e-3f) << item->Name();
        EXPECT_NEAR(item->LocalScale().x, 1.0f, 1e-3f) << item->Name() << " back to full size";
    }
}

TEST_F(ReactingGameTest, AfterTheLastTurnTheClosingRunsTwiceAndTheCharacterClosesSixSecondsLater)
{
    engine::Random::InitState(3);
    auto* game = Play(Game(3));
    // The anchor is shared, so its flag can still be read after the step itself has been
    // destroyed.
    const std::shared_ptr<engine::detail::Anchor> alive = game->GetAnchor();
    for (int r = 0; r < 3; ++r) {
        ASSERT_TRUE(UntilTurnOpen(r)) << r;
        Click(r);
        Frames(1);
    }
    // One frame has been stepped since the tap, so the tap's own frame is one back.
    const int lastTap = Frame() - 1;
    // Searched as a whole list, because entry 11 is also queued after right taps in the earlier
    // turns and its first frame would not be the one wanted.
    const auto& elevens = heard["c11"];
    EXPECT_NE(std::find(elevens.begin(), elevens.end(), lastTap + 1), elevens.end())
        << "3n + 2 of the second pass is entry 11, started with the tap";
    EXPECT_EQ(Heard("p2"), 1);
    EXPECT_EQ(Heard("p3"), 1) << "the second pass plays the result graphic's entry n";
    // Turns 0 and 1 give one closing sound each and the last turn gives two, so the double pass is
    // found at places 2 and 3.
    ASSERT_TRUE(FramesUntil([&] { return Heard("disappear") == 4; }, 60));
    const auto& lifts = heard["disappear"];
    EXPECT_EQ(lifts[2], lifts[3]) << "the two passes lift the pictures in one frame";
    EXPECT_NEAR(lifts[3] - lastTap, 30, 1);
    // The wait is six seconds, 360 frames, and 500 leaves room beyond it. FramesUntil stops in the
    // very frame of the finish, which lets the next check compare with Frame().
    ASSERT_TRUE(FramesUntil([&] { return hub->Count("finish") > 0; }, 500));
    EXPECT_EQ(FirstFrame("c10"), Frame()) << "entry 10 starts in the frame the step ends";
    EXPECT_NEAR(FirstFrame("c10") - lastTap, 360, 2);
    EXPECT_EQ(log->Count("EndGameLevel"), 1);
    EXPECT_TRUE(module->tap.blocked) << "the lock stays set at the end";
    Frames(2);
    EXPECT_FALSE(alive->alive);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(ReactingGameTest, AClosingPassOnTheModulesRunnerOutlivesItsStep)
{
    engine::Random::InitState(3);
    auto* game = Play(Game(2));
    ASSERT_TRUE(UntilTurnOpen(0));
    Click(0);
    Frames(1);
    // The step goes (its game left) while the tap's closing pass waits on the module's runner.
    engine::Object::Destroy(game->GetSceneObject());
    // The pass is due 30 frames after the tap, so 40 are enough to see it happen.
    Frames(40);
    EXPECT_EQ(Heard("disappear"), 1) << "the pass goes on without its step";
    EXPECT_NEAR(items[0]->LocalPosition().y, 500, 1e-3f);
    // Turn 1 would open about 84 frames after the tap. By now more than 160 have gone by, so
    // silence from c3 means that the turn is not coming.
    Frames(120);
    EXPECT_EQ(Heard("c3"), 0) << "the step's own next turn went with it";
    EXPECT_EQ(hub->Count("finish"), 0);
}

TEST_F(ReactingGameTest, WithOnePictureTheFirstAcceptedTapEndsTheGame)
{
    // No seed is set, since a single picture has nothing to change places with.
    Play(Game(1));
    ASSERT_TRUE(UntilTurnOpen(0));
    Click(0);
    Frames(1);
    ASSERT_TRUE(FramesUntil([&] { return hub->Count("finish") > 0; }, 500));
    // With n = 1 the first pass plays entry 3 * 0 + 2 = 2 and the second 3 * 1 + 2 = 5.
    EXPECT_EQ(Heard("c5"), 1) << "the second pass's 3n + 2";
    EXPECT_EQ(Heard("p1"), 1);
    EXPECT_EQ(Heard("c10"), 1);
}

TEST_F(ReactingGameTest, ADisabledStepNoLongerAnswersWrongTaps)
{
    auto* game = Play(Game(2));
    ASSERT_TRUE(UntilTurnOpen(0));
    // Raised by hand, with no picture tapped, so the answer can come only from the step's own
    // listener.
    module->tap.standardWrong.Raise();
    Frames(1);
    EXPECT_EQ(Heard("c14"), 1);
    // Only the step is switched off; its object and the module's event stay, so the unchanged
    // count below shows that the step has stopped listening.
    game->SetEnabled(false);
    module->tap.standardWrong.Raise();
    Frames(1);
    EXPECT_EQ(Heard("c14"), 1);
}

TEST_F(ReactingGameTest, AStepWithoutPicturesEndsItsLevelAtOnce)
{
    // Nothing is filled in, neither pictures nor characters, so the step has to notice the empty
    // list before it uses the rest.
    auto* step = MakeStep<FindMatch11Logic>("Empty", module.get());
    // Started without Play, which would look for a running copy that may already be gone.
    runner = Runner({step}, 0, 1, module.get());
    Start(runner);
    ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 10));
    EXPECT_TRUE(log->Contains("no tap items"));
}

} // namespace
} // namespace GameContents::Fenwarlo_find_a_match_0fe19709::test
