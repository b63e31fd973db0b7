/*
 * Drives zones, the affector and five affect managers through washing sequences, with trigger
 * events sent by hand rather than by moving colliders. A manager test builds zones, hands them to
 * a manager, calls ActivateFirst and then holds the affector over one zone after another while
 * frames pass. Results are read from which zones are shown, the alpha of the wet image, the
 * reports kept by the washed object and the audio sources that hold the finish clip. Times are
 * counted in frames of 1/60 s, so a part of 0.1 s needs six frames.
 */
#include "GameContents/kits/washing_kit/layers/WetnessManager.h"
#include "GameContents/kits/washing_kit/testing/RecordingWashedObject.h"
#include "GameContents/kits/washing_kit/testing/WashingTest.h"
#include "GameContents/kits/washing_kit/zones/AffectManager.h"
#include "GameContents/kits/washing_kit/zones/ZoneAffector.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace GameContents::WashingKit::test {
namespace {

// Zones of one part each (or more), an affect area that the test lays over them by hand, a
// recording washed object and a wet image.
class ZoneTest : public WashingTest {
protected:
    void SetUp() override
    {
        WashingTest::SetUp();
        // Created asleep so that G and S are filled in before Wake. The managers' PlayFinishSound
        // takes its clip from G and plays nothing while G is null.
        auto sounds = MakeAsleep<LessonTemplate::Sounds>("Sounds");
        sounds->G = std::make_shared<LessonTemplate::SoundsGen>();
        sounds->G->_finishSound = finishSound;
        sounds->S = std::make_shared<LessonTemplate::SoundsSpec>();
        Wake(sounds);
        Make<LessonTemplate::SoundManager>("SoundManager");
        washed = Make<RecordingWashedObject>("Washed");
        wetImage = MakeImage("Wet", MakeTexture(2, 2, [](int, int) { return engine::Color(1, 1, 1, 1); }));
        wetness = Make<WetnessManager>("Wetness");
        wetness->_wetImg = wetImage;
        // Both fade times are 0.1 s, about six frames, so the waits of 8, 10 and 20 frames in the
        // tests outlast a fade.
        wetness->_wetnessFadeStepTime = 0.1f;
        wetness->_fadeWholeTime = 0.1f;
        // The washed object and, through MakeManager, the affect manager share this one
        // WetnessManager, so WetAlpha shows the work of both.
        washed->_wetnessManager = wetness;
        affector = Make<ZoneAffector>("Area");
    }

