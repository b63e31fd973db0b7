// The two second-group modules' own forms of the kit, through the frame loop: the wait and hint
// steps, the fade chain, the skeleton step's start offset, sounds that do not overlap, the
// attachment controllers, queued clips, the silent return under a drag layer, the row of the
// row game and its items, the scaling cloud and the picture-set game's turns.
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/FindMatch9Logic.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/HintElement.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/ModuleProfile.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_0c46a55f/WaitForActionElement.h"
#include "GameContents/games/find_a_match/Fenwarlo_find_a_match_2fb8e22a/ModuleProfile.h"

#include "GameContents/kits/find_a_match/FindMatch10Logic.h"
#include "GameContents/kits/find_a_match/testing/PictureSetStep.h"
#include "GameContents/kits/mazes/MazeGameData.h"
#include "GameContents/kits/mazes/MazesFamily.h"
#include "GameContents/kits/mazes/MazeGameLogicElement.h"
#include "GameContents/kits/toolkit/anim/AttachmentHiders.h"
#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/anim/SoundHandlerForAnimations.h"
#include "GameContents/kits/toolkit/cloud/ScaleCloudController.h"
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"
#include "GameContents/kits/toolkit/pairs/HandlerWithActivator.h"
#include "GameContents/kits/toolkit/pairs/ZOrderHandler.h"
#include "GameContents/kits/toolkit/steps/SimpleSteps.h"
#include "GameContents/kits/toolkit/steps/SkeletonAnimationElement.h"
#include "GameContents/kits/toolkit/tap/BaseTapHandler.h"
#include "GameContents/kits/toolkit/tap/TapComponent.h"
#include "GameContents/kits/toolkit/tests/KitTest.h"
#include "GameContents/kits/toolkit/tests/RecordingSound.h"

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/tests/TestSkeleton.h"
#include "engine/core/Random.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gmock/gmock.h>

#include <cmath>
#include <memory>

namespace GameContents::Fenwarlo_find_a_match_0c46a55f::test {
namespace {

using namespace GameContents::Toolkit;
using Toolkit::test::ProbeStep;
using Toolkit::test::RecordingSound;
namespace other = GameContents::Fenwarlo_find_a_match_2fb8e22a;

// Both modules are registered side by side, each with its own ModuleContext and name prefix, so
// one test can run the same code in both and compare. They share a single RecordingSound, so
// played clips add up across modules: a test that plays in both either clears the list or counts
// on from the earlier number.
class SecondGroupTest : public Toolkit::test::KitTest {
protected:
    void SetUp() override
    {
        KitTest::SetUp();
        auto profile = ModuleProfile();
        profile.sound = sound;
        first = RegisterModule(profile, "First.");
        RegisterGames(engine->GetRegistry(), first, "First.");
        auto otherProfile = other::ModuleProfile();
        otherProfile.sound = sound;
        second = RegisterModule(otherProfile, "Second.");
        other::RegisterGames(engine->GetRegistry(), second, "Second.");
    }

