// The stage contract's voices: spoken for their length with the megaphone shown, and what a
// voice that still sounds does to the next one (it is dropped, or it is cut off for it), and a
// module's one scene voice.
#include "GameContents/kits/sort_by_type_kit/StageContract.h"
#include "GameContents/kits/sort_by_type_kit/testing/SortByTypeTest.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

namespace GameContents::SortByTypeKit::test {
namespace {

class Speaker : public engine::Behaviour {};

class StageContractTest : public testing::SortByTypeTest {};

TEST_F(StageContractTest, AVoiceThatStillSoundsDropsTheNextOneOrIsCutOffForIt)
{
    using Busy = StageContract::Busy;
    struct Case {
        Busy busy;
        bool secondSpoken;
    };
    for (const Case& c : {Case{Busy::DropsTheClip, false}, Case{Busy::StopsTheOthers, true}}) {
        SCOPED_TRACE(int(c.busy));
        hub->entries.clear();
        auto* speaker = engine::SceneObject::Create("Speaker")->AddComponent<Speaker>();
        auto first = Clip("first", 1.0f), second = Clip("second", 0.5f);
        int voice = StageContract::kNoVoice;
        bool firstSpoken = false, secondSpoken = false;
        speaker->StartRoutine(StageContract::SpeakForItsLength(first, true, voice, firstSpoken, c.busy));
        Step();
        EXPECT_EQ(hub->Count("showMegafone"), 1);
        EXPECT_NE(voice, StageContract::kNoVoice);
        speaker->StartRoutine(StageContract::SpeakForItsLength(second, true, voice, secondSpoken, c.busy));
        Step();
        auto firstAudio = engine::SoundManager::GetUISoundAudio(first);
        auto secondAudio = engine::SoundManager::GetUISoundAudio(second);
        EXPECT_EQ(bool(secondAudio && secondAudio->IsPlaying()), c.secondSpoken);
        EXPECT_EQ(bool(firstAudio && firstAudio->IsPlaying()), !c.secondSpoken) << "cut off for the next one";
        Run(1.1f);
        EXPECT_TRUE(firstSpoken);
        EXPECT_EQ(secondSpoken, c.secondSpoken);
        EXPECT_EQ(voice, StageContract::kNoVoice) << "none sounds any more";
        EXPECT_GE(hub->Count("hideMegafone"), 1);
        // Without a clip nothing is spoken and the megaphone stays as it is.
        const int shown = hub->Count("showMegafone");
        bool none = true;
        speaker->StartRoutine(StageContract::SpeakForItsLength(nullptr, true, voice, none, c.busy));
        Step();
        EXPECT_FALSE(none);
        EXPECT_EQ(hub->Count("showMegafone"), shown);
        engine::Object::DestroyImmediate(speaker->GetSceneObject());
        engine::SoundManager::StopAll();
    }
}

// A module's one voice: its id stays in the module's own family slot while it speaks, a second
// voice of the module is dropped while it sounds (another module's is not), and a new scene's
// reset forgets it.
TEST_F(StageContractTest, TheSceneVoiceIsOnePerModuleAndDropsTheModulesNextVoiceWhileItSounds)
{
    auto a = Toolkit::RegisterKit(engine->GetRegistry(), {}, "A.");
    auto b = Toolkit::RegisterKit(engine->GetRegistry(), {}, "B.");
    auto* speaker = engine::SceneObject::Create("Speaker")->AddComponent<Speaker>();
    auto first = Clip("first", 1.0f), second = Clip("second", 0.5f), other = Clip("other", 0.5f);
    speaker->StartRoutine(SceneVoice::Speak(*a, first, true));
    Step();
    EXPECT_NE(a->Family<SceneVoice>().id, StageContract::kNoVoice);
    EXPECT_EQ(b->Family<SceneVoice>().id, StageContract::kNoVoice) << "each module has its own voice";
    speaker->StartRoutine(SceneVoice::Speak(*a, second, true));
    speaker->StartRoutine(SceneVoice::Speak(*b, other, true));
    Step();
    auto secondAudio = engine::SoundManager::GetUISoundAudio(second);
    auto otherAudio = engine::SoundManager::GetUISoundAudio(other);
    EXPECT_FALSE(secondAudio && secondAudio->IsPlaying()) << "dropped while the module's voice sounds";
    EXPECT_TRUE(otherAudio && otherAudio->IsPlaying()) << "another module speaks all the same";
    Run(1.1f);
    EXPECT_EQ(a->Family<SceneVoice>().id, StageContract::kNoVoice) << "none sounds any more";
    a->Family<SceneVoice>().id = 7;
    SceneVoice::Reset(*a);
    EXPECT_EQ(a->Family<SceneVoice>().id, StageContract::kNoVoice);
    engine::Object::DestroyImmediate(speaker->GetSceneObject());
    engine::SoundManager::StopAll();
}

// The idle hand: a turn every 8 s; a turn after an action points nothing and clears it; a turn
// with nothing to point at ends the loop, as does a wait after which the loop is no longer current
// (the action then stays as it was).
TEST_F(StageContractTest, TheIdleHandPointsEveryEightQuietSeconds)
{
    struct Case {
        const char* name;
        int pointable;       // pointings before there is nothing left to point at
        int currentTurns;    // turns the loop stays current for
        bool actionAfter16s; // the action of 8.1 s, after the turn at 16 s
        int points, asked;   // by 40.1 s
    };
    for (const Case& c : {Case{"endless", 100, 100, false, 4, 4}, Case{"nothing left after two", 2, 100, false, 2, 3},
                          Case{"not current after one", 100, 1, true, 1, 1}}) {
        SCOPED_TRACE(c.name);
        auto* owner = engine::SceneObject::Create("Stage")->AddComponent<Speaker>();
        bool action = false;
        int points = 0, asked = 0, turns = 0;
        auto point = [&] {
            ++asked;
            if (points == c.pointable) return false;
            ++points;
            return true;
        };
        owner->StartRoutine(StageContract::IdleHand(action, point, [&] { return ++turns <= c.currentTurns; }));
        Run(7.9f);
        EXPECT_EQ(asked, 0) << "nothing before 8 s";
        Run(0.2f);
        EXPECT_EQ(points, 1);
        action = true;
        Run(8.0f);
        EXPECT_EQ(asked, 1) << "an action keeps that turn's hand away";
        EXPECT_EQ(action, c.actionAfter16s);
        Run(24.0f);
        EXPECT_EQ(points, c.points);
        EXPECT_EQ(asked, c.asked);
        engine::Object::DestroyImmediate(owner->GetSceneObject());
    }
}

} // namespace
} // namespace GameContents::SortByTypeKit::test
