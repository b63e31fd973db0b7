/*
 * Counts idle time and, once the timeout is reached, asks the lesson's getter for two points and
 * plays the current hand between them. Wake picks the first current hand, Update drives the clock,
 * and ShowHint marks the hint as running. While that mark is set the clock stands still, so
 * HintFinished or HideHintBeingShown has to clear it before another hint can fall due. In waiting
 * mode a due hint is held as ready until showing is allowed.
 */
#include "GameContents/kits/lesson_template/hint/HintsManager.h"

#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <string>

namespace GameContents::LessonTemplate {

// Follows the same precedence as Wake: the list, then the pair, then the single hand. Empty
// references are dropped, so callers may use the pointers without a null check.
std::vector<HintObject*> HintsManager::AllHands() const
{
    std::vector<HintObject*> hands;
    if (!_hintObjects.empty()) {
        for (const auto& hand : _hintObjects)
            if (hand) hands.push_back(hand.Get());
    } else if (_hintObject1 || _hintObject2) {
        if (_hintObject1) hands.push_back(_hintObject1.Get());
        if (_hintObject2) hands.push_back(_hintObject2.Get());
    } else if (_hintObject) {
        hands.push_back(_hintObject.Get());
    }
    return hands;
}

void HintsManager::Wake()
{
    if (!_hintObjects.empty()) _currentHintObject = _hintObjects.front();
    else if (_hintObject1 || _hintObject2) _currentHintObject = _hintObject1;
    else _currentHintObject = _hintObject;
    if (_turnsHandsOffAtStart) TurnOffAllHintObjects();
}

// Readiness is cleared along with the time; otherwise a hint that fell due before the reset would
// still appear once showing is allowed.
void HintsManager::ResetHintTimer()
{
    _currentHintTimeout = 0;
    _hintIsReady = false;
}

void HintsManager::ResetHintTimerAndPause()
{
    ResetHintTimer();
    _paused = true;
}

void HintsManager::Update()
{
    if (_hintBeingShown || _paused) return;
    _currentHintTimeout += engine::Time::DeltaTime();
    if (_currentHintTimeout >= _hintTimeOut) {
        if (!_waitUntilAllowed) {
            ShowHint();
            return;
        }
        // The time is not reset here, so the hint stays due until it is shown or the timer is
        // reset.
        _hintIsReady = true;
    }
    if (_hintIsReady && _hintShowingAllowed) {
        _hintIsReady = false;
        ShowHint();
    }
}

// Lets a caller show a ready hint at once, without waiting for the next Update.
void HintsManager::CheckShowHintIfReadyAndAllowed()
{
    if (!_hintIsReady || !_hintShowingAllowed) return;
    _hintIsReady = false;
    ShowHint();
}

IHintGetter* HintsManager::Getter() const
{
    if (!_hintGetterGo) return nullptr;
    // The interface is not an engine component type, so each component is tested by cast; the
    // first match wins.
    for (auto* c : _hintGetterGo->GetComponents<engine::Component>())
        if (auto* getter = dynamic_cast<IHintGetter*>(c)) return getter;
    return nullptr;
}

void HintsManager::ShowHint()
{
    auto* getter = Getter();
    if (!getter) {
        // An authoring fault: no hint, and the next try waits a whole timeout again.
        engine::Log::Error("HintsManager: " +
                           (_hintGetterGo ? "\"" + _hintGetterGo->Name() + "\" carries no hint getter"
                                          : std::string("no hint getter object set")) +
                           "; no hint shown");
        _currentHintTimeout = 0;
        return;
    }
    engine::Vector2 start, end;
    engine::SceneObject* objectOnHint = nullptr;
    // The elapsed time is kept on refusal, so a running timer asks the getter again on the next
    // frame.
    if (!getter->GetHintPositions(start, end, objectOnHint)) return;
    _currentHintTimeout = 0;
    // Set before the hand starts, so that a HintFinished called from inside ActivateMe is not
    // overwritten.
    _hintBeingShown = true;
    _objectOnHint = objectOnHint;
    if (auto* hand = CurrentHintObject()) hand->ActivateMe(start, end);
    else {
        engine::Log::Error("HintsManager: no hint hand set; no hint shown");
        _hintBeingShown = false;
    }
}

void HintsManager::HideHintBeingShown(engine::SceneObject* forObject)
{
    if (!_hintBeingShown) return;
    // A hint whose getter named no object is stopped only by a call with null.
    if (forObject && forObject != _objectOnHint.Get()) return;
    if (auto* hand = CurrentHintObject()) hand->Interrupt();
    _hintBeingShown = false;
    if (forObject) _objectOnHint = nullptr;
}

void HintsManager::ChangeHintObject(int number)
{
    InterruptAllHintObjects();
    if (!_hintObjects.empty()) {
        if (number >= 0 && number < int(_hintObjects.size())) _currentHintObject = _hintObjects[std::size_t(number)];
        else
            engine::Log::Error("HintsManager: no hint hand at index " + std::to_string(number) + " of " +
                               std::to_string(_hintObjects.size()) + "; the current hand stays");
        return;
    }
    if (number == 1) _currentHintObject = _hintObject1;
    else if (number == 2) _currentHintObject = _hintObject2;
}

void HintsManager::TurnOffAllHintObjects()
{
    for (auto* hand : AllHands()) hand->GetSceneObject()->SetActive(false);
}

void HintsManager::InterruptAllHintObjects()
{
    for (auto* hand : AllHands())
        if (hand->GetSceneObject()->ActiveInHierarchy()) hand->Interrupt();
}

void HintsManager::ForceShowHint()
{
    _paused = false;
    _hintShowingAllowed = true;
    // A full count passes the timeout test in the next Update, and the permission above covers
    // waiting mode. A hint already running still holds it back.
    _currentHintTimeout = _hintTimeOut;
}

void HintsManager::ForceShowHint(engine::Vector2 start, engine::Vector2 end, engine::SceneObject* objectOnHint)
{
    _currentHintTimeout = 0;
    _hintBeingShown = true;
    _objectOnHint = objectOnHint;
    if (auto* hand = CurrentHintObject()) hand->ActivateMe(start, end);
}

int HintsManager::CurrentHintIndex() const
{
    // Compares the objects themselves; a hand listed twice gives its first place.
    for (std::size_t i = 0; i < _hintObjects.size(); ++i)
        if (_currentHintObject && _hintObjects[i].Get() == _currentHintObject.Get()) return int(i);
    return -1;
}

} // namespace GameContents::LessonTemplate