    // The object comes back inactive so that a test can add its controller and fill in
    // slotAttachments and hasEnable first; SetActive(true) then runs the enabling with those
    // values. Enabled earlier, the controller would meet an empty list.
    engine::SceneObject* Skeleton(const std::string& name = "Skeleton")
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        obj->AddComponent<engine::SkeletonGraphic>()->SetSkeletonDataAsset(
            engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        obj->SetActive(false);
        return obj;
    }
    static engine::Slot* Item(engine::SceneObject* obj)
    {
        auto* rig = obj->GetComponent<engine::SkeletonGraphic>();
        // An inactive object's rig may not be built yet, so it is initialised before its slot is
        // read. A test can therefore inspect or recolour the slot of a skeleton that was never
        // enabled.
        if (!rig->IsValid()) rig->Initialize();
        return rig->GetSkeleton()->FindSlot("item");
    }
    // A runner of `in` over `steps` and a probe step after them; started.
    GameLogic* RunWithProbe(std::vector<GameLogicElementBase*> steps, ModuleContext& in)
    {
        // The probe is placed last, so its start tells that the steps before it have completed.
        // The list is passed by value, and the push_back does not reach the caller's own.
        auto* probe = MakeStep<ProbeStep>("Probe", &in);
        steps.push_back(probe);
        auto* runner = Runner(steps, 0, 1, &in);
        Start(runner);
        return runner;
    }
    bool ProbeStarted() const { return !ProbeStep::started.empty(); }

    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<ModuleContext> first, second;
};

// ---- the wait step

TEST_F(SecondGroupTest, AWaitStepHoldsTheListUntilAnActivationAfterItsStart)
{
    auto* wait = MakeStep<WaitForActionElement>("Wait", first.get());
    // Before the step has started: lost, the start replaces the cancelled source.
    wait->Activate();
    RunWithProbe({wait}, *first);
    Step(30);
    EXPECT_FALSE(ProbeStarted()) << "the activation before the wait was lost";
    // The template a control refers to releases the running copy.
    wait->Activate();
    wait->Activate(); // a second one changes nothing
    Step(3);
    ASSERT_EQ(ProbeStep::started.size(), 1u);
    EXPECT_EQ(log->Count("Probe"), 0) << "the probe is a step, not a line";
    Step(10);
    EXPECT_EQ(ProbeStep::started.size(), 1u) << "the wait completed once";
}

TEST_F(SecondGroupTest, AnActivationWithNoWaitRunningOnlyCancelsASourceTheNextWaitReplaces)
{
    WaitForActionElement::StaticActivate(*first);
    EXPECT_TRUE(first->Family<WaitForActionElement::Source>().tokenSource.IsCancellationRequested());
    RunWithProbe({MakeStep<WaitForActionElement>("Wait", first.get())}, *first);
    Step(5);
    // The started wait has put a fresh source in place, so the old cancellation neither shows here
    // nor releases the step. The StaticActivate below cancels this new one, and two frames are
    // enough for the probe to start.
    EXPECT_FALSE(first->Family<WaitForActionElement::Source>().tokenSource.IsCancellationRequested());
    EXPECT_FALSE(ProbeStarted());
    WaitForActionElement::StaticActivate(*first);
    Step(2);
    EXPECT_TRUE(ProbeStarted());
}

// ---- the hint step

TEST_F(SecondGroupTest, HintStepsAddAndRemoveSingleTargetsAndRestartTheHandsWait)
{
    auto* target = engine::SceneObject::Create("Target")->GetTransform();
    auto* absent = engine::SceneObject::Create("Absent")->GetTransform();
    auto hint = [&](engine::Transform* t, bool remove) {
        auto* step = MakeStep<HintElement>(remove ? "Remove" : "Add", first.get());
        step->target = t;
        step->removeElement = remove;
        return step;
    };
    first->hints.Wait(true);
    // The target count runs 1, 2, 2, 1: two equal adds make two entries, removing the absent
    // transform finds none, and the last step takes out one of the equal entries rather than both.
    RunWithProbe({hint(target, false), hint(target, false), hint(absent, true), hint(target, true)}, *first);
    // Each hint step completes in the frame it starts; the runner destroys it and starts the next.
    ASSERT_TRUE(StepUntil([&] { return ProbeStarted(); }, 30));
    EXPECT_FALSE(first->hints.IsWaiting()) << "adding restarts the hand's wait";
    ASSERT_EQ(first->hints.Targets().size(), 1u) << "two equal pairs went in, one came out; the absent one changed nothing";
    EXPECT_EQ(first->hints.Targets()[0].from.Get(), target);
    EXPECT_EQ(first->hints.Targets()[0].to.Get(), target);
}

// ---- the fade chain

class FadeChainTest : public SecondGroupTest {
protected:
    engine::Image* Graphic(const std::string& name)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name);
        return obj->AddComponent<engine::Image>();
    }
};

