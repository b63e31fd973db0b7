#pragma once
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

#include <string>
#include <vector>

namespace GameContents::LantorixKit {

class FlowerSpawner;

// The bee the child steers: it turns toward the finger and trails it.
class BeeController : public engine::Behaviour {
public:
    float duration = 0.5f;
    engine::Ref<engine::SkeletonGraphic> _rigVisual;
    std::string flyingAnimation = "fly", leftAnimation = "left", rightAnimation = "right";
    engine::AudioClipPtr flyingSound;
    engine::Ref<engine::AudioSource> _audioSource;
    bool cantCatch = false;
    bool isMove = false;

    template <class V>
    void Fields(V& v)
    {
        v("duration", duration)("_rigVisual", _rigVisual)("flyingAnimation", flyingAnimation)(
            "leftAnimation", leftAnimation)("rightAnimation", rightAnimation)("flyingSound", flyingSound)(
            "_audioSource", _audioSource);
    }

    // Faces the point: 180° about y when it lies right of the bee, else 0°.
    void Click(engine::Vector2 point);
    // Faces the point and, 0.1 s later, glides there in 0.5 s (earlier glides go on).
    void DelayedMove(engine::Vector2 point);

protected:
    void Start() override;
};

// One falling flower: falls each frame, is caught when it comes close enough to the bee and
// removed below its bottom line.
class FlowerController : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> _blueprintParticle;
    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<FlowerSpawner> parent;
    engine::Ref<engine::Image> img;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _audioClip;
    std::vector<engine::AudioClipPtr> _audioClips;
    float duration = 1;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float speed = 200;
    float distance = 3.0f;
    bool isLeft = false;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    bool isBusy = false;
    bool cantPress = false;
    bool move = false;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> cam;

    template <class V>
    void Fields(V& v)
    {
        v("_blueprintParticle", _blueprintParticle)("img", img)("sprites", sprites)("_audioSource", _audioSource)(
            "_audioClips", _audioClips)("duration", duration)("_canvasGroup", _canvasGroup)("speed", speed)(
            "distance", distance);
    }

    void Init(engine::GraphicRaycaster* graphicRaycaster, engine::Transform* target, FlowerSpawner* spawner, int id,
              bool left);
    float ScaleFactor() const;

protected:
    void Update() override;

private:
    engine::Routine Voice();
};

// The bee scene's controller on the play area: the task voice, flowers falling from a row of
// places, the bar that twenty catches fill, the counting voices and the end.
class FlowerSpawner : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    static constexpr float kStep = 0.051f;

    engine::Ref<engine::AudioSource> _audioSource, _audioSource1, _audioSource2;
    engine::AudioClipPtr _introAudio, _outroAudio, repAudio;
    std::vector<engine::AudioClipPtr> numbers;
    engine::Ref<FlowerController> flowerBlueprint;
    std::vector<engine::Ref<engine::Transform>> spawnPositions, downPositions;
    int flowersCount = 1;
    engine::Ref<BeeController> _beeController;
    engine::Ref<engine::Transform> flowersParent;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Transform> sliderUpTransform, sliderDownTransform;
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    bool canSpawn = false;
    int iteration = 0;
    int iterationSound = 0;
    float delay = 1.5f;
    engine::Ref<PointingHand> helper7;
    bool IsFiniShGame = false;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("_audioSource1", _audioSource1)("_audioSource2", _audioSource2)(
            "_introAudio", _introAudio)("_outroAudio", _outroAudio)("repAudio", repAudio)("numbers", numbers)(
            "flowerBlueprint", flowerBlueprint)("spawnPositions", spawnPositions)("downPositions", downPositions)(
            "flowersCount", flowersCount)("_beeController", _beeController)("flowersParent", flowersParent)(
            "_slider", _slider)("sliderUpTransform", sliderUpTransform)("sliderDownTransform", sliderDownTransform)(
            "_graphicRaycaster", _graphicRaycaster)("delay", delay)("helper7", helper7);
    }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void AddIteration();
    // What a flower that touches the bee asks of the scene: a bar step here.
    virtual void CatchStep() { AddIteration(); }
    void OnPop(FlowerController* flower);
    void ShowOrHideSlider(bool show);
    int Caught() const { return _caught; }
    bool CountingVoiceRunning() const { return _cotask.IsRunning(); }

protected:
    void Start() override;
    void OnDestroy() override;
    // Every touch of the play area: the hand's countdown back to its full length.
    virtual void RestartHand();
    // A flower every `delay` s from a random place while `canSpawn` holds.
    engine::Routine SpawnFlowers();

private:
    void PlayRep();
    engine::Routine PlaySound(engine::AudioClipPtr clip, bool thenSpawn, bool isShowRep);
    engine::Routine PlayRepAudio();
    engine::Routine StartSpawnFlowers();
    engine::Routine AddSlidePoints();
    void FinishGame();
    engine::RoutineHandle _cotask;
    int _caught = 0;
    CountingKit::RepeatSubscription _repeat{this, &FlowerSpawner::PlayRep};
};

// The endless form of the bee scene: no bar and no end. After the intro voice flowers fall without
// end; every touch and catch restarts the hand's countdown and `time`, the hand is armed again
// each time `time` reaches 9 s, and it points at the second-newest falling flower.
class EndlessFlowerSpawner : public FlowerSpawner {
public:
    static constexpr float kRearm = 9.0f;

    float time = 0;
    engine::Ref<engine::Transform> trHelper;

    template <class V>
    void Fields(V& v)
    {
        FlowerSpawner::Fields(v);
        v("endlessHelper", helper7);
    }

    void CatchStep() override
    {
        ++_catches;
        RestartHand();
    }
    void ResetTimer() { RestartHand(); }
    int Catches() const { return _catches; }
    void OnPop(FlowerController* flower);
    bool Listening() const { return _press.Subscribed(); }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RestartHand() override;

private:
    void PlayRep();
    engine::Routine PlaySound(engine::AudioClipPtr clip);
    engine::Routine PlayRepAudio();
    CountingKit::RepeatSubscription _press{this, &EndlessFlowerSpawner::PlayRep};
    int _catches = 0;
};

} // namespace GameContents::LantorixKit
