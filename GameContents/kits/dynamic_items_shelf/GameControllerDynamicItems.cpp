/*
 * Runs a drag-and-drop matching game on a shelf. Start opens a stage, shuffles its items and
 * launches RoundSetup, whose ReArrange spreads them over the shelf. A drag leads to Put, either
 * straight from OnDrag near a silhouette or through CheckDistance and CheckName on release; Put's
 * last tween starts EndRound, which ends the game or calls NextRound once the stage is used up.
 * The flags isMowe, isBlocked and _isDrag decide which pointer events count, and timer marks the
 * moment the idle hint is reckoned from. In the list forms, steps branch to the List methods.
 */
#include "GameContents/kits/dynamic_items_shelf/GameControllerDynamicItems.h"

#include "GameContents/kits/fill_the_row_base/RowKit.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <cmath>

namespace GameContents::DynamicItemsShelf {

namespace {

const std::string kCopySuffix = " (1)";

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// Depth is left out, so an item and a silhouette at different z still count as close when their x
// and y agree.
float DistanceXY(engine::Vector3 a, engine::Vector3 b) { return (Flat(a) - Flat(b)).Magnitude(); }

engine::Collider2D* ColliderOf(engine::SceneObject* object)
{
    return object ? object->GetComponent<engine::Collider2D>() : nullptr;
}

// Put switches a placed item's collider off, so this also tells items in play from placed ones. A
// null object gives false.
bool Touchable(engine::SceneObject* object)
{
    auto* collider = ColliderOf(object);
    return collider && collider->IsActiveAndEnabled();
}

// A first child, where there is one, marks the point the hint hand aims at; otherwise the object's
// own position serves.
engine::Vector3 HintPoint(engine::SceneObject* object)
{
    auto* t = object->GetTransform();
    return t->ChildCount() > 0 ? t->GetChild(0)->Position() : t->Position();
}

// A null cursor, a rig without data or an unknown animation name is passed over, so the hint goes
// on without the gesture.
void PlayOnce(engine::SceneObject* cursor, const std::string& animation)
{
    auto* rig = cursor ? cursor->GetComponent<engine::SkeletonComponent>() : nullptr;
    if (!rig || !rig->GetSkeletonData() || !rig->GetAnimationState()) return;
    if (auto* clip = rig->GetSkeletonData()->FindAnimation(animation)) rig->GetAnimationState()->SetAnimation(0, clip, false);
}

} // namespace

// Looks at direct children only. The null returned when there is none can go straight to
// FadeSprite, which ignores it.
engine::SceneObject* GameControllerDynamicItems::Outline(engine::SceneObject* object)
{
    if (!object) return nullptr;
    auto* t = object->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i)
        if (t->GetChild(i)->GetSceneObject()->Name() == "outline") return t->GetChild(i)->GetSceneObject();
    return nullptr;
}

void GameControllerDynamicItems::FadeSprite(engine::SceneObject* object, float alpha, float seconds)
{
    if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr)
        engine::DOFade(sprite, alpha, seconds);
}

// Hands out the live list, so erasing or shuffling through the reference changes the stage itself.
// Without a stage a shared empty list is returned, which lets callers loop without a null check.
std::vector<Item>& GameControllerDynamicItems::Items()
{
    static std::vector<Item> none;
    if (List()) return _listItems;
    auto* stage = currentNumber.Get();
    return stage ? stage->_gameItems : none;
}

// A silhouette's position in this vector is the number that _gameItemsIndexes and blockedIndexses
// refer to, so its order must hold for as long as the stage is played.
const std::vector<engine::Ref<engine::SceneObject>>& GameControllerDynamicItems::Silhouettes() const
{
    static const std::vector<engine::Ref<engine::SceneObject>> none;
    if (List()) return _silhouettes;
    auto* stage = currentNumber.Get();
    return stage ? stage->_silhouettes : none;
}

// The pointer leads into the live vector: erasing or shuffling entries makes it stale, so it must
// not be used after Put. Objects already placed are no longer listed and give null.
Item* GameControllerDynamicItems::FindItem(const engine::SceneObject* object)
{
    if (!object) return nullptr;
    for (auto& entry : Items())
        if (entry.item.Get() == object) return &entry;
    return nullptr;
}

