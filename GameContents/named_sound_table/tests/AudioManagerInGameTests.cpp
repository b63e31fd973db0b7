// The named sound table in the frame loop: rows made when it wakes, by-name play, stop and
// timing, the last row that stopping all spares, and the overlapping one-shot channels.
#include "GameContents/named_sound_table/AudioManagerInGame.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

namespace GameContents::NamedSoundTable::test {
namespace {

// Builds tables from name and length pairs. The clips are made in memory, so the tests need no
// sound files.
class AudioManagerInGameTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Playing state is still tracked with the output off, which is what the tests read.
        engine::AudioSystem::SetOutputAllowed(false);
    }
    void TearDown() override
    {
        engine::AudioResources::Clear(true);
        EngineTest::TearDown();
    }
    static engine::AudioClipPtr Clip(const std::string& name, float seconds)
    {
        // At 1000 samples a second the sample count equals the milliseconds: 0.5 s gives 500
        // samples on one channel.
        return engine::AudioClip::Create(name, int(seconds * 1000), 1, 1000);
    }
    // A table of these rows, woken on an inactive object made active.
    AudioManagerInGame* Make(std::vector<std::pair<std::string, float>> rows, bool loopLast = false)
    {
        auto* obj = engine::SceneObject::Create("Sounds");
        // Awake makes channels only for the rows it finds, so the object must stay inactive until
        // the rows are filled in.
        obj->SetActive(false);
        auto* manager = obj->AddComponent<AudioManagerInGame>();
        for (size_t i = 0; i < rows.size(); ++i)
            manager->sounds.push_back(Sound{rows[i].first, Clip(rows[i].first, rows[i].second), {}, loopLast && i + 1 == rows.size()});
        obj->SetActive(true);
        return manager;
    }
    // Counts every source on the object: one for each row, plus one for each successful PlaySound.
    static int Sources(AudioManagerInGame* m)
    {
        return int(m->GetSceneObject()->GetComponents<engine::AudioSource>().size());
    }
};

TEST_F(AudioManagerInGameTest, EachRowWakesWithAChannelOfItsOwn)
{
    // The flag makes only the last row, "intro", loop.
    auto* m = Make({{"bg", 4}, {"put", 0.5f}, {"intro", 2}}, true);
    ASSERT_EQ(Sources(m), 3);
    for (auto& row : m->sounds) {
        ASSERT_TRUE(row.source);
        EXPECT_EQ(row.source->Clip(), row.clip);
        EXPECT_FLOAT_EQ(row.source->Volume(), 1.0f);
        // Play-on-awake is switched off for each source, so waking the table starts no sound.
        EXPECT_FALSE(row.source->IsPlaying());
    }
    EXPECT_TRUE(m->sounds.back().source->Loop());
    EXPECT_FALSE(m->sounds.front().source->Loop());
    EXPECT_FLOAT_EQ(m->GetSoundByName("intro")->Length(), 2.0f);
}

