/*
 * Checks how a lesson finds and plays its sounds: effects and music through SoundManager, clip
 * lookups in the sound lists, and tracked sounds through WaitableSoundHelper. The playback tests
 * build a scene in which the assets stand before the manager wakes, then read the outcome from the
 * audio sources found there and from the captured log. The SoundLookups tests build no scene: they
 * fill a list, ask by index, sign or random draw, and compare the clip returned. Clip lengths are
 * set against step counts that fit frames of about 1/60 s, so 0.1 s is about 6 steps.
 */
#include "GameContents/kits/lesson_template/tests/LessonTest.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/sound/WaitableSoundHelper.h"

#include "engine/core/Random.h"

#include <map>
#include <set>

namespace GameContents::LessonTemplate::test {
namespace {

using ::testing::ElementsAre;

class SoundTest : public LessonTest {
protected:
    // Effects are found by the name of their scene object, so music sources are left out. Call it
    // again after a step instead of keeping the pointers, because a source goes away when its clip
    // ends.
    static std::vector<engine::AudioSource*> OneShots()
    {
        std::vector<engine::AudioSource*> out;
        for (auto* s : engine::SceneObject::FindObjectsOfType<engine::AudioSource>())
            if (s->GetSceneObject()->Name() == "One shot audio") out.push_back(s);
        return out;
    }
    // A lesson's sounds: a Sounds with music and a SoundManager with its music source.
    SoundManager* MakeSoundScene(bool withMusicSource = true)
    {
        // Sounds is awake with its lists before the manager wakes, because the manager takes its
        // music clip from there and logs a line when it finds none.
        auto* sounds = MakeAsleep<Sounds>("Sounds");
        sounds->G = std::make_shared<SoundsGen>();
        sounds->G->_gameMusic = Clip("music", 5);
        sounds->S = std::make_shared<SoundsSpec>();
        Wake(sounds);
        auto* manager = MakeAsleep<SoundManager>("SoundManager");
        // The source sits on the manager's own scene object, so it goes when the manager's object
        // is destroyed. It is attached before Wake, since a manager without one logs that and
        // plays no music.
        if (withMusicSource) manager->_musicSource = manager->GetSceneObject()->AddComponent<engine::AudioSource>();
        Wake(manager);
        return manager;
    }
};

TEST_F(SoundTest, SoundsReportsMissingAssetsInOrder)
{
    Make<Sounds>("Sounds");
    auto lines = log->Lines();
    auto g = std::find_if(lines.begin(), lines.end(), [](auto& l) { return l.find("Sounds not assigned, Sounds.G") != std::string::npos; });
    auto s = std::find_if(lines.begin(), lines.end(), [](auto& l) { return l.find("Sounds not assigned, Sounds.S") != std::string::npos; });
    // Both searches must succeed before the positions are compared; the log keeps its lines in the
    // order written, so the smaller iterator is the earlier line.
    ASSERT_NE(g, lines.end());
    ASSERT_NE(s, lines.end());
    EXPECT_LT(g, s);
    log->Clear();
    // The first Sounds must be gone before MakeSoundScene makes another, and the log is cleared so
    // that its lines do not count against the complete one.
    engine::Object::Destroy(Sounds::Inst()->GetSceneObject());
    Step();
    MakeSoundScene();
    EXPECT_FALSE(log->Contains("Sounds not assigned"));
}

// The games that go quiet where the scene lacks a list reach the lists through these: each is
// there only while its asset stands, and the general clip plays only while the general list does.
TEST_F(SoundTest, TheListsAreReachedOnlyWhileTheyStand)
{
    EXPECT_EQ(Sounds::General(), nullptr);
    EXPECT_EQ(Sounds::Specific(), nullptr);
    EXPECT_EQ(Sounds::Complete(), nullptr);
    MakeSoundScene();
    auto* sounds = Sounds::Inst();
    EXPECT_EQ(Sounds::General(), sounds->G.get());
    EXPECT_EQ(Sounds::Specific(), sounds->S.get());
    EXPECT_EQ(Sounds::Complete(), sounds);

    sounds->G->_select = Clip("select", 0.2f);
    // The sound is named by a pointer to member rather than passed as a clip, so the call can be
    // written even when there is no list to read from. The same call is made below with the list
    // gone.
    Sounds::PlayGeneral(&SoundsGen::Select);
    auto shots = OneShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->Clip(), sounds->G->_select);

