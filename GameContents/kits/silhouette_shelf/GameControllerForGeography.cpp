/*
 * Runs the drag game from opening to finish around one counter, _round, which Put raises and which
 * ReArrange and EndRound read to choose a stage list, the scenery change or the ending. A press
 * stores the picture in _dragItem together with its starting place; a drag can then lead to Put,
 * and a release to Put, ActionWrong or MoveBack. Put reaches EndRound through two tweens, and
 * EndRound takes the picture out of its list and lets ReArrange move the rest along. ListSetup
 * must run before the first ReArrange, because the stage lists are empty until then.
 */
#include "GameContents/kits/silhouette_shelf/GameControllerForGeography.h"
#include "GameContents/kits/silhouette_shelf/ShelfParts.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::SilhouetteShelf {
namespace Row = FillTheRowBase;

namespace {

double Now() { return engine::Time::TimeSinceStart(); }

} // namespace

// While nothing is blocked the start time is the largest float, so the timeout sum in Update lies
// far beyond the clock. Blocking again while already blocked restarts the time allowed.
void GameControllerForGeography::SetBlocked(bool blocked)
{
    _isBlocked = blocked;
    _blockedTime = blocked ? Now() : double(std::numeric_limits<float>::max());
}

// Only logs; the game starts whatever is found here. The name test asks for equal names because
// drops are judged with NameRule::Equal.
void GameControllerForGeography::CheckScene() const
{
    auto warn = [](const std::string& what) { engine::Log::Warning("[GameControllerForGeography] " + what); };
    if (_gameItems.size() < 7) warn("the scene has " + std::to_string(_gameItems.size()) + " items for two stages of seven");
    if (_shelfPositions.size() < 4 || _shelfPositions2.size() < 2) warn("the scene has too few shelf positions");
    for (const auto& item : _gameItems) {
        if (!item) continue;
        const bool fits = std::any_of(_silhouettes.begin(), _silhouettes.end(),
                                      [&](const ObjectRef& s) { return s && s->Name() == item->Name(); });
        if (!fits) warn("no silhouette is named " + item->Name() + ": it can never be placed");
    }
}

void GameControllerForGeography::Start()
{
    _hand.Set(_cursor.Get());
    _repeat.Subscribe();
    engine::SoundManager::PlayMusic(bgMusic, 1.0f, true, false);
    // Touch stays off until RoundSetup has put the pictures at their waiting place and sent the
    // first ones to the shelf.
    EnableTouch(false);
    MeasureView();
    CheckScene();
    ListSetup();
    StartRoutine(RoundSetup());
    timer = Now();
}

void GameControllerForGeography::Update()
{
    // The voices hold the hint back even when eight seconds have passed; RoundSetup restarts the
    // timer when they end.
    if (Now() >= timer + kHintSeconds && !isIntroPlaying) ShowHint();
    // Fallback for a release that no tween follows up, such as one with no picture held. A block
    // set at 10.0 s is lifted on the first frame after 13.0 s.
    if (_isBlocked && Now() > _blockedTime + kBlockSeconds) {
        engine::Log::Info("Blocked for too long - unblock!");
        SetBlocked(false);
    }
}

// _scales runs parallel to _gameItems, so an empty entry still gets a value to keep the indexes
// equal. The stage lists are copies that shrink as pictures are placed, while _gameItems keeps its
// order. With seven pictures, entries 0 to 3 form the first stage and 4 to 6 the second.
void GameControllerForGeography::ListSetup()
{
    _scales.clear();
    for (const auto& item : _gameItems) _scales.push_back(item ? item->GetTransform()->LocalScale().x : _scale);
    _firstStageItems.assign(_gameItems.begin(), _gameItems.begin() + std::ptrdiff_t(std::min<size_t>(4, _gameItems.size())));
    if (_gameItems.size() > 4) _secondStageItems.assign(_gameItems.begin() + 4, _gameItems.end());
}

