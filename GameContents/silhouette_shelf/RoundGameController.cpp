/*
 * Runs a game of rounds in which the player drags the item whose name fits the main item onto it.
 * NextRound deals the items, the pointer handlers move and judge them, and Put snaps the right one
 * and starts EndRound, which clears the shelf and either starts NextRound again or reports the
 * finish. `_dragItem`, `_isDrag` and `isPlaced` carry one press through the handlers, and `timer`
 * holds the last activity for the idle hint. Delayed steps hang on this object's transform so that
 * EndRound can cancel them together.
 */
#include "GameContents/silhouette_shelf/RoundGameController.h"

#include "GameContents/fill_the_row_base/DropRules.h"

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

namespace GameContents::SilhouetteShelf {
namespace Row = FillTheRowBase;

namespace {

// A missing clip counts as zero seconds, so steps chained to a voice still follow.
float ClipLength(const engine::AudioClipPtr& clip) { return clip ? clip->Length() : 0.0f; }

engine::Vector3 WorldOf(const engine::SceneObject* o) { return o ? o->GetTransform()->Position() : engine::Vector3{}; }

// Cleared items are parked here until NextRound gives them a slot again.
const engine::Vector3 kAway{14, 0, 0};

} // namespace

// Warns and lets the game go on: the lists and the main position are checked again where they are
// used, so a short scene plays with gaps.
void RoundGameController::CheckScene() const
{
    auto warn = [](const std::string& what) { engine::Log::Warning("[GameController] " + what); };
    if (_roundItems.size() < 3 || _positions.size() < 3)
        warn("the scene has " + std::to_string(_roundItems.size()) + " round items and " +
             std::to_string(_positions.size()) + " slots for three");
    if (_mainItems.size() < size_t(kRounds) || intros.size() < size_t(kRounds) || outros.size() < size_t(kRounds))
        warn("the scene gives fewer than three main items, task voices or closing voices");
    if (!_mainPosition) warn("the scene has no main position");
}

// The flag keeps the handler from being added twice, since Start, every EndRound and the end of a
// replay all call this.
void RoundGameController::Subscribe()
{
    if (_subscribed) return;
    GameEventManager::OnButtonRepetitionClick().Add(this, &RoundGameController::OnRepeat);
    _subscribed = true;
}

void RoundGameController::Unsubscribe()
{
    if (_subscribed) GameEventManager::OnButtonRepetitionClick().Remove(this, &RoundGameController::OnRepeat);
    _subscribed = false;
}

// A controller unloaded early must not be called by a later press.
void RoundGameController::OnDestroy() { Unsubscribe(); }

void RoundGameController::Awake() { engine::SoundManager::PlayMusic(bg, 1.0f, true, false); }

void RoundGameController::Start()
{
    _hand.Set(_cursor.Get());
    timer = engine::Time::TimeSinceStart();
    Subscribe();
    // This sets `_width`, which the slot moves below need.
    GetScreenToWorldCoordinates();
    CheckScene();
    // The first slot goes right and the third left: with a `_width` of 10 they land at x 3 and -3.
    // The middle slot stays where the scene put it.
    if (_positions.size() > 0 && _positions[0]) engine::DOMoveX(_positions[0].Get(), 0.3f * _width, 0);
    if (_positions.size() > 2 && _positions[2]) engine::DOMoveX(_positions[2].Get(), -0.3f * _width, 0);
    StartRoutine(NextRound());
}

void RoundGameController::Update()
{
    // ShowHint begins by setting `timer` to now, so a hint comes once per kHintSeconds of quiet
    // and not on every frame after that.
    if (engine::Time::TimeSinceStart() >= timer + kHintSeconds) ShowHint();
}

void RoundGameController::GetScreenToWorldCoordinates()
{
    const Row::ViewExtents view = Row::GetScreenToWorldCoordinates(nullptr);
    cam = view.camera;
    _height = view.height;
    _width = view.width;
}

void RoundGameController::Shuffle(Objects& list) { Row::ShuffleAnyIndex(list); }

void RoundGameController::EnableTouch(bool isActive) { Row::EnableTouch(eventSystem.Get(), isActive); }

void RoundGameController::Delay(float seconds, std::function<void()> then)
{
    Row::DelayedStepToOrigin(GetTransform(), seconds, std::move(then));
}

// Null while `_round` is negative or past the list; callers take that as having no target.
engine::SceneObject* RoundGameController::MainItem() const
{
    return _round >= 0 && size_t(_round) < _mainItems.size() ? _mainItems[size_t(_round)].Get() : nullptr;
}

engine::AudioClipPtr RoundGameController::Intro() const
{
    return _round >= 0 && size_t(_round) < intros.size() ? intros[size_t(_round)] : nullptr;
}

// `_round` rises after the first wait, so until then MainItem and Intro still answer for the round
// before. Shuffling the items and then giving item i slot i is what mixes the shelf; the slots
// themselves keep their order.
engine::Routine RoundGameController::NextRound()
{
    isPlaced = false;
    timer = engine::Time::TimeSinceStart();
    EnableTouch(true);
    Shuffle(_roundItems);
    co_await engine::WaitForSeconds{1.0f};
    ++_round;
    PlayIntroSound();
    if (engine::SceneObject* main = MainItem()) {
        if (_mainPosition) main->GetTransform()->SetPosition(_mainPosition->Position());
        engine::SoundManager::PlaySound(appearSound);
        engine::DOScale(main->GetTransform(), {0.764f, 0.764f, 0}, 0.25f);
    }
    for (size_t i = 0; i < _roundItems.size(); ++i) {
        co_await engine::WaitForSeconds{0.1f};
        engine::SoundManager::PlaySound(appearSound);
        engine::SceneObject* item = _roundItems[i].Get();
        if (!item) continue;
        if (i < _positions.size() && _positions[i]) item->GetTransform()->SetPosition(_positions[i]->Position());
        engine::DOScale(item->GetTransform(), {0.75f, 0.75f, 0}, 0.25f);
        // An item keeps the collider from its first deal, so later rounds add none.
        if (!item->GetComponent<engine::BoxCollider2D>()) Row::AddFittedCollider(item);
    }
}

void RoundGameController::TaskVoiceEnded()
{
    timer = engine::Time::TimeSinceStart();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

// The first round plays the general introduction and then its task; the others play the task
// alone. With clips of 4 and 3 seconds the repeat button appears after 7. The steps hold a Ref and
// test it, because the controller may be destroyed before a voice ends.
void RoundGameController::PlayIntroSound()
{
    GameEventManager::TriggerShowIconMegafone();
    engine::Ref<RoundGameController> self = this;
    if (_round == 0) {
        engine::SoundManager::PlayUISound(introMain);
        Delay(ClipLength(introMain), [self] {
            if (!self) return;
            // Restarting the idle clock between the voices keeps the introduction's length from
            // counting towards a hint.
            self->timer = engine::Time::TimeSinceStart();
            engine::SoundManager::PlayUISound(self->Intro());
            self->Delay(ClipLength(self->Intro()), [self] {
                if (self) self->TaskVoiceEnded();
            });
        });
        return;
    }
    engine::SoundManager::PlayUISound(Intro());
    Delay(ClipLength(Intro()), [self] {
        if (self) self->TaskVoiceEnded();
    });
}

// Notes what is held and the slot it has to return to. The slot is looked up by index, which works
// because NextRound put item i on slot i. Pressing an object outside the first three items leaves
// `_initPosition` as it was.
void RoundGameController::OnPointerDown(engine::PointerEventData& eventData)
{
    timer = engine::Time::TimeSinceStart();
    _hand.Hide();
    engine::SoundManager::PlaySound(tapSound);
    _isDrag = true;
    _dragItem = eventData.pointerCurrentRaycast.sceneObject;
    engine::SceneObject* item = _dragItem.Get();
    if (!item) return;
    // Sorting orders follow the press: 10 while held, 7 after a release, 5 once back in the slot.
    ChangeLayer(item, 10);
    OnTap(item->GetTransform(), 0.75f, 0);
    for (size_t i = 0; i < 3 && i < _roundItems.size() && i < _positions.size(); ++i)
        if (_roundItems[i].Get() == item && _positions[i]) {
            const engine::Vector3 slot = _positions[i]->Position();
            _initPosition = {slot.x, slot.y};
        }
}

void RoundGameController::OnTap(engine::Transform* item, float scale, float rotation)
{
    Row::PressPop(item, scale, rotation);
}

void RoundGameController::OnDrag(engine::PointerEventData&)
{
    timer = engine::Time::TimeSinceStart();
    engine::SceneObject* item = _dragItem.Get();
    if (!_isDrag || !item) return;
    engine::DOScale(item->GetTransform(), 0.8f, 0.1f);
    engine::Vector3 world = engine::Input::MousePosition();
    if (auto* camera = cam.Get()) world = camera->ScreenToWorldPoint(world);
    mousePosition = {world.x, world.y};
    item->GetTransform()->SetPosition({mousePosition.x, mousePosition.y, 0});
    engine::SceneObject* main = MainItem();
    // A fitting item snaps during the drag only when very close: with a `_height` of 10, under 0.5
    // units, against 1.5 on release.
    if (main && Row::NameFits(Row::NameRule::Contains, main->Name(), item->Name()) &&
        Row::PlanarDistance(WorldOf(item), WorldOf(main)) < 0.05f * _height) {
        // Clearing `_isDrag` stops further drag events from calling Put again, and `isPlaced`
        // tells OnPointerUp not to judge the item a second time.
        _isDrag = false;
        isPlaced = true;
        Put();
    }
}

void RoundGameController::OnPointerUp(engine::PointerEventData&)
{
    timer = engine::Time::TimeSinceStart();
    _isDrag = false;
    if (!isPlaced && _dragItem) {
        ChangeLayer(_dragItem.Get(), 7);
        CheckItemName();
    }
    isPlaced = false;
}

void RoundGameController::ChangeLayer(engine::SceneObject* object, int order)
{
    if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->SetSortingOrder(order);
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

// Three outcomes: near with a fitting name is placed, near with another name wobbles with the
// wrong sound and goes back, and far away goes back without that sound, whatever its name.
void RoundGameController::CheckItemPosition(bool nameMatches)
{
    engine::SceneObject* item = _dragItem.Get();
    engine::SceneObject* main = MainItem();
    if (!item || !main) return;
    const bool near = Row::PlanarDistance(WorldOf(item), WorldOf(main)) < 0.15f * _height;
    if (near && nameMatches) Put();
    else if (near) ActionWrong(item->GetTransform(), _initPosition);
    else MoveBack(item->GetTransform(), _initPosition);
}

void RoundGameController::Put()
{
    engine::SceneObject* item = _dragItem.Get();
    engine::SceneObject* main = MainItem();
    if (!item || !main) return;
    // Touch goes off first so that no new press replaces `_dragItem`, which EndRound still needs.
    // NextRound turns it on again, or EndRound itself after the last round.
    EnableTouch(false);
    engine::SoundManager::PlaySound(putSound);
    engine::DOMove(item->GetTransform(), WorldOf(main), 0.1f);
    engine::DOScale(item->GetTransform(), {0.77f, 0.77f, 0}, 0.1f).SetEase(engine::Ease::OutBack);
    StartRoutine(EndRound());
}

// The return starts when the wobble completes, so the two do not pull the item at once. Both refs
// are tested because either object may be gone by then.
void RoundGameController::ActionWrong(engine::Transform* item, engine::Vector2 start)
{
    if (!item) return;
    engine::SoundManager::PlaySound(wrongSound);
    engine::Ref<RoundGameController> self = this;
    engine::Ref<engine::Transform> held = item;
    Row::Wobble(item, [self, held, start] {
        if (self && held) self->MoveBack(held.Get(), start);
    });
}

float RoundGameController::GetAnimationTime(engine::Vector2 a, engine::Vector2 b)
{
    return Row::GetAnimationTime({a.x, a.y, 0}, {b.x, b.y, 0});
}

void RoundGameController::MoveBack(engine::Transform* item, engine::Vector2 position)
{
    if (!item) return;
    const engine::Vector3 at = item->Position();
    engine::Ref<engine::Transform> held = item;
    engine::DOMove(item, {position.x, position.y, 0}, GetAnimationTime({at.x, at.y}, position))
        .SetEase(engine::Ease::OutBack)
        .OnComplete([held] {
            // The order drops on arrival and not at the start, so the item keeps its higher order
            // on the way home.
            if (held) ChangeLayer(held->GetSceneObject(), 5);
        });
}

engine::Routine RoundGameController::EndRound()
{
    // A replay cut short here would never subscribe again.
    Subscribe();
    // Pending voice steps must go before the button is hidden, or one of them could show it again
    // during the closing voice.
    Row::CancelSteps(GetTransform());
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerHideButtonRepetition();
    engine::SoundManager::StopAllUISounds();
    const engine::AudioClipPtr outro = _round >= 0 && size_t(_round) < outros.size() ? outros[size_t(_round)] : nullptr;
    engine::SoundManager::PlayUISound(outro);
    co_await engine::WaitForSeconds{ClipLength(outro)};
    engine::SoundManager::PlaySound(leaveSound);
    if (engine::SceneObject* main = MainItem()) engine::DOScale(main->GetTransform(), 0.0f, 0.25f);
    if (engine::SceneObject* placed = _dragItem.Get()) {
        engine::DOScale(placed->GetTransform(), 0.0f, 0.25f);
        placed->GetTransform()->SetPosition(kAway);
    }
    for (size_t i = 0; i < _roundItems.size(); ++i) {
        co_await engine::WaitForSeconds{0.1f};
        engine::SoundManager::PlaySound(leaveSound);
        if (engine::SceneObject* item = _roundItems[i].Get()) {
            engine::DOScale(item->GetTransform(), 0.0f, 0.25f);
            item->GetTransform()->SetPosition(kAway);
        }
    }
    co_await engine::WaitForSeconds{0.25f};
    // If kRounds is 3, rounds 0 and 1 lead on to another and round 2 falls through to the finish.
    if (_round < kRounds - 1) {
        if (auto* cover = _fadeItem.Get()) {
            engine::Ref<engine::SpriteRenderer> held = cover;
            engine::DOFade(cover, 1.0f, 0.5f).SetEase(engine::Ease::InSine).OnComplete([held] {
                if (held) engine::DOFade(held.Get(), 0.0f, 0.5f).SetEase(engine::Ease::InSine);
            });
        }
        // NextRound does not wait for the fade. Its own first second matches the cover's half
        // second in and half second out, so the new main item appears as the cover clears.
        StartRoutine(NextRound());
        co_return;
    }
    EnableTouch(true);
    Unsubscribe();
    // `isOver` lets the finish be reported once and also stops ShowHint from pointing at anything
    // afterwards.
    if (!isOver) GameEventManager::TriggerFinish();
    isOver = true;
}

// Unsubscribing for the length of the voice keeps a second press from starting an overlapping
// replay. If an item is placed meanwhile, EndRound cancels the step below and subscribes again
// itself.
void RoundGameController::OnRepeat()
{
    Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    engine::SoundManager::PlayUISound(Intro());
    engine::Ref<RoundGameController> self = this;
    Delay(ClipLength(Intro()), [self] {
        if (!self) return;
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerShowButtonRepetition();
        self->Subscribe();
    });
}

void RoundGameController::ShowHint()
{
    timer = engine::Time::TimeSinceStart();
    engine::Log::Info("cursor");
    engine::SceneObject* main = MainItem();
    if (!main || isOver) return;
    engine::SceneObject* item = nullptr;
    // Takes the first item in shelf order that has an enabled collider and a fitting name; items
    // not dealt yet in the first round may have no collider and are passed over.
    for (const auto& candidate : _roundItems) {
        auto* collider = candidate ? candidate->GetComponent<engine::BoxCollider2D>() : nullptr;
        if (collider && collider->IsActiveAndEnabled() &&
            Row::NameFits(Row::NameRule::Contains, main->Name(), candidate->Name())) {
            item = candidate.Get();
            break;
        }
    }
    if (!item) return;
    engine::Log::Info("ShowHint");
    engine::Log::Info(item->Name() + " " + main->Name());
    // Both ends are copied now, so the hand follows this path even if the item is moved during the
    // one-second pause.
    const engine::Vector3 from = WorldOf(item), to = WorldOf(main);
    _hand.ShowAt(from);
    _hand.Play("tap", 0);
    engine::Ref<RoundGameController> self = this;
    Delay(1.0f, [self, from, to] {
        if (!self || !self->_hand.Cursor()) return;
        engine::DOMove(self->_hand.Cursor()->GetTransform(), to, Row::GetAnimationTime(from, to)).OnComplete([self] {
            if (!self || !self->_hand.Cursor()) return;
            self->_hand.Play("release", 0);
            // This move leaves x and y alone, which gives the release animation 0.2 seconds in
            // place before the hand is hidden.
            engine::DOMoveZ(self->_hand.Cursor()->GetTransform(), 0, 0.2f).OnComplete([self] {
                if (self) self->_hand.Hide();
            });
        });
    });
    timer = engine::Time::TimeSinceStart();
}

} // namespace GameContents::SilhouetteShelf