    // Dropping one list makes Complete null as well, while the other list can still be reached.
    sounds->S.reset();
    EXPECT_EQ(Sounds::Specific(), nullptr);
    EXPECT_EQ(Sounds::Complete(), nullptr);
    EXPECT_EQ(Sounds::General(), sounds->G.get());
    sounds->G.reset();
    EXPECT_EQ(Sounds::General(), nullptr);
    // The first clip has ended and its copy gone.
    Step(30);
    Sounds::PlayGeneral(&SoundsGen::Select);
    EXPECT_TRUE(OneShots().empty());
}

TEST_F(SoundTest, MissingClipIsRefusedWithOrWithoutTheLine)
{
    auto* manager = MakeSoundScene();
    manager->PlaySound(nullptr);
    manager->PlaySingle(nullptr);
    EXPECT_EQ(log->Count("SoundManager. clip is null"), 2);
    manager->_silentOnMissingClip = true;
    manager->PlaySound(nullptr);
    SoundManager::Play(nullptr);
    // The log is not cleared in between, so a count still at 2 shows that the two silent calls,
    // one on the object and one through the static Play, added no line.
    EXPECT_EQ(log->Count("SoundManager. clip is null"), 2);
    EXPECT_TRUE(OneShots().empty());
}

TEST_F(SoundTest, EffectsOverlapAndEachEndsWithItsClip)
{
    auto* manager = MakeSoundScene();
    manager->PlaySound(Clip("short", 0.1f));
    SoundManager::Play(Clip("long", 0.3f));
    auto shots = OneShots();
    ASSERT_EQ(shots.size(), 2u);
    for (auto* s : shots) {
        EXPECT_TRUE(s->IsPlaying());
        // By default an effect's source stands at the root of the scene rather than under the
        // manager.
        EXPECT_EQ(s->GetTransform()->Parent(), nullptr);
    }
    // After 8 steps, about 0.13 s, the 0.1 s clip is over and the 0.3 s one still sounds; after 21
    // steps, about 0.35 s, both are gone.
    Step(8);
    EXPECT_EQ(OneShots().size(), 1u);
    Step(13);
    EXPECT_TRUE(OneShots().empty());
}

TEST_F(SoundTest, CopiesParentTheirSourcesOrKeepOneEffectAtATime)
{
    auto* manager = MakeSoundScene();
    manager->_parentTemporarySources = true;
    // With this flag the newer effect wins: starting "b" ends "a", though "a" has most of its 0.3
    // s left.
    manager->_oneShotAtATime = true;
    manager->PlaySound(Clip("a", 0.3f));
    Step();
    manager->PlaySound(Clip("b", 0.3f));
    Step();
    auto shots = OneShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->Clip()->Name(), "b");
    EXPECT_EQ(shots[0]->GetTransform()->Parent(), manager->GetTransform());
}

// The spelling copy drops a new effect while the last one sounds, and plays the next one after.
TEST_F(SoundTest, TheDroppingCopyPlaysNoEffectWhileTheLastStillSounds)
{
    auto* manager = MakeSoundScene();
    // Here the older effect wins: "b" comes one step into the 0.3 s of "a" and is lost, not
    // queued. That is why nothing sounds after the 30 steps, until "c" is played.
    manager->_dropWhileOneShotSounds = true;
    manager->PlaySound(Clip("a", 0.3f));
    Step();
    manager->PlaySound(Clip("b", 0.1f));
    Step();
    auto shots = OneShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->Clip()->Name(), "a");
    Step(30);
    EXPECT_TRUE(OneShots().empty());
    manager->PlaySound(Clip("c", 0.1f));
    Step();
    shots = OneShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->Clip()->Name(), "c");
}

