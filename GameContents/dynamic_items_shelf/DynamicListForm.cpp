// The shelf controller's long-list form: every picture waits at the fourth place, three stand on
// the shelf, each is dropped on the silhouette of its own name (or pulled onto it when dragged
// close), the shelf closes up after each placement, an idle hand shows a move, and the twelfth
// placement ends the game with the clock. Its drop rules, timers, pop, wobble and hand are the
// row games' kit.
#include "GameContents/dynamic_items_shelf/GameControllerDynamicItems.h"

#include "GameContents/fill_the_row_base/DropRules.h"
#include "GameContents/fill_the_row_base/RowKit.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace GameContents::DynamicItemsShelf {
namespace Row = FillTheRowBase;

namespace {

double Now() { return engine::Time::TimeSinceStart(); }

float Length(const engine::AudioClipPtr& clip) { return clip ? clip->Length() : 0.0f; }

// Drops z, since distances and drag positions are worked out in the plane.
engine::Vector2 OnPlane(engine::Vector3 v) { return {v.x, v.y}; }

engine::Collider2D* ListCollider(engine::SceneObject* object)
{
    return object ? object->GetComponent<engine::Collider2D>() : nullptr;
}

// False for a null object, a missing collider and a disabled one alike, so callers need no test of
// their own.
bool ColliderOn(engine::SceneObject* object)
{
    auto* collider = ListCollider(object);
    return collider && collider->IsActiveAndEnabled();
}

void Warn(const std::string& what) { engine::Log::Warning("[GameControllerWithDynamicList] " + what); }

} // namespace

// Only warns; the game starts whatever is found. It has to see the list as the scene gave it,
// because StartList drops missing items right afterwards.
void GameControllerDynamicItems::CheckList() const
{
    // The scene is trusted content; what would leave a game that cannot end is told.
    const size_t placements = size_t(kListLastRound + 1);
    if (_gameItems.size() < placements)
        Warn("the scene has " + std::to_string(_gameItems.size()) + " items for " + std::to_string(placements) +
             " placements: the game cannot end");
    if (_shelfPositions.size() < 4)
        Warn("the scene has " + std::to_string(_shelfPositions.size()) +
             " shelf places for three slots and the waiting place");
    std::set<std::string> names;
    for (const auto& item : _gameItems) {
        if (!item) {
            Warn("an item of the scene is missing");
            continue;
        }
        // Pictures and silhouettes are paired by name alone, so a repeated name makes the pairing
        // ambiguous. The insert reports false when the name is already in the set.
        if (!names.insert(item->Name()).second) Warn("two items are named " + item->Name());
        const bool fits = std::any_of(_silhouettes.begin(), _silhouettes.end(),
                                      [&](const auto& s) { return s && s->Name() == item->Name(); });
        if (!fits) Warn("no silhouette is named " + item->Name() + ": it can never be placed");
    }
}

// Rebuilds _gameItems from _listItems in the same order. It has to follow each shuffle or removal,
// or the two lists would disagree on which pictures remain and where.
void GameControllerDynamicItems::MirrorList()
{
    _gameItems.clear();
    for (const auto& entry : _listItems) _gameItems.push_back(entry.item);
}

// Touch stays off until ListRoundSetup has put the pictures in place. The shuffle comes before
// MirrorList, so both lists share the random order. Setting timer starts the idle count from now.
void GameControllerDynamicItems::StartList()
{
    Subscribe();
    engine::SoundManager::PlayMusic(bgMusic, 1.0f, true, false);
    EnableTouch(false);
    GetScreenToWorldCoordinates();
    CheckList();
    _listItems.clear();
    for (const auto& object : _gameItems)
        if (object) _listItems.push_back(Item{object, nullptr, {}});
    Shuffle(_listItems);
    MirrorList();
    ListSetup();
    StartRoutine(ListRoundSetup());
    timer = Now();
}

