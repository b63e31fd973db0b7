/*
 * Runs a row puzzle in rounds as a chain of timed routines. NextRound previews the full row and
 * sends it away, StaticItemsAppear brings it back with gaps, and the gift box then waits for a
 * press that throws out the missing pieces. After that the pointer handlers move one piece at a
 * time, and each pick ends in Placed or MoveBack. When few enough pieces are left, EndRound clears
 * the row and goes on to the next round or the finish. Gaps and pieces are matched by name, while
 * isMove and onAction decide when presses and hints are allowed.
 */
#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_41ae5c23/GameController.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <cmath>

namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23 {
namespace {

using FillTheRowBase::PlanarDistance;
using FillTheRowBase::SetLayers;

// Seconds without play before a hint, used for the gift box and for the pieces alike.
constexpr float kIdle = 8.0f;

// Includes sprites on inactive children. A null object gives an empty list, so SetAlpha and Fade
// then do nothing.
std::vector<engine::SpriteRenderer*> Sprites(engine::SceneObject* object)
{
    return object ? object->GetComponentsInChildren<engine::SpriteRenderer>(true) : std::vector<engine::SpriteRenderer*>{};
}

void SetAlpha(engine::SceneObject* object, float alpha)
{
    for (auto* sprite : Sprites(object)) {
        engine::Color c = sprite->GetColor();
        c.a = alpha;
        sprite->SetColor(c);
    }
}

// Starts a separate tween for each sprite, all with the same delay, so an object with children
// fades as one.
void Fade(engine::SceneObject* object, float alpha, float duration, float delay = 0)
{
    for (auto* sprite : Sprites(object)) engine::DOFade(sprite, alpha, duration).SetDelay(delay);
}

// Switches the copy on, whatever the state of its template, and replaces the template's scale by
// the given one on all three axes.
engine::SceneObject* Copy(engine::SceneObject* original, engine::Vector3 at, float scale)
{
    engine::SceneObject* copy = engine::Instantiate(original, at, engine::Quaternion::Identity());
    copy->SetActive(true);
    copy->GetTransform()->SetLocalScale({scale, scale, scale});
    return copy;
}

// An empty reference gives the origin, so callers for whom that would be a wrong place check the
// reference first.
engine::Vector3 At(const GameController::ObjectRef& object) { return object ? object->GetTransform()->Position() : engine::Vector3{}; }

} // namespace

void GameController::Awake()
{
    _hand.Set(_cursor.Get());
    // The cursor waits far to the side until a hint calls ShowAt.
    if (_cursor) _cursor->GetTransform()->SetPosition({20, 0, 0});
    _repeat.Subscribe();
}

void GameController::Start()
{
    if (auto* audio = _audioManager.Get()) audio->PlayMusic(Named("bgMusic"));
    // The round lists have to be filled before NextRound starts, because RoundItems and IsHidden
    // read them by round number.
    Setup();
    MeasureView();
    StartRoutine(NextRound());
}

// Both lists are indexed by _round, so items and hidden names must be given in the same order:
// round 0 first, then round 1.
void GameController::Setup()
{
    _allroundItems = {_firstRoundItems, _secondRoundItems};
    _allRoundHiddenItemNames = {_firstRoundHiddenItemNames, _secondRoundHiddenItemNames};
}

void GameController::Update()
{
    // Asks for the gift hint once the preview has left and 8 s have passed since timer was last
    // set. ShowFirstHint itself refuses when the gift stage is over, and it resets timer when it
    // shows the hand, so hints come 8 s apart.
    if (startHint && engine::Time::TimeSinceStart() - timer >= kIdle) ShowFirstHint();
}

// Null when _round lies outside the lists; NextRound ends there, and the other callers check for
// it too.
const GameController::Objects* GameController::RoundItems() const
{
    return _round >= 0 && size_t(_round) < _allroundItems.size() ? &_allroundItems[size_t(_round)] : nullptr;
}

const std::vector<std::string>* GameController::RoundHiddenNames() const
{
    return _round >= 0 && size_t(_round) < _allRoundHiddenItemNames.size() ? &_allRoundHiddenItemNames[size_t(_round)]
                                                                          : nullptr;
}

// Compares whole names, and answers false when the round has no list of hidden names.
bool GameController::IsHidden(const std::string& name) const
{
    const auto* names = RoundHiddenNames();
    return names && std::find(names->begin(), names->end(), name) != names->end();
}

// Opens a round: shows the whole row for a while, with templates in the hidden places, takes it
// away again from the last item to the first, then hands over to StaticItemsAppear.
engine::Routine GameController::NextRound()
{
    timer = engine::Time::TimeSinceStart();
    co_await engine::WaitForSeconds{1.0f};
    // MakePieces appends to this list and MoveBack uses its index as the number of a waiting
    // place, so pieces of the last round must be gone before new ones are added.
    _roundDynamicItemsGCForMoveBack.clear();
    _round += 1;
    GameEventManager::TriggerShowIconMegafone();
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(RoundClip(_intos, "round introduction"));
    if (!RoundItems()) {
        engine::Log::Warning("[GameController] no row for round " + std::to_string(_round));
        co_return;
    }
    for (size_t i = 0; i < _allItems.size(); ++i) {
        engine::SceneObject* original = _allItems[i].Get();
        if (!original || i >= _allItemsPositions.size() || !_allItemsPositions[i] || _slots.empty() || !_slots[0]) {
            engine::Log::Warning("[GameController] preview place " + std::to_string(i) + " is incomplete");
            continue;
        }
        const engine::Vector3 place = _allItemsPositions[i]->Position();
        // A hidden item is previewed as the first slot template, so the child sees where something
        // is missing. The copy starts one _height below its place and rises into it.
        engine::SceneObject* copy = Copy(IsHidden(original->Name()) ? _slots[0].Get() : original,
                                         place - engine::Vector3{0, _height, 0}, 0.934f);
        // The copy has to be clear before Fade starts, or it would show at full strength during
        // the 0.2 s delay. The fade ends at 0.7 s, a little after the 0.5 s rise.
        SetAlpha(copy, 0);
        Fade(copy, 1, 0.5f, 0.2f);
        if (auto* audio = _audioManager.Get()) audio->PlayContinuesSound(Named("appearSound"));
        engine::DOMove(copy->GetTransform(), place, 0.5f);
        // Kept so that the loop below can send the copies away and EndRound can destroy them.
        _stageGC.emplace_back(copy);
        co_await engine::WaitForSeconds{0.1f};
    }
    co_await engine::WaitForSeconds{2.0f};
    // Tests k before lowering it, so the unsigned index ends cleanly at 0: three copies are
    // visited as 2, 1, 0.
    for (size_t k = _stageGC.size(); k-- > 0;) {
        if (engine::SceneObject* shown = _stageGC[k].Get()) {
            Fade(shown, 0, 0.3f);
            if (auto* audio = _audioManager.Get()) audio->PlayContinuesSound(Named("leaveSound"));
            const engine::Vector3 place = k < _allItemsPositions.size() && _allItemsPositions[k]
                                              ? _allItemsPositions[k]->Position()
                                              : shown->GetTransform()->Position();
            engine::DOMove(shown->GetTransform(), place - engine::Vector3{0, _height, 0}, 0.5f);
        }
        co_await engine::WaitForSeconds{0.1f};
    }
    // The row comes in through a routine of its own, so the idle time starts counting here and not
    // after the row is complete. GiftBoxIntro sets timer anew later.
    StartRoutine(StaticItemsAppear());
    timer = engine::Time::TimeSinceStart();
    startHint = true;
}

// Drops the playing row in from above, one place every 0.3 s, and calls the gift box only after
// the last. Without items for the round the loop is skipped, yet the gift box still comes.
engine::Routine GameController::StaticItemsAppear()
{
    co_await engine::WaitForSeconds{2.0f};
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(RoundClip(_subIntros, "row introduction"));
    const Objects* items = RoundItems();
    const auto* hidden = RoundHiddenNames();
    for (size_t i = 0; items && i < _staticItemsPositions.size(); ++i) {
        engine::SceneObject* t = i < items->size() ? (*items)[i].Get() : nullptr;
        engine::SceneObject* place = _staticItemsPositions[i].Get();
        if (!t || !place || _slots.size() < 2 || !_slots[1]) {
            engine::Log::Warning("[GameController] play place " + std::to_string(i) + " has no template");
            continue;
        }
        const float previewY = i < _allItemsPositions.size() && _allItemsPositions[i] ? _allItemsPositions[i]->Position().y
                                                                                     : place->GetTransform()->Position().y;
        // The start lies one _height above the preview row, at the place's own x. With a preview
        // at y = 1 and a _height of 10 the copy falls from y = 11.
        const engine::Vector3 from{place->GetTransform()->Position().x, previewY + _height, 0};
        engine::SceneObject* copy = nullptr;
        if (hidden && IsHidden(t->Name())) {
            copy = Copy(_slots[1].Get(), from, 0.8775f);
            // The gap takes over the name of the item it stands for. The drag, the release and the
            // hint all find the right gap by comparing this name with the piece's.
            copy->SetName(t->Name());
        } else {
            copy = Copy(t, from, 0.934f);
        }
        if (auto* audio = _audioManager.Get()) audio->PlayContinuesSound(Named("appearSound"));
        engine::DOMove(copy->GetTransform(), place->GetTransform()->Position(), 0.5f).SetEase(engine::Ease::OutBack);
        _roundStaticItemsGC.emplace_back(copy);
        co_await engine::WaitForSeconds{0.3f};
    }
    StartRoutine(GiftBoxAppear());
}

// Lets the row introduction finish, asks the question and puts the box, still small, at its
// starting place. GiftBoxAppear waits for this routine and then lifts the box.
engine::Routine GameController::GiftBoxIntro()
{
    timer = engine::Time::TimeSinceStart();
    GameEventManager::TriggerShowIconMegafone();
    co_await engine::WaitForSeconds{Length(RoundClip(_subIntros, "row introduction"))};
    const engine::AudioClipPtr question = RoundClip(_whatIsInside, "question");
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(question);
    engine::Ref<GameController> self = this;
    // Tied to the controller's transform, so CancelSteps in MoveGiftBoxDown can drop it when the
    // box is pressed during the question. Otherwise the repeat button would come up while the box
    // is opening.
    FillTheRowBase::DelayedStep(GetTransform(), Length(question), [self] {
        if (!self) return;
        self->timer = engine::Time::TimeSinceStart();
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
    });
    engine::SceneObject* gift = _gift.Get();
    // Ends the introduction only; GiftBoxAppear goes on and logs that there is no box.
    if (!gift) co_return;
    gift->GetTransform()->SetPosition({0, -0.8f * _height, 0});
    gift->GetTransform()->SetLocalScale({0.534f, 0.534f, 0.534f});
    if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("boxAppearSound"));
}