TEST_F(AudioManagerInGameTest, ByNameCalls)
{
    // One scenario: the rows, the calls made before a frame step and the checks made after it.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, float>> rows;
        std::function<void(AudioManagerInGame*)> act;
        std::function<void(AudioManagerInGame*)> expect;
    };
    // The expect lambdas capture this by reference, so it has to be declared before the cases and
    // outlive them.
    auto playing = [](AudioManagerInGame* m, size_t i) { return m->sounds[i].source->IsPlaying(); };
    const std::vector<Case> cases = {
        {"two plays of one row in a frame: one instance at the second volume", {{"put", 1}},
         [](AudioManagerInGame* m) {
             // Both calls reach the row's single channel, so the second volume replaces the first
             // and no source is added.
             m->PlayAudio("put", 0.3f);
             m->PlayAudio("put", 0.8f);
         },
         [&](AudioManagerInGame* m) {
             EXPECT_TRUE(playing(m, 0));
             EXPECT_FLOAT_EQ(m->sounds[0].source->Volume(), 0.8f);
             EXPECT_EQ(Sources(m), 1);
         }},
        {"stopping all spares the last row", {{"put", 2}, {"task", 2}, {"bg", 4}},
         [](AudioManagerInGame* m) {
             // The last row is started first, which shows that its place in the table spares it,
             // not the order of play.
             m->PlayAudio("bg", 0.5f);
             m->PlayAudio("put", 1);
             m->PlayAudio("task", 1);
             m->StopAllAudio();
         },
         [&](AudioManagerInGame* m) {
             EXPECT_FALSE(playing(m, 0));
             EXPECT_FALSE(playing(m, 1));
             EXPECT_TRUE(playing(m, 2));
             EXPECT_FLOAT_EQ(m->sounds[2].source->Volume(), 0.5f);
         }},
        {"a one-row table: stopping all stops nothing", {{"bg", 4}},
         [](AudioManagerInGame* m) {
             // With one row the loop test 0 + 1 < 1 fails at once, so the only row counts as the
             // last.
             m->PlayAudio("bg", 1);
             m->StopAllAudio();
         },
         [&](AudioManagerInGame* m) { EXPECT_TRUE(playing(m, 0)); }},
        {"an empty table", {},
         [](AudioManagerInGame* m) {
             // PlayAudio finds no row and only warns; the loop test 0 + 1 < 0 is false, so no row
             // is read.
             m->PlayAudio("bg", 1);
             m->StopAllAudio();
         },
         [&](AudioManagerInGame* m) { EXPECT_EQ(Sources(m), 0); }},
        {"names differ by letter case", {{"Put", 1}, {"put", 1}},
         [](AudioManagerInGame* m) { m->PlayAudio("put", 1); },
         [&](AudioManagerInGame* m) {
             // Find compares names exactly, so the row "Put" is passed over although it stands
             // first.
             EXPECT_FALSE(playing(m, 0));
             EXPECT_TRUE(playing(m, 1));
         }},
        {"the first of two rows of a name", {{"put", 1}, {"put", 3}},
         [](AudioManagerInGame* m) { m->PlayAudio("put", 1); },
         [&](AudioManagerInGame* m) {
             EXPECT_TRUE(playing(m, 0));
             EXPECT_FALSE(playing(m, 1));
             // A length of 1 and not 3 shows that the clip lookup picks the same row as playing
             // does.
             EXPECT_FLOAT_EQ(m->GetSoundByName("put")->Length(), 1.0f);
         }},
        {"stop by name", {{"put", 1}, {"bg", 4}},
         [](AudioManagerInGame* m) {
             m->PlayAudio("put", 1);
             m->PlayAudio("bg", 1);
             // The stop reaches one row only, and here it is the last one, which StopAllAudio
             // would spare.
             m->StopAudioByName("bg");
         },
         [&](AudioManagerInGame* m) {
             EXPECT_TRUE(playing(m, 0));
             EXPECT_FALSE(playing(m, 1));
         }},
        {"a switched-off row stays silent until switched on", {{"put", 1}},
         [](AudioManagerInGame* m) {
             // The switch acts on the row's channel, so the play request that follows has no
             // effect.
             m->DisableAudio("put");
             m->PlayAudio("put", 1);
         },
         [&](AudioManagerInGame* m) {
             EXPECT_FALSE(playing(m, 0));
             m->EnableAudio("put");
             // The sound is asked for again after switching on; the case does not expect the
             // earlier request to be made up for.
             m->PlayAudio("put", 1);
             EXPECT_TRUE(playing(m, 0));
         }},
        {"three one-shots of a name overlap on three more channels", {{"card-appear", 1}},
         [](AudioManagerInGame* m) {
             for (int i = 0; i < 3; ++i) m->PlaySound("card-appear");
         },
         [&](AudioManagerInGame* m) {
             const auto sources = m->GetSceneObject()->GetComponents<engine::AudioSource>();
             // An assertion that ends the check here, because the loop below indexes up to source
             // 3.
             ASSERT_EQ(sources.size(), 4u);
             // Source 0 is the row's own channel from Awake; 1 to 3 come from the three calls, in
             // the order they were added.
             for (size_t i = 1; i < 4; ++i) {
                 EXPECT_TRUE(sources[i]->IsPlaying());
                 EXPECT_EQ(sources[i]->Clip(), m->sounds[0].clip);
             }
             EXPECT_EQ(m->audioSource.Get(), sources[3]);
             EXPECT_FALSE(playing(m, 0)) << "the row's own channel is left alone";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* m = Make(c.rows);
        c.act(m);
        Step();
        c.expect(m);
        // Each case has its own object, and the step after Destroy lets a frame pass before the
        // next table is made.
        engine::Object::Destroy(m->GetSceneObject());
        Step();
    }
}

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
    // The one source is the row's own; none of the failed calls added a channel.
    EXPECT_EQ(Sources(m), 1);
    EXPECT_FALSE(m->audioSource);
    // Six calls use the unknown name, and each goes through Find once, so the warning comes per
    // call and not once per name.
    EXPECT_EQ(log->Count("Sound: bell not found!"), 6);
    EXPECT_FALSE(m->sounds[0].source->IsPlaying());
}

} // namespace
} // namespace GameContents::NamedSoundTable::test
