// The shelf controller's list forms: every picture waits at the fourth place, three stand on
// the shelf, each is dropped on the silhouette of its own name (or pulled onto it when dragged
// close), the shelf closes up after each placement and an idle hand shows a move. The long list
// ends at the twelfth placement with the clock; the bordered list lays its last two pictures
// out one above the other and its last one alone, holds input while a placed picture moves and
// ends at `roundsCount`. Their drop rules, timers, pop, wobble and hand are the row games' kit.
#include "GameContents/kits/dynamic_items_shelf/GameControllerDynamicItems.h"

#include "GameContents/kits/fill_the_row_base/DropRules.h"
#include "GameContents/kits/fill_the_row_base/RowKit.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/ContentFaults.h"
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

engine::Vector2 OnPlane(engine::Vector3 v) { return {v.x, v.y}; }

engine::Collider2D* ListCollider(engine::SceneObject* object)
{
    return object ? object->GetComponent<engine::Collider2D>() : nullptr;
}

} // namespace

bool GameControllerDynamicItems::CheckList() const
{
    // What would leave a game that cannot end is a fault of the content (reported, and the game
    // does not start); what it can live with is told.
    const std::string owner = Bordered() ? "[GameControllerDynamicItems] " : "[GameControllerWithDynamicList] ";
    const std::string where = std::string(Bordered() ? "GameControllerDynamicItems" : "GameControllerWithDynamicList") +
                              " \"" + Name() + "\"";
    auto warn = [&owner](const std::string& what) { engine::Log::Warning(owner + what); };
    const size_t placements = Bordered() ? size_t(std::max(roundsCount, 0)) : size_t(kListLastRound + 1);
    if (Bordered() && roundsCount < 1) {
        engine::ContentFaults::Report(GetSceneObject(), where, "roundsCount", "no placements to end the game at");
        return false;
    }
    const auto items = size_t(std::count_if(_gameItems.begin(), _gameItems.end(), [](const auto& item) { return bool(item); }));
    if (items < placements) {
        engine::ContentFaults::Report(GetSceneObject(), where, "_gameItems",
                                      "the scene has " + std::to_string(items) + " items for " + std::to_string(placements) +
                                          " placements: the game cannot end");
        return false;
    }
    if (_shelfPositions.size() < 4)
        warn("the scene has " + std::to_string(_shelfPositions.size()) +
             " shelf places for three slots and the waiting place");
    std::set<std::string> names;
    for (const auto& item : _gameItems) {
        if (!item) {
            warn("an item of the scene is missing");
            continue;
        }
        if (!names.insert(item->Name()).second) warn("two items are named " + item->Name());
        const bool fits = std::any_of(_silhouettes.begin(), _silhouettes.end(),
                                      [&](const auto& s) { return s && s->Name() == item->Name(); });
        if (!fits) warn("no silhouette is named " + item->Name() + ": it can never be placed");
        if (Bordered() && !Outline(item.Get())) warn("the item " + item->Name() + " has no \"outline\" child");
    }
    return true;
}

void GameControllerDynamicItems::MirrorList()
{
    _gameItems.clear();
    for (const auto& entry : _listItems) _gameItems.push_back(entry.item);
}

engine::Vector2 GameControllerDynamicItems::ListSpot(size_t count, size_t i) const
{
    if (Bordered() && count == 2 && i < 2) return PairSpot(i);
    if (Bordered() && count == 1) return OnPlane(Place(1));
    return OnPlane(Place(std::min<size_t>(i, 3)));
}

void GameControllerDynamicItems::StartList()
{
    Subscribe();
    engine::SoundManager::PlayMusic(bgMusic, 1.0f, true, false);
    EnableTouch(false);
    GetScreenToWorldCoordinates();
    if (!CheckList()) return;
    _listItems.clear();
    for (const auto& object : _gameItems)
        if (object) _listItems.push_back(Item{object, nullptr, {}});
    Shuffle(_listItems);
    MirrorList();
    ListSetup();
    StartRoutine(ListRoundSetup());
    timer = Now();
}

