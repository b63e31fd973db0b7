#include "GameContents/quests/HelpController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace GameContents::Quests {

HelpController::HelpController(PonyQuestProfilePtr profile) : _profile(std::move(profile))
{
    RegisterMethod("AnimClick", [this] { AnimClick(); });
    RegisterMethod("AnimOrange", [this] { AnimOrange(); });
}

void HelpController::Wire(bool on)
{
    const auto& c = _profile->channels;
    // The four hint channels of the table, in its order.
    using Method = void (HelpController::*)();
    static constexpr Method hints[] = {&HelpController::HelpSliderTrcack, &HelpController::HelpSliderDownPinck,
                                       &HelpController::HelpTup, &HelpController::HelpSliderDownOrange};
    for (size_t i = 0; i < _profile->hints.size() && i < std::size(hints); ++i)
        Listen(_profile->hints[i].channel, this, hints[i], on);
    Listen(c.OnHelpReset, this, &HelpController::HelpReset, on);
    Listen(c.OnHelpStart, this, &HelpController::HelpStart, on);
    Listen(c.OnHelpStop, this, &HelpController::HelpStop, on);
    Listen(c.OnRepitButton, this, &HelpController::HelpReset, on);
    Listen(c.OnFlyBee, this, &HelpController::FlyBee, on);
    Listen(c.OnHelpRepitClick, this, &HelpController::RepitClick, on);
    Listen(c.OnQuestFirstFinish, this, &HelpController::Task1, on);
    Listen(c.OnQuestSecondFinish, this, &HelpController::Task2, on);
    Listen(c.OnTaskThirdTwo, this, &HelpController::Task3, on);
    Listen(c.OnQuestFourthFinish, this, &HelpController::Task4, on);
}

bool HelpController::TaskDone(int task) const
{
    switch (task) {
    case 1: return task1;
    case 2: return task2;
    case 3: return task3;
    case 4: return task4;
    default: return false;
    }
}

bool HelpController::FingerShown() const
{
    auto* finger = sliderFinger.Get();
    return finger && finger->ActiveSelf();
}

void HelpController::SetFinger(bool shown)
{
    if (auto* finger = sliderFinger.Get()) finger->SetActive(shown);
}

void HelpController::Place(engine::Vector3 position)
{
    if (auto* finger = sliderFinger.Get()) finger->GetTransform()->SetPosition(position);
}

void HelpController::Show(FingerAnimation animation)
{
    SetFinger(true);
    const std::string& name = animation == FingerAnimation::Down ? down : tap;
    if (auto* rig = rigVisual.Get(); rig && rig->GetAnimationState() && !name.empty())
        rig->GetAnimationState()->SetAnimation(0, name, true);
}

void HelpController::Hint(int index)
{
    if (index < 0 || size_t(index) >= _profile->hints.size()) return;
    StartRoutine(HintRoutine(_profile->hints[size_t(index)]));
}

engine::Routine HelpController::HintRoutine(HintEntry hint)
{
    Place(hint.position);
    co_await Timer();
    if (!TaskDone(hint.task)) Show(hint.animation);
    else ckick = false;
}

engine::Routine HelpController::Timer()
{
    ckick = true;
    current = time;
    while (current > 0 && ckick) {
        if (start) {
            SetFinger(false);
            current -= engine::Time::DeltaTime();
        }
        co_await engine::NextFrame{};
    }
}

void HelpController::HelpReset()
{
    current = time;
    SetFinger(false);
}

void HelpController::HelpStop()
{
    start = false;
    SetFinger(false);
}

void HelpController::FlyBee()
{
    SetFinger(false);
    task3 = true;
    ckick = false;
}

void HelpController::RepitClick()
{
    Place(_profile->repitFingerPosition);
    SetFinger(false);
    Invoke("AnimClick", kRepitDelay);
}

} // namespace GameContents::Quests
