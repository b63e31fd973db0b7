/*
 * Aims at the touch point, fires copies of the loaded ball and brings that ball back for the next
 * shot. A finished reload sets canFire and a shot clears it, so the next shot has to wait for the
 * ball. Reloads start from Init, from LoadBall and at the end of a shot's recoil; `_reload` holds
 * the latest, and the one before is stopped first.
 */
#include "GameContents/kits/sort_by_color/GunBehaviour.h"

#include "GameContents/kits/sort_by_color/SortByColorFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"


namespace GameContents::SortByColor {

using Toolkit::GameUtility;

namespace {
bool ReloadsOnce(GunBehaviour& gun) { return gun.Context().Family<SortByColorFamily>().settings.gunReloadsOnce; }
} // namespace

void GunBehaviour::Init()
{
    if (ReloadsOnce(*this)) {
        if (initialized) return;
        initialized = true;
    }
    // Keeps a reload still in its delay from waking later and moving the ball a second time.
    StopRoutine(_reload);
    _reload = StartRoutine(Reloading());
}

// Nothing calls it; it leaves the gun as it is.
void GunBehaviour::Disable() {}

void GunBehaviour::LoadBall(const Ball& ball)
{
    if (!ballBlueprint) return;
    ballBlueprint->SetData(ball);
    if (ReloadsOnce(*this)) {
        // The ball in the gun takes the new colours where it stands.
        Init();
        return;
    }
    StopRoutine(_reload);
    _reload = StartRoutine(Reloading());
}

engine::Routine GunBehaviour::Reloading()
{
    engine::Ref<GunBehaviour> self(this);
    if (!ballBlueprint) co_return;
    engine::Transform* ball = ballBlueprint->GetTransform();
    // A load that starts while another runs takes the ball over; a gun already ready stays ready.
    engine::Tweens::KillTarget(ball, false);
    ball->SetLocalPosition(ballBlueprintAtStartLoad);
    co_await engine::WaitForSeconds{delay};
    if (!self || !ballBlueprint) co_return;
    engine::DOLocalMove(ball, ballBlueprintLoaded, loadingTime).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (!self) return;
        GameUtility::PlayAudioClip2D(self->Context(), self->loading);
        self->canFire = true;
    });
}

void GunBehaviour::LookAtMouse()
{
    if (lookOut) return;
    GetTransform()->LookAt(GetTouchPointAsWorldPoint(), {0, 0, 1});
}

void GunBehaviour::Fire()
{
    if (lookOut || !canFire || !ballBlueprint) return;
    // Cleared at once, so another release during the recoil or the reload does nothing.
    canFire = false;
    GameUtility::PlayAudioClip2D(Context(), strike);
    const engine::Vector3 p = GetTouchPointAsWorldPoint();
    engine::Transform* loaded = ballBlueprint->GetTransform();
    const engine::Vector3 from = loaded->Position();
    engine::SceneObject* copy = Context().InstantiateOwned(ballBlueprint->GetSceneObject(), ballHolder.Get());
    if (copy) {
        // The copy hangs under ballHolder, so it is put at the loaded ball's place in world units.
        copy->GetTransform()->SetPosition(from);
        if (auto* shot = copy->GetComponent<BallBehaviour>()) ballBlueprint->SetData(*shot);
        engine::Vector2 d{p.x - from.x, p.y - from.y};
        // A touch on the ball itself gives no direction; the zero vector avoids dividing by almost
        // nothing and leaves the shot where it is.
        d = d.Magnitude() > 0.00001f ? d.Normalized() : engine::Vector2{0, 0};
        // From (0, 0) towards (30, 40) the direction is (0.6, 0.8), so a length of 1000 ends the
        // flight at (600, 800).
        const engine::Vector3 end{from.x + d.x * length, from.y + d.y * length, 0};
        engine::DOMove(copy->GetTransform(), end, movingTime).SetEase(engine::Ease::Linear);
    }
    engine::Ref<GunBehaviour> self(this);
    // Recoil and reload follow even when no copy was made; without them canFire would stay false.
    engine::DOLocalMove(loaded, ballBlueprintInAStrike, fireTime).OnComplete([self] {
        if (!self) return;
        self->StopRoutine(self->_reload);
        self->_reload = self->StartRoutine(self->Reloading());
    });
}

} // namespace GameContents::SortByColor

namespace GameContents::SortByColor {

void GunBehaviour::OnPointerDown(engine::PointerEventData& eventData)
{
    if (!UsesUiPointer()) return;
    _heldPointer = eventData.position;
    LookAtMouse();
}

void GunBehaviour::OnDrag(engine::PointerEventData& eventData)
{
    // Without a press first there is no held finger, and the drag is ignored.
    if (!UsesUiPointer() || !_heldPointer) return;
    _heldPointer = eventData.position;
    LookAtMouse();
}

void GunBehaviour::OnPointerUp(engine::PointerEventData& eventData)
{
    if (!UsesUiPointer() || !_heldPointer) return;
    _heldPointer = eventData.position;
    Fire();
    // Let go only after Fire, so the held position is still set while the shot takes its aim.
    _heldPointer.reset();
}

} // namespace GameContents::SortByColor