void GameControllerForGeography::Delay(float seconds, std::function<void()> then)
{
    Row::DelayedStepToOrigin(GetTransform(), seconds, std::move(then));
}

// Rebuilds the layout from the slots' current positions on each call. An empty slot is entered as
// the origin instead of being left out, so that later slots keep their index.
engine::Vector3 GameControllerForGeography::Spot(size_t count, size_t i) const
{
    Row::ShelfLayout layout;
    layout.pair = Row::ShelfLayout::Pair::OwnSlots;
    layout.single = Row::ShelfLayout::Single::FirstSlotAtCentre;
    for (const auto& slot : _shelfPositions) layout.places.push_back(slot ? slot->Position() : engine::Vector3{});
    for (const auto& slot : _shelfPositions2) layout.pairPlaces.push_back(slot ? slot->Position() : engine::Vector3{});
    return layout.Spot(count, i);
}

// Pictures can be dragged while the voices play: touch comes on before the long wait, and
// isIntroPlaying covers only the hint. With a 3 s intro and a 5 s task the wait is 3 + 1.2 * 5 = 9
// s, so the first hint can come about 17 s after the voices start if nothing is touched.
engine::Routine GameControllerForGeography::RoundSetup()
{
    isIntroPlaying = true;
    timer = Now();
    co_await engine::WaitForSeconds{0.5f};
    Row::PlayOpening(GetTransform(), intro, task);
    // Both stages are parked here, not just the first, so the second-stage pictures are already in
    // place when the scenery changes.
    const engine::Vector3 waiting = Spot(3, Row::ShelfLayout::kWaiting);
    for (const auto& item : _gameItems)
        if (item) item->GetTransform()->SetPosition(waiting);
    ReArrange();
    EnableTouch(true);
    co_await engine::WaitForSeconds{engine::ClipSeconds(intro) + 1.2f * engine::ClipSeconds(task)};
    isIntroPlaying = false;
    timer = Now();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

// _round is the number of placements less one: -1 to 2 lays out the first stage, 4 and up the
// second. At 3 both lists are laid out.
void GameControllerForGeography::ReArrange()
{
    engine::Log::Info(std::to_string(_round));
    if (_round <= kStageChange) StartRoutine(ItemCount(_firstStageItems));
    if (_round >= kStageChange) StartRoutine(ItemCount(_secondStageItems));
}

// Takes the list by value because EndRound may erase from the member list while this routine is
// waiting between pictures. Any picture that arrives lifts the input block, so input can return
// before the last one has settled.
engine::Routine GameControllerForGeography::ItemCount(Objects list)
{
    engine::Ref<GameControllerForGeography> self = this;
    auto unblock = [self] {
        if (self) self->SetBlocked(false);
    };
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        engine::SceneObject* item = list[i].Get();
        if (!item) continue;
        engine::DOMove(item->GetTransform(), Spot(n, i), 0.5f).SetEase(engine::Ease::InSine).OnComplete(unblock);
        // ReArrange runs again after placements, so a picture that already has its collider must
        // not get a second one.
        if (!item->GetComponent<engine::BoxCollider2D>()) Row::AddFittedCollider(item);
        // Only entries that stand in a shelf slot are staggered; those behind them start moving
        // without a pause.
        if (i < Row::ShelfLayout::kSlots) co_await engine::WaitForSeconds{0.1f};
    }
}

// Keeps the removed position in index. If the picture is not in the list, both the list and index
// stay as they were.
void GameControllerForGeography::RemoveFromList(Objects& list, const engine::SceneObject* item)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Get() == item) {
            index = int(i);
            list.erase(list.begin() + std::ptrdiff_t(i));
            return;
        }
}

void GameControllerForGeography::AddToList(Objects& list, engine::SceneObject* item)
{
    list.insert(list.begin() + std::ptrdiff_t(std::clamp<size_t>(size_t(std::max(index, 0)), 0, list.size())), item);
}