// Indexes 0 to 2 are the shelf's spots and 3 the waiting place. An index past the end or an empty
// reference gives the origin.
engine::Vector3 GameControllerDynamicItems::Place(size_t i) const
{
    auto* place = i < _shelfPositions.size() ? _shelfPositions[i].Get() : nullptr;
    return place ? place->Position() : engine::Vector3(0, 0, 0);
}

// Both spots hang on the middle place: with place 1 at y = 0, entry 0 stands at y = 1.5 and entry
// 1 at y = -2.
engine::Vector2 GameControllerDynamicItems::PairSpot(size_t i) const
{
    const engine::Vector3 one = Place(1);
    return {one.x, one.y + (i == 0 ? kPairAbove : kPairBelow)};
}

// The fallback `_scale` is overwritten by OnPointerDown, so for an unrecorded name it is the scale
// of the item picked up last.
float GameControllerDynamicItems::ScaleOf(const engine::SceneObject* object) const
{
    auto found = object ? _scales.find(object->Name()) : _scales.end();
    return found != _scales.end() ? found->second : _scale;
}

// The item must list silhouette `i` and no earlier placement may have taken it; blockedIndexses is
// what keeps a second item off a filled silhouette.
bool GameControllerDynamicItems::MayFill(const Item& item, int i) const
{
    return std::find(item._gameItemsIndexes.begin(), item._gameItemsIndexes.end(), i) != item._gameItemsIndexes.end() &&
           std::find(blockedIndexses.begin(), blockedIndexses.end(), i) == blockedIndexses.end();
}

void GameControllerDynamicItems::ActivateStage()
{
    for (size_t i = 0; i < _gameNumbers.size(); ++i)
        if (auto* stage = _gameNumbers[i].Get()) stage->GetSceneObject()->SetActive(int(i) == currentStage);
    // A stage number outside the list, including a negative one that the cast makes huge, leaves
    // currentNumber empty; Items() is then empty and roundsCount becomes 0.
    currentNumber = size_t(currentStage) < _gameNumbers.size() ? _gameNumbers[size_t(currentStage)] : engine::Ref<Number>();
    // Counted while the list is still full: Put shortens it with every placement, and EndRound
    // needs the starting size to know the last one.
    roundsCount = int(Items().size());
}

void GameControllerDynamicItems::Subscribe()
{
    _repeat.Subscribe();
}

void GameControllerDynamicItems::Unsubscribe()
{
    _repeat.Unsubscribe();
}

// The order matters: ActivateStage has to choose the stage before Items() is read, and the shuffle
// has to come before RoundSetup, since places are given out by position in the list.
void GameControllerDynamicItems::Start()
{
    if (List()) {
        StartList();
        return;
    }
    currentStage = 0;
    ActivateStage();
    if (!currentNumber) engine::Log::Warning("[GameControllerDynamicItems] the game has no stages");
    Subscribe();
    engine::SoundManager::PlayMusic(bgMusic, 1.0f, true, false);
    // Input stays off until RoundSetup turns it on again, 1.2 seconds into the round.
    EnableTouch(false);
    GetScreenToWorldCoordinates();
    Shuffle(Items());
    ListSetup();
    StartRoutine(RoundSetup());
    StartRoutine(PlayIntro());
    timer = engine::Time::TimeSinceStart();
}

void GameControllerDynamicItems::EnableTouch(bool on)
{
    if (auto* events = eventSystem.Get()) events->SetActive(on);
}

// The size comes from the top right corner alone, which holds for a camera centred on the origin:
// a corner at (8, 5) gives a width of 16 and a height of 10. The snap, drop and shelf distances
// are all shares of _height.
void GameControllerDynamicItems::GetScreenToWorldCoordinates()
{
    if (!cam) cam = engine::Camera::Main();
    auto* camera = cam.Get();
    if (!camera) {
        engine::Log::Warning("[GameControllerDynamicItems] no camera");
        return;
    }
    const engine::Vector3 corner = camera->ViewportToWorldPoint(engine::Vector3(1, 1, 0));
    _height = 2 * corner.y;
    _width = 2 * corner.x;
    engine::Log::Info("(1.0, 1.0) " + std::to_string(corner.x) + " " + std::to_string(corner.y));
}

// Swaps each position with a randomly drawn one, in place; an empty list never enters the loop.
// The result decides which three items reach the shelf first and which ones wait.
void GameControllerDynamicItems::Shuffle(std::vector<Item>& list)
{
    const int count = int(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[size_t(i)], list[size_t(engine::Random::Range(0, count))]);
}

