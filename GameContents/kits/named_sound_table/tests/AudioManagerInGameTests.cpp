// The named sound table in the frame loop: rows made when it wakes, by-name play, stop and
// timing, the last row that stopping all spares, and the overlapping one-shot channels.
#include "GameContents/kits/named_sound_table/AudioManagerInGame.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace GameContents::NamedSoundTable::test {
namespace {

// Runs the sound table inside the engine's test environment with audio output switched off. The
// tests build their tables through `Make`, and read playing state from the channels instead of
// listening for sound.
class AudioManagerInGameTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        // The base class sets up first here and tears down last below, so both audio calls run
        // while its test environment is still up.
        EngineTest::SetUp();
        engine::AudioSystem::SetOutputAllowed(false);
    }
    void TearDown() override
    {
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        // Clips are mono at 1000 samples a second, so seconds convert directly: 0.5 becomes 500
        // samples. Lengths finer than a millisecond are cut off by the cast.
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
    // A table of these rows, woken on an inactive object made active.
    AudioManagerInGame* Make(std::vector<std::pair<std::string, float>> rows, bool loopLast = false)
    {
        auto* obj = engine::SceneObject::Create("Sounds");
        // Waking builds the channels from the rows, so the object is kept inactive until the list
        // is complete. On an active object the component would wake with an empty table.
        obj->SetActive(false);
        auto* manager = obj->AddComponent<AudioManagerInGame>();
        // With `loopLast` only the final row loops: for three rows that is i = 2, where i + 1
        // equals the size. The row's volume is not given and so keeps its default of 1.
        for (size_t i = 0; i < rows.size(); ++i)
            manager->sounds.push_back(Sound{rows[i].first, Clip(rows[i].first, rows[i].second), {}, loopLast && i + 1 == rows.size()});
        obj->SetActive(true);
        return manager;
    }
    static int Sources(AudioManagerInGame* m)
    {
        // Counts the channels on the manager's object, whether they were made on waking or later
        // by one-shots.
        return int(m->GetSceneObject()->GetComponents<engine::AudioSource>().size());
    }
};

// Three rows must give exactly three channels, each loaded with its row's clip at full volume but
// silent until asked for. Only "intro", the last row, was built to loop.
TEST_F(AudioManagerInGameTest, EachRowWakesWithAChannelOfItsOwn)
{
    auto* m = Make({{"bg", 4}, {"put", 0.5f}, {"intro", 2}}, true);
    ASSERT_EQ(Sources(m), 3);
    for (auto& row : m->sounds) {
        ASSERT_TRUE(row.source);
        EXPECT_EQ(row.source->Clip(), row.clip);
        EXPECT_FLOAT_EQ(row.source->Volume(), 1.0f);
        EXPECT_FALSE(row.source->IsPlaying());
    }
    EXPECT_TRUE(m->sounds.back().source->Loop());
    EXPECT_FALSE(m->sounds.front().source->Loop());
    EXPECT_FLOAT_EQ(m->GetSoundByName("intro")->Length(), 2.0f);
}

