/*
 * Runs a round in which cards are dragged from a shelf onto targets of the same name, until ten
 * targets are filled. RoundSetup plays the voices, lays out the shelf and flies three cards into
 * place before touch is opened. The pointer handlers then pick and carry a card, CheckDistance
 * settles the drop, CheckPosition judges it and CheckGameState ends the round. _tempNumbers holds
 * the shelf cards in order, and ReArrangeList turns that order into positions. _dragItem stays set
 * from the press until the drop has settled, so one card is handled at a time.
 */
#include "GameContents/games/fill_the_row/ZentrimCompany_fill_the_row_2a0b93b5/GameController.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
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
#include "engine/ui/PointerEventData.h"
#include "protocol/GameEventManager.h"

#include <algorithm>
#include <memory>
#include <cmath>

namespace GameContents::ZentrimCompany_fill_the_row_2a0b93b5 {
namespace {

// Shared by the shelf and the cards in RoundSetup, so both slide to the same height.
constexpr float kShelfY = 3.668f;

bool Coincide(engine::Vector3 a, engine::Vector3 b)
{
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

void Tint(engine::SceneObject* object, engine::Color color)
{
    if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) engine::DOColor(sprite, color, 0.35f);
}

void FadeTop(engine::SceneObject* target)
{
    if (auto* top = FillTheRowBase::ChildAt(target, "top"))
        if (auto* sprite = top->GetComponent<engine::SpriteRenderer>()) engine::DOFade(sprite, 0.0f, 0.25f);
}

} // namespace

void GameController::Start()
{
    OpenWithMusic();
    EnableTouch(false);
    StartRoutine(RoundSetup());
}

void GameController::VoiceTimer(float seconds, std::function<void()> then)
{
    // A move of the controller's own object, standing at the origin; it dies with the controller.
    FillTheRowBase::DelayedStepToOrigin(GetTransform(), seconds, std::move(then));
}

void GameController::Shuffle(Objects& list) { FillTheRowBase::ShuffleAnyIndex(list, 3); }

// Moves from the last call are killed first, so two tweens never pull one card to different slots.
// With 7 slots, the card at index 9 goes to slot 6; with no slots, every card is skipped.
void GameController::ReArrangeList()
{
    for (auto& tween : tweeners) tween.Kill();
    // Cards past the last slot wait on it; a shelf with a slot for every card the child is left
    // to place shows each on its own.
    const size_t last = _shelfPositions.empty() ? 0 : _shelfPositions.size() - 1;
    for (size_t k = 0; k < _tempNumbers.size(); ++k) {
        engine::SceneObject* card = _tempNumbers[k].Get();
        const size_t slot = std::min(k, last);
        if (!card || slot >= _shelfPositions.size() || !_shelfPositions[slot]) continue;
        const engine::Vector3 to = _shelfPositions[slot]->Position();
        if (_isFirstRun) card->GetTransform()->SetPosition(to);
        else tweeners.push_back(engine::DOMove(card->GetTransform(), to, GetAnimationTime(FillTheRowBase::WorldPositionOf(card), to)));
    }
    _isFirstRun = false;
}

// A card that is not in the list changes nothing, so OnDrag and CheckDistance can both call this
// for the same card.
void GameController::RemoveFromList(engine::SceneObject* card)
{
    std::erase_if(_tempNumbers, [card](const ObjectRef& c) { return c.Get() == card; });
}

// Puts the dragged card back at the index spelled by its slot's name: "12" is read as 1, then 1 *
// 10 + 2 = 12. With only 5 cards on the shelf the index is cut to 5, the end of the list.
void GameController::AddToList()
{
    if (_tempName.empty() || !_dragItem) return;
    size_t index = 0;
    for (char ch : _tempName) {
        if (ch < '0' || ch > '9') {
            engine::Log::Warning("[GameController] shelf slot \"" + _tempName + "\" is no index");
            return;
        }
        index = index * 10 + size_t(ch - '0');
    }
    _tempNumbers.insert(_tempNumbers.begin() + std::ptrdiff_t(std::min(index, _tempNumbers.size())), _dragItem);
}

// The card must not be null; a missing child or sprite is passed over.
void GameController::SetVisibleOutsideMasks(engine::SceneObject* card)
{
    auto set = [](engine::SceneObject* object) {
        if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr)
            sprite->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleOutsideMask);
    };
    set(card);
    for (const char* child : {"outline", "image"})
        if (auto* t = card->GetTransform()->Find(child)) set(t->GetSceneObject());
}