TEST_F(FadeChainTest, ASequentialFadeGoesOnPastItsStepsEndOneGraphicAfterAnother)
{
    engine::Image* images[] = {Graphic("A"), Graphic("B"), Graphic("C")};
    auto* fade = MakeStep<FadeElement>("Fade", first.get());
    // delayTime counts in milliseconds and fadeTime in seconds: 600 is 36 frames, one fade of 0.5
    // s is 30. The step is thus over near frame 37, while the chain of three fades runs on to
    // about frame 90.
    fade->delayTime = 600;
    fade->endValue = 0;
    fade->fadeTime = 0.5f;
    fade->delayEachFade = true;
    // The empty entry must not use up a turn. If it cost 0.5 s, B would still be fully opaque at
    // frame 37 instead of about a fifth of the way through its fade.
    fade->renderers = {images[0]->GetSceneObject(), nullptr, images[1]->GetSceneObject(), images[2]->GetSceneObject()};
    RunWithProbe({fade}, *first);
    ASSERT_TRUE(StepUntil([&] { return ProbeStarted(); }, 120));
    EXPECT_NEAR(Frame(), 37, 2) << "the step ends after its delayTime, not after the chain";
    EXPECT_NEAR(images[0]->Color().a, 0, 1e-3f);
    EXPECT_GT(images[1]->Color().a, 0.6f) << "the second has just begun";
    EXPECT_LT(images[1]->Color().a, 1.0f);
    EXPECT_NEAR(images[2]->Color().a, 1, 1e-3f) << "the third waits for the second";
    // This reaches about frame 67: B ended near frame 60 and C is some 7 frames into its 30, hence
    // an alpha above 0.5. Thirty more frames reach about 97, past C's end near 90.
    Step(30);
    EXPECT_NEAR(images[1]->Color().a, 0, 1e-3f);
    EXPECT_GT(images[2]->Color().a, 0.5f);
    Step(30);
    for (auto* image : images) EXPECT_NEAR(image->Color().a, 0, 1e-3f);
}

TEST_F(FadeChainTest, AnEmptyChainFadesNothingAndTheSimultaneousFadeStaysAsItWas)
{
    // An empty chain still holds the list for its delayTime: 200 ms are 12 frames, and the probe
    // follows near frame 13. The second step sets no delayTime, so its 0.5 s fade is still running
    // when the probe starts.
    auto* empty = MakeStep<FadeElement>("Empty", first.get());
    empty->delayTime = 200;
    empty->delayEachFade = true;
    auto* image = Graphic("Together");
    auto* together = MakeStep<FadeElement>("Together", first.get());
    together->fadeTime = 0.5f;
    together->renderers = {nullptr, image->GetSceneObject()};
    RunWithProbe({empty, together}, *first);
    ASSERT_TRUE(StepUntil([&] { return ProbeStarted(); }, 60));
    EXPECT_NEAR(Frame(), 13, 2);
    Step(31);
    EXPECT_NEAR(image->Color().a, 0, 1e-3f);
}

// ---- the interface skeleton step's start offset

TEST_F(SecondGroupTest, TheInterfaceSkeletonStepStartsItsTrackAtDeltaAfterTheFirstApply)
{
    // After one frame the track should stand at about 0.017 for delta 0 and at 1.267 for delta
    // 1.25, so a step that ignored delta would fail the second pass by more than a second.
    for (float delta : {0.0f, 1.25f}) {
        auto* rig = Skeleton("Rig" + std::to_string(int(delta * 100)));
        rig->SetActive(true);
        auto* step = MakeStep<SkeletonGraphicElement>("Intro", first.get());
        step->rigVisual = rig->GetComponent<engine::SkeletonGraphic>();
        step->animation = "intro";
        step->delta = delta;
        Start(Runner({step}, 0, 1, first.get()));
        Step(1);
        auto entry = rig->GetComponent<engine::SkeletonGraphic>()->GetAnimationState()->GetCurrent(0);
        ASSERT_TRUE(entry);
        EXPECT_NEAR(entry->TrackTime(), delta + 1.0f / 60, 0.02f) << delta;
    }
}

// ---- sounds of animation events

TEST_F(SecondGroupTest, AnAnimationSoundIsNotStartedAgainWhileItStillPlays)
{
    // Called once per module, so the two handlers have equal clip lists and differ only in their
    // context. Clip "two" lasts 0.5 s, or 30 frames; the Step(40) below goes past its end.
    auto make = [&](ModuleContext& in) {
        auto* handler = in.Add<SoundHandlerForAnimations>(engine::SceneObject::Create("Sounds"));
        handler->clips = {Clip("zero", 0.2f), Clip("one", 0.2f), Clip("two", 0.5f)};
        return handler;
    };
    auto* sounds = make(*first);
    sounds->Sound(2);
    sounds->Sound(2);
    sounds->Sound(1);
    EXPECT_EQ(sound->Count("two"), 1) << "the second call came while it played";
    EXPECT_EQ(sound->Count("one"), 1) << "another index is its own";
    Step(40);
    sounds->Sound(2);
    EXPECT_EQ(sound->Count("two"), 2) << "after its end it starts again";
    // A new clip list forgets every code.
    sounds->clips.push_back(Clip("three", 0.2f));
    // No frame has passed since the last start, so "two" is still playing and this call would be
    // dropped if the list had not changed.
    sounds->Sound(2);
    EXPECT_EQ(sound->Count("two"), 3);
    sounds->Sound(7);
    EXPECT_EQ(sound->played.size(), 4u) << "an index without a clip plays nothing";

    auto* overlapping = make(*second);
    overlapping->Sound(2);
    overlapping->Sound(2);
    // The recorder is shared, so the count goes on from 3: both overlapping calls add one.
    EXPECT_EQ(sound->Count("two"), 5) << "the other module starts it on every call";
}