// Records each item's scale under its name before any tween changes it, so that ScaleOf can bring
// the item back to its shelf size later.
void GameControllerDynamicItems::ListSetup()
{
    if (List()) {
        // The lists keep their names: their silhouettes carry them as they are.
        for (auto& entry : Items()) {
            auto* object = entry.item.Get();
            if (!object) continue;
            _scales[object->Name()] = object->GetTransform()->LocalScale().x;
            if (Bordered()) engine::Log::Info(object->Name() + " " + std::to_string(_scales[object->Name()]));
        }
        return;
    }
    for (auto& entry : Items()) {
        auto* object = entry.item.Get();
        if (!object) continue;
        std::string name = object->Name();
        // CheckName compares names exactly, so a duplicate called "apple (1)" must become "apple"
        // to match its silhouette.
        if (auto at = name.find(kCopySuffix); at != std::string::npos) name.erase(at, kCopySuffix.size());
        object->SetName(name);
        // Items that end up with the same name share one entry, and the later one's scale replaces
        // the earlier one's.
        _scales[name] = object->GetTransform()->LocalScale().x;
        engine::Log::Info(name + " " + std::to_string(_scales[name]));
    }
}

// Runs side by side with PlayIntro. While isintroPlaying is set Update shows no hint, and the
// timer is restarted at the end so that the idle time counts from the moment input opens.
engine::Routine GameControllerDynamicItems::RoundSetup()
{
    isintroPlaying = true;
    timer = engine::Time::TimeSinceStart();
    // A still move of the controller serves as a timer that a placement stops.
    engine::DOMove(GetTransform(), engine::Vector3(0, 0, 0), 1.2f * engine::ClipSeconds(intro));
    // All items start from the waiting place, so ReArrange is seen to slide them out onto the
    // shelf.
    for (auto& entry : Items())
        if (auto* object = entry.item.Get()) object->GetTransform()->SetPosition(Place(3));
    StartRoutine(ReArrange());
    co_await engine::WaitForSeconds{1.2f};
    EnableTouch(true);
    timer = engine::Time::TimeSinceStart();
    isintroPlaying = false;
}

// The megaphone icon stands for the length of the clip and then gives way to the repeat button;
// with no clip the change comes at once. The final timer reset puts the hint off by a full
// kHintSeconds.
engine::Routine GameControllerDynamicItems::PlayIntro()
{
    co_await engine::WaitForSeconds{1.0f};
    GameEventManager::TriggerShowIconMegafone();
    engine::SoundManager::PlayUISound(intro);
    if (intro) co_await engine::WaitForSeconds{intro->Length()};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    timer = engine::Time::TimeSinceStart();
}

// Lays out what is left by count: three or more fill the places in order, two take the pair spots
// and one takes the middle. isMowe is set throughout, which shuts out pointer events and Update's
// pull.
engine::Routine GameControllerDynamicItems::ReArrange()
{
    if (List()) {
        co_await ListReArrange();
        co_return;
    }
    isMowe = true;
    if (_iteracion >= 0 && _iteracion < roundsCount) engine::SoundManager::PlaySound(appearSound);
    // A copy: a placement during the rearranging changes the stage's list.
    std::vector<Item> items = Items();
    const size_t n = items.size();
    auto handle = [&](Item& entry, engine::Vector3 to, size_t place) {
        auto* object = entry.item.Get();
        if (!object) return;
        engine::DOMove(object->GetTransform(), to, 0.5f).SetEase(engine::Ease::InSine);
        // The entry handled here is a copy, so the new home is written to the live entry, where
        // Update reads it. An item placed in the meantime is not found and is left alone.
        if (auto* live = FindItem(object)) live->startTransform = place < _shelfPositions.size() ? _shelfPositions[place] : nullptr;
        if (!ColliderOf(object)) object->AddComponent<engine::BoxCollider2D>();
    };
    if (n >= 3) {
        for (size_t i = 0; i < n; ++i) {
            if (i < 3 && _iteracion == -1) engine::SoundManager::PlaySound(appearSound);
            // With five items, entries 0, 1 and 2 go to places 0, 1 and 2, while entries 3 and 4
            // both go to place 3.
            const size_t place = std::min<size_t>(i, 3);
            handle(items[i], Place(place), place);
            co_await engine::WaitForSeconds{0.1f};
        }
    } else if (n == 2) {
        for (size_t i = 0; i < 2; ++i) {
            const engine::Vector2 spot = PairSpot(i);
            // Both entries record place 1 as their home; Update and MoveBack work out the pair's
            // offsets again through PairSpot.
            handle(items[i], engine::Vector3(spot.x, spot.y, 0), 1);
            co_await engine::WaitForSeconds{0.1f};
        }
    } else if (n == 1) {
        handle(items[0], Place(1), 1);
    }
    co_await engine::WaitForSeconds{0.1f};
    isMowe = false;
}