// Plays the intro, queues the task voice behind it and opens the shelf while they speak. With an
// intro of 2 s and a task of 3 s, the task starts at about 2.4 s and the megaphone gives way to
// the repeat button at about 5.6 s. Touch is enabled before that wait, so a child may play during
// the speech.
engine::Routine GameControllerDynamicItems::ListRoundSetup()
{
    co_await engine::WaitForSeconds{0.5f};
    GameEventManager::TriggerShowIconMegafone();
    engine::SoundManager::PlayUISound(intro);
    // The step runs later, when the controller may be gone; the Ref lets it notice.
    engine::Ref<GameControllerDynamicItems> self = this;
    Row::DelayedStepToOrigin(GetTransform(), 1.2f * Length(intro), [self] {
        if (self) engine::SoundManager::PlayUISound(self->task);
    });
    // All pictures start at the waiting place, and ReArrange then slides the first three out to
    // their slots.
    for (const auto& entry : _listItems)
        if (auto* object = entry.item.Get()) object->GetTransform()->SetPosition(Place(3));
    StartRoutine(ReArrange());
    EnableTouch(true);
    co_await engine::WaitForSeconds{Length(intro) + 1.2f * Length(task)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

// Sends picture i to slot i for the first three and all others to the waiting place. Once the
// picture in slot 1 is removed, the one from slot 2 moves to 1 and the first waiting one to 2.
// Starts are 0.1 s apart, so the pictures move one after another.
engine::Routine GameControllerDynamicItems::ListReArrange()
{
    // A refill sounds once while pictures still wait; the opening sounds once per shelf slot.
    if (_iteracion >= 0 && _iteracion <= kListAppearUntil) engine::SoundManager::PlaySound(appearSound);
    // A copy: a placement during the rearranging changes the list.
    const std::vector<Item> items = _listItems;
    for (size_t i = 0; i < items.size(); ++i) {
        if (auto* object = items[i].item.Get()) {
            const bool onShelf = i < 3;
            if (onShelf && _iteracion == -1) engine::SoundManager::PlaySound(appearSound);
            engine::DOMove(object->GetTransform(), Place(onShelf ? i : 3), 0.5f).SetEase(engine::Ease::InSine);
            // Fitted just once; later passes find the collider and leave it.
            if (!ListCollider(object)) Row::AddFittedCollider(object);
        }
        co_await engine::WaitForSeconds{0.1f};
    }
}

// Records what the rest of the drag relies on: the pointer's start, the picture's position and
// size, and the place to return to. For a picture at index 5, min(5, 3) gives the waiting place.
void GameControllerDynamicItems::ListPointerDown(engine::SceneObject* object, const engine::PointerEventData& eventData)
{
    auto* t = object->GetTransform();
    mouseDragStartPosition = PointerWorld(eventData);
    mousePosition = mouseDragStartPosition;
    objectDragPosition = OnPlane(t->Position());
    ChangeLayer(object, 20);
    _scale = ScaleOf(object);
    // The y angle is handed on, so a mirrored picture is not turned round by the pop.
    Row::PressPop(t, _scale, engine::Vector3(0, t->EulerAngles().y, 0));
    // A shelf picture goes back to its slot, a waiting one to the waiting place.
    for (size_t i = 0; i < _listItems.size(); ++i)
        if (_listItems[i].item.Get() == object) _initialPosition = OnPlane(Place(std::min<size_t>(i, 3)));
}

// Places the picture during the drag once it comes near the silhouette of its own name. The reach
// is a share of _height, so it scales with that value. Put works on _dragItem, so object has to be
// that same picture.
void GameControllerDynamicItems::ListDrag(engine::SceneObject* object)
{
    engine::SceneObject* pulled = Row::MagnetTarget(_silhouettes, object, kSnapShare * _height, Row::NameRule::Equal);
    if (!pulled) return;
    _isDrag = false;
    engine::Log::Info("Put");
    Put(pulled);
    if (auto* collider = ListCollider(object)) collider->SetEnabled(false);
}

// Acts on the verdict for a released picture: a fit is placed, a wrong silhouette wobbles it
// before the return, and a drop away from them returns it directly. Both returns use the position
// and scale stored by ListPointerDown, which must have run for this picture.
void GameControllerDynamicItems::ListCheckDistance(engine::SceneObject* object)
{
    const Row::DropVerdict verdict = Row::JudgeDrop(_silhouettes, object, kListDropShare * _height, Row::NameRule::Equal);
    auto* t = object->GetTransform();
    switch (verdict.kind) {
    case Row::DropVerdict::Kind::Nothing: return;
    case Row::DropVerdict::Kind::Fits: Put(verdict.target); return;
    case Row::DropVerdict::Kind::Wrong: ActionWrong(t, _initialPosition, _scale); return;
    case Row::DropVerdict::Kind::Away: MoveBack(t, _initialPosition, _scale); return;
    }
}

// Takes the held picture off the list, closes up the shelf and flies the picture onto the
// silhouette. It moves for 0.25 s, scales for 0.1 s and only then starts EndRound. Without a held
// picture or a silhouette nothing changes.
void GameControllerDynamicItems::ListPut(engine::SceneObject* silhouette)
{
    // The later steps act on this picture, not on whatever is picked up meanwhile.
    const engine::Ref<engine::SceneObject> placed = _dragItem;
    auto* item = placed.Get();
    if (!item || !silhouette) return;
    for (size_t i = 0; i < _listItems.size(); ++i)
        if (_listItems[i].item.Get() == item) index = int(i);
    // Removal comes before ReArrange, whose copy of the list would otherwise include this picture
    // and pull it back to the shelf.
    RemoveFromList(_listItems, item);
    MirrorList();
    for (const auto& entry : _listItems) {
        auto* other = entry.item.Get();
        if (!other) continue;
        auto* t = other->GetTransform();
        // Ends whatever tween still runs on the others, such as a return flight. It has to precede
        // ReArrange, or it would stop the new moves as well.
        engine::DOKill(t);
        // Each back to its own shelf size.
        engine::DOScale(t, ScaleOf(other), 0.1f);
        engine::DORotate(t, engine::Vector3(0, 0, 0), 0.1f);
    }
    StartRoutine(ReArrange());
    // Drops speech steps still queued on this transform. As the step that would restore the repeat
    // button may be among them, the icon and button are set by hand here.
    Row::CancelSteps(GetTransform());
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    engine::SoundManager::StopAllUISounds();
    engine::SoundManager::PlaySound(putSound);
    // Counted before the flight begins, because ListEndRound compares this number to find the last
    // placement.
    ++_iteracion;
    ChangeLayer(item, 12);
    if (auto* collider = ListCollider(item)) collider->SetEnabled(false);
    auto* t = item->GetTransform();
    // A mirrored picture keeps its turn.
    if (std::abs(t->EulerAngles().y) < 1e-4f) engine::DORotate(t, silhouette->GetTransform()->EulerAngles(), 0.25f);
    // The callbacks outlive this call, so they hold Refs and test them instead of keeping raw
    // pointers.
    const engine::Ref<engine::SceneObject> target = silhouette;
    const engine::Ref<GameControllerDynamicItems> self = this;
    engine::DOMove(t, silhouette->GetTransform()->Position(), 0.25f).OnComplete([self, placed, target] {
        if (!self || !placed) return;
        engine::DOScale(placed->GetTransform(), engine::Vector3(kListPlacedScale, kListPlacedScale, 0), 0.1f)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([self, target] {
                if (self) self->StartRoutine(self->EndRound(target));
            });
    });
}

// Runs after each placement to remove the filled silhouette, and goes on to the closing only after
// the last one.
engine::Routine GameControllerDynamicItems::ListEndRound(engine::Ref<engine::SceneObject> silhouette)
{
    co_await engine::NextFrame{};
    if (auto* sprite = silhouette ? silhouette->GetComponent<engine::SpriteRenderer>() : nullptr) {
        // The silhouette is switched off after its fade; one without a sprite has nothing to fade
        // and is switched off at once.
        engine::DOFade(sprite, 0.0f, 0.1f).OnComplete([silhouette] {
            if (silhouette) silhouette->SetActive(false);
        });
    } else if (silhouette) {
        silhouette->SetActive(false);
    }
    // Two quick placements can both get here with the count already at its last value. _finished
    // is set before the next wait, so only the first of them plays the closing.
    if (_iteracion != kListLastRound || _finished) co_return;
    _finished = true;
    Row::CancelSteps(GetTransform());
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerHideIconMegafone();
    Row::SetAnimation(_mainAnim.Get(), 1, "idle", false);
    engine::SoundManager::PlaySound(clockSound);
    engine::SoundManager::PlayUISound(outro);
    // The finish event waits for the closing voice; with no clip the wait is zero.
    co_await engine::WaitForSeconds{Length(outro)};
    Unsubscribe();
    GameEventManager::TriggerFinish();
}

// The flight time comes from the distance to the target, and the size is restored in 70 percent of
// it: a flight of 0.5 s has its scale back after 0.35 s.
void GameControllerDynamicItems::ListMoveBack(engine::Transform* item, engine::Vector2 target, float scale)
{
    if (!item) return;
    const float seconds = GetAnimationTime(OnPlane(item->Position()), target);
    engine::DOMove(item, engine::Vector3(target.x, target.y, 0), seconds).SetEase(engine::Ease::OutBack);
    engine::DOScale(item, engine::Vector3(scale, scale, 0), 0.7f * seconds);
}

// The way back starts only when the wobble reports its end. Target and scale are captured by value
// because picking up another picture overwrites _initialPosition and _scale.
void GameControllerDynamicItems::ListActionWrong(engine::Transform* item, engine::Vector2 target, float scale)
{
    if (!item) return;
    ChangeLayer(item->GetSceneObject(), 25);
    engine::SoundManager::PlaySound(wrongSound);
    const engine::Ref<GameControllerDynamicItems> self = this;
    const engine::Ref<engine::Transform> held = item;
    Row::Wobble(item, [self, held, target, scale] {
        if (self && held) self->MoveBack(held.Get(), target, scale);
    });
}

// Swaps the repeat button for the megaphone while the task is spoken and back afterwards. The step
// touches no member, so it needs no test for a living controller.
void GameControllerDynamicItems::ListRepeat()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    engine::SoundManager::PlayUISound(task);
    Row::DelayedStepToOrigin(GetTransform(), Length(task), [] {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
    });
}

// Guides the hand for the first picture in list order that has an active collider and a silhouette
// of its own name. As the list order is the shelf order, the lowest slot is preferred.
void GameControllerDynamicItems::ListShowHint()
{
    // With nothing to point at, the next try comes 8 s later, not every frame.
    timer = Now();
    engine::Log::Info("cursor");
    for (const auto& entry : _listItems) {
        auto* object = entry.item.Get();
        if (!ColliderOn(object)) continue;
        engine::SceneObject* silhouette = nullptr;
        for (const auto& s : _silhouettes)
            if (s && s->Name() == object->Name()) {
                silhouette = s.Get();
                break;
            }
        // The idle count restarts at each candidate, so the next hint is timed from this one.
        timer = Now();
        if (!silhouette) continue;
        engine::Log::Info("ShowHint");
        engine::Log::Info(object->Name() + " " + silhouette->Name());
        Row::IdleHand(_cursor.Get()).Guide(GetTransform(), object->GetTransform()->Position(),
                                           silhouette->GetTransform()->Position());
        return;
    }
}

} // namespace GameContents::DynamicItemsShelf
