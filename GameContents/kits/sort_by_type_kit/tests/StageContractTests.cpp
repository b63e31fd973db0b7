// The stage contract's voices: spoken for their length with the megaphone shown, and what a
// voice that still sounds does to the next one (it is dropped, or it is cut off for it).
#include "GameContents/kits/sort_by_type_kit/StageContract.h"
#include "GameContents/kits/sort_by_type_kit/testing/SortByTypeTest.h"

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

} // namespace
} // namespace GameContents::SortByTypeKit::test
