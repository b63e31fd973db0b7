#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace ParentalGateMathUtils {

// The gate's sum: two numbers, the two answer slots with their blinking cursors, the typed
// answer and its check.
class MathController : public engine::Behaviour {
public:
    using Completed = std::function<void(bool)>;

    static constexpr float CursorFadeSeconds = 0.2f;
    static constexpr float TaskFadeSeconds = 0.2f;
    static constexpr float TaskReappearDelay = 0.3f;
    static constexpr float TaskStaggerSeconds = 0.1f;
    static constexpr float RightPulseSeconds = 0.25f;

    enum Slot { LeftTens = 0, LeftOnes = 1, RightTens = 2, RightOnes = 3, FirstAnswer = 4, SecondAnswer = 5 };

    // Editor data: the task line in display order (the last two come back at once), the ten
    // digit sprites by value, the six digit images (the answer slots each with a cursor child).
    std::vector<engine::Ref<engine::Image>> mathProblemImage;
    std::vector<std::shared_ptr<engine::Sprite>> numbersSprite;
    std::vector<engine::Ref<engine::Image>> numbersImage;

    void GenerateMathTask(Completed onMathCompleted, bool isDifficult);
    void Input(int digit);
    void CheckAnswer(int userAnswer);
    void ClearAnswer();
    void ClearTask();
    // Routines; the gate runs them on its own object.
    engine::Routine ShowTaskAgain(std::function<void()> onFinishAnimation);
    engine::Routine CorrectAnswerAnimation(std::function<void()> OnAnimationEnded);
    void AnimateCursor();
    void StopCleanCursor();
    void SetMathImagesSize();
    // Every task-line image opaque at its full size, its tweens stopped (a new gate).
    void RestoreTaskLine();

    int _leftNumber() const { return _left; }
    void _leftNumber(int value) { _left = value; }
    int _rightNumber() const { return _right; }
    void _rightNumber(int value) { _right = value; }
    int _answer() const { return _left + _right; }
    int InputValue() const { return input; }
    bool HasInput() const { return hasInput; }
    engine::Image* ActiveCursor() const { return activeCursor.Get(); }
    engine::Image* CursorOf(int slot) const;

    const char* TypeName() const override { return "MathController"; }
    template <class V>
    void Fields(V& v)
    {
        v("mathProblemImage", mathProblemImage)("numbersSprite", numbersSprite)("numbersImage", numbersImage);
    }

private:
    void ShowDigit(int slot, int digit);
    void StopCursor(engine::Image* cursor);
    std::shared_ptr<engine::Sprite> DigitSprite(int digit) const;

    int _left = 0;
    int _right = 0;
    int input = -1;
    bool hasInput = false;
    engine::Ref<engine::Image> activeCursor;
    Completed OnMathCompleted;
};

} // namespace ParentalGateMathUtils
