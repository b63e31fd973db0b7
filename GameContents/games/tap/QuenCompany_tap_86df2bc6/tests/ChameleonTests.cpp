// The chameleon and bees in the frame loop: the bees' paced entry, a tap's attack and return,
// the colour named at the chameleon's "end" event, the hands that every tap stops and every
// attack arms on a random bee, and the task voice's repetition press.
#include "GameContents/games/tap/QuenCompany_tap_86df2bc6/Endless5.h"
#include "GameContents/games/tap/QuenCompany_tap_86df2bc6/tests/BeeToyTest.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

namespace GameContents::QuenCompany_tap_86df2bc6::test {
namespace {

using namespace Endless5;

// Builds one JSON entry whose scale stays at 1, so only its name, length and event matter. With
// length 3, "end" and 2.5 it lasts 3 s and fires "end" at 2.5 s; an empty event name leaves the
// event list out.
std::string Anim(const std::string& name, float length, const std::string& event = "", float at = 0)
{
    std::string s = "\"" + name + "\": {\"bones\": {\"root\": {\"scale\": [{\"time\": 0, \"x\": 1, \"y\": 1}, {\"time\": " +
                    std::to_string(length) + ", \"x\": 1, \"y\": 1}]}}";
    if (!event.empty()) s += ", \"events\": [{\"time\": " + std::to_string(at) + ", \"name\": \"" + event + "\"}]";
    return s + "}";
}

// Joins the entries into one skeleton. Events have to be declared at the top before an animation
// can fire them, which `withEnd` does; no animation here fires "blink".
std::string Skeleton(const std::vector<std::string>& animations, bool withEnd)
{
    std::string s = R"({"skeleton": {"version": "3.8"}, "bones": [{"name": "root"}],)";
    if (withEnd) s += R"("events": {"end": {}, "blink": {}},)";
    s += "\"animations\": {";
    for (std::size_t i = 0; i < animations.size(); ++i) s += (i ? ", " : "") + animations[i];
    return s + "}}";
}

// The order ties the lists together: place 2 is "green" for the bees, "cham_green" for the
// chameleon and "say-green" for the voice.
const std::vector<std::string> kColours{"red", "blue", "green"};

// A full scene of one chameleon, three bees with slots, away points and hint hands, and the task
// voice. The parts point at each other, so SetUp builds the chameleon first, then FlyDropIn, then
// the bees, and closes the links at the end.
class ChameleonTest : public BeeToyTest {
protected:
    void SetUp() override
    {
        BeeToyTest::SetUp();
        std::vector<std::string> chamAnims{Anim("cham_idle", 1)};
        // The attack names the colour at 2.5 s: after the eaten bee is back in a new colour.
        for (int i = 1; i <= 3; ++i)
            chamAnims.push_back(Anim("cham_attack0" + std::to_string(i), 3, "end", 2.5f));
        // Each colour needs two animations: the plain name for track 2 during the attack, and the
        // "cham_" one for track 3 at the "end" event.
        for (auto& c : kColours) {
            chamAnims.push_back(Anim(c, 0.5f));
            chamAnims.push_back(Anim("cham_" + c, 0.5f));
        }
        auto* chamObj = Node("Chameleon", {960, 200, 0});
        auto* chamRig = chamObj->AddComponent<engine::SkeletonGraphic>();
        chamRig->SetSkeletonDataAsset(engine::SkeletonData::FromJson(Skeleton(chamAnims, true), "chameleon"));
        chamRig->Initialize();
        chamObj->AddComponent<engine::AudioSource>();
        chameleon = chamObj->AddComponent<Chameleon>();
        chameleon->chameleon = chamRig;
        chameleon->_audioSource = chamObj->GetComponent<engine::AudioSource>();
        chameleon->_audioClip = TestClip("attack", 0.3f);
        chameleon->beeColours = kColours;
        chameleon->chamColours = {"cham_red", "cham_blue", "cham_green"};
        for (auto& c : kColours) chameleon->sayColors.push_back(TestClip("say-" + c, 1.0f));

        auto* dropObj = Node("FlyDropIn", {0, 0, 0});
        drop = dropObj->AddComponent<FlyDropIn>();
        drop->time = 1;
        std::vector<std::string> beeAnims{Anim("fly_idle", 1), Anim("fly_wing_idle", 0.2f), Anim("fly_out", 0.5f)};
        for (auto& c : kColours) beeAnims.push_back(Anim(c, 0.5f));
        const auto beeSkeleton = engine::SkeletonData::FromJson(Skeleton(beeAnims, false), "bee");
        for (int i = 0; i < 3; ++i) {
            // The bees wait at x 660, 960 and 1260, at y 1300; their slots lie at x 560, 960 and
            // 1360, at y 700. Start and slot differ, so arriving shows that the flight took place.
            auto* beeObj = Node("Bee" + std::to_string(i + 1), {960.0f + 300 * (i - 1), 1300, 0});
            beeObj->GetComponent<engine::RectTransform>()->SetSizeDelta({160, 160});
            auto* rig = beeObj->AddComponent<engine::SkeletonGraphic>();
            rig->SetSkeletonDataAsset(beeSkeleton);
            rig->Initialize();
            // Off at first, so that only the entry can make a bee tappable.
            beeObj->AddComponent<engine::BoxCollider2D>()->SetEnabled(false);
            beeObj->AddComponent<engine::AudioSource>();
            auto* b = beeObj->AddComponent<BeeAnimation>();
            b->chameleon = chameleon;
            b->bee = rig;
            b->source = beeObj->GetComponent<engine::AudioSource>();
            b->audioClip = {TestClip("buzz", 0.5f)};
            b->spawnPoint = Node("Away" + std::to_string(i), {960, 1400, 0})->GetTransform();
            // Counted from 1, as DropBee and the attack names expect.
            b->index = i + 1;
            b->_flyDropIn = drop;
            b->EndlessHelper = Hand<LantorixKit::BeeEndlessHelper>(beeObj->GetTransform());
            // Lets a hand that has finished its showing ask for the next one.
            b->EndlessHelper->_flyDropIn = drop;
            bee.push_back(b);
            drop->bees.push_back(beeObj);
            drop->slot.push_back(Node("Slot" + std::to_string(i), {960.0f + 400 * (i - 1), 700, 0})->GetTransform());
        }
        // Three names for three bees and three slots, so the whole set flies. The lists must be
        // filled before the first step, when Start counts them.
        drop->animName = kColours;
        chameleon->_flyDropIn = drop;
        auto* menuObj = Node("Menu", {0, 0, 0});
        menu = menuObj->AddComponent<MenuManager>();
        menu->clip = TestClip("task", 2.0f);
    }