// Shows the hint after kHintSeconds without a touch, then draws the resting items to their places.
// The pull must pause during a rearrangement or a drag, or it would work against the tween or the
// finger.
void GameControllerDynamicItems::Update()
{
    if (engine::Time::TimeSinceStart() >= timer + kHintSeconds && !isintroPlaying) ShowHint();
    // The long list's shelf is not held in place.
    if (isMowe || _isDrag || List()) return;
    auto& items = Items();
    for (size_t i = 0; i < items.size(); ++i) {
        auto* object = items[i].item.Get();
        auto* place = items[i].startTransform.Get();
        if (!object || !place || !Touchable(object)) continue;
        engine::Vector3 spot = place->Position();
        // With two items left both homes are place 1, so the pair spots replace it here; otherwise
        // the two would be drawn onto each other.
        if (items.size() == 2) {
            const engine::Vector2 pair = PairSpot(i);
            spot = engine::Vector3(pair.x, pair.y, spot.z);
        }
        auto* t = object->GetTransform();
        t->SetPosition(engine::Vector3::SmoothDamp(t->Position(), spot, factor, 0.001f,
                                                   std::numeric_limits<float>::infinity(), engine::Time::DeltaTime()));
    }
}

// Without a camera the raw screen position is returned, so drag distances are then in screen
// units.
engine::Vector2 GameControllerDynamicItems::PointerWorld(const engine::PointerEventData& eventData) const
{
    auto* camera = cam.Get();
    if (!camera) return eventData.position;
    return Flat(camera->ScreenToWorldPoint(engine::Vector3(eventData.position.x, eventData.position.y, 0)));
}

// Notes where the drag began and where the item must return to. A press that hits no listed item
// clears _dragItem, so the following drag and release events do nothing.
void GameControllerDynamicItems::OnPointerDown(engine::PointerEventData& eventData)
{
    if (isMowe || isBlocked) return;
    timer = engine::Time::TimeSinceStart();
    if (auto* cursor = _cursor.Get()) cursor->SetActive(false);
    engine::SoundManager::PlaySound(getSound);
    _isDrag = true;
    engine::SceneObject* hit = eventData.pointerCurrentRaycast.sceneObject.Get();
    Item* entry = FindItem(hit);
    // The hit may be a child of the item, such as its outline, so the direct parent is tried as
    // well; deeper nesting is not found.
    if (!entry && hit && hit->GetTransform()->Parent()) entry = FindItem(hit->GetTransform()->Parent()->GetSceneObject());
    _dragItem = entry ? entry->item : engine::Ref<engine::SceneObject>();
    auto* object = _dragItem.Get();
    if (!object) {
        _isDrag = false;
        return;
    }
    if (List()) {
        ListPointerDown(object, eventData);
        return;
    }
    auto* t = object->GetTransform();
    // Pointer and item positions are stored together so that OnDrag can keep the offset between
    // them and the item does not jump to the finger.
    mouseDragStartPosition = PointerWorld(eventData);
    objectDragPosition = Flat(t->Position());
    ChangeLayer(object, 20);
    _scale = ScaleOf(object);
    // A press during the wobble takes the item over. The flag is lowered here because the wobble's
    // own completion may not come once OnTap has killed the item's tweens.
    if (isWrongPlaying) {
        OnTap(t, kWobbleScale);
        isWrongPlaying = false;
    } else {
        OnTap(t, _scale);
    }
    auto& items = Items();
    // The return spot follows ReArrange's layout: the third of five items goes back to place 2, a
    // last single item to place 1.
    for (size_t i = 0; i < items.size() && i < 3; ++i) {
        if (items[i].item.Get() != object) continue;
        if (items.size() >= 3) _initialPosition = Flat(Place(i));
        else if (items.size() == 2) _initialPosition = PairSpot(i);
        else _initialPosition = Flat(Place(1));
    }
    // The item turns to its silhouette's angle as soon as it is picked up; MoveBack turns it
    // upright again if the drop fails.
    for (auto& silhouette : Silhouettes())
        if (silhouette && silhouette->Name() == object->Name())
            engine::DORotateQuaternion(t, silhouette->GetTransform()->Rotation(), 0.25f);
}

