/*
 * Runs rounds of a fill-the-row game whose gaps are drawn at random, with its own animations for
 * the preview, the play row, the gift box and the clean-up. The steps are routines in a chain:
 * NextRound starts StaticItemsAppear, which starts GiftBoxAppear, which turns input on at its end.
 * Opening the box goes through MoveGiftBoxDown, and EndRound starts NextRound again until
 * FinishAfterLastRound returns true. The steps share _round, the drawn name lists and the lists of
 * copies made for the round, which EndRound empties before the next one.
 */
#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_41ae5c23/GameControllerForLetters.h"

#include "engine/assets/Instantiate.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "protocol/GameEventManager.h"

#include <algorithm>

namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23 {
namespace {

// Changes only the alpha and keeps the sprite's colour; an object without a sprite of its own is
// left as it is.
void SetOwnAlpha(engine::SceneObject* object, float alpha)
{
    if (auto* sprite = FillTheRowBase::OwnSpriteOf(object)) {
        engine::Color c = sprite->GetColor();
        c.a = alpha;
        sprite->SetColor(c);
    }
}

// An empty reference gives the origin, which looks like a real place, so callers here test the
// reference first.
engine::Vector3 PlaceOf(const GameController::ObjectRef& object) { return object ? object->GetTransform()->Position() : engine::Vector3{}; }

// Null when there is no box or it has no "cover" child.
engine::SceneObject* CoverOf(const GameController::ObjectRef& gift)
{
    engine::Transform* t = gift ? gift->GetTransform()->Find("cover") : nullptr;
    return t ? t->GetSceneObject() : nullptr;
}

} // namespace

// Sets the base class's tuning values. A pressed piece pops to 1.1 + 0.05 = 1.15, while placed and
// returned pieces rest at full size. A press leaves the piece hint running, and the hand moves at
// its travel time.
GameControllerForLetters::GameControllerForLetters()
{
    _popScale = 1.1f;
    _placedScale = 1.0f;
    _returnedScale = 1.0f;
    _pressStopsHint = false;
    _hintMovesAtTravelTime = true;
}

// Shuffles each round's candidates and keeps the first _amount as its gaps: with _amount 2, a
// shuffled C, A, B gives C and A. The initial lists keep all their candidates; only their order
// changes.
void GameControllerForLetters::GetFinalRoundItemNames()
{
    FillTheRowBase::ShuffleAnyIndex(_firstRoundHiddenItemNamesInitial);
    FillTheRowBase::ShuffleAnyIndex(_secondRoundHiddenItemNamesInitial);
    const auto first = [this](const std::vector<std::string>& candidates) {
        // A negative _amount is raised to 0 before the cast, since as a size_t it would become
        // huge. With too few candidates all of them are used.
        if (candidates.size() < size_t(std::max(0, _amount)))
            engine::Log::Warning("[GameControllerForLetters] fewer candidates than gaps");
        return std::vector<std::string>(candidates.begin(),
                                        candidates.begin() + std::ptrdiff_t(std::min(candidates.size(), size_t(std::max(0, _amount)))));
    };
    _firstRoundHiddenItemNames = first(_firstRoundHiddenItemNamesInitial);
    _secondRoundHiddenItemNames = first(_secondRoundHiddenItemNamesInitial);
    std::string drawn = "gaps:";
    for (const auto* names : {&_firstRoundHiddenItemNames, &_secondRoundHiddenItemNames}) {
        for (const auto& name : *names) drawn += " " + name;
        drawn += " /";
    }
    engine::Log::Info(drawn);
}

void GameControllerForLetters::Setup()
{
    // The gaps are drawn before the rounds' lists are made, so the rounds hold the drawn names.
    GetFinalRoundItemNames();
    GameController::Setup();
    // The originals stay in the scene as invisible templates; NextRound shows copies of them.
    for (auto& item : _allItems) SetOwnAlpha(item.Get(), 0);
    if (!_slots.empty()) SetOwnAlpha(_slots[0].Get(), 0);
}

engine::Routine GameControllerForLetters::NextRound()
{
    timer = engine::Time::TimeSinceStart();
    co_await engine::WaitForSeconds{1.0f};
    _roundDynamicItemsGCForMoveBack.clear();
    // _round starts at -1, so the first pass makes it 0. It must rise before the clips and hidden
    // names are looked up, because they are chosen by it.
    _round += 1;
    if (auto* audio = _audioManager.Get()) {
        audio->PlayVoice(RoundClip(_intos, "round introduction"));
        audio->PlaySound(Named("cardsAppearSound"));
    }
    const auto* hidden = RoundHiddenNames();
    for (size_t i = 0; i < _allItems.size(); ++i) {
        engine::SceneObject* original = _allItems[i].Get();
        if (!original || i >= _allItemsPositions.size() || !_allItemsPositions[i] || _slots.empty() || !_slots[0]) continue;
        // A picture whose name was drawn is replaced by a copy of the preview gap; the others are
        // copied as they are.
        const bool gap = hidden && std::find(hidden->begin(), hidden->end(), original->Name()) != hidden->end();
        const engine::Vector3 place = _allItemsPositions[i]->Position();
        // Each copy starts a quarter of _height below its place and rises in 0.25 s. The next
        // starts 0.1 s later, so the moves overlap.
        engine::SceneObject* copy = engine::Instantiate(gap ? _slots[0].Get() : original,
                                                        place - engine::Vector3{0, 0.25f * _height, 0}, engine::Quaternion::Identity());
        copy->SetActive(true);
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        SetOwnAlpha(copy, 0);
        if (auto* sprite = FillTheRowBase::OwnSpriteOf(copy)) engine::DOFade(sprite, 1.0f, 0.15f).SetDelay(0.1f);
        engine::DOMove(copy->GetTransform(), place, 0.25f);
        _stageGC.emplace_back(copy);
        co_await engine::WaitForSeconds{0.1f};
    }
    co_await engine::WaitForSeconds{2.0f};
    // Walked by index because the routine is suspended inside the loop; the size is read again
    // after each wait.
    for (size_t k = 0; k < _stageGC.size(); ++k) {
        if (engine::SceneObject* shown = _stageGC[k].Get()) {
            if (auto* sprite = FillTheRowBase::OwnSpriteOf(shown)) engine::DOFade(sprite, 0.0f, 0.15f);
            const engine::Vector3 at = shown->GetTransform()->Position();
            engine::DOMove(shown->GetTransform(), at + engine::Vector3{0, 0.5f * _height, 0}, 0.25f).SetEase(engine::Ease::InSine);
        }
        co_await engine::WaitForSeconds{0.1f};
    }
    StartRoutine(StaticItemsAppear());
    if (!_slots.empty()) SetOwnAlpha(_slots[0].Get(), 1);
    timer = engine::Time::TimeSinceStart();
    startHint = true;
}

// Input is off from here until the box has appeared. The positions set the row's length: a
// position without an item is skipped, without a wait.
engine::Routine GameControllerForLetters::StaticItemsAppear()
{
    EnableTouch(false);
    co_await engine::WaitForSeconds{2.0f};
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(RoundClip(_subIntros, "row introduction"));
    const Objects* items = RoundItems();
    for (size_t i = 0; items && i < _staticItemsPositions.size(); ++i) {
        engine::SceneObject* t = i < items->size() ? (*items)[i].Get() : nullptr;
        engine::SceneObject* place = _staticItemsPositions[i].Get();
        if (!t || !place || _slots.size() < 2 || !_slots[1]) continue;
        const bool gap = IsHidden(t->Name());
        engine::SceneObject* copy =
            engine::Instantiate(gap ? _slots[1].Get() : t, place->GetTransform()->Position(), engine::Quaternion::Identity());
        copy->SetActive(true);
        // The gap takes the name of the picture it stands for, because a loose piece belongs in
        // the gap of its own name.
        if (gap) copy->SetName(t->Name());
        copy->GetTransform()->SetLocalScale({0, 0, 0});
        engine::DOScale(copy->GetTransform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
        _roundStaticItemsGC.emplace_back(copy);
        co_await engine::WaitForSeconds{0.15f};
    }
    StartRoutine(GiftBoxAppear());
}

engine::Routine GameControllerForLetters::GiftBoxAppear()
{
    co_await GiftBoxIntro();
    engine::SceneObject* gift = _gift.Get();
    if (!gift) co_return;
    // The box fades in as it rises.
    SetOwnAlpha(gift, 0);
    SetOwnAlpha(CoverOf(_gift), 0);
    engine::Ref<GameControllerForLetters> self = this;
    auto* t = gift->GetTransform();
    const float top = -0.2f * _height;
    engine::Ref<engine::SceneObject> box = gift;
    // The box reaches its height in 0.1 s, then grows and fades in for 0.5 s. The delayed step
    // waits the same 0.5 s, so input comes on once the box is fully visible. Both references are
    // tested in each callback, as either object may be gone by then.
    engine::DOMove(t, {0, top, 0}, 0.1f).SetEase(engine::Ease::OutBack).OnComplete([self, box, top] {
        if (!self || !box) return;
        engine::DOScale(box->GetTransform(), 1.0f, 0.5f);
        for (auto* sprite : {FillTheRowBase::OwnSpriteOf(box.Get()), FillTheRowBase::OwnSpriteOf(CoverOf(box))})
            if (sprite) engine::DOFade(sprite, 1.0f, 0.5f);
        FillTheRowBase::DelayedStep(self->GetTransform(), 0.5f, [self, box, top] {
            if (!self || !box) return;
            self->EnableTouch(true);
            // An endless bob; with _height 10 it swings between -2 and -1.5 until MoveGiftBoxDown
            // kills it.
            engine::DOMoveY(box->GetTransform(), top + 0.05f * self->_height, 1.0f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
        });
    });
}

void GameControllerForLetters::MoveGiftBoxDown()
{
    // This can cut Replay off between its Unsubscribe and its Subscribe, so the repeat handler is
    // put back right after.
    StopAllRoutines();
    _repeat.Subscribe();
    GameEventManager::TriggerHideButtonRepetition();
    isOnGiftStage = false;
    EnableTouch(false);
    engine::SceneObject* gift = _gift.Get();
    if (!gift) {
        GiftOpened();
        return;
    }
    auto* t = gift->GetTransform();
    // The bob loops forever and would fight the sinking move on the same transform.
    engine::Tweens::KillTarget(t);
    const engine::Vector3 scale = t->LocalScale();
    // A squash of 0.5 s, then the cover spins and jumps away together for 0.75 s and fades for
    // 0.25 s: 1.5 s of tweens before the box sinks. Without a cover only the squash comes first.
    auto sequence = engine::Sequence::Create()
                        .Append(engine::DOScale(t, {scale.x * 1.1f, scale.y * 0.9f, scale.z}, 0.25f))
                        .Append(engine::DOScale(t, 1.0f, 0.25f));
    if (engine::SceneObject* cover = CoverOf(_gift)) {
        auto* c = cover->GetTransform();
        AppendSound(sequence, "coverSound");
        sequence.Append(engine::DORotate(c, {0, 0, -75}, 0.75f));
        sequence.Join(engine::DOJump(c, {0.25f * _width, -_height, 0}, 8.0f, 1, 0.75f).SetEase(engine::Ease::InSine));
        if (auto* sprite = FillTheRowBase::OwnSpriteOf(cover)) sequence.Append(engine::DOFade(sprite, 0.0f, 0.25f));
    }
    SinkGiftAndOpen(sequence, t);
}

engine::Routine GameControllerForLetters::DynamicItemsAppear()
{
    co_await engine::WaitForSeconds{0.1f};
    GameEventManager::TriggerShowIconMegafone();
    const engine::AudioClipPtr missing = RoundClip(_missingItems, "missing-pieces");
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(missing);
    // With two gaps, up to two extra names join the round's list, so four pieces can come out.
    // They are added only now, after both rows have chosen their gaps, and before PiecesJumpOut
    // makes the pieces.
    if (_amount == 2 && _round >= 0 && size_t(_round) < _allRoundHiddenItemNames.size()) {
        auto& names = _allRoundHiddenItemNames[size_t(_round)];
        for (size_t k = 0; k < 2 && k < _otherItemNames.size(); ++k) names.push_back(_otherItemNames[k]);
    }
    // Jump height 2, full size, 0.25 s between pieces and a sound for each: three pieces start at
    // 0, 0.25 and 0.5 s.
    const JumpOut jump{2.0f, 1.0f, 0.25f, true};
    co_await PiecesJumpOut(missing, jump);
}

engine::Routine GameControllerForLetters::EndRound()
{
    engine::Log::Info("EndRound");
    onAction = true;
    StopReplay();
    // A stopped Replay may have left the handler off, so it is subscribed again.
    _repeat.Subscribe();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    // Remaining pieces slide straight down, keeping their x; the 0.5 s move ends within the wait
    // that follows.
    for (auto& piece : _roundDynamicItemsGC)
        if (piece) engine::DOMove(piece->GetTransform(), {PlaceOf(piece).x, -_height, 0}, 0.5f);
    co_await engine::WaitForSeconds{1.0f};
    for (auto& shown : _stageGC)
        if (shown) engine::Object::Destroy(shown.Get());
    _stageGC.clear();
    _roundDynamicItemsGC.clear();
    for (auto& place : _staticItemsPositions) {
        if (!place) continue;
        // Elements are matched to places by position, so the row leaves in the order of the
        // places. The loop runs over a copy because it waits inside.
        for (const ObjectRef& element : Objects(_roundStaticItemsGC)) {
            if (!element || FillTheRowBase::PlanarDistance(PlaceOf(element), place->GetTransform()->Position()) > 1e-4f) continue;
            if (auto* audio = _audioManager.Get()) audio->PlayContinuesSound(Named("leaveSound"));
            engine::DOScale(element->GetTransform(), 0.0f, 0.75f).SetEase(engine::Ease::InBack);
            co_await engine::WaitForSeconds{0.1f};
        }
    }
    co_await engine::WaitForSeconds{1.0f};
    for (auto& element : _roundStaticItemsGC)
        if (element) engine::Object::Destroy(element.Get());
    _roundStaticItemsGC.clear();
    // Puts the cover, thrown off by MoveGiftBoxDown, back on the box for the next round.
    if (engine::SceneObject* cover = CoverOf(_gift)) {
        cover->GetTransform()->SetLocalPosition({0, 0, 0});
        cover->GetTransform()->SetLocalEulerAngles({0, 0, 0});
        SetOwnAlpha(cover, 1);
    }
    // Waits for the rest of the praise, less one second: 3.5 s gives 2.5 s, and anything under 1 s
    // gives none.
    co_await engine::WaitForSeconds{std::max(0.0f, Length(RoundClip(_compliments, "praise")) - 1.0f)};
    if (!FinishAfterLastRound()) {
        if (!_slots.empty()) SetOwnAlpha(_slots[0].Get(), 0);
        StartRoutine(NextRound());
    }
    _dragItem = {};
    isMove = false;
}

// The handle is kept so that EndRound can stop a replay still under way.
void GameControllerForLetters::OnRepeat() { _replay = StartRoutine(Replay()); }

void GameControllerForLetters::StopReplay()
{
    if (_replay.IsRunning()) StopRoutine(_replay);
}

// Repeats the question while the box is closed and the task once it is open. The handler is off
// for the clip's length, so a second press cannot start another replay over it.
engine::Routine GameControllerForLetters::Replay()
{
    _repeat.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    const engine::AudioClipPtr clip = isOnGiftStage ? RoundClip(_whatIsInside, "question") : RoundClip(_roundTasks, "task");
    engine::SoundManager::PlayUISound(clip);
    co_await engine::WaitForSeconds{Length(clip)};
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    _repeat.Subscribe();
}

} // namespace GameContents::ZentrimCompany_fill_the_row_41ae5c23
