// The three slim find-a-match modules side by side: what each registers, their profiles' rows,
// their state apart in one run, and the kit's forms they brought: the screen scale helper, the
// random sound step that waits for its sound to start, the refusing clip player, the letters
// handler, the voice queue's registered blocker, the start-up animation helper acting once and
// the music that plays as a looping sound.
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_6991a5a3/ModuleProfile.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_6991a5a3/ScaleHelper.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_7edbf0f3/ModuleProfile.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_d01b550b/FindMatch12LettersTapHandler.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_d01b550b/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindMatch12Logic.h"
#include "GameContents/kits/find_a_match/FindMatchGamePair.h"
#include "GameContents/kits/find_a_match/testing/ModuleRegistrationCheck.h"
#include "GameContents/kits/toolkit/anim/SoundHandlerForAnimations.h"
#include "GameContents/kits/toolkit/steps/RandomSoundElement.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/tests/RecordingSound.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"
#include "GameContents/kits/toolkit/voice/PlayerHelp.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationHelper.h"

#include "engine/anim/SkeletonClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/async/CancellationToken.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>

namespace GameContents::Fenwarlo_find_a_match_6991a5a3::test {
namespace {

using namespace GameContents::Toolkit;
using Toolkit::test::RecordingSound;
namespace letters = GameContents::Fenwarlo_find_a_match_d01b550b;
namespace taps = GameContents::Fenwarlo_find_a_match_7edbf0f3;

class SlimCopiesTest : public Toolkit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        Register(engine->GetRegistry());
        letters::Register(engine->GetRegistry());
        taps::Register(engine->GetRegistry());
        drag = Toolkit::test::RegisteredModuleContext(engine->GetRegistry(), kTypePrefix);
        letter = Toolkit::test::RegisteredModuleContext(engine->GetRegistry(), letters::kTypePrefix);
        tap = Toolkit::test::RegisteredModuleContext(engine->GetRegistry(), taps::kTypePrefix);
        ASSERT_TRUE(drag && letter && tap);
    }
    // A module context of the given profile that plays through a recorder.
    std::shared_ptr<ModuleContext> Recorded(ToolkitProfile profile, std::shared_ptr<RecordingSound>& sound,
                                            const std::string& prefix)
    {
        sound = std::make_shared<RecordingSound>();
        profile.sound = sound;
        return RegisterModule(std::move(profile), prefix);
    }
    std::shared_ptr<ModuleContext> drag, letter, tap;
};

TEST_F(SlimCopiesTest, EachRegistersTheFamilyAndItsOwnClassesUnderItsPrefix)
{
    auto& registry = engine->GetRegistry();
    FindAMatch::test::ExpectTheFamilyOnTheModulesOwnContext(registry, kTypePrefix, "Fenwarlo_find_a_match_6991a5a3");
    FindAMatch::test::ExpectTheFamilyOnTheModulesOwnContext(registry, letters::kTypePrefix,
                                                            "Fenwarlo_find_a_match_d01b550b");
    FindAMatch::test::ExpectTheFamilyOnTheModulesOwnContext(registry, taps::kTypePrefix, "Fenwarlo_find_a_match_7edbf0f3");
    for (const std::string& prefix : {kTypePrefix, letters::kTypePrefix, taps::kTypePrefix})
        for (const char* shared : {"GameLogic", "BlockerTag", "PlayerHelp", "TapComponent", "RandomSoundElement",
                                   "FindMatchGamePair", "FindMatch2_21_Logic", "FindMatch2_34_Logic",
                                   "FindTheMatch2GameLogic", "BackgroundMusic", "ZOrderHandler"})
            EXPECT_NE(registry.FindComponent(prefix + shared), nullptr) << prefix << shared;
    EXPECT_NE(registry.FindComponent(kTypePrefix + "ScaleHelper"), nullptr);
    EXPECT_EQ(registry.FindComponent(letters::kTypePrefix + "ScaleHelper"), nullptr);
    EXPECT_EQ(registry.FindComponent(taps::kTypePrefix + "ScaleHelper"), nullptr);
    for (const char* own : {"FindMatch12LettersTapHandler", "FindMatch12Logic", "FindMatch12TapAction",
                            "DynamicAnimationHelper"}) {
        EXPECT_NE(registry.FindComponent(letters::kTypePrefix + own), nullptr) << own;
        EXPECT_EQ(registry.FindComponent(kTypePrefix + own), nullptr) << own;
        EXPECT_EQ(registry.FindComponent(taps::kTypePrefix + own), nullptr) << own;
    }
}

