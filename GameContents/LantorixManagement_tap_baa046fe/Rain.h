#pragma once
#include "GameContents/lantorix_kit/PointingHand.h"
#include "GameContents/lantorix_kit/RepeatPress.h"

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
    void PlayTrans(const std::string& transName, const std::string& idleName);
    void PlayIdle(const std::string& animName);
    void ResetFlowers();
    // The bed at once at `alpha`.
    void SetAlpha(float alpha);

private:
    void Grow(std::size_t stage);
};

// One raindrop: flies out to its resting place, pulses there, and flies into the cloud when
// tapped.
class RainDrop : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> spawn, target;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr tapAudio;
    float moveDuration = 2.0f;
    float fadeDuration = 1.5f;
    float scaleDuration = 1.5f;
    bool isScaleOut = false;
    engine::Vector3 cloudPos;
    bool isDroped = false;

    template <class V>
    void Fields(V& v)
    {
        v("spawn", spawn)("target", target)("image", image)("button", button)("audioSource", audioSource)(
            "tapAudio", tapAudio)("moveDuration", moveDuration)("fadeDuration", fadeDuration)(
            "scaleDuration", scaleDuration);
    }

    engine::EventAccessor<> OnDropAdded() { return engine::EventAccessor(_dropAdded); }
    engine::Vector3 spawnPos() const;

    void Init(engine::Vector3 cloudPosition);
    void MoveToPlace();
    // The tap.
    void MoveToCloud();
    void StartBouncing();
    engine::Routine DoBounce();
    void BounceOut();
    void BounceIn();

protected:
    void Start() override;

private:
    engine::Event<> _dropAdded;
    engine::Tween _scale;
};

// The rain game: two tasks of tapping the drops into the cloud; each full cloud rains, the
// flowers grow half and then whole, and the play ends 8 s after the second rain.
class RainGameScenario : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> speakerAudioSource;
    std::vector<engine::AudioClipPtr> taskAudios, introAudios, complimentAudios;
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;
    engine::Ref<RainCloudState> cloud;
    engine::Ref<RainFlowersState> flowers;
    engine::Ref<Helper> helper;
    std::vector<engine::Ref<RainDrop>> rainDrops;
    int gameIteration = 0;
    int dropsCount = 0;

    template <class V>
    void Fields(V& v)
    {
        v("speakerAudioSource", speakerAudioSource)("taskAudios", taskAudios)("introAudios", introAudios)(
            "complimentAudios", complimentAudios)("graphicRaycaster", graphicRaycaster)("cloud", cloud)(
            "flowers", flowers)("helper", helper)("rainDrops", rainDrops);
    }

    engine::EventAccessor<> OnSpeakerAudioCompleted() { return engine::EventAccessor(_speakerAudioCompleted); }

    engine::Routine StartGame(float delay);
    engine::Routine PlaySpeakerAudio(engine::AudioClipPtr audioClip, engine::AudioClipPtr secondAudio);
    void RepeatTask();
    void CalculateDrops();
    void OnCloudCollectd();
    void CompleteFirstTask();
    void StartSecondTask();
    void CompleteSecondTask();
    engine::Routine WaitAndFinish();
    engine::Transform* GetRandomDrop();
    void CanTap(bool state);
    bool Listening() const { return _press.On(); }
    bool Finished() const { return _finished; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Listen(bool on) { _press.Listen(on); }
    void PlaceHand();
    // Logs what the scene's lists lack; the game plays what they hold.
    void CheckScene() const;
    engine::Event<> _speakerAudioCompleted;
    // Once at most: the compliment's end and the next task's voice would otherwise both add it.
    LantorixKit::RepeatPress<RainGameScenario> _press{this, &RainGameScenario::RepeatTask};
    bool _subscribed = false;
    bool _finished = false;
};

} // namespace GameContents::LantorixManagement_tap_baa046fe
