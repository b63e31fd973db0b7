/*
 * Drives the washing tools through their appear, press, release and leave calls and checks what
 * each does to three shared things: the washed object's in-use flag, the hint timer and the looped
 * sounds. A press typically raises the flag, pauses the timer and starts or resumes the tool's
 * loop. A release typically lowers the flag, and lets the timer run again only if the task voice
 * has ended and no lock is on; the tests also cover the forms that differ. Fades advance with
 * Step, while the shower's animation events are called by hand.
 */
#include "GameContents/kits/washing_kit/instruments/BigBrush.h"
#include "GameContents/kits/washing_kit/instruments/Brush.h"
#include "GameContents/kits/washing_kit/instruments/HairDryer.h"
#include "GameContents/kits/washing_kit/instruments/Iron.h"
#include "GameContents/kits/washing_kit/instruments/Rag.h"
#include "GameContents/kits/washing_kit/instruments/Shampoo.h"
#include "GameContents/kits/washing_kit/instruments/Shower.h"
#include "GameContents/kits/washing_kit/instruments/Sponge.h"
#include "GameContents/kits/washing_kit/testing/RecordingWashedObject.h"
#include "GameContents/kits/washing_kit/testing/WashingTest.h"

#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/sound/WaitableSoundHelper.h"

#include <gtest/gtest.h>

namespace GameContents::WashingKit::test {
namespace {

using LessonTemplate::HintsManager;
using LessonTemplate::WaitableSoundHelper;

// Most tests never hand these managers or the washed object to the tool, yet the tool changes
// them, so they all have to exist before the first press.
class InstrumentTest : public WashingTest {
protected:
    void SetUp() override
    {
        WashingTest::SetUp();
        // Sounds and the waitable helper are made asleep, filled in and only then woken, so that
        // the clips and flags are in place when they wake. The clips have different names so that
        // a test can tell which one a tool chose.
        auto* sounds = MakeAsleep<LessonTemplate::Sounds>("Sounds");
        sounds->G = std::make_shared<LessonTemplate::SoundsGen>();
        sounds->G->_appearance = Clip("appear", 0.1f);
        sounds->G->_disappearance = Clip("disappear", 0.1f);
        sounds->G->_objectAppearance = Clip("object", 0.1f);
        sounds->G->_comb = comb;
        sounds->G->_water = water;
        sounds->G->_soap = Clip("soap", 0.5f);
        sounds->G->_roller = Clip("roller", 0.5f);
        sounds->G->_ragSound = Clip("rag", 0.5f);
        sounds->G->_sponge = Clip("sponge", 0.5f);
        sounds->G->_hairDryer = Clip("dryer", 0.5f);
        sounds->S = std::make_shared<LessonTemplate::SoundsSpec>();
        Wake(sounds);
        Make<LessonTemplate::SoundManager>("SoundManager");
        helper = MakeAsleep<WaitableSoundHelper>("Waitable");
        helper->_keepRunningSound = true;
        Wake(helper);
        hints = Make<HintsManager>("Hints");
        // A limit of 100 lies far above the counts the tests set, 3 and 4, and above what their
        // few frames add, so no hint comes due midway and disturbs the count being checked.
        hints->_hintTimeOut = 100;
        washed = Make<RecordingWashedObject>("Washed");
    }
    // The object starts switched off, so a test can fill in the tool's fields before the tool is
    // called in. Tests that skip that step press the tool while its object is off; the press still
    // works, as it goes by the tool's own usable state.
    engine::Image* InstrumentImage(const std::string& name)
    {
        auto* image = MakeImage(name, MakeTexture(2, 2, [](int, int) { return engine::Color(1, 1, 1, 1); }));
        image->GetSceneObject()->SetActive(false);
        return image;
    }
    // The hint timer as a chain leaves it while an instrument is waited for.
    void TimerRunning(float counted)
    {
        // Tests pass a count above 0, since only then can a press that starts the timer over be
        // told from one that just pauses it.
        hints->_paused = false;
        hints->_currentHintTimeout = counted;
    }
    // An id that is the same before and after a press shows that the loop went on or was resumed;
    // a restart would show as a new id.
    int WaitableId(WaitableSoundType type) const { return helper->IdOf(int(type)); }