engine::Routine GameController::GiftBoxAppear()
{
    co_await GiftBoxIntro();
    if (engine::SceneObject* gift = _gift.Get()) {
        // The box rises from -0.8 to -0.2 of _height, for example from y = -8 to y = -2 with a
        // _height of 10, while it grows from 0.534 to 0.934.
        engine::DOMove(gift->GetTransform(), {0, -0.2f * _height, 0}, 0.5f).SetEase(engine::Ease::OutBack);
        engine::DOScale(gift->GetTransform(), 0.934f, 0.5f);
    } else {
        engine::Log::Warning("[GameController] no gift box");
    }
}

void GameController::GiftOpened()
{
    // The press on the box set isMove; until it is cleared here, OnPointerDown turns down each
    // press on a piece.
    isMove = false;
    StartRoutine(DynamicItemsAppear());
}

void GameController::AppendSound(engine::Sequence& sequence, const std::string& name)
{
    engine::Ref<GameController> self = this;
    // The name is captured by value because the callback runs long after the caller's string may
    // be gone.
    sequence.AppendCallback([self, name] {
        if (self && self->_audioManager) self->_audioManager->PlaySound(self->Named(name));
    });
}

void GameController::SinkGiftAndOpen(engine::Sequence& sequence, engine::Transform* gift)
{
    sequence.Append(engine::DOMove(gift, {0, -0.5f * _height, 0}, 0.5f).SetEase(engine::Ease::InSine));
    engine::Ref<GameController> self = this;
    // Appended after the sinking move, so the pieces come out only when the box has gone down. The
    // link ends the sequence together with the controller's object.
    sequence.AppendCallback([self] {
        if (self) self->GiftOpened();
    });
    sequence.SetLink(GetSceneObject());
}

