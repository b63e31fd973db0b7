/*
 * Plays a fixed number of rounds in which the picture that fits the round's main item has to be
 * dragged onto it, with _form choosing the lists, sizes and timings. NextRound raises _round,
 * starts the voice and brings the pictures in; the pointer handlers then lead to Put, ActionWrong
 * or MoveBack. Put starts EndRound or EndFunRound, which clears the pictures and starts NextRound
 * again or finishes the game. MainItem, RoundItems and Intro all read _round, so they change
 * together when it is raised.
 */
#include "GameContents/kits/silhouette_shelf/RoundGameController.h"
#include "GameContents/kits/silhouette_shelf/ShelfParts.h"

#include "GameContents/kits/fill_the_row_base/DropRules.h"

#include "engine/anim/SkeletonAnimation.h"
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

// Pictures that leave a round are parked here at scale zero; BringIn gives them a slot again
// before they grow back.
const engine::Vector3 kAway{14, 0, 0};

} // namespace

// Only logs, and the round goes on with what the scene has. Which lists are needed depends on the
// form, as in RoundItems and MainItem.
void RoundGameController::CheckScene() const
{
    auto warn = [](const std::string& what) { engine::Log::Warning("[GameController] " + what); };
    if (_positions.size() < 3) warn("the scene has " + std::to_string(_positions.size()) + " slots for three");
    auto three = [](const Objects& list) { return list.size() >= 3; };
    switch (_form) {
    case RoundForm::FunGames:
        if (!three(_dynamicItems) || !three(_staticItems) || !three(_silhouettes) || _skeletonItems.size() < 3)
            warn("the scene lacks three items, pictures, silhouettes or figures");
        break;
    case RoundForm::IntroSound:
    case RoundForm::Grasp:
        if (!three(_roundItems)) warn("the scene has " + std::to_string(_roundItems.size()) + " round items for three");
        break;
    case RoundForm::OneTarget:
        if (!_roundOneItem || !_mainItem || !three(_roundTwoItems) || !three(_roundThreeItems))
            warn("the scene lacks the first round's item, the target or three items of a later round");
        break;
    case RoundForm::LastGame:
        if (!three(_roundOneItems) || !three(_roundTwoItems) || !three(_roundThreeItems))
            warn("the scene lacks three items of a round");
        break;
    }
    // The one-target form reads _mainItem and the fun forms read _silhouettes, so neither needs
    // _mainItems.
    if ((_form != RoundForm::OneTarget && !Fun() && _mainItems.size() < size_t(kRounds)) || intros.size() < size_t(kRounds) ||
        outros.size() < size_t(kRounds))
        warn("the scene gives fewer than three main items, task voices or closing voices");
    if (!_mainPosition && !Fun()) warn("the scene has no main position");
}

void RoundGameController::RestartClock()
{
    // The one-target forms count idle seconds; the others keep the time of the last touch.
    timer = OwnLists() ? 0.0 : engine::Time::TimeSinceStart();
}

void RoundGameController::Awake() { engine::SoundManager::PlayMusic(bg, 1.0f, true, false); }

// The forms with a list for each round shuffle here, once, because each list is shown in one
// round; the other forms reuse one list and shuffle it in NextRound.
void RoundGameController::Start()
{
    _hand.Set(_cursor.Get());
    if (OwnLists()) {
        timer = 0;
        // Idle time does not count until the first task voice has ended and TaskVoiceEnded sets
        // this.
        updateTiemer = false;
        _repeat.Subscribe();
        if (_form == RoundForm::LastGame) Row::ShuffleAnyIndex(_roundOneItems);
        Row::ShuffleAnyIndex(_roundTwoItems);
        Row::ShuffleAnyIndex(_roundThreeItems);
        MeasureView();
        CheckScene();
        StartRoutine(NextRound());
        return;
    }
    timer = engine::Time::TimeSinceStart();
    _repeat.Subscribe();
    MeasureView();
    CheckScene();
    // The outer slots stand at 30% of the view width on either side, and the sign decides which
    // side slot 0 takes. With a width of 20, slot 0 goes to x = -6 in the Grasp and fun forms and
    // to 6 in IntroSound; slot 2 mirrors it and slot 1 stays put.
    const float side = _form == RoundForm::Grasp || Fun() ? -0.3f : 0.3f;
    if (_positions.size() > 0 && _positions[0]) engine::DOMoveX(_positions[0].Get(), side * _width, 0);
    if (_positions.size() > 2 && _positions[2]) engine::DOMoveX(_positions[2].Get(), -side * _width, 0);
    StartRoutine(NextRound());
}

