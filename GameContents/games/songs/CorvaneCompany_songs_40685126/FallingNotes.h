#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::CorvaneCompany_songs_40685126 {

// The counting kit's drag hand; here its points are read when the hand is made.
using HintController = CountingKit::HintDragController;

// A note's name and sound (a data asset).
struct Note {
    std::string id;
    engine::AudioClipPtr audioClip;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("audioClip", audioClip);
    }
};

class GameController;

// One falling note: it spins down its lane to its target and bursts with its sound when it
// meets the catcher.
class Item : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    Note note;
    engine::Ref<engine::RectTransform> targetObject;
    engine::Vector2 initialPosition;
    std::vector<std::shared_ptr<engine::Sprite>> sprites;
    engine::Ref<engine::SceneObject> particle;
    engine::Ref<GameController> gameController;
    engine::RoutineHandle _moveCotask;

    template <class V>
    void Fields(V& v)
    {
        v("sprites", sprites)("particle", particle);
    }

    engine::RectTransform* rect() const;
    engine::Image* image() const;
    void SetNote(const Note& value, engine::RectTransform* target, GameController* controller);
    void Play();
    engine::Routine MoveToTarget();
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void OnDestroy() override;
};

// The catcher: follows the finger sideways between its limits.
class DragObject : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<HintController> hintController;
    engine::Ref<engine::RectTransform> left, right, sleg;
    bool enabledOffset = false;
    bool isHold = false;
    float offset = 0;
    engine::Vector2 moveToPosition;
    engine::Vector3 velosity;

    template <class V>
    void Fields(V& v)
    {
        v("cam", cam)("hintController", hintController)("left", left)("right", right)("sleg", sleg)(
            "enabledOffset", enabledOffset);
    }

    void StartHint();
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Starter();
    void MoveTo(engine::Vector2 screen);
    void ArmHint(bool withCallback);
};

// The song: the melody's notes fall lane by lane for the child to catch, then the music plays
// once more and the game ends.
class GameController : public engine::Behaviour {
public:
    float startValue = 0;
    int currentIndex = 0;
    engine::RoutineHandle _gameCotask;
    float spawnRate = 1.0f;
    float fallingSpeed = 4.0f;
    std::vector<Note> notes;
    std::vector<engine::Vector2> timings;
    std::vector<engine::Ref<engine::RectTransform>> spawnTransforms;
    std::vector<engine::Ref<engine::RectTransform>> targetTransforms;
    engine::Ref<engine::SceneObject> notePrefab;
    engine::AudioClipPtr backgroundMysik;
    engine::Ref<HintController> hintController;

    template <class V>
    void Fields(V& v)
    {
        v("spawnRate", spawnRate)("fallingSpeed", fallingSpeed)("notes", notes)("timings", timings)(
            "spawnTransforms", spawnTransforms)("targetTransforms", targetTransforms)("notePrefab", notePrefab)(
            "backgroundMysik", backgroundMysik)("hintController", hintController);
    }

    float MoveDuration() const { return fallingSpeed; }
    void StartGame();
    engine::Routine GameCotask();
    // The lane after `lane` for a note of number `noteNumber` among `lanes` lanes.
    static int NextLane(int lane, float noteNumber, int lanes);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FadeMusic(float from, float to, float duration);
    bool SpawnNote(const engine::Vector2& entry);

    // The parents' music volume when the song began; given back when the scene ends.
    float _musicVolumeBefore = 1;
    engine::Tween _fade;
};

} // namespace GameContents::CorvaneCompany_songs_40685126
