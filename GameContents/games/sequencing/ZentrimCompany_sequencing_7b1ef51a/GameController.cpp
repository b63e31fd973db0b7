/*
 * Runs the story-card game from the deal to the final read-back. Routines follow one another: the
 * cards are dealt and leave slots, drop out of sight, are shuffled, rise again and become
 * draggable while the task is spoken. From then on _round leads: RoundSlot, MarkRound and ShowHint
 * all depend on it, and a placed card raises it and calls NextRound, which marks the next slot or,
 * past the last one, starts StoryTime. Much of the timing comes from clip lengths, and slots,
 * hints and stored positions must keep the deal order for their indexes to fit.
 */
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/GameController.h"

#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/DragController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

#include <cstdio>

namespace GameContents::ZentrimCompany_sequencing_7b1ef51a {
namespace {

std::string Text(engine::Vector3 v)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", double(v.x), double(v.y), double(v.z));
    return buffer;
}

std::string Text(engine::Vector2 v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", double(v.x), double(v.y));
    return buffer;
}

std::string Text(float f)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", double(f));
    return buffer;
}

std::string NameOf(const engine::Ref<engine::SceneObject>& object) { return object ? object->Name() : std::string(); }

// Plays on track 0 without looping; an object without a skeleton is passed over.
void PlayOnce(engine::SceneObject* object, const char* animation)
{
    auto* rig = object ? object->GetComponent<engine::SkeletonAnimation>() : nullptr;
    auto* state = rig ? rig->GetAnimationState() : nullptr;
    if (state) state->SetAnimation(0, animation, false);
}

} // namespace

void GameController::Awake()
{
    _sortOrder = 2;
    _round = 0;
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vector3 corner = camera ? camera->ViewportToWorldPoint({1, 1, 0}) : engine::Vector3{};
    const engine::Vector3 origin = camera ? camera->GetTransform()->Position() : engine::Vector3{};
    // The viewport corner is half a screen away from the camera, hence the doubling. A view 20
    // wide and 10 high gives side borders of -10 and 10, top and bottom borders of 4.1 and -4.1, a
    // card size of 4 and a padding of 0.32.
    width = 2 * (corner.x - origin.x);
    height = 2 * (corner.y - origin.y);
    _leftBorder = -width / 2;
    _rightBorder = width / 2;
    _topBorder = 0.41f * height;
    _bottomBorder = -0.41f * height;
    _cardSize = 0.2f * width;
    _padding = 0.016f * width;
    if (!camera) engine::Log::Warning("[GameController] no main camera: the layout has no size");
    engine::Log::Info(Text(corner));
    engine::Log::Info(Text(engine::Vector2{1, 1}));
    engine::Log::Info(Text(width / 2));
    engine::Log::Info(Text(_leftBorder));
    engine::Log::Info(Text(_topBorder));
    engine::Log::Info(Text(_bottomBorder));
    engine::Log::Info(Text(_cardSize));
}

void GameController::Start()
{
    GameEventManager::OnButtonRepetitionClick().Add(this, &GameController::OnRepeat);
    // Without cards the game deals nothing and goes straight to its (empty) read-back.
    if (_gameCards.empty()) engine::Log::Warning("[GameController] the scene has no cards");
    PlayAudio("bg", 0.5f);
    // First link of the chain CardsMoveLeft, CardsMoveDown, CardsMoveUp, each of which starts the
    // next at its end.
    StartRoutine(CardsMoveLeft());
}

// Takes back the subscription, so that the event does not keep calling a destroyed controller.
void GameController::OnDestroy() { GameEventManager::OnButtonRepetitionClick().Remove(this, &GameController::OnRepeat); }

float GameController::Length(const std::string& name) const
{
    auto* audio = _audioManager.Get();
    auto clip = audio ? audio->GetSoundByName(name) : nullptr;
    return engine::ClipSeconds(clip);
}

void GameController::PlayAudio(const std::string& name, float vol) const
{
    if (auto* audio = _audioManager.Get()) audio->PlayAudio(name, vol);
}

void GameController::StopAllAudio() const
{
    if (auto* audio = _audioManager.Get()) audio->StopAllAudio();
}