// timer has two meanings: a moment on the clock in the shared-list forms, and a sum of idle
// seconds in the others. RestartClock must be used to reset it, since it picks the right one.
void RoundGameController::Update()
{
    if (!OwnLists()) {
        if (engine::Time::TimeSinceStart() >= timer + kHintSeconds) ShowHint();
        return;
    }
    // The sum stands still while a voice has yet to end or a round is closing, so no hint comes up
    // then.
    if (!updateTiemer) return;
    timer += engine::Time::DeltaTime();
    if (timer < kHintSeconds) return;
    timer = 0;
    ShowHint();
}

// The step is tied to the controller's transform, which is how CancelSteps finds it when a picture
// is placed.
void RoundGameController::Delay(float seconds, std::function<void()> then)
{
    Row::DelayedStepToOrigin(GetTransform(), seconds, std::move(then));
}

// Gives null before the first round and when the scene has too few entries; callers test for it
// and then do nothing with the target.
engine::SceneObject* RoundGameController::MainItem() const
{
    if (_form == RoundForm::OneTarget) return _round >= 0 ? _mainItem.Get() : nullptr;
    if (Fun()) return _round >= 0 && size_t(_round) < _silhouettes.size() ? _silhouettes[size_t(_round)].Get() : nullptr;
    return _round >= 0 && size_t(_round) < _mainItems.size() ? _mainItems[size_t(_round)].Get() : nullptr;
}

// Returns a copy, so a caller can keep walking it across waits even if the member list is shuffled
// meanwhile.
RoundGameController::Objects RoundGameController::RoundItems() const
{
    if (Fun()) return _dynamicItems;
    if (!OwnLists()) return _roundItems;
    // Before the first round _round is -1, which is treated as round 0 here.
    const int r = std::max(_round, 0);
    if (r == 0) return _form == RoundForm::OneTarget ? Objects{_roundOneItem} : _roundOneItems;
    return r == 1 ? _roundTwoItems : _roundThreeItems;
}

engine::AudioClipPtr RoundGameController::Intro() const
{
    return _round >= 0 && size_t(_round) < intros.size() ? intros[size_t(_round)] : nullptr;
}