// Ends the gift stage: wobbles the cover, lifts it off, sinks the box and then calls GiftOpened.
// With a cover that has a sprite this takes 0.8 + 0.75 + 0.25 + 0.5 = 2.3 s.
void GameController::MoveGiftBoxDown()
{
    isOnGiftStage = false;
    FillTheRowBase::CancelSteps(GetTransform());
    GameEventManager::TriggerHideButtonRepetition();
    // Touch stays off from here until PiecesToTheirPlaces has laid out the last piece.
    EnableTouch(false);
    engine::SceneObject* gift = _gift.Get();
    engine::Transform* coverAt = gift ? gift->GetTransform()->Find("cover") : nullptr;
    engine::SceneObject* cover = coverAt ? coverAt->GetSceneObject() : nullptr;
    // Without a box there is nothing to animate, so the round goes straight on to the pieces.
    if (!gift) {
        GiftOpened();
        return;
    }
    auto sequence = engine::Sequence::Create();
    if (cover) {
        auto* t = cover->GetTransform();
        auto turn = [t](float to, float duration) {
            return engine::DORotate(t, {0, 0, to}, duration).SetEase(engine::Ease::Linear);
        };
        sequence.Append(turn(-5, 0.2f)).Append(turn(10, 0.4f)).Append(turn(-5, 0.2f));
        AppendSound(sequence, "coverSound");
        sequence.Append(engine::DOMove(t, {0.5f * _height, 0.5f * _width, 0}, 0.75f).SetEase(engine::Ease::InSine));
        if (auto* sprite = cover->GetComponent<engine::SpriteRenderer>()) {
            sequence.Join(engine::DOFade(sprite, 0, 0.5f));
            // The cover has already faded out during the lift, so this step acts as a pause of
            // 0.25 s before the box sinks.
            sequence.Append(engine::DOFade(sprite, 0, 0.25f));
        }
    }
    SinkGiftAndOpen(sequence, gift->GetTransform());
}