    // Counts the hands that wait to show; in normal play it is 1, and 0 before the entry ends or
    // after a press that only stops them.
    int ArmedHands() const
    {
        int n = 0;
        for (auto* b : bee) n += b->EndlessHelper->needShowHelp ? 1 : 0;
        return n;
    }

    std::string Track(engine::SkeletonGraphic* g, int track) const
    {
        auto entry = g->GetAnimationState()->GetCurrent(track);
        return entry && entry->Animation() ? entry->Animation()->Name() : "";
    }

    // Calls the handler directly, past the collider, so the bee's own check for early and repeated
    // presses is what gets tested.
    void Press(BeeAnimation* b)
    {
        engine::PointerEventData data(nullptr);
        b->OnPointerDown(data);
    }

    Chameleon* chameleon = nullptr;
    FlyDropIn* drop = nullptr;
    MenuManager* menu = nullptr;
    std::vector<BeeAnimation*> bee;
};

TEST_F(ChameleonTest, TheBeesFlyInThreeTenthsOfASecondApartAndTakeTapsASecondAfterTheLast)
{
    // One step runs Start and the entry up to its first wait, so only the first bee has its
    // tracks.
    Step();
    EXPECT_EQ(FlyDropIn::Instance().Get(), drop);
    EXPECT_EQ(Track(chameleon->chameleon.Get(), 0), "cham_idle");
    EXPECT_EQ(Track(bee[0]->bee.Get(), 2), "red");
    EXPECT_EQ(bee[0]->nameAnimation, "red") << "the colour track is set last";
    EXPECT_EQ(Track(bee[1]->bee.Get(), 0), "") << "the second bee starts 0.3 s later";
    Seconds(0.3f);
    EXPECT_EQ(Track(bee[1]->bee.Get(), 2), "blue");
    // Still short of the 1.9 s at which the colliders go on, though the last bee, off at 0.6 s
    // with a 1 s flight, has landed.
    Seconds(1.5f); // 1.8 s
    for (auto* b : bee) EXPECT_FALSE(b->Tappable());
    Press(bee[0]);
    EXPECT_FALSE(bee[0]->isQuicked) << "no press reaches a bee before its collider is on";
    EXPECT_EQ(ArmedHands(), 0);
    Seconds(0.15f); // 1.95 s: 3 × 0.3 s + 1 s
    for (auto* b : bee) EXPECT_TRUE(b->Tappable());
    EXPECT_EQ(ArmedHands(), 1) << "one random bee's hand counts";
    for (std::size_t i = 0; i < bee.size(); ++i)
        EXPECT_NEAR(bee[i]->GetTransform()->Position().x, drop->slot[i]->Position().x, 0.5f) << "in its slot";
}

TEST_F(ChameleonTest, ATappedBeeIsEatenItsColourNamedAtTheEndEventAndItComesBackInANewColour)
{
    // Past the 1.9 s entry, so the bees take taps and one hand is armed.
    Seconds(2.0f);
    Hub().clear();
    Press(bee[2]);
    EXPECT_TRUE(bee[2]->isQuicked);
    EXPECT_FALSE(bee[2]->Tappable());
    EXPECT_EQ(Track(chameleon->chameleon.Get(), 1), "cham_attack03");
    EXPECT_EQ(Track(chameleon->chameleon.Get(), 2), "green") << "the bee's colour on track 2";
    EXPECT_EQ(ArmedHands(), 1) << "the tap stops every hand, the attack arms one";
    // The bee is caught and its collider is off, so this press gets only as far as stopping the
    // hands, including the one the attack has just armed.
    Press(bee[2]);
    EXPECT_EQ(ArmedHands(), 0) << "a press on a bee that is away only stops the hands";
    // Just past the 0.5 s that the bee waits before "fly_out".
    Seconds(0.55f);
    EXPECT_EQ(Track(bee[2]->bee.Get(), 3), "fly_out");
    // The return comes 0.5 + 0.2 + 1.1 = 1.8 s after the tap.
    Seconds(1.3f); // 1.85 s: back
    EXPECT_FALSE(bee[2]->isQuicked);
    EXPECT_TRUE(bee[2]->Tappable());
    EXPECT_EQ(Track(bee[2]->bee.Get(), 3), "") << "the fly-out is cleared";
    // Whatever the new colour, the chameleon names the one the bee had when tapped.
    bee[2]->nameAnimation = "red";
    // Emptied just before the event, so the first entry has to come from the colour's voice.
    Hub().clear();
    Seconds(0.75f); // 2.6 s: the "end" event
    EXPECT_EQ(Track(chameleon->chameleon.Get(), 3), "cham_green");
    EXPECT_EQ(chameleon->_index, 2);
    ASSERT_FALSE(Hub().empty());
    EXPECT_EQ(Hub().front(), "megaphone+");
    EXPECT_TRUE(log->Contains("end"));
    Hub().clear();
    // 3.7 s after the tap: the voice began at about 2.5 s and lasts 1 s, so it has ended.
    Seconds(1.1f);
    EXPECT_EQ(Hub(), (std::vector<std::string>{"megaphone-", "repeat+"})) << "the button back after the colour";
}

TEST_F(ChameleonTest, AColourNotAmongTheBeeColoursKeepsTheChameleonsLastColour)
{
    // Called without an attack, to test the lookup by itself.
    chameleon->AnimationColor("purple");
    EXPECT_EQ(chameleon->_index, 0) << "0 before the first catch";
    chameleon->AnimationColor("blue");
    chameleon->AnimationColor("purple");
    EXPECT_EQ(chameleon->_index, 1);
}

TEST_F(ChameleonTest, ALaterAttackNamesItsColourOnceMore)
{
    Seconds(2.0f);
    Press(bee[0]);
    // Past the "end" event at 2.5 s, so the first attack is over before the second begins.
    Seconds(2.6f);
    EXPECT_EQ(log->Count("end"), 1);
    Press(bee[1]);
    // Clears the first attack's line. If the second attack had added the handler again, two lines
    // would follow.
    log->Clear();
    Seconds(2.6f);
    EXPECT_EQ(log->Count("end"), 1) << "one colour per event, however many attacks were heard";
    // The second bee was not tapped before, so it still has its entry colour, "blue", at place 1.
    EXPECT_EQ(chameleon->_index, 1);
}

TEST_F(ChameleonTest, TheRepetitionPressReplaysTheTaskVoiceAndIgnoresPressesDuringIt)
{
    Step();
    ASSERT_FALSE(Hub().empty());
    EXPECT_EQ(Hub().front(), "megaphone+") << "the task voice at the start";
    EXPECT_EQ(std::count(Hub().begin(), Hub().end(), "repeat+"), 0) << "no button while it plays";
    // Lets the 2 s task voice end before the button is tried.
    Seconds(2.1f);
    Hub().clear();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_TRUE(voice->RepetitionButtonDoesNothing);
    // A snapshot after the first press; an unchanged record after the second shows that it was
    // ignored.
    const auto afterFirst = Hub();
    GameEventManager::TriggerButtonRepetitionClick();
    EXPECT_EQ(Hub(), afterFirst) << "a second press during the replay does nothing";
    // The replay has run out, and the flag that blocked presses is down again.
    Seconds(2.1f);
    EXPECT_FALSE(voice->RepetitionButtonDoesNothing);
}

TEST_F(ChameleonTest, AfterAShowingTheNextHintIsArmedAfreshOnARandomBee)
{
    Seconds(2.0f);
    ASSERT_EQ(ArmedHands(), 1);
    // 8 s of count, 0.7 s fade-in, 0.3 s tap, 0.3 s release, 0.7 s fade-out.
    Seconds(8.05f);
    // The hand was armed at about 1.9 s and counts 8 s, so at 10.05 s it has just begun to show.
    int showing = 0;
    for (auto* b : bee) showing += b->EndlessHelper->isShow ? 1 : 0;
    EXPECT_EQ(showing, 1);
    // The showing takes 0.7 + 0.3 + 0.3 + 0.7 = 2 s and ends at about 11.9 s; this is 12.15 s.
    Seconds(2.1f);
    for (auto* b : bee) EXPECT_FALSE(b->EndlessHelper->isShow);
    EXPECT_EQ(ArmedHands(), 1) << "the showing hand asked for the next";
    // Armed and counting are separate flags, so both are checked: the new hint must be running,
    // not just asked for.
    int counting = 0;
    for (auto* b : bee) counting += b->EndlessHelper->playHelp ? 1 : 0;
    EXPECT_EQ(counting, 1);
}

} // namespace
} // namespace GameContents::QuenCompany_tap_86df2bc6::test