void GameControllerDynamicItems::OnTap(engine::Transform* item, float scale)
{
    engine::DOKill(item);
    engine::Ref<engine::SceneObject> object = item->GetSceneObject();
    engine::DOScale(item, 1.0f, 0.1f).OnComplete([this, object, scale] {
        auto* live = object.Get();
        // While the finger is still down the item stays at full size. Only a tap released within
        // the 0.1 seconds of growing shrinks it again and brings its outline back.
        if (!live || _isDrag) return;
        engine::DOScale(live->GetTransform(), scale, 0.1f);
        if (!isWrongPlaying) FadeSprite(Outline(live), 1.0f, 0.1f);
    });
}

void GameControllerDynamicItems::ChangeLayer(engine::SceneObject* object, int order)
{
    if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->SetSortingOrder(order);
}

void GameControllerDynamicItems::OnDrag(engine::PointerEventData& eventData)
{
    if (isMowe || isBlocked) return;
    timer = engine::Time::TimeSinceStart();
    auto* object = _dragItem.Get();
    if (!_isDrag || !object) return;
    auto* t = object->GetTransform();
    engine::DOScale(t, List() ? engine::Vector3(kListDragScale, kListDragScale, 0) : engine::Vector3(1, 1, 1), 0.1f);
    const engine::Vector2 pointer = PointerWorld(eventData);
    if (List()) mousePosition = pointer;
    // The item moves by as much as the pointer has: picked up at (2, 1) with the press at (2.5,
    // 1), a pointer now at (4, 3) puts it at (3.5, 3).
    const engine::Vector2 to = objectDragPosition + (pointer - mouseDragStartPosition);
    t->SetPosition(engine::Vector3(to.x, to.y, 0));
    if (List()) {
        ListDrag(object);
        return;
    }
    Item* entry = FindItem(object);
    if (!entry) return;
    const auto& silhouettes = Silhouettes();
    for (size_t i = 0; i < silhouettes.size(); ++i) {
        auto* silhouette = silhouettes[i].Get();
        if (!silhouette || !silhouette->ActiveInHierarchy()) continue;
        // Near enough while dragged: taken whatever its name.
        if (DistanceXY(t->Position(), silhouette->GetTransform()->Position()) > kSnapShare * _height) continue;
        if (!MayFill(*entry, int(i))) continue;
        std::erase(entry->_gameItemsIndexes, int(i));
        blockedIndexses.push_back(int(i));
        // Cleared before Put, because the rearranging that Put starts sets isMowe, and OnPointerUp
        // returns early while that is set.
        _isDrag = false;
        engine::Log::Info("Put");
        // Put erases the item from the stage's list, so `entry` is stale from here on; only
        // `object` may still be used.
        Put(silhouette);
        if (auto* collider = ColliderOf(object)) collider->SetEnabled(false);
        return;
    }
}

// Handles a release that OnDrag has not already turned into a placement. The shelf check comes
// before the distance check, so an item let go near the shelf shrinks even if it is then sent
// back.
void GameControllerDynamicItems::OnPointerUp(engine::PointerEventData&)
{
    if (isMowe || isBlocked) return;
    timer = engine::Time::TimeSinceStart();
    _isDrag = false;
    auto* object = _dragItem.Get();
    // The long list's picture takes its order even when the magnet placed it.
    if (_form == ShelfForm::DynamicList && object) ChangeLayer(object, 15);
    // An item the drag has already placed has its collider off and stops here, which keeps it from
    // being judged a second time.
    if (!object || !Touchable(object)) return;
    if (Bordered()) {
        CheckIfInShelf(object->GetTransform());
        ChangeLayer(object, 15);
    }
    if (List()) {
        ListCheckDistance(object);
        return;
    }
    CheckIfInShelf(object->GetTransform());
    ChangeLayer(object, 15);
    CheckDistance();
}

// With a visible height of 10, a release within 2 units of one of the first four places returns
// the item to the `_scale` set when it was pressed.
void GameControllerDynamicItems::CheckIfInShelf(engine::Transform* item)
{
    for (size_t i = 0; i < 4 && i < _shelfPositions.size(); ++i)
        if (DistanceXY(item->Position(), Place(i)) <= kShelfShare * _height) {
            engine::DOScale(item, _scale, 0.1f);
            return;
        }
}