engine::Routine GameControllerDynamicItems::ListRoundSetup()
{
    if (Bordered()) {
        // No hint until the opening is over.
        isintroPlaying = true;
        timer = Now();
    }
    co_await engine::WaitForSeconds{0.5f};
    Row::PlayOpening(GetTransform(), intro, task);
    for (const auto& entry : _listItems)
        if (auto* object = entry.item.Get()) object->GetTransform()->SetPosition(Place(3));
    StartRoutine(ReArrange());
    EnableTouch(true);
    co_await engine::WaitForSeconds{engine::ClipSeconds(intro) + 1.2f * engine::ClipSeconds(task)};
    if (Bordered()) {
        isintroPlaying = false;
        timer = Now();
    }
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

engine::Routine GameControllerDynamicItems::ListReArrange()
{
    // A refill sounds once while pictures still wait (the long list) or while rounds are left
    // (the bordered one); the opening sounds once per shelf slot.
    const bool sounds = Bordered() ? _iteracion >= 0 && _iteracion < roundsCount
                                   : _iteracion >= 0 && _iteracion <= kListAppearUntil;
    if (sounds) engine::SoundManager::PlaySound(appearSound);
    // A copy: a placement during the rearranging changes the list.
    const std::vector<Item> items = _listItems;
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        if (auto* object = items[i].item.Get()) {
            if ((n >= 3 || !Bordered()) && i < 3 && _iteracion == -1) engine::SoundManager::PlaySound(appearSound);
            if (Bordered()) FadeSprite(Outline(object), 1.0f, 0.1f);
            const engine::Vector2 spot = ListSpot(n, i);
            engine::DOMove(object->GetTransform(), engine::Vector3(spot.x, spot.y, 0), 0.5f).SetEase(engine::Ease::InSine);
            if (!ListCollider(object)) Row::AddFittedCollider(object);
        }
        // The bordered list's last picture moves alone, with nothing to wait for.
        if (!(Bordered() && n == 1)) co_await engine::WaitForSeconds{0.1f};
    }
}

void GameControllerDynamicItems::ListPointerDown(engine::SceneObject* object, const engine::PointerEventData& eventData)
{
    auto* t = object->GetTransform();
    mouseDragStartPosition = PointerWorld(eventData);
    mousePosition = mouseDragStartPosition;
    objectDragPosition = OnPlane(t->Position());
    ChangeLayer(object, 20);
    _scale = ScaleOf(object);
    if (Bordered()) {
        ItemsTap(t, isWrongPlaying ? kWobbleScale : _scale);
        isWrongPlaying = false;
    } else {
        Row::PressPop(t, _scale, engine::Vector3(0, t->EulerAngles().y, 0));
    }
    // A shelf picture goes back to its spot, a waiting one to the waiting place.
    for (size_t i = 0; i < _listItems.size(); ++i)
        if (_listItems[i].item.Get() == object) _initialPosition = ListSpot(_listItems.size(), i);
}

void GameControllerDynamicItems::ItemsTap(engine::Transform* item, float scale)
{
    engine::DOKill(item);
    engine::Ref<engine::SceneObject> object = item->GetSceneObject();
    FadeSprite(Outline(object.Get()), 0.0f, 0.1f);
    const engine::Ref<GameControllerDynamicItems> self = this;
    engine::DOScale(item, kItemsTapScale, 0.1f).OnComplete([self, object, scale] {
        auto* live = object.Get();
        // Only a tap: a drag keeps the picture small.
        if (!self || !live || self->_isDrag) return;
        engine::DOScale(live->GetTransform(), scale, 0.1f);
        if (!self->isWrongPlaying) FadeSprite(Outline(live), 1.0f, 0.1f);
    });
}

void GameControllerDynamicItems::ListDrag(engine::SceneObject* object)
{
    engine::SceneObject* pulled = Row::MagnetTarget(_silhouettes, object, kSnapShare * _height, Row::NameRule::Equal);
    if (!pulled) return;
    _isDrag = false;
    engine::Log::Info("Put");
    Put(pulled);
    if (auto* collider = ListCollider(object)) collider->SetEnabled(false);
}

void GameControllerDynamicItems::ListCheckDistance(engine::SceneObject* object)
{
    const float radius = (Bordered() ? kDropShare : kListDropShare) * _height;
    const Row::DropVerdict verdict = Row::JudgeDrop(_silhouettes, object, radius, Row::NameRule::Equal);
    auto* t = object->GetTransform();
    switch (verdict.kind) {
    case Row::DropVerdict::Kind::Nothing: return;
    case Row::DropVerdict::Kind::Fits: Put(verdict.target); return;
    case Row::DropVerdict::Kind::Wrong: ActionWrong(t, _initialPosition, ScaleOf(object)); return;
    case Row::DropVerdict::Kind::Away: MoveBack(t, _initialPosition, ScaleOf(object)); return;
    }
}

