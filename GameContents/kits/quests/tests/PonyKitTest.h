/*
 * Builds a whole quest kit in code for the frame-loop tests. SetUp makes the channels, points a
 * profile at them and hangs a recorder on each; MakeKit then builds the scene on that profile and
 * switches it on. A test raises channels through Channel, steps frames, and reads the order of
 * raises from Raised and the shell's traffic from `hub`. The channels belong to the fixture, not
 * to the scene, so they outlive a destroyed scene and a test can call MakeKit again on the same
 * set.
 */
#pragma once
// A pony quest's kit made in code on a channel set of its own: the voice controller with its
// source, the pony with its two walking sounds, three layers, the bed, the bee, the megaphone
// relay and the hint finger, and a recorder of the hub's traffic and of every channel raised.
#include "GameContents/kits/quests/BedController.h"
#include "GameContents/kits/quests/BeeController.h"
#include "GameContents/kits/quests/GameController.h"
#include "GameContents/kits/quests/HelpController.h"
#include "GameContents/kits/quests/Megafon.h"
#include "GameContents/kits/quests/PonyController.h"
#include "GameContents/kits/quests/ScrollController.h"
#include "GameContents/kits/quests/tests/QuestEngineTest.h"

#include "engine/media/AnimModule.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/media/UiModule.h"
#include "protocol/testing/HubRecorder.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::Quests::test {

// Every channel the kit speaks on, by name.
struct TestChannels {
    std::map<std::string, std::unique_ptr<Registration<>>> byName;
    Registration<>* Make(const std::string& name)
    {
        // Making a name again destroys its former channel and leaves pointers to it dangling, so
        // SetUp makes each name once.
        auto& slot = byName[name];
        slot = std::make_unique<Registration<>>();
        return slot.get();
    }
};

class PonyKitTest : public QuestEngineTest {
protected:
    void SetUp() override
    {
        QuestEngineTest::SetUp();
        hub = std::make_unique<HubTesting::HubRecorder>();
        auto p = std::make_shared<PonyQuestProfile>();
        auto& c = p->channels;
        // Runs in parallel with `names` below: the i-th address receives the channel called by the
        // i-th string. A channel added to one list must be added at the same place in the other,
        // or raises are recorded under the wrong name.
        Registration<>** all[] = {&c.OnGameStart, &c.OnScrollMove, &c.OnQuestFirstStart, &c.OnQuestFirstFinish,
                                  &c.OnQuestSecondStart, &c.OnQuestSecondFinish, &c.OnQuestThirdStart,
                                  &c.OnQuestThirdFinish, &c.OnQuestFourthStart, &c.OnQuestFourthFinish, &c.OnFlyBee,
                                  &c.OnHelpDragUp, &c.OnHelpDragDownPink, &c.OnHelpDragDownOrange, &c.OnHelpClick,
                                  &c.OnHelpRepitClick, &c.OnHelpReset, &c.OnHelpStart, &c.OnHelpStop,
                                  &c.OnTaskFirst, &c.OnTaskSecond, &c.OnTaskThird, &c.OnTaskThirdTwo,
                                  &c.OnTaskFinish, &c.OnPonySleep, &c.OnRepitButton};
        const char* names[] = {"OnGameStart", "OnScrollMove", "OnQuestFirstStart", "OnQuestFirstFinish",
                               "OnQuestSecondStart", "OnQuestSecondFinish", "OnQuestThirdStart",
                               "OnQuestThirdFinish", "OnQuestFourthStart", "OnQuestFourthFinish", "OnFlyBee",
                               "OnHelpDragUp", "OnHelpDragDownPink", "OnHelpDragDownOrange", "OnHelpClick",
                               "OnHelpRepitClick", "OnHelpReset", "OnHelpStart", "OnHelpStop", "OnTaskFirst",
                               "OnTaskSecond", "OnTaskThird", "OnTaskThirdTwo", "OnTaskFinish", "OnPonySleep",
                               "OnRepitButton"};
        for (size_t i = 0; i < std::size(names); ++i) {
            *all[i] = channels.Make(names[i]);
            // Copied into the listener, which lives on after this pass of the loop.
            std::string name = names[i];
            // Heard first of all, so the record keeps the order of raises.
            (*all[i])->AddListener(engine::Delegate<>([this, name] { raised.push_back(name); }));
        }
        // Filled after the loop, because these entries and the hints copy the channel pointers as
        // they stand at this moment.
        p->voices = {{VoiceClip::Task11, c.OnHelpDragUp},
                     {VoiceClip::Task21, c.OnHelpDragDownPink},
                     {VoiceClip::Task31, c.OnHelpClick},
                     {VoiceClip::Task32, c.OnHelpDragDownOrange}};
        // Each hint has a place of its own, so a test can tell from the finger's position which
        // one is shown.
        p->hints = {{c.OnHelpDragUp, {-0.3f, 0.3f, 0}, 1, FingerAnimation::Tap},
                    {c.OnHelpDragDownPink, {4.8f, 2.2f, 0}, 2, FingerAnimation::Tap},
                    {c.OnHelpClick, {0, 0, 0}, 3, FingerAnimation::Tap},
                    {c.OnHelpDragDownOrange, {0.5f, -1.5f, 0}, 4, FingerAnimation::Down}};
        profile = p;
    }

