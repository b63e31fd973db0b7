/*
 * Runs a matching game in two stages of three rounds, in which the player drags the piece that
 * belongs to the centre group onto its basket. NextRound builds the centre and the row of pieces
 * and turns input on; the pointer handlers judge the drop; RightDrop starts EndRound, which clears
 * up and starts NextRound again or reports the finish. Objects are tied together by name, so
 * copies, baskets and waiting places have to keep names that contain the item's. _dragItem works
 * as a lock from a press until the piece is home or the round is over, and timer drives the hint.
 */
#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_7d3c7151/GameController.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::ZentrimCompany_fill_the_row_7d3c7151 {
namespace {

// Tests for a part, not for equality, because a copy's name carries a suffix: "apple(Clone)"
// contains "apple", but not the other way round. The order of the arguments therefore matters, and
// item names must not contain one another.
bool Contains(const std::string& name, const std::string& part) { return name.find(part) != std::string::npos; }

// The copy is switched on explicitly because its original may be an inactive template.
engine::SceneObject* Copy(engine::SceneObject* original, engine::Vector3 at)
{
    engine::SceneObject* copy = engine::Instantiate(original, at, engine::Quaternion::Identity());
    copy->SetActive(true);
    return copy;
}

} // namespace

void GameController::Start()
{
    timer = engine::Time::TimeSinceStart();
    OpenWithMusic();
    // Sets the order of the first stage's targets, since Target indexes this list by _round. It
    // must happen before the first round reads it.
    FillTheRowBase::ShuffleAnyIndex(_firstStageItems);
    StartRoutine(NextRound());
}

// Works on a copy of the stage's list: NextRound shuffles _roundItems to mix the waiting places,
// and doing that to the stage list itself would change which item Target returns for later rounds.
void GameController::RoundSetup()
{
    if (_stage == 0) _roundItems = _firstStageItems;
    else if (_stage == 1) _roundItems = _secondStageItems;
}

// The third centre place, where NextRound puts the basket. The places are shuffled anew for each
// round, so the point holds for the current round only. Without a third place it falls back to the
// origin.
engine::Vector3 GameController::DropPoint() const
{
    return _sameItemsPositions.size() > 2 && _sameItemsPositions[2] ? _sameItemsPositions[2]->Position() : engine::Vector3{};
}

// Null when the round has no entry in the stage's list; NextRound then logs a warning and stops.
engine::SceneObject* GameController::Target() const
{
    const Objects& stage = _stage == 0 ? _firstStageItems : _secondStageItems;
    return _round >= 0 && size_t(_round) < stage.size() ? stage[size_t(_round)].Get() : nullptr;
}

