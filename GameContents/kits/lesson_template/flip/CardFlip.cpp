/*
 * Turns cards over and compares them two at a time. An animated flip announces itself through
 * BeginFlip, reads its settings and enters RunFlip, whose tween turns the card to its edge, swaps
 * the images there and turns it flat again; EndFlip then tells the card and makes it clickable.
 * The horizontal and vertical flippers differ in their axes and in when they play the sound.
 * FlipTwoController gathers the face-up cards reported to it, hands each pair to its comparer and
 * empties its list.
 */
#include "GameContents/kits/lesson_template/flip/CardFlip.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"

#include "engine/core/ContentFaults.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace GameContents::LessonTemplate {

std::shared_ptr<FlipSettings> CardFlipSettings::Get(int id) const
{
    // Ids start at 1: id 1 reads _settingsList[0], and with three entries both 0 and 4 are
    // refused. An empty slot within the range is refused as well.
    if (id < 1 || id > int(_settingsList.size()) || !_settingsList[std::size_t(id - 1)]) {
        engine::Log::Error("Ther are no card flip settings with given id");
        // A card that cannot turn leaves the lesson stuck: the scene's content is at fault, once.
        if (!_faultReported) {
            _faultReported = true;
            engine::ContentFaults::Report(GetSceneObject(), "CardFlipSettings \"" + Name() + "\"", "_settingsList",
                                          "no flip settings with the id " + std::to_string(id) + " (" +
                                              std::to_string(_settingsList.size()) + " given)");
        }
        return nullptr;
    }
    return _settingsList[std::size_t(id - 1)];
}

void CardFlipper::Raise(const FlipCallback& event)
{
    if (event) event();
}

void CardFlipper::Start() { GetSettings(); }

// Copies the settings into the flipper's own fields and returns false when there are none. With
// _settingsFromP the first successful copy is kept; otherwise each call looks up _settingsId
// again, so a changed id or entry takes effect at the next flip.
bool CardFlipper::GetSettings()
{
    auto* all = CardFlipSettings::Inst();
    if (_settingsFromP) {
        // Copied once, when the card starts.
        if (_settings) return true;
        if (!all || !all->P) {
            engine::Log::Error("CardFlipper: the scene has no flip settings P");
            return false;
        }
        // This form copies no sound, so _flipSound keeps the value it had.
        _settings = all->P;
        _rotateTime = _settings->_rotateTime;
        _rotateZ = _settings->_rotateZ;
        _flipEase = _settings->_flipEase;
        return true;
    }
    if (!all) {
        engine::Log::Error("CardFlipper: the scene has no CardFlipSettings");
        return false;
    }
    _settings = all->Get(_settingsId);
    if (!_settings) return false;
    _rotateTime = _settings->_rotateTime;
    _rotateZ = _settings->_rotateZ;
    _flipEase = _settings->_flipEase;
    _flipSound = _settings->_flipSound;
    return true;
}

bool CardFlipperH::GetSettings()
{
    // Has to be read before the base call, which fills _settings. Read afterwards, a first copy
    // would look like a repeated one, and _scaleY and _rotateY would never be filled in the P
    // form.
    const bool copied = _settingsFromP && _settings;
    if (!CardFlipper::GetSettings()) return false;
    if (copied) return true;
    _scaleY = _settings->_scaleY;
    _rotateY = _settings->_rotateY;
    return true;
}

bool CardFlipperV::GetSettings()
{
    if (!CardFlipper::GetSettings()) return false;
    // Copied again on each successful call, in the P form too, where they come from the entry kept
    // by the first copy.
    _scaleX = _settings->_scaleX;
    _rotateX = _settings->_rotateX;
    return true;
}

// The base version announces the turn and reads the settings but moves nothing, and it does not
// call the callback. The horizontal and vertical flippers replace it without calling it.
void CardFlipper::FlipOnFront(FlipCallback)
{
    BeginFlip(true);
    GetSettings();
}

void CardFlipper::FlipOnBack(FlipCallback)
{
    BeginFlip(false);
    GetSettings();
}

// Shows the front without a tween or an announcement. RunFlip also calls it halfway through a
// turn, so it must not touch _clickable, which stays false until the turn ends.
void CardFlipper::FlipOnFrontInstant()
{
    if (_frontImg) _frontImg->GetSceneObject()->SetActive(true);
    if (_backImg) _backImg->GetSceneObject()->SetActive(false);
    _isOnFront = true;
}

void CardFlipper::FlipOnBackInstant()
{
    if (_frontImg) _frontImg->GetSceneObject()->SetActive(false);
    if (_backImg) _backImg->GetSceneObject()->SetActive(true);
    _isOnFront = false;
}

void CardFlipper::StartFrontFlipSettings()
{
    // The side changes at the start of the turn, not at the image swap, so _isOnFront already
    // holds the new side while the card is still turning. _clickable makes FlipButton ignore taps
    // until EndFlip.
    _isOnFront = true;
    _clickable = false;
}