    void TearDown() override
    {
        hub.reset();
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }

    // An unknown name throws here, so a misspelt channel fails the test instead of quietly adding
    // an empty entry.
    Registration<>& Channel(const std::string& name) { return *channels.byName.at(name); }

    // Whole frames at 60 a second: 0.5 s gives 30. The added half rounds to the nearest frame, so
    // a float product just under a whole number does not lose one.
    static int Frames(float seconds) { return int(seconds * 60.0f + 0.5f); }

    // The kit's scene, every component enabled before any starts. Voices: intro 1 s, tasks
    // 1, 1.5, 2 and 2.5 s, end 1 s (a null intro with `intro` clear). Without `voices` the
    // voice controller stays off, and with it the hint it schedules after the first task voice.
    void MakeKit(bool intro = true, bool voices = true)
    {
        root = engine::SceneObject::Create("Quest");
        // Off while the scene is built, so the fields are filled before any component starts.
        // ScrollController::Start, for one, copies its distances into the running totals and would
        // copy zeros if it ran earlier.
        root->SetActive(false);
        auto* t = root->GetTransform();
        auto* voice = engine::SceneObject::Create("Voice", t);
        game = voice->AddComponent<GameController>(profile);
        voice->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        if (intro) game->into = Clip("into", 1);
        game->task_1_1 = Clip("task11", 1);
        game->task_2_1 = Clip("task21", 1.5f);
        game->task_3_1 = Clip("task31", 2);
        game->task_3_2 = Clip("task32", 2.5f);
        game->end = Clip("end", 1);
        voice->SetActive(voices);

        auto* start = engine::SceneObject::Create("StartPos", t);
        start->GetTransform()->SetPosition({0, 0, 0});
        ponyObj = engine::SceneObject::Create("Pony", t);
        ponyObj->AddComponent<engine::AudioSource>();
        engine::SceneObject::Create("Steps", ponyObj->GetTransform())->AddComponent<engine::AudioSource>();
        ponyObj->GetTransform()->SetPosition({-12, 0, 0});
        auto* walker = engine::SceneObject::Create("Walker", t);
        walker->GetTransform()->SetPosition({3, 4, 0}); // five units from the start point
        pony = walker->AddComponent<PonyController>(profile);
        pony->pony = ponyObj->GetTransform();
        pony->startPos = start->GetTransform();
        // The tests step by these as seconds: 1 for the walk after a station, 2 for the walk in.
        pony->firstSpeed = 1;
        pony->secondSpeed = 2;

        auto* scrollObj = engine::SceneObject::Create("Scroll", t);
        scroll = scrollObj->AddComponent<ScrollController>(profile);
        // Clouds, trees and ground get the different steps 1, 4 and 10, so a layer moved by
        // another's step is noticed. The tests index `layers` in the order of the names given
        // here.
        layers = ScrollLayers(scroll, {"Clouds", "Trees", "Ground", "Stations"}, t, 1, 4, 10, 1);

        auto* bedObj = engine::SceneObject::Create("Bed", t);
        bed = bedObj->AddComponent<BedController>(profile);
        bed->audioSource = bedObj->AddComponent<engine::AudioSource>();
        bed->bedSound = Clip("bedSound", 0.5f);
        bed->bedJump = Clip("bedJump", 0.5f);

        megafon = engine::SceneObject::Create("Megafon", t)->AddComponent<Megafon>(profile);

        auto* helpObj = engine::SceneObject::Create("Help", t);
        help = helpObj->AddComponent<HelpController>(profile);
        finger = engine::SceneObject::Create("Finger", t);
        help->sliderFinger = finger;
        help->tap = "tap";
        help->down = "down";
        finger->SetActive(false);
        // The components subscribe from here on, behind the recorder that SetUp added. With
        // `voices` clear the voice object stays off under the active root, by its own flag.
        root->SetActive(true);
    }

    // The channels raised since the last call.
    std::vector<std::string> Raised()
    {
        auto out = raised;
        raised.clear();
        return out;
    }

    std::unique_ptr<HubTesting::HubRecorder> hub;
    TestChannels channels;
    std::vector<std::string> raised;
    PonyQuestProfilePtr profile;
    // This and the scene pointers below are not owned; they are stale once the root is destroyed,
    // until MakeKit sets them all again.
    engine::SceneObject* root = nullptr;
    engine::SceneObject* ponyObj = nullptr;
    engine::SceneObject* finger = nullptr;
    GameController* game = nullptr;
    PonyController* pony = nullptr;
    ScrollController* scroll = nullptr;
    BedController* bed = nullptr;
    Megafon* megafon = nullptr;
    HelpController* help = nullptr;
    std::vector<engine::Transform*> layers;
};

} // namespace GameContents::Quests::test