// Keeps the plate one step behind its piece: order 2 puts the plate on 1.
void GameController::SetOrder(engine::SceneObject* piece, int order)
{
    if (auto* sprite = piece ? piece->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->SetSortingOrder(order);
    if (auto* plate = FillTheRowBase::ChildAt(piece, "plate"))
        if (auto* sprite = plate->GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(order - 1);
}

// The background may be an interface image or a scene sprite; the image is tried first.
void GameController::TintBackground(engine::Color color, float duration)
{
    engine::SceneObject* bg = _bg.Get();
    if (!bg) return;
    if (auto* image = bg->GetComponent<engine::Image>()) engine::DOColor(image, color, duration);
    else if (auto* sprite = bg->GetComponent<engine::SpriteRenderer>()) engine::DOColor(sprite, color, duration);
}

// Builds a round in order: the centre group, the spoken opening, then the pieces during the main
// task. Input comes on at the very end, so nothing can be dragged while the row is incomplete.
engine::Routine GameController::NextRound()
{
    isPlaced = false;
    timer = engine::Time::TimeSinceStart();
    // Round 2 is a stage's last. Setting -1 makes the increment below start the second stage at
    // round 0.
    if (_round == 2 && _stage == 0) {
        _stage = 1;
        _round = -1;
    }
    _round += 1;
    RoundSetup();
    FillTheRowBase::ShuffleAnyIndex(_roundItems);
    // After the shuffle the first two places take copies of the target and the third takes the
    // basket. DropPoint relies on that split.
    FillTheRowBase::ShuffleAnyIndex(_sameItemsPositions);
    engine::SceneObject* target = Target();
    if (!target || _sameItemsPositions.size() < 3) {
        engine::Log::Warning("[GameController] round " + std::to_string(_round) + " of stage " + std::to_string(_stage) +
                             " has no item or centre places");
        co_return;
    }
    _staticItem = target;
    // Pops a copy up from nothing at the given place and files it with the static items. The first
    // target copy is made first and so heads the list, which is where ShowHint reads the name to
    // look for.
    auto grow = [this](engine::SceneObject* original, engine::Transform* place) {
        engine::SceneObject* copy = Copy(original, place->Position());
        copy->GetTransform()->SetLocalScale({0, 0, 0});
        engine::DOScale(copy->GetTransform(), _staticItemsScale, 0.5f).SetEase(engine::Ease::OutBack);
        copy->GetTransform()->SetParent(GetTransform());
        _staticRoundItems.emplace_back(copy);
    };
    for (size_t i = 0; i < 2; ++i) {
        if (_sameItemsPositions[i]) grow(target, _sameItemsPositions[i].Get());
        co_await engine::WaitForSeconds{0.1f};
    }
    engine::SceneObject* basket = nullptr;
    for (auto& candidate : _baskets)
        if (candidate && Contains(candidate->Name(), target->Name())) {
            basket = candidate.Get();
            break;
        }
    if (basket && _sameItemsPositions[2]) grow(basket, _sameItemsPositions[2].Get());
    else engine::Log::Warning("[GameController] no basket for " + target->Name());
    // Round 0 takes the stage's opening; rounds 1 and 2 take round clips 0 and 1, in either stage.
    const engine::AudioClipPtr voice = _round == 0 ? FillTheRowBase::ClipAt(intros, _stage, "opening")
                                                   : FillTheRowBase::ClipAt(roundTasks, _round - 1, "round");
    timer = engine::Time::TimeSinceStart();
    GameEventManager::TriggerShowIconMegafone();
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(voice);
    co_await engine::WaitForSeconds{engine::ClipSeconds(voice)};
    // The timer is set again after the wait, so the length of the opening clip does not count
    // towards the 8 s before a hint.
    timer = engine::Time::TimeSinceStart();
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(mainTask);
    // Runs beside the routine instead of being awaited, so the pieces arrive while the task is
    // spoken. It is tied to this transform, and EndRound cancels it if the round is over before
    // the clip is.
    FillTheRowBase::DelayedStepToOrigin(GetTransform(), engine::ClipSeconds(mainTask), [] {
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
    });
    for (size_t i = 0; i < _roundItems.size(); ++i) {
        engine::SceneObject* original = _roundItems[i].Get();
        if (!original || i >= _multipleItemsPositions.size() || !_multipleItemsPositions[i]) {
            engine::Log::Warning("[GameController] top place " + std::to_string(i) + " is incomplete");
            continue;
        }
        const engine::Vector3 place = _multipleItemsPositions[i]->Position();
        // Starts half a view height above its place and drops in: with a height of 10, a place at
        // y 3 has its piece start at y 8.
        engine::SceneObject* copy = Copy(original, place + engine::Vector3{0, 0.5f * _height, 0});
        if (auto* shadow = FillTheRowBase::ChildAt(copy, "shadow")) shadow->SetActive(false);
        engine::DOMove(copy->GetTransform(), place, 0.5f).SetEase(engine::Ease::OutBack);
        // The place takes its piece's name; OnPointerUp and WrongAnimation later find a piece's
        // place by comparing the two.
        _multipleItemsPositions[i]->GetSceneObject()->SetName(copy->Name());
        FillTheRowBase::AddFittedCollider(copy);
        copy->GetTransform()->SetLocalScale({_dynamicItemsScale, _dynamicItemsScale, _dynamicItemsScale});
        copy->GetTransform()->SetParent(GetTransform());
        _draggableRoundItems.emplace_back(copy);
        co_await engine::WaitForSeconds{0.1f};
    }
    // The drop takes 0.5 s, so the last piece has landed before input comes on.
    co_await engine::WaitForSeconds{0.5f};
    EnableTouch(true);
}

// Stops whatever tween still runs on the piece, which would otherwise pull against the finger. A
// stopped tween can leave the scale halfway, so it is set to the waiting size before growing.
void GameController::OnTap(engine::Transform* transform, float scale, float rotation)
{
    engine::Tweens::KillTarget(transform);
    transform->SetLocalScale({_dynamicItemsScale, _dynamicItemsScale, _dynamicItemsScale});
    engine::DORotate(transform, {0, 0, rotation}, 0.1f);
    engine::DOScale(transform, scale, 0.1f);
}

void GameController::OnPointerDown(engine::PointerEventData& eventData)
{
    // One piece at a time: a press is ignored until MoveBack or EndRound has let go of the last
    // one.
    if (_dragItem) return;
    engine::SceneObject* pressed = eventData.pointerCurrentRaycast.sceneObject.Get();
    if (!pressed) return;
    timer = engine::Time::TimeSinceStart();
    if (auto* cursor = _cursor.Get()) cursor->SetActive(false);
    _isDrag = true;
    if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("getSound"));
    _dragItem = pressed;
    const engine::Vector3 world = PointerWorld(eventData), at = FillTheRowBase::WorldPositionOf(pressed);
    // Keeps the distance between the finger and the piece's centre, so the piece does not jump
    // when dragging begins. With the piece at (2, 1) and a press at (2.5, 1.5) the offset is
    // (-0.5, -0.5); a finger at (0, 0) then puts the piece at (-0.5, -0.5).
    clickPosition = {at.x - world.x, at.y - world.y};
    SetOrder(pressed, _sortingOrder);
    // Raised with each press, so the piece just picked up is drawn above those lifted before it.
    _sortingOrder += 1;
    OnTap(pressed->GetTransform(), _staticItemsScale, 0);
}

void GameController::OnDrag(engine::PointerEventData& eventData)
{
    timer = engine::Time::TimeSinceStart();
    engine::SceneObject* piece = _dragItem.Get();
    if (!piece || !_isDrag) return;
    engine::DOScale(piece->GetTransform(), _staticItemsScale, 0.1f);
    const engine::Vector3 world = PointerWorld(eventData);
    mousePosition = {world.x, world.y};
    piece->GetTransform()->SetPosition({world.x + clickPosition.x, world.y + clickPosition.y, 0});
    engine::SceneObject* target = _staticItem.Get();
    // A matching piece is placed as soon as it comes near, without waiting for the release: with a
    // view height of 10, within 1.5 units of the basket. Clearing _isDrag stops the piece from
    // following the finger while it snaps, and isPlaced tells OnPointerUp that the drop has been
    // judged.
    if (target && FillTheRowBase::PlanarDistance(FillTheRowBase::WorldPositionOf(piece), DropPoint()) < 0.15f * _height && Contains(piece->Name(), target->Name())) {
        _isDrag = false;
        isPlaced = true;
        RightDrop(piece);
    }
}

void GameController::OnPointerUp(engine::PointerEventData&)
{
    engine::SceneObject* piece = _dragItem.Get();
    // Only the finger that holds the piece lets it go: lifting one whose press was ignored
    // while the piece returns would judge that piece again.
    if (!piece || (!_isDrag && !isPlaced)) return;
    timer = engine::Time::TimeSinceStart();
    _isDrag = false;
    // After a snap during the drag there is nothing left to judge; the release just resets the
    // flag below. NextRound resets it too, in case no release arrives while input is off.
    if (!isPlaced) {
        engine::SceneObject* target = _staticItem.Get();
        const float d = FillTheRowBase::PlanarDistance(DropPoint(), FillTheRowBase::WorldPositionOf(piece));
        if (d <= 0.15f * _height && target && Contains(piece->Name(), target->Name())) {
            RightDrop(piece);
        } else if (d <= 0.15f * _height) {
            // Near the basket with the wrong name: the piece wobbles first and goes home
            // afterwards.
            engine::SoundManager::PlaySound(Named("wrongSound"));
            engine::Log::Info("Wrong");
            WrongAnimation(piece);
        } else {
            // Too far from the basket to count as an answer, so the piece goes back without the
            // wrong sound.
            engine::DOScale(piece->GetTransform(), _dynamicItemsScale, 0.1f);
            for (const auto& place : std::vector<engine::Ref<engine::Transform>>(_multipleItemsPositions))
                if (place && place->GetSceneObject()->Name() == piece->Name()) MoveBack(piece);
        }
    }
    isPlaced = false;
}

// Input goes off first, so no other piece can be taken during the snap and the end of the round.
// _dragItem stays set until EndRound is through.
void GameController::RightDrop(engine::SceneObject* piece)
{
    engine::Log::Info("Correct");
    if (auto* audio = _audioManager.Get()) {
        audio->PlayVoice(FillTheRowBase::ClipAt(compliments, _round, "praise"));
        audio->PlaySound(Named("rightSound"));
        audio->PlayOtherSound(Named("putSound"));
    }
    EnableTouch(false);
    if (auto* collider = piece->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    // Moving the piece from one list to the other decides how it leaves: EndRound fades the static
    // items and sends the remaining draggable ones up.
    _staticRoundItems.emplace_back(piece);
    std::erase_if(_draggableRoundItems, [piece](const ObjectRef& p) { return p.Get() == piece; });
    SetOrder(piece, 2);
    engine::Ref<GameController> self = this;
    ObjectRef held = piece;
    // The callback runs 0.1 s later, when the controller or the piece may be gone, so it holds
    // references it can test rather than bare pointers. The round ends from here, once the piece
    // has landed.
    engine::DOMove(piece->GetTransform(), DropPoint(), 0.1f).SetEase(engine::Ease::InSine).OnComplete([self, held] {
        if (!self || !held) return;
        if (auto* shadow = FillTheRowBase::ChildAt(held.Get(), "shadow")) shadow->SetActive(true);
        self->StartRoutine(self->EndRound());
    });
}

void GameController::WrongAnimation(engine::SceneObject* go)
{
    for (auto& place : _multipleItemsPositions)
        if (place && place->GetSceneObject()->Name() == go->Name()) _initialPosition = place;
    // The way back is handed over as the step after the wobble; started together, the two
    // movements would overlap.
    WobbleThenBack(go, [this](engine::SceneObject* piece) { MoveBack(piece); });
}

void GameController::MoveBack(engine::SceneObject* go)
{
    engine::Log::Info("Move Back");
    engine::Ref<GameController> self = this;
    ObjectRef held = go;
    // Item k of _roundItems waits at place k, because NextRound filled both in the same order and
    // the list is not shuffled again within the round. The travel time follows from the distance.
    for (size_t k = 0; k < _multipleItemsPositions.size() && k < _roundItems.size(); ++k) {
        if (!_multipleItemsPositions[k] || !_roundItems[k] || !Contains(go->Name(), _roundItems[k]->Name())) continue;
        const engine::Vector3 place = _multipleItemsPositions[k]->Position();
        const float travel = GetAnimationTime(FillTheRowBase::WorldPositionOf(go), place);
        // The lock is released on arrival, so until then no other piece can be picked up.
        engine::DOMove(go->GetTransform(), place, travel).SetEase(engine::Ease::OutBack).OnComplete([self, held] {
            if (!self || !held) return;
            self->SetOrder(held.Get(), 2);
            self->_dragItem = {};
        });
        engine::DOScale(go->GetTransform(), _dynamicItemsScale, travel);
    }
}

// Leaves in three steps: the centre group fades, the pieces not used fly up, then the next round,
// the stage change or the finish follows.
engine::Routine GameController::EndRound()
{
    _repeat.Subscribe();
    // Drops steps still pending on this transform, among them the one that would hide the
    // megaphone and show the repeat button. The two calls below therefore hide both directly.
    FillTheRowBase::CancelSteps(GetTransform());
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    co_await engine::WaitForSeconds{0.25f};
    // Walks over a copy of the list, since the routine pauses inside the loop and the member could
    // change meanwhile.
    for (auto& element : Objects(_staticRoundItems)) {
        if (element)
            for (auto* sprite : element->GetComponentsInChildren<engine::SpriteRenderer>(true)) engine::DOFade(sprite, 0.0f, 0.3f);
        co_await engine::WaitForSeconds{0.1f};
    }
    for (auto& piece : Objects(_draggableRoundItems)) {
        if (piece) {
            const engine::Vector3 at = FillTheRowBase::WorldPositionOf(piece.Get());
            // Up by half a view height, the reverse of the way the pieces came in.
            engine::DOMove(piece->GetTransform(), {at.x, at.y + 0.5f * _height, 0}, 0.5f).SetEase(engine::Ease::InBack);
            if (auto* collider = piece->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
        }
        co_await engine::WaitForSeconds{0.1f};
    }
    // The last flight takes 0.5 s, so everything has come to rest before the lists are emptied.
    co_await engine::WaitForSeconds{1.0f};
    _staticRoundItems.clear();
    _draggableRoundItems.clear();
    _initialPosition = {};
    // The stage is still 0 here. This branch only darkens the background and brings it back;
    // NextRound does the actual change of stage and round.
    if (_round == 2 && _stage == 0) {
        // Half the praise clip's length, as the leaving animations above have already taken up
        // part of it.
        co_await engine::WaitForSeconds{0.5f * engine::ClipSeconds(FillTheRowBase::ClipAt(compliments, 2, "praise"))};
        engine::Log::Info("Stage");
        TintBackground(engine::Color{0, 0, 0, 1}, 0.5f);
        co_await engine::WaitForSeconds{0.75f};
        TintBackground(engine::Color{1, 1, 1, 1}, 0.5f);
        co_await engine::WaitForSeconds{0.5f};
        StartRoutine(NextRound());
    } else if (_round == 2) {
        co_await engine::WaitForSeconds{0.5f * engine::ClipSeconds(FillTheRowBase::ClipAt(compliments, 2, "praise"))};
        engine::Log::Info("Finish");
        EnableTouch(true);
        // The handler goes before the finish is announced, so a repeat press after it no longer
        // reaches this game.
        _repeat.Unsubscribe();
        GameEventManager::TriggerFinish();
    } else {
        StartRoutine(NextRound());
    }
    // Cleared at the very end, so presses stay locked out through all the waits above.
    _dragItem = {};
}

void GameController::Update()
{
    // Eight seconds without a reset of the timer bring a hint. Presses, drags and judged releases
    // all reset it, as does each new round.
    if (engine::Time::TimeSinceStart() >= timer + 8.0) ShowHint();
}

void GameController::ShowHint()
{
    // Reset before the checks, so that when there is nothing to show the next try comes 8 s later
    // and not in the next frame.
    timer = engine::Time::TimeSinceStart();
    if (isOver || _staticRoundItems.empty() || !_staticRoundItems[0] || !_cursor) return;
    const std::string centre = _staticRoundItems[0]->Name();
    engine::SceneObject* piece = nullptr;
    for (auto& candidate : _draggableRoundItems) {
        auto* collider = candidate ? candidate->GetComponent<engine::BoxCollider2D>() : nullptr;
        // Both names come from copies of the same item, so they match with the suffix included. A
        // disabled collider marks a piece that can no longer be dragged.
        if (collider && collider->Enabled() && Contains(centre, candidate->Name())) {
            piece = candidate.Get();
            break;
        }
    }
    if (!piece) return;
    ObjectRef hand = _cursor;
    _cursor->GetTransform()->SetPosition(FillTheRowBase::WorldPositionOf(piece));
    _cursor->SetActive(true);
    FillTheRowBase::SetAnimation(_cursor.Get(), 0, "tap");
    engine::Ref<GameController> self = this;
    const engine::Vector3 from = FillTheRowBase::WorldPositionOf(piece);
    const engine::Vector3 one = _sameItemsPositions.size() > 1 && _sameItemsPositions[1] ? _sameItemsPositions[1]->Position() : from;
    const float travel = GetAnimationTime(from, one);
    // The hand rests on the piece for 1 s, moves to the basket, and disappears 0.2 s after its
    // release. The steps hang on the controller's transform, so the CancelSteps call in EndRound
    // drops those still pending. Each stage tests its references again, as the objects may have
    // gone in between.
    FillTheRowBase::DelayedStepToOrigin(GetTransform(), 1.0f, [self, hand, travel] {
        if (!self || !hand) return;
        engine::DOMove(hand->GetTransform(), self->DropPoint(), travel).OnComplete([self, hand] {
            if (!self || !hand) return;
            FillTheRowBase::SetAnimation(hand.Get(), 0, "release");
            FillTheRowBase::DelayedStepToOrigin(self->GetTransform(), 0.2f, [hand] {
                if (hand) hand->SetActive(false);
            });
        });
    });
}

// Replays the general task in whichever round it is pressed, not the round's own opening clip.
void GameController::OnRepeat() { ReplayTask(mainTask); }

} // namespace GameContents::ZentrimCompany_fill_the_row_7d3c7151