// Each case gets a fresh table, acts on it, lets one step pass and then checks what is left. A new
// behaviour is added as one more entry in the list.
TEST_F(AudioManagerInGameTest, ByNameCalls)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, float>> rows;
        std::function<void(AudioManagerInGame*)> act;
        std::function<void(AudioManagerInGame*)> expect;
    };
    // Looks a row up by index, not by name, so that cases with two rows of the same or nearly the
    // same name can tell them apart.
    auto playing = [](AudioManagerInGame* m, size_t i) { return m->sounds[i].source->IsPlaying(); };
    const std::vector<Case> cases = {
        {"two plays of one row in a frame: one instance at the second volume", {{"put", 1}},
         [](AudioManagerInGame* m) {
             m->PlayAudio("put", 0.3f);
             m->PlayAudio("put", 0.8f);
         },
         [&](AudioManagerInGame* m) {
             EXPECT_TRUE(playing(m, 0));
             // The second call reuses the row's channel and overwrites 0.3 with 0.8; the channel
             // count of 1 shows that no extra one was made.
             EXPECT_FLOAT_EQ(m->sounds[0].source->Volume(), 0.8f);
             EXPECT_EQ(Sources(m), 1);
         }},
        {"stopping all spares the last row", {{"put", 2}, {"task", 2}, {"bg", 4}},
         [](AudioManagerInGame* m) {
             m->PlayAudio("bg", 0.5f);
             m->PlayAudio("put", 1);
             m->PlayAudio("task", 1);
             m->StopAllAudio();
         },
         [&](AudioManagerInGame* m) {
             EXPECT_FALSE(playing(m, 0));
             EXPECT_FALSE(playing(m, 1));
             // "bg" is row 2 of three and so the spared one. Its volume must also still be the 0.5
             // it was started with.
             EXPECT_TRUE(playing(m, 2));
             EXPECT_FLOAT_EQ(m->sounds[2].source->Volume(), 0.5f);
         }},
        {"a one-row table: stopping all stops nothing", {{"bg", 4}},
         [](AudioManagerInGame* m) {
             // The only row is also the last row, so the sparing rule leaves nothing to stop.
             m->PlayAudio("bg", 1);
             m->StopAllAudio();
         },
         [&](AudioManagerInGame* m) { EXPECT_TRUE(playing(m, 0)); }},
        {"an empty table", {},
         [](AudioManagerInGame* m) {
             // With no rows there is no last row to spare, and stopping all must cope with that.
             // The unknown name must not create a channel either.
             m->PlayAudio("bg", 1);
             m->StopAllAudio();
         },
         [&](AudioManagerInGame* m) { EXPECT_EQ(Sources(m), 0); }},
        {"names differ by letter case", {{"Put", 1}, {"put", 1}},
         [](AudioManagerInGame* m) { m->PlayAudio("put", 1); },
         [&](AudioManagerInGame* m) {
             // Name matching is exact: "put" has to pass over "Put" in row 0 and start row 1.
             EXPECT_FALSE(playing(m, 0));
             EXPECT_TRUE(playing(m, 1));
         }},
        {"the first of two rows of a name", {{"put", 1}, {"put", 3}},
         [](AudioManagerInGame* m) { m->PlayAudio("put", 1); },
         [&](AudioManagerInGame* m) {
             EXPECT_TRUE(playing(m, 0));
             EXPECT_FALSE(playing(m, 1));
             // The lengths differ so that the lookup can be checked too: 1 second means the first
             // row was returned, 3 would mean the second.
             EXPECT_FLOAT_EQ(m->GetSoundByName("put")->Length(), 1.0f);
         }},
        {"stop by name", {{"put", 1}, {"bg", 4}},
         [](AudioManagerInGame* m) {
             m->PlayAudio("put", 1);
             m->PlayAudio("bg", 1);
             m->StopAudioByName("bg");
         },
         [&](AudioManagerInGame* m) {
             EXPECT_TRUE(playing(m, 0));
             EXPECT_FALSE(playing(m, 1));
         }},
        {"a switched-off row stays silent until switched on", {{"put", 1}},
         [](AudioManagerInGame* m) {
             m->DisableAudio("put");
             m->PlayAudio("put", 1);
         },
         [&](AudioManagerInGame* m) {
             // The request made while the row was off has left it silent. After switching it on,
             // the test asks again before expecting sound.
             EXPECT_FALSE(playing(m, 0));
             m->EnableAudio("put");
             m->PlayAudio("put", 1);
             EXPECT_TRUE(playing(m, 0));
         }},
        {"three one-shots of a name overlap on three more channels", {{"card-appear", 1}},
         [](AudioManagerInGame* m) {
             for (int i = 0; i < 3; ++i) m->PlaySound("card-appear");
         },
         [&](AudioManagerInGame* m) {
             const auto sources = m->GetSceneObject()->GetComponents<engine::AudioSource>();
             // One channel from waking plus three one-shots makes four. Index 0 is the row's own,
             // so the loop below starts at 1.
             ASSERT_EQ(sources.size(), 4u);
             for (size_t i = 1; i < 4; ++i) {
                 EXPECT_TRUE(sources[i]->IsPlaying());
                 EXPECT_EQ(sources[i]->Clip(), m->sounds[0].clip);
             }
             // `audioSource` follows the newest one-shot channel, here the third, at index 3.
             EXPECT_EQ(m->audioSource.Get(), sources[3]);
             EXPECT_FALSE(playing(m, 0)) << "the row's own channel is left alone";
         }},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure message, since all cases share the same loop.
        SCOPED_TRACE(c.name);
        auto* m = Make(c.rows);
        c.act(m);
        // The checks run after a step, so they see what lasts into the next frame. The shortest
        // clip in these cases is 1 second, long enough not to end by itself meanwhile.
        Step();
        c.expect(m);
        engine::Object::Destroy(m->GetSceneObject());
        // Gives the destruction a frame to take effect before the next case builds its table.
        Step();
    }
}

