/*
 * Counts idle time down and, when it runs out, makes a hand from the template and starts its
 * gesture with the stored callback. Most starts pass through Arm, which wipes the targets of the
 * previous start; the source form only sets the callback, the countdown and its own flag. From
 * then on Update drives everything: it refreshes the end points, lets MakeHand place the hand and
 * passes that hand to the form's StartGesture. A null hand ends the attempt without a callback.
 */
#include "GameContents/kits/counting_kit/HintControllers.h"

#include "GameContents/kits/counting_kit/HintHand.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

#include <utility>

namespace GameContents::CountingKit {

// Drops the objects an earlier start left behind, so callers set `fromObject`, `tapTransform` or
// `toTransform` only after this returns. `to` is not touched.
void HintTimer::Arm(engine::Vector3 start, std::function<void()> callback)
{
    from = start;
    fromObject = nullptr;
    tapTransform = nullptr;
    toTransform = nullptr;
    eventHint = std::move(callback);
    exitCotask = false;
    timeRemaining = kIdleSeconds;
    timerIsRunning = true;
}

void HintTimer::Update()
{
    if (!timerIsRunning) return;
    // The frame that uses up the time only subtracts; the hand comes on the next update. With 0.01
    // s left and a 0.016 s frame the countdown goes to -0.006, and one frame later this test fails
    // and the hand is made.
    if (timeRemaining > 0) {
        timeRemaining -= engine::Time::DeltaTime();
        return;
    }
    // Settled before the hand is made, because a tapping hand without animations and visual calls
    // back at once, and a callback that arms the timer again must not have its new countdown
    // overwritten.
    if (repeat) timeRemaining = kIdleSeconds;
    else timerIsRunning = false;
    if (auto* target = tapTransform.Get()) from = target->Position();
    if (auto* target = toTransform.Get()) to = target->Position();
    if (toLastSibling) GetTransform()->SetAsLastSibling();
    if (auto* hand = MakeHand()) StartGesture(*hand);
}

void HintDragController::StartHint(std::function<void()> eventHint)
{
    _pointsFromSource = false;
    if (!pointA || !pointB) {
        engine::Log::Warning("[HintController] no pointA or pointB: the hint is not armed");
        return;
    }
    StartHint(pointA->Position(), pointB->Position(), std::move(eventHint));
    // Set after the call above, which clears the flag. The positions just stored stay as the
    // fallback for a point that is gone when the hand shows.
    _readPointsAtShow = pointsRead != HintPointsRead::AtStart;
}

void HintDragController::StartHint(engine::Transform* start, engine::Transform* end, std::function<void()> callback)
{
    _pointsFromSource = false;
    StartHint(start ? start->Position() : engine::Vector3(0, 0, 0), end ? end->Position() : engine::Vector3(0, 0, 0),
              std::move(callback));
    // Set last, since the call above ends in Arm, which clears both.
    tapTransform = start;
    toTransform = end;
}

void HintDragController::StartHintFromSource(std::function<void()> callback)
{
    eventHint = std::move(callback);
    timeRemaining = kIdleSeconds;
    timerIsRunning = true;
    _readPointsAtShow = false;
    _pointsFromSource = true;
}

engine::SceneObject* HintDragController::MakeHand()
{
    // The exchange clears the flag while reading it, so one StartHintFromSource asks the source
    // once; a later countdown without a new start uses the points already stored.
    if (std::exchange(_pointsFromSource, false)) {
        if (!pointsSource || !pointsSource(from, to)) return nullptr;
        return InstantiateHand();
    }
    const bool readNow = _readPointsAtShow;
    _readPointsAtShow = false;
    if (!readNow) return InstantiateHand();
    // The layout must be current before the two positions are read, or they could be those from
    // before a pending rearrangement.
    if (pointsRead == HintPointsRead::AfterLayoutRefresh) engine::Canvas::ForceUpdateCanvases();
    // A point removed since the hand was armed leaves the position it had then.
    if (auto* a = pointA.Get()) from = a->Position();
    if (auto* b = pointB.Get()) to = b->Position();
    if (pointsRead != HintPointsRead::AfterLayoutRefresh) return InstantiateHand();
    auto* blueprint = hintBlueprints.Get();
    if (!blueprint) return InstantiateHand(); // logs the missing template
    auto* hand = engine::Instantiate(blueprint);
    hand->GetTransform()->SetParent(GetTransform(), false);
    hand->SetActive(true);
    hand->GetTransform()->SetPosition(from);
    return hand;
}

void HintTimer::StartHintTap(engine::Transform* target, std::function<void()> callback)
{
    Arm(target ? target->Position() : engine::Vector3(0, 0, 0), std::move(callback));
    tapTransform = target;
}

void HintTimer::StopHintAndHand()
{
    // InstantiateHand records a hand here only under `keepsLiveHand`; with nothing recorded, this
    // just stops the countdown and sets it back.
    if (auto* hand = hintObject.Get()) engine::Object::Destroy(hand);
    hintObject = nullptr;
    timerIsRunning = false;
    timeRemaining = kIdleSeconds;
}

engine::SceneObject* HintTimer::InstantiateHand()
{
    auto* blueprint = hintBlueprints.Get();
    if (!blueprint) {
        engine::Log::Warning("[Hint] " + GetSceneObject()->Name() + " has no hand template; no hand shown");
        return nullptr;
    }
    if (keepsLiveHand) {
        if (auto* live = hintObject.Get()) engine::Object::Destroy(live);
        hintObject = nullptr;
    }
    if (auto* carrier = fromObject.Get()) {
        auto* hand = engine::Instantiate(blueprint, carrier->GetTransform());
        hand->GetTransform()->SetLocalPosition(blueprint->GetTransform()->LocalPosition());
        hand->SetActive(true);
        return hand;
    }
    auto* hand = engine::Instantiate(blueprint, GetTransform());
    hand->SetActive(true);
    hand->GetTransform()->SetPosition(from);
    if (keepsLiveHand) hintObject = hand;
    return hand;
}

void HintTapController::StartHint(engine::SceneObject* object, std::function<void()> callback)
{
    Arm(object ? object->GetTransform()->Position() : engine::Vector3(0, 0, 0), std::move(callback));
    fromObject = object;
}

namespace {
// The hand's script of type H; without one the copy goes again, with a log line.
template <class H>
H* HandScript(engine::SceneObject& hand)
{
    if (auto* script = hand.GetComponent<H>()) return script;
    engine::Log::Warning("[Hint] the hand " + hand.Name() + " has no hand script of its form");
    engine::Object::Destroy(&hand);
    return nullptr;
}
} // namespace

void HintTapController::StartGesture(engine::SceneObject& hand)
{
    if (auto* script = HandScript<HintTap>(hand)) {
        if (taps > 0) script->taps = taps; // else the hand's own count
        // The callback is passed as a copy, so the controller still has it when a repeating
        // countdown runs out again.
        script->TapAnimation(eventHint);
    }
}

void HintDragController::StartGesture(engine::SceneObject& hand)
{
    // `to` is final by now: Update has read `toTransform`, and MakeHand the source or `pointB`.
    if (auto* script = HandScript<HintDrag>(hand)) script->TapAnimation(to, eventHint);
}

} // namespace GameContents::CountingKit