// ---- attachment controllers

TEST_F(SecondGroupTest, AnEnabledControllerShowsItsFirstPairFirst)
{
    // hasEnable clear: the first pair shows fully opaque, the others are left as they are.
    auto* obj = Skeleton();
    auto* shower = first->Add<AttachmentHiderStandart>(obj);
    shower->slotAttachments = {{"item", "pear"}, {"body", "body"}};
    shower->hasEnable = false;
    obj->SetActive(true);
    // The slot's own alpha is 0.5, as the controller without pairs shows below, so a 1 here must
    // have been written.
    EXPECT_EQ(Item(obj)->Color().a, 1.0f);
    EXPECT_EQ(Item(obj)->GetAttachment()->name, "pear");
    EXPECT_TRUE(log->Contains("Skeleton")) << "it writes its skeleton";

    // hasEnable and hideOnEnable: the first pair ends hidden again.
    auto* hiddenObj = Skeleton("Hidden");
    // hasEnable and hideOnEnable are left at their defaults, unlike in the case above, which
    // clears hasEnable. The final alpha is 0 and not the slot's own 0.5, so the hiding did write
    // the slot.
    auto* hider = first->Add<AttachmentHiderStandart>(hiddenObj);
    hider->slotAttachments = {{"item", "pear"}};
    hiddenObj->SetActive(true);
    EXPECT_EQ(Item(hiddenObj)->Color().a, 0.0f);

    // Without pairs there is no first one to show.
    auto* emptyObj = Skeleton("Empty");
    first->Add<AttachmentHiderStandart>(emptyObj)->hasEnable = false;
    emptyObj->SetActive(true);
    EXPECT_NEAR(Item(emptyObj)->Color().a, 0.5f, 0.01f) << "the slot keeps its own colour";

    // The other module shows nothing beforehand and writes no line.
    log->Clear();
    auto* otherObj = Skeleton("Other");
    auto* plain = second->Add<AttachmentHiderStandart>(otherObj);
    plain->slotAttachments = {{"item", "pear"}};
    plain->hasEnable = false;
    otherObj->SetActive(true);
    EXPECT_NEAR(Item(otherObj)->Color().a, 0.5f, 0.01f);
    EXPECT_FALSE(log->Contains("Other"));
}

TEST_F(SecondGroupTest, TheClearingHiderResetsItsSlotToOpaqueWhiteInTheFirstModuleOnly)
{
    for (ModuleContext* in : {first.get(), second.get()}) {
        auto* obj = Skeleton();
        auto* hider = in->Add<AttachmentHiderWithNull>(obj);
        hider->slotAttachments = {{"item", "pear"}};
        obj->SetActive(true);
        // A tinted, fully transparent colour tells a reset from a mere change of alpha: raising
        // alpha alone would give (0.2, 0.4, 0.6, 1), which is not White().
        Item(obj)->SetColor({0.2f, 0.4f, 0.6f, 0});
        hider->Show(0);
        const engine::Color c = Item(obj)->Color();
        if (in == first.get()) {
            EXPECT_EQ(c, engine::Color::White());
        } else {
            EXPECT_EQ(c.a, 0.0f) << "the other module leaves the alpha at 0";
        }
        EXPECT_NE(Item(obj)->GetAttachment(), nullptr);
        Item(obj)->SetColor({1, 1, 1, 0});
        hider->Hide(0);
        // Hiding works through the missing attachment, not through alpha: in the first module the
        // emptied slot even ends opaque, as the reset to white runs on Hide as well.
        EXPECT_EQ(Item(obj)->GetAttachment(), nullptr);
        EXPECT_EQ(Item(obj)->Color().a, in == first.get() ? 1.0f : 0.0f);
    }
}