    // A zone (hidden at once, as in a scene) of `parts` parts of `seconds` each.
    AffectZoneMain* MakeZone(const std::string& name, int parts = 1, float seconds = 0.1f)
    {
        auto* zone = Make<AffectZoneMain>(name);
        for (int i = 0; i < parts; ++i) {
            // Each part is a child object with its own trigger collider, because the affector is
            // handed colliders, not parts.
            auto* obj = engine::SceneObject::Create(name + "Part" + std::to_string(i), zone->GetTransform());
            obj->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
            auto* part = obj->AddComponent<AffectZonePart>();
            part->_totalAffectTime = seconds;
            zone->_affectZoneParts.emplace_back(part);
        }
        return zone;
    }
    AffectZoneInfoGroup Group(std::initializer_list<std::pair<std::string, AffectZoneMain*>> zones)
    {
        // The names given here are the keys the managers look up and compare, and they are
        // separate from the scene names: the tests pair the key "body" with a zone object called
        // "Body".
        AffectZoneInfoGroup group;
        for (auto& [name, zone] : zones) group.affectZoneInfoList.push_back({name, zone});
        return group;
    }
    // The affect area lies over every part of the zone for `frames` frames.
    void Hold(AffectZoneMain* zone, int frames)
    {
        // All parts are entered before any frame runs, so they are worked side by side: six frames
        // over a zone of two parts give each part 0.1 s, not half of it.
        for (auto& part : zone->_affectZoneParts)
            affector->OnTriggerEnter2D(part->GetSceneObject()->GetComponent<engine::Collider2D>());
        Step(frames);
        // Frames have run since the enter calls, so the Ref is tested again: a part destroyed
        // meanwhile is skipped.
        for (auto& part : zone->_affectZoneParts)
            if (part) affector->OnTriggerExit2D(part->GetSceneObject()->GetComponent<engine::Collider2D>());
    }
    // The affect manager under test, reporting to the washed object and fading the wet image.
    template <class Manager>
    Manager* MakeManager()
    {
        // No _rigVisual is set, so PlayAnimation logs an error and runs its completion callback at
        // once. No test has to wait for an animation to end.
        auto* manager = Make<Manager>("Affect");
        manager->_washedObject = washed;
        manager->_wetnessManager = wetness;
        return manager;
    }
    static bool Shown(const AffectZoneMain* zone) { return zone->GetSceneObject()->ActiveSelf(); }
    int FinishSoundsPlayed() const
    {
        // Counts audio sources holding the clip, not calls to Play. The expected totals rely on
        // each play leaving its own source in the scene.
        int n = 0;
        for (auto* source : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (source->Clip() == finishSound) ++n;
        return n;
    }
    float WetAlpha() const { return wetImage->Color().a; }

    engine::AudioClipPtr finishSound = Clip("finish", 1.0f);
    RecordingWashedObject* washed = nullptr;
    engine::Image* wetImage = nullptr;
    WetnessManager* wetness = nullptr;
    ZoneAffector* affector = nullptr;
};

// A part of 0.2 s needs twelve frames. The first hold gives six, the second seven, and the
// thirteenth is spare for rounding. The time gathered in the first hold must survive the exit
// between them, or the second would not complete the part.
TEST_F(ZoneTest, APartAddsItsTimeOverSeveralHoldsAndAZoneEndsOnce)
{
    auto* zone = MakeZone("Body", 2, 0.2f);
    Step();
    EXPECT_FALSE(Shown(zone)) << "a zone hides itself when it loads";
    int finished = 0;
    zone->OnAffectZoneFinished.Add([&](AffectZoneMain*) { ++finished; });
    std::vector<float> progress;
    zone->OnFirstAffectZoneProgress.Add([&](float p) { progress.push_back(p); });
    zone->Activate();
    Hold(zone, 6);
    auto* part = zone->_affectZoneParts[0].Get();
    EXPECT_NEAR(part->_affectTimePassed, 0.1f, 1e-4);
    EXPECT_FALSE(part->_affectingCompleted);
    EXPECT_FALSE(progress.empty());
    Hold(zone, 7);
    EXPECT_TRUE(part->_affectingCompleted);
    EXPECT_FALSE(part->GetSceneObject()->GetComponent<engine::Collider2D>()->Enabled());
    // Both parts complete, yet the zone reports once: the event belongs to the whole zone.
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(zone->Finished());
    EXPECT_FALSE(Shown(zone));
    zone->Activate(); // shown again, but with nothing left to finish
    Step(10);
    EXPECT_EQ(finished, 1);
}

// The five-tool animal's area walks its live list: a part that leaves while an earlier one
// finishes is not worked in that frame.
TEST_F(ZoneTest, TheLiveListWalkSeesAPartLeaveDuringTheWalk)
{
    // 0.05 s is three frames, so Step(3) completes the first part, while the second, at 10 s,
    // stays far from done.
    auto* first = MakeZone("First", 1, 0.05f);
    auto* second = MakeZone("Second", 1, 10.0f);
    Step();
    first->Activate();
    second->Activate();
    auto* firstCollider = first->_affectZoneParts[0]->GetSceneObject()->GetComponent<engine::Collider2D>();
    auto* secondCollider = second->_affectZoneParts[0]->GetSceneObject()->GetComponent<engine::Collider2D>();
    affector->_walkLiveList = true;
    affector->OnTriggerEnter2D(firstCollider);
    affector->OnTriggerEnter2D(secondCollider);
    Step(3);
    EXPECT_TRUE(first->_affectZoneParts[0]->_affectingCompleted);
    EXPECT_GT(second->_affectZoneParts[0]->_affectTimePassed, 0.0f);
    const float before = second->_affectZoneParts[0]->_affectTimePassed;
    // Relies on the completed part still being in front of the list. The second part then moves
    // from index 1 to index 0 and must still gain exactly one frame of time.
    affector->_affectZoneList.erase(affector->_affectZoneList.begin()); // the finished part left
    Step();
    EXPECT_NEAR(second->_affectZoneParts[0]->_affectTimePassed - before, kFrame, 1e-4f)
        << "the walk reads the list as it is now";
}

// The affector keeps one list entry per enter call. Two entries over six frames add 12/60 = 0.2 s;
// one exit removes a single entry, so the next six frames add only 0.1 s and the total is 0.3 s.
TEST_F(ZoneTest, APartEnteredTwiceIsAffectedTwiceAFrame)
{
    auto* zone = MakeZone("Body", 1, 10.0f);
    Step();
    zone->Activate();
    auto* collider = zone->_affectZoneParts[0]->GetSceneObject()->GetComponent<engine::Collider2D>();
    affector->OnTriggerEnter2D(collider);
    affector->OnTriggerEnter2D(collider);
    Step(6);
    EXPECT_NEAR(zone->_affectZoneParts[0]->_affectTimePassed, 0.2f, 1e-4);
    affector->OnTriggerExit2D(collider);
    Step(6);
    EXPECT_NEAR(zone->_affectZoneParts[0]->_affectTimePassed, 0.3f, 1e-4);
}

TEST_F(ZoneTest, TheAnimalDriesItsBodyThenHairAndTailThenBrushesTwoChains)
{
    auto* manager = MakeManager<AffectManager>();
    manager->_dryBodyZoneName = "body";
    manager->_dryHairZoneName = "hair";
    manager->_dryTailZoneName = "tail";
    manager->_brushHair1ZoneName = "hair1";
    manager->_brushHair2ZoneName = "hair2";
    manager->_brushTail1ZoneName = "tail1";
    manager->_brushTail2ZoneName = "tail2";
    auto *body = MakeZone("Body"), *hair = MakeZone("Hair"), *tail = MakeZone("Tail");
    auto *hair1 = MakeZone("Hair1"), *hair2 = MakeZone("Hair2"), *tail1 = MakeZone("Tail1"), *tail2 = MakeZone("Tail2");
    manager->_groupDry = Group({{"body", body}, {"hair", hair}, {"tail", tail}});
    manager->_groupBrushHair = Group({{"hair1", hair1}, {"hair2", hair2}});
    manager->_groupBrushTail = Group({{"tail1", tail1}, {"tail2", tail2}});
    // With the callback of AllDried switched off, the brush zones can only come on through the
    // direct call in CheckDryZones, which the checks after "dried" depend on.
    washed->runDriedCallback = false;
    // Zones hide themselves when they load, so a frame passes before ActivateFirst shows the first
    // one.
    Step();
    manager->ActivateFirst();
    EXPECT_TRUE(Shown(body));
    EXPECT_FALSE(Shown(hair));
    // Six frames complete a part of 0.1 s and two are spare. The fade needs about six of its own,
    // so it is still running when the hold ends.
    Hold(body, 8);
    EXPECT_FALSE(Shown(hair)) << "hair and tail wait for the wet image to fade";
    Step(8);
    EXPECT_EQ(WetAlpha(), 0.0f);
    EXPECT_TRUE(Shown(hair));
    EXPECT_TRUE(Shown(tail));
    Hold(hair, 8);
    // Body and hair are done but tail is not, and "dried" needs the whole group.
    EXPECT_TRUE(washed->reports.empty());
    Hold(tail, 8);
    ASSERT_EQ(washed->reports, std::vector<std::string>{"dried"});
    EXPECT_TRUE(Shown(hair1)) << "the brush zones come on before the last tool is in";
    EXPECT_TRUE(Shown(tail1));
    EXPECT_FALSE(Shown(hair2));
    Hold(hair1, 8);
    EXPECT_TRUE(Shown(hair2));
    Hold(hair2, 8);
    Hold(tail1, 8);
    // Three of the four brush zones are finished here, so the only report is still "dried".
    EXPECT_EQ(washed->reports.size(), 1u);
    Hold(tail2, 8);
    EXPECT_EQ(washed->reports.back(), "brushed");
    // One sound for each of the four brush zones; drying body, hair and tail adds none from the
    // manager.
    EXPECT_EQ(FinishSoundsPlayed(), 4);
}

TEST_F(ZoneTest, TheDinosaurDriesThreeZonesThenCleansOne)
{
    auto* manager = MakeManager<AffectManagerDino>();
    manager->_dryOneName = "one";
    manager->_dryTwoName = "two";
    manager->_dryThreeName = "three";
    manager->_cleanZoneName = "clean";
    auto *one = MakeZone("One"), *two = MakeZone("Two"), *three = MakeZone("Three"), *clean = MakeZone("Clean");
    manager->_aziDryGroup = Group({{"one", one}, {"two", two}, {"three", three}});
    manager->_affectZoneClean = clean;
    Step();
    manager->ActivateFirst();
    Hold(one, 8);
    EXPECT_FALSE(Shown(two));
    // The second zone is switched on by the callback of FadeOutWhole, so the fade has to run out
    // first. The third follows the second without such a wait.
    Step(8);
    EXPECT_TRUE(Shown(two));
    Hold(two, 8);
    Hold(three, 8);
    EXPECT_EQ(washed->reports, std::vector<std::string>{"dried"});
    EXPECT_TRUE(Shown(clean));
    Hold(clean, 8);
    EXPECT_EQ(washed->reports.back(), "brushed");
    // One sound per drying zone. The cleaning zone only makes the "brushed" report.
    EXPECT_EQ(FinishSoundsPlayed(), 3);
}

TEST_F(ZoneTest, TheJacketsWetImageFollowsItsDryZoneAndItsIronZonesComeOnTogether)
{
    auto* manager = MakeManager<AffectManagerJacket>();
    auto* dry = MakeZone("Dry", 1, 1.0f);
    auto *left = MakeZone("Left"), *right = MakeZone("Right");
    manager->_azmDry = dry;
    manager->_aziGroupIron = Group({{"left", left}, {"right", right}});
    manager->_dryAnimNames = {"iron1", "iron2"};
    Step();
    manager->ActivateFirst();
    // Thirty frames of a 1 s zone bring progress to 0.5. The ten frames after the hold add no
    // progress; they let the 0.1 s fade step reach its target.
    Hold(dry, 30);
    Step(10);
    EXPECT_NEAR(WetAlpha(), 0.5f, 0.05f) << "the wet image follows 1 - progress";
    // Together with the first hold this makes 61 frames, one more than the sixty the zone needs.
    Hold(dry, 31);
    EXPECT_EQ(washed->reports, std::vector<std::string>{"dried"});
    EXPECT_TRUE(Shown(left));
    EXPECT_TRUE(Shown(right));
    Hold(left, 8);
    EXPECT_EQ(manager->_ironZonesFinishedCount, 1);
    // The first iron zone raises the count, but "brushed" is held back until the whole iron group
    // is finished.
    EXPECT_EQ(washed->reports.size(), 1u);
    Hold(right, 8);
    EXPECT_EQ(washed->reports.back(), "brushed");
}

TEST_F(ZoneTest, TheSheepsLastBrushZonePlaysNoFinishSound)
{
    auto* manager = MakeManager<AffectManagerSheep>();
    manager->_dryOneName = "dry";
    manager->_brushOneName = "b1";
    manager->_brushTwoName = "b2";
    auto *dry = MakeZone("Dry"), *b1 = MakeZone("B1"), *b2 = MakeZone("B2");
    manager->_affectZoneDry = dry;
    manager->_aziGroupBrush = Group({{"b1", b1}, {"b2", b2}});
    Step();
    manager->ActivateFirst();
    Hold(dry, 8);
    // The report comes as soon as the drying zone finishes, while the first brush zone waits for
    // the fade that the next step allows for.
    EXPECT_EQ(washed->reports, std::vector<std::string>{"dried"});
    Step(8);
    EXPECT_TRUE(Shown(b1));
    Hold(b1, 8);
    Hold(b2, 8);
    EXPECT_EQ(washed->reports.back(), "brushed");
    // The drying zone and the first brush zone each play one; the second brush zone ends with its
    // report alone.
    EXPECT_EQ(FinishSoundsPlayed(), 2);
}

TEST_F(ZoneTest, TheCarsWetLayerStepsDownPerPartAndTheSecondComesOn)
{
    auto* second = MakeImage("WetSecond", MakeTexture(4, 4, [](int, int) { return engine::Color(1, 1, 1, 1); }));
    auto* brushable = second->GetSceneObject()->AddComponent<BrushableImage>();
    // Starts hidden, so that finding it active at the end proves the manager brought it on.
    second->GetSceneObject()->SetActive(false);
    wetness->_secondWetImg = second;
    auto* manager = MakeManager<AffectManagerCar>();
    auto* dry = MakeZone("Dry", 4, 0.1f);
    dry->_progressPerPart = true;
    manager->_affectZoneDry = dry;
    std::vector<float> perFrame;
    dry->OnFirstAffectZoneProgress.Add([&](float p) { perFrame.push_back(p); });
    Step();
    manager->ActivateFirst();
    // Each pass adds one part and leaves it entered. Twenty frames cover six to complete it and
    // six for the fade step, so alpha should read 0.75, 0.5 and 0.25 for k = 1, 2 and 3.
    for (int k = 1; k <= 3; ++k) {
        affector->OnTriggerEnter2D(dry->_affectZoneParts[size_t(k - 1)]->GetSceneObject()->GetComponent<engine::Collider2D>());
        Step(20);
        EXPECT_NEAR(WetAlpha(), 1.0f - float(k) / 4.0f, 0.02f) << k;
    }
    EXPECT_TRUE(perFrame.empty()) << "no progress per frame in the car's form";
    EXPECT_TRUE(washed->reports.empty());
    // The fourth part finishes the zone, which takes the first layer to exactly zero and hands
    // over to the second.
    affector->OnTriggerEnter2D(dry->_affectZoneParts[3]->GetSceneObject()->GetComponent<engine::Collider2D>());
    Step(20);
    EXPECT_EQ(WetAlpha(), 0.0f);
    EXPECT_EQ(washed->reports, std::vector<std::string>{"dried"});
    EXPECT_TRUE(second->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(brushable->ListenToInput());
    EXPECT_FLOAT_EQ(second->Color().a, 1.0f);
}

TEST_F(ZoneTest, ANameTheGroupLacksIsLoggedAndSkipped)
{
    auto* zone = MakeZone("Body");
    auto group = Group({{"body", zone}});
    group.InitializeNames();
    // The capture has to exist before Find runs, or the logged line would be missed.
    engine::LogCapture capture;
    EXPECT_EQ(group.Find("tail"), nullptr);
    EXPECT_TRUE(capture.Contains("no zone named \"tail\""));
    EXPECT_EQ(group.Find("body"), zone);
}

} // namespace
} // namespace GameContents::WashingKit::test