engine::Routine GameController::DynamicItemsAppear()
{
    co_await engine::WaitForSeconds{0.1f};
    GameEventManager::TriggerShowIconMegafone();
    const engine::AudioClipPtr missing = RoundClip(_missingItems, "missing-pieces");
    if (auto* audio = _audioManager.Get()) {
        audio->PlayVoice(missing);
        audio->PlaySound(Named("cardsAppearSound"));
    }
    // One sound for the whole burst was played above, so the pieces jump out without a sound each.
    const JumpOut jump{1.0f, 0.934f, 0.1f, false};
    co_await PiecesJumpOut(missing, jump);
}

engine::Routine GameController::PiecesJumpOut(engine::AudioClipPtr missing, JumpOut how)
{
    const auto* hidden = RoundHiddenNames();
    if (hidden) MakePieces(*hidden);
    const size_t count = hidden ? hidden->size() : 0;
    for (size_t j = 0; j < count; ++j) {
        if (j >= _roundDynamicItemsGC.size() || j >= _tempPosition.size() || !_tempPosition[j]) {
            engine::Log::Warning("[GameController] no landing place for piece " + std::to_string(j));
            // Gives up on the rest of the jumps, but the pieces already made still go on to their
            // waiting places below.
            break;
        }
        if (how.soundEach) {
            if (auto* audio = _audioManager.Get()) audio->PlayContinuesSound(Named("appearSound"));
        }
        if (auto* piece = _roundDynamicItemsGC[j].Get()) {
            engine::DOJump(piece->GetTransform(), At(_tempPosition[j]), how.power, 1, 0.5f);
            engine::DOScale(piece->GetTransform(), how.scale, 0.5f);
        }
        co_await engine::WaitForSeconds{how.gap};
    }
    co_await PiecesToTheirPlaces(missing);
}