TEST_F(SecondGroupTest, TheOtherModulesControllerFindsItsSkeletonBeforeItWasEverEnabled)
{
    for (ModuleContext* in : {first.get(), second.get()}) {
        auto* obj = Skeleton();
        auto* hider = in->Add<AttachmentHiderStandart>(obj);
        hider->slotAttachments = {{"item", "pear"}};
        // Item() has initialised the rig although the object is inactive, so the skeleton exists
        // by now. What is measured is whether the controller finds it on Show: the second module
        // raises the alpha to 1, the first leaves the slot at 0.
        Item(obj)->SetColor({1, 1, 1, 0});
        hider->Show(0); // never enabled
        EXPECT_EQ(Item(obj)->Color().a, in == second.get() ? 1.0f : 0.0f);
    }
}

// ---- queued animations

TEST_F(SecondGroupTest, AQueuedEntrysClipSoundsWhenItBeginsInTheOtherModuleAndASetSilencesIt)
{
    for (ModuleContext* in : {first.get(), second.get()}) {
        // Both passes record into the same list, so it is emptied to let each count from 0.
        sound->played.clear();
        auto* obj = Skeleton();
        obj->SetActive(true);
        auto* table = in->Add<DynamicAnimationController>(obj);
        table->targetGraphic = obj->GetComponent<engine::SkeletonGraphic>();
        table->animations = {{"idle", 0, false, Clip("idleClip", 0.1f)}, {"tap", 0, false, Clip("tapClip", 0.1f)}};
        table->SetAnimation(0, nullptr, 0);
        table->AddAnimation(1, 0);
        EXPECT_EQ(table->AddAnimation(2, 0), nullptr) << "an entry past the table queues nothing";
        // atStart stands for the second module's rule: the clip of a queued entry waits until the
        // entry begins. The first module sounds it in the AddAnimation call itself, which is why
        // its count is 1 before any frame has run.
        const bool atStart = in == second.get();
        EXPECT_EQ(sound->Count("tapClip"), atStart ? 0 : 1);
        // Frame 30 lies within idle and frame 70 after it, so the two checks bracket the moment
        // tap begins. The first module's count must stay at 1 throughout: the beginning adds no
        // second sound.
        Step(30);
        EXPECT_EQ(sound->Count("tapClip"), atStart ? 0 : 1) << "idle still plays";
        Step(40);
        EXPECT_EQ(sound->Count("tapClip"), 1) << "tap has begun";
        // Queued, then overtaken by a SetAnimation before it begins.
        table->AddAnimation(1, 0);
        table->SetAnimation(0, nullptr, 0);
        // The overtaken entry never begins. In the second module its clip stays silent and the
        // count remains 1; in the first it had already sounded on queueing, giving 2. The 150
        // frames, 2.5 s, leave room for a late start to show up.
        Step(150);
        EXPECT_EQ(sound->Count("tapClip"), atStart ? 1 : 2);
    }
}

// ---- the silent return under a drag layer

TEST_F(SecondGroupTest, ASilentReturnComesBackAboveTheOthersInTheFirstModuleOnly)
{
    UseSquareWorldScreen();
    for (ModuleContext* in : {first.get(), second.get()}) {
        auto* layer = engine::SceneObject::Create("Layer");
        in->Add<ZOrderHandler>(layer);
        // A piece rests at its holder's place (the drag layer takes that as its start).
        auto* holder = engine::SceneObject::Create("Holder");
        holder->GetTransform()->SetPosition({-2, 0, 0});
        auto* slot = engine::SceneObject::Create("Slot");
        // The piece starts at (-2, 0) and its target is at (3, 3). The drop at (-2, -3) is 5 units
        // off in x and 6 in y, about 7.8 in all, so the release counts as a miss.
        slot->GetTransform()->SetPosition({3, 3, 0});
        auto* piece = engine::SceneObject::Create("Piece", holder->GetTransform());
        piece->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        AddDistanceDragParts(*in, piece);
        auto* dragger = in->Add<DraggerWithTarget>(piece);
        dragger->handlerBlueprint = in->Add<HandlerWithActivator>(engine::SceneObject::Create("Blueprint"));
        dragger->target = slot->GetTransform();
        dragger->Init();
        // -1 stands for not raised. The handler stores the frame, which lets the test tell that in
        // both modules the event comes only when the return is over.
        int badAt = -1;
        in->pairs.EventOnBadInteraction.Add([&] { badAt = Frame(); });
        auto screen = [](engine::Vector3 world) {
            auto p = engine::Camera::Main()->WorldToScreenPoint(world);
            return engine::Vector2{p.x, p.y};
        };
        engine::InputSimulator::Drag(screen({-2, 0, 0}), screen({-2, -3, 0}), 6);
        // The check has to fall inside the return: the event is still outstanding, and the parent
        // shows under which object the piece travels. Once the event has come, both modules show
        // the holder.
        Step(12);
        const bool first_ = in == first.get();
        EXPECT_EQ(piece->GetTransform()->Parent(), first_ ? layer->GetTransform() : holder->GetTransform())
            << (first_ ? "the first module keeps it above during the return" : "the other puts it back at once");
        EXPECT_EQ(badAt, -1);
        ASSERT_TRUE(StepUntil([&] { return badAt >= 0; }, 120));
        EXPECT_EQ(piece->GetTransform()->Parent(), holder->GetTransform());
        EXPECT_NEAR(piece->GetTransform()->Position().x, -2, 1e-2f);
        layer->SetActive(false);
    }
}

