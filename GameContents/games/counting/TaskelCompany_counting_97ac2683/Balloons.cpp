/*
 * Runs the balloon scene on top of the shared tap-to-count controller. A release on a balloon ends
 * in Baloon::Up, and a release on the lever picks a waiting balloon and calls the same Up, so both
 * share the controller's progress and its isClickable gate. Up counts at once, then chained tweens
 * inflate the balloon, lift its holder, put a new holder in its place and carry the old one away.
 * Holders not yet shown sit in objects and those on show in activeBalloons.
 */
#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/Balloons.h"

#include "GameContents/kits/counting_kit/NumberName.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>

namespace GameContents::TaskelCompany_counting_97ac2683 {

namespace {
// Limits the taps here, while Complete() compares progress with the row's target, so the two must
// agree for the ending to start.
constexpr int kTarget = 20;
}

Baloon* BalloonOf(engine::SceneObject* holder)
{
    if (!holder || holder->GetTransform()->ChildCount() < 2) return nullptr;
    return holder->GetTransform()->GetChild(1)->GetSceneObject()->GetComponent<Baloon>();
}

void BaloonController::Awake()
{
    TapCountController::Awake();
    isClickable = true;
    // Two balloons wait at the start and one more comes after each of the first nineteen counts.
    if (objects.size() < size_t(kTarget + 1))
        engine::Log::Warning("[BaloonController] " + std::to_string(objects.size()) +
                             " balloon holders: the count cannot reach 20");
}

// The holders are placed before the base Start begins the task voice; the balloons refuse taps
// until MakeInteractable runs after the intro.
void BaloonController::Start()
{
    EnableObject({-522.8f, 4.7f, 0});
    EnableObject({519.2f, 4.7f, 0});
    TapCountController::Start();
}

// Marks the balloons through their own list, including those still hidden, because this runs once
// and EnableObject takes holders out of objects.
void BaloonController::MakeInteractable()
{
    for (auto& balloon : allBalloonObjects)
        if (balloon) balloon->MakeInteractable();
}

void BaloonController::InitHelper()
{
    if (isGameEnded) {
        StopHint();
        return;
    }
    if (hintController && pumper) hintController->StartHint(pumper->GetTransform()->Position(), [this] { InitHelper(); });
}

// Takes a random holder out of objects, so none is shown twice. An empty list shows nothing, and a
// null entry is used up without a replacement.
void BaloonController::EnableObject(engine::Vector3 position)
{
    if (objects.empty()) return;
    const int pick = CountingKit::Draw(int(objects.size()));
    auto holder = objects[size_t(pick)];
    objects.erase(objects.begin() + pick);
    if (!holder) return;
    auto* t = holder->GetTransform();
    // Set before activation because Baloon::Start stores the holder's position as the place for
    // its successor.
    t->SetLocalPosition(position);
    holder->SetActive(true);
    engine::DOScale(t, engine::Vector3(1, 1, 0), 0.5f);
    activeBalloons.push_back(holder);
}

void Baloon::Start()
{
    if (auto* holder = GetTransform()->Parent()) pos = holder->LocalPosition();
}

void Baloon::Up()
{
    auto* c = baloonController.Get();
    if (!c || !c->isClickable || !isInteractable || c->progress >= kTarget) return;
    c->isClickable = false;
    c->StartRoutine(c->SetClickableToTrue(1.0f));
    isInteractable = false;
    SetEnabled(false);
    // Number words count from 0 and numerals from 1: the first tap plays word 0, then shows
    // numeral 1.
    if (soundController) soundController->PlayNumber(c->progress);
    c->progress += 1;
    c->ChangeNumberImage(c->progress);
    if (soundController) soundController->PlaySound(0);
    if (auto* arm = levelArm.Get()) {
        engine::DOLocalMove(arm, engine::Vector3(arm->LocalPosition().x, -258, 0), 0.5f);
        if (auto* pump = arm->GetSceneObject()->GetComponent<Pumper>()) pump->SetEnabled(false);
    }
    auto* t = GetTransform();
    engine::DOLocalMove(t, engine::Vector3(t->LocalPosition().x, 80, 0), 0.5f);
    engine::DOScale(t, engine::Vector3(1, 1, 0), 0.5f).OnComplete([this] {
        if (auto* arm = levelArm.Get()) {
            engine::DOLocalMove(arm, engine::Vector3(arm->LocalPosition().x, -51, 0), 0.25f).OnComplete([arm] {
                if (auto* pump = arm->GetSceneObject()->GetComponent<Pumper>()) pump->SetEnabled(true);
            });
        }
        if (auto* holder = GetTransform()->Parent()) Rise(holder);
    });
    c->Complete();
}

void Baloon::Rise(engine::Transform* holder)
{
    // The callbacks hold references instead of this and test them again, as the controller or
    // holder may be gone when a tween ends.
    engine::Ref<BaloonController> controllerRef = baloonController;
    engine::Ref<engine::SceneObject> holderRef = holder->GetSceneObject();
    const engine::Vector3 shownAt = pos;
    engine::DOLocalMove(holder, engine::Vector3(holder->LocalPosition().x, 100, 0), 0.5f)
        .OnComplete([controllerRef, holderRef, holder, shownAt] {
            auto* c = controllerRef.Get();
            if (!c || !holderRef) return;
            if (c->progress <= kTarget - 1) {
                std::erase_if(c->objects, [&](auto& o) { return o.Get() == holderRef.Get(); });
                c->EnableObject(shownAt);
                std::erase_if(c->activeBalloons, [&](auto& o) { return o.Get() == holderRef.Get(); });
            } else {
                // The game is marked ended about 1 s after count 20 (0.5 s inflating, 0.5 s
                // rising). If count 19 came 1.6 s before count 20, its flight ends at 2.5 s and
                // restarts the hint, and this stop at 2.6 s clears it.
                if (c->hintController) c->hintController->StopHint();
                c->isGameEnded = true;
            }
            engine::DOLocalMove(holder, engine::Vector3(holder->LocalPosition().x, 1000, 0), 1.5f)
                .OnComplete([controllerRef, holderRef] {
                    auto* c2 = controllerRef.Get();
                    if (c2 && !c2->isGameEnded) c2->InitHelper();
                    if (holderRef) holderRef->SetActive(false);
                });
        });
}

void Pumper::OnPointerUp(engine::PointerEventData&)
{
    auto* c = baloonController.Get();
    if (!c || !c->isClickable || !isInteractable || c->progress > kTarget - 1) return;
    std::vector<engine::Ref<engine::SceneObject>> countable;
    // A counted balloon can stay listed while it rises, so isInteractable decides. Before the
    // intro ends no balloon passes, which also keeps the lever idle.
    for (auto& holder : c->activeBalloons) {
        auto* balloon = BalloonOf(holder.Get());
        if (balloon && balloon->isInteractable) countable.push_back(holder);
    }
    if (countable.empty()) return;
    SetEnabled(false);
    auto chosen = countable.size() >= 2 ? countable[size_t(CountingKit::Draw(int(countable.size())))] : countable[0];
    BalloonOf(chosen.Get())->Up();
    StartRoutine(RemoveFromActive(chosen));
    StartRoutine(TurnOnScript());
}

engine::Routine Pumper::RemoveFromActive(engine::Ref<engine::SceneObject> holder)
{
    co_await engine::WaitForSeconds{0.25f};
    if (auto* c = baloonController.Get())
        std::erase_if(c->activeBalloons, [&](auto& o) { return o.Get() == holder.Get(); });
}

engine::Routine Pumper::TurnOnScript()
{
    co_await engine::WaitForSeconds{1.0f};
    SetEnabled(true);
}

} // namespace GameContents::TaskelCompany_counting_97ac2683