void GameControllerDynamicItems::CheckDistance()
{
    auto* object = _dragItem.Get();
    Item* entry = FindItem(object);
    if (!entry) return;
    const auto& silhouettes = Silhouettes();
    for (size_t i = 0; i < silhouettes.size(); ++i) {
        auto* silhouette = silhouettes[i].Get();
        if (!silhouette) continue;
        if (DistanceXY(object->GetTransform()->Position(), silhouette->GetTransform()->Position()) >= kDropShare * _height)
            continue;
        if (!MayFill(*entry, int(i))) continue;
        CheckName(silhouette, int(i));
        return;
    }
    engine::Log::Info("Move Back");
    MoveBack(object->GetTransform(), _initialPosition, ScaleOf(object));
}

// Relies on CheckDistance having found the dragged item, as `_dragItem` is used without a null
// check. Unlike the snap in OnDrag, a release demands equal names.
void GameControllerDynamicItems::CheckName(engine::SceneObject* silhouette, int i)
{
    auto* object = _dragItem.Get();
    if (object->Name() == silhouette->Name()) {
        blockedIndexses.push_back(i);
        _isDrag = false;
        engine::Log::Info("Put");
        Put(silhouette);
        return;
    }
    engine::Log::Info("Wrong");
    ActionWrong(object->GetTransform(), _initialPosition, ScaleOf(object));
}

// Takes the item out of play, closes the gap on the shelf and glides the item onto the silhouette.
// The chain of move, scale and EndRound runs on completions, so a tween killed midway would hold
// up the end of the stage.
void GameControllerDynamicItems::Put(engine::SceneObject* silhouette)
{
    if (List()) {
        ListPut(silhouette);
        return;
    }
    engine::Ref<engine::SceneObject> object = _dragItem;
    auto* item = object.Get();
    if (!item) return;
    // Removed first, so that neither the loop below nor ReArrange treats the placed item as one
    // still on the shelf.
    RemoveFromList(Items(), item);
    for (auto& entry : Items()) {
        auto* other = entry.item.Get();
        if (!other) continue;
        // The others' tweens are killed before ReArrange starts; done afterwards, this would also
        // stop the new moves. Scale and rotation are restored because a killed tween can leave
        // them halfway.
        engine::DOKill(other->GetTransform());
        engine::DOScale(other->GetTransform(), ScaleOf(other), 0.1f);
        engine::DORotate(other->GetTransform(), engine::Vector3(0, 0, 0), 0.1f);
    }
    StartRoutine(ReArrange());
    // The controller's own move is also the pause in ShowHint, so killing it keeps a waiting hint
    // hand from setting off after the placement.
    engine::DOKill(GetTransform());
    FillTheRowBase::PlacedSounds(putSound);
    ++_iteracion;
    if (auto* collider = ColliderOf(item)) collider->SetEnabled(false);
    auto* t = item->GetTransform();
    engine::DOKill(t);
    // An item turned about its y axis keeps its rotation: at y = 180 the test fails and only the
    // move runs, while at y = 0 it also turns to the silhouette's angle.
    if (std::abs(t->Rotation().EulerAngles().y) < 1e-4f) engine::DORotateQuaternion(t, silhouette->GetTransform()->Rotation(), 0.25f);
    engine::Ref<engine::SceneObject> target = silhouette;
    // The references are looked up again on completion, since either object may be gone by then.
    // Order 12 puts the placed item beneath a dragged one at 20 and released ones at 15 or 13.
    engine::DOMove(t, silhouette->GetTransform()->Position(), 0.25f).OnComplete([this, object, target] {
        auto* live = object.Get();
        if (!live) return;
        ChangeLayer(live, 12);
        engine::DOScale(live->GetTransform(), engine::Vector3(1, 1, 1), 0.1f)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([this, target] { StartRoutine(EndRound(target)); });
        FadeSprite(target.Get(), 0.0f, 0.1f);
        FadeSprite(Outline(live), 0.0f, 0.1f);
    });
}

