/*
 * Runs an endless timer routine that asks the delegate for two ends and sends the hand between
 * them. ResetTimer starts the idle wait over, while Update watches for a touch and hides a hand on
 * its way. Both sides read the controller's busy state.
 */
#include "GameContents/kits/color_sort_kit/HintTrigger.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

namespace GameContents::ColorSortKit {

void HintTrigger::ResetTimer()
{
    // The old routine stops before a new one starts; otherwise two loops would show hints side by
    // side.
    if (_timerRunning) StopRoutine(_timerCotask);
    _timerRunning = false;
    // An inactive trigger (the game's end) runs no timer.
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    _timerRunning = true;
    _timerCotask = StartRoutine(Timer());
}

engine::Routine HintTrigger::Timer()
{
    // Starting over after each hint is this loop: a routine does not stop itself to restart.
    for (;;) {
        co_await engine::WaitForSeconds{float(s_time)};
        const bool touchedWhileBusy = _hintObj && _hintObj->IsBusy() && ScreenTouchedThisFrame();
        if (!(touchRestartsTimer && touchedWhileBusy)) ShowHint();
        // This is 0.35 + 1.5 = 1.85 s, so without a reset the hints come about 9.85 s apart.
        co_await engine::WaitForSeconds{HintDelay};
    }
}

void HintTrigger::ShowHint()
{
    if (!GetHintDicrectionsDelegate) {
        engine::Log::Error("GetHintDicrectionsDelegate is null");
        return;
    }
    auto [from, to] = GetHintDicrectionsDelegate();
    if (!from || !to || !_hintObj) return;
    _hintObj->GetSceneObject()->SetActive(true);
    _hintObj->ShowHint(from, to, showHideDuration, moveDuration);
}

bool HintTrigger::ScreenTouchedThisFrame()
{
    if (engine::Input::GetMouseButtonDown(0)) return true;
    for (auto& touch : engine::Input::Touches())
        if (touch.phase == engine::TouchPhase::Began) return true;
    return false;
}

void HintTrigger::Update()
{
    // A touch with no hand on its way does nothing here, so the idle time keeps running.
    if (!_hintObj || !_hintObj->IsBusy() || !ScreenTouchedThisFrame()) return;
    _hintObj->HideHint();
    if (touchRestartsTimer) ResetTimer();
}

void HintTrigger::Hide()
{
    if (_hintObj) _hintObj->HideHint();
}

} // namespace GameContents::ColorSortKit
