/*
 * Runs a game in which cards are dragged from a row onto matching silhouettes, in two masked and
 * two plain forms that differ in timing, layers and matching. Start leads through the setup
 * coroutines to the dealt cards, and the pointer handlers then bring each drop to Put, ActionWrong
 * or MoveBack. Put takes the card out of `_figures` and counts the round, and GameState then
 * closes up the row or ends the game. The order of `_figures` decides which slot a card belongs
 * to, so the methods that move cards all read it. Flags set while a wrong card travels back block
 * input and hold up the closing of the row, and MoveBack clears them when the card arrives.
 */
#include "GameContents/kits/silhouette_shelf/CardGameController.h"
#include "GameContents/kits/silhouette_shelf/ShelfParts.h"

#include "GameContents/kits/fill_the_row_base/DropRules.h"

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
#include <set>

namespace GameContents::SilhouetteShelf {
namespace Row = FillTheRowBase;

namespace {

// The place of the slot list, or none where the scene gives too few.
const engine::Transform* SlotAt(const CardGameController::Slots& slots, size_t i)
{
    return i < slots.size() ? slots[i].Get() : nullptr;
}

// A masked card's drawing orders: the card's sprite, the range its mask clips, the picture and
// the picture's background.
struct LayerSet {
    int card, front, back, picture, background;
};
// Places step down by two for mask, picture and background, so neighbouring cards get separate
// numbers. At rest, place 0 has picture 15 and background 14, and place 1 has 13 and 12. Lifted
// orders start about a hundred higher: even place 5 of six, with its background at 118 - 10 = 108,
// is above the highest order at rest, 20.
LayerSet SetFor(int place, bool lifted, bool six)
{
    if (lifted)
        return {122 - place, (six ? 119 : 120) - 2 * place, 117 - 2 * place, 119 - 2 * place, 118 - 2 * place};
    return {20 - place, 15 - 2 * place, 13 - 2 * place, 15 - 2 * place, 14 - 2 * place};
}

} // namespace

// Each form has its own flag that makes the pointer handlers return early. The masked forms and
// PlainSix are locked during every trip back. PlainFive is locked only after a wrong drop, since a
// plain miss doesn't set `isActionOn`, so a card gliding back there can be caught again.
bool CardGameController::Locked() const
{
    switch (_form) {
    case CardForm::MaskedThree:
    case CardForm::MaskedSix: return isMovBack;
    case CardForm::PlainSix: return isMowing;
    case CardForm::PlainFive: return isActionOn;
    }
    return false;
}

size_t CardGameController::StageCards() const
{
    switch (_form) {
    case CardForm::MaskedThree: return 3;
    case CardForm::MaskedSix:
    case CardForm::PlainSix: return 6;
    case CardForm::PlainFive: return 5;
    }
    return 3;
}

// Only logs, and changes nothing. It has to run before the first placement, because Put shortens
// `_figures`.
void CardGameController::CheckScene() const
{
    auto warn = [](const std::string& what) { engine::Log::Warning("[GameController] " + what); };
    if (_figures.size() < StageCards())
        warn("the scene has " + std::to_string(_figures.size()) + " cards for a stage of " + std::to_string(StageCards()));
    // MaskedThree deals into `_positions` and doesn't use `_positions3`, so only the other forms
    // need four points there.
    const size_t threes = _form == CardForm::MaskedThree ? 3 : 0;
    if (_positions.size() < 3 || _positions2.size() < 2 || (threes == 0 && _positions3.size() < 4))
        warn("the scene has too few slot points for its rows");
    std::set<std::string> names;
    int placeable = 0;
    for (const auto& card : _figures) {
        if (!card) continue;
        // RestingSpot and Layers find a card by its name. With two of the same name, the second
        // would get the slot and the drawing orders of the first.
        if (!names.insert(card->Name()).second) warn("two cards are named " + card->Name());
        const bool fits = std::any_of(_silhouettes.begin(), _silhouettes.end(), [&](const ObjectRef& s) {
            // The same rule the drop will use: the masked forms accept a partial match, the plain
            // ones look for a silhouette of exactly the card's name.
            return s && Row::NameFits(Masked() ? Row::NameRule::Contains : Row::NameRule::Equal, s->Name(), card->Name());
        });
        placeable += fits;
    }
    // The round count grows only in Put and the end needs it to equal `_maxRounds`. With 6 rounds
    // and 5 placeable cards it would stop at 5.
    if (_maxRounds > placeable)
        warn("the game ends after " + std::to_string(_maxRounds) + " placements but only " + std::to_string(placeable) +
             " cards can be placed: it has no end");
}

void CardGameController::Start()
{
    _hand.Set(_cursor.Get());
    if (Masked()) {
        const bool three = _form == CardForm::MaskedThree;
        engine::SoundManager::PlayMusic(bg, 1.0f, three, three);
        EnableTouch(false);
        // Sets `_height`, which the setup coroutine and the drop radii rely on, so it comes before
        // the routine starts.
        GetScreenToWorldCoordinates();
        // The shuffle must come before ShelfSetup, which copies this order into `_tempList` as the
        // cards' drawing places.
        Row::ShuffleAnyIndex(_figures);
        ShelfSetup();
        CheckScene();
        StartRoutine(CardsSetup());
        return;
    }
    // The plain forms can show a hint from the first Update on, so the clock has to start here.
    // The masked forms wait for `startHint` instead.
    timer = engine::Time::TimeSinceStart();
    _repeat.Subscribe();
    engine::SoundManager::PlayMusic(bg, 1.0f, true, false);
    EnableTouch(false);
    GetScreenToWorldCoordinates();
    CheckScene();
    StartRoutine(RoundSetup());
}

void CardGameController::Update()
{
    const bool armed = Masked() ? startHint : true;
    // Pointer events and the setup steps move `timer` forward, so the hint appears after that much
    // time without any of them.
    if (armed && engine::Time::TimeSinceStart() >= timer + kHintSeconds) ShowHint();
}

void CardGameController::GetScreenToWorldCoordinates()
{
    const Row::ViewExtents view = Row::GetScreenToWorldCoordinates(nullptr);
    _cam = view.camera;
    _height = view.height;
    if (_form != CardForm::MaskedSix) _width = view.width;
}

// The wait is tied to this object's own transform, the one Put and GameState hand to CancelSteps.
// Callers capture a Ref and test it, because the controller may be gone when the step runs.
void CardGameController::Delay(float seconds, std::function<void()> then)
{
    Row::DelayedStepToOrigin(GetTransform(), seconds, std::move(then));
}

// The masked forms have no shelf to move and only prepare the replay and the drawing places. The
// plain forms slide the shelf in from the right.
void CardGameController::ShelfSetup()
{
    if (Masked()) {
        _repeat.Subscribe();
        // Keeps the dealt order for good. `_figures` shrinks with each placement, and drawing
        // orders taken from it would shift in mid-game.
        _tempList = _figures;
        return;
    }
    if (_form == CardForm::PlainFive) timer = engine::Time::TimeSinceStart();
    engine::SceneObject* shelf = _shelf.Get();
    if (!shelf) return;
    shelf->GetTransform()->SetPosition({0.75f * _width, 0, 0});
    _shelfSize = Row::SpriteSize(shelf).x;
    // Brings the shelf's right edge to half the view width. With a width of 16 and a shelf 4 wide
    // it starts at 12 and stops at 16 - 8 - 2 = 6, so its edge lies at 8.
    engine::DOMove(shelf->GetTransform(), {_width - 0.5f * _width - 0.5f * _shelfSize, 0, 0}, 0.5f);
}

// Used by the plain forms only: the intro is spoken, the pictures slide down one by one, the shelf
// comes in, and then CardsSetup deals the cards.
engine::Routine CardGameController::RoundSetup()
{
    co_await engine::WaitForSeconds{0.5f};
    engine::SoundManager::PlayUISound(intro);
    GameEventManager::TriggerShowIconMegafone();
    engine::Ref<CardGameController> self = this;
    // A quarter longer than the clip: an intro of 4 s gives 5 s. The delayed step and the routine
    // wait equally long, so the pictures move once the speech is over.
    const float introWait = 1.25f * engine::ClipSeconds(intro);
    Delay(introWait, [self] {
        if (!self) return;
        if (self->_form == CardForm::PlainSix) self->timer = engine::Time::TimeSinceStart();
        GameEventManager::TriggerHideIconMegafone();
    });
    co_await engine::WaitForSeconds{introWait};
    // A copy, so that changes to the member lists during the waits between pictures don't disturb
    // the loop. PlainFive moves separate opening pictures, while PlainSix moves the cards
    // themselves, which CardsSetup later brings up again.
    const Objects pictures = _form == CardForm::PlainFive ? _initFigures : _figures;
    for (const auto& picture : pictures) {
        if (picture) {
            const engine::Vector3 at = picture->GetTransform()->Position();
            engine::DOMove(picture->GetTransform(), {at.x, -_height, 0}, 0.5f);
        }
        // PlainFive restarts the hint clock with every picture, which holds the hint back during
        // this part.
        if (_form == CardForm::PlainFive) timer = engine::Time::TimeSinceStart();
        co_await engine::WaitForSeconds{0.1f};
    }
    co_await engine::WaitForSeconds{1.0f};
    engine::SoundManager::PlaySound(shelfAppear);
    ShelfSetup();
    co_await engine::WaitForSeconds{0.5f};
    StartRoutine(CardsSetup());
}

// Deals the cards a tenth of a second apart. The masked forms take no touch until the wait after
// the deal is over. The plain forms take it as soon as the last card is dealt, before the wait for
// the spoken task.
engine::Routine CardGameController::CardsSetup()
{
    engine::Ref<CardGameController> self = this;
    if (Masked()) {
        co_await engine::WaitForSeconds{1.0f};
        engine::SoundManager::PlayUISound(intro);
        GameEventManager::TriggerShowIconMegafone();
        Delay(1.25f * engine::ClipSeconds(intro), [self] {
            if (self) engine::SoundManager::PlayUISound(self->task);
        });
        const Slots& row = _form == CardForm::MaskedThree ? _positions : _positions3;
        const size_t inView = _form == CardForm::MaskedThree ? 3 : 4;
        const engine::Transform* first = SlotAt(row, 0);
        for (size_t i = 0; i < StageCards(); ++i) {
            engine::SoundManager::PlaySound(appear);
            engine::SceneObject* card = i < _figures.size() ? _figures[i].Get() : nullptr;
            if (card) {
                // Every card starts below the first slot. Those past the visible slots, such as
                // the fifth and sixth of MaskedSix, stay down there until ReArrange finds them a
                // place.
                card->GetTransform()->SetPosition({first ? first->Position().x : 0, -_height, 0});
                if (i < inView)
                    if (const engine::Transform* slot = SlotAt(row, i))
                        engine::DOMove(card->GetTransform(), slot->Position(), 0.5f);
                Row::AddFittedCollider(card);
                DefaultLayer(card);
            }
            co_await engine::WaitForSeconds{0.1f};
        }
        co_await engine::WaitForSeconds{1.5f * engine::ClipSeconds(task)};
        EnableTouch(true);
        GameEventManager::TriggerHideIconMegafone();
        if (_round == 0) GameEventManager::TriggerShowButtonRepetition();
        // The clock restarts together with the arming of the hint. With the old time still in
        // `timer`, the next Update could show the hint at once.
        timer = engine::Time::TimeSinceStart();
        startHint = true;
        co_return;
    }
    timer = engine::Time::TimeSinceStart();
    // Shuffled before the deal, since the index in this list picks the slot. PlainSix is dealt in
    // the order it already has.
    if (_form == CardForm::PlainFive) Row::ShuffleAnyIndex(_figures);
    co_await engine::WaitForSeconds{0.5f};
    GameEventManager::TriggerShowIconMegafone();
    engine::SoundManager::PlayUISound(task);
    const engine::Transform* first = SlotAt(_positions3, 0);
    for (size_t i = 0; i < StageCards(); ++i) {
        engine::SoundManager::PlaySound(appear);
        engine::SceneObject* card = i < _figures.size() ? _figures[i].Get() : nullptr;
        if (card) {
            if (auto* outline = FillTheRowBase::ChildAt(card, "outline")) outline->SetActive(true);
            card->GetTransform()->SetPosition({first ? first->Position().x : 0, -_height, 0});
            const float s = _form == CardForm::PlainSix && (i == 0 || i == 4) ? kSmallScale : _figuresInitSize;
            card->GetTransform()->SetLocalScale({s, s, 0});
            // The row shows four slots, and later cards wait below the first one until an earlier
            // card is placed.
            if (i <= 3)
                if (const engine::Transform* slot = SlotAt(_positions3, i))
                    engine::DOMove(card->GetTransform(), slot->Position(), 0.5f);
            Row::AddFittedCollider(card);
        }
        co_await engine::WaitForSeconds{0.1f};
    }
    EnableTouch(true);
    co_await engine::WaitForSeconds{1.5f * engine::ClipSeconds(task)};
    GameEventManager::TriggerHideIconMegafone();
    if (_round == 0) GameEventManager::TriggerShowButtonRepetition();
}

// Finds a card that can be picked up and a silhouette its name fits, then lets the hand show the
// way between them. If there is no such pair it gives up until the clock has run out again.
void CardGameController::ShowHint()
{
    const double now = engine::Time::TimeSinceStart();
    // Without a card to point at, the next try comes 8 s later, not every frame.
    timer = now;
    engine::Log::Info("cursor");
    engine::SceneObject* card = nullptr;
    engine::SceneObject* silhouette = nullptr;
    // The masked forms search the whole list for a usable card. The plain forms consider the first
    // one only, so if that can't be picked up no hint is shown.
    const size_t looked = Masked() ? _figures.size() : std::min<size_t>(1, _figures.size());
    for (size_t i = 0; i < looked && !silhouette; ++i) {
        engine::SceneObject* candidate = _figures[i].Get();
        if (!Pickable(candidate) || (!Masked() && isOver)) continue;
        for (const auto& s : _silhouettes) {
            if (s && Row::NameFits(Row::NameRule::Contains, s->Name(), candidate->Name())) {
                silhouette = s.Get();
                break;
            }
            if (!Masked()) timer = now;
        }
        if (silhouette) card = candidate;
        else if (Masked()) timer = now;
    }
    // Past this point `card` is set too, because the loop assigns it in the same pass that finds
    // the silhouette.
    if (!silhouette) return;
    engine::Log::Info("ShowHint");
    engine::Log::Info(card->Name() + " " + silhouette->Name());
    engine::Ref<CardGameController> self = this;
    // For the masked forms the clock starts again when the hand calls back, so its showing time
    // doesn't count towards the next hint.
    _hand.Guide(GetTransform(), FillTheRowBase::WorldPositionOf(card), FillTheRowBase::WorldPositionOf(silhouette), [self] {
        if (self && self->Masked()) self->timer = engine::Time::TimeSinceStart();
    });
    timer = now;
}

// Without a camera the screen position is used unchanged. Depth is dropped either way, since the
// cards are moved in the plane.
engine::Vector3 CardGameController::PointerWorld() const
{
    engine::Vector3 world = engine::Input::MousePosition();
    if (auto* camera = _cam.Get()) world = camera->ScreenToWorldPoint(world);
    return {world.x, world.y, 0};
}

void CardGameController::OnPointerDown(engine::PointerEventData& eventData)
{
    if (Locked()) return;
    timer = engine::Time::TimeSinceStart();
    _hand.Hide();
    _isDrag = true;
    engine::SoundManager::PlaySound(get);
    // Also stored when the press hits nothing. That clears the card of the previous press, so the
    // drag and release that follow don't move it.
    _dragItem = eventData.pointerCurrentRaycast.sceneObject;
    engine::SceneObject* card = _dragItem.Get();
    if (!card) return;
    const engine::Vector3 pointer = PointerWorld(), at = FillTheRowBase::WorldPositionOf(card);
    // Keeps the grabbed point under the pointer. A card at (3, 1) pressed at (2.5, 1.2) gets the
    // offset (0.5, -0.2), which OnDrag adds back, so the card doesn't jump to the pointer.
    offset = {at.x - pointer.x, at.y - pointer.y};
    if (Masked()) {
        OnTap(card->GetTransform(), _figuresInitSize, 0);
        TopLayer(card);
        return;
    }
    // Lifts the card and its outline above the resting orders 10 and 9, which MoveBack restores.
    SetSpriteOrder(card, 20);
    SetSpriteOrder(FillTheRowBase::ChildAt(card, "outline"), 19);
    OnTap(card->GetTransform(), _figuresInitSize, 0);
    Highlight(OwnSilhouette(card), 0.5f);
}

void CardGameController::OnTap(engine::Transform* card, float, float rotation)
{
    if (!card) return;
    // Ends tweens still running on the card before new ones start. In PlainFive a card can be
    // caught while it glides back, and that glide would otherwise pull it away from the pointer.
    engine::Tweens::KillTarget(card);
    engine::DORotate(card, {0, 0, rotation}, 0.1f);
    engine::DOScale(card, Masked() ? kPickScale : _dragSize, 0.1f);
}

// Moves the card with the pointer. In the masked forms it can also place it without a release, as
// soon as it comes close enough to a silhouette it fits.
void CardGameController::OnDrag(engine::PointerEventData&)
{
    if (Locked()) return;
    timer = engine::Time::TimeSinceStart();
    engine::SceneObject* card = _dragItem.Get();
    if (!_isDrag || !card) return;
    engine::DOScale(card->GetTransform(), _form == CardForm::MaskedThree ? kPickScale : _dragSize, 0.1f);
    const engine::Vector3 pointer = PointerWorld();
    _mousePosition = {pointer.x, pointer.y};
    card->GetTransform()->SetPosition({_mousePosition.x + offset.x, _mousePosition.y + offset.y, 0});
    if (!Masked()) return;
    // Placing on the way: the first silhouette this near decides, fitting or not.
    const Row::DropHit hit = Row::DropByDistance(_silhouettes, FillTheRowBase::WorldPositionOf(card), 0.05f * _height);
    if (hit.kind != Row::DropHit::Kind::Target) return;
    engine::SceneObject* silhouette = _silhouettes[hit.index].Get();
    // A silhouette that doesn't fit is passed over silently during the drag. Only a release on it
    // counts as wrong.
    if (!Row::NameFits(Row::NameRule::Contains, silhouette->Name(), card->Name())) return;
    // Ends the drag before Put starts its move. Further drag events of the same press would
    // otherwise pull the card off the silhouette.
    _isDrag = false;
    engine::Log::Info(_form == CardForm::MaskedThree ? "Put from drag" : "Put");
    Put(card, silhouette);
    if (auto* collider = card->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
}

void CardGameController::OnPointerUp(engine::PointerEventData&)
{
    if (Locked()) return;
    timer = engine::Time::TimeSinceStart();
    _isDrag = false;
    engine::SceneObject* card = _dragItem.Get();
    if (!card) return;
    if (Masked()) {
        // A card that OnDrag has already placed is still `_dragItem` at the release. This check
        // stands between it and a second CheckDistance.
        if (!Pickable(card)) return;
        CheckDistance(card);
        DefaultLayer(card);
        return;
    }
    // In the plain forms CheckName goes straight on to CheckDistance, which measures the drop. The
    // glow is then faded on every silhouette, not just on the one lit at the press.
    if (engine::SceneObject* own = OwnSilhouette(card)) CheckName(own, card);
    for (const auto& s : _silhouettes) Highlight(s.Get(), 0.0f);
}

engine::SceneObject* CardGameController::OwnSilhouette(const engine::SceneObject* card) const
{
    if (!card) return nullptr;
    for (const auto& s : _silhouettes)
        if (s && s->Name() == card->Name()) return s.Get();
    return nullptr;
}

// PlainFive measures to a child named "pos" where there is one, so the target point can differ
// from the object's own position. The cast only serves the lookup, and nothing is changed through
// it.
engine::Vector3 CardGameController::MeasuredAt(const engine::SceneObject* silhouette) const
{
    if (_form == CardForm::PlainFive)
        if (auto* pos = FillTheRowBase::ChildAt(const_cast<engine::SceneObject*>(silhouette), "pos")) return FillTheRowBase::WorldPositionOf(pos);
    return FillTheRowBase::WorldPositionOf(silhouette);
}

// In PlainFive the shape to light up is the child "silh". The object's own sprite is the picture
// that Put fades in once the card is placed.
void CardGameController::Highlight(engine::SceneObject* silhouette, float alpha)
{
    engine::SceneObject* drawn = _form == CardForm::PlainFive ? FillTheRowBase::ChildAt(silhouette, "silh") : silhouette;
    if (auto* sprite = FillTheRowBase::OwnSpriteOf(drawn)) engine::DOFade(sprite, alpha, 0.1f);
}

// Decides a drop by distance. In the masked forms the silhouette in range goes to CheckName for
// the verdict. The plain forms settle it here, where names were already used to find the card's
// own silhouette.
void CardGameController::CheckDistance(engine::SceneObject* card)
{
    if (!card) return;
    const float radius = 0.15f * _height;
    if (Masked()) {
        const Row::DropHit hit = Row::DropByDistance(_silhouettes, FillTheRowBase::WorldPositionOf(card), radius);
        if (hit.kind == Row::DropHit::Kind::Target) {
            CheckName(_silhouettes[hit.index].Get(), card);
            return;
        }
        engine::Log::Info("Move Back");
        // Locks input before the glide starts. MoveBack clears this flag for the masked forms but
        // doesn't set it.
        isMovBack = true;
        MoveBack(card);
        return;
    }
    // The plain forms: `card` is the dragged card, measured against its own silhouette first.
    engine::SceneObject* own = OwnSilhouette(card);
    // The card's own silhouette is tried first, so it wins where ranges overlap. With a height of
    // 10 the radius is 1.5: a card 1.4 from its own and 0.2 from another is still placed.
    if (own && Row::PlanarDistance(FillTheRowBase::WorldPositionOf(card), MeasuredAt(own)) < radius) {
        engine::Log::Info("Put");
        Put(card, own);
        return;
    }
    for (const auto& s : _silhouettes) {
        if (!s || s->Name() == card->Name()) continue;
        if (Row::PlanarDistance(FillTheRowBase::WorldPositionOf(card), MeasuredAt(s.Get())) < radius) {
            engine::Log::Info("Wrong");
            ActionWrong(card);
            return;
        }
    }
    engine::Log::Info("Move Back");
    MoveBack(card);
}

// The calls run in opposite directions. Masked forms come here from CheckDistance and get their
// verdict, plain forms come from the release and are sent to CheckDistance. Neither path calls
// back, so the two methods can't loop.
void CardGameController::CheckName(engine::SceneObject* silhouette, engine::SceneObject* card)
{
    if (!silhouette || !card) return;
    if (!Masked()) {
        CheckDistance(card);
        return;
    }
    if (Row::NameFits(Row::NameRule::Contains, silhouette->Name(), card->Name())) {
        engine::Log::Info("Put");
        Put(card, silhouette);
        return;
    }
    engine::Log::Info("Wrong");
    ActionWrong(card);
}

// Counts and removes the card at once, but the change of looks and GameState wait for the move of
// 0.1 s to end. In between, `_round` and `_figures` already describe the row without this card.
void CardGameController::Put(engine::SceneObject* card, engine::SceneObject* silhouette)
{
    if (!card || !silhouette) return;
    // A replay unsubscribes itself until its end, which the next step cancels.
    _repeat.Subscribe();
    ++_round;
    Row::CancelSteps(GetTransform());
    engine::SoundManager::StopAllUISounds();
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    engine::SoundManager::PlaySound(right);
    engine::SoundManager::PlaySound(put);
    ObjectRef placed = card, target = silhouette;
    engine::Ref<CardGameController> self = this;
    // Card, silhouette and controller are held as Refs and tested, because any of them may be
    // destroyed while the move runs.
    engine::DOMove(card->GetTransform(), FillTheRowBase::WorldPositionOf(silhouette), 0.1f).OnComplete([self, placed, target] {
        if (!self || !placed || !target) return;
        switch (self->_form) {
        case CardForm::MaskedThree:
        case CardForm::MaskedSix: self->Hide(placed.Get(), target.Get()); break;
        case CardForm::PlainSix:
            if (auto* outline = FillTheRowBase::ChildAt(placed.Get(), "outline")) outline->SetActive(false);
            // The placed card takes the silhouette's drawing order, so it gives up the raised
            // order it had during the drag.
            if (auto* sprite = FillTheRowBase::OwnSpriteOf(target.Get())) SetSpriteOrder(placed.Get(), sprite->SortingOrder());
            break;
        case CardForm::PlainFive:
            if (auto* outline = FillTheRowBase::ChildAt(placed.Get(), "outline")) outline->SetActive(false);
            // Here the card doesn't stay. It fades out while the silhouette object's own picture
            // fades in and the dark shape is switched off.
            if (auto* sprite = FillTheRowBase::OwnSpriteOf(placed.Get())) engine::DOFade(sprite, 0.0f, 0.1f);
            if (auto* silh = FillTheRowBase::ChildAt(target.Get(), "silh")) silh->SetActive(false);
            if (auto* sprite = FillTheRowBase::OwnSpriteOf(target.Get())) engine::DOFade(sprite, 1.0f, 0.1f);
            break;
        }
        self->GameState();
    });
    if (auto* collider = card->GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    // Removal keeps the order of the rest, and a card's index is its slot. Taking B out of A, B, C
    // leaves A and C as places 0 and 1 of the two-card row.
    std::erase_if(_figures, [card](const ObjectRef& c) { return c.Get() == card; });
}

// The silhouette goes at once, but the card is switched off only after its fade, since an inactive
// object would vanish without one.
void CardGameController::Hide(engine::SceneObject* card, engine::SceneObject* silhouette)
{
    if (auto* sprite = FillTheRowBase::OwnSpriteOf(card)) {
        ObjectRef held = card;
        engine::DOFade(sprite, 0.0f, 0.25f).OnComplete([held] {
            if (held) held->SetActive(false);
        });
    }
    if (silhouette) silhouette->SetActive(false);
}

void CardGameController::GameState()
{
    if (_round == _maxRounds) {
        // A call held back by `isWaiting` can come in after the last placement as well. This guard
        // keeps the outro and the finish event from being started twice.
        if (_finished) return;
        _finished = true;
        if (Masked()) startHint = false;
        // Has to come before the Delay below, which puts its step on the same transform and would
        // otherwise be cancelled with the older ones.
        Row::CancelSteps(GetTransform());
        GameEventManager::TriggerHideIconMegafone();
        GameEventManager::TriggerHideButtonRepetition();
        engine::SoundManager::PlayUISound(outro);
        engine::Ref<CardGameController> self = this;
        Delay(engine::ClipSeconds(outro), [self] {
            if (!self) return;
            if (!self->Masked()) self->isOver = true;
            self->_repeat.Unsubscribe();
            GameEventManager::TriggerFinish();
        });
        return;
    }
    if (_round > _maxRounds) return;
    if (_form == CardForm::MaskedThree) {
        ReArrange();
        return;
    }
    // A wrong card is still on its way back. ReArrange would start a second move on it, so the
    // call is noted and MoveBack makes it again on arrival.
    if (isActionOn) {
        isWaiting = true;
        return;
    }
    isWaiting = false;
    ReArrange();
}

// Gives the place a returning card belongs to now, which may differ from where it was picked up if
// the row has closed up since. The choice of slot list must match ReArrange, or the two would send
// one card to different places. Where there is no slot for the index, the card's current position
// is the answer.
engine::Vector3 CardGameController::RestingSpot(const engine::SceneObject* card) const
{
    size_t j = 0;
    for (; j < _figures.size(); ++j)
        if (_figures[j] && card && _figures[j]->Name() == card->Name()) break;
    const size_t n = _figures.size();
    auto at = [](const Slots& slots, size_t i, const engine::SceneObject* fallback) {
        const engine::Transform* slot = SlotAt(slots, i);
        return slot ? slot->Position() : FillTheRowBase::WorldPositionOf(fallback);
    };
    if (_form == CardForm::MaskedThree) {
        // By placements so far, as the row stands after each of them.
        if (_round == 0) return at(_positions, j, card);
        if (_round == 1) return at(_positions2, j, card);
        // With two of the three cards placed, the last one rests at the x of the first slot and at
        // height 0, as in ReArrange.
        const engine::Transform* slot = SlotAt(_positions, j);
        return slot ? engine::Vector3{slot->Position().x, 0, 0} : FillTheRowBase::WorldPositionOf(card);
    }
    // The number of cards left picks the row. Of six cards with two placed, four remain and use
    // `_positions3`. After a third placement, three remain and use `_positions`.
    if (n > 3) return at(_positions3, j, card);
    if (n == 3) return at(_positions, j, card);
    if (n == 2) return at(_positions2, j, card);
    const engine::Transform* slot = SlotAt(_positions, j);
    return slot ? engine::Vector3{slot->Position().x, 0, 0} : FillTheRowBase::WorldPositionOf(card);
}

// Closes the row up after a placement by sending each remaining card to the slot of its new index.
// With no card left it moves nothing.
void CardGameController::ReArrange()
{
    if (!Masked()) timer = engine::Time::TimeSinceStart();
    const size_t n = _figures.size();
    auto move = [](engine::SceneObject* card, engine::Vector3 to) {
        if (card) engine::DOMove(card->GetTransform(), to, 0.5f);
    };
    if (_form != CardForm::MaskedThree && n > 3) {
        // Also brings up waiting cards. If the second of six is placed, the former fifth moves
        // from index 4 to 3 and takes the fourth slot, while the sixth stays below.
        for (size_t i = 0; i < 4 && i < n; ++i)
            if (const engine::Transform* slot = SlotAt(_positions3, i)) move(_figures[i].Get(), slot->Position());
        return;
    }
    if (n == 3) {
        for (size_t i = 0; i < 3; ++i)
            if (const engine::Transform* slot = SlotAt(_positions, i)) move(_figures[i].Get(), slot->Position());
    } else if (n == 2) {
        for (size_t i = 0; i < 2; ++i)
            if (const engine::Transform* slot = SlotAt(_positions2, i)) move(_figures[i].Get(), slot->Position());
    } else if (n == 1) {
        if (const engine::Transform* slot = SlotAt(_positions, 0)) move(_figures[0].Get(), {slot->Position().x, 0, 0});
    }
}

// The flags are set before the wobble, so the lock covers both the wobble and the glide. MoveBack
// clears them at the end of the glide.
void CardGameController::ActionWrong(engine::SceneObject* card)
{
    if (!card) return;
    if (Masked()) {
        isMovBack = true;
        if (_form == CardForm::MaskedSix) isActionOn = true;
    } else {
        isActionOn = true;
        if (_form == CardForm::PlainSix) isMowing = true;
    }
    engine::SoundManager::PlaySound(wrong);
    WobbleThenBack(card, [this](engine::SceneObject* piece) { MoveBack(piece); });
}

void CardGameController::MoveBack(engine::SceneObject* card)
{
    if (!card) return;
    engine::Transform* t = card->GetTransform();
    float scale = _figuresInitSize;
    if (_form == CardForm::PlainSix) {
        // Set here as well as in ActionWrong, because a drop that hits no silhouette comes
        // straight to MoveBack.
        isMowing = true;
        if (card->Name() == "part_1" || card->Name() == "part_4") scale = kSmallScale;
    }
    engine::DOScale(t, scale, 0.1f);
    // The target is worked out once, at the start of the glide. A GameState call held back
    // meanwhile puts the row right afterwards.
    const engine::Vector3 target = RestingSpot(card);
    const engine::Vector3 at = t->Position();
    engine::Ref<CardGameController> self = this;
    ObjectRef held = card;
    engine::DOMove(t, {target.x, target.y, 0}, PlanarGlideTime({at.x, at.y}, {target.x, target.y}))
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self, held] {
            if (!self) return;
            switch (self->_form) {
            // Returns early because GameState doesn't hold back a call in this form, so there is
            // none to make up for.
            case CardForm::MaskedThree: self->isMovBack = false; return;
            case CardForm::MaskedSix:
                self->isMovBack = false;
                self->isActionOn = false;
                break;
            case CardForm::PlainSix:
            case CardForm::PlainFive:
                self->isActionOn = false;
                self->isMowing = false;
                SetSpriteOrder(held.Get(), 10);
                SetSpriteOrder(FillTheRowBase::ChildAt(held.Get(), "outline"), 9);
                break;
            }
            // Makes the GameState call that was put off while this card was away. The flags are
            // cleared first, or it would be put off again.
            if (self->isWaiting) self->GameState();
        });
}

// Sets all drawing orders of a masked card from its place in the dealt order. A card that isn't in
// `_tempList` keeps the orders it has, and the plain forms leave that list unfilled.
void CardGameController::Layers(engine::SceneObject* card, bool lifted)
{
    if (!card) return;
    const bool six = _form != CardForm::MaskedThree;
    const size_t places = six ? 6 : 3;
    int place = -1;
    for (size_t k = 0; k < places && k < _tempList.size(); ++k)
        if (_tempList[k] && _tempList[k]->Name() == card->Name()) {
            place = int(k);
            break;
        }
    if (place < 0) return;
    const LayerSet set = SetFor(place, lifted, six);
    SetSpriteOrder(card, set.card);
    // The mask clips its own card's picture and background only, so a lifted card's picture
    // never shows through the mask of a card beside or beneath it.
    if (auto* maskObject = FillTheRowBase::ChildAt(card, "mask"))
        if (auto* mask = maskObject->GetComponent<engine::SpriteMask>()) mask->SetRange(set.front, set.back);
    SetSpriteOrder(FillTheRowBase::ChildAt(card, "mask/main-item"), set.picture);
    SetSpriteOrder(FillTheRowBase::ChildAt(card, "mask/bg"), set.background);
}

void CardGameController::TopLayer(engine::SceneObject* card) { Layers(card, true); }
void CardGameController::DefaultLayer(engine::SceneObject* card) { Layers(card, false); }

void CardGameController::OnRepeat() { ReplayTask(task); }

} // namespace GameContents::SilhouetteShelf