engine::SceneObject* GameController::RoundSlot() const
{
    // Null before the slots are dealt and again once _round has passed the last one; ShowHint
    // takes that as its sign to end.
    return _round >= 0 && size_t(_round) < _slotsList.size() ? _slotsList[size_t(_round)].Get() : nullptr;
}

float GameController::GetAnimationTime(engine::Vector2 p1, engine::Vector2 p2) const
{
    // The hint hand covers 0.3 screen widths a second, slower than a card sliding home at 0.8. A
    // width of zero gives a time of zero.
    const float speed = 0.3f * width;
    return speed > 0 ? engine::Vector2::Distance(p1, p2) / speed : 0.0f;
}

void GameController::Draw(engine::SceneObject* object, int sortingOrder) const
{
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) {
        sprite->SetDrawMode(engine::SpriteDrawMode::Sliced);
        // The drawn square follows the screen height, a side of 2.5 at a height of 10, while
        // _cardSize, used for spacing and reach, follows the width.
        sprite->SetSize({0.25f * height, 0.25f * height});
        sprite->SetSortingOrder(sortingOrder);
    }
    object->GetTransform()->SetLocalScale({1, 1, 0});
}

void GameController::StartTaskTimer(std::function<void()> step)
{
    // The controller's own object travels to the origin for as long as the task speaks; a
    // placement kills that tween, and the step with it.
    engine::DOMove(GetTransform(), engine::Vector3::Zero(), Length("task")).OnComplete(std::move(step));
}

engine::Routine GameController::CardsMoveLeft()
{
    GameEventManager::TriggerShowIconMegafone();
    PlayAudio("intro", 1);
    // With a width of 20 the first offset is 2 + 0.32 + 1.2 = 3.52 and each step is 4.32, so four
    // cards stand at -6.48, -2.16, 2.16 and 6.48, evenly around the middle.
    float offset = 0.5f * _cardSize + _padding + 0.06f * width;
    co_await engine::WaitForSeconds{0.15f};
    const int order = _form == CardGameForm::Ghost ? 2 : 3;
    engine::Ref<GameController> self = this;
    for (size_t k = 0; k < _gameCards.size(); ++k) {
        engine::SceneObject* card = _gameCards[k].Get();
        if (card) {
            if (auto* audio = _audioManager.Get()) audio->PlaySound("card-appear");
            Draw(card, order);
            engine::Ref<engine::SceneObject> dealt = card;
            // Cards leave 0.15 seconds apart and fly equally long, so they arrive, and add their
            // slots, in the deal order. Rounds and hint objects count on that order.
            engine::DOMove(card->GetTransform(), {_leftBorder + offset, 0.41f * _topBorder, 0}, Length("card-appear"))
                .SetEase(engine::Ease::OutSine)
                .OnComplete([self, dealt] {
                    if (self && dealt) self->MakeSlot(dealt.Get());
                });
        }
        // Moved on for an empty entry too, which leaves a gap in the row.
        offset += _cardSize + _padding;
        co_await engine::WaitForSeconds{0.15f};
    }
    // This wait also has to outlast the last card's flight, since a slot is made where its card
    // stands on arrival.
    co_await engine::WaitForSeconds{Length("intro")};
    StartRoutine(CardsMoveDown());
}

// Leaves a faint copy of the slot template under a card that has just landed. The card's name goes
// onto the slot, which is how a dropped card is later recognised.
void GameController::MakeSlot(engine::SceneObject* card)
{
    if (!_slot) {
        engine::Log::Warning("[GameController] no slot template: " + card->Name() + " leaves no slot");
        return;
    }
    engine::SceneObject* slot =
        engine::Instantiate(_slot.Get(), card->GetTransform()->Position(), engine::Quaternion::Identity());
    slot->SetActive(true);
    Draw(slot, 1);
    if (auto* sprite = slot->GetComponent<engine::SpriteRenderer>()) sprite->SetColor({1, 1, 1, 0.4f});
    slot->SetName(card->Name());
    _slotsList.emplace_back(slot);
    if (_form != CardGameForm::HintObjects) return;
    // The new slot's index picks the hint object, so the first slot gets the first hint, laid on
    // it faintly until MarkRound lights it.
    const size_t k = _slotsList.size() - 1;
    if (k >= _hints.size() || !_hints[k]) return;
    _hints[k]->GetTransform()->SetPosition(slot->GetTransform()->Position());
    if (auto* sprite = _hints[k]->GetComponent<engine::SpriteRenderer>()) sprite->SetColor({1, 1, 1, 0.25f});
}