// Numbers the card's sprites upwards from base, so they keep their order among themselves: three
// sprites from 100 get 100, 101 and 102. The bases 30 and 50 leave room for 20 sprites before a
// placed card would reach into the shelf cards' range.
void GameController::Layer(engine::SceneObject* card, int base, engine::SpriteMaskInteraction masks)
{
    if (!card) return;
    int j = 0;
    for (auto* sprite : card->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->SetSortingOrder(base + j++);
        sprite->SetMaskInteraction(masks);
    }
}

// A picked card is drawn over the masks; elsewhere a card's number mask hides it until its own
// card reaches its place.
void GameController::TopLayer(engine::SceneObject* card) { Layer(card, 100, engine::SpriteMaskInteraction::None); }
void GameController::MidLayer(engine::SceneObject* card) { Layer(card, 50, engine::SpriteMaskInteraction::VisibleOutsideMask); }
void GameController::DefaultLayer(engine::SceneObject* card) { Layer(card, 30, engine::SpriteMaskInteraction::VisibleOutsideMask); }

// Wrong gives a red card with a dark red outline and a white image; otherwise the card turns white
// with a green outline and image. Parts that are missing are skipped.
void GameController::ChangeColor(engine::SceneObject* card, bool isWrong)
{
    if (!card) return;
    Tint(card, isWrong ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1});
    Tint(FillTheRowBase::ChildAt(card, "outline"), isWrong ? engine::Color{0.4f, 0, 0, 1} : engine::Color{0.5450981f, 0.6980392f, 0.3137255f, 1});
    Tint(FillTheRowBase::ChildAt(card, "image"), isWrong ? engine::Color{1, 1, 1, 1} : engine::Color{0.6352941f, 0.827451f, 0.3764706f, 1});
}

// True gives the shelf size, false the size on a target. Both are local scales, so they depend on
// the parent: Place hangs the card under the target before asking for 1.03.
void GameController::ChangeScale(engine::SceneObject* card, bool scaleOut)
{
    if (!card) return;
    if (!scaleOut) {
        engine::DOScale(card->GetTransform(), {1.03f, 1, 0}, 0.35f).SetEase(engine::Ease::OutBack);
        return;
    }
    engine::Log::Info("ScaleOut");
    engine::DOScale(card->GetTransform(), {1.25f, 1.25f, 0}, 0.35f);
}

// The mark sits on the target's Item, not on the card, and CheckPosition sets it. A target without
// an Item is never counted as placed.
bool GameController::IsPlaced(const engine::SceneObject* target)
{
    auto* item = target ? target->GetComponent<Item>() : nullptr;
    return item && item->itemTag == "placed";
}

int GameController::PlacedCount() const
{
    return int(std::count_if(_imageNumbers.begin(), _imageNumbers.end(), [](const ObjectRef& t) { return IsPlaced(t.Get()); }));
}