// ---- the row game

TEST_F(SecondGroupTest, TheRowGameLaysOutItsItemsAndTheStepsEndPositionsEachTimeItIsEnabled)
{
    // The stored positions and the scale of 2 are markers: the layout must overwrite the former
    // and leave the latter, so no stored position equals a value expected from the layout.
    auto part = [](engine::Vector3 stored) {
        TweeningElement e;
        e.position.vector3 = stored;
        e.scale.vector3 = {2, 2, 2};
        return e;
    };
    auto* a0 = MakeStep<AnimationElement>("Move1", first.get());
    a0->parts = {part({9, 9, 9}), part({1, 2, 3})};
    auto* a1 = MakeStep<AnimationElement>("Move2", first.get());
    a1->parts = {part({0, 5, 0})};
    auto* a2 = MakeStep<AnimationElement>("Move3", first.get());
    auto* row = engine::SceneObject::Create("Row");
    for (const char* name : {"I1", "I2", "I3"}) engine::SceneObject::Create(name, row->GetTransform());
    auto* i1 = row->GetTransform()->GetChild(0);
    auto* i3 = row->GetTransform()->GetChild(2);
    i3->SetLocalPosition({7, 7, 7});
    row->GetTransform()->GetChild(1)->SetLocalPosition({5, 5, 5});
    auto* obj = engine::SceneObject::Create("FindMatch9Logic");
    // Inactive while xPos and the lists are filled: the layout runs on enabling and would
    // otherwise see them empty.
    obj->SetActive(false);
    auto* logic = first->Add<FindMatch9Logic>(obj);
    logic->xPos = 200;
    // Places count by index, empty entries included. Step k ends at x = xPos * (k + 1) and item k
    // rests at the negative of that: with 200, the steps get 200 and 400, and the third item gets
    // -600, not -400, although the second entry is null.
    logic->transforms = {i1, nullptr, i3};
    logic->animationElements = {a0, a1, a2};
    obj->SetActive(true);
    EXPECT_EQ(a0->parts[0].position.vector3, engine::Vector3(200, 0, 0));
    EXPECT_EQ(a0->parts[1].position.vector3, engine::Vector3(200, 0, 0));
    EXPECT_EQ(a1->parts[0].position.vector3, engine::Vector3(400, 0, 0)) << "y and z are always 0";
    EXPECT_EQ(a0->parts[0].scale.vector3, engine::Vector3(2, 2, 2)) << "only the position channel";
    EXPECT_EQ(i1->LocalPosition(), engine::Vector3(-200, 0, 0));
    EXPECT_EQ(row->GetTransform()->GetChild(1)->LocalPosition(), engine::Vector3(5, 5, 5)) << "an empty entry is skipped";
    EXPECT_EQ(i3->LocalPosition(), engine::Vector3(-600, 0, 0)) << "a step without parts still places its item";
    // Enabled again with no spacing: everything at the origin.
    obj->SetActive(false);
    // Setting xPos to 0 shows that the layout is computed afresh on enabling: 400 and -600 become
    // 0, and nothing is added to the earlier values.
    logic->xPos = 0;
    obj->SetActive(true);
    EXPECT_EQ(a1->parts[0].position.vector3, engine::Vector3(0, 0, 0));
    EXPECT_EQ(i3->LocalPosition(), engine::Vector3(0, 0, 0));
}

