/*
 * Runs one addition problem from drawing it to judging the typed answer. GenerateMathTask picks
 * the numbers, stores the callback and blanks the answer slots; Input then collects digits and
 * passes the number so far to CheckAnswer, which calls back with true or false, or stays silent
 * while a digit is missing. ClearAnswer starts the typing over with the same sum, while ClearTask
 * fades the line out and drops the callback. An input of -1 means that nothing has been typed.
 */
#include "apptoolkit/parental_gate/MathController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace ParentalGateMathUtils {

// Relies on the cursor being the slot image's first child. Gives null for a bad slot, an unset
// image or a slot without children, and the callers accept that.
engine::Image* MathController::CursorOf(int slot) const
{
    if (slot < 0 || slot >= int(numbersImage.size())) return nullptr;
    auto* image = numbersImage[size_t(slot)].Get();
    if (!image || image->GetTransform()->ChildCount() == 0) return nullptr;
    auto* child = image->GetTransform()->GetChild(0);
    return child ? child->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
}

// A null result means "show nothing"; callers pass -1 on purpose to blank a slot.
std::shared_ptr<engine::Sprite> MathController::DigitSprite(int digit) const
{
    if (digit < 0 || digit >= int(numbersSprite.size())) return nullptr;
    return numbersSprite[size_t(digit)];
}

void MathController::ShowDigit(int slot, int digit)
{
    if (slot < 0 || slot >= int(numbersImage.size())) return;
    auto* image = numbersImage[size_t(slot)].Get();
    if (!image) return;
    auto sprite = DigitSprite(digit);
    // An empty slot draws nothing (its cursor and underline are children and stay).
    image->SetEnabled(bool(sprite));
    // Moved from only after SetEnabled has tested it; the other way round the pointer would
    // already be empty and the image would be switched off.
    image->SetSprite(std::move(sprite));
}

void MathController::StopCursor(engine::Image* cursor)
{
    if (!cursor) return;
    // The blink has to be killed before the alpha is set, or its next step would make the cursor
    // visible again.
    engine::DOKill(cursor);
    cursor->SetColor(cursor->Color().WithAlpha(0));
}

void MathController::StopCleanCursor()
{
    StopCursor(CursorOf(FirstAnswer));
    StopCursor(CursorOf(SecondAnswer));
}

void MathController::AnimateCursor()
{
    auto* cursor = activeCursor.Get();
    if (!cursor) return;
    // Ends a blink that is still running, so that two loops never fade the same cursor, and starts
    // the new one from alpha 0.
    StopCursor(cursor);
    auto blink = engine::Sequence::Create();
    // The sequence is tied to the cursor so that DOKill(cursor) in StopCursor finds it. One round
    // is fade in, hold, fade out, hold, 0.2 s each, so 0.8 s.
    blink.SetTarget(cursor);
    blink.Append(engine::DOFade(cursor, 1.0f, CursorFadeSeconds).SetEase(engine::Ease::InOutSine));
    blink.AppendInterval(CursorFadeSeconds);
    blink.Append(engine::DOFade(cursor, 0.0f, CursorFadeSeconds).SetEase(engine::Ease::InOutSine));
    blink.AppendInterval(CursorFadeSeconds);
    blink.SetLoops(-1);
}

// Called after digits change, because their sprites can differ in size. Images without a sprite
// keep the size they have.
void MathController::SetMathImagesSize()
{
    for (auto& ref : numbersImage)
        if (auto* image = ref.Get(); image && image->GetSprite()) image->SetNativeSize();
}

void MathController::GenerateMathTask(Completed onMathCompleted, bool isDifficult)
{
    input = -1;
    hasInput = false;
    OnMathCompleted = std::move(onMathCompleted);
    StopCleanCursor();
    ShowDigit(FirstAnswer, -1);
    ShowDigit(SecondAnswer, -1);
    activeCursor = CursorOf(FirstAnswer);

    // Both forms are drawn every time, difficult first, so the random sequence does not depend
    // on the form.
    const int m = engine::Random::Range(1, 8);
    // Here a is at most m and k at most 9 - m, so the tens add up to 9 at most and the sum stays
    // below 100. With m = 5, a = 3, b = 4 and k = 2 the problem is 34 + 20 = 54. As the right
    // number ends in 0, the ones never carry.
    const int a = engine::Random::Range(1, m);
    const int b = engine::Random::Range(1, 9);
    const int k = engine::Random::Range(1, 9 - m);
    const int v = engine::Random::Range(2, 8);
    const int c = engine::Random::Range(1, 9);
    if (isDifficult) {
        _left = 10 * a + b;
        _right = 10 * k;
    } else {
        // The easy form is a round number plus one digit: v = 6 and c = 7 give 60 + 7 = 67. The
        // smallest sum of either form is 21, so one digit is never the answer.
        _left = 10 * v;
        _right = c;
    }
    engine::Log::Info(isDifficult ? "DIFFICULT PROBLEM" : "NO DIFFICULT PROBLEM");

    ShowDigit(LeftTens, _left / 10);
    ShowDigit(LeftOnes, _left % 10);
    // For a one-digit right number this sets a leading 0, which the SetActive call below hides
    // with its object.
    ShowDigit(RightTens, _right / 10);
    ShowDigit(RightOnes, _right % 10);
    if (RightTens < int(numbersImage.size()))
        if (auto* tens = numbersImage[RightTens].Get()) tens->GetSceneObject()->SetActive(_right >= 10);
    SetMathImagesSize();
    AnimateCursor();
}

