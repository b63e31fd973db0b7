#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class TrackEntry;
}

namespace GameContents::BoardGameKit {

// Where the idle hand points.
enum class HintTargetSource {
    // The game hands over a function that answers the current target, or none.
    Supplier,
    // A fixed list from the scene; every showing draws one of them.
    List,
};

// The board games' idle tap hand: after 8 s of waiting for a tap the hand shows on the target
// and taps a few times, then hides and the wait starts over from the moment it hid. The game
// owns the timer (start when it begins to wait, stop when the tap came). Registered as
// `HintTapController`; the counting kit's hand of that name is another design.
class IdleTapHint : public engine::Behaviour {
public:
    static constexpr float SHOW_HINT_AFTER_TIMER = 8.0f;
    static constexpr int ANIM_SHOW_COUNT = 4;

    engine::Ref<engine::SkeletonGraphic> handAnim;
    // World-hand form: the hand is a skeleton in the world rather than on the interface.
    engine::Ref<engine::SkeletonAnimation> worldHandAnim;
    using Supplier = std::function<engine::Transform*()>;
    // Supplier form: asked for the target once the wait is over; with several added, the last
    // one's answer counts. Each has the handle AddSupplier gave it.
    std::vector<std::pair<size_t, Supplier>> OnHintShouldBeShown;
    // List form: the candidate targets.
    std::vector<engine::Ref<engine::Transform>> targetPositions;

    // Settings of the form a module carries.
    HintTargetSource targetSource = HintTargetSource::Supplier;
    // Loops of "tap" per showing.
    int animShowCount = ANIM_SHOW_COUNT;
    // Whether ResetTimer hides a hand that is showing (the older form only zeroes the timer).
    bool resetHidesHand = true;
    // Whether the scene's hand is read into worldHandAnim.
    bool worldHand = false;

    int animLoopCounter = 0;
    float timer = 0;
    bool isHintActive = false;
    bool isStopped = false;

    template <class V>
    void Fields(V& v)
    {
        if (worldHand) v("handAnim", worldHandAnim);
        else v("handAnim", handAnim);
        v("targetPositions", targetPositions)("animShowCount", animShowCount)("resetHidesHand", resetHidesHand);
    }

    // Adds a supplier; the handle removes it again.
    size_t AddSupplier(Supplier supplier);
    void RemoveSupplier(size_t handle);

    void StartTimer();
    void StopTimer();
    void ResetTimer();
    // Supplier form: shows the hand on `tr`.
    void ShowHint(engine::Transform* tr);
    // List form: shows the hand on a target drawn from the list.
    void ShowHint();
    // Hides the hand; a form that runs gestures of its own stops them too.
    virtual void StopAnimating();
    void OnAimCompleted(engine::TrackEntry* entry);

    ~IdleTapHint() override;

protected:
    void Start() override;
    void Update() override;

private:
    void Show(engine::Transform* tr);
    void Unsubscribe();
    // The hand of either form and its animation state.
    engine::Component* Hand() const;
    engine::AnimationState* HandState() const;

    // The target of this frame's showing, or none (each supplier asked, the last counts).
    engine::Transform* AskSuppliers();
    engine::Transform* DrawTarget();

    size_t _nextHandle = 1;
    bool _emptyListLogged = false;
};

// A game's supplier on the idle hand, taken off the hand again when the game goes (or asks).
class HintSupply {
public:
    HintSupply() = default;
    ~HintSupply() { Withdraw(); }
    HintSupply(const HintSupply&) = delete;
    HintSupply& operator=(const HintSupply&) = delete;

    // Replaces any earlier supply; no hand, nothing supplied.
    void Supply(IdleTapHint* hint, IdleTapHint::Supplier supplier);
    // Starts the hand's idle timer and supplies its targets; no hand, nothing.
    void Start(IdleTapHint* hint, IdleTapHint::Supplier supplier);
    void Withdraw();

private:
    engine::Ref<IdleTapHint> _hint;
    size_t _handle = 0;
};

} // namespace GameContents::BoardGameKit