// Moves piece j to waiting place j, then opens the game to touch and starts the idle hint.
engine::Routine GameController::PiecesToTheirPlaces(engine::AudioClipPtr missing)
{
    co_await engine::WaitForSeconds{Length(missing)};
    const engine::AudioClipPtr task = RoundClip(_roundTasks, "task");
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(task);
    if (auto* gift = _gift.Get()) engine::DOMove(gift->GetTransform(), {0, -_height, 0}, 0.5f);
    co_await engine::WaitForSeconds{0.5f};
    for (size_t j = 0; j < _roundDynamicItemsGC.size(); ++j) {
        engine::SceneObject* piece = _roundDynamicItemsGC[j].Get();
        if (!piece || j >= _dynamicItemsPositions.size() || !_dynamicItemsPositions[j]) {
            engine::Log::Warning("[GameController] no waiting place for piece " + std::to_string(j));
            continue;
        }
        if (auto* audio = _audioManager.Get()) audio->PlayContinuesSound(Named("appearSound"));
        engine::DOMove(piece->GetTransform(), At(_dynamicItemsPositions[j]), 0.5f).SetEase(engine::Ease::InSine);
        // The place takes the name of its piece; OnPointerUp looks for that name when a piece is
        // dropped away from the row.
        _dynamicItemsPositions[j]->SetName(piece->Name());
        co_await engine::WaitForSeconds{0.3f};
    }
    EnableTouch(true);
    // Has to be cleared before StartHint, because Hint ends at once while onAction is set.
    onAction = false;
    StartHint();
    // The wait begins after the pieces have been laid out, so it adds to the time the task has
    // already been playing. A 5 s task gives 4 s more here.
    co_await engine::WaitForSeconds{0.8f * Length(task)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

// Makes one piece for each row item whose name is on the list, all starting at the box. The names
// are compared exactly.
void GameController::MakePieces(const std::vector<std::string>& names)
{
    const Objects* items = RoundItems();
    const engine::Vector3 box = At(_gift);
    if (items)
        for (const ObjectRef& t : *items) {
            if (!t) continue;
            for (const std::string& name : names) {
                if (name != t->Name()) continue;
                engine::SceneObject* piece = Copy(t.Get(), box, 0.734f);
                FillTheRowBase::ShowOwnSprite(piece, false);
                SetLayers(piece, _sortOrder, _sortOrder - 1);
                // Two steps down for each piece give it a pair of layers of its own: 50 and 49,
                // then 48 and 47, so overlapping pieces do not mix their sprites.
                _sortOrder -= 2;
                FillTheRowBase::AddFittedCollider(piece);
                // The copy gets the item's plain name back, since all matching with gaps and
                // places goes by name.
                piece->SetName(t->Name());
                piece->GetTransform()->SetParent(GetTransform());
                _roundDynamicItemsGC.emplace_back(piece);
            }
        }
    // The shuffle must come before the copy below. Piece k of the second list then belongs to
    // waiting place k, and this stays true for the round because Placed removes pieces from the
    // first list only.
    FillTheRowBase::ShuffleAnyIndex(_roundDynamicItemsGC);
    for (auto& piece : _roundDynamicItemsGC) _roundDynamicItemsGCForMoveBack.push_back(piece);
}

// Starts a pick, or opens the gift box. isMove is held from here until the piece is placed or back
// at its place, so a second press in between is ignored.
void GameController::OnPointerDown(engine::PointerEventData& eventData)
{
    engine::SceneObject* pressed = eventData.pointerCurrentRaycast.sceneObject.Get();
    if (!pressed || pressed == _dragItem.Get() || isMove) return;
    isMove = true;
    timer = engine::Time::TimeSinceStart();
    if (_pressStopsHint) StopHint();
    // Tells a running Hint to end when it next starts a pass.
    onAction = true;
    if (_gift && pressed->Name() == _gift->Name()) {
        if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("boxTapSound"));
        MoveGiftBoxDown();
        return;
    }
    if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("getSound"));
    _dragItem = pressed;
    const engine::Vector3 at = pressed->GetTransform()->Position();
    for (auto& place : _dynamicItemsPositions)
        if (place && place->GetTransform()->Position() == at) _initialPosition = place;
    _isDrag = true;
    // Layers fall with each stage of a pick: 99 and 98 while carried, 89 and 88 once dropped, 79
    // and 78 in a gap, 69 and 68 back at the waiting place. A carried piece thus lies over the
    // others.
    SetLayers(pressed, 99, 98);
    FillTheRowBase::PressPop(pressed->GetTransform(), _popScale, 0);
}

