#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

#include <functional>

namespace GameContents::BoardGameKit {

// What stopping a gesture stops.
enum class HintStopScope {
    Gesture,     // the gesture routine started last
    AllRoutines  // every routine the controller runs
};

// The idle hand in its notification form: when the idle time is up it tells the game (drag
// listeners first, then tap listeners), and the game asks for a tap gesture (three single taps)
// or a drag gesture (tap, move, tap). One live instance is `shared`. Registered by the modules
// that carry it as `HintController`.
class IdleHintNotifier : public IdleTapHint {
public:
    static constexpr int TAP_HINT_ANIM_COUNT = 3;

    engine::Event<> OnDragHintShouldBeShown;
    engine::Event<> OnTapHintShouldBeShown;

    // Settings of the copy a module carries.
    HintStopScope stopScope = HintStopScope::Gesture;
    // Whether destruction clears both lists and empties `shared`.
    bool clearsOnDestroy = true;

    static engine::Ref<IdleHintNotifier>& shared();

    // Replace the whole list with one handler.
    void SetTapHandler(std::function<void()> handler);
    void SetDragHandler(std::function<void()> handler);

    // Zeroes the timer and stops the gesture, whatever `resetHidesHand` says.
    void ResetTimer();
    void ShowTapHint(engine::Transform* tr);
    void ShowDragHint(engine::Transform* tr1, engine::Transform* tr2);
    void StopAnimating() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine TapGesture(engine::Vector3 at);
    engine::Routine DragGesture(engine::Vector3 from, engine::Ref<engine::Transform> to);
    void Begin(engine::Routine gesture);
    float PlayTap();
    engine::RoutineHandle _cotask;
};

} // namespace GameContents::BoardGameKit