TEST_F(SecondGroupTest, ARowItemPlaysItsParentsControllerAndAnswersWrongUntilAStepBindsIt)
{
    MakeTapCanvas();
    auto* parent = Skeleton("Holder");
    parent->SetActive(true);
    // The parent has its controller before the item is created, because the item finds it by
    // itself; nothing in the test assigns item->controller.
    auto* table = first->Add<DynamicAnimationController>(parent);
    table->targetGraphic = parent->GetComponent<engine::SkeletonGraphic>();
    table->animations = {{"tap", 0, false, nullptr}, {"idle", 0, true, nullptr}};
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("RowItem", parent->GetTransform());
    auto* item = first->Add<FindMatch9TapAction>(obj);
    EXPECT_EQ(item->controller.Get(), table) << "the controller is its parent's";
    EXPECT_FALSE(item->CheckTap()) << "an unbound item answers wrong";
    item->sprite = std::make_shared<engine::Sprite>();
    EXPECT_EQ(item->GetCloudIcon(), item->sprite);
}

// ---- the scaling cloud

TEST_F(SecondGroupTest, TheScalingCloudGrowsToItsEndScaleAndShrinksToZero)
{
    // The second scale differs in x only, so a cloud that grew by one factor for all axes would
    // fail the y check.
    for (engine::Vector3 endScale : {engine::Vector3{1, 1, 1}, engine::Vector3{2, 1, 1}}) {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Cloud");
        obj->GetTransform()->SetLocalScale(engine::Vector3::Zero());
        auto* cloud = first->Add<ScaleCloudController>(obj);
        cloud->cloud = obj->GetTransform();
        cloud->image = engine::SceneObject::CreateWith<engine::RectTransform>("Picture")->AddComponent<engine::Image>();
        cloud->sprites = {std::make_shared<engine::Sprite>()};
        // 0.2 s are 12 frames; the 15 stepped after Show and after Hide leave 3 to spare.
        cloud->animationTime = 0.2f;
        cloud->endScale = endScale;
        cloud->Show(0);
        Step(15);
        EXPECT_EQ(cloud->image->GetSprite(), cloud->sprites[0]);
        EXPECT_NEAR(obj->GetTransform()->LocalScale().x, endScale.x, 1e-3f);
        EXPECT_NEAR(obj->GetTransform()->LocalScale().y, 1, 1e-3f);
        cloud->Show(3);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no picture for stage 3"));
        EXPECT_EQ(cloud->image->GetSprite(), cloud->sprites[0]) << "an index outside keeps the picture";
        cloud->Hide(0);
        Step(15);
        EXPECT_NEAR(obj->GetTransform()->LocalScale().x, 0, 1e-3f);
        EXPECT_NEAR(obj->GetTransform()->LocalScale().z, 0, 1e-3f);
    }
}

// ---- the maze's game data

TEST_F(SecondGroupTest, AMazeStepHandedAnotherGamesDataSetsNothingAndSaysSo)
{
    // OtherData shares only the abstract base with a maze's data. SetData accepts a pointer to
    // either, so the step has to find out at run time which kind it was given.
    struct OtherData : Mazes::AbstractGameData {};
    const OtherData other;
    auto* step = MakeStep<Mazes::MazeGameLogicElement>("Maze", first.get());
    auto* final = MakeStep<Mazes::MazeFinalElement>("MazeFinal", first.get());
    const auto outro = Clip("outro", 0.1f);
    step->finalAudio = outro;
    final->finalAudio = outro;
    step->SetData(&other);
    final->SetData(&other);
    EXPECT_EQ(step->finalAudio, outro);
    EXPECT_EQ(final->finalAudio, outro);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the game data is not a maze's"));
    Mazes::MazeType2_GameData maze;
    maze.OutroAudio = Clip("mazeOutro", 0.1f);
    // The counter-check: the same step does take over OutroAudio from real maze data, so the
    // unchanged field above is due to the type and not to a SetData without effect.
    step->SetData(&maze);
    EXPECT_EQ(step->finalAudio, maze.OutroAudio);
}

// ---- the picture-set game of the other module