void GameControllerForGeography::OnPointerDown(engine::PointerEventData& eventData)
{
    if (_isBlocked) return;
    timer = Now();
    _hand.Hide();
    engine::SoundManager::PlaySound(getSound);
    _isDrag = true;
    _dragItem = eventData.pointerCurrentRaycast.sceneObject;
    engine::SceneObject* item = _dragItem.Get();
    if (!item) return;
    const engine::Vector3 at = FillTheRowBase::WorldPositionOf(item);
    // Where the picture stands at the press is where a rejected drop sends it back to.
    _initialPosition = {at.x, at.y};
    SetSpriteOrder(item, 20);
    // The outline is kept one order below its picture at each change: 20 and 19 while held, 15 and
    // 14 on release, 13 and 12 once back, 12 and 11 when placed.
    SetSpriteOrder(FillTheRowBase::ChildAt(item, "outline"), 19);
    // _scale is overwritten with the size of the pressed picture, and the later steps of this drag
    // return to it. A picture not found in _gameItems keeps the previous value.
    for (size_t i = 0; i < _gameItems.size() && i < _scales.size(); ++i)
        if (_gameItems[i].Get() == item) _scale = _scales[i];
    const float pop = isWrongPlaying ? 0.85f : _scale;
    isWrongPlaying = false;
    Row::PressPop(item->GetTransform(), pop, engine::Vector3{0, item->GetTransform()->EulerAngles().y, 0});
}

