#pragma once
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

namespace GameContents::LantorixManagement_tap_baa046fe {

using Helper = LantorixKit::CountdownHelper;

// The cloud: fills drop by drop ("1", "2", ...), rains, and turns back.
class RainCloudState : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr rainAudio;
    engine::Ref<engine::SkeletonGraphic> animator;
    std::string rainName, idleName, revertName;
    int currentDrop = 1;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("rainAudio", rainAudio)("animator", animator)("rainName", rainName)(
            "idleName", idleName)("revertName", revertName);
    }

    engine::EventAccessor<> OnRainDropCompleted() { return engine::EventAccessor(_rainDropCompleted); }

    // Clears the tracks, starts the skeleton afresh and plays `animName` once (with "6" on track
    // 1 beside the rain).
    void PlayAnimation(const std::string& animName);
    // The rain sound and animation; 2.8 s later the rain is over.
    void SetRain();
    engine::Routine WaitRainDrop();
    void SetIdle();
    void AddDrop();
    void Revert();

private:
    engine::Event<> _rainDropCompleted;
};

// The flower bed: grows in two stages, each a growth then a resting animation.
class RainFlowersState : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::AudioClipPtr> transformAudios;
    engine::Ref<engine::SkeletonGraphic> animator;
    std::vector<std::string> transNames, idleNames;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("transformAudios", transformAudios)("animator", animator)(
            "transNames", transNames)("idleNames", idleNames);
    }

    void HalfFlower();
    void WholeFlower();
    void PlayTrans(const std::string& transName, const std::string& idleName)
    {
        LantorixKit::PlayTransThenIdle(this, transName, idleName);
    }
    void PlayIdle(const std::string& animName) { LantorixKit::PlayLooping(animator.Get(), animName); }
    void ResetFlowers();
    // The bed at once at `alpha`.
    void SetAlpha(float alpha);

private:
    void Grow(std::size_t stage);
};

// One raindrop: flies out to its resting place, pulses there, and flies into the cloud when
// tapped.
class RainDrop : public LantorixKit::SkyTapItem {
public:
    float fadeDuration = 1.5f;
    engine::Vector3 cloudPos;

    // The pulse's own `BounceOut` marks it out.
    RainDrop() : SkyTapItem(true) {}

    template <class V>
    void Fields(V& v)
    {
        v("spawn", spawn)("target", target)("image", image)("button", button)("audioSource", audioSource)(
            "tapAudio", tapAudio)("moveDuration", moveDuration)("fadeDuration", fadeDuration)(
            "scaleDuration", scaleDuration);
    }

    engine::EventAccessor<> OnDropAdded() { return engine::EventAccessor(_dropAdded); }

    void Init(engine::Vector3 cloudPosition);
    // The tap.
    void MoveToCloud();

protected:
    void Start() override;

private:
    engine::Event<> _dropAdded;
};

// The rain game: two tasks of tapping the drops into the cloud; each full cloud rains, the
// flowers grow half and then whole, and the play ends 8 s after the second rain.
class RainGameScenario : public LantorixKit::SkyTapGame {
public:
    engine::Ref<RainCloudState> cloud;
    engine::Ref<RainFlowersState> flowers;
    engine::Ref<Helper> helper;
    std::vector<engine::Ref<RainDrop>> rainDrops;
    int dropsCount = 0;

    // Every voice sequence stops the speaker first.
    RainGameScenario() : SkyTapGame(false) {}

    template <class V>
    void Fields(V& v)
    {
        v("speakerAudioSource", speakerAudioSource)("taskAudios", taskAudios)("introAudios", introAudios)(
            "complimentAudios", complimentAudios)("graphicRaycaster", graphicRaycaster)("cloud", cloud)(
            "flowers", flowers)("helper", helper)("rainDrops", rainDrops);
    }

    engine::EventAccessor<> OnSpeakerAudioCompleted() { return engine::EventAccessor(_speakerAudioCompleted); }

    engine::Routine StartGame(float delay);
    void CalculateDrops();
    void OnCloudCollectd();
    void CompleteFirstTask();
    void StartSecondTask();
    void CompleteSecondTask();
    engine::Routine WaitAndFinish() { return FinishAfter(8.0f); }
    engine::Transform* GetRandomDrop();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnFirstVoiceEnded() override { _speakerAudioCompleted.Raise(); }

private:
    void PlaceHand();
    // Logs what the scene's lists lack; the game plays what they hold.
    void CheckScene() const;
    engine::Event<> _speakerAudioCompleted;
    bool _subscribed = false;
};

} // namespace GameContents::LantorixManagement_tap_baa046fe