// Moves the piece with the pointer and lets it snap into its own gap while the finger is still
// down. Wrong places are not judged here, so a piece can pass over them freely.
void GameController::OnDrag(engine::PointerEventData& eventData)
{
    engine::SceneObject* piece = _dragItem.Get();
    if (!piece || !isMove || !_isDrag || !onAction) return;
    engine::DOScale(piece->GetTransform(), 1.0f, 0.1f);
    const engine::Vector3 world = PointerWorld(eventData);
    mousePosition = {world.x, world.y};
    piece->GetTransform()->SetPosition(world);
    const auto row = _roundStaticItemsGC;
    for (const ObjectRef& element : row) {
        if (!element) continue;
        // The snap during a drag needs a closer hit than a release: 0.05 of _height against 0.15
        // there, which is 0.5 and 1.5 units for a _height of 10.
        if (PlanarDistance(world, At(element)) < 0.05f * _height && element->Name() == piece->Name()) {
            // Clearing _isDrag stops later drag events from pulling the piece away from its snap.
            // Touch goes off as well, and Snap is told to turn it on again.
            _isDrag = false;
            EnableTouch(false);
            if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("rightSound"));
            engine::Log::Info("Correct!");
            Snap(piece, element.Get(), true);
            return;
        }
    }
}

void GameController::OnPointerUp(engine::PointerEventData&)
{
    engine::SceneObject* piece = _dragItem.Get();
    if (!onAction || !piece || !isMove) return;
    // A finger lifted while its piece snaps home: the snap finishes the pick.
    if (piece == _snapping.Get()) return;
    onAction = false;
    // Must come before StartHint, or it would stop the new hint too. onAction is cleared first for
    // the same reason as after the layout: a set flag ends Hint at once.
    StopAllRoutines();
    _hand.Hide();
    StartHint();
    SetLayers(piece, 89, 88);
    const auto row = _roundStaticItemsGC;
    for (const ObjectRef& element : row) {
        // The first row element within reach decides the drop, even if a later one is also near.
        // Visible items count as well as gaps, so a drop on one of them is wrong.
        if (!element || PlanarDistance(piece->GetTransform()->Position(), At(element)) >= 0.15f * _height) continue;
        if (element->Name() == piece->Name()) {
            if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("rightSound"));
            engine::Log::Info("Correct!");
            Snap(piece, element.Get(), false);
        } else {
            engine::SoundManager::PlaySound(Named("wrongSound"));
            engine::Log::Info("Wrong");
            WobbleThenBack(piece, [this](engine::SceneObject* wrong) { MoveBack(wrong); });
        }
        return;
    }
    // Reached only when no row element was near: the piece goes back if a waiting place bears its
    // name.
    for (const ObjectRef& place : std::vector<ObjectRef>(_dynamicItemsPositions))
        if (place && place->Name() == piece->Name()) MoveBack(piece);
}

// Slides the piece into the gap in 0.1 s and then calls Placed. inputBack is true only when OnDrag
// has switched touch off.
void GameController::Snap(engine::SceneObject* piece, engine::SceneObject* gap, bool inputBack)
{
    // A placed piece must not be picked again.
    if (auto* collider = piece->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    _snapping = piece;
    engine::Ref<GameController> self = this;
    ObjectRef held = piece, target = gap;
    engine::DOMove(piece->GetTransform(), gap->GetTransform()->Position(), 0.1f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, held, target, inputBack] {
            if (!self || !held || !target) return;
            if (inputBack) self->EnableTouch(true);
            self->Placed(held.Get(), target.Get());
        });
}