engine::Routine GameController::CardsMoveDown()
{
    PlayAudio("trigger", 1);
    PlayAudio("card-disappear", 1);
    for (auto& card : _gameCards) {
        co_await engine::WaitForSeconds{0.1f};
        if (!card) continue;
        auto* t = card->GetTransform();
        // The target is a full card size below the bottom border: -4.1 - 4 = -8.1 where the screen
        // ends at -5.
        engine::DOMove(t, {t->Position().x, _bottomBorder - _cardSize, 0}, 0.5f).SetEase(engine::Ease::OutSine);
    }
    // Must outlast the half-second drop, because Shuffle reads and sets positions that a running
    // tween would overwrite.
    co_await engine::WaitForSeconds{1.0f};
    Shuffle();
    co_await engine::WaitForSeconds{0.8f * Length("trigger")};
    StartRoutine(CardsMoveUp());
}

// Deals the cards anew over the same places. The positions are stored before the swapping, so
// their first entries keep the story order from left to right, which StoryTime uses to line the
// cards up again.
void GameController::Shuffle()
{
    for (auto& card : _gameCards) {
        // An empty entry still stores a position, so that the indexes of both lists stay in step.
        const engine::Vector3 at = card ? card->GetTransform()->Position() : engine::Vector3{};
        _cardsPosition.emplace_back(at.x, at.y);
    }
    const int n = int(_gameCards.size());
    for (int index = 0; index < n; ++index) {
        const int j = engine::Random::Range(0, n);
        std::swap(_gameCards[size_t(j)], _gameCards[size_t(index)]);
    }
    // The latest positions are this shuffle's: a second shuffle appends its own.
    const size_t first = _cardsPosition.size() - size_t(n);
    for (size_t index = 0; index < size_t(n); ++index) {
        const engine::Vector2 at = _cardsPosition[first + index];
        // After this the list order is also the order on screen: if A, B, C becomes C, A, B, then
        // C stands where A was.
        if (auto* card = _gameCards[index].Get()) card->GetTransform()->SetPosition({at.x, at.y, 0});
    }
}

