/*
 * Moves a canvas piece with the pointer and runs its drop as detached tasks. The begin, release
 * and tap handlers return without waiting; a drop task awaits the piece's animation, then
 * OnEndDragPostProcess frees the piece for the next drag. Because a piece can be destroyed during
 * an await, the drop tasks hold a Ref to it and touch its members afterwards only if it is still
 * there. A static reference shared by the canvas pieces names the one in hand.
 */
#include "GameContents/kits/game_controller_base/DragAndDropUIAsyncSystem.h"

#include "GameContents/kits/game_controller_base/GameControllerBase.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace GameContents::GameControllerKit {

namespace {
engine::Ref<DragAndDropUIAsyncSystem>& CurrentCanvasPiece()
{
    static engine::Ref<DragAndDropUIAsyncSystem> current;
    return current;
}
} // namespace

DragAndDropUIAsyncSystem* DragAndDropUIAsyncSystem::CurrentDraggingObject() { return CurrentCanvasPiece().Get(); }

void DragAndDropUIAsyncSystem::Awake()
{
    CurrentCanvasPiece() = nullptr;
    _transform = dynamic_cast<engine::RectTransform*>(GetTransform());
    TakeOwnParts();
    // The interface is not a component type, so the search casts each component and keeps the
    // first match as a Component reference; Animations casts it back on use.
    for (auto* c : GetSceneObject()->GetComponents<engine::Component>())
        if (dynamic_cast<IAsyncDropAnimations*>(c)) {
            _animations = c;
            break;
        }
}

void DragAndDropUIAsyncSystem::Start()
{
    if (auto* controller = GameControllerBase::Instance())
        canvasTransform = dynamic_cast<engine::RectTransform*>(controller->GetTransform());
    TakeMainCamera();
}

void DragAndDropUIAsyncSystem::OnDestroy()
{
    if (CurrentCanvasPiece().Get() == this) CurrentCanvasPiece() = nullptr;
}

IAsyncDropAnimations* DragAndDropUIAsyncSystem::Animations() const
{
    return _animations ? dynamic_cast<IAsyncDropAnimations*>(_animations.Get()) : nullptr;
}

void DragAndDropUIAsyncSystem::OnPointerDown(engine::PointerEventData&)
{
    if (auto* animations = Animations()) animations->OnItemTouched();
}

void DragAndDropUIAsyncSystem::OnBeginDrag(engine::PointerEventData& eventData)
{
    // _isDragging stays set until the drop animation has ended, so a piece on its way home cannot
    // be picked up.
    if (!active || _isDragging || locked) {
        CancelDrag(eventData);
        return;
    }
    BeginDrag(eventData).Forget();
}

engine::Task<> DragAndDropUIAsyncSystem::BeginDrag(engine::PointerEventData& eventData)
{
    CurrentCanvasPiece() = this;
    BeginDragState();
    if (auto* animations = Animations()) {
        auto begun = animations->OnBeginDrag(eventData);
        co_await begun;
    }
}

void DragAndDropUIAsyncSystem::OnDrag(engine::PointerEventData& eventData)
{
    if (!active || locked) {
        CancelDrag(eventData);
        return;
    }
    auto* canvas = canvasTransform.Get();
    // With no canvas, or when the screen point cannot be converted, the piece stays where it is.
    if (!canvas) return;
    engine::Vector2 local;
    const engine::Vector3 screen = engine::Input::MousePosition();
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, {screen.x, screen.y}, _mainCamera.Get(),
                                                                          local))
        return;
    // Going through the canvas's own space with z 0 puts the point on the canvas plane;
    // _dragOffset then keeps the grip where the piece was first held.
    const engine::Vector3 world = canvas->TransformPoint(engine::Vector3(local.x, local.y, 0));
    GetTransform()->SetPosition(world + _dragOffset);
}

void DragAndDropUIAsyncSystem::OnEndDrag(engine::PointerEventData& eventData)
{
    if (!active || locked) {
        CancelDrag(eventData);
        return;
    }
    engine::SceneObject* target = eventData.pointerCurrentRaycast.sceneObject.Get();
    ProceedMoveResult(PredictMoveResult(target), target);
}

void DragAndDropUIAsyncSystem::OnPointerClick(engine::PointerEventData& eventData)
{
    // active is left unchecked: a piece landed with deactivateSelf is inactive, and this tap is
    // what can send it home.
    if (locked) return;
    Tap(eventData).Forget();
}

engine::Task<> DragAndDropUIAsyncSystem::Tap(engine::PointerEventData& eventData)
{
    auto* animations = Animations();
    if (!animations) co_return;
    engine::Ref<DragAndDropUIAsyncSystem> self(this);
    auto tapped = animations->OnPointerClick(eventData);
    const bool wentHome = co_await tapped;
    // A tap that sent nothing home leaves a landed piece inactive.
    if (self && wentHome && deactivateSelf) active = true;
}

engine::Task<> DragAndDropUIAsyncSystem::DoRightCondition(engine::Ref<engine::Transform> target)
{
    engine::Ref<DragAndDropUIAsyncSystem> self(this);
    if (auto* animations = Animations()) {
        auto landed = animations->StartExecuteRightActionAnimation(target);
        co_await landed;
    }
    if (!self) co_return;
    // Has to come before the destroySelf branch: it turns the graphic's hits back on, and that
    // branch turns them off again.
    OnEndDragPostProcess();
    if (deactivateSelf) active = false;
    if (destroySelf) {
        if (_image) _image->SetRaycastTarget(false);
        engine::Object::Destroy(this);
    }
}

engine::Task<> DragAndDropUIAsyncSystem::DoWrongCondition(engine::Ref<engine::Transform> target)
{
    engine::Ref<DragAndDropUIAsyncSystem> self(this);
    if (auto* animations = Animations()) {
        auto back = animations->StartExecuteWrongActionAnimation(_originalLocalPosition, target);
        co_await back;
    }
    if (self) OnEndDragPostProcess();
}

engine::Task<> DragAndDropUIAsyncSystem::DoMissDrag()
{
    engine::Ref<DragAndDropUIAsyncSystem> self(this);
    if (auto* animations = Animations()) {
        auto back = animations->StartExecuteMissActionAnimation(_originalLocalPosition);
        co_await back;
    }
    if (self) OnEndDragPostProcess();
}

void DragAndDropUIAsyncSystem::OnEndDragPostProcess()
{
    EndDragState();
    CurrentCanvasPiece() = nullptr;
}

} // namespace GameContents::GameControllerKit