TEST_F(SoundTest, ASecondManagerLeavesTheMusicToTheFirstAndTheSceneEndsIt)
{
    auto* manager = MakeSoundScene();
    auto* second = MakeAsleep<SoundManager>("SoundManager 2");
    second->_musicSource = second->GetSceneObject()->AddComponent<engine::AudioSource>();
    // A Ref reads as false once its object is destroyed, where a plain pointer would dangle. Both
    // are taken before Wake, because the second manager removes itself, scene object included.
    engine::Ref<engine::SceneObject> secondObj = second->GetSceneObject();
    engine::Ref<engine::AudioSource> secondMusic = second->_musicSource;
    Wake(second);
    Step();
    EXPECT_FALSE(secondObj);
    EXPECT_EQ(SoundManager::instance(), manager);
    ASSERT_TRUE(manager->_musicSource->IsPlaying());
    EXPECT_EQ(manager->_musicSource->Clip()->Name(), "music");

    // Taken while the manager still exists, since its fields cannot be read after the destroy.
    engine::Ref<engine::AudioSource> music = manager->_musicSource;
    engine::Object::Destroy(manager->GetSceneObject());
    Step();
    EXPECT_EQ(SoundManager::instance(), nullptr);
    EXPECT_FALSE(music);
}

TEST_F(SoundTest, MusicNeedsSoundsAndASource)
{
    auto* manager = MakeSoundScene(false);
    Step();
    EXPECT_TRUE(log->Contains("SoundManager: no music source set"));
    // Both objects go, so that the next manager wakes with neither a music source nor a Sounds in
    // the scene.
    engine::Object::Destroy(manager->GetSceneObject());
    engine::Object::Destroy(Sounds::Inst()->GetSceneObject());
    Step();
    Make<SoundManager>("Alone");
    Step();
    EXPECT_TRUE(log->Contains("SoundManager: no Sounds.G, the lesson plays no music"));
}

TEST(SoundLookups, WrappedPoolsAndEmotionWalk)
{
    SoundsGen g;
    for (int i = 0; i < 5; ++i) g._taskSounds.push_back(engine::AudioClip::Create("t" + std::to_string(i), 10, 1, 1000));
    struct Case {
        int index, position;
    };
    // A negative index gives the first clip instead of wrapping, an index in range is used as it
    // is, and one beyond the end wraps by remainder: with 5 clips, 12 % 5 = 2 and 5 % 5 = 0.
    for (auto c : {Case{-3, 0}, Case{4, 4}, Case{12, 2}, Case{7, 2}, Case{5, 0}})
        EXPECT_EQ(g.GetTaskSounIndexNoRange(c.index), g._taskSounds[size_t(c.position)]) << c.index;
    EXPECT_EQ(g.GetTaskSoundCount(), 5);
    engine::LogCapture capture;
    // An empty pool has no length to wrap by, so the lookup logs the pool's name and returns null.
    EXPECT_EQ(g.GetIntroSoundIndexNoRange(3), nullptr);
    EXPECT_TRUE(capture.Contains("Sounds: the pool _introSounds is empty"));

    SoundToEmotionCont cont;
    for (int i = 0; i < 4; ++i)
        cont._soundsToEmotions.push_back(
            {EmotionSoundType(i + 1), engine::AudioClip::Create("e" + std::to_string(i), 10, 1, 1000)});
    auto clipAt = [&](int p) { return cont._soundsToEmotions[size_t(p)].clip; };
    // The index wraps first: 6 % 4 = 2.
    EXPECT_EQ(cont.GetEmotionIndexNoRange(6), clipAt(2));
    EXPECT_EQ(cont.GetEmotionIndexNoRange(3), clipAt(3));
    cont._soundsToEmotions[2].Est = EmotionSoundType::None;
    // Entry 2 is now None, so the lookup moves on to entry 3. The clip stays in the list; the
    // emotion value alone causes the skip.
    EXPECT_EQ(cont.GetEmotionIndexNoRange(6), clipAt(3));
    cont._soundsToEmotions[3].Est = EmotionSoundType::None;
    // The step onward wraps too: from entry 3, now None, to (3 + 1) % 4 = 0.
    EXPECT_EQ(cont.GetEmotionIndexNoRange(3), clipAt(0));
    EXPECT_EQ(cont.GetEmotionIndexNoRange(2), clipAt(3)); // one step only, even onto None
    EXPECT_EQ(cont.GetSoundByEmotion(EmotionSoundType::VeryWell), clipAt(1));
    EXPECT_EQ(cont.GetSoundByEmotion(EmotionSoundType::Wow), nullptr);
}

