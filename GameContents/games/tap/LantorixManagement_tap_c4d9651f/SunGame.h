#pragma once
// The sun and clouds game: clouds fly in over a turning sun, the sky darkens and the flower
// wilts; every tapped cloud bursts into sparks and goes, and a clear sky brings the sun's smile
// and the flower back. Two rounds, then the flower blooms and the play finishes 8 s later.
#include "GameContents/kits/lantorix_kit/MixParticlesControlleer.h"
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/lantorix_kit/SkyTapGame.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace GameContents::LantorixManagement_tap_c4d9651f {

using LantorixKit::CloudHelper;

// The burst at a tapped cloud: the studio's canvas emitter, sized by the screen and spread over
// the rectangle of its two corners.
class SunGameParticles : public LantorixKit::MixParticlesControlleer {
public:
    SunGameParticles() : MixParticlesControlleer(LantorixKit::ParticleForm::SunBurst()) {}

    template <class V>
    void Fields(V& v)
    {
        v("Particle", Particle)("Duration", Duration)("Looping", Looping)("Lifetime", Lifetime)("Speed", Speed)(
            "Size", Size)("Rotation", Rotation)("PlayOnAwake", PlayOnAwake)("PlayToPause", PlayToPause)(
            "Pause", Pause)("Gravity", Gravity)("EmissionsPerSecond", EmissionsPerSecond)(
            "EmissionDirection", EmissionDirection)("StartPos", StartPos)("EndPos", EndPos)(
            "StartColor", StartColor)("EndColor", EndColor)("EmissionAngle", EmissionAngle)("colors", colors)(
            "ColorOverLifetime", ColorOverLifetime)("SizeOverLifetime", SizeOverLifetime)(
            "SpeedOverLifetime", SpeedOverLifetime);
    }
};

// One cloud: flies from its spawn point to its place in the sky, pulses there, and goes when
// tapped, telling where it was.
class Cloud : public LantorixKit::SkyTapItem {
public:
    template <class V>
    void Fields(V& v)
    {
        v("spawn", spawn)("image", image)("button", button)("audioSource", audioSource)("tapAudio", tapAudio)(
            "target", target)("moveDuration", moveDuration)("scaleDuration", scaleDuration);
    }

    engine::EventAccessor<engine::Vector3> OnCloudTaped() { return engine::EventAccessor(_cloudTaped); }

    // A new round: back at the spawn point, switched on, not tappable until it has arrived.
    void Init();
    void MoveTo();
    // The tap.
    void Destroy();

protected:
    void Start() override;

private:
    engine::Event<engine::Vector3> _cloudTaped;
};

// The sun: turns all the time and plays its moods.
class SunState : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> animator;
    std::string rotateAnim, goodIdleAnim, wrongAnim, firstWaveAnim, secondWaveAnim;
    // Degrees per second about z; negative turns clockwise.
    float speed = -10;

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator)("rotateAnim", rotateAnim)("goodIdleAnim", goodIdleAnim)("wrongAnim", wrongAnim)(
            "firstWaveAnim", firstWaveAnim)("secondWaveAnim", secondWaveAnim)("speed", speed);
    }

    // Clears the tracks, starts the skeleton afresh and plays `animName` once.
    void StartAnimation(const std::string& animName);
    void Rotate() { StartAnimation(rotateAnim); }
    void GoodIdle() { StartAnimation(goodIdleAnim); }
    void WrongIdle() { StartAnimation(wrongAnim); }
    void FirstWave() { StartAnimation(firstWaveAnim); }
    void SecondWave() { StartAnimation(secondWaveAnim); }

protected:
    void Update() override;
};

// The flower: bad, good and perfect, each a transition followed by its looping idle.
class FlowerState : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> animator;
    std::vector<std::string> idleAnimNames, transAnimName;

    template <class V>
    void Fields(V& v)
    {
        v("animator", animator)("idleAnimNames", idleAnimNames)("transAnimName", transAnimName);
    }

    void BadState() { Go(2, 0); }
    void GoodState() { Go(0, 1); }
    void PerfectState() { Go(1, 2); }
    void PlayTrans(const std::string& transName, const std::string& idleName)
    {
        LantorixKit::PlayTransThenIdle(this, transName, idleName);
    }
    void PlayIdle(const std::string& animName) { LantorixKit::PlayLooping(animator.Get(), animName); }

private:
    void Go(std::size_t trans, std::size_t idle);
};

// The game: two rounds of tapping every cloud away, each with its intro, task and praise voices.
class SunGameScenario : public LantorixKit::SkyTapGame {
public:
    engine::Ref<engine::AudioSource> cloudAudioSource, sunAudioSource;
    engine::AudioClipPtr cloudsMoveAudio, tapAudio, transformAudio, finalAudio;
    engine::Ref<SunState> sunState;
    engine::Ref<FlowerState> flowerState;
    engine::Ref<CloudHelper> helper;
    engine::Ref<engine::SkeletonGraphic> darkness;
    engine::Ref<SunGameParticles> particles;
    std::vector<engine::Ref<Cloud>> clouds;
    engine::Ref<Cloud> currentHelperDrop;
    int deletedCount = 0;
    bool isPlaying = false;

    // Stops the speaker only while it plays.
    SunGameScenario() : SkyTapGame(true) {}

    template <class V>
    void Fields(V& v)
    {
        v("cloudAudioSource", cloudAudioSource)("sunAudioSource", sunAudioSource)(
            "speakerAudioSource", speakerAudioSource)("cloudsMoveAudio", cloudsMoveAudio)("tapAudio", tapAudio)(
            "transformAudio", transformAudio)("finalAudio", finalAudio)("introAudios", introAudios)(
            "taskAudios", taskAudios)("complimentAudios", complimentAudios)("sunState", sunState)(
            "flowerState", flowerState)("helper", helper)("graphicRaycaster", graphicRaycaster)(
            "darkness", darkness)("particles", particles)("clouds", clouds);
    }

    int cloudsCount() const { return int(clouds.size()); }

    engine::Routine StartGame(float delay);
    engine::Routine SetWrong();
    void CalculateClouds(engine::Vector3 cloudPos);
    engine::Transform* GetRandomCloud();
    void PlayCloudAudio(const engine::AudioClipPtr& audioClip);
    void PlaySunAudio(const engine::AudioClipPtr& audioClip);
    void OnSkyCleaned();
    engine::Routine WaitAndFinish();

protected:
    void Start() override;
    void OnDestroy() override;
    // `isPlaying` marks the first clip of every voice sequence.
    void OnFirstVoiceStarted() override { isPlaying = true; }
    void OnFirstVoiceEnded() override { isPlaying = false; }

private:
    void PlaceHand();
    // Logs what the scene's lists lack and drops missing clouds; the game plays what they hold.
    void CheckScene();
    bool _subscribed = false;
};

} // namespace GameContents::LantorixManagement_tap_c4d9651f
