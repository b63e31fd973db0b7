#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <vector>

namespace GameContents::ListenAndShow {

class Cursor;
class IRoot;

// The idle timer of the hint hand: counts game time down while running and shows the hand at
// the current right answer each time it reaches zero.
class CursorController {
public:
    static constexpr float TIME_REMAINING = 8.0f;

    enum class CursorOperation { CursorOnPlaceAppearance, MoveCursorAppearance };

    CursorController(IRoot* root, engine::Vector3 position, engine::Ref<Cursor> cursor, bool MoveCursor);

    // Runs the timer; each call appends one more hint to what an expiry shows.
    void StartHint();
    // Called each frame.
    void Execute(float deltaTime);
    void CursorOnPlaceAppearance();
    void MoveCursorAppearance();
    // Freezes the timer; the remaining time stays.
    void StopHint();
    // Freezes the timer and puts it back to its full idle time.
    void StopHintAndReset();
    // Runs a timer frozen by StopHint again, without another hint entry.
    void RestoreHint();
    // Hides a hand on the way at once.
    void HideCursor();
    void RefreshTimer(float delay) { _timeRemaining = delay + TIME_REMAINING; }
    void RefreshTimer() { _timeRemaining = TIME_REMAINING; }
    void SetTimeRemaining(float seconds) { _timeRemaining = seconds; }
    // Takes the last moving entry out; an on-place entry stays.
    void Dispose();

    float TimeRemaining() const { return _timeRemaining; }
    bool TimerIsRunning() const { return _timerIsRunning; }
    const std::vector<CursorOperation>& Operations() const { return _cursorOperation; }

private:
    // The hand, upright, tapping on the asked place or moving there from where it stands.
    void ShowCursor(bool onPlace);
    engine::Ref<Cursor> _cursorBlueprint;
    IRoot* _root;
    engine::Vector3 _position;
    float _timeRemaining = TIME_REMAINING;
    bool _timerIsRunning = false;
    bool _isCursorMove;
    std::vector<CursorOperation> _cursorOperation;
};

} // namespace GameContents::ListenAndShow