// The fruits' cheers: never the one drawn last; one clip is the only choice, none gives none.
TEST(SoundLookups, EmotionsNeverRepeatTheLastDraw)
{
    SoundsGen g;
    for (int i = 0; i < 3; ++i) g._emotions.push_back(engine::AudioClip::Create("cheer" + std::to_string(i), 10, 1, 1000));
    std::map<std::string, int> drawn;
    // One draw is made before the loop so that its first comparison already has a previous clip to
    // differ from.
    auto last = g.GetRandomEmotion();
    for (int i = 0; i < 300; ++i) {
        auto next = g.GetRandomEmotion();
        ASSERT_TRUE(next);
        EXPECT_NE(next, last) << i;
        ++drawn[next->Name()];
        last = next;
    }
    EXPECT_EQ(drawn.size(), 3u) << "every clip comes up";
    g._emotions.resize(1);
    EXPECT_EQ(g.GetRandomEmotion(), g._emotions[0]);
    // The second call is the real check: by then the single clip is certainly the one drawn last,
    // so a rule of never repeating would find nothing to give.
    EXPECT_EQ(g.GetRandomEmotion(), g._emotions[0]) << "a list of one gives it again rather than redrawing for ever";
    g._emotions.clear();
    engine::LogCapture capture;
    EXPECT_EQ(g.GetRandomEmotion(), nullptr);
}

TEST(SoundLookups, RandomVoicesComeFromThePoolsTheSignAdmits)
{
    // A fixed seed makes the draws, and so the counts below, the same on each run.
    engine::Random::InitState(11);
    auto clip = [](const std::string& n) { return engine::AudioClip::Create(n, 10, 1, 1000); };
    SoundsGen g;
    g._taskUni = {clip("uni")};
    g._taskResult = {clip("result")};
    g._taskSub = {clip("sub")};
    g._introStartUni = {clip("iu1"), clip("iu2"), clip("iu3")};
    g._introStartSub = {clip("is")};
    g._introStartAdd = {clip("ia")};
    // Counts how often each clip name comes up in 400 draws. The draw must not return null here,
    // since its name is read at once.
    auto names = [&](auto draw) {
        std::map<std::string, int> seen;
        for (int i = 0; i < 400; ++i) ++seen[draw()->Name()];
        return seen;
    };
    for (auto st : {SignType::None, SignType::Plus, SignType::Minus, SignType::Equals})
        EXPECT_EQ(names([&] { return g.GetRandomTaskSound(st, true); }).count("result"), 1u);
    auto plus = names([&] { return g.GetRandomTaskSound(SignType::Plus, false); }); // _taskAdd is empty
    EXPECT_EQ(plus.size(), 1u);
    EXPECT_EQ(plus.count("uni"), 1u);
    EXPECT_EQ(names([&] { return g.GetRandomTaskSound(SignType::Equals, false); }).size(), 1u);
    auto minus = names([&] { return g.GetRandomTaskSound(SignType::Minus, false); });
    // The minus sign admits the general pool and the subtraction pool, one clip in each, hence two
    // names.
    EXPECT_EQ(minus.size(), 2u);
    // The pool is drawn first: the one sub clip comes about half the time, however many uni clips.
    auto intro = names([&] { return g.GetRandomIntroStart(SignType::Minus); });
    // Half of 400 draws is 200. Drawing evenly over the 4 clips would give about 100, well outside
    // the 155 to 245 allowed. The standard deviation is 10, so the margin is wide for chance.
    EXPECT_NEAR(intro["is"], 200, 45);
    EXPECT_EQ(names([&] { return g.GetRandomIntroStart(SignType::Plus); }).count("is"), 0u);

    g._numberSounds = {clip("one"), clip("two")};
    // Numbers count from 1, unlike the indexes elsewhere: 1 gives the first clip, and 3 is past a
    // list of two.
    EXPECT_EQ(g.GetNumberSound(1)->Name(), "one");
    engine::LogCapture capture;
    EXPECT_EQ(g.GetNumberSound(3), nullptr);
    EXPECT_EQ(g.GetRandomEmotion(), nullptr);
    // Plus now has neither a general nor an addition clip to draw from, so the lookup logs and
    // returns null.
    g._taskUni.clear();
    EXPECT_EQ(g.GetRandomTaskSound(SignType::Plus, false), nullptr);
    EXPECT_TRUE(capture.Contains("Sounds: no task voice fits the sign"));

    g._emotionSounds = {nullptr, clip("e")};
    g._introStartAdd = {nullptr, clip("ia2")};
    g._outroSounds = {nullptr};
    g.RemoveNullsFromLists();
    // The emotion sounds keep their null entry, while the intro and outro lists lose theirs. Code
    // that reads the emotion sounds must therefore still expect a null.
    EXPECT_EQ(g._emotionSounds.size(), 2u);
    EXPECT_EQ(g._introStartAdd.size(), 1u);
    EXPECT_TRUE(g._outroSounds.empty());
}

