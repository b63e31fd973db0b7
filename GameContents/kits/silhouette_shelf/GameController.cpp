/*
 * Runs a drag-and-drop game in which items rise from below into shelf slots and are dragged onto
 * silhouettes, with spoken clips at the start and end. Start shuffles the items and launches
 * RoundSetup, which brings in the first batch and turns touch on. A press, drag and release then
 * pass through _dragItem to CheckDistance, which sends the item to Put, ActionWrong or MoveBack.
 * Put raises _round and, once its tweens finish, starts EndRound, which uses that count to bring
 * in the next batch or to run Closing. Since the form decides batch size, slots and final count,
 * SetForm has to come before Start.
 */
#include "GameContents/kits/silhouette_shelf/GameController.h"
#include "GameContents/kits/silhouette_shelf/ShelfParts.h"

#include "GameContents/kits/fill_the_row_base/RowKit.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

namespace GameContents::SilhouetteShelf {
namespace Row = FillTheRowBase;

namespace {

engine::Vector2 Planar(engine::Vector3 p) { return {p.x, p.y}; }

} // namespace

// _endRound is the value _round has after the last placement, not the number of placements.
// CheckScene counts one more than it, so 5 means six items, 4 means five and 2 means three.
void GameController::SetForm(ShelfForm form)
{
    _form = form;
    if (form == ShelfForm::TwoBatches) _endRound = 5;
    else if (form == ShelfForm::Ocean) _endRound = 4;
    else _endRound = 2;
}

// ThreeItems raises its whole list at once. The other forms raise three, and the rest wait for
// NextRound.
size_t GameController::FirstBatch() const { return _form == ShelfForm::ThreeItems ? _gameItems.size() : 3; }

// Only logs warnings; play goes on even when the scene is short.
void GameController::CheckScene() const
{
    // The scene is trusted content, but a short list must not end in a game that cannot end.
    const size_t needed = size_t(_endRound + 1);
    auto warn = [](const std::string& what) { engine::Log::Warning("[GameController] " + what); };
    if (_gameItems.size() < needed)
        warn("the scene has " + std::to_string(_gameItems.size()) + " items for " + std::to_string(needed) +
             " placements: the game cannot end");
    if (_silhouettes.size() < needed)
        warn("the scene has " + std::to_string(_silhouettes.size()) + " silhouettes for " + std::to_string(needed) +
             " items");
    const size_t slots = _form == ShelfForm::Ocean ? _gameItems.size() : std::min<size_t>(_gameItems.size(), 3);
    if (_shelfPositions.size() < slots)
        warn("the scene has " + std::to_string(_shelfPositions.size()) + " shelf slots for " + std::to_string(slots) +
             " items");
    for (const auto& item : _gameItems) {
        // A missing entry is skipped here because the border check and its message both
        // dereference the item.
        if (!item) {
            warn("an item of the scene is missing");
            continue;
        }
        if (HasBorder() && (!FillTheRowBase::ChildAt(item.Get(), "outline") || !FillTheRowBase::ChildAt(item.Get(), "shadow")))
            warn("the item " + item->Name() + " has no \"outline\" or \"shadow\" child");
    }
}

void GameController::Start()
{
    _repeat.Subscribe();
    engine::SoundManager::PlayMusic(bgMusic, 1.0f, true, false);
    EnableTouch(false);
    MeasureView();
    CheckScene();
    // The shuffle has to come before ListSetup, because _scales is matched to _gameItems by index.
    Row::ShuffleAnyIndex(_gameItems);
    ListSetup();
    StartRoutine(RoundSetup());
}

void GameController::ListSetup()
{
    _scales.clear();
    // A missing item still gets an entry, so that later indexes stay aligned with _gameItems.
    for (const auto& item : _gameItems) _scales.push_back(item ? item->GetTransform()->LocalScale().x : _scale);
}

// The delayed step hangs on the controller's own transform, the same one that Put and Closing hand
// to CancelSteps.
void GameController::Timer(float seconds, std::function<void()> then)
{
    Row::DelayedStepToOrigin(GetTransform(), seconds, std::move(then));
}

// Gives the place an item returns to after a failed drop. When the slot is missing it returns the
// current _initialPosition, so OnPointerDown then leaves that value as it was.
engine::Vector2 GameController::SlotOf(size_t itemIndex) const
{
    size_t slot = itemIndex;
    // A second-batch item rose into the slot its first-batch partner left.
    if (_form == ShelfForm::TwoBatches && itemIndex >= 3) slot = itemIndex - 3;
    if (slot >= _shelfPositions.size() || !_shelfPositions[slot]) return _initialPosition;
    return Planar(_shelfPositions[slot]->Position());
}

engine::Routine GameController::RoundSetup()
{
    if (auto* shelf = _shelf.Get()) {
        const float w = Row::SpriteSize(shelf).x;
        // Puts the shelf at the right side, slightly over the edge. With a _width of 20 and a
        // shelf 4 wide, x is 10 - 1.8 = 8.2, so a sprite centred on its position reaches to 10.2.
        shelf->GetTransform()->SetPosition({_width * 0.5f - 0.45f * w, 0, 0});
    }
    co_await engine::WaitForSeconds{0.5f};
    GameEventManager::TriggerShowIconMegafone();
    engine::SoundManager::PlayUISound(intro);
    // The timer and tween callbacks may run after the controller is gone, so they hold a Ref and
    // test it before use.
    engine::Ref<GameController> self = this;
    if (_form != ShelfForm::TwoBatches)
        Timer(1.2f * engine::ClipSeconds(intro), [self] {
            if (self) engine::SoundManager::PlayUISound(self->task);
        });
    // FirstBatch can answer 3 for a shorter list; the minimum keeps the loop inside _gameItems.
    const size_t count = std::min(FirstBatch(), _gameItems.size());
    for (size_t i = 0; i < count; ++i) {
        engine::SoundManager::PlaySound(appearSound);
        engine::SceneObject* item = _gameItems[i].Get();
        if (item && i < _shelfPositions.size() && _shelfPositions[i]) {
            const engine::Vector3 slot = _shelfPositions[i]->Position();
            // The item starts one view height below its slot, then rises straight up in 0.5 s.
            item->GetTransform()->SetPosition({slot.x, slot.y - _height, 0});
            // The first landing already enables touch, while later items, started 0.1 s apart, may
            // still be rising.
            engine::DOMove(item->GetTransform(), slot, 0.5f).SetEase(engine::Ease::InSine).OnComplete([self] {
                if (self) self->EnableTouch(true);
            });
            Row::AddFittedCollider(item);
        }
        co_await engine::WaitForSeconds{0.1f};
    }
    // Keeps the megaphone icon up until the speech is over. With three items, an intro of 2 s and
    // a task of 3 s, the task runs from 2.4 s to 5.4 s, and this wait ends at 0.3 + 2 + 3.6 = 5.9
    // s. TwoBatches schedules no task clip here, so it waits for the intro alone.
    co_await engine::WaitForSeconds{_form == ShelfForm::TwoBatches ? 1.2f * engine::ClipSeconds(intro)
                                                                   : engine::ClipSeconds(intro) + 1.2f * engine::ClipSeconds(task)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

engine::Routine GameController::NextRound()
{
    // Item 3 rises into slot 0, item 4 into slot 1, and so on. In TwoBatches, SlotOf makes the
    // same shift by 3, so the two must change together. Writing the test as a + 3 < size avoids
    // the unsigned wrap that size - 3 would give on a short list.
    for (size_t a = 0; a + 3 < _gameItems.size(); ++a) {
        engine::SceneObject* item = _gameItems[a + 3].Get();
        if (item && a < _shelfPositions.size() && _shelfPositions[a]) {
            const engine::Vector3 slot = _shelfPositions[a]->Position();
            item->GetTransform()->SetPosition({slot.x, slot.y - _height, 0});
            engine::DOMove(item->GetTransform(), slot, 0.5f).SetEase(engine::Ease::InSine);
            Row::AddFittedCollider(item);
        }
        co_await engine::WaitForSeconds{0.1f};
    }
    EnableTouch(true);
}

void GameController::OnPointerDown(engine::PointerEventData& eventData)
{
    engine::SoundManager::PlaySound(getSound);
    _isDrag = true;
    _dragItem = eventData.pointerCurrentRaycast.sceneObject;
    engine::SceneObject* item = _dragItem.Get();
    if (!item) return;
    // Draw order follows the state of the item: 20 while held, 15 once released, 12 when placed.
    // The outline stays one below its item at each stage.
    SetSpriteOrder(item, 20);
    if (HasBorder()) SetSpriteOrder(FillTheRowBase::ChildAt(item, "outline"), 19);
    for (size_t i = 0; i < _gameItems.size() && i < _scales.size(); ++i)
        if (_gameItems[i].Get() == item) {
            // Takes the scale stored at the start, not the present one, which a drag or an
            // unfinished tween may have changed. It must be set before OnTap, which uses it.
            _scale = _scales[i];
            break;
        }
    OnTap(item->GetTransform(), _scale, item->GetTransform()->EulerAngles().y);
    const size_t looked = _form == ShelfForm::ThreeItems ? std::min<size_t>(3, _gameItems.size()) : _gameItems.size();
    // The way back is taken from the slot, so catching an item while it is still gliding does not
    // move its home.
    for (size_t i = 0; i < looked; ++i)
        if (_gameItems[i].Get() == item) _initialPosition = SlotOf(i);
}

void GameController::OnTap(engine::Transform* item, float scale, float yRotation)
{
    Row::PressPop(item, scale, engine::Vector3{0, yRotation, 0});
}

void GameController::OnDrag(engine::PointerEventData&)
{
    engine::SceneObject* item = _dragItem.Get();
    // OnPointerDown sets _isDrag even when nothing was hit, so the item needs its own test.
    if (!_isDrag || !item) return;
    engine::DOScale(item->GetTransform(), {0.9f, 0.9f, 0}, 0.1f);
    engine::Vector3 world = engine::Input::MousePosition();
    if (auto* camera = _cam.Get()) world = camera->ScreenToWorldPoint(world);
    mousePosition = Planar(world);
    // The planar copy drops the camera's depth, and the item stays at z 0.
    item->GetTransform()->SetPosition({mousePosition.x, mousePosition.y, 0});
}

void GameController::OnPointerUp(engine::PointerEventData&)
{
    _isDrag = false;
    engine::SceneObject* item = _dragItem.Get();
    if (!item) return;
    SetSpriteOrder(item, 15);
    if (HasBorder()) SetSpriteOrder(FillTheRowBase::ChildAt(item, "outline"), 14);
    CheckDistance();
}

void GameController::CheckDistance()
{
    engine::SceneObject* item = _dragItem.Get();
    // The allowed distance is a share of the view height, so it grows and shrinks with the view.
    const Row::DropVerdict verdict = Row::JudgeDrop(_silhouettes, item, kDropShare * _height, Row::NameRule::Contains);
    if (verdict.kind == Row::DropVerdict::Kind::Nothing) return;
    // A fitting drop is placed, a wrong one wobbles before gliding back, and the remaining case
    // glides back with no wrong sound.
    if (verdict.kind == Row::DropVerdict::Kind::Fits) Put(verdict.target);
    else if (verdict.kind == Row::DropVerdict::Kind::Wrong) ActionWrong(item->GetTransform(), _initialPosition, _scale);
    else MoveBack(item->GetTransform(), _initialPosition, _scale);
}

void GameController::Put(engine::SceneObject* silhouette)
{
    engine::SceneObject* item = _dragItem.Get();
    if (!item || !silhouette) return;
    Row::CancelSteps(GetTransform());
    Row::PlacedSounds(putSound);
    // Counted at the drop, before the tweens, while EndRound reads it about 0.35 s later.
    ++_round;
    SetSpriteOrder(item, 12);
    if (HasBorder()) SetSpriteOrder(FillTheRowBase::ChildAt(item, "outline"), 11);
    // Without its collider a placed item can no longer be hit and picked up again.
    if (auto* collider = item->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    engine::Transform* t = item->GetTransform();
    // Only an item with no turn about y takes over the silhouette's rotation; a turned one keeps
    // its own.
    if (_form == ShelfForm::ThreeItems && t->EulerAngles().y == 0)
        engine::DORotate(t, silhouette->GetTransform()->EulerAngles(), 0.25f);
    // The later steps act on this item, not on whatever is picked up meanwhile.
    ObjectRef placed = item;
    ObjectRef target = silhouette;
    engine::Ref<GameController> self = this;
    engine::DOMove(t, silhouette->GetTransform()->Position(), 0.25f).OnComplete([self, placed, target] {
        if (!self || !placed) return;
        // TwoBatches fades the silhouette as soon as the item lands; the other forms leave it
        // until EndRound.
        if (self->_form == ShelfForm::TwoBatches)
            if (auto* sprite = FillTheRowBase::OwnSpriteOf(target.Get())) engine::DOFade(sprite, 0.0f, 0.1f);
        engine::DOScale(placed->GetTransform(), {kPlacedScale, kPlacedScale, 0}, 0.1f)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([self, placed, target] {
                if (self) self->StartRoutine(self->EndRound(target, placed));
            });
    });
}

// Start and scale come in as values, so picking up another item during the wobble, which changes
// _initialPosition and _scale, does not send this one to the wrong slot.
void GameController::ActionWrong(engine::Transform* item, engine::Vector2 start, float scale)
{
    if (!item) return;
    if (_form == ShelfForm::ThreeItems) SetSpriteOrder(item->GetSceneObject(), 20);
    engine::SoundManager::PlaySound(wrongSound);
    engine::Ref<GameController> self = this;
    engine::Ref<engine::Transform> held = item;
    Row::Wobble(item, [self, held, start, scale] {
        if (self && held) self->MoveBack(held.Get(), start, scale);
    });
}

void GameController::MoveBack(engine::Transform* item, engine::Vector2 position, float scale)
{
    if (!item) return;
    const float time = PlanarGlideTime(Planar(item->Position()), position);
    engine::DOMove(item, {position.x, position.y, 0}, time).SetEase(engine::Ease::OutBack);
    // The size is restored before the glide ends: a glide of 0.5 s gives 0.35 s here. OutBack lets
    // the move overshoot the slot a little and settle.
    engine::DOScale(item, {scale, scale, 0}, 0.7f * time);
}

engine::Routine GameController::EndRound(ObjectRef silhouette, ObjectRef placed)
{
    co_await engine::NextFrame{};
    Row::FadeAway(silhouette);
    // The outline fades over 0.5 s while the shadow child appears at once.
    if (HasBorder() && placed) {
        if (auto* outline = FillTheRowBase::OwnSpriteOf(FillTheRowBase::ChildAt(placed.Get(), "outline"))) engine::DOFade(outline, 0.0f, 0.5f);
        if (auto* shadow = FillTheRowBase::ChildAt(placed.Get(), "shadow")) shadow->SetActive(true);
    }
    if (_form == ShelfForm::ThreeItems) {
        if (_round == 2) co_await Closing();
        co_return;
    }
    // A count of 2 brings in the waiting items unless it is also the final count; the final count
    // closes the game, and other counts do nothing more.
    if (_round == 2 && _round != _endRound) StartRoutine(NextRound());
    else if (_round == _endRound) co_await Closing();
}

engine::Routine GameController::Closing()
{
    // Two quick placements can both reach EndRound with the final count, because _round rises at
    // the drop. The flag lets the outro and the finish event run once.
    if (_finished) co_return;
    _finished = true;
    if (_form == ShelfForm::ThreeItems) {
        GameEventManager::TriggerHideButtonRepetition();
        GameEventManager::TriggerHideIconMegafone();
    } else {
        Row::CancelSteps(GetTransform());
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerHideButtonRepetition();
    }
    engine::SoundManager::PlayUISound(outro);
    // The finish event is held back until the outro has been heard.
    co_await engine::WaitForSeconds{engine::ClipSeconds(outro)};
    _repeat.Unsubscribe();
    GameEventManager::TriggerFinish();
}

void GameController::OnRepeat()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    engine::SoundManager::PlayUISound(task);
    // The repeat button stays hidden while the task clip plays and returns when it ends. The
    // callback uses no member, so it needs no Ref to the controller.
    Timer(engine::ClipSeconds(task), [] {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
    });
}

} // namespace GameContents::SilhouetteShelf