// Every by-name call has to survive a name that is not in the table: it warns, returns no clip
// where one is asked for, and leaves the channels as they were.
TEST_F(AudioManagerInGameTest, AnUnknownNameWarnsAndGivesNoClipAndNoChannel)
{
    auto* m = Make({{"put", 1}});
    m->PlayAudio("bell", 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Sound: bell not found!"));
    EXPECT_EQ(m->GetSoundByName("bell"), nullptr);
    m->PlaySound("bell");
    m->StopAudioByName("bell");
    m->EnableAudio("bell");
    m->DisableAudio("bell");
    EXPECT_EQ(Sources(m), 1);
    EXPECT_FALSE(m->audioSource);
    // Six calls above use "bell", `GetSoundByName` included, and each must warn exactly once. A
    // method that looked the name up twice would break this count.
    EXPECT_EQ(log->Count("Sound: bell not found!"), 6);
    EXPECT_FALSE(m->sounds[0].source->IsPlaying());
}

// Repeats the setup for the form with four fixed channels, where rows only supply clips by name.
class FourSourceTest : public AudioManagerInGameTest {
protected:
    // A four-source manager holding the game's named clips, woken on an inactive object.
    AudioManagerInGame* MakeFour(const std::string& name = "Sounds")
    {
        auto* obj = engine::SceneObject::Create(name);
        obj->SetActive(false);
        auto* manager = obj->AddComponent<AudioManagerInGame>();
        // The form has to be set before the object is activated, because waking decides from it
        // which channels to make.
        manager->SetForm(SoundTableForm::FourSources);
        manager->sounds.push_back(Sound{"bgMusic", Clip("bgMusic", 5), {}, false});
        manager->sounds.push_back(Sound{"appearSound", Clip("appearSound", 0.5f), {}, false});
        obj->SetActive(true);
        return manager;
    }
};

TEST_F(FourSourceTest, WakesWithFourFreshChannelsAndHoldsTheNamedClips)
{
    auto* m = MakeFour();
    // Two rows with channels of their own would bring the count to six.
    ASSERT_EQ(Sources(m), 4) << "the rows get no channels of their own";
    for (auto* source : {m->voiceSource.Get(), m->soundSource.Get(), m->sound2Source.Get(), m->musicSource.Get()}) {
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->Clip(), nullptr);
        EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
        EXPECT_FALSE(source->Loop());
    }
    EXPECT_EQ(AudioManagerInGame::Instance().Get(), m);
    EXPECT_FLOAT_EQ(m->ClipNamed("bgMusic")->Length(), 5.0f);
    // "putSound" is not one of the two rows, so the lookup gives null and logs the same warning as
    // the named-rows form.
    EXPECT_EQ(m->ClipNamed("putSound"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Sound: putSound not found!"));
}

TEST_F(FourSourceTest, TheChannels)
{
    auto* m = MakeFour();
    auto a = Clip("a", 2), b = Clip("b", 2);
    // Two voices in a row: the second replaces the first at once.
    m->voiceSource->SetVolume(0.2f);
    m->PlayVoice(a);
    m->PlayVoice(b);
    EXPECT_EQ(m->voiceSource->Clip(), b);
    EXPECT_TRUE(m->voiceSource->IsPlaying());
    // The volume was lowered to 0.2 beforehand, so a reading of 1 proves that `PlayVoice` sets it
    // back to full.
    EXPECT_FLOAT_EQ(m->voiceSource->Volume(), 1.0f);
    // Two continuing sounds of one clip overlap on channels of their own.
    m->PlayContinuesSound(a);
    m->PlayContinuesSound(a);
    // The four fixed channels plus one for each continuing sound. In the list fetched next, the
    // extra ones are at indices 4 and 5.
    ASSERT_EQ(Sources(m), 6);
    const auto sources = m->GetSceneObject()->GetComponents<engine::AudioSource>();
    EXPECT_TRUE(sources[4]->IsPlaying());
    EXPECT_TRUE(sources[5]->IsPlaying());
    m->PlaySound(a);
    m->PlayOtherSound(b);
    m->PlayMusic(b);
    EXPECT_TRUE(m->musicSource->Loop());
    EXPECT_EQ(m->sound2Source->Clip(), b);
    // Moves the music well past 0.05 seconds, so that the low time read after the second
    // `PlayMusic` can only come from a restart. The 2-second clips are still running at this
    // point, so the silence checked further down is due to the stop.
    Step(30);
    m->PlayMusic(b);
    EXPECT_LT(m->musicSource->Time(), 0.05f) << "the music playing restarts";
    // Stopping all spares the second effect channel and the extra ones.
    m->StopAllSounds();
    EXPECT_FALSE(m->voiceSource->IsPlaying());
    EXPECT_FALSE(m->soundSource->IsPlaying());
    EXPECT_FALSE(m->musicSource->IsPlaying());
    EXPECT_TRUE(m->sound2Source->IsPlaying());
    EXPECT_TRUE(sources[4]->IsPlaying());
    // A missing clip starts nothing.
    m->PlaySound(engine::AudioClipPtr{});
    // The effect channel was stopped above; a null clip must not set it going again with the clip
    // it played before.
    EXPECT_FALSE(m->soundSource->IsPlaying());
    m->PlayVoice(a);
    m->StopVoice();
    EXPECT_FALSE(m->voiceSource->IsPlaying());
}

TEST_F(FourSourceTest, ADelayedVoiceSpeaksOnlyOnceStartedAndAfterItsDelay)
{
    auto* m = MakeFour();
    auto a = Clip("a", 2);
    {
        // The routine is created and held but not handed to `StartRoutine`, while the steps run
        // well beyond its 0.1 second delay.
        auto never = m->PlayVoiceWithDelay(a, 0.1f);
        Step(30);
    }
    EXPECT_FALSE(m->voiceSource->IsPlaying()) << "a routine never started plays nothing";
    m->StartRoutine(m->PlayVoiceWithDelay(a, 0.5f));
    // The step counts bracket the delay of 0.5 seconds. At 60 frames a second, for example, 27
    // steps are 0.45 seconds and six more make 0.55.
    Step(27);
    EXPECT_FALSE(m->voiceSource->IsPlaying());
    Step(6);
    EXPECT_TRUE(m->voiceSource->IsPlaying());
    EXPECT_EQ(m->voiceSource->Clip(), a);
}

// The first manager to wake keeps the instance and a second one removes itself. Once the first is
// destroyed, the place is free for a manager made later.
TEST_F(FourSourceTest, ASecondManagerGoesAndALaterSceneTakesOver)
{
    auto* first = MakeFour("First");
    auto* second = MakeFour("Second");
    Step();
    EXPECT_EQ(AudioManagerInGame::Instance().Get(), first);
    // After the step `second` points to a destroyed component, so the test looks for the object by
    // name and does not use the pointer.
    EXPECT_EQ(engine::SceneObject::Find("Second"), nullptr) << "the second manager destroys itself";
    (void)second;
    engine::Object::Destroy(first->GetSceneObject());
    // The first manager must be gone before the next one wakes, or the newcomer would count as a
    // second manager.
    Step();
    auto* next = MakeFour("Next");
    EXPECT_EQ(AudioManagerInGame::Instance().Get(), next);
    EXPECT_EQ(Sources(next), 4);
}

} // namespace
} // namespace GameContents::NamedSoundTable::test