TEST(SoundLookups, TaskVoicesByIndex)
{
    SoundsSpec s;
    s.SetCountEd(2);
    ASSERT_EQ(s.taskSounds.size(), 2u);
    s.taskSounds[1].taskOne = engine::AudioClip::Create("one", 10, 1, 1000);
    EXPECT_EQ(s.TaskOneSound(1)->Name(), "one");
    // A clip left unset within the range reads as null; an index past the range also gives null,
    // but with a log line.
    EXPECT_EQ(s.TaskTwoSound(1), nullptr);
    engine::LogCapture capture;
    EXPECT_EQ(s.EmotionSound(2), nullptr);
    EXPECT_TRUE(capture.Contains("Sounds: no voices for task 2"));
}

TEST(SoundLookups, StarSoundsByIndex)
{
    SoundsGen g;
    g.StarSounds = {engine::AudioClip::Create("s0", 10, 1, 1000), engine::AudioClip::Create("s1", 10, 1, 1000)};
    EXPECT_EQ(g.StarSound(1)->Name(), "s1");
    engine::LogCapture capture;
    // Star sounds count from 0, so with two clips both 2 and -1 are out of range and give null.
    EXPECT_EQ(g.StarSound(2), nullptr);
    EXPECT_EQ(g.StarSound(-1), nullptr);
    EXPECT_TRUE(capture.Contains("Sounds: no star sound 2"));
}

// The helper accepts an enum other than WaitableSoundType and files a sound under its integer
// value, so Voice is kind 0 and Effect is kind 1.
enum class Kind { Voice, Effect };