engine::Routine GameController::RoundSetup()
{
    GameEventManager::TriggerShowIconMegafone();
    if (auto* audio = _audioManager.Get()) audio->PlayVoice(intro);
    co_await engine::WaitForSeconds{engine::ClipSeconds(intro)};
    if (auto* audio = _audioManager.Get()) {
        audio->PlaySound(Named("shelfSound"));
        audio->PlayVoice(intro2);
    }
    // The two remaining voices are chained by timers instead of being awaited, so the shelf and
    // the cards move while they play. The hint starts only after the task voice.
    engine::Ref<GameController> self = this;
    VoiceTimer(engine::ClipSeconds(intro2), [self] {
        if (!self) return;
        if (auto* audio = self->_audioManager.Get()) audio->PlayVoice(self->task);
        self->VoiceTimer(engine::ClipSeconds(self->task), [self] {
            if (!self) return;
            GameEventManager::TriggerHideIconMegafone();
            GameEventManager::TriggerShowButtonRepetition();
            self->StartHint();
        });
    });
    if (_shelf) engine::DOMove(_shelf->GetTransform(), {0, kShelfY, 0}, 0.5f);
    // CheckPosition writes the placed mark into this component, so each target needs one before
    // the first card arrives.
    for (auto& target : _imageNumbers)
        if (target && !target->GetComponent<Item>()) target->AddComponent<Item>();
    for (auto& card : _numbers) {
        if (!card) continue;
        FillTheRowBase::AddFittedCollider(card.Get());
        SetVisibleOutsideMasks(card.Get());
        _tempNumbers.push_back(card);
    }
    Shuffle(_tempNumbers);
    // On the first run the cards are set on their slots at once, so the loop below reads their
    // final x and slides them to the shelf's height only.
    ReArrangeList();
    for (auto& card : _tempNumbers)
        if (card) engine::DOMove(card->GetTransform(), {FillTheRowBase::WorldPositionOf(card.Get()).x, kShelfY, 0}, 0.5f);
    // Lets the half-second slides finish before the first card takes off.
    co_await engine::WaitForSeconds{1.0f};
    // Indices of the targets filled by the game itself, in this order. Flights last 1 s but start
    // 0.75 s apart, so they overlap: starts at 0, 0.75 and 1.5 s, with the last landing at 2.5 s.
    const size_t intros[3] = {0, 9, 4};
    for (int n = 0; n < 3; ++n) {
        engine::SceneObject* target = intros[n] < _imageNumbers.size() ? _imageNumbers[intros[n]].Get() : nullptr;
        if (!target) {
            engine::Log::Warning("[GameController] no target " + std::to_string(intros[n]));
            continue;
        }
        IntroCard(target, n == 2);
        if (n < 2) co_await engine::WaitForSeconds{0.75f};
    }
}

// Takes whichever card is first on the shelf, so the front of the shuffled list must match the
// order of the intro targets; a card with another name would be judged wrong on landing.
void GameController::IntroCard(engine::SceneObject* target, bool last)
{
    if (_tempNumbers.empty() || !_tempNumbers[0]) return;
    engine::SceneObject* card = _tempNumbers[0].Get();
    TopLayer(card);
    engine::Ref<GameController> self = this;
    ObjectRef held = card, onto = target;
    engine::DOMove(card->GetTransform(), FillTheRowBase::WorldPositionOf(target), 1.0f).SetEase(engine::Ease::Linear).OnComplete([self, held, onto, last] {
        if (self && held && onto) self->Arrived(held.Get(), onto.Get(), last);
    });
    // Once off the list, the flying card is not sent to a slot by ReArrangeList, which also kills
    // any slot move still running on it.
    RemoveFromList(card);
    ReArrangeList();
}

// The verdict comes while _isIntro is still set, so it makes no right or wrong sound. The card
// keeps its parent here, unlike in Place, and gets a scale of its own.
void GameController::Arrived(engine::SceneObject* card, engine::SceneObject* target, bool last)
{
    CheckPosition(card, target);
    if (auto* audio = _audioManager.Get()) audio->PlayContinuesSound(Named("cardMoveSound"));
    engine::DOScale(card->GetTransform(), {0.77f, 0.7455f, 0}, 0.25f).SetEase(engine::Ease::OutBack);
    FadeTop(target);
    // Only the last landing opens touch and lets later verdicts be heard.
    if (!last) return;
    EnableTouch(true);
    _isIntro = false;
}

void GameController::OnPointerDown(engine::PointerEventData& eventData)
{
    // Also refuses a press while the previous drop is settling, since CheckDistance clears
    // _dragItem only at its end.
    if (_dragItem) return;
    engine::SceneObject* pressed = eventData.pointerCurrentRaycast.sceneObject.Get();
    if (!pressed) return;
    auto* collider = pressed->GetComponent<engine::BoxCollider2D>();
    if (!collider || collider->IsTrigger()) return;
    _dragItem = pressed;
    onAction = true;
    if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("getSound"));
    engine::Log::Info(pressed->Name());
    startDrag = false;
}

