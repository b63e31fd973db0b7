/*
 * Declares the parts of a side-scrolling boat scene: a pointer relay, the boat, the scroller and a
 * background that extends itself. They are joined by Ref fields, most of them listed in Fields,
 * while run-time state is left out there. The boat ignores input until Initialize and the scroller
 * stands still until StartScrolling, and neither calls the other, so outside code has to start
 * both. The background needs no such call and checks itself from Start onwards.
 */
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class SpriteRenderer;
class Transform;
} // namespace engine

namespace GameContents::Drumhollow_platformer_5076e449 {

// A forward declaration is enough for the Ref below; the .cpp file, which calls the counter,
// includes the full type.
class TrashCounter;

// A touch-catching area: passes the pointer data on press, on every drag move and whenever the
// pointer moves over it.
class InputController : public engine::Behaviour,
                        public engine::IPointerDownHandler,
                        public engine::IDragHandler,
                        public engine::IPointerMoveHandler {
public:
    // All three handlers raise this one event, so a listener cannot tell a press from a hover. The
    // boat therefore follows a mouse that moves over the area with no button down.
    engine::Event<engine::PointerEventData&> _eventDataUpdate;

    void OnPointerDown(engine::PointerEventData& eventData) override { _eventDataUpdate.Raise(eventData); }
    void OnDrag(engine::PointerEventData& eventData) override { _eventDataUpdate.Raise(eventData); }
    void OnPointerMove(engine::PointerEventData& eventData) override { _eventDataUpdate.Raise(eventData); }
};

// The boat: it eases toward the last touched point within its band and collects what it touches.
class BoatController : public engine::Behaviour, public engine::ITriggerHandler2D {
public:
    engine::Ref<InputController> _inputController;
    engine::Ref<engine::Camera> _mainCam;
    engine::Ref<engine::Transform> _topYRestrictor, _bottomYRestrictor;
    // The margin that keeps the boat's origin inside the view's left edge.
    float _boatHalfX = 1;
    engine::Ref<TrashCounter> _trashCounter;
    engine::Ref<engine::AudioSource> _audioSource;
    // An easing rate, not a speed in units per second: the boat moves fast when far from its
    // target and slows as it comes near.
    float _moveSpeed = 3;
    // The first two mark the stern and bow, whose local offsets shift the target. The third one's
    // offset sets the margin at the view's right edge.
    engine::Ref<engine::Transform> _backTrans, _frontTrans, _farTrans;
    // Has meaning only while _move is set, which input does right after storing a new point.
    engine::Vector2 _destination;
    bool _move = false;
    bool _listenToInput = false;
    engine::Vector2 _initialPosition;

    // Hands each listed field to the visitor together with its name. The destination, the start
    // position and the two flags are not listed, as the boat sets them itself while running.
    template <class V>
    void Fields(V& v)
    {
        v("_inputController", _inputController)("_mainCam", _mainCam)("_topYRestrictor", _topYRestrictor)(
            "_bottomYRestrictor", _bottomYRestrictor)("_boatHalfX", _boatHalfX)("_trashCounter", _trashCounter)(
            "_audioSource", _audioSource)("_moveSpeed", _moveSpeed)("_backTrans", _backTrans)("_frontTrans", _frontTrans)(
            "_farTrans", _farTrans);
    }

    void Initialize();
    void Stop();
    // Changes only position and destination; whether input is accepted remains with Initialize and
    // Stop.
    void Reset();
    void ListenToInput(engine::PointerEventData& eventData);
    engine::Vector2 ClampPosition(engine::Vector2 worldPos) const;
    void Move();
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

private:
    // Tells whether the handler is attached to the event, unlike _listenToInput, which tells
    // whether arriving input is acted on.
    bool _listening = false;
};

// Moves the water (and what floats on it) to the left while scrolling.
class WorldScroller : public engine::Behaviour {
public:
    // World units per second, scaled by the frame time, so the pace does not depend on the frame
    // rate.
    float _scrollSpeed = 2;
    engine::Ref<engine::Transform> _scrollObject;
    bool _isScrolling = false;

    template <class V>
    void Fields(V& v)
    {
        v("_scrollSpeed", _scrollSpeed)("_scrollObject", _scrollObject);
    }
    void StartScrolling() { _isScrolling = true; }
    void StopScrolling() { _isScrolling = false; }

protected:
    void Update() override;
};

// A background tile; it goes three seconds after its right end has left the screen.
class BackgroundElement : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> _mainCam;
    engine::Ref<engine::SpriteRenderer> _mySr;
    // Decides when the tile has left the screen. It is separate from the sprite's bounds, which
    // decide where the next tile goes.
    engine::Ref<engine::Transform> _endTrans;

    template <class V>
    void Fields(V& v)
    {
        v("_mainCam", _mainCam)("_mySr", _mySr)("_endTrans", _endTrans);
    }
    float EndXWorld() const;
    float SizeX() const;
    bool IsOutOfBoundsLeft(engine::Transform* transform) const;
    // A copied tile gets its camera from the checker through this call; without one its Update
    // does nothing and it would not be removed.
    void SetupCamera(engine::Camera* camera) { _mainCam = camera; }

protected:
    void Update() override;

private:
    bool _leaving = false;
};

// Lays new tiles to the right of the last one before the view reaches its end.
class BackgroundChecker : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> _mainCam;
    engine::Ref<engine::Transform> _parentForBackgrounds;
    // The tile that is copied; it is not placed in the row itself.
    engine::Ref<BackgroundElement> _backgroundPref;
    // The lead in world units: a larger value lays tiles further ahead of the view's edge.
    float _maxDistToNext = 2;
    // Has to refer to a first tile from the beginning. The checker measures from it and lays
    // nothing while it is null.
    engine::Ref<BackgroundElement> _latestBackgroundElelment;

    template <class V>
    void Fields(V& v)
    {
        v("_mainCam", _mainCam)("_parentForBackgrounds", _parentForBackgrounds)("_backgroundPref", _backgroundPref)(
            "_maxDistToNext", _maxDistToNext)("_latestBackgroundElelment", _latestBackgroundElelment);
    }
    void CheckForNextBackground();
    void CreateNextBackground();

protected:
    // An extra check before the first Update, so a row that starts out short is extended one tile
    // sooner.
    void Start() override { CheckForNextBackground(); }
    void Update() override { CheckForNextBackground(); }
};

} // namespace GameContents::Drumhollow_platformer_5076e449
