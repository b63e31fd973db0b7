/*
 * Starts fire-and-forget show and hide tweens on an item's transform, plus an awaitable shuffle.
 * Every show and hide first completes the tween already running on that transform, so the old end
 * callback has run before the new tween starts. Scene objects are activated before a show tween
 * and deactivated in the hide tween's callback.
 */
#include "apptoolkit/uikit/widgets/VxTweener.h"

#include "apptoolkit/uikit/extensions/Collections.h"
#include "engine/async/Delay.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace PelloMiUtils::VxToolkitUtilities::ScreenUtils {

using engine::SceneObject;
using engine::Vector3;

namespace {
// Gives null for an item whose transform is not a rectangle; the slide methods then leave the item
// as it is.
engine::RectTransform* TweenerRectOf(SceneObject* item) { return dynamic_cast<engine::RectTransform*>(item->GetTransform()); }
} // namespace

// A show completes a running hide first (which leaves the item inactive at scale 1), so the
// item is activated only after that.
void VxTweener::ShowWithScale(SceneObject* item)
{
    if (!item) return;
    engine::Tweens::KillTarget(item->GetTransform(), true);
    // Scaled to zero before activation, so the item never appears at full size first.
    item->GetTransform()->SetLocalScale(Vector3::Zero());
    item->SetActive(true);
    engine::DOScale(item->GetTransform(), 1.0f, Seconds).SetEase(engine::Ease::OutSine);
}

void VxTweener::HideWithScale(SceneObject* item)
{
    if (!item) return;
    engine::Tweens::KillTarget(item->GetTransform(), true);
    engine::Ref<SceneObject> target(item);
    engine::DOScale(item->GetTransform(), 0.0f, Seconds).SetEase(engine::Ease::InSine).OnComplete([target] {
        if (!target) return;
        // Back to full scale, so an item activated later without a tween is still visible.
        target->GetTransform()->SetLocalScale(Vector3::One());
        target->SetActive(false);
    });
}

void VxTweener::ShowWithSlide(SceneObject* item)
{
    if (!item) return;
    auto* rect = TweenerRectOf(item);
    if (!rect) return;
    engine::Tweens::KillTarget(rect, true);
    // A rectangle 400 wide starts at x = -400 and slides to 0.
    const float w = rect->Size().x;
    rect->SetAnchoredPosition({0, 0});
    rect->SetAnchoredPosition({-w, 0});
    item->SetActive(true);
    engine::DOAnchorPosX(rect, 0.0f, Seconds).SetEase(engine::Ease::OutSine);
}

void VxTweener::HideWithSlide(SceneObject* item)
{
    if (!item) return;
    auto* rect = TweenerRectOf(item);
    if (!rect) return;
    item->SetActive(true);
    engine::Tweens::KillTarget(rect, true);
    engine::Ref<SceneObject> target(item);
    // Ends one width to the left, the place from which ShowWithSlide enters.
    engine::DOAnchorPosX(rect, -rect->Size().x, Seconds).SetEase(engine::Ease::InSine).OnComplete([target] {
        if (target) target->SetActive(false);
    });
}

engine::Task<> VxTweener::ShuffleAnimation(std::vector<engine::Transform*> items, int count, float duration,
                                          engine::Ease ease)
{
    // Items can be destroyed during the waits between cycles, so they are held as references and
    // checked again in each cycle.
    std::vector<engine::Ref<engine::Transform>> list(items.begin(), items.end());
    for (int cycle = 0; cycle < count; ++cycle) {
        PelloMi::Collections::Shuffle(list);
        // Steps by pairs: five items swap (0, 1) and (2, 3), and index 4 stays for this cycle.
        for (size_t i = 0; i + 1 < list.size(); i += 2) {
            engine::Transform* a = list[i].Get();
            engine::Transform* b = list[i + 1].Get();
            if (!a || !b) continue;
            // Both positions are read before the tweens start, so each item heads for the place
            // the other one had.
            const Vector3 pa = a->LocalPosition(), pb = b->LocalPosition();
            engine::DOLocalMove(a, pb, duration).SetEase(ease);
            engine::DOLocalMove(b, pa, duration).SetEase(ease);
        }
        engine::Task<> wait = engine::Tasks::Delay(duration);
        co_await wait;
    }
}

} // namespace PelloMiUtils::VxToolkitUtilities::ScreenUtils
