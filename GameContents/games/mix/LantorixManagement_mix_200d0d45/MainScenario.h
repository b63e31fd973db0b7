/*
 * Declares the scenario component: scene data exposed through Fields, the progress counters, and
 * the entry points that a round and the routines call. Several lists are read by position, with
 * iteration or iteration1 as the index, so their order in the scene data decides what plays in
 * which round.
 */
#pragma once
#include "GameContents/kits/lantorix_kit/Pipes.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace GameContents::LantorixManagement_mix_200d0d45 {

// The pipes puzzle's three rounds: the opening voices, the main character's animations, the
// travel between the rounds' places, and the finish after the third.
class MainScenario : public engine::Behaviour, public LantorixKit::IPipeRounds {
public:
    engine::Ref<engine::SkeletonGraphic> mainAnimation;
    std::vector<std::string> startAnimationsName;
    std::string startAnimationName;
    engine::Ref<engine::AudioSource> _audioSource, _secAudioSource;
    // Read with iteration as the index, except intros, whose entries 0 and 1 both play in the
    // opening. startEffectsAudio is skipped while iteration is 0, when firstEffectAudio plays
    // instead.
    std::vector<engine::AudioClipPtr> intros, outros, startEffectsAudio;
    engine::AudioClipPtr firstEffectAudio;
    std::vector<engine::AudioClipPtr> finishEffectsAudio, finishAudios;
    // Indexes 0 to 2 are where parent goes for the rounds; index 3 is where it goes after a round,
    // before the outro.
    std::vector<engine::Ref<engine::Transform>> transforms;
    engine::Ref<engine::Transform> parent;
    std::vector<engine::Ref<LantorixKit::PipeGameScenario>> rounds;
    int iteration = 0;
    // Position in startAnimationsName, kept apart from iteration because it moves on twice around
    // a later round: once before it and once after.
    int iteration1 = 0;

    template <class V>
    void Fields(V& v)
    {
        v("mainAnimation", mainAnimation)("startAnimationsName", startAnimationsName)(
            "startAnimationName", startAnimationName)("_audioSource", _audioSource)("_secAudioSource", _secAudioSource)(
            "intros", intros)("outros", outros)("startEffectsAudio", startEffectsAudio)(
            "firstEffectAudio", firstEffectAudio)("finishEffectsAudio", finishEffectsAudio)("finishAudios", finishAudios)(
            "transforms", transforms)("parent", parent)("rounds", rounds);
    }

    void StartRound();
    void FinishRound() override;
    void DelayedStartRound();
    void FinishGame();
    bool Finished() const { return _finished; }

protected:
    void Start() override;

private:
    engine::Routine Opening();
    engine::Routine PlayAudio(engine::AudioClipPtr clip);
    engine::Routine PlayAnimation(bool isFinish, bool thenStartRound);
    engine::Routine AfterRound();
    // Plays `name` once on track 0 and answers its length.
    float PlayOnce(const std::string& name);
    float LengthOf(const std::string& name) const;
    bool _finished = false;
};

} // namespace GameContents::LantorixManagement_mix_200d0d45
