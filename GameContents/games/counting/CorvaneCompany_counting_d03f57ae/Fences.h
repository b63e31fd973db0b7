#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class TrackEntry;
}

namespace GameContents::CorvaneCompany_counting_d03f57ae {

class Fence;

// One place of a fence where a figure stands.
struct Position {
    engine::Ref<engine::Transform> transform;
    bool isFilled = false;

    template <class V>
    void Fields(V& v)
    {
        v("transform", transform)("isFilled", isFilled);
    }
};

// One figure: grows into view, wanders between its fence's places, jumps or vanishes at the end.
class EnemyController : public engine::Behaviour {
public:
    float duration = 5;
    bool isMove = false;
    engine::Ref<engine::SkeletonGraphic> cerrentSkeletonAnimation;
    engine::Ref<Fence> fence;
    int currentPosition = -1; // index into the fence's places

    template <class V>
    void Fields(V& v)
    {
        v("duration", duration);
    }

    bool IsMove() const { return isMove; }
    void Move(int place);
    engine::Routine MoveObject(engine::Vector3 position, float seconds);
    void SetRandomRigboneAnimation();
    void RightAnimation();
    void Hide();

protected:
    void Start() override;

private:
    engine::Routine Appear();
    engine::Routine Jump();
    void Play(const char* name);
    engine::RoutineHandle _cotask;
    engine::Tween _tweener;
    bool _hiding = false;
};

// One fence: its figures and their places; a tap tells its count.
class Fence : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    float timer = 0;
    bool startGame = false;
    bool startPointer = false;
    int enemyCount = 0;
    engine::Ref<engine::SceneObject> enemyBlueprint;
    engine::Ref<engine::Transform> enemyParent;
    float minMoveTime = 2, maxMoveTime = 5;
    std::vector<Position> positions;
    engine::Event<int> OnClock;
    std::vector<engine::Ref<EnemyController>> enemyControllers;

    template <class V>
    void Fields(V& v)
    {
        v("enemyBlueprint", enemyBlueprint)("enemyParent", enemyParent)("minMoveTime", minMoveTime)(
            "maxMoveTime", maxMoveTime)("positions", positions);
    }

    int EnemyCount() const { return enemyCount; }
    void Init(int count);
    // A free place, taken; `previous` (when not -1) is given up. -1 when no place is free.
    int GetRandomPos(int previous);
    engine::Routine UpdateLayers();
    void EndRound(bool isRight);
    void StartPointer() { startPointer = true; }
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Update() override;

private:
    engine::RoutineHandle _cotask;
};

// The presenter with the number picture.
class PlaerController : public engine::Behaviour {
public:
    engine::Ref<engine::Image> numebrImage;
    engine::Ref<engine::SkeletonGraphic> rigVisual;

    template <class V>
    void Fields(V& v)
    {
        v("numebrImage", numebrImage)("rigVisual", rigVisual);
    }

    void Init(std::shared_ptr<engine::Sprite> sprite);
    void StartRound();
    void Right();
    void Wrong();
    void FinishAnimation(engine::TrackEntry* entry);

protected:
    void Start() override;

private:
    void Play(int track, const char* name, bool loop);
};

// The game's sounds and voices; task voices follow the megaphone protocol.
class AudioController : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr soundWrong, soundRight, soundStartRound, soundFinished, soundEndRound, soundEndGame;
    std::vector<engine::AudioClipPtr> soundCompliments, soundsLeter;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("soundWrong", soundWrong)("soundRight", soundRight)(
            "soundStartRound", soundStartRound)("soundFinished", soundFinished)("soundEndRound", soundEndRound)(
            "soundEndGame", soundEndGame)("soundCompliments", soundCompliments)("soundsLeter", soundsLeter);
    }

    engine::Routine PlaySound(engine::AudioClipPtr clip, bool isTask, std::function<void()> callback);
    float PlayStartRound();
    void PlayLeter(int value, bool endGame);
    void PlayEndGame();
    void PlayTask();
    void PlayWrong(std::function<void()> callback);
    bool Finished() const { return _finished; }

protected:
    void Start() override;
    void OnDestroy() override { _repeat.Listen(false); }

private:
    engine::RoutineHandle _cotask;
    CountingKit::RepeatSubscription _repeat{this, &AudioController::PlayTask};
    bool _finished = false;
};

// The play: rounds of a spoken number and the fence that has that many figures.
class GameController : public engine::Behaviour {
public:
    int currentRound = 0;
    int currentRoundEnemys = 0;
    engine::Ref<Fence> currentFance;
    std::vector<int> previusNumbers;
    engine::Ref<PlaerController> plaerController;
    std::vector<engine::Ref<Fence>> fences;
    std::vector<std::shared_ptr<engine::Sprite>> imageSprites;
    int rounds = 5;
    int maxEnemy = 9;
    engine::Ref<CountingKit::HintTapController> hintController;
    engine::Ref<AudioController> audioController;

    template <class V>
    void Fields(V& v)
    {
        v("plaerController", plaerController)("fences", fences)("imageSprites", imageSprites)("rounds", rounds)(
            "maxEnemy", maxEnemy)("hintController", hintController)("audioController", audioController);
    }

    void SetUpRound();
    engine::Routine WaitStartPlay();
    void OnClickedFanse(int enemyCount);
    engine::Routine NextRound();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    void ArmHint();
    // Logs what the scene data lacks for the draws and lists; the draws stay bounded anyway.
    void CheckScene() const;
    // R(a, b) drawn again while in `taken`; after a bounded number of draws, the first free value
    // of a..b-1 (or the last draw when none is free).
    static int DrawFree(int a, int b, const std::vector<int>& taken);
};

} // namespace GameContents::CorvaneCompany_counting_d03f57ae
