/*
 * Carries a draggable piece from its arrival to its place in the slot. Enabling the component
 * announces the piece and its target as a hint pair, EnableElement voices it and starts its
 * dragger, and Activate answers the right drop. Activate retires the dragger, moves the piece
 * under the slot, raises the event for the next pair and then removes this component.
 */
#include "GameContents/Drumhollow_sort_by_type_6f160486/SortByType7ElementActivator.h"

#include "GameContents/toolkit/core/ModuleContext.h"
#include "GameContents/toolkit/utilities/GameUtility.h"
#include "GameContents/toolkit/utilities/TransformExtension.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::Drumhollow_sort_by_type_6f160486 {

void SortByType7ElementActivator::Awake()
{
    if (!targetGraphic) targetGraphic = GetSceneObject()->GetComponent<engine::Image>();
}

void SortByType7ElementActivator::OnEnable()
{
    // Without a dragger there is no target to point at, so the piece adds no hint and hintTarget
    // stays as it was.
    auto* own = GetSceneObject()->GetComponent<Toolkit::DraggerWithTarget>();
    if (!own) return;
    hintTarget = {engine::Ref<engine::Transform>(GetTransform()), own->target};
    Context().hints.AddTargetTuple(GetTransform(), own->GetTarget());
}

void SortByType7ElementActivator::UpdateTargetGraphic(const std::shared_ptr<void>& picture)
{
    if (!targetGraphic) return;
    // The cast is unchecked, so the caller must pass a picture that really is a Sprite.
    targetGraphic->SetSprite(std::static_pointer_cast<engine::Sprite>(picture));
    targetGraphic->SetNativeSize();
}

void SortByType7ElementActivator::UpdateImageSize()
{
    // Unlike Awake, this replaces a target graphic that was already assigned. The native size is
    // applied first because the slot then copies the resulting size.
    targetGraphic = GetSceneObject()->GetComponent<engine::Image>();
    if (!targetGraphic) return;
    targetGraphic->SetNativeSize();
    auto* own = Toolkit::TransformExtension::GetRect(GetTransform());
    auto* slot = Toolkit::TransformExtension::GetRect(GetTransform()->Parent());
    if (own && slot) slot->SetSizeDelta(own->SizeDelta());
}

void SortByType7ElementActivator::EnableElement()
{
    Toolkit::GameUtility::PlayAudioClip2D(Context(), clip);
    // Kept for Activate, which looks the dragger up again only if this is empty.
    dragger = GetSceneObject()->GetComponent<Toolkit::DraggerWithTarget>();
    if (!dragger) {
        engine::Log::Warning("SortByType7ElementActivator \"" + Name() + "\": the piece has no dragger");
        return;
    }
    dragger->Init();
}

void SortByType7ElementActivator::Activate()
{
    Toolkit::ModuleContext& context = Context();
    context.hints.Wait(true);
    engine::Transform* self = GetTransform();
    engine::Transform* slot = nullptr;
    if (auto* own = dragger ? dragger.Get() : GetSceneObject()->GetComponent<Toolkit::DraggerWithTarget>()) {
        // The target is read before the dragger is given up, as the reparenting below depends on
        // it.
        slot = own->GetTarget();
        // We run inside the dragger's own drop: the engine destroys it at the frame's end.
        own->Disable();
        engine::Object::Destroy(own);
    }
    // Removes a child object holding a handler. A handler on the piece itself is left alone, since
    // destroying its object would take the piece along.
    if (auto* handler = GetSceneObject()->GetComponentInChildren<Toolkit::BaseHandler>(true))
        if (handler->GetSceneObject() != GetSceneObject()) engine::Object::Destroy(handler->GetSceneObject());
    if (slot) {
        // Keeping the world position leaves the piece where it was dropped, so the local move to
        // zero below slides it into the slot instead of jumping.
        self->SetParent(slot, true);
        self->SetSiblingIndex(finalSibling);
    }
    context.pairs.ForceNextPair.Raise();
    engine::DOLocalMove(self, engine::Vector3::Zero(), 0.3f);
    if (targetGraphic) engine::DOFade(targetGraphic.Get(), 0.0f, 0.5f);
    context.hints.Wait(false);
    // Only this component goes; the 0.3 s move and 0.5 s fade act on the transform and the image,
    // which remain.
    engine::Object::Destroy(this);
}

} // namespace GameContents::Drumhollow_sort_by_type_6f160486
