/*
 * Plays the single demo objects without a lesson around them and compares the effects they sound,
 * the animations on their tracks, their timing and their backgrounds with expected values. A
 * profession figure gets named voice and effect clips, then appears and demonstrates, and the
 * names of the effects heard are collected separately for the two phases. Table-driven tests take
 * many figures through the same steps, while the others look at one figure's special behaviour.
 * Figures of other kinds have their clips and animations set by hand.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/tests/IntroLessonTest.h"

#include <functional>

namespace GameContents::QuillonCompany_introduction_ac07489c::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Strings = std::vector<std::string>;

// Clip names are what the expected lists are compared with, so the spelling here and in the cases
// must agree to the letter, as with "windos".
const Strings kVoices = {"talk1", "talk2", "talk3", "talk_1", "talk_2", "talk_3"};
const Strings kEffects = {"hello", "box",  "close", "joy",    "action", "bind",  "talk",   "bags",
                          "house", "graph", "table", "panel", "windos", "paper", "cat",    "bubble",
                          "hammer", "plane", "laptop", "sing", "firehose"};

class ProfessionTest : public IntroLessonTest {
protected:
    // Makes a figure with the full set of clips. Voices of 0.2 s are short enough to keep a run
    // brief; a test that depends on a voice's length replaces the list afterwards.
    template <class T>
    T* Profession(const std::string& name)
    {
        auto* d = MakeDemo<T>(name);
        d->_voiceOverSoundList = Clips(kVoices, 0.2f);
        d->_rigboneSoundList = Clips(kEffects, 0.5f);
        return d;
    }
    // Appearance, then demonstration: the effects heard in each.
    struct Heard {
        Strings appear, demo;
        bool appeared = false, demonstrated = false;
    };
    // Takes a figure through its appearance and its demonstration. The first phase ends only when
    // the callback has come and the greeting voice is over, as either may be last; effects heard
    // until then count as appearance. Reaching a step limit does not fail here: the two flags stay
    // false and the calling test has to check them.
    Heard Play(ProfessionDemo* d)
    {
        Heard h;
        NewEffects();
        d->AppearObject([&] { h.appeared = true; });
        StepCollecting(h.appear, [&] { return h.appeared && d->_presentSoundPlayed; }, 600);
        d->ShowDemo([&] { h.demonstrated = true; });
        StepCollecting(h.demo, [&] { return h.demonstrated; }, 900);
        return h;
    }
};

TEST_F(ProfessionTest, EachMemberSoundsItsEffectsOnItsCountedEvents)
{
    // The figure's greeting has a sound event; "action" has events sound, other, sound, sound,
    // and each mix three sound events, heard interleaved by their times.
    struct Case {
        // A factory and not a finished figure, so that each one comes into being only when its
        // turn in the loop comes and the figures do not sound together.
        std::function<ProfessionDemo*()> make;
        Strings appear, demo;
    };
    const Strings hello = {"hello"};
    // For the builder, three sounds from the action and three from the mix alternate as joy,
    // house, three times over. Shorter lists belong to figures that sound fewer effects, such as
    // the singer with three.
    const Case cases[] = {
        {[&] { return Profession<DemoObjectPostman>("Postman"); }, hello, {"box", "action", "joy", "action", "joy", "action"}},
        {[&] { return Profession<DemoObjectDoctor>("Doctor"); }, {"hello", "hello"}, {"bind", "joy", "joy"}},
        {[&] { return Profession<DemoObjectFireman>("Fireman"); }, hello, {"talk", "talk", "firehose"}},
        {[&] { return Profession<DemoObjectPoliceman>("Policeman"); }, {"hello", "hello"},
         {"talk", "bags", "talk", "bags", "talk", "bags"}},
        {[&] { return Profession<DemoObjectBuilder>("Builder"); }, hello, {"joy", "house", "joy", "house", "joy", "house"}},
        {[&] { return Profession<DemoObjectBusinessLady>("BusinessLady"); }, hello,
         {"joy", "graph", "joy", "graph", "joy", "graph"}},
        {[&] { return Profession<DemoObjectScientist>("Scientist"); }, hello,
         {"joy", "table", "joy", "table", "joy", "table"}},
        {[&] { return Profession<DemoObjectCook>("Cook"); }, hello, {"joy", "action", "joy", "action", "joy", "action"}},
        {[&] { return Profession<DemoObjectFarmer>("Farmer"); }, hello, {"joy", "action", "joy", "action", "joy", "action"}},
        {[&] { return Profession<DemoObjectAstronaut>("Astronaut"); }, hello, {"joy", "panel", "joy", "windos", "joy"}},
        {[&] { return Profession<DemoObjectDetective>("Detective"); }, hello, {"joy", "paper", "joy", "paper", "joy", "paper"}},
        {[&] { return Profession<DemoObjectVeterenarian>("Veterenarian"); }, hello, {"joy", "cat", "joy", "cat", "joy", "cat"}},
        {[&] { return Profession<DemoObjectArcheologist>("Archeologist"); }, hello,
         {"bubble", "hammer", "joy", "hammer", "joy", "hammer"}},
        {[&] { return Profession<DemoObjectPilot>("Pilot"); }, hello, {"bubble", "plane", "hello", "hello"}},
        {[&] { return Profession<DemoObjectWriter>("Writer"); }, hello, {"bubble", "laptop", "hello"}},
        {[&] { return Profession<DemoObjectSinger>("Singer"); }, hello, {"sing", "sing", "sing"}},
        {[&] { return Profession<DemoObjectTeacher>("Teacher"); }, hello, {"action", "action", "action"}},
    };
    for (const auto& c : cases) {
        auto* d = c.make();
        // The name is attached to each check because all the cases share one loop; without it a
        // failure would not tell which figure it belongs to.
        auto heard = Play(d);
        EXPECT_TRUE(heard.appeared) << d->Name();
        EXPECT_TRUE(heard.demonstrated) << d->Name();
        EXPECT_THAT(heard.appear, ElementsAreArray(c.appear)) << d->Name();
        EXPECT_THAT(heard.demo, ElementsAreArray(c.demo)) << d->Name();
        d->DisappearInstant();
        // 40 steps are about 0.67 s, longer than the 0.5 s effect clips, so the previous figure
        // has fallen silent before the next one is played.
        Step(40);
    }
}

TEST_F(ProfessionTest, TheDisappearancesFadeAndPauseAsTheirKindSaysAndSomeLeaveTheBackground)
{
    struct Case {
        std::function<ProfessionDemo*()> make;
        float seconds; // fade 0.1 s each, pause 0.2 s
        bool backgroundStays;
    };
    // At 60 frames a second, 0.1 s is 6 frames, 0.2 s is 12 and 0.4 s is 24. The 0.4 s figures
    // have time for two fades and the pause.
    const Case cases[] = {
        {[&] { return Profession<DemoObjectDoctor>("Doctor"); }, 0.2f, false},
        {[&] { return Profession<DemoObjectPostman>("Postman"); }, 0.4f, false},
        {[&] { return Profession<DemoObjectDetective>("Detective"); }, 0.4f, false},
        {[&] { return Profession<DemoObjectFireman>("Fireman"); }, 0.1f, false},
        {[&] { return Profession<DemoObjectPoliceman>("Policeman"); }, 0.1f, true},
        {[&] { return Profession<DemoObjectBuilder>("Builder"); }, 0.1f, true},
        {[&] { return Profession<DemoObjectFarmer>("Farmer"); }, 0.1f, true},
        {[&] { return Profession<DemoObjectVeterenarian>("Veterenarian"); }, 0.1f, true},
    };
    for (const auto& c : cases) {
        auto* d = c.make();
        Play(d);
        // Checked first because the later checks for an inactive background would mean nothing if
        // it had not been shown at all.
        ASSERT_TRUE(Active(d->_additionalBackground.Get())) << d->Name();
        bool gone = false;
        int frames = 0;
        d->Disappear([&] { gone = true; });
        // The limit of 120 frames, five times the longest expected 24, ends the loop when the
        // callback does not come; the frame check below then fails instead of the test hanging.
        while (!gone && frames < 120) {
            Step();
            ++frames;
        }
        EXPECT_NEAR(frames, c.seconds * 60, 2) << d->Name();
        EXPECT_FALSE(Active(d)) << d->Name();
        EXPECT_EQ(Active(d->_additionalBackground.Get()), c.backgroundStays) << d->Name();
        // The instant exit must also clear the background of those figures whose ordinary
        // disappearance leaves it standing.
        d->DisappearInstant();
        EXPECT_FALSE(Active(d->_additionalBackground.Get())) << d->Name() << ": vanished at once";
    }
}

TEST_F(ProfessionTest, TheGreetingVoiceHoldsTheDemonstrationAndTheCookKeepsTheMegaphoneDown)
{
    auto* postman = Profession<DemoObjectPostman>("Postman");
    // The first voice lasts 1.5 s, or 90 frames, and so outlives the greeting animation. That
    // opens the gap in which ShowDemo is called too early on purpose.
    postman->_voiceOverSoundList = {Clip("talk1", 1.5f), Clip("talk2", 0.2f), Clip("talk3", 0.2f)};
    bool appeared = false, demonstrated = false;
    postman->AppearObject([&] { appeared = true; });
    ASSERT_TRUE(StepUntil([&] { return appeared; }, 120));
    EXPECT_FALSE(postman->_presentSoundPlayed) << "the greeting animation ends before its voice";
    postman->ShowDemo([&] { demonstrated = true; });
    Step(20);
    EXPECT_EQ(Track(postman, 0), "idle") << "the action waits for the voice";
    ASSERT_TRUE(StepUntil([&] { return postman->_presentSoundPlayed; }, 120));
    // A couple of frames are allowed for the held demonstration to notice that the voice has ended
    // and to change the track.
    Step(2);
    EXPECT_EQ(Track(postman, 0), "action");
    ASSERT_TRUE(StepUntil([&] { return demonstrated; }, 300));
    EXPECT_EQ(Track(postman, 0), "idle2");
    EXPECT_EQ(Track(postman, 1), "idle2_mix");
    // One showing for each of the three voice clips: the greeting and the two that follow it.
    EXPECT_EQ(hub->Count("showMegafone"), 3);

    postman->DisappearInstant();
    // Drops the postman's events, so that the count for the cook starts from zero.
    hub->entries.clear();
    auto* cook = Profession<DemoObjectCook>("Cook");
    auto heard = Play(cook);
    EXPECT_TRUE(heard.demonstrated);
    EXPECT_EQ(hub->Count("showMegafone"), 0) << "the cook's voice lines leave the megaphone down";
}

TEST_F(ProfessionTest, TheAstronautLogsItsInstantExitAndTheScientistPlaysItsOwnMix)
{
    auto* astronaut = Profession<DemoObjectAstronaut>("Astronaut");
    bool appeared = false;
    astronaut->AppearObject([&] { appeared = true; });
    // The background fades in, then a pause before the greeting.
    Step(9);
    EXPECT_FALSE(Active(astronaut)) << "the figure waits for the pause after the background";
    ASSERT_TRUE(StepUntil([&] { return appeared; }, 120));
    astronaut->DisappearInstant();
    EXPECT_TRUE(log->Contains("di: Astronaut"));

    auto* scientist = Profession<DemoObjectScientist>("Scientist");
    // An empty callback is passed here and to ShowDemo, so both must cope with a caller that does
    // not want to be told of the end.
    scientist->AppearObject({});
    Step(40);
    scientist->ShowDemo({});
    Step(3);
    // The animation is looked up by this exact name with the double o; it is not the "action_mix"
    // that the artist uses.
    EXPECT_EQ(Track(scientist, 1), "actioon_mix");
}

TEST_F(ProfessionTest, TheArtistsPresentEventsBeforeSevenTenthsAreItsAppearSound)
{
    // Made with MakeDemo because its clips and animations sit in separate named fields, not in the
    // two lists that Profession fills. Play still works on it.
    auto* artist = MakeDemo<DemoObjectArtis>("Artist");
    auto ref = [](const std::string& n) {
        auto r = std::make_shared<IntroductionKit::AnimationReferenceAsset>();
        r->animationName = n;
        return r;
    };
    artist->_appearAra = ref("greeting");
    artist->_idle1Ara = ref("idle");
    artist->_presentAra = ref("present");
    artist->_makeWorkAra = ref("action_mix");
    artist->_presentSound = Clip("present_voice", 0.2f);
    artist->_explanationSound1 = Clip("explain_voice", 0.3f);
    artist->_greetingSound = Clip("greeting_sound", 0.5f);
    artist->_appearSound = Clip("appear_sound", 0.5f);
    artist->_makeWorkSound = Clip("work_sound", 0.5f);
    artist->_joySound = Clip("joy_sound", 0.5f);
    auto heard = Play(artist);
    EXPECT_TRUE(heard.demonstrated);
    EXPECT_THAT(heard.appear, ElementsAre("greeting_sound"));
    // Work sounds at 0.28, 0.45 and 0.6 s; the present events at 0.7, 0.9 and 1.0 s.
    EXPECT_THAT(heard.demo,
                ElementsAre("work_sound", "work_sound", "work_sound", "appear_sound", "joy_sound", "joy_sound"));
    EXPECT_TRUE(log->Contains("Demo fiished"));
}

TEST_F(ProfessionTest, TheSingerEndsWithoutASongClipOrASoundEvent)
{
    auto* singer = Profession<DemoObjectSinger>("Singer");
    // With the effects list empty there is no song to take a length from, yet the demonstration
    // must still call back.
    singer->_rigboneSoundList.clear();
    auto heard = Play(singer);
    EXPECT_TRUE(heard.demonstrated) << "a missing song clip is a song of no length";
    EXPECT_TRUE(log->Contains("SoundManager. clip is null"));

    // A skeleton with the three animations but no events at all, so nothing in the action can
    // trigger the song. The greeting and the action last 0.2 s each, which keeps the run short.
    constexpr const char* kQuietFigure = R"({
      "skeleton": {"width": 10, "height": 10}, "bones": [{"name": "root"}],
      "animations": {
        "idle": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 2}]}}},
        "greeting": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": 2}]}}},
        "action": {"bones": {"root": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": 2}]}}}
      }})";
    auto* quiet = Profession<DemoObjectSinger>("QuietSinger");
    quiet->_skeletonG->SetSkeletonDataAsset(engine::SkeletonData::FromJson(kQuietFigure, "quiet"));
    // Comes after the new asset is set and before Play, so that the figure is set up from the
    // quiet skeleton and not from the one it was made with.
    quiet->_skeletonG->Initialize(true);
    heard = Play(quiet);
    EXPECT_TRUE(heard.demonstrated);
    EXPECT_TRUE(log->Contains("no sound event sang"));
}

class DemoVariantTest : public IntroLessonTest {};

TEST_F(DemoVariantTest, TheMultiItemFigurePutsEachItemAwayWithTheTrashSounds)
{
    auto* multi = MakeDemo<DemoObjectsMultiOne>("Multi");
    multi->_trashMoveSound = Clip("move", 0.5f);
    multi->_trashOpenSound = Clip("open", 0.5f);
    multi->_trashCloseSound = Clip("close", 0.5f);
    multi->_itemMoveToTrashSound = Clip("item", 0.5f);
    auto ref = [](const std::string& n) {
        auto r = std::make_shared<IntroductionKit::AnimationReferenceAsset>();
        r->animationName = n;
        return r;
    };
    // Filled by position, so the order of the fields matters. The nullptr stands in the place of
    // the item's second voice, and the demonstration has to go on without it.
    DemoObjectAnimInfo item{ref("greeting"), ref("idle"), Clip("item_voice", 0.4f), ref("idle2"), nullptr, ref("hide")};
    multi->doaInfoList = {item, item};
    bool appeared = false, done = false;
    multi->AppearObject([&] { appeared = true; });
    // No step has been taken yet, so the callback must have run inside AppearObject itself.
    EXPECT_TRUE(appeared) << "at once";
    EXPECT_TRUE(Active(multi));
    multi->ShowDemo([&] { done = true; });
    std::vector<std::string> heard;
    ASSERT_TRUE(StepCollecting(heard, [&] { return done; }, 600));
    // One item gives these eight sounds. Two equal items must give sixteen, the second run
    // starting only after the first has ended.
    const Strings once = {"move", "open", "item", "item", "item", "close", "move", "item"};
    Strings twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_THAT(heard, ElementsAreArray(twice));
    EXPECT_EQ(Track(multi, 0), "idle2");
    EXPECT_EQ(hub->Count("showMegafone"), 2) << "each item's first voice; the second is missing";

    bool emptyDone = false;
    multi->doaInfoList.clear();
    multi->ShowDemo([&] { emptyDone = true; });
    EXPECT_TRUE(emptyDone) << "no items: done within the call";
}

TEST_F(DemoVariantTest, ThePlusOneCallsBackAndThenIdlesOnItsSecondIdle)
{
    auto* plus = MakeDemo<DemoObjectPlusOne>("Plus");
    plus->_idle1AN = "idle";
    plus->_actionAN = "action";
    plus->_idle2AN = "idle2";
    bool appeared = false;
    plus->AppearObject([&] { appeared = true; });
    EXPECT_EQ(Track(plus, 0), "idle");
    ASSERT_TRUE(StepUntil([&] { return appeared; }, 60));
    // Serves as both record and signal: it stays empty until the callback stores the track name,
    // and StepUntil waits for that.
    std::string trackAtCallback;
    plus->ShowDemo([&] { trackAtCallback = Track(plus, 0); });
    EXPECT_EQ(Track(plus, 0), "action");
    ASSERT_TRUE(StepUntil([&] { return !trackAtCallback.empty(); }, 60));
    EXPECT_EQ(trackAtCallback, "action") << "the callback comes first";
    // Read without another Step, so the change to the second idle must have happened in the step
    // that made the callback.
    EXPECT_EQ(Track(plus, 0), "idle2") << "then the second idle, in the same step";
    bool gone = false;
    plus->Disappear([&] { gone = true; });
    ASSERT_TRUE(StepUntil([&] { return gone; }, 60));
    EXPECT_FALSE(Active(plus));
}

} // namespace
} // namespace GameContents::QuillonCompany_introduction_ac07489c::test