TEST_F(SoundTest, WaitableSoundsFollowTheLastOfTheirKind)
{
    auto* helper = Make<WaitableSoundHelper>("Waitable");
    EXPECT_FALSE(helper->IsPlaying(WaitableSoundType::NumberDenotion));
    EXPECT_EQ(helper->IdOf(0), -1);

    helper->Play(Clip("first", 0.3f), Kind::Voice, false);
    int first = helper->IdOf(int(Kind::Voice));
    Step(6);
    // Played without interrupting, so both voices sound together, but the helper now follows the
    // second alone. The first can then be asked about only through the id saved above.
    helper->Play(Clip("second", 0.1f), Kind::Voice, false);
    EXPECT_TRUE(engine::SoundManager::IsPlaying(first)); // not interrupted
    EXPECT_TRUE(helper->IsPlaying(Kind::Voice));
    EXPECT_FALSE(helper->IsPlaying(Kind::Effect));
    // 14 steps since the first began are about 0.23 s, inside its 0.3 s; the second has had 8,
    // about 0.13 s, and its 0.1 s are over.
    Step(8);
    EXPECT_FALSE(helper->IsPlaying(Kind::Voice)); // the newer one ended
    EXPECT_TRUE(engine::SoundManager::IsPlaying(first));

    helper->Play(Clip("third", 0.3f), Kind::Voice, false);
    int third = helper->IdOf(int(Kind::Voice));
    helper->Play(Clip("fourth", 0.3f), Kind::Voice, true);
    EXPECT_FALSE(engine::SoundManager::IsPlaying(third)); // only the last of the kind is cut off
    EXPECT_TRUE(engine::SoundManager::IsPlaying(first));
    EXPECT_TRUE(helper->IsPlaying(Kind::Voice));
    // The volume is set before the kind has played anything and is applied to its next sound.
    helper->SetVolume(Kind::Effect, 0.25f);
    helper->Play(Clip("loop", 0.1f), Kind::Effect, false, true);
    EXPECT_FLOAT_EQ(engine::SoundManager::GetAudio(helper->IdOf(int(Kind::Effect)))->Volume(), 0.25f);
    // About 0.5 s, five times the clip's length, so it can still sound only by looping.
    Step(30);
    EXPECT_TRUE(helper->IsPlaying(Kind::Effect));
    helper->Stop(Kind::Effect);
    Step();
    EXPECT_FALSE(helper->IsPlaying(Kind::Effect));

    helper->Play(nullptr, Kind::Voice, false);
    EXPECT_FALSE(helper->IsPlaying(Kind::Voice));
    EXPECT_TRUE(log->Contains("WaitableSoundHelper: clip is null"));

    auto* second = Make<WaitableSoundHelper>("Waitable 2");
    EXPECT_EQ(WaitableSoundHelper::Inst(), helper);
    engine::Ref<engine::SceneObject> secondObj = second->GetSceneObject();
    Step();
    EXPECT_FALSE(secondObj);
}

TEST_F(SoundTest, AKeptUseSoundIsLeftPlayingOrResumedAndItsVolumeCappedAtOne)
{
    auto* helper = MakeAsleep<WaitableSoundHelper>("Waitable");
    helper->_keepRunningSound = true;
    // The pairs are a kind's integer value and its volume. Effect appears twice on purpose: the
    // first entry counts, and its 1.5 is brought down to 1.
    helper->_soundTypeToVolumeList = {{int(Kind::Effect), 1.5f}, {int(Kind::Effect), 0.2f}, {int(Kind::Voice), 0.4f}};
    Wake(helper);
    EXPECT_FLOAT_EQ(helper->GetVolumeBySoundType(Kind::Effect), 1.0f) << "the first entry, capped";
    EXPECT_FLOAT_EQ(helper->GetVolumeBySoundType(Kind::Voice), 0.4f);
    EXPECT_FALSE(helper->IsPauesed(Kind::Effect));
    EXPECT_EQ(helper->GetAudioByType(Kind::Effect), nullptr);

    auto loop = Clip("loop", 0.2f);
    helper->Play(loop, Kind::Effect, false, true);
    int first = helper->IdOf(int(Kind::Effect));
    // With the running sound kept, a request that does not interrupt is dropped even though it
    // brings a different clip, so the id stays the same.
    helper->Play(Clip("other", 0.2f), Kind::Effect, false, true);
    EXPECT_EQ(helper->IdOf(int(Kind::Effect)), first) << "a playing sound is kept";
    helper->Pause(Kind::Effect);
    EXPECT_TRUE(helper->IsPauesed(Kind::Effect));
    EXPECT_FALSE(helper->IsPlaying(Kind::Effect));
    // The pause outlasts the clip's 0.2 s, so this also shows that a paused sound does not end
    // while it waits.
    Step(30);
    helper->Play(loop, Kind::Effect, false, true);
    EXPECT_EQ(helper->IdOf(int(Kind::Effect)), first) << "a paused one resumes";
    EXPECT_TRUE(helper->IsPlaying(Kind::Effect));
    helper->Play(loop, Kind::Effect, true, true);
    EXPECT_NE(helper->IdOf(int(Kind::Effect)), first) << "interrupting starts it anew";
    // Stopping must also clear the paused state; otherwise the next Play would try to resume a
    // sound that is gone.
    helper->Pause(Kind::Effect);
    helper->Stop(Kind::Effect);
    Step();
    helper->Play(loop, Kind::Effect, false, true);
    EXPECT_TRUE(helper->IsPlaying(Kind::Effect)) << "a stopped sound is not resumed but started";

    auto once = Clip("once", 0.1f);
    helper->Play(once, Kind::Voice, false, false);
    Step(12);
    EXPECT_EQ(helper->GetAudioByType(Kind::Voice), nullptr) << "an ended sound holds no source";
    helper->Unpause(Kind::Voice); // nothing to act on
    EXPECT_FALSE(helper->IsPlaying(Kind::Voice));
}

} // namespace
} // namespace GameContents::LessonTemplate::test

