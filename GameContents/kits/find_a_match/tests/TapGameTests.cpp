// The tap games played through the frame loop with simulated taps on their buttons.
#include "GameContents/kits/find_a_match/FindAMatchRegistration.h"
#include "GameContents/kits/find_a_match/FindMatch3Logic.h"
#include "GameContents/kits/find_a_match/FindMatch5Logic.h"
#include "GameContents/kits/find_a_match/FindMatchCharacterSteps.h"
#include "GameContents/kits/find_a_match/FindMatchTapHandlers.h"
#include "GameContents/kits/find_a_match/SingleTapLogicTasksPlayer.h"

#include "GameContents/kits/find_a_match/testing/TapSceneTest.h"
#include "GameContents/kits/toolkit/tap/TapComponent.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/tests/RecordingSound.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/anim/SkeletonClip.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/testing/CaseNames.h"

namespace GameContents::FindAMatch::test {
namespace {

using namespace GameContents::Toolkit;
using Toolkit::test::KitTest;
using Wrong = AnimationUtility::TypeOfWrongAnswer;

// Base of the tap game tests. Blueprint makes a handler, Item a button that taps with it, and the
// step builders below put items and characters into a game that PlayStep starts. Components are
// added through `context`, so a derived fixture that replaces `context` moves all these helpers to
// its own module.
class TapGameTest : public TapSceneTest {
protected:
    void SetUp() override
    {
        TapSceneTest::SetUp();
        RegisterFamily(engine->GetRegistry(), context, "");
        // The listener hangs on this context's voice. A fixture that registers another module has
        // to subscribe again, or `said` stays empty for it.
        context->voice.ActionPlayMessage.Add([this](engine::AudioClipPtr clip, bool, Callback) {
            if (clip) said.push_back(clip->Name());
        });
    }

    // Makes a handler on an object of its own for items to use as their blueprint. The shared
    // shake values give the 0.8 s wrong-answer shake, 48 frames at 60 a second, that the frame
    // counts in the tests are built on.
    template <class H>
    H* Blueprint(Wrong answer = Wrong::Slide)
    {
        auto* handler = context->Add<H>(engine::SceneObject::Create("HandlerBlueprint"));
        handler->answerType = answer;
        handler->animValue = 10;
        handler->duration = 0.4f;
        handler->loops = 1;
        return handler;
    }

    // Builds a tappable item at `x` on the canvas, with `children` pictures named after it. The
    // builders hand the same blueprint to all items of a step.
    template <class A>
    A* Item(const std::string& name, float x, BaseTapHandler* blueprint, int children = 0)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, canvas->GetTransform());
        static_cast<engine::RectTransform*>(obj->GetTransform())
            ->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {100, 100});
        obj->AddComponent<engine::Image>();
        obj->AddComponent<engine::Button>();
        // The child pictures take no raycasts, so a simulated tap on the item meets the item's own
        // image and button.
        for (int i = 0; i < children; ++i)
            engine::SceneObject::CreateWith<engine::RectTransform>(name + "Child" + std::to_string(i), obj->GetTransform())
                ->AddComponent<engine::Image>()
                ->SetRaycastTarget(false);
        auto* action = context->Add<A>(obj);
        // The object is switched off while the TapComponent is added, so that HandlerBlueprint is
        // already set when the object becomes active again. Keep this order when adding more
        // set-up to the component.
        obj->SetActive(false);
        context->Add<TapComponent>(obj)->HandlerBlueprint = blueprint;
        obj->SetActive(true);
        return action;
    }

    // A character whose every entry is a half-second animation, so each completion comes.
    DynamicAnimationController* Character(int entries)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Character", canvas->GetTransform());
        obj->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
            engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        auto* controller = context->Add<DynamicAnimationController>(obj);
        // The entries are all alike and have no sound. What matters is their number: a step that
        // plays entry 21 needs at least 22 of them, and a test can ask for an entry past the end
        // on purpose.
        for (int i = 0; i < entries; ++i) controller->animations.push_back({"tap", 0, false, nullptr});
        return controller;
    }


    // A cloud step over `n` targets, each with its own picture.
    FindMatch3Logic* Cloud(int n, BaseTapHandler* blueprint, int indexOfAction = 0)
    {
        // The targets stand 200 apart from -300, so three of them are at -300, -100 and 100. Being
        // 100 wide they do not overlap, and a tap reaches the one it is meant for.
        auto* step = MakeStep<FindMatch3Logic>("FindMatch3Logic");
        auto* cloud = engine::SceneObject::CreateWith<engine::RectTransform>("Cloud", canvas->GetTransform());
        step->cloudTransform = cloud->GetTransform();
        step->cloudImage = cloud->AddComponent<engine::Image>();
        step->cloudImage->SetRaycastTarget(false);
        step->cloudAnimationDuration = 0.2f;
        // The cloud starts at scale zero, so that its growing over 0.2 s, 12 frames, is what makes
        // it visible.
        cloud->GetTransform()->SetLocalScale(engine::Vector3::Zero());
        for (int i = 0; i < n; ++i) {
            auto* target = Item<FindMatch3TapAction>("Target" + std::to_string(i), -300.0f + 200.0f * float(i), blueprint);
            target->controller = Character(1);
            target->indexOfAction = indexOfAction;
            // A fresh sprite object for every target lets a test tell by pointer whose picture the
            // cloud shows.
            target->sprite = std::make_shared<engine::Sprite>();
            // A target's place in this list is the number that `indeces` refers to once the step
            // is played.
            step->tapActions.emplace_back(target);
        }
        return step;
    }


    // A door step over two doors, not yet played.
    FindMatch5Logic* DoorStep(FindMatch5Handler* blueprint)
    {
        // The seven character entries are 0 to 6, and a found door reacts with entry 5. Of a
        // door's two children, the first is active while the door is open, and the second is the
        // item behind it, which goes once it has been found.
        auto* step = MakeStep<FindMatch5Logic>("FindMatch5Logic");
        step->character = Character(7);
        for (int i = 0; i < 2; ++i) {
            auto* door = Item<FindMatch5TapAction>("Door" + std::to_string(i), -200.0f + 400.0f * float(i), blueprint, 2);
            door->character = step->character;
            door->indexOfAction = 5;
            step->tapActions.emplace_back(door);
        }
        return step;
    }
    // The door step played until the doors have closed and the first item is asked.
    FindMatch5Logic* Doors(FindMatch5Handler* blueprint)
    {
        // Runs 290 frames in all: 36 for the items to appear, 180 for the three-second wait, 36
        // for them to hide and 38 for the first load's delay. Stopping earlier would send the
        // first tap into the opening. Anything set on the blueprint must be set before this call.
        auto* step = PlayStep(DoorStep(blueprint));
        Step(36 + 180 + 36 + 38);
        return step;
    }

    // A speaking step over two items (each with its hint child), asking with voice pairs, not yet
    // played.
    FindMatch2_21_Logic* Speaking()
    {
        // Character entry 21 closes this game, hence the 22 entries. The voices lie flat in pairs,
        // so item i asks with tasks[2i] and repeats with tasks[2i + 1]; item 1, for instance, uses
        // "ask1" and "again1" at places 2 and 3.
        auto* blueprint = Blueprint<FindMatch2_21_Handler>();
        auto* step = MakeStep<FindMatch2_21_Logic>("FindMatch2_21_Logic");
        step->character = Character(22);
        step->task = Clip("task", 0.1f);
        step->tasks = {Clip("ask0", 0.1f), Clip("again0", 0.1f), Clip("ask1", 0.1f), Clip("again1", 0.1f)};
        for (int i = 0; i < 2; ++i) {
            auto* target = Item<FindMatch2_21_TapAction>("Item" + std::to_string(i), -200.0f + 400.0f * float(i), blueprint, 1);
            target->controller = Character(1);
            target->character = step->character;
            target->indexOfAction = 4;
            target->current = i;
            step->tapActions.emplace_back(target);
        }
        return step;
    }

    // A feeding step over two foods, each fed with the character's entry `indexOfFeed`, asking with
    // voice pairs, not yet played.
    FindTheMatch2GameLogic* Feeding(int indexOfFeed)
    {
        // The character has entries 0 to 20, so an `indexOfFeed` of 2 can play and one of 99
        // cannot. There is no opening voice, unlike in the speaking step, so the first clip heard
        // is already a question.
        auto* blueprint = Blueprint<FindTheMatch2Handler>();
        auto* step = MakeStep<FindTheMatch2GameLogic>("FindTheMatch2GameLogic");
        step->character = Character(21);
        step->tasks = {Clip("ask0", 0.1f), Clip("again0", 0.1f), Clip("ask1", 0.1f), Clip("again1", 0.1f)};
        for (int i = 0; i < 2; ++i) {
            auto* target = Item<FindTheMatch2TapAction>("Food" + std::to_string(i), -200.0f + 400.0f * float(i), blueprint, 1);
            target->controller = Character(1);
            target->character = step->character;
            target->indexOfFeed = indexOfFeed;
            step->tapActions.emplace_back(target);
        }
        return step;
    }

    // Names of the clips sent to the voice, in the order they came and with repeats kept. Messages
    // without a clip leave no trace here.
    std::vector<std::string> said;
};