    engine::AudioClipPtr comb = Clip("comb", 0.5f);
    engine::AudioClipPtr water = Clip("water", 0.5f);
    WaitableSoundHelper* helper = nullptr;
    HintsManager* hints = nullptr;
    RecordingWashedObject* washed = nullptr;
};

TEST_F(InstrumentTest, TheIronTakesPressesOnlyOnceInAndPausesItsLoopBetweenHolds)
{
    auto* image = InstrumentImage("Iron");
    auto* iron = image->GetSceneObject()->AddComponent<Iron>();
    iron->_myImage = image;
    // At 60 frames a second 0.1 s is 6 frames, so each Step(10) below sees a whole fade through.
    iron->_fadeTime = 0.1f;
    iron->_usable = false;
    auto* area = engine::SceneObject::Create("Area", image->GetTransform());
    area->SetActive(false);
    iron->_affectZoneGo = area;
    washed->TaskSoundPlayed = true;

    iron->Appear({});
    iron->TurnOnEventTrigger();
    EXPECT_FALSE(washed->InstrumentInUse) << "a press before it is fully in does nothing";
    Step(10);
    ASSERT_TRUE(iron->Usable());
    TimerRunning(3);
    iron->TurnOnEventTrigger();
    EXPECT_TRUE(washed->InstrumentInUse);
    EXPECT_TRUE(area->ActiveSelf());
    EXPECT_TRUE(hints->_paused);
    EXPECT_EQ(hints->_currentHintTimeout, 0.0f);
    EXPECT_TRUE(helper->IsPlaying(WaitableSoundType::BrushUse));
    EXPECT_EQ(helper->GetAudioByType(WaitableSoundType::BrushUse)->Clip(), comb);
    int first = WaitableId(WaitableSoundType::BrushUse);
    iron->TurnOffEventTrigger();
    EXPECT_FALSE(washed->InstrumentInUse);
    EXPECT_FALSE(area->ActiveSelf());
    EXPECT_TRUE(helper->IsPauesed(WaitableSoundType::BrushUse));
    EXPECT_FALSE(hints->_paused) << "let go with the task voice over: the hint timer runs again";
    iron->TurnOnEventTrigger();
    EXPECT_EQ(WaitableId(WaitableSoundType::BrushUse), first) << "resumed, not restarted";
    EXPECT_FALSE(helper->IsPauesed(WaitableSoundType::BrushUse));
    bool faded = false;
    // The iron is still pressed here and no release follows. The in-use flag has to drop at once,
    // before any frame is stepped, while the callback is awaited over the fade's frames.
    iron->Fade([&] { faded = true; });
    EXPECT_FALSE(washed->InstrumentInUse);
    Step(10);
    EXPECT_TRUE(faded);
    EXPECT_FALSE(helper->IsPlaying(WaitableSoundType::BrushUse));
    EXPECT_FALSE(image->GetSceneObject()->ActiveSelf());
}

// A held tool's press and release by its form: the use sound it loops and pauses, whether the press
// starts the hint timer over or only pauses it, whether holding it counts as in use, and whether a
// release during the stage's lock lets the timer run once the task voice has ended.
TEST_F(InstrumentTest, EachHeldToolPressesAndReleasesByItsForm)
{
    struct Form {
        std::string name;
        WaitableSoundType sound;
        std::string clip;
        bool resetsHint, marksUse, runsPastLock;
    };
    // Usable is set directly, so no fade has to run first. The voice has ended but the lock is on,
    // so after the release the timer runs only for a form that goes past the lock. A null zone
    // means the tool is tried without one.
    auto check = [&]<class Tool>(Tool* tool, const Form& form, engine::SceneObject* zone) {
        SCOPED_TRACE(form.name);
        tool->_usable = true;
        washed->TaskSoundPlayed = true;
        washed->LockHintManipulations = true;
        TimerRunning(3);
        tool->TurnOnEventTrigger();
        EXPECT_EQ(washed->InstrumentInUse, form.marksUse);
        EXPECT_TRUE(hints->_paused);
        EXPECT_EQ(hints->_currentHintTimeout == 0, form.resetsHint);
        EXPECT_TRUE(helper->IsPlaying(form.sound));
        ASSERT_NE(helper->GetAudioByType(form.sound)->Clip(), nullptr);
        EXPECT_EQ(helper->GetAudioByType(form.sound)->Clip()->Name(), form.clip);
        if (zone) {
            EXPECT_TRUE(zone->ActiveSelf());
        }
        // Forced on before the release so that both kinds show: a tool that marks its use has to
        // lower the flag, and one that does not has to leave it standing. After its press alone
        // the flag would be false for the second kind, and the check would prove nothing.
        washed->InstrumentInUse = true;
        tool->TurnOffEventTrigger();
        EXPECT_EQ(washed->InstrumentInUse, !form.marksUse) << "a tool that does not mark its use leaves the flag";
        EXPECT_TRUE(helper->IsPauesed(form.sound));
        EXPECT_EQ(!hints->_paused, form.runsPastLock);
        if (zone) {
            EXPECT_FALSE(zone->ActiveSelf());
        }
        washed->InstrumentInUse = false;
    };
    // The tool type cannot be deduced from the name argument, so callers give it explicitly
    // through operator().
    auto make = [&]<class Tool>(const std::string& name) {
        auto* image = InstrumentImage(name);
        auto* tool = image->GetSceneObject()->AddComponent<Tool>();
        tool->_myImage = image;
        return tool;
    };
    auto withZone = [](auto* tool) {
        auto* zone = engine::SceneObject::Create("Zone", tool->GetTransform());
        zone->SetActive(false);
        tool->_affectZoneGo = zone;
        return zone;
    };
    {
        // Three forms of one brush share the BrushUse sound. Plain, its press leaves the count at
        // 3 and its release under the lock leaves the timer paused; _unpausePastLock turns both
        // round, and _marksUse = false keeps it off the in-use flag.
        auto* brush = make.operator()<Brush>("Brush");
        check(brush, {"brush", WaitableSoundType::BrushUse, "comb", false, true, false}, withZone(brush));
        auto* pastLock = make.operator()<Brush>("BrushPastLock");
        pastLock->_unpausePastLock = true;
        check(pastLock, {"brush past the lock", WaitableSoundType::BrushUse, "comb", true, true, true}, nullptr);
        auto* target = make.operator()<Brush>("BrushTarget");
        target->_marksUse = false;
        check(target, {"brush as a hint target", WaitableSoundType::BrushUse, "comb", false, false, false}, nullptr);
    }
    check(make.operator()<Sponge>("Sponge"), {"sponge", WaitableSoundType::SpongeUse, "sponge", true, true, false},
          nullptr);
    check(make.operator()<Shampoo>("Shampoo"), {"shampoo", WaitableSoundType::SoapUse, "soap", true, true, false},
          nullptr);
    check(make.operator()<Rag>("Rag"), {"rag", WaitableSoundType::RagSound, "rag", true, true, false}, nullptr);
}

// The stage takes the dryer away when the zones are dry, often while the finger still holds it:
// no release comes then, and its loop must not play on into the next stage.
TEST_F(InstrumentTest, TheHairDryerTakenAwayWhileHeldStopsItsLoop)
{
    auto* object = engine::SceneObject::Create("Dryer");
    object->SetActive(false);
    auto* dryer = object->AddComponent<HairDryer>();
    dryer->_fadeInTime = 0.1f;
    dryer->_fadeOutTime = 0.1f;
    dryer->Appear({});
    Step(10);
    dryer->TurnOnEventTrigger();
    ASSERT_TRUE(helper->IsPlaying(WaitableSoundType::HairdryerUse));
    bool faded = false;
    // No release was sent, so Fade alone has to stop the loop; the 10 frames after it cover the
    // 0.1 s fade.
    dryer->Fade([&] { faded = true; });
    Step(10);
    EXPECT_TRUE(faded);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FALSE(helper->IsPlaying(WaitableSoundType::HairdryerUse));
}

TEST_F(InstrumentTest, TheIronPlaysItsOwnSoundWhenItHasOne)
{
    auto* image = InstrumentImage("Iron");
    auto* iron = image->GetSceneObject()->AddComponent<Iron>();
    iron->_myImage = image;
    iron->_overrideSound = Clip("steam", 0.5f);
    // The iron's own clip plays under the same BrushUse type as the comb, so the loop is looked up
    // in the same place and only the clip differs.
    iron->TurnOnEventTrigger();
    EXPECT_EQ(helper->GetAudioByType(WaitableSoundType::BrushUse)->Clip(), iron->_overrideSound);
}

// The five-tool animal wash's dryer ends its use as soon as it starts to leave, held or not;
// the other washes' dryer leaves that to its release.
TEST_F(InstrumentTest, TheDryerThatLeavesEndsItsUseAtOnceOnlyWhereItsFormSaysSo)
{
    for (bool endsUse : {false, true}) {
        SCOPED_TRACE(endsUse ? "ends its use" : "leaves it to the release");
        auto* dryer = engine::SceneObject::Create("Dryer")->AddComponent<HairDryer>();
        dryer->_leaveEndsUse = endsUse;
        dryer->TurnOnEventTrigger();
        ASSERT_TRUE(washed->InstrumentInUse);
        bool gone = false;
        dryer->Fade([&gone] { gone = true; });
        // Read before any frame is stepped, because the forms differ at the moment of leaving: the
        // flag and the usable state drop at once only with _leaveEndsUse, while the loop stops in
        // both.
        EXPECT_EQ(washed->InstrumentInUse, !endsUse);
        EXPECT_EQ(dryer->Usable(), !endsUse);
        EXPECT_FALSE(helper->IsPlaying(WaitableSoundType::HairdryerUse));
        ASSERT_TRUE(StepUntil([&] { return gone; }, 60));
        // The form that leaves its use to the release still has the flag up, as none was sent.
        // Left so, the next round's first check would pass even if its press did nothing.
        washed->InstrumentInUse = false;
    }
}

TEST_F(InstrumentTest, LettingGoDuringTheLocksLeavesTheHintTimerPaused)
{
    auto* image = InstrumentImage("Iron");
    auto* iron = image->GetSceneObject()->AddComponent<Iron>();
    iron->_myImage = image;
    struct Case {
        bool voiceEnded, locked, unpaused;
    };
    // The timer runs again only with the voice ended and no lock: an unfinished voice alone or a
    // lock alone keeps it paused. The press in each round pauses the timer first, so a round does
    // not inherit the result of the one before.
    for (Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        washed->TaskSoundPlayed = c.voiceEnded;
        washed->LockHintManipulations = c.locked;
        iron->TurnOnEventTrigger();
        iron->TurnOffEventTrigger();
        EXPECT_EQ(!hints->_paused, c.unpaused) << c.voiceEnded << c.locked;
    }
}

TEST_F(InstrumentTest, TheShowerRunsWaterWhenSettledAndAnEarlyReleaseLeavesTheTimer)
{
    auto* holder = engine::SceneObject::Create("Holder");
    holder->GetTransform()->SetPosition({3, 0, 0});
    auto* obj = engine::SceneObject::Create("Shower", holder->GetTransform());
    obj->SetActive(false);
    auto* shower = obj->AddComponent<Shower>();
    auto* waterObj = engine::SceneObject::Create("Water");
    waterObj->SetActive(false);
    shower->_showerCollider = waterObj->AddComponent<ShowerCollider>();
    washed->TaskSoundPlayed = true;

    bool shown = false;
    // Activate moves the holder from x = 3 to 0 at once, but the callback and the first accepted
    // press wait for the show event.
    shower->Activate([&] { shown = true; });
    EXPECT_EQ(holder->GetTransform()->Position().x, 0.0f) << "it comes in at the middle";
    shower->ClickTrigger();
    EXPECT_FALSE(washed->InstrumentInUse) << "no press before the show event";
    shower->ShowerShowAnimationEvent();
    EXPECT_TRUE(shown);
    shower->ClickTrigger();
    EXPECT_TRUE(washed->InstrumentInUse);
    EXPECT_TRUE(helper->IsPlaying(WaitableSoundType::WaterRun));
    shower->ClickReleaseTrigger();
    EXPECT_TRUE(hints->_paused) << "released before it settled: the timer stays paused";
    EXPECT_FALSE(helper->IsPlaying(WaitableSoundType::WaterRun));

    // Settling turns the water on with no finger down. From here on a release also lets the timer
    // run, which the early release above did not. The water is no child of the shower, so code has
    // to move it along.
    shower->ShowerInIdleAnimationEvent();
    EXPECT_TRUE(waterObj->ActiveSelf());
    EXPECT_TRUE(helper->IsPlaying(WaitableSoundType::WaterRun)) << "water runs once it has settled";
    obj->GetTransform()->SetPosition({1.5f, 2, 0});
    Step();
    EXPECT_EQ(waterObj->GetTransform()->Position().x, 1.5f) << "the water follows the shower sideways";
    shower->ClickTrigger();
    shower->ClickReleaseTrigger();
    EXPECT_FALSE(hints->_paused);

    bool hidden = false;
    // Hide turns the water off and refuses presses straight away; only its callback waits for the
    // hide event.
    shower->Hide([&] { hidden = true; });
    EXPECT_FALSE(waterObj->ActiveSelf());
    EXPECT_FALSE(shower->Usable());
    shower->ShowerHideAnimationEvent();
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(obj->ActiveSelf()) << "the shower itself stays on";
}

// The five-tool animal's shower takes presses from its call in, before its show event, and
// every release asks for the hint timer, also one before it has settled.
TEST_F(InstrumentTest, TheInteractableFromActivateShowerTakesEarlyPressesAndEveryReleaseAsks)
{
    auto* obj = engine::SceneObject::Create("Shower");
    obj->SetActive(false);
    auto* shower = obj->AddComponent<Shower>();
    shower->_interactableOnActivate = true;
    washed->TaskSoundPlayed = true;
    shower->ClickTrigger();
    EXPECT_FALSE(washed->InstrumentInUse) << "not before its call in";
    shower->Activate({});
    shower->ClickTrigger();
    EXPECT_TRUE(washed->InstrumentInUse) << "a press counts before the show event";
    EXPECT_TRUE(hints->_paused);
    // No idle event has been raised, so the shower has not settled; without
    // _interactableOnActivate a release at this point leaves the timer paused.
    shower->ClickReleaseTrigger();
    EXPECT_FALSE(hints->_paused) << "the release asks even before the shower has settled";
    shower->Hide({});
    shower->ClickTrigger();
    EXPECT_FALSE(washed->InstrumentInUse) << "hidden, it takes no press";
}

TEST_F(InstrumentTest, TheShampooResetsTheHintTimerAsItLeavesUnlessItsFormSaysNot)
{
    for (bool resets : {true, false}) {
        auto* image = InstrumentImage("Shampoo");
        image->GetSceneObject()->SetActive(true);
        auto* shampoo = image->GetSceneObject()->AddComponent<Shampoo>();
        shampoo->_myImage = image;
        shampoo->_resetsHintOnFade = resets;
        washed->TaskSoundPlayed = true;
        washed->LockHintManipulations = false;
        hints->_currentHintTimeout = 4;
        std::vector<std::string> order;
        // The callback notes whether the object is still on, which fixes the order: callback
        // first, switching off after. It holds order and image by reference, and both end with the
        // round, so the 30 frames have to see the fade through.
        shampoo->Fade([&] { order.push_back(image->GetSceneObject()->ActiveSelf() ? "callback while on" : "off"); });
        EXPECT_EQ(hints->_currentHintTimeout == 0, resets);
        Step(30);
        EXPECT_EQ(order, std::vector<std::string>{"callback while on"});
    }
}

TEST_F(InstrumentTest, TheRollerRollsOnOnceLetGo)
{
    auto* image = InstrumentImage("Roller");
    auto* roller = image->GetSceneObject()->AddComponent<BigBrush>();
    auto* area = engine::SceneObject::Create("Area", image->GetTransform());
    area->SetActive(false);
    roller->_zoneAffector = area->AddComponent<ZoneAffector>();
    roller->TurnOnEventTrigger();
    EXPECT_FALSE(area->ActiveSelf()) << "not before it has faded in";
    roller->Activate();
    Step(20);
    roller->TurnOnEventTrigger();
    int id = WaitableId(WaitableSoundType::RollerUse);
    EXPECT_TRUE(washed->InstrumentInUse);
    // Letting go ends the use but not the rolling: the flag drops while the zone and the loop stay
    // on, and the loop runs until Deactivate. A touch in between must keep the same playback id.
    roller->TurnOffEventTrigger();
    EXPECT_FALSE(washed->InstrumentInUse);
    EXPECT_TRUE(area->ActiveSelf()) << "it keeps drying where it rests";
    EXPECT_TRUE(helper->IsPlaying(WaitableSoundType::RollerUse));
    roller->TurnOnEventTrigger();
    EXPECT_EQ(WaitableId(WaitableSoundType::RollerUse), id) << "a second touch restarts nothing";
    bool gone = false;
    roller->Deactivate([&] { gone = true; });
    Step(20);
    EXPECT_TRUE(gone);
    EXPECT_FALSE(helper->IsPlaying(WaitableSoundType::RollerUse));
}

TEST_F(InstrumentTest, TheRagEndsTheBrushingOnceAtItsThreshold)
{
    auto* layerImage = MakeImage("WetSecond", MakeTexture(2, 2, [](int, int) { return engine::Color(1, 1, 1, 1); }));
    // No picture is stamped here: the layer is given no texture info, and the test plays its
    // progress by raising OnRatioChanged itself.
    auto* layer = layerImage->GetSceneObject()->AddComponent<BrushableImage>();
    layer->_myImage = layerImage;
    auto* image = InstrumentImage("Rag");
    auto* rag = image->GetSceneObject()->AddComponent<Rag>();
    rag->_myImage = image;
    rag->_brushableImage = layer;
    rag->_washedObject = washed;
    rag->_fadeTime = 0.1f;
    rag->_progressTheshold = 0.6f;
    rag->Appear({});
    EXPECT_FALSE(layer->ListenToInput()) << "the layer takes strokes only once the rag is in";
    Step(10);
    EXPECT_TRUE(layer->ListenToInput());
    layer->OnRatioChanged.Raise(0.59f);
    Step(10);
    EXPECT_TRUE(washed->reports.empty());
    // The threshold is inclusive: 0.59 does nothing and 0.6 ends the brushing. The layer stops
    // listening within the raise itself, so no stroke is taken while the rest runs; the single
    // report and the layer's alpha of 0 are checked 10 frames later.
    layer->OnRatioChanged.Raise(0.6f);
    EXPECT_FALSE(layer->ListenToInput());
    Step(10);
    EXPECT_EQ(washed->reports, std::vector<std::string>{"brushed"});
    EXPECT_EQ(layerImage->Color().a, 0.0f);
}

} // namespace
} // namespace GameContents::WashingKit::test