// Finishes a correct pick and decides whether the round goes on.
void GameController::Placed(engine::SceneObject* piece, engine::SceneObject* gap)
{
    _snapping = {};
    SetLayers(piece, 79, 78);
    engine::DOScale(piece->GetTransform(), _placedScale, 0.1f).SetEase(engine::Ease::OutBack);
    // As a child of the gap, the piece leaves together with it when EndRound moves the row away.
    piece->GetTransform()->SetParent(gap->GetTransform());
    std::erase_if(_roundDynamicItemsGC, [piece](const ObjectRef& p) { return p.Get() == piece; });
    _dragItem = {};
    // With enough pieces left the next pick is allowed. Otherwise isMove stays set until EndRound
    // is through, so no press counts meanwhile, and onAction keeps the hint from going on.
    if (_roundDynamicItemsGC.size() > PiecesLeftAtTheEnd()) {
        isMove = false;
        return;
    }
    onAction = true;
    _hand.Hide();
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(RoundClip(_compliments, "praise"));
    StartRoutine(EndRound());
}

// Sends a piece back to the waiting place with the same index as the piece in the MoveBack list.
void GameController::MoveBack(engine::SceneObject* go)
{
    engine::Log::Info("Move Back");
    engine::Ref<GameController> self = this;
    ObjectRef held = go;
    for (size_t k = 0; k < _dynamicItemsPositions.size() && k < _roundDynamicItemsGCForMoveBack.size(); ++k) {
        const ObjectRef& owner = _roundDynamicItemsGCForMoveBack[k];
        if (!owner || !_dynamicItemsPositions[k] || go->Name().find(owner->Name()) == std::string::npos) continue;
        const engine::Vector3 place = At(_dynamicItemsPositions[k]);
        engine::DOMove(go->GetTransform(), place, GetAnimationTime(go->GetTransform()->Position(), place))
            .SetEase(engine::Ease::OutBack)
            .OnComplete([self, held] {
                if (!self || !held) return;
                SetLayers(held.Get(), 69, 68);
                self->_dragItem = {};
                self->isMove = false;
            });
        engine::DOScale(go->GetTransform(), _returnedScale, 0.1f);
        go->GetTransform()->SetEulerAngles({0, 0, 0});
    }
}

// Clears the row after the last placement, restores the gift box cover and, once the praise has
// been heard, starts the next round or finishes.
engine::Routine GameController::EndRound()
{
    engine::Log::Info("EndRound");
    // Drops delayed steps that are still pending, so none of them brings the repeat button back
    // during the praise.
    FillTheRowBase::CancelSteps(GetTransform());
    GameEventManager::TriggerShowIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    co_await engine::WaitForSeconds{1.0f};
    for (auto& shown : _stageGC)
        if (shown) engine::Object::Destroy(shown.Get());
    _stageGC.clear();
    _roundDynamicItemsGC.clear();
    // The loop waits between elements, so it walks a copy that cannot change under it.
    const auto row = _roundStaticItemsGC;
    for (const ObjectRef& element : row) {
        if (element) {
            if (auto* audio = _audioManager.Get()) audio->PlayContinuesSound(Named("leaveSound"));
            engine::DOMove(element->GetTransform(), {element->GetTransform()->Position().x, _height, 0}, 0.5f)
                .SetEase(engine::Ease::InBack);
        }
        co_await engine::WaitForSeconds{0.1f};
    }
    _roundStaticItemsGC.clear();
    // Undoes what MoveGiftBoxDown did to the cover: its move, its turn and its fade. The next
    // round needs the box closed again.
    if (engine::Transform* cover = _gift ? _gift->GetTransform()->Find("cover") : nullptr) {
        cover->SetLocalPosition({0, 0, 0});
        cover->SetLocalEulerAngles({0, 0, 0});
        SetAlpha(cover->GetSceneObject(), 1);
    }
    co_await engine::WaitForSeconds{Length(RoundClip(_compliments, "praise"))};
    if (!FinishAfterLastRound()) StartRoutine(NextRound());
    isMove = false;
}

// Setup fills rounds 0 and 1, so round 1 is the last. The repeat handler is removed before the
// finish is reported.
bool GameController::FinishAfterLastRound()
{
    if (_round < 1) return false;
    engine::Log::Info("End");
    onAction = false;
    _repeat.Unsubscribe();
    GameEventManager::TriggerFinish();
    return true;
}