class PictureSetTest : public SecondGroupTest {
protected:
    // Without a parent the object goes under canvas, so canvas must be set first; SetsStep() does
    // that before anything else. The static_cast relies on CreateWith having given the object a
    // RectTransform.
    engine::SceneObject* UiObject(const std::string& name, engine::Vector2 at, engine::Transform* parent = nullptr)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent : canvas->GetTransform());
        static_cast<engine::RectTransform*>(obj->GetTransform())
            ->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {100, 100});
        return obj;
    }
    FindAMatch::FindMatch10Logic* SetsStep()
    {
        canvas = MakeTapCanvas();
        auto* step = MakeStep<FindAMatch::FindMatch10Logic>("FindMatch10Logic", second.get());
        auto* obj = UiObject("Character", {0, 0});
        auto* rig = obj->AddComponent<engine::SkeletonGraphic>();
        rig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(engine::test::kHeroSkeleton, "hero"));
        character = second->Add<DynamicAnimationController>(obj);
        character->targetGraphic = rig;
        // Entries 0 to 6 are idle and only entry 7 is tap, so the name of the running animation is
        // enough to recognise entry 7.
        for (int i = 0; i < 8; ++i) character->animations.push_back({i == 7 ? "tap" : "idle", 0, false, nullptr});
        second->Add<AttachmentHiderStandart>(obj);
        step->graphics.emplace_back(rig);
        // Made before the pictures: the canvas keeps its children in that order.
        blocker = UiObject("Blocker", {0, 0});
        blocker->SetActive(false);
        step->blocker = blocker;
        // The voice lasts 4 s, longer than the 2.5 s before the first turn, so a game that waited
        // for it would miss the frame check in the test.
        step->task = Clip("task", 4);
        FindAMatch::test::AddPictureSets(step, *second,
                                         [this](const std::string& name, engine::Vector2 at, engine::Transform* parent) {
                                             return UiObject(name, at, parent);
                                         });
        return step;
    }
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* blocker = nullptr;
    DynamicAnimationController* character = nullptr;
};

TEST_F(PictureSetTest, TheTurnsRunTheirSeededTimelineWithTheBlockerAndTheCharactersWrongAnswer)
{
    engine::Random::InitState(7);
    auto* runner = Runner({SetsStep()}, 0, 1, second.get());
    Start(runner);
    // The runner works on its own copy of the step, so the state is read from the object under its
    // holder and not from what SetsStep() returned. The blocker and the character are outside the
    // step and can be used directly.
    auto* game = runner->holder->GetChild(0)->GetSceneObject()->GetComponent<FindAMatch::FindMatch10Logic>();
    ASSERT_NE(game, nullptr);
    int turns = 0;
    second->tap.ActionLoadCloud.Add([&] { ++turns; });
    ASSERT_TRUE(StepUntil([&] { return turns == 1; }, 200));
    EXPECT_NEAR(Frame(), 151, 2) << "the first turn comes 2.5 s after Init, whatever the voice";
    EXPECT_EQ(game->tapActions[0]->_id, game->current) << "item 0 is always the right one";
    Step(30);
    EXPECT_FALSE(blocker->ActiveSelf()) << "the blocker was never up before the first right tap";
    Step(60);
    // A wrong tap: the character answers with entry 7 and the round stays.
    const int asked = game->current;
    // Item 0 carries the asked id, so item 1 is a wrong answer whatever the seed chose.
    auto* wrong = game->tapActions[1].Get();
    wrong->GetComponent<TapComponent>()->Click();
    auto entry = character->targetGraphic->GetAnimationState()->GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Animation()->Name(), "tap") << "entry 7";
    EXPECT_EQ(game->current, asked);
    ASSERT_TRUE(StepUntil([&] { return !second->tap.blocked; }, 120));
    // The right tap: the blocker covers the items until 1 s after the next set-up.
    game->tapActions[0]->GetComponent<TapComponent>()->Click();
    const int tapped = Frame();
    EXPECT_TRUE(blocker->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return turns == 2; }, 400));
    EXPECT_NEAR(Frame() - tapped, 180, 3) << "the next set-up comes 3 s after the tap";
    EXPECT_TRUE(blocker->ActiveSelf());
    // The checks at 55 and 65 frames after the set-up bracket the 60 frames, 1 s, after which the
    // blocker goes down.
    Step(55);
    EXPECT_TRUE(blocker->ActiveSelf());
    Step(10);
    EXPECT_FALSE(blocker->ActiveSelf()) << "1 s after the set-up the round is open";
    EXPECT_EQ(game->tapActions[0]->_id, game->current);
    EXPECT_FALSE(log->Contains("GameComplete"));
}

} // namespace
} // namespace GameContents::Fenwarlo_find_a_match_0c46a55f::test