// Anything before the one-second wait still sees the old _round, and anything after it the new
// one. Touch is on from the start, although the pictures arrive only after the wait.
engine::Routine RoundGameController::NextRound()
{
    isPlaced = false;
    if (_form != RoundForm::Grasp && !Fun()) RestartClock();
    EnableTouch(true);
    if (Fun()) {
        if (_body) _body->SetActive(true);
        // _round is raised further down, so the coming round is _round + 1: on the first call -1 +
        // 1 gives entry 0.
        const size_t next = size_t(_round + 1);
        if (next < _staticItems.size() && _staticItems[next]) _staticItems[next]->SetActive(true);
        Row::ShuffleAnyIndex(_dynamicItems);
    } else if (!OwnLists()) {
        Row::ShuffleAnyIndex(_roundItems);
    }
    co_await engine::WaitForSeconds{1.0f};
    ++_round;
    PlayIntroSound();
    if (Fun()) {
        // The round's silhouette shows where it stands.
        if (engine::SceneObject* silhouette = MainItem()) {
            silhouette->SetActive(true);
            engine::DOScale(silhouette->GetTransform(), {0.8f, 0.8f, 0}, 0.25f);
        }
        engine::SoundManager::PlaySound(appearSound);
        co_await BringIn(_dynamicItems, -1);
        co_return;
    }
    if (engine::SceneObject* main = MainItem()) {
        if (_mainPosition) main->GetTransform()->SetPosition(_mainPosition->Position());
        engine::SoundManager::PlaySound(appearSound);
        engine::DOScale(main->GetTransform(), {0.764f, 0.764f, 0}, 0.25f);
    }
    if (OwnLists()) {
        // BringIn holds its list by reference across waits; this local lives in the waiting
        // routine's frame and so outlasts it.
        const Objects items = RoundItems();
        // The single picture of the one-target form's first round goes to the middle slot. In
        // other cases -1 gives each picture the slot of its own index.
        const int slot = _form == RoundForm::OneTarget && _round == 0 ? 1 : -1;
        co_await BringIn(items, slot);
        co_return;
    }
    co_await BringIn(_roundItems, -1);
}

// The caller must keep items alive until this routine ends. An empty entry still takes its 0.1 s
// and plays the sound, so the rhythm of the others does not change.
engine::Routine RoundGameController::BringIn(const Objects& items, int slot)
{
    for (size_t i = 0; i < items.size(); ++i) {
        co_await engine::WaitForSeconds{0.1f};
        engine::SoundManager::PlaySound(appearSound);
        engine::SceneObject* item = items[i].Get();
        const size_t at = slot < 0 ? i : size_t(slot);
        if (!item) continue;
        if (at < _positions.size() && _positions[at]) item->GetTransform()->SetPosition(_positions[at]->Position());
        engine::DOScale(item->GetTransform(), {Rest(), Rest(), 0}, 0.25f);
        // Pictures that return in a later round already carry a collider and keep it.
        if (!item->GetComponent<engine::BoxCollider2D>()) Row::AddFittedCollider(item);
    }
}