void CardFlipper::StartFlipOnBackSettings()
{
    _isOnFront = false;
    _clickable = false;
}

// Searches this object's components anew on each call. Null means that no component is an
// IFlippable, and the callers then skip telling it.
IFlippable* CardFlipper::Card() const
{
    for (auto* c : GetSceneObject()->GetComponents<engine::Component>())
        if (auto* card = dynamic_cast<IFlippable*>(c)) return card;
    return nullptr;
}

void CardFlipper::BeginFlip(bool front)
{
    // One side or the other hears of the start: the events by default, or just the card when
    // _tellsCardOnFlipStart is set.
    if (!_tellsCardOnFlipStart) {
        Raise(front ? OnBeginFlipOnFront : OnBeginFlipOnBack);
        return;
    }
    if (auto* card = Card()) {
        if (front) card->StartedFlipOnFront();
        else card->StartedFlipOnBack();
    }
}

void CardFlipper::EndFlip(bool front, const FlipCallback& finishCallback)
{
    if (auto* card = Card()) {
        if (front) card->BeenFlippedOnFront();
        else card->BeenFlippedOnBack();
    }
    // Set after the card is told and before the callback runs, so the callback can already start
    // the next turn through FlipButton.
    _clickable = true;
    if (finishCallback) finishCallback();
}

void CardFlipper::EndFrontFlipSettings(const FlipCallback& finishCallback) { EndFlip(true, finishCallback); }
void CardFlipper::EndFlipOnBackSettings(const FlipCallback& finishCallback) { EndFlip(false, finishCallback); }

void CardFlipper::FlipButton()
{
    // The turn itself closes and reopens _clickable but leaves _interactable alone, so a card
    // locked by _interactable stays locked when its turn ends.
    if (!_clickable || !_interactable) return;
    // Runs before _isOnFront is read, so a card that changes its side in FlipTapped also changes
    // the way this tap turns it.
    if (auto* card = Card()) card->FlipTapped();
    if (_isOnFront) FlipOnBack({});
    else FlipOnFront({});
}

// Both halves take _rotateTime, so 0.25 gives a turn of 0.5. With edgeAngles (0, 90, 0) and
// edgeScale 1.1 on a horizontal card, the first half ends at those values and the second returns
// to (0, 0, 0) and 1. The scale runs alongside the rotation.
void CardFlipper::RunFlip(bool toFront, bool horizontal, engine::Vector3 edgeAngles, float edgeScale,
                          const FlipCallback& finishCallback)
{
    if (toFront) StartFrontFlipSettings();
    else StartFlipOnBackSettings();
    engine::Transform* visual = _myVisualTransform ? _myVisualTransform.Get() : GetTransform();
    auto scaleTo = [visual, horizontal](float to, float time) {
        return horizontal ? engine::DOScaleY(visual, to, time) : engine::DOScaleX(visual, to, time);
    };
    // The callbacks run later, when the card may have been destroyed. The reference then reads as
    // gone, which a captured `this` could not show.
    engine::Ref<CardFlipper> self = this;
    auto sequence = engine::Sequence::Create();
    sequence.Append(engine::DOLocalRotate(visual, edgeAngles, _rotateTime))
        .Join(scaleTo(edgeScale, _rotateTime))
        .AppendCallback([self, toFront] {
            if (!self) return;
            // The images are swapped when the card has reached edgeAngles, between the two halves.
            if (toFront) self->FlipOnFrontInstant();
            else self->FlipOnBackInstant();
        })
        .Append(engine::DOLocalRotate(visual, {0, 0, 0}, _rotateTime))
        .Join(scaleTo(1, _rotateTime))
        .AppendCallback([self, toFront, finishCallback] {
            if (!self) return;
            if (toFront) self->EndFrontFlipSettings(finishCallback);
            else self->EndFlipOnBackSettings(finishCallback);
        });
    sequence.SetEase(_flipEase);
}

void CardFlipperH::FlipOnFront(FlipCallback finishCallback)
{
    BeginFlip(true);
    // The turn has been announced by now. Without settings it stops here: the side and _clickable
    // stay as they were and finishCallback is not called.
    if (!GetSettings()) return;
    // Settings from P bring no sound, so that form turns to the front silently.
    if (!_settingsFromP) SoundManager::Play(_flipSound);
    RunFlip(true, true, {0, _rotateY, _rotateZ}, _scaleY, finishCallback);
}

void CardFlipperH::FlipOnBack(FlipCallback finishCallback)
{
    BeginFlip(false);
    if (!GetSettings()) return;
    // A different flag decides on the way back: here _pairsSoundRule silences the sound, whatever
    // the source of the settings.
    if (!_pairsSoundRule) SoundManager::Play(_flipSound);
    RunFlip(false, true, {0, _rotateY, _rotateZ}, _scaleY, finishCallback);
}

