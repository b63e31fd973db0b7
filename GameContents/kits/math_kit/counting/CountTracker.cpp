/*
 * Follows one round of counting. `InitForLevel` sets the box, the objects and a hidden answer
 * number, then each accepted tap goes through `IncrementCount`, which restarts the pause timer and
 * reveals the answer at the last number. `Update` runs that timer and, when it expires, resets the
 * count here or through the running lesson.
 */
#include "GameContents/kits/math_kit/counting/CountTracker.h"

#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/sound/Sounds.h"
#include "GameContents/kits/math_kit/core/CommonObjects.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace GameContents::MathKit {

void CountTracker::InitForLevel(AnswerBox* answerBox, std::vector<engine::Ref<SingleObject>> singleObjects)
{
    _answerBox = answerBox;
    // The previous level's number is destroyed first, so only one made here stays in the scene.
    if (_answerNs) engine::Object::Destroy(_answerNs->GetSceneObject());
    _answerNs = nullptr;
    _answerNsCg = nullptr;
    auto* pref = _commonObjects && answerBox ? _commonObjects->FindNumberStill(answerBox->MyNumber()) : nullptr;
    if (pref) {
        auto* ns = engine::Instantiate(pref);
        ns->GetTransform()->SetParent(answerBox->GetTransform(), false);
        ns->GetTransform()->SetLocalPosition({0, 0, 0});
        ns->SetColors(_numberInsideColor, _numberOutlineColor);
        _answerNsCg = ns->GetSceneObject()->AddComponent<engine::CanvasGroup>();
        ns->GetSceneObject()->SetActive(true);
        // The number is active but fully transparent until `FadeInAnswer` raises this group's
        // alpha.
        _answerNsCg->SetAlpha(0);
        _answerNs = ns;
    } else if (answerBox && !_answerInBoxImages) {
        engine::Log::Error("CountTracker: no number for the answer " + std::to_string(answerBox->MyNumber()));
    }
    _singleObjects = std::move(singleObjects);
}

void CountTracker::IncrementCount()
{
    const int n = _currentCount + 1;
    // Taps beyond the answer count nothing and say nothing.
    if (!_answerBox || _answerBox->MyNumber() < n) return;
    // Only accepted taps get here, so tapping on past the answer does not put off the reset. With
    // an answer of 4, the fourth tap reveals it and a fifth returns above.
    _timeOutCounter = 0;
    _isResetTimerOn = true;
    _currentCount = n;
    auto* general = LessonTemplate::Sounds::General();
    LessonTemplate::SoundManager::Play(general ? general->GetNumberSound(n) : nullptr);
    if (_currentCount < _answerBox->MyNumber()) return;
    if (_answerInBoxImages) _answerBox->ShowNumber(_currentCount);
    else FadeInAnswer();
}

void CountTracker::Update()
{
    if (_isResetTimerOn) CheckResetTimeout();
}

void CountTracker::CheckResetTimeout()
{
    _timeOutCounter += engine::Time::DeltaTime();
    // With a limit of 3, a counter of exactly 3 is due under >= but waits another frame under >.
    const bool due = _resetAtTimeoutReached ? _timeOutCounter >= _countResetTimer : _timeOutCounter > _countResetTimer;
    if (!due) return;
    // The timer is stopped before the reset, so it fires once and stays off until the next counted
    // tap.
    _isResetTimerOn = false;
    _timeOutCounter = 0;
    if (_resetThroughLesson) {
        if (auto* lesson = ICountingLesson::Current()) lesson->ResetCountRelated();
        return;
    }
    ResetCount();
}

void CountTracker::ResetCount()
{
    if (_currentCount == 0) return;
    for (const auto& o : _singleObjects) {
        if (!o) continue;
        o->Interactable = true;
        o->FadeMax();
    }
    _currentCount = 0;
    // When the answer is a box image there is no canvas group, `AnswerAlpha` gives 0 and the image
    // is left alone here.
    if (AnswerAlpha() > 0) FadeOutAnswer();
}

void CountTracker::FadeInAnswer()
{
    if (!_answerNsCg) return;
    // A running fade is stopped first, otherwise two routines would write the same alpha each
    // frame.
    if (_fadeCrtn) StopRoutine(*_fadeCrtn);
    _fadeCrtn = StartRoutine(FadeAnswerCrnt(false));
}

void CountTracker::FadeOutAnswer()
{
    if (!_answerNsCg) return;
    if (_fadeCrtn) StopRoutine(*_fadeCrtn);
    _fadeCrtn = StartRoutine(FadeAnswerCrnt(true));
}

engine::Routine CountTracker::FadeAnswerCrnt(bool fadeOut)
{
    float t = 0;
    while (true) {
        // With a fade time of 0.5, t = 0.25 gives k = 0.5. A time of 0 gives k = 1 on the first
        // pass, so the final alpha is set without waiting a frame.
        const float k = _numberFadeTime > 0 ? std::min(t / _numberFadeTime, 1.0f) : 1.0f;
        if (_answerNsCg) _answerNsCg->SetAlpha(fadeOut ? 1 - k : k);
        if (k >= 1) break;
        co_await engine::NextFrame{};
        t += engine::Time::DeltaTime();
    }
    _fadeCrtn.reset();
}

} // namespace GameContents::MathKit