void GameController::OnDrag(engine::PointerEventData& eventData)
{
    engine::SceneObject* card = _dragItem.Get();
    if (!onAction || !card) return;
    // The card leaves the shelf on the first movement, not on the press, so a plain tap leaves the
    // list untouched.
    if (!startDrag) {
        TopLayer(card);
        RemoveFromList(card);
        // Remembers the slot the card stood on, for AddToList. A card lifted off a target matches
        // no slot and leaves _tempName as it was.
        for (auto& slot : _shelfPositions)
            if (slot && Coincide(slot->Position(), FillTheRowBase::WorldPositionOf(card))) {
                _tempName = slot->GetSceneObject()->Name();
                engine::Log::Info(_tempName);
                _isReArranged = false;
            }
        startDrag = true;
    }
    // Closes the gap on the shelf once per pick; later moves of the same drag skip it.
    if (!_isReArranged) {
        ReArrangeList();
        _isReArranged = true;
    }
    const engine::Vector3 world = PointerWorld(eventData);
    card->GetTransform()->SetPosition(world);
    mousePosition = {world.x, world.y};
    // One outline blinks at a time; the flag is cleared when the blink ends.
    if (isActive) return;
    for (size_t i = 0; i < _imageNumbers.size(); ++i) {
        engine::SceneObject* target = _imageNumbers[i].Get();
        // With a _height of 10 the outline reacts below 0.75 units, while CheckDistance accepts a
        // drop below 0.8.
        if (!target || IsPlaced(target) || FillTheRowBase::PlanarDistance(FillTheRowBase::WorldPositionOf(card), FillTheRowBase::WorldPositionOf(target)) >= 0.075f * _height) continue;
        engine::SceneObject* outline = i < _activeOutline.size() ? _activeOutline[i].Get() : nullptr;
        auto* sprite = outline ? outline->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!sprite) break;
        isActive = true;
        _tempGO = outline;
        engine::Ref<GameController> self = this;
        // Two yoyo loops are one fade in and one fade out, 0.6 s together.
        engine::DOFade(sprite, 1.0f, 0.3f)
            .SetLoops(2, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self] {
                if (self) self->isActive = false;
            });
        break;
    }
}

void GameController::OnPointerUp(engine::PointerEventData&)
{
    // A lift during the settling wait is ignored, so the drop is not handled twice.
    if (!_dragItem || waitMove) return;
    if (!startDrag) {
        // A press lifted without moving ends the pick, so the card can be taken again.
        _dragItem = {};
        onAction = false;
        return;
    }
    // Ends the running hint along with the controller's other routines, so its 5 s count starts
    // afresh. StartHint and CheckDistance must come after this or they would be stopped too.
    StopAllRoutines();
    if (auto* cursor = _cursor.Get()) cursor->SetActive(false);
    onAction = false;
    StartHint();
    StartRoutine(CheckDistance(_dragItem));
}

// The exact position has to be set before CheckPosition, which accepts no visible offset, and the
// verdict must be in before CheckGameState counts the targets.
void GameController::Place(engine::SceneObject* card, engine::SceneObject* target)
{
    card->GetTransform()->SetParent(target->GetTransform());
    card->GetTransform()->SetPosition(FillTheRowBase::WorldPositionOf(target));
    DefaultLayer(card);
    ChangeScale(card, false);
    CheckPosition(card, target);
    StartRoutine(CheckGameState());
}