// Runs after every placement, hides the filled silhouette and goes further only after a stage's
// last item: to the compliment and finish event, or through the outro to the next stage.
engine::Routine GameControllerDynamicItems::EndRound(engine::Ref<engine::SceneObject> silhouette)
{
    if (List()) {
        co_await ListEndRound(silhouette);
        co_return;
    }
    co_await engine::NextFrame{};
    if (auto* s = silhouette.Get(); s && s->GetComponent<engine::SpriteRenderer>()) {
        engine::DOFade(s->GetComponent<engine::SpriteRenderer>(), 0.0f, 0.1f).OnComplete([silhouette] {
            if (auto* gone = silhouette.Get()) gone->SetActive(false);
        });
    }
    // _iteracion starts at -1 and rises with each Put, so with four items it reaches 3, equal to
    // roundsCount - 1, on the fourth.
    if (_iteracion != roundsCount - 1) co_return;
    if (currentStage == int(_gameNumbers.size()) - 1) {
        FadeSprite(table.Get(), 0.0f, 0.1f);
        engine::DOKill(GetTransform());
        engine::SoundManager::StopAllUISounds();
        GameEventManager::TriggerHideButtonRepetition();
        GameEventManager::TriggerHideIconMegafone();
        if (soundCompliments.empty()) {
            engine::Log::Warning("[GameControllerDynamicItems] no compliments to play at the end");
        } else {
            const auto& compliment = soundCompliments[size_t(engine::Random::Range(0, int(soundCompliments.size())))];
            engine::SoundManager::PlayUISound(compliment);
            if (compliment) co_await engine::WaitForSeconds{compliment->Length()};
        }
        Unsubscribe();
        GameEventManager::TriggerFinish();
        co_return;
    }
    engine::SoundManager::PlayUISound(outro);
    if (outro) co_await engine::WaitForSeconds{outro->Length()};
    if (auto* stage = currentNumber.Get()) stage->Hide();
    co_await engine::WaitForSeconds{0.6f};
    ++currentStage;
    NextRound();
}

// blockedIndexses refers to the old stage's silhouettes and would lock the same numbers in the new
// one, so it is emptied first. ActivateStage must precede Shuffle and ListSetup, which work on the
// current stage's items.
void GameControllerDynamicItems::NextRound()
{
    blockedIndexses.clear();
    _scales.clear();
    _iteracion = -1;
    ActivateStage();
    Shuffle(Items());
    ListSetup();
    StartRoutine(RoundSetup());
}

// Glides a rejected item back to the shelf. isMowe keeps input and Update's pull away until the
// move has ended.
void GameControllerDynamicItems::MoveBack(engine::Transform* item, engine::Vector2 target, float scale)
{
    if (List()) {
        ListMoveBack(item, target, scale);
        return;
    }
    isMowe = true;
    auto& items = Items();
    // With one or two items left the spot is worked out anew from the present list; with three or
    // more the caller's target stands.
    for (size_t i = 0; i < items.size() && i < 3; ++i) {
        auto* object = items[i].item.Get();
        if (!object || object->Name() != item->GetSceneObject()->Name()) continue;
        if (items.size() == 2) target = PairSpot(i);
        else if (items.size() == 1) target = Flat(Place(1));
    }
    engine::DORotate(item, engine::Vector3(0, 0, 0), 0.25f);
    const float seconds = GetAnimationTime(Flat(item->Position()), target);
    engine::Ref<engine::SceneObject> object = item->GetSceneObject();
    engine::DOMove(item, engine::Vector3(target.x, target.y, 0), seconds)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([this, object] {
            // Lowered before the object is checked, so that input opens again even if the item no
            // longer exists.
            isMowe = false;
            auto* live = object.Get();
            if (!live) return;
            FadeSprite(Outline(live), 1.0f, 0.1f);
            engine::Log::Info("Move it");
            ChangeLayer(live, 13);
        });
    engine::DOScale(item, engine::Vector3(scale, scale, item->LocalScale().z), seconds);
}