// Checks the stage and the idle time itself, so a call at the wrong moment does nothing. The hand
// taps for 1 s, releases for 0.3 s and hides 1.3 s after it appeared.
void GameController::ShowFirstHint()
{
    if (!isOnGiftStage || engine::Time::TimeSinceStart() - timer < kIdle) return;
    engine::Log::Info("gift hint");
    _hand.ShowAt(At(_gift));
    _hand.Play("tap");
    engine::Ref<GameController> self = this;
    FillTheRowBase::DelayedStep(GetTransform(), 1.0f, [self] {
        if (!self) return;
        self->_hand.Play("release");
        FillTheRowBase::DelayedStep(self->GetTransform(), 0.3f, [self] {
            if (self) self->_hand.Hide();
        });
    });
    timer = engine::Time::TimeSinceStart();
}

// Keeps the handle so that StopHint can end this routine alone and leave the others running.
void GameController::StartHint() { _hintRoutine = StartRoutine(Hint()); }

void GameController::StopHint()
{
    if (_hintRoutine.IsRunning()) StopRoutine(_hintRoutine);
    _hintRoutine = {};
    // A stopped routine no longer reaches its own Hide, so the hand is put away here.
    _hand.Hide();
}

bool GameController::HintRunning() const { return _hintRoutine.IsRunning(); }

// Waits 8 s, shows one piece travelling to its gap and starts over. onAction is read only at the
// start of a pass; a hint already under way is ended by StopHint or by StopAllRoutines in
// OnPointerUp.
engine::Routine GameController::Hint()
{
    while (true) {
        if (onAction) co_return;
        _hand.Hide();
        co_await engine::WaitForSeconds{kIdle};
        // Taken after the wait, so the copies show the present state, and they stay unchanged
        // through the waits that follow.
        const Objects row = _roundStaticItemsGC;
        const Objects pieces = _roundDynamicItemsGC;
        const ObjectRef* target = nullptr;
        for (const ObjectRef& element : row) {
            if (!element) continue;
            // Picks the first gap in row order that still has a piece waiting. Filled gaps drop
            // out because Placed has removed their pieces.
            const bool has = std::any_of(pieces.begin(), pieces.end(),
                                         [&](const ObjectRef& p) { return p && p->Name() == element->Name(); });
            if (has) {
                target = &element;
                break;
            }
        }
        // The next pass begins with another 8 s wait, so this does not spin.
        if (!target) continue;
        engine::Log::Info("piece hint");
        const ObjectRef element = *target;
        for (const ObjectRef& piece : pieces) {
            if (!piece || !element || piece->Name() != element->Name()) continue;
            engine::SceneObject* cursor = _hand.Cursor();
            if (!cursor) break;
            _hand.ShowAt(At(piece));
            _hand.Play("tap");
            engine::Ref<GameController> self = this;
            const float onto = _hintMovesAtTravelTime ? GetAnimationTime(At(cursor), At(piece)) : 0.1f;
            engine::DOMove(cursor->GetTransform(), At(piece), onto).OnComplete([self] {
                if (self) self->_hand.Play("tap");
            });
            co_await engine::WaitForSeconds{onto};
            co_await engine::WaitForSeconds{0.5f};
            // Either object may have been destroyed during the waits above.
            if (!piece || !element) break;
            _hand.Play("release");
            const float travel = GetAnimationTime(At(piece), At(element));
            engine::DOMove(cursor->GetTransform(), At(element), travel).OnComplete([self] {
                if (self) self->_hand.Play("release");
            });
            co_await engine::WaitForSeconds{travel};
            co_await engine::WaitForSeconds{0.5f};
            _hand.Hide();
        }
    }
}

// Replays the question or the task, depending on the stage. It unsubscribes first, so further
// clicks do nothing until the replay is over.
void GameController::OnRepeat()
{
    _repeat.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    const engine::AudioClipPtr clip =
        isOnGiftStage ? RoundClip(_whatIsInside, "question") : RoundClip(_roundTasks, "task");
    engine::SoundManager::PlayUISound(clip);
    // The wait ends with the controller: a replay never re-subscribes a handler that is gone.
    engine::Ref<GameController> self = this;
    engine::Tweens::DelayedCall(
        std::floor(Length(clip) + 1.0f),
        [self] {
            if (!self) return;
            GameEventManager::TriggerHideIconMegafone();
            GameEventManager::TriggerShowButtonRepetition();
            self->_repeat.Subscribe();
        },
        false)
        .SetLink(GetSceneObject());
}

} // namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23