// The three kinds of form differ here: the ones with own lists begin to count idle time,
// IntroSound restarts its clock, and the others leave the clock alone.
void RoundGameController::TaskVoiceEnded()
{
    if (OwnLists()) updateTiemer = true;
    else if (_form == RoundForm::IntroSound) timer = engine::Time::TimeSinceStart();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

// The shared-list forms play introMain before the first round's own voice; later rounds, and the
// forms with own lists, go straight to the round's voice. The megaphone icon stays until
// TaskVoiceEnded, which runs only if no placement cancels the step first.
void RoundGameController::PlayIntroSound()
{
    GameEventManager::TriggerShowIconMegafone();
    engine::Ref<RoundGameController> self = this;
    if (_round == 0 && !OwnLists()) {
        engine::SoundManager::PlayUISound(introMain);
        Delay(engine::ClipSeconds(introMain), [self] {
            if (!self) return;
            if (self->_form == RoundForm::IntroSound) self->timer = engine::Time::TimeSinceStart();
            engine::SoundManager::PlayUISound(self->Intro());
            self->Delay(engine::ClipSeconds(self->Intro()), [self] {
                if (self) self->TaskVoiceEnded();
            });
        });
        return;
    }
    engine::SoundManager::PlayUISound(Intro());
    Delay(engine::ClipSeconds(Intro()), [self] {
        if (self) self->TaskVoiceEnded();
    });
}

void RoundGameController::OnPointerDown(engine::PointerEventData& eventData)
{
    // In the Grasp form a new press waits until the rejected picture is back in its slot; OnDrag
    // and OnPointerUp test the same flag.
    if (_form == RoundForm::Grasp && isMoveBack) return;
    RestartClock();
    _hand.Hide();
    engine::SoundManager::PlaySound(tapSound);
    _isDrag = true;
    _dragItem = eventData.pointerCurrentRaycast.sceneObject;
    engine::SceneObject* item = _dragItem.Get();
    if (!item) return;
    SetSpriteOrder(item, 10);
    engine::Vector3 pointer = engine::Input::MousePosition();
    if (auto* camera = _cam.Get()) pointer = camera->ScreenToWorldPoint(pointer);
    const engine::Vector3 at = FillTheRowBase::WorldPositionOf(item);
    // Distance from the pointer to the picture's centre. With the picture at x = 2 and the pointer
    // at 1.5 it is 0.5, so a drag to x = 3 in a form that uses it puts the picture at 3.5.
    offset = {at.x - pointer.x, at.y - pointer.y};
    engine::SceneObject* main = MainItem();
    if (Fun()) {
        OnTap(item->GetTransform(), 0.8f, 0);
    } else if (_form == RoundForm::Grasp && main && Row::NameFits(Row::NameRule::Contains, main->Name(), item->Name())) {
        // The right item settles without a pop: it is only scaled, its other tweens left running.
        engine::DOScale(item->GetTransform(), 0.75f, 0.1f);
    } else {
        OnTap(item->GetTransform(), 0.75f, 0);
    }
    // The way back is looked up by slot, not taken from where the picture is now, so a picture
    // caught while it is still gliding returns to its proper place. This relies on BringIn having
    // put entry i into slot i, with the single first picture in slot 1.
    const Objects items = RoundItems();
    const bool single = _form == RoundForm::OneTarget && _round == 0;
    for (size_t i = 0; i < 3 && i < items.size(); ++i) {
        const size_t slot = single ? 1 : i;
        if (items[i].Get() == item && slot < _positions.size() && _positions[slot]) {
            const engine::Vector3 p = _positions[slot]->Position();
            _initPosition = {p.x, p.y};
        }
    }
}

void RoundGameController::OnTap(engine::Transform* item, float scale, float rotation)
{
    Row::PressPop(item, scale, rotation);
}

void RoundGameController::OnDrag(engine::PointerEventData&)
{
    if (_form == RoundForm::Grasp && isMoveBack) return;
    RestartClock();
    engine::SceneObject* item = _dragItem.Get();
    if (!_isDrag || !item) return;
    engine::DOScale(item->GetTransform(), Fun() ? 0.85f : 0.8f, 0.1f);
    engine::Vector3 world = engine::Input::MousePosition();
    if (auto* camera = _cam.Get()) world = camera->ScreenToWorldPoint(world);
    mousePosition = {world.x, world.y};
    // The other forms ignore the offset and centre the picture on the pointer.
    const engine::Vector2 grasp = _form == RoundForm::Grasp || Fun() ? offset : engine::Vector2{};
    item->GetTransform()->SetPosition({mousePosition.x + grasp.x, mousePosition.y + grasp.y, 0});
    engine::SceneObject* main = MainItem();
    // Only the fitting picture is pulled in while dragged, and only within 5% of the view height;
    // a release allows 15%. With a height of 10 that is 0.5 against 1.5 units.
    if (main && Row::NameFits(Row::NameRule::Contains, main->Name(), item->Name()) &&
        Row::PlanarDistance(FillTheRowBase::WorldPositionOf(item), FillTheRowBase::WorldPositionOf(main)) < 0.05f * _height) {
        // Both flags are set before Put: the first stops further drag events from moving the
        // picture, the second tells OnPointerUp that the drop is already decided.
        _isDrag = false;
        isPlaced = true;
        Put();
    }
}

// A picture that OnDrag has placed must not be judged again, as that would start a second round
// end. isPlaced is cleared in either case, ready for the next press.
void RoundGameController::OnPointerUp(engine::PointerEventData&)
{
    if (_form == RoundForm::Grasp && isMoveBack) return;
    RestartClock();
    _isDrag = false;
    if (!isPlaced && _dragItem) {
        SetSpriteOrder(_dragItem.Get(), _form == RoundForm::Grasp || Fun() ? 8 : 7);
        CheckItemName();
    }
    isPlaced = false;
}

void RoundGameController::CheckItemName()
{
    engine::SceneObject* main = MainItem();
    engine::SceneObject* item = _dragItem.Get();
    if (!main || !item) return;
    if (Row::NameFits(Row::NameRule::Contains, main->Name(), item->Name())) {
        CheckItemPosition(true);
        return;
    }
    engine::Log::Info("Wrong");
    CheckItemPosition(false);
}

// A fitting picture released too far away goes back without the wrong sound, just like a wrong
// one; the wobble is for a wrong picture near the target.
void RoundGameController::CheckItemPosition(bool nameMatches)
{
    engine::SceneObject* item = _dragItem.Get();
    engine::SceneObject* main = MainItem();
    if (!item || !main) return;
    const bool near = Row::PlanarDistance(FillTheRowBase::WorldPositionOf(item), FillTheRowBase::WorldPositionOf(main)) < 0.15f * _height;
    if (near && nameMatches) Put();
    else if (near) ActionWrong(item->GetTransform(), _initPosition);
    else MoveBack(item->GetTransform(), _initPosition);
}

// Touch goes off here and comes on again in NextRound or at the end of the game, so nothing can be
// picked up while the round closes.
void RoundGameController::Put()
{
    engine::SceneObject* item = _dragItem.Get();
    engine::SceneObject* main = MainItem();
    if (!item || !main) return;
    // In the IntroSound form EndRound does this as its first step.
    if (_form != RoundForm::IntroSound) Placement();
    EnableTouch(false);
    engine::SoundManager::PlaySound(putSound);
    engine::DOMove(item->GetTransform(), FillTheRowBase::WorldPositionOf(main), 0.1f);
    ObjectRef target = main;
    auto scaled = engine::DOScale(item->GetTransform(), {Fun() ? 0.8f : 0.77f, Fun() ? 0.8f : 0.77f, 0}, 0.1f)
                      .SetEase(engine::Ease::OutBack);
    // The placed picture stands alone in the silhouette's place.
    if (Fun())
        scaled.OnComplete([target] {
            if (target) target->SetActive(false);
        });
    StartRoutine(Fun() ? EndFunRound() : EndRound());
}

// The start position is captured by value, so the return after the wobble does not depend on what
// _initPosition holds by then.
void RoundGameController::ActionWrong(engine::Transform* item, engine::Vector2 start)
{
    if (!item) return;
    // Stays set through the wobble and the glide; MoveBack clears it on arrival.
    if (_form == RoundForm::Grasp) isMoveBack = true;
    engine::SoundManager::PlaySound(wrongSound);
    engine::Ref<RoundGameController> self = this;
    engine::Ref<engine::Transform> held = item;
    Row::Wobble(item, [self, held, start] {
        if (self && held) self->MoveBack(held.Get(), start);
    });
}

// The sorting order drops only when the glide has ended, so the picture keeps its release order,
// above its resting one, on the way.
void RoundGameController::MoveBack(engine::Transform* item, engine::Vector2 position)
{
    if (!item) return;
    if (_form == RoundForm::Grasp) engine::DOScale(item, 0.75f, 0.1f);
    const engine::Vector3 at = item->Position();
    engine::Ref<engine::Transform> held = item;
    engine::Ref<RoundGameController> self = this;
    const int order = _form == RoundForm::LastGame ? 7 : 5;
    engine::DOMove(item, {position.x, position.y, 0}, PlanarGlideTime({at.x, at.y}, position))
        .SetEase(engine::Ease::OutBack)
        .OnComplete([held, self, order] {
            if (self && self->_form == RoundForm::Grasp) self->isMoveBack = false;
            if (held) SetSpriteOrder(held->GetSceneObject(), order);
        });
}

void RoundGameController::Placement()
{
    // A replay cut short here would never subscribe again.
    _repeat.Subscribe();
    // Steps are cancelled before the icon and the button are hidden, because a pending
    // TaskVoiceEnded would show the button again.
    Row::CancelSteps(GetTransform());
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
}

// Runs one step after another: closing voice, then target and placed picture away, then the rest
// of the pictures, then the next round or the finish.
engine::Routine RoundGameController::EndRound()
{
    if (_form == RoundForm::IntroSound) Placement();
    else if (_form == RoundForm::Grasp) Row::CancelSteps(GetTransform());
    else updateTiemer = false;
    // A picture can be placed while the task voice is still speaking, and the closing voice should
    // not overlap it.
    engine::SoundManager::StopAllUISounds();
    const engine::AudioClipPtr outro = _round >= 0 && size_t(_round) < outros.size() ? outros[size_t(_round)] : nullptr;
    engine::SoundManager::PlayUISound(outro);
    co_await engine::WaitForSeconds{engine::ClipSeconds(outro)};
    engine::SoundManager::PlaySound(leaveSound);
    if (engine::SceneObject* main = MainItem()) engine::DOScale(main->GetTransform(), 0.0f, 0.25f);
    if (engine::SceneObject* placed = _dragItem.Get()) {
        engine::DOScale(placed->GetTransform(), 0.0f, 0.25f);
        placed->GetTransform()->SetPosition(kAway);
    }
    // The single first item of the one-target form was the placed one.
    const Objects leaving = _form == RoundForm::OneTarget && _round == 0 ? Objects{} : RoundItems();
    // The list still contains the placed picture, which is simply sent away again; its turn counts
    // too, so three entries take 0.3 s.
    for (size_t i = 0; i < leaving.size(); ++i) {
        co_await engine::WaitForSeconds{0.1f};
        engine::SoundManager::PlaySound(leaveSound);
        if (engine::SceneObject* item = leaving[i].Get()) {
            engine::DOScale(item->GetTransform(), 0.0f, 0.25f);
            item->GetTransform()->SetPosition(kAway);
        }
    }
    co_await engine::WaitForSeconds{0.25f};
    if (_round < kRounds - 1) {
        if (auto* cover = _fadeItem.Get()) {
            // The cover may be gone when the first fade completes, so the callback holds a Ref and
            // tests it.
            engine::Ref<engine::SpriteRenderer> held = cover;
            engine::DOFade(cover, 1.0f, 0.5f).SetEase(engine::Ease::InSine).OnComplete([held] {
                if (held) engine::DOFade(held.Get(), 0.0f, 0.5f).SetEase(engine::Ease::InSine);
            });
        }
        // Started together with the fade: the cover takes 0.5 s in and 0.5 s out, which matches
        // the one-second wait in NextRound, so the new pictures arrive when it has cleared.
        StartRoutine(NextRound());
        co_return;
    }
    EnableTouch(true);
    _repeat.Unsubscribe();
    // isOver lets the finish event out once and also silences ShowHint.
    if (!isOver) GameEventManager::TriggerFinish();
    isOver = true;
}

// Differs from EndRound in that a figure appears and plays its animation while the pictures leave.
// Put starts this only when there is a main item, which in the fun forms requires _round to be at
// least 0, so the casts to size_t are sound.
engine::Routine RoundGameController::EndFunRound()
{
    Row::CancelSteps(GetTransform());
    engine::SoundManager::StopAllUISounds();
    const engine::AudioClipPtr outro = size_t(_round) < outros.size() ? outros[size_t(_round)] : nullptr;
    engine::SoundManager::PlayUISound(outro);
    co_await engine::WaitForSeconds{engine::ClipSeconds(outro)};
    engine::SoundManager::PlaySound(leaveSound);
    // The fun forms have no switch to stop their hint clock, so it is pushed on here and again
    // after the animation.
    RestartClock();
    engine::SkeletonAnimation* figure = size_t(_round) < _skeletonItems.size() ? _skeletonItems[size_t(_round)].Get() : nullptr;
    engine::TrackEntryPtr idle;
    if (figure) {
        figure->GetSceneObject()->SetActive(true);
        // The figure has to be active and have an animation state before anything can be queued on
        // it.
        if (!figure->GetAnimationState()) figure->Initialize();
        // Queued without looping, so that it can complete; a looping entry would not give the wait
        // below a clear end.
        if (auto* state = figure->GetAnimationState()) idle = state->AddAnimation(1, "idle", false, 1.0f);
    }
    if (!idle) engine::Log::Warning("[GameControllerForFunGames] the round's figure has no \"idle\" to play");
    if (engine::SceneObject* placed = _dragItem.Get()) {
        engine::DOScale(placed->GetTransform(), 0.0f, 0);
        placed->GetTransform()->SetPosition(kAway);
    }
    if (_body) _body->SetActive(false);
    if (size_t(_round) < _staticItems.size() && _staticItems[size_t(_round)]) _staticItems[size_t(_round)]->SetActive(false);
    for (size_t i = 0; i < _dynamicItems.size(); ++i) {
        co_await engine::WaitForSeconds{0.1f};
        engine::SoundManager::PlaySound(leaveSound);
        if (engine::SceneObject* item = _dynamicItems[i].Get()) {
            engine::DOScale(item->GetTransform(), 0.0f, 0.25f);
            item->GetTransform()->SetPosition(kAway);
        }
    }
    // Without an entry there is nothing to wait for, and the round goes on at once. A disposed
    // entry also ends the wait, so that it cannot hang on an animation that was cleared.
    if (idle) {
        // Made before the wait: GCC 12 destroys a closure made inside a co_await twice.
        engine::WaitUntil awaited{[idle] { return idle->IsComplete() || idle->IsDisposed(); }};
        co_await awaited;
    }
    RestartClock();
    if (figure) figure->GetSceneObject()->SetActive(false);
    if (_round < kRounds - 1) {
        if (auto* cover = _fadeItem.Get()) {
            engine::Ref<engine::SpriteRenderer> held = cover;
            engine::DOFade(cover, 1.0f, 0.5f).SetEase(engine::Ease::InSine).OnComplete([held] {
                if (held) engine::DOFade(held.Get(), 0.0f, 0.5f).SetEase(engine::Ease::InSine);
            });
        }
        // NextRound switches _body and the next picture on as soon as it starts. Waiting 0.6 s
        // lets the cover reach full at 0.5 s first, so the swap happens behind it.
        co_await engine::WaitForSeconds{0.6f};
        StartRoutine(NextRound());
        co_return;
    }
    isOver = true;
    EnableTouch(true);
    _repeat.Unsubscribe();
    GameEventManager::TriggerFinish();
}

// Repeats the current round's voice, not introMain.
void RoundGameController::OnRepeat() { ReplayTask(Intro()); }

void RoundGameController::ShowHint()
{
    // Restarted before anything can return early; otherwise a round without a fitting picture
    // would try again on the next frame.
    RestartClock();
    engine::Log::Info("cursor");
    engine::SceneObject* main = MainItem();
    if (!main || isOver) return;
    engine::SceneObject* item = nullptr;
    // Takes the first picture in list order that can still be picked up and fits the target. If
    // there is none, no hand is shown until the clock runs out again.
    for (const auto& candidate : RoundItems()) {
        if (Pickable(candidate.Get()) &&
            Row::NameFits(Row::NameRule::Contains, main->Name(), candidate->Name())) {
            item = candidate.Get();
            break;
        }
    }
    if (!item) return;
    engine::Log::Info("ShowHint");
    engine::Log::Info(item->Name() + " " + main->Name());
    _hand.Guide(GetTransform(), FillTheRowBase::WorldPositionOf(item), FillTheRowBase::WorldPositionOf(main));
    RestartClock();
}

} // namespace GameContents::SilhouetteShelf
