/*
 * Carries a piece from press through drag to release, with the path chosen by the form in the
 * settings. An initialiser fills the piece and leaves it untouchable until it is made
 * interactable. A press raises the start notification and turns the piece's raycasts off, so that
 * containers beneath it can be hit. A release raises the end and flies the piece to its start
 * position, and the late end follows on landing. Some forms can instead be taken by a container in
 * mid-drag, which sets _dragedOverSlot. Tween callbacks hold a Ref and test it, because the piece
 * may be gone when they run.
 */
#include "GameContents/kits/sort_by_type_kit/ItemDragView.h"

#include "GameContents/kits/catch_base/AnimationTweenController.h"
#include "GameContents/kits/catch_base/Parts.h"
#include "GameContents/kits/catch_base/Pool.h"
#include "GameContents/kits/sort_by_type_kit/ClassWide.h"
#include "GameContents/kits/sort_by_type_kit/RigboneView.h"
#include "GameContents/kits/sort_by_type_kit/SlotView.h"
#include "GameContents/kits/sort_by_type_kit/SortByTypeSettings.h"
#include "GameContents/kits/sort_by_type_kit/Words.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/assets/Prefab.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

#include <cmath>
#include <vector>

namespace GameContents::SortByTypeKit {

// Looked up through the context on each call, so it needs a piece that belongs to a module;
// PressClipField tests for that first.
const SortByTypeSettings& ItemDragView::Settings() { return Context().Profile().families.Get<SortByTypeSettings>(); }

const char* ItemDragView::PressClipField()
{
    // A piece made outside any module reads the family's default name.
    return HasContext() ? Settings().pressClipField : SortByTypeSettings{}.pressClipField;
}

// The three notifications carry the piece's transform: start on a press, end when it is let go or
// taken by a container, late end when its return flight lands or Disable cuts the round short.
void ItemDragView::RaiseStart() { Context().drag.ActionGetOnStartDrag.Raise(GetTransform()); }
void ItemDragView::RaiseEnd() { Context().drag.ActionGetOnEndDrag.Raise(GetTransform()); }
void ItemDragView::RaiseLateEnd() { Context().drag.ActionGetOnLateEndDrag.Raise(GetTransform()); }

// Both failures come back as null after a warning, so the caller has to test the result before it
// initialises the piece.
ItemDragView* ItemDragView::SpawnFrom(CatchBase::Pool* pool, engine::Transform* parent)
{
    if (!pool) {
        engine::Log::Warning("[ItemDragView] no item pool");
        return nullptr;
    }
    auto* item = pool->SetPool().Spawn<ItemDragView>(parent, false, true);
    if (!item) engine::Log::Warning("[ItemDragView] the item template has no drag item");
    return item;
}

void ItemDragView::Init(int id, std::function<void()> stopHint, std::function<void()> startHint)
{
    _id = id;
    _stopHint = std::move(stopHint);
    _startHint = std::move(startHint);
    _interactable = false;
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

// The local scale at this moment becomes the rest size that a press enlarges and a release
// restores, so the piece must not be in the middle of a scale tween here.
void ItemDragView::Init(std::string id, std::shared_ptr<engine::Sprite> picture, engine::AudioClipPtr word,
                        CatchBase::HintController* hint)
{
    _textId = std::move(id);
    if (auto* image = imageItem.Get()) {
        image->SetSprite(std::move(picture));
        image->SetNativeSize();
    }
    _onTouch = std::move(word);
    _hint = hint;
    _interactable = false;
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    const auto s = GetTransform()->LocalScale();
    _scale = {s.x, s.y};
}

// Builds on the card initialiser with no timed hint, then replaces the scale that one recorded
// with the configured rest scale.
void ItemDragView::Init(std::string id, std::shared_ptr<engine::Sprite> picture, engine::AudioClipPtr word,
                        std::function<void()> stopHint, std::function<void()> startHint)
{
    Init(std::move(id), std::move(picture), std::move(word), nullptr);
    // Disable leaves this form's picture at alpha 0, so a reused piece would stay invisible
    // without this.
    if (auto* image = imageItem.Get()) image->SetColor(engine::Color::White());
    _stopHint = std::move(stopHint);
    _startHint = std::move(startHint);
    _isHold = false;
    _dragedOverSlot = false;
    const float rest = Settings().restScale;
    _scale = {rest, rest};
    GetTransform()->SetLocalScale({rest, rest, 0});
}

namespace {
using Form = SortByTypeSettings::ItemForm;

// True for the forms whose pointer events go to PressOwnForm, DragOwnForm and ReleaseOwnForm; the
// others are handled inside the pointer handlers themselves.
bool OwnForm(Form form) { return form == Form::Plate || form == Form::Figure || form == Form::Jump; }

void ShowNative(engine::Image* image, std::shared_ptr<engine::Sprite> sprite)
{
    if (!image) return;
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
}
} // namespace

void ItemDragView::InitOnPlate(std::string id, std::shared_ptr<engine::Sprite> picture, std::shared_ptr<engine::Sprite> plate,
                               std::function<void()> stopHint, std::function<void()> startHint)
{
    _stopHint = std::move(stopHint);
    _startHint = std::move(startHint);
    _textId = std::move(id);
    ShowNative(imageItem.Get(), std::move(picture));
    ShowNative(bgItem.Get(), std::move(plate));
    // The size that Pulse returns to on each press of this form.
    _selfScale = GetTransform()->LocalScale();
    _parent = GetTransform()->Parent();
    // A reused item may still have the plate that an earlier press faded to 0; the colour is kept
    // and only the alpha is reset.
    if (auto* image = bgItem.Get()) image->SetColor({image->Color().r, image->Color().g, image->Color().b, 1});
    // Undoes Block, which an earlier use of the item may have called.
    if (auto* image = imageItem.Get()) image->SetRaycastTarget(true);
    _interactable = false;
    _dragedOverSlot = false;
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void ItemDragView::InitWithFigure(std::string id, const std::shared_ptr<engine::Prefab>& figure, bool mirror,
                                  std::function<void()> stopHint, std::function<void()> startHint)
{
    _stopHint = std::move(stopHint);
    _startHint = std::move(startHint);
    _textId = std::move(id);
    // A reused item does not keep the figure of its last kind.
    if (auto* old = _rigboneView.Get()) engine::Object::Destroy(old->GetSceneObject());
    // Cleared before the new figure is made, so that a missing or unsuitable template leaves
    // Figure() null instead of pointing at the old one.
    _rigboneView = nullptr;
    engine::SceneObject* made = figure ? figure->Instantiate(GetTransform()) : nullptr;
    if (made) {
        made->SetActive(true);
        _rigboneView = made->GetComponent<RigboneView>();
    }
    // Reached both when there is no template and when its instance has no RigboneView; the piece
    // stays usable but has no figure.
    if (!_rigboneView) engine::Log::Warning("[ItemDragView] " + _textId + ": its figure template makes no figure");
    if (mirror && made) Mirror(made->GetTransform());
    _interactable = false;
    _dragedOverSlot = false;
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    const auto s = GetTransform()->LocalScale();
    _scale = {s.x, s.y};
}

void ItemDragView::InitJumping(std::string id, std::shared_ptr<engine::Sprite> picture, std::shared_ptr<engine::Sprite> plate,
                               float offsetY)
{
    _textId = std::move(id);
    ShowNative(imageItem.Get(), std::move(picture));
    ShowNative(bgItem.Get(), std::move(plate));
    _parent = GetTransform()->Parent();
    // Kept in the cell's local space: Jump converts it to a world point and MoveToZeroWithOffset
    // uses it as a local position.
    _cellOffset = {0, offsetY, 0};
    if (auto* image = bgItem.Get()) image->SetColor({image->Color().r, image->Color().g, image->Color().b, 1});
    _interactable = false;
    _dragedOverSlot = false;
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    const auto s = GetTransform()->LocalScale();
    _scale = {s.x, s.y};
}

namespace {
// Still in the air, the piece goes under its cell (the drag layer hears it).
engine::Routine HandToCell(engine::Ref<engine::Transform> piece, engine::Ref<engine::Transform> cell,
                           std::weak_ptr<Toolkit::ModuleContext> module)
{
    // Half of the 0.3 s flight that Jump starts. The piece, the cell and the module are tested
    // only after the wait, as each may disappear during it.
    co_await engine::WaitForSeconds{0.15f};
    auto m = module.lock();
    if (m && piece && cell) m->drag.ActionGetOnLateEndDragWithAnotherParent.Raise(piece.Get(), cell.Get());
}
} // namespace

RigboneView* ItemDragView::Figure() const { return _rigboneView.Get(); }

// The limit itself does not count as a drop: pressed at (100, 100) and now at (106, 108), the
// piece has moved exactly 10 and the answer is false. The press position is recorded by the plate
// form alone.
bool ItemDragView::CanDrop() const { return (GetTransform()->Position() - _pressPosition).Magnitude() > 10.0f; }

void ItemDragView::Block()
{
    if (auto* image = imageItem.Get()) image->SetRaycastTarget(false);
}

engine::Tween ItemDragView::FadePlate(float alpha)
{
    auto* plate = bgItem.Get();
    if (!plate) return {};
    // Two fades running at once would both write the plate's alpha. The new handle is kept so that
    // the next fade can replace it and StopAlpha can pause it.
    if (_colorTweenerCore.IsActive()) _colorTweenerCore.Kill();
    _colorTweenerCore = engine::DOFade(plate, alpha, 0.1f);
    return _colorTweenerCore;
}

void ItemDragView::Jump(engine::Transform* cell, std::function<void()> callback)
{
    if (!cell) {
        engine::Log::Warning("[ItemDragView] " + _textId + " has no cell to jump into");
        // The callback runs even without a cell, so a caller waiting for the landing is not left
        // hanging.
        if (callback) callback();
        return;
    }
    // Converts the offset to world space: for an unrotated, unscaled cell at (200, 50) and an
    // offset of 30, the piece lands at (200, 80).
    const engine::Vector3 target = cell->TransformPoint(_cellOffset);
    // Held weakly so that a running jump does not keep the module alive; once the module is gone
    // the block is simply not raised.
    std::weak_ptr<Toolkit::ModuleContext> module = ContextPtr();
    auto block = [module](bool on) {
        if (auto m = module.lock()) m->Family<SortByTypeClassWide>().EventBlock.Raise(on);
    };
    engine::Ref<ItemDragView> self = this;
    // Its own completion takes the place of the jump's: the stage releases the block.
    CatchBase::AnimationTweenController::JumpMoveTransform(GetTransform(), target, 0.3f, block)
        .OnComplete([self, callback = std::move(callback)] {
            // The fade needs the piece, but the callback runs whether or not the piece still
            // exists.
            if (auto* item = self.Get()) item->FadePlate(0);
            if (callback) callback();
        });
    StartRoutine(HandToCell(GetTransform(), cell, module));
}

void ItemDragView::Wrong()
{
    engine::Ref<ItemDragView> self = this;
    // The jumping form loses its plate on a press, so a rejection has to bring it back.
    const bool plate = Settings().item == Form::Jump;
    Wobble().OnComplete([self, plate] {
        auto* item = self.Get();
        if (!item) return;
        if (plate) item->FadePlate(1);
        // No completion is passed, so this flight raises no late end. The piece becomes touchable
        // as the flight starts, not when it lands.
        item->MoveToStart({});
        item->SetInteractable(true);
    });
}

// The target is local to the parent, so the piece must already sit under its holder when this is
// called.
engine::Tween ItemDragView::MoveToZeroWithOffset(std::function<void()> onComplete)
{
    auto tween = engine::DOLocalMove(GetTransform(), _cellOffset, 0.5f);
    if (onComplete) tween.OnComplete(std::move(onComplete));
    return tween;
}

// The size is the absolute scale to come back to, not a factor: 0.8 grows to 0.84 and then returns
// to 0.8. The sequence runs the two steps one after the other.
void ItemDragView::Pulse(engine::Vector3 size)
{
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::DOScale(GetTransform(), engine::Vector3{1.05f * size.x, 1.05f * size.y, size.z}, 0.1f));
    sequence.Append(engine::DOScale(GetTransform(), size, 0.1f));
}

void ItemDragView::StartReturn()
{
    engine::Ref<ItemDragView> self = this;
    // The handle is kept so that StopAlpha can pause the flight when the piece is pressed or
    // judged before it lands.
    _moveToStartTween = MoveToStart([self] {
        if (auto* p = self.Get()) p->RaiseLateEnd();
    });
}

void ItemDragView::PressOwnForm(engine::PointerEventData& eventData)
{
    if (!_interactable) return;
    const Form form = Settings().item;
    const engine::Vector3 at = GetTransform()->Position();
    if (form == Form::Plate) {
        if (_stopHint) _stopHint();
        if (_tween.IsActive() && !_tween.IsComplete()) _tween.Kill(true);
        // A return flight still running would pull the piece away from the pointer, and a running
        // fade would compete with the one started below.
        StopAlpha();
        _pressPosition = at;
        RaiseStart();
        if (getItemClip) engine::SoundManager::PlayUISound(getItemClip);
        FadePlate(0);
        Pulse(_selfScale);
    } else {
        if (form == Form::Figure && _stopHint) _stopHint();
        if (form == Form::Jump) _offset = {at.x - eventData.position.x, at.y - eventData.position.y, at.z};
        if (getItemClip) engine::SoundManager::PlayUISound(getItemClip);
        if (form == Form::Figure) _offset = {at.x - eventData.position.x, at.y - eventData.position.y, at.z};
        // Has to come before Pulse, whose scale tweens target the same transform and would be
        // killed too.
        engine::Tweens::KillTarget(GetTransform());
        RaiseStart();
        if (form == Form::Jump) FadePlate(0);
        Pulse({_scale.x, _scale.y, 0});
    }
    // While held, the piece lies under the pointer and would hide the container from the raycast;
    // the release or the taking container path turns this back on.
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
}

void ItemDragView::DragOwnForm(engine::PointerEventData& eventData)
{
    if (!_interactable) return;
    if (Settings().item == Form::Plate) {
        // Its pivot follows the pointer.
        GetTransform()->SetPosition({eventData.position.x, eventData.position.y, 0});
        return;
    }
    // The offset from the press keeps the grabbed point under the pointer: a piece at (300, 200)
    // pressed at (310, 190) stores (-10, 10), so a pointer at (400, 300) puts it at (390, 310).
    // The z is the piece's own, not a difference.
    GetTransform()->SetPosition({eventData.position.x + _offset.x, eventData.position.y + _offset.y, _offset.z});
    const engine::Vector3 mouse = engine::Input::MousePosition();
    // The raycast that follows reads its point from the event, so the current mouse position is
    // written there first.
    eventData.position = {mouse.x, mouse.y};
    TakenBySlotUnder(eventData);
}

// Goes through the hits in the order the event system returns them and stops at the first
// container that accepts the piece.
bool ItemDragView::TakenBySlotUnder(engine::PointerEventData& eventData)
{
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(eventData, hits);
    const std::string& own = GetSceneObject()->Name();
    for (auto& hit : hits) {
        engine::SceneObject* object = hit.sceneObject.Get();
        // The held piece can be among the hits; it is recognised by name, so other objects with
        // the same name are passed over as well.
        if (!object || object->Name() == own) continue;
        auto* slot = object->GetComponent<SlotView>();
        if (!slot || !slot->Takes(*this)) continue;
        // Set before the drop, so that the release that comes later finds it and leaves the piece
        // to its container.
        _dragedOverSlot = true;
        // The end is raised and raycasts are restored before the drop, so the container receives a
        // piece that has already been let go.
        RaiseEnd();
        if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
        slot->Drop(eventData);
        return true;
    }
    return false;
}

void ItemDragView::ReleaseOwnForm()
{
    const Form form = Settings().item;
    if (form == Form::Plate) {
        if (!_interactable) return;
        if (_startHint) _startHint();
        RaiseEnd();
        if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
        FadePlate(1);
        StartReturn();
        return;
    }
    // Taken by its slot as it was dragged over it: the release has nothing left to do.
    if (_dragedOverSlot) return;
    // Done even for a piece that became untouchable while held, so that it is put down properly;
    // only a touchable one flies back.
    RaiseEnd();
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
    if (!_interactable) return;
    if (form == Form::Figure && _startHint) _startHint();
    if (form == Form::Jump) FadePlate(1);
    StartReturn();
}

// Raises the late end directly, as no return flight is started here to do it. The word card snaps
// to its rest size and turns transparent at once, while the other forms ease back in 0.1 s.
void ItemDragView::Disable()
{
    if (Settings().item == SortByTypeSettings::ItemForm::WordCard) {
        _isHold = false;
        _interactable = false;
        RaiseLateEnd();
        if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
        GetTransform()->SetLocalScale({_scale.x, _scale.y, 0});
        if (auto* image = imageItem.Get()) image->SetColor({1, 1, 1, 0});
        return;
    }
    _interactable = false;
    RaiseLateEnd();
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
    engine::DOScale(GetTransform(), engine::Vector3{_scale.x, _scale.y, 0}, 0.1f);
}

// Flies in world space to the point last given to SetNewStartPosition, so that has to be set
// before the piece can be released.
engine::Tween ItemDragView::MoveToStart(std::function<void()> onComplete)
{
    auto tween = engine::DOMove(GetTransform(), _startPosition, Settings().returnFlight);
    if (onComplete) tween.OnComplete(std::move(onComplete));
    return tween;
}

// The parent's world position is read once, when the flight starts; a parent that moves afterwards
// is not followed.
engine::Tween ItemDragView::MoveToZero(std::function<void()> onComplete)
{
    auto* parent = GetTransform()->Parent();
    auto tween = engine::DOMove(GetTransform(), parent ? parent->Position() : engine::Vector3{}, 0.5f);
    if (onComplete) tween.OnComplete(std::move(onComplete));
    return tween;
}

// Besides pausing the flight, this pauses the plate's fade, and for the figure and jumping forms
// it clears _interactable, which makes further drag events return at once.
void ItemDragView::StopAlpha()
{
    if (_moveToStartTween.IsActive()) _moveToStartTween.Pause();
    const Form form = Settings().item;
    if ((form == Form::Plate || form == Form::Jump) && _colorTweenerCore.IsActive()) _colorTweenerCore.Pause();
    // The figure and jumping forms are judged from here on.
    if (form == Form::Figure || form == Form::Jump) _interactable = false;
}

engine::Sequence ItemDragView::Wobble()
{
    const auto& s = Settings();
    return CatchBase::AnimationTweenController::ShakeTransform(GetTransform(), s.wobbleFirst, s.wobbleMiddle, s.wobbleLast);
}

void ItemDragView::OnPointerDown(engine::PointerEventData& eventData)
{
    if (OwnForm(Settings().item)) {
        PressOwnForm(eventData);
        return;
    }
    if (!_interactable) return;
    if (Settings().item == SortByTypeSettings::ItemForm::Card) {
        RaiseStart();
        if (auto* hint = _hint.Get()) hint->DisableHint();
        SpeakWord(_onTouch, _audioId);
        const engine::Vector3 at = GetTransform()->Position();
        _offset = {at.x - eventData.position.x, at.y - eventData.position.y, at.z};
        // A press stops a flight where the card is.
        engine::Tweens::KillTarget(GetTransform());
        // Started after the kill above, which would otherwise stop this tween too, since both
        // target the piece's transform.
        engine::DOScale(GetTransform(), engine::Vector3{1.05f * _scale.x, 1.05f * _scale.y, 0}, 0.1f);
        if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
        return;
    }
    if (Settings().item == SortByTypeSettings::ItemForm::WordCard) {
        _isHold = true;
        if (_stopHint) _stopHint();
        RaiseStart();
        SpeakInterfaceWord(_onTouch, _audioId);
        engine::Tweens::KillTarget(GetTransform());
        const engine::Vector3 at = GetTransform()->Position();
        _offset = {at.x - eventData.position.x, at.y - eventData.position.y, at.z};
        // The word card rests at the configured scale and is shown at full size while held; its
        // release shrinks it again.
        engine::DOScale(GetTransform(), engine::Vector3{1, 1, 1}, 0.3f);
        if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
        return;
    }
    // The remaining form uses the fixed scales 1.05 and 1 and does not read _scale.
    _isHold = true;
    if (_stopHint) _stopHint();
    engine::DOScale(GetTransform(), 1.05f, 0.1f);
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
    const engine::Vector3 at = GetTransform()->Position();
    _offset = {at.x - eventData.position.x, at.y - eventData.position.y, at.z};
    RaiseStart();
    if (getItemClip) engine::SoundManager::PlayUISound(getItemClip);
}

void ItemDragView::OnDrag(engine::PointerEventData& eventData)
{
    if (OwnForm(Settings().item)) {
        DragOwnForm(eventData);
        return;
    }
    if (Settings().item == SortByTypeSettings::ItemForm::Card) {
        // The card is only moved here; it does not look for a container while it is being dragged.
        if (_interactable)
            GetTransform()->SetPosition({eventData.position.x + _offset.x, eventData.position.y + _offset.y, _offset.z});
        return;
    }
    if (!_isHold) return;
    if (Settings().item == SortByTypeSettings::ItemForm::WordCard) {
        if (!_interactable) return;
        GetTransform()->SetPosition({eventData.position.x + _offset.x, eventData.position.y + _offset.y, _offset.z});
    } else if (_interactable) {
        GetTransform()->SetPosition({eventData.position.x + _offset.x, eventData.position.y + _offset.y, _offset.z});
        const engine::Vector3 mouse = engine::Input::MousePosition();
        eventData.position = {mouse.x, mouse.y};
    }
    // The setting is tested first, so no raycast is made on drags where a container may not take
    // the piece in passing.
    if (!Settings().takenOnDragOver || !TakenBySlotUnder(eventData)) return;
    // The release that follows reaches neither the piece nor a drop target.
    eventData.pointerDrag = nullptr;
    eventData.pointerClick = nullptr;
    eventData.eligibleForClick = false;
    eventData.SetPointerPress(nullptr);
}

namespace {
engine::Routine ReleaseHold(engine::Ref<ItemDragView> piece, float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    if (auto* p = piece.Get()) p->SetHold(false);
}
} // namespace

void ItemDragView::OnPointerUp(engine::PointerEventData&)
{
    if (OwnForm(Settings().item)) {
        ReleaseOwnForm();
        return;
    }
    if (Settings().item == SortByTypeSettings::ItemForm::Card) {
        // Restored before the test below, so a card made untouchable while held can still be hit
        // by raycasts again.
        if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
        if (!_interactable) return;
        if (auto* hint = _hint.Get()) hint->EnableHint();
        RaiseEnd();
        engine::DOScale(GetTransform(), engine::Vector3{_scale.x, _scale.y, 0}, 0.1f);
        engine::Ref<ItemDragView> self = this;
        _moveToStartTween = MoveToStart([self] {
            if (auto* p = self.Get()) p->RaiseLateEnd();
        });
        return;
    }
    if (Settings().item == SortByTypeSettings::ItemForm::WordCard) {
        // An untouchable word card needs nothing more here when Disable made it so, because
        // Disable has already cleared the hold and restored its raycasts.
        if (!_interactable) return;
        _isHold = false;
        if (_startHint) _startHint();
        engine::DOScale(GetTransform(), engine::Vector3{_scale.x, _scale.y, 0}, 0.3f);
        RaiseEnd();
        if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
        engine::Ref<ItemDragView> self = this;
        _moveToStartTween = MoveToStart([self] {
            if (auto* p = self.Get()) p->RaiseLateEnd();
        });
        return;
    }
    // The hold outlasts the release by the configured window, so IsHold still answers true to a
    // container that asks just after the pointer is up.
    StartRoutine(ReleaseHold(this, Settings().heldWindow));
    RaiseEnd();
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
    if (!_interactable) return;
    if (_startHint) _startHint();
    engine::DOScale(GetTransform(), 1.0f, 0.1f);
    engine::Ref<ItemDragView> self = this;
    _moveToStartTween = MoveToStart([self] {
        if (auto* p = self.Get()) p->RaiseLateEnd();
    });
}

} // namespace GameContents::SortByTypeKit