// d01b550b's standard queue drops an entry without a clip, but calls its caller back at once, so
// a step waiting on it goes on; the lean queue plays it in its turn and calls back then.
TEST_F(SlimCopiesTest, ACliplessEntryIsCalledBackByBothQueues)
{
    // The lean queue first: the standard one's warnings stay in the log.
    for (bool lean : {true, false}) {
        SCOPED_TRACE(lean ? "lean" : "standard");
        auto in = RegisterModule(lean ? ModuleProfile() : letters::ModuleProfile(), lean ? "Lean." : "Standard.");
        auto* queue = in->Add<PlayerHelp>(engine::SceneObject::Create("PlayerHelp"));
        int called = 0;
        in->voice.ActionPlayMessage.Raise(nullptr, true, [&called] { ++called; });
        in->voice.ActionPlaySpecialCompliment.Raise(nullptr, true, [&called] { ++called; });
        Step(3);
        EXPECT_EQ(called, 2);
        EXPECT_EQ(log->Contains("without a clip is not played"), !lean);
        engine::Object::DestroyImmediate(queue->GetSceneObject());
    }
}

// The three queues side by side: a clear stops the sounding voice in the standard queues only;
// silent entries and the blocker hook are heard where the module's queue takes them.
TEST_F(SlimCopiesTest, TheThreeQueuesSideBySide)
{
    struct Case {
        const char* module;
        ToolkitProfile profile;
        bool clearStops, hearsSilentSet, hearsBlock;
    };
    const Case cases[] = {{"6991a5a3", ModuleProfile(), false, false, false},
                          {"d01b550b", letters::ModuleProfile(), true, true, false},
                          {"7edbf0f3", taps::ModuleProfile(), true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        std::shared_ptr<RecordingSound> sound;
        auto in = Recorded(c.profile, sound, std::string("Queue") + c.module + ".");
        auto* blocker = engine::SceneObject::Create("QueueBlocker");
        in->Add<BlockerTag>(blocker);
        auto* queue = in->Add<PlayerHelp>(engine::SceneObject::Create("PlayerHelp"));
        queue->blocker = blocker;
        Step();
        EXPECT_EQ(!in->voice.ActionSilentSetMessage.IsEmpty(), c.hearsSilentSet);
        EXPECT_EQ(!in->voice.ActionBlock.IsEmpty(), c.hearsBlock);
        in->voice.ActionPlayMessage.Raise(Clip("task", 1.0f), true, nullptr);
        Step(10);
        const int id = sound->lastId;
        ASSERT_TRUE(sound->IsPlaying(id));
        in->voice.ActionClearQueue.Raise();
        Step();
        EXPECT_EQ(sound->IsPlaying(id), !c.clearStops);
        engine::Object::DestroyImmediate(queue->GetSceneObject());
        engine::Object::DestroyImmediate(blocker);
        Step();
    }
}

// A silent message without a clip: d01b550b drops it and the repeat press still replays the task;
// 7edbf0f3 queues it, so it empties the clip the repeat press replays.
TEST_F(SlimCopiesTest, ACliplessSilentMessageEmptiesTheRepeatClipOnlyWhereCliplessEntriesQueue)
{
    struct Case {
        const char* module;
        ToolkitProfile profile;
        bool empties;
    };
    const Case cases[] = {{"d01b550b", letters::ModuleProfile(), false}, {"7edbf0f3", taps::ModuleProfile(), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        auto in = RegisterModule(c.profile, std::string("Silent") + c.module + ".");
        auto* queue = in->Add<PlayerHelp>(engine::SceneObject::Create("PlayerHelp"));
        auto task = Clip("task", 0.2f);
        in->voice.ActionPlayMessage.Raise(task, false, nullptr);
        in->voice.ActionSilentSetMessage.Raise(nullptr);
        Step(3);
        EXPECT_EQ(in->voice.lastClip.lock() == nullptr, c.empties);
        engine::Object::DestroyImmediate(queue->GetSceneObject());
        Step();
    }
}

// The start-up animation helper sets its animations at every activation, or only at the first
// where the module's profile says so.
TEST_F(SlimCopiesTest, TheStartUpAnimationHelperActsOnceWhereTheProfileSaysSo)
{
    for (bool once : {false, true}) {
        SCOPED_TRACE(once ? "once" : "every time");
        ToolkitProfile profile;
        profile.helpers.animationHelperOnce = once;
        std::shared_ptr<RecordingSound> sound;
        auto in = Recorded(profile, sound, once ? "Once." : "Every.");
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Greeter");
        auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        auto* controller = in->Add<DynamicAnimationController>(obj);
        controller->targetGraphic = graphic;
        controller->animations = {{"idle", 0, true, nullptr}, {"tap", 0, false, Clip("hello", 0.1f)}};
        auto* helperObj = engine::SceneObject::Create("Helper");
        helperObj->SetActive(false);
        auto* helper = in->Add<DynamicAnimationHelper>(helperObj);
        helper->controller = controller;
        helper->indexes = {1};
        helperObj->SetActive(true);
        Step();
        helperObj->SetActive(false);
        helperObj->SetActive(true);
        Step();
        EXPECT_EQ(sound->Count("hello"), once ? 1 : 2);
    }
}

// One row per setting in which the three modules' copies of the kit differ or agree by design.
struct Row {
    const char* what;
    std::function<std::string(const ToolkitProfile&)> value;
    const char* drag;    // 6991a5a3
    const char* letters; // d01b550b
    const char* taps;    // 7edbf0f3
};

std::string B(bool b) { return b ? "on" : "off"; }

TEST_F(SlimCopiesTest, TheProfilesDifferInTheirRowsOnly)
{
    using HandOver = TapSettings::HandOver;
    const Row rows[] = {
        {"runner start line", [](const ToolkitProfile& p) { return p.runnerStartLogLine; }, "!!!!!!!!!", "", "!!!!!!!!!"},
        {"fades renderers", [](const ToolkitProfile& p) { return B(p.helpers.fadeRenderers); }, "on", "off", "on"},
        {"blocker after a release", [](const ToolkitProfile& p) { return B(p.drag.blockAfterRelease); }, "on", "off", "off"},
        {"release blocker registered", [](const ToolkitProfile& p) { return B(p.drag.blockerFromInstance); }, "on", "off",
         "off"},
        {"blocker hide delay", [](const ToolkitProfile& p) { return std::to_string(p.drag.blockerHideDelay); }, "0.000000",
         "0.000000", "0.000000"},
        {"silent late end at release", [](const ToolkitProfile& p) { return B(p.drag.silentLateEndAtRelease); }, "off",
         "on", "on"},
        {"silent late end first", [](const ToolkitProfile& p) { return B(p.drag.silentLateEndFirst); }, "on", "off", "off"},
        {"start positions logged", [](const ToolkitProfile& p) { return B(p.drag.logStartPosition); }, "off", "on", "on"},
        {"silent entries", [](const ToolkitProfile& p) { return B(p.voice.silentSet); }, "off", "on", "on"},
        {"clear stops the voice", [](const ToolkitProfile& p) { return B(p.voice.clearStopsVoice); }, "off", "on", "on"},
        {"clipless entries queued", [](const ToolkitProfile& p) { return B(p.voice.queueClipless); }, "on", "off", "on"},
        {"queue's registered blocker", [](const ToolkitProfile& p) { return B(p.voice.blockerFromInstance); }, "on", "off",
         "off"},
        {"block hook", [](const ToolkitProfile& p) { return B(p.voice.blockHook); }, "off", "off", "on"},
        {"dropped entry calls back", [](const ToolkitProfile& p) { return B(p.voice.droppedEntryCallsBack); }, "off",
         "on", "off"},
        {"hints pause on a tap", [](const ToolkitProfile& p) { return B(p.tap.pauseHintsOnTap); }, "off", "on", "off"},
        {"wrong tap frees the lock", [](const ToolkitProfile& p) { return B(p.tap.wrongTapFreesLock); }, "on", "off", "on"},
        {"two callbacks", [](const ToolkitProfile& p) { return B(p.tap.handOver == HandOver::TwoCallbacks); }, "on", "off",
         "on"},
        {"fade-in at binding", [](const ToolkitProfile& p) { return B(p.tap.fadeInAtBinding); }, "on", "on", "off"},
        {"item button input", [](const ToolkitProfile& p) { return B(p.tap.itemButtonInput); }, "off", "off", "off"},
        {"queued clip at start", [](const ToolkitProfile& p) { return B(p.helpers.queuedClipAtStart); }, "off", "on", "off"},
        {"attachment finds its skeleton", [](const ToolkitProfile& p) { return B(p.helpers.attachmentFindsSkeleton); },
         "off", "on", "off"},
        {"animation helper once", [](const ToolkitProfile& p) { return B(p.helpers.animationHelperOnce); }, "off", "on",
         "off"},
        {"a 0 ms wait lasts a frame", [](const ToolkitProfile& p) { return B(p.helpers.zeroWaitTakesAFrame); }, "on", "on",
         "on"},
        {"random sound waits for its start",
         [](const ToolkitProfile& p) { return B(p.helpers.randomSoundWaitsUntilPlaying); }, "on", "on", "on"},
        {"letters form",
         [](const ToolkitProfile& p) { return B(p.families.Get<FindAMatch::FindMatch12Settings>().lettersForm); }, "off",
         "on", "off"},
        {"hole 0.3 s into the entrance",
         [](const ToolkitProfile& p) { return B(p.families.Get<FindAMatch::FindMatchPairSettings>().entranceBeforeHole); },
         "on", "off", "off"},
        {"hints around the pieces",
         [](const ToolkitProfile& p) { return B(p.families.Get<FindAMatch::FindMatchPairSettings>().hintsAroundPieces); },
         "on", "off", "off"},
    };
    const ToolkitProfile d = ModuleProfile(), l = letters::ModuleProfile(), t = taps::ModuleProfile();
    for (const Row& row : rows) {
        EXPECT_EQ(row.value(d), row.drag) << row.what;
        EXPECT_EQ(row.value(l), row.letters) << row.what;
        EXPECT_EQ(row.value(t), row.taps) << row.what;
    }
}

TEST_F(SlimCopiesTest, TheThreeModulesKeepTheirStateApartInOneRun)
{
    drag->tap.blocked = true;
    EXPECT_FALSE(letter->tap.blocked);
    EXPECT_FALSE(tap->tap.blocked);
    int heard = 0;
    letter->hints.EnableHint.Add(engine::Event<>::Listener([&heard] { ++heard; }));
    drag->hints.EnableHint.Raise();
    tap->hints.EnableHint.Raise();
    EXPECT_EQ(heard, 0) << "each module's hint callbacks are its own";
    letter->hints.EnableHint.Raise();
    EXPECT_EQ(heard, 1);
    // Each module's registered blocker is its own tag.
    auto* dragBlocker = engine::SceneObject::Create("DragBlocker");
    auto* tapBlocker = engine::SceneObject::Create("TapBlocker");
    drag->Add<BlockerTag>(dragBlocker);
    tap->Add<BlockerTag>(tapBlocker);
    Step();
    ASSERT_NE(BlockerTag::Instance(*drag), nullptr);
    ASSERT_NE(BlockerTag::Instance(*tap), nullptr);
    EXPECT_EQ(BlockerTag::Instance(*drag)->GetSceneObject(), dragBlocker);
    EXPECT_EQ(BlockerTag::Instance(*tap)->GetSceneObject(), tapBlocker);
    EXPECT_EQ(BlockerTag::Instance(*letter), nullptr);
}

// The screen helper's scale by the screen's shape: above 3:2 full size, 3:2 and below 0.9.
TEST_F(SlimCopiesTest, TheScaleHelperShrinksScreensUpToThreeByTwo)
{
    struct Case {
        float width, height, scale;
    };
    const Case cases[] = {{1920, 1080, 1.0f}, {1501, 1000, 1.0f}, {1500, 1000, 0.9f}, {1024, 768, 0.9f},
                          {1000, 1000, 0.9f}, {768, 1024, 0.9f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(ScaleHelper::ScaleFor(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

TEST_F(SlimCopiesTest, TheScaleHelperActsOnceWhenItsObjectFirstBecomesActive)
{
    engine::Screen::SetResolution(1500, 1000);
    auto* obj = engine::SceneObject::Create("Scaled");
    obj->SetActive(false);
    drag->Add<ScaleHelper>(obj);
    EXPECT_FLOAT_EQ(obj->GetTransform()->LocalScale().x, 1.0f) << "nothing before it is active";
    obj->SetActive(true);
    EXPECT_FLOAT_EQ(obj->GetTransform()->LocalScale().x, 0.9f);
    EXPECT_FLOAT_EQ(obj->GetTransform()->LocalScale().y, 0.9f);
    EXPECT_FLOAT_EQ(obj->GetTransform()->LocalScale().z, 1.0f);
    // A wider screen later, and the object shown again: the scale stays.
    engine::Screen::SetResolution(1920, 1080);
    obj->SetActive(false);
    obj->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(obj->GetTransform()->LocalScale().x, 0.9f);
}

// The random sound step with waitUntilEndOfPlay: the slim form goes on once its sound has started,
// the kit's form once it has ended; neither waits without a sound.
TEST_F(SlimCopiesTest, TheRandomSoundStepWaitsForItsSoundToStartOrToEnd)
{
    struct Case {
        const char* what;
        bool untilPlaying;
        bool withClip;
        int minFrames, maxFrames; // until the step completes
    };
    const Case cases[] = {{"slim, a one-second clip", true, true, 1, 3},
                          {"kit, a one-second clip", false, true, 59, 63},
                          {"slim, no clips", true, false, 1, 3},
                          {"kit, no clips", false, false, 1, 3}};
    int n = 0;
    for (const Case& c : cases) {
        ToolkitProfile profile;
        profile.helpers.randomSoundWaitsUntilPlaying = c.untilPlaying;
        std::shared_ptr<RecordingSound> sound;
        auto in = Recorded(profile, sound, "Random" + std::to_string(n++) + ".");
        auto* step = MakeStep<RandomSoundElement>("RandomSound", in.get());
        step->waitUntilEndOfPlay = true;
        if (c.withClip) step->clips = {Clip("voice", 1.0f)};
        auto* runner = Runner({step}, 0, 1, in.get());
        Start(runner);
        const int start = Frame();
        ASSERT_TRUE(StepUntil([&] { return hub->Count("finish") > 0; }, 300)) << c.what;
        EXPECT_GE(Frame() - start, c.minFrames) << c.what;
        EXPECT_LE(Frame() - start, c.maxFrames) << c.what;
        EXPECT_EQ(sound->Count("voice"), c.withClip ? 1 : 0) << c.what;
        engine::Object::DestroyImmediate(runner->GetSceneObject());
        hub = std::make_unique<Toolkit::test::HubRecorder>();
    }
}

TEST_F(SlimCopiesTest, TheRefusingClipPlayerPlaysOnlyWhenItsLastSoundIsOver)
{
    std::shared_ptr<RecordingSound> sound;
    auto in = Recorded({}, sound, "Refusing.");
    int soundId = letters::FindMatch12LettersTapHandler::kNoSound;
    int calls = 0;
    auto clip = Clip("letter", 0.5f);
    EXPECT_FALSE(GameUtility::IfCanPlayAudioClip2D(*in, nullptr, soundId, [&] { ++calls; })) << "an unset clip";
    EXPECT_TRUE(GameUtility::IfCanPlayAudioClip2D(*in, clip, soundId, [&] { ++calls; }));
    EXPECT_EQ(soundId, sound->lastId);
    EXPECT_FALSE(GameUtility::IfCanPlayAudioClip2D(*in, clip, soundId, [&] { ++calls; })) << "still sounding";
    EXPECT_EQ(sound->Count("letter"), 1);
    Step(25);
    EXPECT_EQ(calls, 0) << "the callback waits for the clip's length";
    Step(10);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(GameUtility::IfCanPlayAudioClip2D(*in, clip, soundId, nullptr));
    EXPECT_EQ(sound->Count("letter"), 2);
}

// The refusing player plays past the module's last-clip record: a replay after it is still the
// clip played before.
TEST_F(SlimCopiesTest, TheRefusingClipPlayerLeavesTheLastClipAsItWas)
{
    std::shared_ptr<RecordingSound> sound;
    auto in = Recorded({}, sound, "RefusingLast.");
    auto task = Clip("task", 0.2f);
    GameUtility::PlayAudioClip2D(*in, task);
    int soundId = letters::FindMatch12LettersTapHandler::kNoSound;
    ASSERT_TRUE(GameUtility::IfCanPlayAudioClip2D(*in, Clip("letter", 0.2f), soundId, [] {}));
    GameUtility::ReplayLastAudioClip2D(*in);
    EXPECT_EQ(sound->played, (std::vector<std::string>{"task", "letter", "task"}));
}

// The letters handler's wrong taps: the tapped item's own clip by its id, silent while that
// clip still sounds from the same handler, another item's handler heard meanwhile; the lock is
// freed at once every time.
TEST_F(SlimCopiesTest, TheLettersHandlerAnswersAWrongTapWithTheItemsOwnClip)
{
    std::shared_ptr<RecordingSound> sound;
    auto in = Recorded(letters::ModuleProfile(), sound, "Letters.");
    auto item = [&](const char* name, int id) {
        auto* obj = engine::SceneObject::Create(name);
        auto* action = in->Add<FindAMatch::FindMatch12TapAction>(obj);
        action->id = id; // no step: every tap on it is wrong
        auto* handler = in->Add<letters::FindMatch12LettersTapHandler>(obj);
        handler->wrong = {Clip("say0", 0.5f), Clip("say1", 0.5f)};
        return std::pair{action, handler};
    };
    auto [first, firstHandler] = item("First", 1);
    auto [second, secondHandler] = item("Second", 0);
    auto [outside, outsideHandler] = item("Outside", 7);
    int unblocked = 0;
    auto unblocking = [&] { ++unblocked; };
    EXPECT_TRUE(firstHandler->Interaction(first, unblocking));
    EXPECT_EQ(sound->played, std::vector<std::string>{"say1"});
    EXPECT_EQ(firstHandler->soundId, sound->lastId);
    EXPECT_TRUE(firstHandler->Interaction(first, unblocking));
    EXPECT_EQ(sound->Count("say1"), 1) << "silent while its clip sounds";
    EXPECT_TRUE(secondHandler->Interaction(second, unblocking));
    EXPECT_EQ(sound->Count("say0"), 1) << "another item is heard meanwhile";
    EXPECT_TRUE(outsideHandler->Interaction(outside, unblocking));
    EXPECT_EQ(sound->played.size(), 2u) << "an id past the clips plays nothing";
    EXPECT_EQ(unblocked, 4) << "the lock is freed at once after every wrong tap";
    Step(35);
    EXPECT_EQ(firstHandler->soundId, letters::FindMatch12LettersTapHandler::kNoSound) << "back to no sound";
    EXPECT_TRUE(firstHandler->Interaction(first, unblocking));
    EXPECT_EQ(sound->Count("say1"), 2);
}

// The voice queue raises the blocker it found when it was enabled, or (the lean queue) the
// module's registered one, the tag that started last.
TEST_F(SlimCopiesTest, TheLeanQueueRaisesTheRegisteredBlocker)
{
    for (bool fromInstance : {false, true}) {
        ToolkitProfile profile;
        profile.voice.blockerFromInstance = fromInstance;
        auto in = RegisterModule(profile, fromInstance ? "Registered." : "Found.");
        auto* found = engine::SceneObject::Create("FoundBlocker");
        auto* registered = engine::SceneObject::Create("RegisteredBlocker");
        auto* queue = in->Add<PlayerHelp>(engine::SceneObject::Create("PlayerHelp"));
        queue->blocker = found;
        in->Add<BlockerTag>(registered);
        Step();
        found->SetActive(false);
        registered->SetActive(false);
        in->voice.ActionPlayMessage.Raise(Clip("task", 0.5f), true, nullptr);
        Step();
        EXPECT_EQ(registered->ActiveSelf(), fromInstance) << fromInstance;
        EXPECT_EQ(found->ActiveSelf(), !fromInstance) << fromInstance;
        Step(40);
        EXPECT_FALSE(registered->ActiveSelf()) << "lowered at the voice's end";
        EXPECT_FALSE(found->ActiveSelf());
        engine::Object::DestroyImmediate(queue->GetSceneObject());
        engine::Object::DestroyImmediate(found);
        engine::Object::DestroyImmediate(registered);
    }
}

// A music object marked as a sound loops its clip through the kit's sound and stops it when
// disabled, in a module whose profile keeps the sound manager's music for the others.
TEST_F(SlimCopiesTest, MusicMarkedAsASoundLoopsAndStopsWithItsObject)
{
    std::shared_ptr<RecordingSound> sound;
    auto in = Recorded(letters::ModuleProfile(), sound, "Music.");
    auto* obj = engine::SceneObject::Create("Music");
    obj->SetActive(false);
    auto* music = in->Add<BackgroundMusic>(obj);
    music->music = Clip("tune", 2.0f);
    music->isSound = true;
    obj->SetActive(true);
    EXPECT_EQ(sound->played, std::vector<std::string>{"tune(looped)"});
    const int id = music->SoundId();
    Step(150);
    EXPECT_TRUE(sound->IsPlaying(id)) << "looping past its length";
    obj->SetActive(false);
    EXPECT_FALSE(sound->IsPlaying(id));
}

// The ordered cloud game in the letters form: the cloud grows once with the first picture and
// stays; between items only the picture pops, with the bubble clips; the cloud shrinks at the
// end; in the kit's form the whole cloud pops between items.
TEST_F(SlimCopiesTest, TheLettersFormPopsOnlyThePictureAndShrinksTheCloudAtTheEnd)
{
    for (bool lettersForm : {true, false}) {
        SCOPED_TRACE(lettersForm ? "letters" : "kit");
        ToolkitProfile profile;
        profile.families.Set(FindAMatch::FindMatch12Settings{.lettersForm = lettersForm});
        std::shared_ptr<RecordingSound> sound;
        auto in = Recorded(profile, sound, lettersForm ? "LettersForm." : "KitForm.");
        auto* stepObj = engine::SceneObject::CreateWith<engine::RectTransform>("FindMatch12Logic");
        auto* step = in->Add<FindAMatch::FindMatch12Logic>(stepObj);
        auto* cloud = engine::SceneObject::CreateWith<engine::RectTransform>("Cloud", stepObj->GetTransform());
        auto* picture = engine::SceneObject::CreateWith<engine::RectTransform>("Picture", cloud->GetTransform());
        step->cloudTransform = cloud->GetTransform();
        step->cloudImage = picture->AddComponent<engine::Image>();
        step->cloudAnimationDuration = 0.2f;
        step->bubbleIn = Clip("in", 0.1f);
        step->bubbleOut = Clip("out", 0.1f);
        step->tasks = {Clip("found0", 0.1f), Clip("found1", 0.1f)};
        cloud->GetTransform()->SetLocalScale(engine::Vector3::Zero());
        picture->GetTransform()->SetLocalScale(engine::Vector3::Zero());
        for (int i = 0; i < 2; ++i) {
            auto* item = engine::SceneObject::CreateWith<engine::RectTransform>("Item" + std::to_string(i));
            step->tapActions.emplace_back(in->Add<FindAMatch::FindMatch12TapAction>(item));
        }
        step->StartRoutine(step->Init());
        Step(20);
        EXPECT_NEAR(cloud->GetTransform()->LocalScale().x, 1, 1e-3f);
        EXPECT_NEAR(picture->GetTransform()->LocalScale().x, lettersForm ? 1.0f : 0.0f, 1e-3f);
        step->StartRoutine(step->HideSingle());
        Step(20);
        EXPECT_NEAR(cloud->GetTransform()->LocalScale().x, lettersForm ? 1.0f : 0.0f, 1e-3f) << "the cloud stays";
        EXPECT_NEAR(picture->GetTransform()->LocalScale().x, 0, 1e-3f);
        step->Next();
        Step(20);
        step->Next();
        Step(20);
        EXPECT_NEAR(cloud->GetTransform()->LocalScale().x, lettersForm ? 0.0f : 1.0f, 1e-3f) << "the end";
        const std::vector<std::string> letters{"in", "out", "found0", "in"};
        const std::vector<std::string> kit{"found0"};
        EXPECT_EQ(sound->played, lettersForm ? letters : kit);
        engine::Object::DestroyImmediate(stepObj);
    }
}

// The awaited feed: the entry's clip and animation, one length of it in game time (looped or
// not), then the idle animation on the same track; cancelled, the track keeps the feed; an
// index outside the table faults before anything plays; an earlier completion stays live.
class FeedTest : public SlimCopiesTest {
protected:
    DynamicAnimationController* Character(const std::shared_ptr<ModuleContext>& module)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Character");
        auto* graphic = obj->AddComponent<engine::SkeletonGraphic>();
        graphic->SetSkeletonDataAsset(engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        auto* character = module->Add<DynamicAnimationController>(obj);
        character->targetGraphic = graphic;
        character->animations = {{"tap", 0, false, nullptr}, {"intro", 1, true, Clip("munch", 0.3f)}};
        character->_idle = "idle";
        return character;
    }
    // A character of the tap module's profile, playing through a recorder, fed entry 1 at once
    // under `source`.
    engine::Task<> StartFeed(const std::string& prefix)
    {
        in = Recorded(taps::ModuleProfile(), sound, prefix);
        d = Character(in);
        return d->EatAsync(1, source.Token(), 0);
    }
    static std::string On(DynamicAnimationController* character, int track)
    {
        auto entry = character->targetGraphic->GetAnimationState()->GetCurrent(track);
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }
    std::shared_ptr<RecordingSound> sound;
    std::shared_ptr<ModuleContext> in;
    DynamicAnimationController* d = nullptr;
    engine::CancellationTokenSource source;
};

TEST_F(FeedTest, TheFeedPlaysOneLengthThenTheIdleOnItsTrack)
{
    auto task = StartFeed("Feed.");
    EXPECT_EQ(sound->played, std::vector<std::string>{"munch"});
    EXPECT_EQ(On(d, 1), "intro");
    Step(115); // the looped intro lasts 2 s
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(On(d, 1), "intro");
    Step(10);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(On(d, 1), "idle");
    EXPECT_TRUE(d->targetGraphic->GetAnimationState()->GetCurrent(1)->Loop());
}

TEST_F(FeedTest, ACancelledFeedKeepsItsAnimationAndABadIndexFaultsSilently)
{
    auto task = StartFeed("Cancel.");
    Step(30);
    source.Cancel();
    Step(120);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(On(d, 1), "intro") << "no idle after a cancel";
    sound->played.clear();
    auto bad = d->EatAsync(5, {}, 0);
    EXPECT_TRUE(bad.IsFaulted());
    EXPECT_TRUE(sound->played.empty()) << "nothing plays for an index outside the table";
    bad.Forget();
}

// An index outside the table, past its end or below 0, plays nothing and returns nothing, and
// the current request stays live (an earlier completion still comes); since such an index comes
// from broken scene data, it is logged rather than left to fault the caller.
TEST_F(FeedTest, AnIndexOutsideTheTableIsLoggedAndLeavesTheEarlierCompletionLive)
{
    engine::LogCapture log;
    in = Recorded(taps::ModuleProfile(), sound, "Outside.");
    d = Character(in);
    int completed = 0;
    ASSERT_TRUE(d->SetAnimation(0, [&] { ++completed; }, 0));
    sound->played.clear();
    for (int i : {2, 7, -1}) {
        EXPECT_EQ(d->SetAnimation(i, [&] { completed += 10; }, 0), nullptr) << i;
        EXPECT_EQ(d->AddAnimation(i), nullptr) << i;
        EXPECT_EQ(log.Count("no animation " + std::to_string(i)), 2) << i;
    }
    EXPECT_TRUE(sound->played.empty());
    EXPECT_EQ(On(d, 0), "tap");
    EXPECT_EQ(On(d, 1), "") << "nothing queued";
    Step(60);
    EXPECT_EQ(completed, 1) << "the tap entry's completion still came";
}

TEST_F(FeedTest, TheFeedLeavesAnEarlierCompletionLive)
{
    in = RegisterModule(taps::ModuleProfile(), "Live.");
    d = Character(in);
    int completed = 0;
    ASSERT_TRUE(d->SetAnimation(0, [&] { ++completed; }, 0));
    auto task = d->EatAsync(1, {}, 0);
    Step(60);
    EXPECT_EQ(completed, 1) << "the tap entry's completion still came";
    Step(70);
    EXPECT_TRUE(task.IsCompleted());
}

} // namespace
} // namespace GameContents::Fenwarlo_find_a_match_6991a5a3::test
