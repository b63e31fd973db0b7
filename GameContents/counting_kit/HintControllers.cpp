/*
 * Counts down idle time and then shows a hand that plays the hint gesture. Arm starts the
 * countdown, Update runs it and makes the hand, and the subclass's StartGesture picks the tap or
 * drag script.
 */
#include "GameContents/counting_kit/HintControllers.h"

#include "GameContents/counting_kit/HintHand.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace GameContents::CountingKit {

// Arming again replaces position and callback and restarts the full wait.
void HintTimer::Arm(engine::Vector3 start, std::function<void()> callback)
{
    from = start;
    eventHint = std::move(callback);
    timeRemaining = kIdleSeconds;
    timerIsRunning = true;
}

void HintTimer::Update()
{
    if (!timerIsRunning) return;
    if (timeRemaining > 0) {
        // The hand comes on the update after time runs out: 0.1 s left less a 0.25 s frame gives
        // -0.15, and the next update shows it.
        timeRemaining -= engine::Time::DeltaTime();
        return;
    }
    // Cleared before the gesture, so each arming gives at most one hand.
    timerIsRunning = false;
    if (auto* hand = InstantiateHand()) StartGesture(*hand);
}

engine::SceneObject* HintTimer::InstantiateHand()
{
    auto* blueprint = hintBlueprints.Get();
    if (!blueprint) {
        engine::Log::Warning("[Hint] " + GetSceneObject()->Name() + " has no hand template; no hand shown");
        return nullptr;
    }
    auto* hand = engine::Instantiate(blueprint, GetTransform());
    hand->SetActive(true);
    hand->GetTransform()->SetPosition(from);
    return hand;
}

void HintTapController::StartGesture(engine::SceneObject& hand)
{
    auto* script = hand.GetComponent<HintTap>();
    if (!script) {
        engine::Log::Warning("[Hint] the hand " + hand.Name() + " has no tap script");
        // A hand without its script would stand still on screen, so it is removed.
        engine::Object::Destroy(&hand);
        return;
    }
    script->TapAnimation(eventHint);
}

void HintDragController::StartGesture(engine::SceneObject& hand)
{
    auto* script = hand.GetComponent<HintDrag>();
    if (!script) {
        engine::Log::Warning("[Hint] the hand " + hand.Name() + " has no drag script");
        engine::Object::Destroy(&hand);
        return;
    }
    script->TapAnimation(to, eventHint);
}

} // namespace GameContents::CountingKit
