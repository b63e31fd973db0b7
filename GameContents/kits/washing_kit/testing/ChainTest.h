#pragma once
// A washing chain with its sounds, voice player and hint hands but no parts: every instrument
// is missing and so comes in at once, and the test reports each stage's end itself.
#include "GameContents/kits/washing_kit/testing/WashingTest.h"

#include "GameContents/kits/lesson_template/hint/HintObject.h"
#include "GameContents/kits/lesson_template/hint/HintsManager.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "protocol/GameEventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace GameContents::WashingKit::test {

template <class Chain>
class ChainTest : public WashingTest {
protected:
    void SetUp() override
    {
        WashingTest::SetUp();
        finishes = 0;
        GameEventManager::OnFinish().Add(&CountFinish);
        auto* sounds = MakeAsleep<LessonTemplate::Sounds>("Sounds");
        sounds->G = std::make_shared<LessonTemplate::SoundsGen>();
        sounds->G->_starsAppear = Clip("stars", 0.2f);
        sounds->S = std::make_shared<LessonTemplate::SoundsSpec>();
        sounds->S->intro = Clip("intro", 0.2f);
        sounds->S->finishClip = Clip("finish", finishSeconds);
        for (int i = 0; i < 6; ++i) sounds->S->_taskSounds.push_back(Clip("task" + std::to_string(i), 0.5f));
        spec = sounds->S;
        Wake(sounds);
        Make<LessonTemplate::SoundManager>("SoundManager");
        voice = Make<LessonTemplate::VoiceOver>("VoiceOver");
        hints = MakeAsleep<LessonTemplate::HintsManager>("Hints");
        hints->_hintTimeOut = 100;
        for (int i = 0; i < 5; ++i) {
            auto* hand = Make<LessonTemplate::HintObject>("Hand" + std::to_string(i));
            hints->_hintObjects.emplace_back(hand);
        }
        Wake(hints);
        chain = MakeAsleep<Chain>("Washed");
    }
    void TearDown() override
    {
        GameEventManager::OnFinish().Remove(&CountFinish);
        WashingTest::TearDown();
    }
    void StartChain()
    {
        Wake(chain);
        Step();
    }
    // Steps until the current task voice has ended (at most `frames`).
    void UntilVoiceEnded(int frames = 120) { StepUntil([&] { return chain->TaskSoundPlayed; }, frames); }
    int CurrentHand() const
    {
        for (size_t i = 0; i < hints->_hintObjects.size(); ++i)
            if (hints->_hintObjects[i].Get() == hints->CurrentHintObject()) return int(i);
        return -1;
    }
    bool CurrentVoiceIs(int task) const { return chain->_currentTaskSound == spec->_taskSounds[size_t(task)]; }

    // A stage report: what reports it, its task voice, the instrument it sets and the hand the
    // hint then shows.
    struct Stage {
        std::function<void()> report;
        int task;
        decltype(std::declval<const Chain&>().Current()) instrument;
        int hand;
    };
    // Each report in turn locks the repeat and pauses the hint at once; the next frame brings its
    // voice, instrument and hand (`beforeReport` and `onStage` add a game's own checks); the hint
    // stays paused while the voice plays, and once it has ended the repeat unlocks and the hint
    // runs again.
    void RunStages(const std::vector<Stage>& stages, const std::function<void()>& beforeReport = {},
                   const std::function<void()>& onStage = {})
    {
        for (const auto& stage : stages) {
            if (beforeReport) beforeReport();
            stage.report();
            EXPECT_TRUE(chain->RepetitionButtonLocked) << stage.task;
            EXPECT_TRUE(hints->_paused);
            Step();
            if (onStage) onStage();
            EXPECT_TRUE(CurrentVoiceIs(stage.task));
            EXPECT_EQ(chain->Current(), stage.instrument);
            EXPECT_EQ(CurrentHand(), stage.hand);
            Step(5);
            EXPECT_TRUE(hints->_paused) << "paused while the task voice plays";
            UntilVoiceEnded();
            Step();
            EXPECT_FALSE(chain->RepetitionButtonLocked);
            EXPECT_FALSE(hints->_paused) << stage.task;
        }
    }

    float finishSeconds = 0.3f;
    std::shared_ptr<LessonTemplate::SoundsSpec> spec;
    LessonTemplate::VoiceOver* voice = nullptr;
    LessonTemplate::HintsManager* hints = nullptr;
    Chain* chain = nullptr;
    static inline int finishes = 0;

private:
    static void CountFinish() { ++finishes; }
};

} // namespace GameContents::WashingKit::test