void GameControllerForGeography::OnDrag(engine::PointerEventData&)
{
    if (_isBlocked) return;
    timer = Now();
    engine::SceneObject* item = _dragItem.Get();
    if (!_isDrag || !item) return;
    engine::DOScale(item->GetTransform(), {0.9f, 0.9f, 0}, 0.1f);
    engine::Vector3 world = engine::Input::MousePosition();
    if (auto* camera = _cam.Get()) world = camera->ScreenToWorldPoint(world);
    mousePosition = {world.x, world.y};
    item->GetTransform()->SetPosition({mousePosition.x, mousePosition.y, 0});
    // The pull radius while dragging is a third of the one used on release. With a visible height
    // of 10 it is 0.5 units, against 1.5 in CheckDistance.
    if (engine::SceneObject* pulled = Row::MagnetTarget(_silhouettes, item, 0.05f * _height, Row::NameRule::Equal)) {
        // Cleared before Put so that further drag events of the same press no longer move the
        // picture away from its silhouette.
        _isDrag = false;
        engine::Log::Info("Put");
        Put(pulled);
        if (auto* collider = item->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    }
}

// The block is set before the picture is looked at, so a release that leads to no move waits for
// the timeout in Update. A picture that can no longer be picked up is not judged, which keeps one
// already pulled in by OnDrag from being placed twice.
void GameControllerForGeography::OnPointerUp(engine::PointerEventData&)
{
    if (_isBlocked) return;
    SetBlocked(true);
    timer = Now();
    _isDrag = false;
    engine::SceneObject* item = _dragItem.Get();
    if (!item) return;
    SetSpriteOrder(item, 15);
    SetSpriteOrder(FillTheRowBase::ChildAt(item, "outline"), 14);
    if (!Pickable(item)) return;
    CheckIfInShelf();
    CheckDistance();
}

// Gives a picture released near a shelf slot its own size again, since OnDrag had set it to 0.9.
// It decides nothing about the drop, which CheckDistance judges next.
void GameControllerForGeography::CheckIfInShelf()
{
    engine::SceneObject* item = _dragItem.Get();
    if (!item) return;
    for (const auto& slot : _shelfPositions)
        if (slot && Row::PlanarDistance(FillTheRowBase::WorldPositionOf(item), slot->Position()) < 0.2f * _height) {
            engine::DOScale(item->GetTransform(), _scale, 0.1f);
            return;
        }
}

// Sends the drop one of four ways: Nothing ends here, Fits places the picture, Wrong wobbles
// before returning, and the remaining verdict returns at once.
void GameControllerForGeography::CheckDistance()
{
    engine::SceneObject* item = _dragItem.Get();
    const Row::DropVerdict verdict = Row::JudgeDrop(_silhouettes, item, 0.15f * _height, Row::NameRule::Equal);
    if (verdict.kind == Row::DropVerdict::Kind::Nothing) return;
    if (verdict.kind == Row::DropVerdict::Kind::Fits) Put(verdict.target);
    else if (verdict.kind == Row::DropVerdict::Kind::Wrong) ActionWrong(item->GetTransform(), _initialPosition, _scale);
    else MoveBack(item->GetTransform(), _initialPosition, _scale);
}

// Counts the placement at once, but EndRound starts only after the 0.25 s move and the 0.1 s
// scaling. The tween callbacks hold Refs and test them, because the controller or the picture may
// be gone by then.
void GameControllerForGeography::Put(engine::SceneObject* silhouette)
{
    engine::SceneObject* item = _dragItem.Get();
    if (!item || !silhouette) return;
    // A replay unsubscribes itself until its timer, which the next step cancels.
    _repeat.Subscribe();
    Row::CancelSteps(GetTransform());
    Row::PlacedSounds(putSound);
    ++_round;
    SetSpriteOrder(item, 12);
    SetSpriteOrder(FillTheRowBase::ChildAt(item, "outline"), 11);
    if (auto* collider = item->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    engine::Transform* t = item->GetTransform();
    // A picture already turned about y keeps its own rotation instead of taking the silhouette's.
    if (t->EulerAngles().y == 0) engine::DORotate(t, silhouette->GetTransform()->EulerAngles(), 0.25f);
    ObjectRef placed = item, target = silhouette;
    engine::Ref<GameControllerForGeography> self = this;
    engine::DOMove(t, FillTheRowBase::WorldPositionOf(silhouette), 0.25f).OnComplete([self, placed, target] {
        if (!self || !placed) return;
        engine::DOScale(placed->GetTransform(), {0.9f, 0.9f, 0}, 0.1f).SetEase(engine::Ease::OutBack).OnComplete([self, placed, target] {
            if (self) self->StartRoutine(self->EndRound(target, placed));
        });
    });
}

// start and scale are captured by value, so a press on another picture during the wobble, which
// changes _initialPosition and _scale, does not redirect this one. A press in that time also sees
// isWrongPlaying and pops at 0.85.
void GameControllerForGeography::ActionWrong(engine::Transform* item, engine::Vector2 start, float scale)
{
    if (!item) return;
    SetSpriteOrder(item->GetSceneObject(), 20);
    isWrongPlaying = true;
    engine::SoundManager::PlaySound(wrongSound);
    engine::Ref<GameControllerForGeography> self = this;
    engine::Ref<engine::Transform> held = item;
    Row::Wobble(item, [self, held, start, scale] {
        if (!self || !held) return;
        self->MoveBack(held.Get(), start, scale);
        self->isWrongPlaying = false;
    });
}

// The glide time depends on the distance, and the size is reached at 70% of it: a 0.5 s glide has
// its final scale after 0.35 s. Input is unblocked when the glide completes.
void GameControllerForGeography::MoveBack(engine::Transform* item, engine::Vector2 position, float scale)
{
    if (!item) return;
    const engine::Vector3 at = item->Position();
    const float time = PlanarGlideTime({at.x, at.y}, position);
    engine::Ref<GameControllerForGeography> self = this;
    ObjectRef held = item->GetSceneObject();
    engine::DOMove(item, {position.x, position.y, 0}, time).SetEase(engine::Ease::OutBack).OnComplete([self, held] {
        if (!self) return;
        // The earlier routine is stopped before its handle is overwritten, since it could not be
        // stopped afterwards.
        if (self->cotask.IsRunning()) self->StopRoutine(self->cotask);
        self->cotask = self->StartRoutine(self->AutoUnblock());
        SetSpriteOrder(held.Get(), 13);
        SetSpriteOrder(FillTheRowBase::ChildAt(held.Get(), "outline"), 12);
        self->SetBlocked(false);
    });
    engine::DOScale(item, {scale, scale, 0}, 0.7f * time);
}

engine::Routine GameControllerForGeography::AutoUnblock()
{
    co_await engine::WaitForSeconds{kBlockSeconds};
    SetBlocked(false);
}

// Reads _round after Put has raised it: kLast ends the game, kStageChange swaps the scenery, and
// other values just close the gap on the shelf. Both references are taken by value because the
// routine outlives the callback that starts it.
engine::Routine GameControllerForGeography::EndRound(ObjectRef silhouette, ObjectRef placed)
{
    co_await engine::NextFrame{};
    Row::FadeAway(silhouette);
    if (_round == kLast) {
        // Keeps the closing voice and the finish event from running a second time.
        if (_finished) co_return;
        _finished = true;
        Row::CancelSteps(GetTransform());
        GameEventManager::TriggerHideButtonRepetition();
        GameEventManager::TriggerHideIconMegafone();
        engine::SoundManager::PlayUISound(outro);
        co_await engine::WaitForSeconds{engine::ClipSeconds(outro)};
        _repeat.Unsubscribe();
        GameEventManager::TriggerFinish();
        RemoveFromList(_secondStageItems, placed.Get());
        ReArrange();
        co_return;
    }
    if (_round == kStageChange) {
        co_await engine::WaitForSeconds{0.5f};
        if (auto* cover = _fadeItem.Get()) engine::DOFade(cover, 1.0f, 0.5f);
        // Half of the 0.5 s fade-in: the cover is then only partly opaque, and its fade-in has to
        // be killed or both fades would drive the same colour.
        co_await engine::WaitForSeconds{0.25f};
        if (auto* cover = _fadeItem.Get()) {
            // The flash turns back from where it stands.
            engine::Tweens::KillTarget(cover);
            engine::DOFade(cover, 0.0f, 0.5f);
        }
        OnRepeat();
        for (const auto& scenery : _staticItemsRound1)
            if (scenery) {
                // The old scenery is moved away as well as switched off.
                scenery->GetTransform()->SetPosition({14, 14, 0});
                scenery->SetActive(false);
            }
        for (const auto& scenery : _staticItemsRound2)
            if (scenery) scenery->SetActive(true);
        // Lets the cover finish its 0.5 s fade-out before the new pictures move to the shelf.
        co_await engine::WaitForSeconds{0.6f};
        ReArrange();
        RemoveFromList(_firstStageItems, placed.Get());
        ReArrange();
        co_return;
    }
    // Rounds 0 to 2 use the first list and 4 and 5 the second; 3 and 6 have returned above.
    RemoveFromList(_round <= kStageChange ? _firstStageItems : _secondStageItems, placed.Get());
    ReArrange();
}

void GameControllerForGeography::OnRepeat() { ReplayTask(task); }

void GameControllerForGeography::ShowHint()
{
    // Every picture that can still be picked up counts, in the game's own order. Looking at one
    // restarts the count, whether or not a silhouette fits it; with none left there is nothing
    // to restart it, and the hint looks again next frame.
    const bool anyPickable = std::any_of(_gameItems.begin(), _gameItems.end(), [](const ObjectRef& item) {
        auto* collider = item ? item->GetComponent<engine::Collider2D>() : nullptr;
        return collider && collider->IsActiveAndEnabled();
    });
    if (anyPickable) timer = Now();
    Row::ShowFirstFitHint(_hand, GetTransform(), _gameItems, _gameItems.size(), _silhouettes, Row::NameRule::Equal);
}

} // namespace GameContents::SilhouetteShelf
