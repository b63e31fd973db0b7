/*
 * Makes a piece draggable and settles it in its hole after the drop. Arming, at once or after the
 * module's delay, initialises the drag component. Activate later removes that component and the
 * handler, moves the piece into the hole, may call the next pair, plays the effect and destroys
 * the activator, so it serves one drop. The two types differ in which object is the handler and in
 * the effect.
 */
#include "GameContents/kits/sort_by_color/SortByColorElementActivators.h"

#include "GameContents/kits/sort_by_color/SortByColorFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::SortByColor {

void SortByColorElementActivator::OnEnable()
{
    auto* own = GetComponent<Toolkit::DraggerWithTarget>();
    // Without a drag component there is no target to point at, so the piece gives no hint.
    if (!own) return;
    hintTarget = {engine::Ref<engine::Transform>(GetTransform()), own->target};
    Context().hints.AddTargetTuple(GetTransform(), own->GetTarget());
}

void SortByColorElementActivator::EnableElement()
{
    const int delay = Context().Family<SortByColorFamily>().settings.armingDelayMs;
    if (delay <= 0) {
        Arm();
        return;
    }
    // On the module's runner, so that a piece gone meanwhile is noticed rather than forgotten.
    Context().Begin(ArmAfter(engine::Ref<SortByColorElementActivator>(this), delay));
}

engine::Routine SortByColorElementActivator::ArmAfter(engine::Ref<SortByColorElementActivator> self, int delayMs)
{
    // A setting of 250 ms waits 0.25 s; afterwards the piece is reached only through `self`, which
    // may be empty by then.
    co_await engine::WaitForSeconds{float(delayMs) / 1000.0f};
    if (!self) {
        engine::Log::Warning("SortByColorElementActivator: the piece went before it was armed");
        co_return;
    }
    self->Arm();
}

void SortByColorElementActivator::Arm()
{
    dragger = GetComponent<Toolkit::DraggerWithTarget>();
    if (!dragger) {
        engine::Log::Warning("\"" + Name() + "\": the piece has no drag component");
        return;
    }
    dragger->Init();
}

void SortByColorElementActivator::Activate()
{
    Toolkit::ModuleContext& context = Context();
    // Hints stay paused while the piece changes hands and are released once the effect has
    // started.
    context.hints.Wait(true);
    engine::Transform* self = GetTransform();
    engine::Transform* hole = nullptr;
    // A piece that was never armed has no stored dragger, so it is looked up here. The hole is
    // read before the component is disabled and destroyed.
    if (auto* own = dragger ? dragger.Get() : GetComponent<Toolkit::DraggerWithTarget>()) {
        hole = own->GetTarget();
        // We run inside the drag component's own drop: the engine destroys it (and the handler
        // below) at the frame's end, after the drop has returned.
        own->Disable();
        engine::Object::Destroy(own);
    }
    if (auto* handler = HandlerObject()) engine::Object::Destroy(handler);
    if (hole) {
        // Keeps the world position, so the piece does not jump. It has to precede the effect,
        // whose local move is then measured from the hole.
        self->SetParent(hole, true);
        self->SetSiblingIndex(finalSibling);
    }
    if (useForceNext) context.pairs.ForceNextPair.Raise();
    PlayDropEffect();
    context.hints.Wait(false);
    engine::Object::Destroy(this);
}

void SortByColorType1ElementActivator::Awake()
{
    if (!targetGraphic) targetGraphic = GetComponent<engine::Image>();
}

void SortByColorType1ElementActivator::UpdateTargetGraphic(const std::shared_ptr<void>& picture)
{
    if (!targetGraphic || !Context().Family<SortByColorFamily>().settings.activatorTakesPictures) return;
    // The cast checks nothing, so the caller must pass a picture that really is an engine::Sprite.
    // The native size comes second because it depends on the new sprite.
    targetGraphic->SetSprite(std::static_pointer_cast<engine::Sprite>(picture));
    targetGraphic->SetNativeSize();
}

engine::SceneObject* SortByColorType1ElementActivator::HandlerObject()
{
    engine::Transform* self = GetTransform();
    return self->ChildCount() > 0 ? self->GetChild(0)->GetSceneObject() : nullptr;
}

void SortByColorType1ElementActivator::PlayDropEffect()
{
    engine::Transform* self = GetTransform();
    // The tweens act on the transform and the image, not on this component, which Activate
    // destroys right after starting them.
    engine::DOScale(self, 0.35f, duration);
    engine::DOLocalMove(self, {0, -100, 0}, 0.3f);
    if (targetGraphic) engine::DOFade(targetGraphic.Get(), 0.0f, 0.8f);
}

engine::SceneObject* SortByColorType3ElementActivator::HandlerObject()
{
    // A handler on the piece's own object is passed over: Activate destroys what is returned here,
    // and that would take the whole piece.
    for (auto* handler : GetSceneObject()->GetComponentsInChildren<Toolkit::BaseHandler>(true))
        if (handler->GetSceneObject() != GetSceneObject()) return handler->GetSceneObject();
    return nullptr;
}

void SortByColorType3ElementActivator::PlayDropEffect()
{
    if (onceAction) onceAction->Activate();
    else engine::Log::Warning("\"" + Name() + "\": no drop effect");
}

} // namespace GameContents::SortByColor