TEST_F(TapGameTest, TheCloudShowsAndTheVoicesSayTheItemThatIsAcceptedAlsoWhenShuffled)
{
    // A set seed makes the shuffle the same on every run.
    engine::Random::InitState(5);
    auto* player = context->Add<SingleTapLogicTasksPlayer>(engine::SceneObject::Create("TasksPlayer"));
    player->tasks = {Clip("first", 0.1f), Clip("second", 0.1f), Clip("third", 0.1f)};
    auto* step = Cloud(3, Blueprint<StandartTapHandler>());
    step->shuffleRequired = true;
    step = PlayStep(step);
    for (int k = 0; k < 3; ++k) {
        // `indeces[k]` turns the asked position k into a place in `tapActions`. The cloud's
        // picture follows the target found this way, while the player's voices come in the order
        // of its own list.
        auto* asked = step->tapActions[size_t(step->indeces[size_t(k)])].Get();
        EXPECT_EQ(step->cloudImage->GetSprite(), asked->sprite) << "item " << k;
        // The 45 frames cover the half-second reaction, 30 frames, and the 12 frames in which the
        // next cloud grows, so the following tap meets a loaded item.
        TapOn(asked, 45);
    }
    Step(5);
    EXPECT_EQ(said, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(TapGameTest, AMissingReactionIsLoggedAndTheStepGoesOn)
{
    // Each target's character has a single entry, so entry 7 does not exist. No completion can
    // come from it, and both the lock and the step's advance must manage without one.
    auto* step = Cloud(2, Blueprint<StandartTapHandler>(), 7);
    step = PlayStep(step);
    TapOn(step->tapActions[0].Get());
    EXPECT_TRUE(log->Contains("reaction 7 cannot play"));
    EXPECT_FALSE(context->tap.blocked);
    TapOn(step->tapActions[1].Get());
    Step(5);
    EXPECT_EQ(hub->Count("finish"), 1);
}

// One handler type with the lock state expected in the middle of its shake.
struct HandlerCase {
    const char* name;
    // A factory rather than a ready handler: the parameters are built before any fixture exists,
    // while a handler needs the engine and context that SetUp provides.
    std::function<BaseTapHandler*(TapGameTest&)> make;
    bool lockedDuringShake;
};

class HandlerVariantTest : public TapGameTest, public ::testing::WithParamInterface<HandlerCase> {
public:
    // Blueprint is protected in TapGameTest, so the case lambdas, which are not members, could not
    // call it. This public wrapper opens it to them.
    template <class H>
    H* Make()
    {
        return Blueprint<H>();
    }
};

TEST_P(HandlerVariantTest, AWrongTapShakesAndHoldsTheLockUnlessTheHandlerFreesIt)
{
    // The step is not shuffled, so item 0 is asked first and a tap on item 1 is wrong.
    auto* step = Cloud(2, GetParam().make(*this));
    step = PlayStep(step);
    int wrongs = 0;
    context->tap.standardWrong.Add([&] { ++wrongs; });
    // Two frames after the tap the 48-frame shake is still running, which is the moment where the
    // handlers differ.
    TapOn(step->tapActions[1].Get(), 2);
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(context->tap.blocked, GetParam().lockedDuringShake);
    Step(50); // a 0.8 s slide
    EXPECT_FALSE(context->tap.blocked) << "free once the shake is over";
    EXPECT_FALSE(context->hints.IsWaiting()) << "the hints keep running after a wrong tap";
    // Both items are then found in order, which shows that the wrong tap neither advanced the step
    // nor spoiled its taps.
    TapOn(step->tapActions[0].Get(), 45);
    TapOn(step->tapActions[1].Get(), 45);
    EXPECT_EQ(hub->Count("finish"), 1);
}

using ::engine::testing::PrintTo; // cases print by their fields
// All four handlers run on the same cloud game items, so the rows differ in the handler alone. Of
// these, FindMatch6Handler is the one that leaves the taps free during the shake.
INSTANTIATE_TEST_SUITE_P(
    Handlers, HandlerVariantTest,
    ::testing::Values(
        HandlerCase{"FindMatch6", [](TapGameTest& t) -> BaseTapHandler* {
                        // The cast holds because `make` is called from a HandlerVariantTest body,
                        // with that fixture passed as the argument.
                        return static_cast<HandlerVariantTest&>(t).Make<FindMatch6Handler>();
                    }, false},
        HandlerCase{"FindMatch2_21", [](TapGameTest& t) -> BaseTapHandler* {
                        return static_cast<HandlerVariantTest&>(t).Make<FindMatch2_21_Handler>();
                    }, true},
        HandlerCase{"FindMatch2_34", [](TapGameTest& t) -> BaseTapHandler* {
                        return static_cast<HandlerVariantTest&>(t).Make<FindMatch2_34_Handler>();
                    }, true},
        HandlerCase{"FindTheMatch2WithoutCharacter", [](TapGameTest& t) -> BaseTapHandler* {
                        return static_cast<HandlerVariantTest&>(t).Make<FindTheMatch2Handler>();
                    }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapGameTest, TheCharacterVariantIgnoresTapsWhileItLoadsTheNextItem)
{
    auto* blueprint = Blueprint<FindMatch2_34_Handler>();
    auto* step = MakeStep<FindMatch2_34_Logic>("FindMatch2_34_Logic");
    // Three entries are enough here: the items react with entry 1 and idle with entry 2.
    step->character = Character(3);
    step->tasks = {Clip("ask0", 0.1f), Clip("again0", 0.1f), Clip("ask1", 0.1f), Clip("again1", 0.1f)};
    for (int i = 0; i < 2; ++i) {
        auto* target = Item<FindMatch2_34_TapAction>("Item" + std::to_string(i), -200.0f + 400.0f * float(i), blueprint);
        target->character = step->character;
        target->indexOfAction = 1;
        target->indexOfIdle = 2;
        step->tapActions.emplace_back(target);
    }
    step = PlayStep(step);
    // The first item loads after 180 frames, so 188 is eight frames into its half second of
    // loading. The 30 frames that follow reach 218, past the end at 210.
    Step(180 + 8);
    EXPECT_TRUE(context->tap.blocked) << "half a second of loading";
    Step(30);
    EXPECT_FALSE(context->tap.blocked);
    TapOn(step->tapActions[0].Get(), 80);
    EXPECT_EQ(step->current, 1);
    EXPECT_EQ(step->tapActions[0]->GetSceneObject()->GetComponent<engine::Image>(), nullptr)
        << "a found item loses its picture";
    // The next item loads for half a second as well, and a tap before its 30 frames are over would
    // be ignored.
    Step(35);
    TapOn(step->tapActions[1].Get(), 80);
    EXPECT_EQ(hub->Count("finish"), 1);
    // Only the first voice of each pair is expected; the second is handed over as the repeat by a
    // different message, which `said` does not listen to.
    EXPECT_EQ(said, (std::vector<std::string>{"ask0", "ask1"}));
}

TEST_F(TapGameTest, ADoorOpensOnAWrongTapAndClosesAfterItsShake)
{
    auto* step = Doors(Blueprint<FindMatch5Handler>());
    // The asked door is looked up through `indeces`, so the test holds for either order of the two
    // doors.
    auto* asked = step->tapActions[size_t(step->indeces[0])].Get();
    auto* other = step->tapActions[size_t(step->indeces[1])].Get();
    EXPECT_FALSE(other->GetTransform()->GetChild(0)->GetSceneObject()->ActiveSelf()) << "the doors are closed";
    TapOn(other, 2);
    EXPECT_TRUE(other->GetTransform()->GetChild(0)->GetSceneObject()->ActiveSelf());
    // Together with the two frames of the tap this is 52 frames, just past the 48 of the shake,
    // after which the door must be shut again.
    Step(50);
    EXPECT_FALSE(other->GetTransform()->GetChild(0)->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(step->current, 0);
    TapOn(asked, 80);
    EXPECT_EQ(step->current, 1);
    // Before the find the door has three children: the two from DoorStep and its copy of the
    // handler. Two are left because the item behind the door is gone.
    EXPECT_EQ(asked->GetTransform()->ChildCount(), 2) << "the found item is gone (the handler copy stays)";
    Step(40);
    TapOn(other, 80);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(TapGameTest, ADoorClosesAgainAfterTheReactionOfItsFoundItem)
{
    auto* blueprint = Blueprint<FindMatch5Handler>();
    // The two door voices have different names, so the last played clip tells which way the door
    // moved last.
    blueprint->doorOpen = Clip("doorOpen", 0.1f);
    blueprint->doorClose = Clip("doorClose", 0.1f);
    auto* step = Doors(blueprint);
    auto* asked = step->tapActions[size_t(step->indeces[0])].Get();
    // A Ref turns false once its object is destroyed, so it can be asked about the item after the
    // reaction; a plain pointer would dangle there.
    engine::Ref<engine::Transform> behind(asked->GetTransform()->GetChild(1));
    TapOn(asked, 2);
    EXPECT_TRUE(asked->GetTransform()->GetChild(0)->GetSceneObject()->ActiveSelf()) << "open while it reacts";
    EXPECT_TRUE(context->tap.blocked);
    EXPECT_EQ(context->lastPlayedClip.lock()->Name(), "doorOpen");
    Step(60); // the half-second reaction
    EXPECT_EQ(step->current, 1);
    EXPECT_FALSE(behind) << "the found item behind the door is gone";
    // The handler copy is also a child of the door and may stay active. All other children must be
    // inactive for the door to count as shut.
    for (auto* child : asked->GetTransform()->Children()) {
        const bool handler = child->GetSceneObject()->GetComponent<BaseTapHandler>() != nullptr;
        EXPECT_TRUE(handler || !child->GetSceneObject()->ActiveSelf()) << child->Name();
    }
    EXPECT_EQ(context->lastPlayedClip.lock()->Name(), "doorClose");
    EXPECT_FALSE(context->hints.IsWaiting()) << "the hints go on once the door is shut";
    Step(30);
    EXPECT_FALSE(context->tap.blocked);
}

TEST_F(TapGameTest, TheSpeakingCharacterAsksWithVoicePairsAndClosesAfterTheLastItem)
{
    std::vector<std::string> repeats;
    // The second voice of a pair arrives through this message, as the clip to repeat, and is not
    // played when the question is asked.
    context->voice.ActionSilentSetMessage.Add([&](engine::AudioClipPtr clip) { repeats.push_back(clip->Name()); });
    auto* step = PlayStep(Speaking());
    // The items' first children are the hints.
    ASSERT_EQ(context->hints.Targets().size(), 2u);
    EXPECT_EQ(context->hints.Targets()[0].from.Get(), step->tapActions[0]->GetTransform()->GetChild(0));
    EXPECT_EQ(said, (std::vector<std::string>{"task"}));
    // The question is due at frame 180. The checks at 175 and 185 frames close in on it from both
    // sides, so both a missing wait and a longer one would fail.
    Step(175);
    EXPECT_EQ(said, (std::vector<std::string>{"task"})) << "the first item is asked after 3 s";
    Step(10);
    EXPECT_EQ(said, (std::vector<std::string>{"task", "ask0"}));
    EXPECT_EQ(repeats, (std::vector<std::string>{"again0"}));
    // Waits out the half second of loading, during which a tap would not count.
    Step(35);

    // A wrong tap shakes the other item's picture, not the item.
    auto* other = step->tapActions[1].Get();
    // The child is the item's picture as well as the start of its hint. Its position is local to
    // the item, so it rests at x = 0 and any other value means it is shaking.
    auto* picture = other->GetTransform()->GetChild(0);
    const float itemX = other->GetTransform()->LocalPosition().x;
    // Eight frames are well inside the shake. With the 45 that follow, 53 have passed, more than
    // its 48, so the next tap is taken again.
    TapOn(other, 8);
    EXPECT_NE(picture->LocalPosition().x, 0.0f);
    EXPECT_EQ(other->GetTransform()->LocalPosition().x, itemX);
    Step(45); // the 0.8 s shake holds the lock
    EXPECT_EQ(step->current, 0);

    auto* found = step->tapActions[0].Get();
    // Looks at the item 20 frames after the tap, between the end of its picture's fade and the end
    // of the half-second reaction at 30.
    TapOn(found, 20);
    EXPECT_NEAR(found->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<engine::Image>()->Color().a, 0.0f, 1e-3f);
    EXPECT_EQ(found->GetTransform()->GetSiblingIndex(), found->GetTransform()->Parent()->ChildCount() - 1)
        << "drawn on top once its picture has faded";
    EXPECT_EQ(context->hints.Targets().size(), 1u);
    Step(70);
    EXPECT_EQ(step->current, 1);
    EXPECT_EQ(said.back(), "ask1");
    TapOn(other, 45);
    EXPECT_EQ(hub->Count("finish"), 0) << "entry 21 closes first";
    // The closing entry lasts 30 frames like the others, so 40 more are enough for the step to
    // report its finish.
    Step(40);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(TapGameTest, TheFeedingCharacterAsksOnceItsOpeningEndsAndClosesAfterTheLastItem)
{
    engine::Random::InitState(3);
    auto* step = Feeding(2);
    step->shuffleRequired = true;
    step = PlayStep(step);
    // The opening takes 30 frames, and 35 is far below the 180 of the speaking game's wait.
    Step(35);
    ASSERT_EQ(said.size(), 1u) << "asked when the half-second opening ended, not after 3 s";
    // In this form the voice goes by the target's place in the list: if target 1 is asked first,
    // "ask1" is heard first. The slim form goes by the asked position instead.
    EXPECT_EQ(said[0], "ask" + std::to_string(step->indeces[0])) << "the voice of the target that is accepted";
    EXPECT_EQ(context->hints.Targets().size(), 2u);
    TapOn(step->tapActions[size_t(step->indeces[0])].Get(), 40);
    EXPECT_EQ(context->hints.Targets().size(), 1u) << "its first child's hint went with it";
    EXPECT_EQ(said.back(), "ask" + std::to_string(step->indeces[1]));
    TapOn(step->tapActions[size_t(step->indeces[1])].Get(), 40);
    EXPECT_EQ(hub->Count("finish"), 0) << "the closing entry plays first";
    Step(40);
    EXPECT_EQ(hub->Count("finish"), 1);
}


// The speaking, holding and feeding games in the slim form, on a module of their own.
class SlimTapGameTest : public TapGameTest {
protected:
    // Builds on the base set-up and then replaces `context` with a module of its own, so that the
    // inherited builders make slim components. The profile has to be complete before
    // RegisterModule is called with it.
    void SetUp() override
    {
        TapGameTest::SetUp();
        slim.voice.blockHook = true;
        slim.tap.handOver = TapSettings::HandOver::TwoCallbacks;
        slim.tap.wrongTapFreesLock = true;
        slim.tap.fadeInAtBinding = false;
        slim.families.Set(CharacterStepSettings{.slimForm = true});
        context = RegisterModule(slim, "Slim.");
        RegisterFamily(engine->GetRegistry(), context, "Slim.");
        // Callbacks are stored and not run, so a voice counts as played to its end only when a
        // test calls its callback. That lets a test look at the state while the voice is still
        // going.
        context->voice.ActionPlayMessage.Add([this](engine::AudioClipPtr clip, bool, Callback callback) {
            if (clip) said.push_back(clip->Name());
            if (callback) callbacks.push_back(callback);
        });
        context->voice.ActionBlock.Add([this](bool value) { blocks.push_back(value); });
    }
    // An event trigger with one entry on the item, to see it emptied.
    static engine::EventTrigger* Trigger(engine::Component* item)
    {
        // Call this with an item of the played step. The one entry gives the test something to see
        // removed; an empty list from the start would prove nothing.
        auto* trigger = item->GetSceneObject()->AddComponent<engine::EventTrigger>();
        trigger->Triggers().push_back(std::make_shared<engine::EventTrigger::Entry>());
        return trigger;
    }
    // Kept as a member so that tests and derived fixtures can change it and register further
    // modules of the same form.
    ToolkitProfile slim;
    std::vector<Callback> callbacks;
    // The values sent through ActionBlock, in order: true covers the screen and false uncovers it.
    std::vector<bool> blocks;
};

TEST_F(SlimTapGameTest, TheSpeakingGameWaitsTheHintsForItsOpeningAndCoversItsLoading)
{
    auto* step = PlayStep(Speaking());
    EXPECT_TRUE(context->hints.IsWaiting()) << "no hint while the opening voice plays";
    ASSERT_EQ(callbacks.size(), 1u);
    // Ends the opening voice by hand, which is the signal the hints are waiting for.
    callbacks[0]();
    EXPECT_FALSE(context->hints.IsWaiting()) << "back once the opening voice has been played";
    Step(185);
    EXPECT_EQ(said, (std::vector<std::string>{"task", "ask0"}));
    EXPECT_EQ(blocks, (std::vector<bool>{true})) << "the loading is covered";
    // Loading takes half a second, 30 frames, so the uncovering must have come by the 31st.
    Step(31);
    EXPECT_EQ(blocks, (std::vector<bool>{true, false})) << "uncovered after delayForLoad";
    auto* found = step->tapActions[0].Get();
    auto* trigger = Trigger(found);
    // Five frames are enough for the item's hint to be taken out, although its reaction has not
    // yet ended; the trigger and the advance are checked after 40 more.
    TapOn(found, 5);
    EXPECT_EQ(context->hints.Targets().size(), 1u) << "the item took its first child's hint out";
    Step(40);
    EXPECT_TRUE(trigger->Triggers().empty()) << "a found item gets no more taps";
    EXPECT_EQ(step->current, 1);
    ASSERT_GE(blocks.size(), 3u);
    EXPECT_TRUE(blocks[2]) << "Next covers the next loading";
    Step(40);
    TapOn(step->tapActions[1].Get(), 45);
    Step(40);
    EXPECT_EQ(hub->Count("finish"), 1);
    ASSERT_FALSE(blocks.empty());
    EXPECT_TRUE(blocks.back()) << "the blocker stays after the last item";
}

TEST_F(SlimTapGameTest, WithoutAVoiceQueueTheHintsResumeAtOnce)
{
    // A module of the same form whose scene holds no voice queue.
    context = RegisterModule(slim, "Quiet.");
    // The listeners added in SetUp belong to the earlier context, so nobody here could call a
    // voice callback back. Hints that waited for one would stay away for good.
    auto* step = MakeStep<FindMatch2_34_Logic>("FindMatch2_34_Logic");
    step->character = Character(14);
    auto* item = Item<FindMatch2_34_TapAction>("Sock", 0, Blueprint<FindMatch2_34_Handler>());
    item->character = step->character;
    step->tapActions.emplace_back(item);
    PlayStep(step);
    EXPECT_FALSE(context->hints.IsWaiting());
    EXPECT_TRUE(log->Contains("no voice queue; the hints resume at once"));
}

// The feeding game's found item waits the feed's length and frees the lock then; an item gone during the feed only frees the lock; a feed outside
// the character's table is logged and the step goes on.
TEST_F(SlimTapGameTest, TheFeedingGamesFoundItemAwaitsTheFeed)
{
    // One way for a feed to go: completed, cut short by the item's destruction, or unable to
    // start.
    struct Case {
        const char* what;
        int indexOfFeed;
        bool destroyDuringFeed;
    };
    const Case cases[] = {{"fed", 2, false}, {"gone", 2, true}, {"bad feed", 99, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* step = Feeding(c.indexOfFeed);
        step->character->_idle = "idle";
        step = PlayStep(step);
        Step(40);
        auto* found = step->tapActions[size_t(step->indeces[0])].Get();
        auto* trigger = Trigger(found);
        // Three frames in, a running feed must hold the lock, while the one that could not start
        // must already have freed it and moved the step on.
        TapOn(found, 3);
        if (c.indexOfFeed == 99) {
            EXPECT_FALSE(context->tap.blocked) << "a failed feed does not hold the lock";
            EXPECT_TRUE(log->Contains("the feed failed"));
            EXPECT_EQ(step->current, 1) << "the step goes on";
        } else if (c.destroyDuringFeed) {
            EXPECT_TRUE(context->tap.blocked);
            // Takes the item away in the middle of the feed. The lock must not depend on the item
            // surviving, or all further taps would be dead.
            engine::Object::Destroy(found->GetSceneObject());
            Step(2);
            EXPECT_FALSE(context->tap.blocked) << "the lock is freed";
            Step(40);
            EXPECT_EQ(step->current, 0) << "the step does not go on for a gone item";
        } else {
            EXPECT_TRUE(context->tap.blocked) << "held while the character eats";
            // With the three frames of the tap this makes 33, just past the feed's 30.
            Step(30);
            EXPECT_FALSE(context->tap.blocked) << "freed after the half-second feed";
            EXPECT_TRUE(trigger->Triggers().empty());
            EXPECT_EQ(step->current, 1) << "the found item's row and the next asking follow the feed";
        }
        // The next case starts on a clear screen.
        for (auto* root : engine::SceneManager::GetActiveScene()->GetRootSceneObjects())
            if (root != canvas && root->Name() != "Main Camera" && root->Name() != "EventSystem")
                engine::Object::Destroy(root);
        // The canvas itself is kept, so its children are removed one by one. Counting upward
        // relies on Destroy leaving them in place until the frames stepped below; if they went at
        // once, the list would shift and children would be skipped.
        for (int i = 0; i < canvas->GetTransform()->ChildCount(); ++i)
            engine::Object::Destroy(canvas->GetTransform()->GetChild(i)->GetSceneObject());
        context->tap.blocked = false;
        // The lock, hint targets and heard voices are shared by the cases, so leftovers would
        // count towards the next one.
        context->hints.ClearTargetsQueue();
        said.clear();
        Step(2);
    }
}

// An attachment controller that notes which slots it shows.
class NotedAttachments : public BaseAttachmentController {
public:
    // Slot names in the order they were shown. The overrides record and do nothing else, so no
    // skeleton is needed, and hiding leaves no entry.
    std::vector<std::string> shown;

protected:
    void SetValueShow(const std::string& slotName, const std::string&) override { shown.push_back(slotName); }
    void SetValueHide(const std::string&, const std::string&) override {}
};

// Shuffled slim games ask their items in the shuffled order, while the voices, the character's
// rows and the holding game's attachment go by the asked position, as their scenes lay them out.
class SlimShuffledTest : public SlimTapGameTest {
protected:
    // Prepares a shuffle that really changes the order, then registers another module of the slim
    // form whose sounds are recorded. The seed is set last before the test body, so a random draw
    // added between here and the step's own shuffle would change the order.
    void SetUp() override
    {
        SlimTapGameTest::SetUp();
        // A seed whose first asked item is not the first of the list.
        for (uint32_t seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            // Four of the six orders of three items start with something other than 0, so a
            // fitting seed turns up quickly. With item 0 first, asked position and list place
            // would agree at the first question and hide a mix-up.
            if (GameUtility::CreatingArrayWithShuffledIndices(3)[0] != 0) {
                // The trial shuffle has used up random numbers. Seeding again puts the generator
                // back, so the step draws the same order that was just accepted.
                engine::Random::InitState(seed);
                break;
            }
        }
        sound = std::make_shared<Toolkit::test::RecordingSound>();
        // The recorder has to be in the profile before the module is registered from it.
        slim.sound = sound;
        context = RegisterModule(slim, "Shuffled.");
        RegisterFamily(engine->GetRegistry(), context, "Shuffled.");
        context->voice.ActionPlayMessage.Add([this](engine::AudioClipPtr clip, bool, Callback) {
            if (clip) said.push_back(clip->Name());
        });
    }
    // A character whose row r plays the clip "row<r>".
    DynamicAnimationController* NamedRows(int rows)
    {
        // Naming each row's clip after its number makes the list of played sounds a record of
        // which character rows ran, and in what order.
        auto* character = Character(rows);
        for (int r = 0; r < rows; ++r) character->animations[size_t(r)].Clip = Clip("row" + std::to_string(r), 0.05f);
        return character;
    }
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        // `rfind("row", 0) == 0` is true only for names that begin with "row", which leaves out
        // the other sounds.
        for (const auto& name : sound->played)
            if (name.rfind("row", 0) == 0) rows.push_back(name);
        return rows;
    }
    // A shuffled step of `T` over the character `NamedRows(entries)`, with three voice pairs.
    template <class T>
    T* ShuffledStep(const std::string& name, int entries)
    {
        // The six voices lie as ask0, again0, ask1 and so on, so the asked position k speaks with
        // tasks[2k], whichever item is meant.
        auto* step = MakeStep<T>(name);
        step->character = NamedRows(entries);
        step->shuffleRequired = true;
        for (int i = 0; i < 3; ++i) {
            step->tasks.push_back(Clip("ask" + std::to_string(i), 0.1f));
            step->tasks.push_back(Clip("again" + std::to_string(i), 0.1f));
        }
        return step;
    }
    std::shared_ptr<Toolkit::test::RecordingSound> sound;
};

TEST_F(SlimShuffledTest, TheHoldingGameSpeaksAndShowsByTheAskedPosition)
{
    auto* step = ShuffledStep<FindMatch2_34_Logic>("FindMatch2_34_Logic", 14);
    auto* holder = engine::SceneObject::Create("Attachments");
    auto* attachments = context->Add<NotedAttachments>(holder);
    attachments->hideOnEnable = false;
    // The slots are numbered by asked position. With the order {2, 0, 1}, the first question shows
    // "slot0" and says "ask0", yet the item to tap is Sock2.
    for (int i = 0; i < 3; ++i) attachments->slotAttachments.push_back({"slot" + std::to_string(i), "thing"});
    step->attachmentController = attachments;
    auto* blueprint = Blueprint<FindMatch2_34_Handler>();
    for (int i = 0; i < 3; ++i) {
        auto* item = Item<FindMatch2_34_TapAction>("Sock" + std::to_string(i), -300.0f + 300.0f * float(i), blueprint);
        item->character = step->character;
        item->attachmentController = attachments;
        item->indexOfAction = 3;
        item->current = i;
        step->tapActions.emplace_back(item);
    }
    step = PlayStep(step);
    ASSERT_NE(step->indeces[0], 0) << "the items are asked out of their order";
    const std::vector<int> order = step->indeces;
    // The step goes away with its last item, so it is watched through a Ref and the order is
    // copied beforehand. In the wait below, `!alive` is tested first, so that `current` is not
    // read from a destroyed step.
    engine::Ref<engine::Component> alive(step);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const std::string position = std::to_string(k);
        // Waits for the event and not for a fixed time, because the opening's length differs from
        // the later loads. The limit of 400 frames turns a step that hangs into a failure.
        ASSERT_TRUE(StepUntil([&] { return attachments->shown.size() == size_t(k + 1); }, 400));
        EXPECT_EQ(attachments->shown.back(), "slot" + position);
        EXPECT_EQ(said.back(), "ask" + position);
        TapOn(step->tapActions[size_t(order[size_t(k)])].Get(), 5);
        // The step ends with its last item.
        ASSERT_TRUE(StepUntil([&] { return !alive || step->current == k + 1; }, 200)) << "the asked item was accepted";
    }
    EXPECT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 200));
}

TEST_F(SlimShuffledTest, TheFeedingGameSpeaksAndAnimatesByTheAskedPosition)
{
    auto* step = ShuffledStep<FindTheMatch2GameLogic>("FindTheMatch2GameLogic", 21);
    auto* blueprint = Blueprint<FindTheMatch2Handler>();
    // The foods end up at -450, -150 and 250. Unshifted, the third would be at 150 and, being 100
    // wide, reach in to x = 100; the extra 100 moves its near edge to 200.
    for (int i = 0; i < 3; ++i) {
        // Clear of the characters, which stand in the middle.
        auto* target = Item<FindTheMatch2TapAction>("Food" + std::to_string(i), -450.0f + 300.0f * float(i) + (i == 2 ? 100.0f : 0.0f), blueprint, 1);
        target->controller = Character(1);
        target->character = step->character;
        target->indexOfFeed = 18;
        step->tapActions.emplace_back(target);
    }
    step = PlayStep(step);
    ASSERT_NE(step->indeces[0], 0) << "the items are asked out of their order";
    const std::vector<int> order = step->indeces;
    engine::Ref<engine::Component> alive(step);
    // Filled with four rows per found item. Position 1, for example, adds row3, row4, row18 and
    // row5: the feed is the same row for all items, and the other three depend on the asked
    // position.
    std::vector<std::string> expected;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const std::string position = std::to_string(k);
        ASSERT_TRUE(StepUntil([&] { return said.size() == size_t(k + 1); }, 400));
        EXPECT_EQ(said.back(), "ask" + position);
        Step(20);
        TapOn(step->tapActions[size_t(order[size_t(k)])].Get(), 5);
        // The step ends with its last item.
        ASSERT_TRUE(StepUntil([&] { return !alive || step->current == k + 1; }, 200)) << "the asked item was accepted";
        // Asking (3k), waiting (3k+1), the feed, and the found row (3k+2).
        for (int r : {3 * k, 3 * k + 1, 18, 3 * k + 2}) expected.push_back("row" + std::to_string(r));
    }
    EXPECT_TRUE(StepUntil([&] { return hub->Count("finish") == 1; }, 200));
    std::vector<std::string> rows = Rows();
    // Rows 20, 15 and 19 do not depend on the asked position and occur nowhere in `expected`. They
    // are dropped before comparing, so this test says nothing about when or how often they play.
    std::erase(rows, "row20");
    std::erase(rows, "row15");
    std::erase(rows, "row19");
    EXPECT_EQ(rows, expected);
}

// The cloud game and the door game in the forms their profiles choose, on modules of their own.
class TapGameFormsTest : public TapGameTest {
protected:
    // Registers a new module with this profile and makes it the current context. Call it before
    // building a step, since the builders add their components through `context`. The counter
    // gives every call a prefix of its own, "Forms0.", "Forms1." and so on, because one test may
    // register several modules.
    void Use(ToolkitProfile profile)
    {
        sound = std::make_shared<Toolkit::test::RecordingSound>();
        profile.sound = sound;
        const std::string prefix = "Forms" + std::to_string(modules++) + ".";
        context = RegisterModule(std::move(profile), prefix);
        RegisterFamily(engine->GetRegistry(), context, prefix);
    }
    // A cloud over two items, its picture on its own transform inside it, every item with a
    // one-entry pointer-event trigger and a half-second reaction.
    FindMatch3Logic* CloudStep()
    {
        auto* step = MakeStep<FindMatch3Logic>("FindMatch3Logic");
        auto* cloud = engine::SceneObject::CreateWith<engine::RectTransform>("Cloud", canvas->GetTransform());
        // The picture sits on a child with its own scale, so a form can shrink it to zero while
        // the cloud around it stays at one.
        auto* picture = engine::SceneObject::CreateWith<engine::RectTransform>("Picture", cloud->GetTransform());
        MakeHiddenCloud(step, cloud, picture);
        auto* blueprint = Blueprint<StandartTapHandler>();
        for (int i = 0; i < 2; ++i) {
            auto* target = Item<FindMatch3TapAction>("Target" + std::to_string(i), -200.0f + 400.0f * float(i), blueprint);
            target->controller = Character(1);
            target->sprite = std::make_shared<engine::Sprite>();
            auto* trigger = target->GetSceneObject()->AddComponent<engine::EventTrigger>();
            trigger->Triggers().push_back(std::make_shared<engine::EventTrigger::Entry>());
            step->tapActions.emplace_back(target);
        }
        return step;
    }
    static size_t Entries(engine::Component* item)
    {
        // The item must have an EventTrigger, as the result of GetComponent is used unchecked;
        // CloudStep gives one to all its items.
        return item->GetSceneObject()->GetComponent<engine::EventTrigger>()->Triggers().size();
    }
    std::shared_ptr<Toolkit::test::RecordingSound> sound;
    int modules = 0;
};

TEST_F(TapGameFormsTest, EachCloudFormComesGoesAndSilencesItsItemsAsItsSettingSays)
{
    using Cloud = FindMatch3Settings::Cloud;
    using Empty = FindMatch3Settings::EmptyTriggers;
    // One cloud form with one trigger setting, and the traces they leave over a game of two items.
    // The forms with sounds therefore list theirs twice, once for each item.
    struct Case {
        Cloud cloud;
        Empty empty;
        std::vector<std::string> sounds; // of the cloud, over the game
        float cloudBetween;              // the cloud's scale while a found item reacts
        float cloudAtEnd;
    };
    const Case cases[] = {
        {Cloud::Whole, Empty::Never, {}, 0, 0},
        {Cloud::StayingWithClips, Empty::OnCompletion, {"appear", "disappear", "appear", "disappear"}, 1, 1},
        {Cloud::StayingUnderBlocker, Empty::AtTap, {"clip", "clip"}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.cloud));
        ToolkitProfile profile;
        profile.families.Set(FindMatch3Settings{.cloud = c.cloud, .emptyTriggers = c.empty});
        Use(profile);
        const bool underBlocker = c.cloud == Cloud::StayingUnderBlocker;
        auto* blocker = context->Add<BlockerTag>(engine::SceneObject::Create("Blocker"));
        Step(1);
        auto* step = PlayStep(CloudStep());
        // The cloud, its picture and the items are fetched now because the step may be gone after
        // the last item, while their scales and objects are still needed.
        engine::Ref<engine::Transform> cloud = step->cloudTransform;
        engine::Ref<engine::Transform> picture(step->cloudImage->GetTransform());
        auto* first = step->tapActions[0].Get();
        auto* second = step->tapActions[1].Get();
        EXPECT_EQ(context->hints.IsWaiting(), underBlocker) << "the hand waits while the cloud grows";
        EXPECT_EQ(blocker->GetSceneObject()->ActiveSelf(), !underBlocker) << "the load lowers the blocker";
        // The cloud grows in 12 frames, so 14 see it at full size.
        Step(14);
        EXPECT_FALSE(context->hints.IsWaiting());
        EXPECT_NEAR(cloud->LocalScale().x, 1.0f, 1e-3f);
        if (c.cloud != Cloud::Whole) { EXPECT_NEAR(picture->LocalScale().x, 1.0f, 1e-3f) << "the picture grew with it"; }

        TapOn(first, 2);
        EXPECT_EQ(Entries(first), c.empty == Empty::AtTap ? 0u : 1u) << "at the tap";
        // In the first two forms the blocker was never lowered, so this check tells something in
        // the blocker form alone, where the load had switched it off.
        EXPECT_EQ(blocker->GetSceneObject()->ActiveSelf(), true) << "a found item raises the blocker in its form";
        // 18 frames after the tap the 12-frame shrinking is over, but the 30-frame reaction is
        // not, so the scales seen here belong to the time between two items.
        Step(16);
        EXPECT_NEAR(cloud->LocalScale().x, c.cloudBetween, 1e-3f);
        if (c.cloud != Cloud::Whole) { EXPECT_NEAR(picture->LocalScale().x, 0.0f, 1e-3f) << "only the picture went"; }
        Step(20); // the reaction has completed: the next item loads
        EXPECT_EQ(Entries(first), c.empty == Empty::Never ? 1u : 0u) << "after the reaction";
        EXPECT_EQ(step->current, 1);
        EXPECT_EQ(blocker->GetSceneObject()->ActiveSelf(), !underBlocker);
        // Lets the cloud or picture for the second item grow fully before that item is tapped.
        Step(14);
        TapOn(second, 45);
        EXPECT_EQ(hub->Count("finish"), 1);
        // Leaves time for a last shrinking after the finish. The cloud must still exist then, and
        // its scale shows whether the form keeps it or sends it away.
        Step(14);
        ASSERT_TRUE(cloud);
        EXPECT_NEAR(cloud->LocalScale().x, c.cloudAtEnd, 1e-3f);
        std::vector<std::string> cloudSounds = sound->played;
        // The recorder also holds sounds that are not the cloud's, so all but the three cloud clip
        // names are dropped before comparing.
        std::erase_if(cloudSounds, [](const std::string& n) { return n != "clip" && n != "appear" && n != "disappear"; });
        EXPECT_EQ(cloudSounds, c.sounds);
        engine::Object::Destroy(cloud->GetSceneObject());
        for (auto* item : {first->GetSceneObject(), second->GetSceneObject(), blocker->GetSceneObject()})
            engine::Object::Destroy(item);
        // A new recorder starts the finish count at zero, so the next case can expect exactly one
        // again.
        hub = std::make_unique<Toolkit::test::HubRecorder>();
        Step(2);
    }
}

TEST_F(TapGameFormsTest, ACloudItemWithoutATriggerIsLoggedAndTheGameGoesOn)
{
    ToolkitProfile profile;
    profile.families.Set(FindMatch3Settings{.emptyTriggers = FindMatch3Settings::EmptyTriggers::AtTap});
    Use(profile);
    auto* templ = CloudStep();
    // The trigger is removed at once and before the step is played, so the game meets an item that
    // lacks it from the start.
    engine::Object::DestroyImmediate(templ->tapActions[0]->GetSceneObject()->GetComponent<engine::EventTrigger>());
    auto* step = PlayStep(templ);
    TapOn(step->tapActions[0].Get(), 45);
    EXPECT_TRUE(log->Contains("no pointer-event trigger to empty"));
    // The missing trigger must cost nothing but the log line: the tap still counts and the step
    // reaches its second item.
    EXPECT_EQ(step->current, 1);
    TapOn(step->tapActions[1].Get(), 45);
    EXPECT_EQ(hub->Count("finish"), 1);
}

TEST_F(TapGameFormsTest, TheDoorFormHoldsTheHandThroughItsOpeningAndOpensEachLoadWithEntry4)
{
    ToolkitProfile profile;
    // The opening and each load are both set to use entry 4, so that entry is expected twice
    // before the first question.
    profile.families.Set(FindMatch5Settings{.hintsWaitThroughOpening = true, .openingEntry = 4, .loadOpensWithEntry4 = true});
    Use(profile);
    auto* step = DoorStep(Blueprint<FindMatch5Handler>());
    // The clips are named after their entries and set before the step is played, since the opening
    // already plays the first of them.
    for (int i = 0; i < 7; ++i) step->character->animations[size_t(i)].Clip = Clip("entry" + std::to_string(i), 0.01f);
    step = PlayStep(step);
    // The opening, then the first load.
    EXPECT_EQ(FramesWithFreeHintsThroughTheDoorsOpening(*context), 0)
        << "the hand never shows while the items appear, wait and hide behind their doors";
    Step(8);
    EXPECT_FALSE(context->hints.IsWaiting()) << "it may show from the first task on";
    Step(36); // the load's delay
    std::vector<std::string> entries = sound->played;
    // Keeps the names that begin with "entry". Other sounds may fall in between without disturbing
    // the order checked below.
    std::erase_if(entries, [](const std::string& n) { return n.rfind("entry", 0) != 0; });
    EXPECT_THAT(entries, ::testing::ElementsAre("entry4", "entry4", "entry0", "entry1"))
        << "the opening's entry 4, then the load's 4 with 0 and 1 queued after it";
}

} // namespace
} // namespace GameContents::FindAMatch::test