// Wobbles the item 10 degrees to either side for 0.6 seconds in all, then hands it to MoveBack.
// isWrongPlaying tells OnPointerDown that a press has landed within that time.
void GameControllerDynamicItems::ActionWrong(engine::Transform* item, engine::Vector2 target, float scale)
{
    if (List()) {
        ListActionWrong(item, target, scale);
        return;
    }
    isWrongPlaying = true;
    engine::SoundManager::PlaySound(wrongSound);
    // The swing is built around the present angle, as the item may already have been turned to its
    // silhouette's rotation: from z = 30 it goes to 20, then 40, then back to 30.
    const float z = item->LocalEulerAngles().z;
    engine::Ref<engine::SceneObject> object = item->GetSceneObject();
    engine::Sequence::Create()
        .Append(engine::DOLocalRotate(item, engine::Vector3(0, 0, z - 10), 0.15f).SetEase(engine::Ease::Linear))
        .Append(engine::DOLocalRotate(item, engine::Vector3(0, 0, z + 10), 0.3f).SetEase(engine::Ease::Linear))
        .Append(engine::DOLocalRotate(item, engine::Vector3(0, 0, z), 0.15f).SetEase(engine::Ease::Linear))
        .OnComplete([this, object, target, scale] {
            if (auto* live = object.Get()) MoveBack(live->GetTransform(), target, scale);
            isWrongPlaying = false;
        })
        .SetTarget(item);
}

void GameControllerDynamicItems::RemoveFromList(std::vector<Item>& list, const engine::SceneObject* object)
{
    std::erase_if(list, [object](const Item& entry) { return entry.item.Get() == object; });
}

// A constant speed of 10 units per second: 5 units take half a second, and equal points give 0.
float GameControllerDynamicItems::GetAnimationTime(engine::Vector2 a, engine::Vector2 b) { return (a - b).Magnitude() / 10.0f; }

// Only the long list has its own repeat; the bordered list shares Repeat with the stages.
void GameControllerDynamicItems::OnRepeat()
{
    if (_form == ShelfForm::DynamicList) ListRepeat();
    else StartRoutine(Repeat());
}

// Unsubscribed while the task plays, so a second press cannot start it over itself; the
// subscription returns with the button.
engine::Routine GameControllerDynamicItems::Repeat()
{
    Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    engine::SoundManager::PlayUISound(task);
    // The length is cut to whole milliseconds, so 2.3456 seconds become a wait of 2.345. With no
    // clip the wait is skipped and the button returns at once.
    const int milliseconds = task ? int(task->Length() * 1000.0f) : 0;
    if (milliseconds > 0) co_await engine::WaitForSecondsRealtime{float(milliseconds) / 1000.0f};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    Subscribe();
}

// Demonstrates a move for the first touchable item that still has a free silhouette: the hand
// taps, waits a second, glides over, releases and is hidden.
void GameControllerDynamicItems::ShowHint()
{
    if (List()) {
        ListShowHint();
        return;
    }
    engine::Log::Info("cursor");
    auto* cursor = _cursor.Get();
    const auto& silhouettes = Silhouettes();
    for (auto& entry : Items()) {
        auto* object = entry.item.Get();
        if (!Touchable(object)) continue;
        engine::SceneObject* target = nullptr;
        for (size_t s = 0; s < silhouettes.size() && !target; ++s)
            if (silhouettes[s] && MayFill(entry, int(s))) target = silhouettes[s].Get();
        // Restarted even when no target or cursor is found, so the next attempt waits another
        // kHintSeconds instead of coming on the next frame.
        timer = engine::Time::TimeSinceStart();
        if (!target) continue;
        engine::Log::Info("ShowHint");
        if (!cursor) return;
        const engine::Vector3 from = HintPoint(object), to = HintPoint(target);
        cursor->SetActive(true);
        cursor->GetTransform()->SetPosition(from);
        PlayOnce(cursor, "tap");
        engine::Ref<engine::SceneObject> hand = cursor;
        // The pause runs on the controller's transform, not the hand's, so Put can call the glide
        // off by killing the controller's tweens.
        engine::DOMove(GetTransform(), engine::Vector3(0, 0, 0), 1.0f).OnComplete([hand, from, to] {
            auto* live = hand.Get();
            if (!live) return;
            engine::DOMove(live->GetTransform(), to, GetAnimationTime(Flat(from), Flat(to))).OnComplete([hand] {
                auto* h = hand.Get();
                if (!h) return;
                PlayOnce(h, "release");
                engine::DOMoveZ(h->GetTransform(), 0.0f, 0.2f).OnComplete([hand] {
                    if (auto* gone = hand.Get()) gone->SetActive(false);
                });
            });
        });
        return;
    }
}

// EndRound and Repeat may already have unsubscribed by the time these run, so Unsubscribe has to
// bear being called again.
void GameControllerDynamicItems::OnDisable() { Unsubscribe(); }
void GameControllerDynamicItems::OnDestroy() { Unsubscribe(); }

} // namespace GameContents::DynamicItemsShelf