void MathController::Input(int digit)
{
    // A typed 0 counts as no first digit: 0 then 5 leaves 5 in the first slot instead of making
    // 05.
    if (input == -1 || input == 0) {
        input = digit;
        ShowDigit(FirstAnswer, digit);
        // True just while the first slot is filled and the second is awaited.
        hasInput = true;
        StopCursor(CursorOf(FirstAnswer));
        activeCursor = CursorOf(SecondAnswer);
        AnimateCursor();
    } else {
        // With 5 held, typing 4 gives 54, and the remainder 4 goes into the second slot.
        input = 10 * input + digit;
        ShowDigit(SecondAnswer, input % 10);
        hasInput = false;
        StopCursor(activeCursor.Get());
    }
    SetMathImagesSize();
    // Comes last, so that the slots and cursors are up to date before the callback runs.
    CheckAnswer(input);
}

void MathController::CheckAnswer(int userAnswer)
{
    if (userAnswer == _answer()) {
        if (OnMathCompleted) OnMathCompleted(true);
        return;
    }
    // One digit (or 0) waits for the next; only a two-digit number is judged.
    const int digits = userAnswer > 0 ? int(std::floor(std::log10(double(userAnswer)))) + 1 : 0;
    // For 54, log10 is about 1.73, which gives 2 digits and a verdict; for 5 it gives 1 and no
    // call. Zero is kept away from log10, which has no finite value there.
    if (digits == 2 && OnMathCompleted) OnMathCompleted(false);
}

// Keeps the sum and the callback, so the same problem can be tried again, and reports nothing.
void MathController::ClearAnswer()
{
    engine::Log::Info("clean answers");
    input = -1;
    hasInput = false;
    StopCleanCursor();
    ShowDigit(FirstAnswer, -1);
    ShowDigit(SecondAnswer, -1);
    SetMathImagesSize();
    activeCursor = CursorOf(FirstAnswer);
    AnimateCursor();
}

void MathController::ClearTask()
{
    for (auto& ref : mathProblemImage) {
        auto* image = ref.Get();
        if (!image) continue;
        engine::DOFade(image, 0.0f, TaskFadeSeconds).SetEase(engine::Ease::InBack);
        engine::DOScale(image->GetTransform(), 0.0f, TaskFadeSeconds).SetEase(engine::Ease::InBack);
    }
    StopCleanCursor();
    // With the callback gone, digits typed from now on are still stored but report no result.
    OnMathCompleted = nullptr;
}

void MathController::RestoreTaskLine()
{
    for (auto& ref : mathProblemImage) {
        auto* image = ref.Get();
        if (!image) continue;
        // Fades run on the image and scales on its transform, so both need a kill; a tween left
        // running would overwrite the values set below.
        engine::DOKill(image);
        engine::DOKill(image->GetTransform());
        image->SetColor(image->Color().WithAlpha(1));
        image->GetTransform()->SetLocalScale({1, 1, 1});
    }
}

// Undoes ClearTask: the 0.3 s delay outlasts its 0.2 s fade. The callback is taken by value so
// that it lives in the coroutine across the waits.
engine::Routine MathController::ShowTaskAgain(std::function<void()> onFinishAnimation)
{
    co_await engine::WaitForSeconds{TaskReappearDelay};
    const size_t count = mathProblemImage.size();
    // Images that grow one after another. The test keeps the unsigned subtraction from wrapping
    // below two images. With eight images six are staggered, and the callback comes after about
    // 0.3 + 6 * 0.1 + 0.1 = 1.0 s.
    const size_t staggered = count >= 2 ? count - 2 : 0;
    for (auto& ref : mathProblemImage)
        if (auto* image = ref.Get()) engine::DOFade(image, 1.0f, TaskFadeSeconds);
    for (size_t i = 0; i < count; ++i) {
        auto* image = mathProblemImage[i].Get();
        if (i < staggered) {
            if (image) engine::DOScale(image->GetTransform(), 1.0f, TaskFadeSeconds);
            // Waits for an unset image too, so the rhythm does not depend on gaps in the list.
            co_await engine::WaitForSeconds{TaskStaggerSeconds};
        } else if (image) {
            engine::DOKill(image->GetTransform());
            image->GetTransform()->SetLocalScale({1, 1, 1});
        }
    }
    co_await engine::WaitForSeconds{TaskStaggerSeconds};
    if (onFinishAnimation) onFinishAnimation();
}

engine::Routine MathController::CorrectAnswerAnimation(std::function<void()> OnAnimationEnded)
{
    for (auto& ref : mathProblemImage) {
        auto* image = ref.Get();
        if (!image) continue;
        auto pulse = engine::Sequence::Create();
        pulse.SetTarget(image->GetTransform());
        pulse.Append(engine::DOScale(image->GetTransform(), 1.1f, RightPulseSeconds).SetEase(engine::Ease::InBack));
        pulse.Append(engine::DOScale(image->GetTransform(), 1.0f, RightPulseSeconds).SetEase(engine::Ease::OutBack));
    }
    // Covers both halves of the pulse, 0.25 s up to 1.1 and 0.25 s back, so the callback runs
    // after about 0.5 s.
    co_await engine::WaitForSeconds{2 * RightPulseSeconds};
    if (OnAnimationEnded) OnAnimationEnded();
}

} // namespace ParentalGateMathUtils