engine::Routine GameController::CardsMoveUp()
{
    for (auto& card : _gameCards) {
        co_await engine::WaitForSeconds{0.1f};
        if (!card) continue;
        auto* t = card->GetTransform();
        engine::DOMove(t, {t->Position().x, 0.5f * _bottomBorder, 0}, 0.5f).SetEase(engine::Ease::OutSine);
    }
    // Longer than the half-second rise, so the last card has settled before its DragController
    // takes its position as home.
    co_await engine::WaitForSeconds{0.8f};
    PlayAudio("task", 1);
    for (auto& card : _gameCards) {
        if (!card) continue;
        auto* drag = card->AddComponent<DragController>();
        drag->SetForm(_form);
        if (_form == CardGameForm::HintObjects)
            if (auto* sprite = card->GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(2);
    }
    engine::Ref<GameController> self = this;
    // The cards can be dragged while the task is still being spoken. If one is placed before the
    // end, Place kills this timer and Placed calls NextRound itself, so the first round is not
    // opened a second time.
    StartTaskTimer([self] {
        if (!self) return;
        GameEventManager::TriggerHideIconMegafone();
        self->NextRound(self->Hints());
        self->StartHint();
    });
}

// Opens the round that _round points to, or ends the game when no slot is left. It is called after
// the first task and again after each placement, when _round has already been raised.
void GameController::NextRound(std::vector<engine::Ref<engine::SceneObject>>& list)
{
    // Held once more each round; a press runs it once per subscription.
    GameEventManager::OnButtonRepetitionClick().Add(this, &GameController::OnRepeat);
    if (size_t(_round) < _slotsList.size()) {
        GameEventManager::TriggerShowButtonRepetition();
        MarkRound(list);
        return;
    }
    // The release of the last card may have started a hint, which must not run into the story.
    if (_form == CardGameForm::HintObjects) StopHint();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    StartRoutine(StoryTime());
}

// Shows where the round's card belongs and keeps the marker in _tempObject, which Place destroys.
// HintObjects picks its marker by round number, Ghost by the slot's name.
void GameController::MarkRound(std::vector<engine::Ref<engine::SceneObject>>& list)
{
    engine::SceneObject* slot = RoundSlot();
    if (!slot) return;
    if (_form == CardGameForm::HintObjects) {
        engine::SceneObject* hint = size_t(_round) < list.size() ? list[size_t(_round)].Get() : nullptr;
        if (!hint) return;
        if (auto* sprite = hint->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(engine::Color::White());
        hint->GetTransform()->SetLocalScale({1, 1, 0});
        _tempObject = hint;
        return;
    }
    const std::string name = slot->Name();
    const auto shown = list; // the clone must not grow the list being walked
    for (auto& object : shown) {
        if (!object || object->Name() != name) continue;
        if (auto* sprite = slot->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(engine::Color::White());
        engine::SceneObject* ghost =
            engine::Instantiate(object.Get(), slot->GetTransform()->Position(), engine::Quaternion::Identity());
        // The copy is made from a card that may already carry its drag component and collider;
        // both are switched off so that the ghost neither follows nor catches the finger.
        if (auto* drag = ghost->GetComponent<DragController>()) drag->SetEnabled(false);
        if (auto* collider = ghost->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
        ghost->GetTransform()->SetLocalScale({1, 1, 0});
        auto* sprite = ghost->GetComponent<engine::SpriteRenderer>();
        if (sprite) sprite->SetColor({1, 1, 1, 0.25f});
        _tempObject = ghost;
        // The pulse: half visible and back, over and over while the ghost lives.
        if (sprite)
            engine::Sequence::Create()
                .Append(engine::DOFade(sprite, 0.5f, 2.0f))
                .Append(engine::DOFade(sprite, 0.25f, 2.0f))
                .SetLoops(-1, engine::LoopType::Restart)
                .SetLink(ghost);
    }
}

// Speaks the task again, with the button hidden until the voice ends. If a card is placed
// meanwhile, the step below is dropped; Place then hides the megaphone, and NextRound brings back
// the button and the subscription.
void GameController::OnRepeat()
{
    GameEventManager::OnButtonRepetitionClick().Remove(this, &GameController::OnRepeat);
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    PlayAudio("task", 1);
    engine::Ref<GameController> self = this;
    StartTaskTimer([self] {
        if (!self) return;
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
        GameEventManager::OnButtonRepetitionClick().Add(self.Get(), &GameController::OnRepeat);
    });
}

void GameController::StartHint()
{
    // ShowHint waits eight seconds before it shows anything, so a start at each release brings no
    // hand at once.
    auto handle = StartRoutine(ShowHint());
    if (_form == CardGameForm::HintObjects) _hintCrtn = handle;
}

void GameController::StopHint()
{
    // Ghost keeps no handle and so stops every routine of the controller. The dealing is over by
    // then, because cards become draggable only at the end of CardsMoveUp.
    if (_form == CardGameForm::Ghost) StopAllRoutines();
    else if (_hintCrtn) StopRoutine(_hintCrtn);
    if (_cursor) _cursor->SetActive(false);
}

// Moves the hand from the right card to the round's slot, again after each eight-second pause,
// until a card is touched or no slot is left.
engine::Routine GameController::ShowHint()
{
    while (!onAction) {
        engine::Log::Info("cursor");
        co_await engine::WaitForSeconds{8.0f};
        // Read after the wait, so a hint started just before a placement points to the new round.
        engine::SceneObject* slot = RoundSlot();
        if (!slot) co_return;
        engine::Log::Info(NameOf(_gameCards[size_t(_round) % _gameCards.size()]) + " " + slot->Name());
        float showing = 0;
        for (auto& card : _gameCards) {
            if (!card || card->Name() != slot->Name() || !_cursor) continue;
            engine::Ref<engine::SceneObject> cursor = _cursor;
            const engine::Vector3 from = card->GetTransform()->Position(), to = slot->GetTransform()->Position();
            const float travel = GetAnimationTime({from.x, from.y}, {to.x, to.y});
            cursor->SetActive(true);
            cursor->GetTransform()->SetPosition(from);
            PlayOnce(cursor.Get(), "tap");
            // The depth tweens are the hand's pauses: it stays at depth 0 throughout.
            engine::DOMoveZ(cursor->GetTransform(), 0, 1.0f).OnComplete([cursor, to, travel] {
                if (!cursor) return;
                engine::DOMove(cursor->GetTransform(), to, travel).OnComplete([cursor] {
                    if (!cursor) return;
                    PlayOnce(cursor.Get(), "release");
                    engine::DOMoveZ(cursor->GetTransform(), 0, 0.2f).OnComplete([cursor] {
                        if (cursor) cursor->SetActive(false);
                    });
                });
            });
            // One second of tapping, the travel and 0.2 seconds for the release. In a 20 by 10
            // view, from (-6.48, -2.05) to (2.16, 1.68) is about 9.4 units, at 6 a second 1.57
            // seconds, so the loop waits about 2.77 before its next pause.
            showing = std::max(showing, 1.0f + travel + 0.2f);
        }
        co_await engine::WaitForSeconds{showing};
    }
}

// Reads the story back card by card in the order of placement, lines the cards up across the
// middle and reports the finish.
engine::Routine GameController::StoryTime()
{
    // The last placement has only just started its compliment, so the conclusion holds back for
    // one and a half times the length of the fourth.
    co_await engine::WaitForSeconds{1.5f * Length("compliment-4")};
    GameEventManager::TriggerShowIconMegafone();
    PlayAudio("conclusion", 1);
    co_await engine::WaitForSeconds{Length("conclusion")};
    // Destroyed cards go first, so that the first entry can be used below and the story numbers
    // follow the remaining cards.
    std::erase_if(_gameCardsSorted, [](const engine::Ref<engine::SceneObject>& card) { return !card; });
    engine::Vector3 saved{1, 1, 0};
    if (!_gameCardsSorted.empty()) {
        const engine::Vector3 first = _gameCardsSorted[0]->GetTransform()->LocalScale();
        // The first card's scale serves as the resting scale for the whole row.
        saved = {first.x, first.y, 0};
    }
    for (size_t i = 0; i < _gameCardsSorted.size(); ++i) {
        engine::Ref<engine::SceneObject> card = _gameCardsSorted[i];
        if (!card) continue;
        auto* sprite = card->GetComponent<engine::SpriteRenderer>();
        PlayAudio("card-read", 1);
        if (sprite) sprite->SetSortingOrder(30);
        const float reading = Length("card-read");
        const std::string story = "story-" + std::to_string(i + 1);
        engine::Ref<GameController> self = this;
        engine::DOMove(card->GetTransform(), engine::Vector3::Zero(), reading);
        engine::DOScale(card->GetTransform(), saved * 2.0f, reading).OnComplete([self, story] {
            if (self) self->PlayAudio(story, 1);
        });
        // The count starts with the flight, but the voice only after it, so the extra second has
        // to cover "card-read". With a flight of 0.8 and a story of 3 seconds, the voice ends at
        // 3.8 and the wait at 4.
        co_await engine::WaitForSeconds{Length(story) + 1.0f};
        // The card may have been destroyed during the wait, so the reference is tested again after
        // it.
        if (!card) continue;
        // The front entries hold the places of the first deal, so the first story card returns to
        // the leftmost x and the next ones follow to its right.
        const float x = i < _cardsPosition.size() ? _cardsPosition[i].x : card->GetTransform()->Position().x;
        engine::DOMove(card->GetTransform(), {x, 0, 0}, 0.5f);
        engine::DOScale(card->GetTransform(), saved, 0.5f);
        co_await engine::WaitForSeconds{1.0f};
        // Below the 30 of the card being read, so the next card grows in front of those already
        // told.
        if (card && sprite) sprite->SetSortingOrder(21);
    }
    GameEventManager::TriggerHideIconMegafone();
    PlayAudio("final", 1);
    for (auto& card : _gameCardsSorted) {
        if (card) {
            engine::Ref<engine::SceneObject> rippled = card;
            engine::DOScale(card->GetTransform(), saved * 1.05f, 0.1f).OnComplete([rippled, saved] {
                if (rippled) engine::DOScale(rippled->GetTransform(), saved, 0.1f);
            });
        }
        // Each card starts to swell as the one before it begins to shrink, which makes a wave
        // along the row.
        co_await engine::WaitForSeconds{0.1f};
    }
    GameEventManager::OnButtonRepetitionClick().Remove(this, &GameController::OnRepeat);
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::ZentrimCompany_sequencing_7b1ef51a