namespace GameContents::LessonTemplate::test {
namespace {

// Both assets hand out their two jump sounds in turn from the first, the turn kept in the asset;
// the walk's round voices and ball sounds beyond their lists are logged and read as missing.
TEST_F(SoundTest, JumpSoundsAlternateFromTheFirstAndRoundVoicesBeyondTheListAreMissing)
{
    SoundsGen gen;
    gen.jumpSound1 = Clip("gen-jump-1", 1);
    gen.jumpSound2 = Clip("gen-jump-2", 1);
    SoundsSpec spec;
    spec._jumpSound1 = Clip("jump-1", 1);
    spec._jumpSound2 = Clip("jump-2", 1);
    std::vector<std::string> genOrder, specOrder;
    for (int i = 0; i < 5; ++i) {
        genOrder.push_back(gen.GetJumpSound()->Name());
        specOrder.push_back(spec.GetJumpSound()->Name());
    }
    EXPECT_THAT(genOrder, ElementsAre("gen-jump-1", "gen-jump-2", "gen-jump-1", "gen-jump-2", "gen-jump-1"));
    EXPECT_THAT(specOrder, ElementsAre("jump-1", "jump-2", "jump-1", "jump-2", "jump-1"));
    // The number is that of the sound to come: the fifth call gave sound 1, so 2 is next.
    EXPECT_EQ(spec._currentJumpSoundNumber, 2);

    spec._taskSoundInfoList.push_back({Clip("show", 1), Clip("again", 1), Clip("done", 1)});
    EXPECT_EQ(spec.GetTaskSounds(0)._taskSound2->Name(), "again");
    log->Clear();
    // Outside the list a set of empty clips comes back, so a caller can read its fields and has to
    // check the clip itself. This holds for the index just past the end and for a negative one.
    EXPECT_FALSE(spec.GetTaskSounds(1)._taskSound1);
    EXPECT_FALSE(spec.GetTaskSounds(-1)._taskSucessSound);
    EXPECT_TRUE(log->Contains("Sounds: no voices for round 1"));
    gen.ballTouchSounds = {Clip("touch-1", 1)};
    EXPECT_EQ(gen.BallTouchSound(0)->Name(), "touch-1");
    EXPECT_FALSE(gen.BallTouchSound(1));
    EXPECT_TRUE(log->Contains("Sounds: no ball touch sound for step 1"));
}


TEST_F(SoundTest, TheOlderCardGamesCopyStartsNoMusicAndWritesNoLineWithoutSounds)
{
    auto* manager = MakeAsleep<SoundManager>("SoundManager");
    // Set before Wake. No Sounds exists here, so a manager that starts music would log that it is
    // missing; this one must write no error line.
    manager->_startsMusic = false;
    Wake(manager);
    Step(2);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "SoundManager"));
}

} // namespace
} // namespace GameContents::LessonTemplate::test