void CardFlipperV::FlipOnFront(FlipCallback finishCallback)
{
    BeginFlip(true);
    if (!GetSettings()) return;
    // The vertical card is silent both ways unless _pairsSoundRule is set.
    if (_pairsSoundRule) SoundManager::Play(_flipSound);
    RunFlip(true, false, {_rotateX, 0, _rotateZ}, _scaleX, finishCallback);
}

void CardFlipperV::FlipOnBack(FlipCallback finishCallback)
{
    BeginFlip(false);
    if (!GetSettings()) return;
    // The pairs form returns before the second announcement below.
    if (_pairsSoundRule) {
        SoundManager::Play(_flipSound);
        RunFlip(false, false, {_rotateX, 0, _rotateZ}, _scaleX, finishCallback);
        return;
    }
    RunFlip(false, false, {_rotateX, 0, _rotateZ}, _scaleX, finishCallback);
    // The vertical card announces its turn to the back twice.
    BeginFlip(false);
    GetSettings();
}

// An object that is no component is logged and held as an empty reference. It keeps its place in
// the list, and the later casts skip it.
engine::Ref<engine::Component> FlipTwoController::Hold(void* any, engine::Component* c)
{
    if (any && !c) engine::Log::Error("FlipTwoController: a card or judge is no scene component");
    return c;
}

void FlipTwoController::SetMe(std::vector<IFlippable*> allFlippables, IFlippableComparer* comparer)
{
    _allFlippablesList.clear();
    for (auto* f : allFlippables) _allFlippablesList.push_back(Hold(f, dynamic_cast<engine::Component*>(f)));
    _comparer = Hold(comparer, dynamic_cast<engine::Component*>(comparer));
}

void FlipTwoController::StartFlipFront(IFlippable* element)
{
    if (!_listenToFlips || !element) return;
    std::erase_if(_flippablesList, [](const engine::Ref<engine::Component>& r) { return !r; });
    // Registers the card as its turn begins. The second one locks all cards, so a third cannot be
    // tapped open; none of the methods here unlocks them, so that takes a call to
    // SetIntaractableAllFlippables(true) from elsewhere.
    if (_flippablesList.size() < 2) _flippablesList.emplace_back(dynamic_cast<engine::Component*>(element));
    if (_flippablesList.size() == 2) SetIntaractableAllFlippables(false);
}

void FlipTwoController::StartFlipBack(IFlippable* element)
{
    if (!_listenToFlips || !element) return;
    auto* c = dynamic_cast<engine::Component*>(element);
    // A card turned back before the comparison leaves the list, so it no longer counts as half of
    // a pair.
    std::erase_if(_flippablesList, [c](const engine::Ref<engine::Component>& r) { return !r || r.Get() == c; });
}

void FlipTwoController::Flipped(IFlippable* element)
{
    if (!_listenToFlips || !element) return;
    // Here StartFlipFront has filled the list, and the end of a turn only triggers the comparison.
    // If A and B are both listed, the first to finish on its front compares them; the other then
    // finds an empty list and does nothing.
    if (_registerAtFlipStart) {
        std::erase_if(_flippablesList, [](const engine::Ref<engine::Component>& r) { return !r; });
        auto* flipper = element->Flipper();
        if (flipper && flipper->IsOnFront() && _flippablesList.size() == 2) {
            CompareTwoFlippables();
            _flippablesList.clear();
        }
        return;
    }
    auto* c = dynamic_cast<engine::Component*>(element);
    std::erase_if(_flippablesList, [](const engine::Ref<engine::Component>& r) { return !r; });
    auto* flipper = element->Flipper();
    if (flipper && flipper->IsOnFront()) {
        // In this form a card is listed when its turn ends: A makes one entry, B makes two, and
        // the pair is compared at once.
        if (_flippablesList.size() <= 1) _flippablesList.emplace_back(c);
    } else {
        std::erase_if(_flippablesList, [c](const engine::Ref<engine::Component>& r) { return r.Get() == c; });
    }
    if (_flippablesList.size() == 2) {
        CompareTwoFlippables();
        // Cards the comparer leaves face up no longer count towards the next pair.
        _flippablesList.clear();
    }
}

void FlipTwoController::CompareTwoFlippables()
{
    auto* comparer = dynamic_cast<IFlippableComparer*>(_comparer.Get());
    if (!comparer || _flippablesList.size() < 2) {
        engine::Log::Error("FlipTwoController: nothing to compare");
        return;
    }
    // The cards are passed in the order in which they were registered.
    comparer->CompareTwo(dynamic_cast<IFlippable*>(_flippablesList[0].Get()),
                         dynamic_cast<IFlippable*>(_flippablesList[1].Get()));
}

void FlipTwoController::SetIntaractableAllFlippables(bool isTrue)
{
    // Destroyed cards and cards without a flipper are passed over.
    for (auto& f : _allFlippablesList)
        if (auto* card = dynamic_cast<IFlippable*>(f.Get()))
            if (auto* flipper = card->Flipper()) flipper->SetInteractable(isTrue);
}

} // namespace GameContents::LessonTemplate