// Settles a drop on the first unplaced target within reach. If the scan gets to the last target
// without one, the card returns to the shelf.
engine::Routine GameController::CheckDistance(ObjectRef held)
{
    RemoveFromList(held.Get());
    co_await engine::WaitForEndOfFrame{};
    // Read again after the wait, as the card may have been destroyed meanwhile.
    engine::SceneObject* card = held.Get();
    if (!card) co_return;
    bool movedBack = false;
    engine::SceneObject* scanned = nullptr;
    for (size_t i = 0; i < _imageNumbers.size(); ++i) {
        engine::SceneObject* target = _imageNumbers[i].Get();
        if (!target) continue;
        scanned = target;
        const engine::Vector3 d = FillTheRowBase::WorldPositionOf(card) - FillTheRowBase::WorldPositionOf(target);
        if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < 0.08f * _height && !IsPlaced(target)) {
            auto* t = target->GetTransform();
            // Counts on a target having two children of its own, so a third one, at index 2, is a
            // card dropped there earlier.
            if (t->ChildCount() < 3) {
                engine::Log::Info("Placed");
                Place(card, target);
            } else if (engine::SceneObject* red = t->GetChild(2)->GetSceneObject(); red->Name() != card->Name()) {
                engine::Log::Info("Placed1");
                // The card that was there goes to the front of the shelf, moving the others one
                // slot on. It has to leave the target before Place, so that the new card becomes
                // the child at index 2.
                _tempNumbers.insert(_tempNumbers.begin(), ObjectRef(red));
                MidLayer(red);
                ChangeScale(red, true);
                ChangeColor(red, false);
                red->GetTransform()->SetParent(GetTransform());
                ReArrangeList();
                Place(card, target);
            } else {
                // Reached when the child has the dropped card's name, as when a card is lifted and
                // put back on the same target: dragging does not change its parent, so it only
                // needs to snap into place.
                engine::Log::Info("Placed2");
                card->GetTransform()->SetPosition(FillTheRowBase::WorldPositionOf(target));
                DefaultLayer(card);
                CheckPosition(card, target);
                StartRoutine(CheckGameState());
            }
            break;
        }
        if (i + 1 == _imageNumbers.size()) {
            movedBack = true;
            break;
        }
    }
    if (scanned == nullptr) movedBack = true;
    if (movedBack) {
        // Away from every free target the card always goes back to the shelf.
        engine::Log::Info("Move Back");
        card->GetTransform()->SetParent(GetTransform());
        ChangeScale(card, true);
        ChangeColor(card, false);
        // Needs _dragItem, so it must run before that is cleared below.
        AddToList();
        ReArrangeList();
    }
    waitMove = true;
    engine::Log::Info("Off Drag");
    co_await engine::WaitForSeconds{0.5f * GetAnimationTime(FillTheRowBase::WorldPositionOf(card), FillTheRowBase::WorldPositionOf(scanned))};
    // Lowered only after the wait, so the returning card is drawn above the others on its way.
    if (movedBack) MidLayer(held.Get());
    _dragItem = {};
    waitMove = false;
    engine::Log::Info("On Drag");
}