void GameControllerDynamicItems::ListPut(engine::SceneObject* silhouette)
{
    // The later steps act on this picture, not on whatever is picked up meanwhile.
    const engine::Ref<engine::SceneObject> placed = _dragItem;
    auto* item = placed.Get();
    if (!item || !silhouette) return;
    if (Bordered()) isBlocked = true;
    ChangeLayer(item, 12);
    for (size_t i = 0; i < _listItems.size(); ++i)
        if (_listItems[i].item.Get() == item) index = int(i);
    RemoveFromList(_listItems, item);
    MirrorList();
    for (const auto& entry : _listItems) {
        auto* other = entry.item.Get();
        if (!other) continue;
        auto* t = other->GetTransform();
        engine::DOKill(t);
        // Each back to its own shelf size.
        engine::DOScale(t, ScaleOf(other), 0.1f);
        if (!Bordered()) engine::DORotate(t, engine::Vector3(0, 0, 0), 0.1f);
    }
    StartRoutine(ReArrange());
    Row::CancelSteps(GetTransform());
    Row::PlacedSounds(putSound);
    ++_iteracion;
    if (auto* collider = ListCollider(item)) collider->SetEnabled(false);
    auto* t = item->GetTransform();
    // A mirrored picture keeps its turn; the bordered ones are never turned.
    if (!Bordered() && std::abs(t->EulerAngles().y) < 1e-4f)
        engine::DORotate(t, silhouette->GetTransform()->EulerAngles(), 0.25f);
    const engine::Ref<engine::SceneObject> target = silhouette;
    const engine::Ref<GameControllerDynamicItems> self = this;
    engine::DOMove(t, silhouette->GetTransform()->Position(), 0.25f).OnComplete([self, placed, target] {
        if (!self || !placed) return;
        const bool bordered = self->Bordered();
        if (bordered) self->isBlocked = false;
        const float scale = bordered ? kItemsPlacedScale : kListPlacedScale;
        engine::DOScale(placed->GetTransform(), engine::Vector3(scale, scale, 0), 0.1f)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([self, target] {
                if (self) self->StartRoutine(self->EndRound(target));
            });
        if (!bordered) return;
        FadeSprite(target.Get(), 0.0f, 0.1f);
        FadeSprite(Outline(placed.Get()), 0.0f, 0.1f);
    });
}

engine::Routine GameControllerDynamicItems::ListEndRound(engine::Ref<engine::SceneObject> silhouette)
{
    co_await engine::NextFrame{};
    Row::FadeAway(silhouette);
    const bool last = Bordered() ? _iteracion + 1 == roundsCount : _iteracion == kListLastRound;
    if (!last || _finished) co_return;
    _finished = true;
    if (Bordered()) FadeSprite(table.Get(), 0.0f, 0.1f);
    Row::CancelSteps(GetTransform());
    if (Bordered()) engine::SoundManager::StopAllUISounds();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerHideIconMegafone();
    if (!Bordered()) {
        Row::SetAnimation(_mainAnim.Get(), 1, "idle", false);
        engine::SoundManager::PlaySound(clockSound);
    }
    engine::SoundManager::PlayUISound(outro);
    co_await engine::WaitForSeconds{engine::ClipSeconds(outro)};
    Unsubscribe();
    GameEventManager::TriggerFinish();
}

void GameControllerDynamicItems::ListMoveBack(engine::Transform* item, engine::Vector2 target, float scale)
{
    if (!item) return;
    if (!Bordered()) {
        const float seconds = GetAnimationTime(OnPlane(item->Position()), target);
        engine::DOMove(item, engine::Vector3(target.x, target.y, 0), seconds).SetEase(engine::Ease::OutBack);
        engine::DOScale(item, engine::Vector3(scale, scale, 0), 0.7f * seconds);
        return;
    }
    // The pair's and the last one's spots are where their pictures stand now.
    const size_t n = _listItems.size();
    for (size_t i = 0; i < n && i < 2; ++i)
        if (_listItems[i].item.Get() == item->GetSceneObject() && n <= 2) target = ListSpot(n, i);
    const float seconds = GetAnimationTime(OnPlane(item->Position()), target);
    const engine::Ref<GameControllerDynamicItems> self = this;
    const engine::Ref<engine::SceneObject> object = item->GetSceneObject();
    engine::DOMove(item, engine::Vector3(target.x, target.y, 0), seconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, object] {
            if (!self) return;
            if (auto* live = object.Get()) {
                FadeSprite(Outline(live), 1.0f, 0.1f);
                engine::Log::Info("Move it");
                ChangeLayer(live, 13);
            }
            self->isBlocked = false;
        });
    engine::DOScale(item, engine::Vector3(scale, scale, 0), seconds);
}

void GameControllerDynamicItems::ListActionWrong(engine::Transform* item, engine::Vector2 target, float scale)
{
    if (!item) return;
    if (Bordered()) isWrongPlaying = true;
    else ChangeLayer(item->GetSceneObject(), 25);
    engine::SoundManager::PlaySound(wrongSound);
    const engine::Ref<GameControllerDynamicItems> self = this;
    const engine::Ref<engine::Transform> held = item;
    Row::Wobble(item, [self, held, target, scale] {
        if (!self) return;
        if (held) self->MoveBack(held.Get(), target, scale);
        self->isWrongPlaying = false;
    });
}

void GameControllerDynamicItems::ListRepeat()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    engine::SoundManager::PlayUISound(task);
    Row::DelayedStepToOrigin(GetTransform(), engine::ClipSeconds(task), [] {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
    });
}

void GameControllerDynamicItems::ListShowHint()
{
    // With nothing to point at, the next try comes 8 s later, not every frame.
    timer = Now();
    Row::IdleHand hand(_cursor.Get());
    Row::ShowFirstFitHint(hand, GetTransform(), _gameItems, _gameItems.size(), _silhouettes, Row::NameRule::Equal);
}

} // namespace GameContents::DynamicItemsShelf