// Right means the same name and the same position. A wrong card turns red but stays where it is,
// and its target remains unmarked, so the card can be replaced or dragged away.
void GameController::CheckPosition(engine::SceneObject* card, engine::SceneObject* target)
{
    if (card->Name() == target->Name() && Coincide(FillTheRowBase::WorldPositionOf(card), FillTheRowBase::WorldPositionOf(target))) {
        if (!_isIntro)
            if (auto* audio = _audioManager.Get()) audio->PlaySound(Named("rightSound"));
        engine::Log::Info("Correct!");
        // From here on OnDrag and CheckDistance pass over this target, and PlacedCount includes
        // it.
        if (auto* item = target->GetComponent<Item>()) item->itemTag = "placed";
        for (auto& mask : _masks)
            if (mask && mask->Name() == card->Name()) {
                mask->SetActive(false);
                break;
            }
        if (auto* collider = card->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
        DefaultLayer(card);
        FadeTop(target);
        ChangeColor(card, false);
        return;
    }
    if (!_isIntro) engine::SoundManager::PlaySound(Named("wrongSound"));
    engine::Log::Info("Wrong!");
    ChangeColor(card, true);
}

// Runs after each placement and only logs the count below ten. Targets filled in the intro count
// too: with those three right, the child has seven left.
engine::Routine GameController::CheckGameState()
{
    const int placed = PlacedCount();
    if (placed >= 10) {
        _repeat.Unsubscribe();
        // The voice timers are steps on this same transform, so they are cancelled before the
        // closing move uses it.
        FillTheRowBase::CancelSteps(GetTransform());
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerHideButtonRepetition();
        if (auto* audio = _audioManager.Get()) audio->PlayVoice(outro);
        engine::Log::Info("EndGame!");
        co_await engine::WaitForSeconds{0.5f};
        if (_shelf) engine::DOMove(_shelf->GetTransform(), {0, 7, 0}, 0.5f);
        co_await engine::WaitForSeconds{0.5f};
        engine::DOMove(GetTransform(), {0, 1, 0}, 0.5f);
        // The outro has been playing for 1 s already, so a 3 s clip brings the finish 4 s after
        // the last placement.
        co_await engine::WaitForSeconds{engine::ClipSeconds(outro)};
        GameEventManager::TriggerFinish();
    }
    engine::Log::Info(std::to_string(placed));
}

void GameController::OnRepeat() { ReplayTask(task); }

void GameController::StartHint() { _hint = StartRoutine(Hint()); }

// After 5 s, shows the hand carrying the first shelf card to the target of the same name, then
// starts itself again. It ends for good when the shelf is empty, until a drop calls StartHint.
engine::Routine GameController::Hint()
{
    if (_tempNumbers.empty()) co_return;
    co_await engine::WaitForSeconds{5.0f};
    // A card is being held, so the wait begins again instead of showing the hand.
    if (onAction) {
        StartHint();
        co_return;
    }
    engine::SceneObject* cursor = _cursor.Get();
    // The list is read again, because the shelf may have emptied or changed during the wait.
    engine::SceneObject* card = _tempNumbers.empty() ? nullptr : _tempNumbers[0].Get();
    if (!cursor || !card) co_return;
    cursor->GetTransform()->SetPosition(engine::Vector3::Zero());
    ObjectRef hand = cursor;
    // The hand is switched on when this zero-length move completes, so it appears on the card and
    // not at the origin.
    engine::DOMove(cursor->GetTransform(), FillTheRowBase::WorldPositionOf(card), 0).OnComplete([hand] {
        if (!hand) return;
        hand->SetActive(true);
        FillTheRowBase::SetAnimation(hand.Get(), 1, "tap");
    });
    FillTheRowBase::SetAnimation(cursor, 1, "tap");
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForSeconds{0.5f};
    engine::Log::Info("hint");
    engine::SceneObject* target = nullptr;
    for (auto& t : _imageNumbers)
        if (t && t->Name() == card->Name()) target = t.Get();
    float travel = 0;
    if (target) {
        travel = GetAnimationTime(FillTheRowBase::WorldPositionOf(cursor), FillTheRowBase::WorldPositionOf(target));
        engine::DOMove(cursor->GetTransform(), FillTheRowBase::WorldPositionOf(target), travel).OnComplete([hand] {
            if (hand) FillTheRowBase::AddAnimation(hand.Get(), 1, "release", false, 0);
        });
    }
    // The release set now ends at its own end, or when the one queued at the arrival replaces it.
    auto* rig = cursor->GetComponent<engine::SkeletonAnimation>();
    auto* state = rig ? rig->GetAnimationState() : nullptr;
    engine::TrackEntryPtr release = state ? state->SetAnimation(1, "release", false) : nullptr;
    if (release) {
        // Shared, because the listener can outlive this routine: OnPointerUp may stop the hint
        // while the animation entry still holds it.
        auto ended = std::make_shared<bool>(false);
        release->OnEnd().Add([ended](engine::TrackEntry*) { *ended = true; });
        // Without a target nothing replaces it: its own length.
        while (!*ended && !release->IsDisposed() && (target || !release->IsComplete())) co_await engine::NextFrame{};
    } else {
        // Without an animation to follow, the hand's travel time is waited out; it is 0 when no
        // target was found.
        co_await engine::WaitForSeconds{travel};
    }
    co_await engine::WaitForSeconds{0.5f};
    if (auto* c = _cursor.Get()) c->SetActive(false);
    StartHint();
}

} // namespace GameContents::ZentrimCompany_fill_the_row_2a0b93b5
