/*
 * Decides when the drop mark is close enough to the slot to finish the current step, either during
 * a drag or when the finger lifts. Both paths end in FillAPart, which fills the step, advances the
 * driver's index and then leads to GoToNextStep. No state is kept here: steps, index and marks
 * belong to the driver, which must outlive the callback handed to the drop mark.
 */
#include "GameContents/kits/tracing/StepHandler.h"

#include "GameContents/kits/tracing/ArrowLine.h"
#include "GameContents/kits/tracing/DragController.h"
#include "GameContents/kits/tracing/Marks.h"

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"

namespace GameContents::Tracing {

namespace {
float Between(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }
float H() { return float(engine::Screen::Height()); }

// The current step, or null (logged) when the index is past the steps.
Step* Current(StepDriver& driver)
{
    const auto& steps = driver.CurrentSteps();
    const int i = driver.CurrentStep();
    if (i < 0 || i >= int(steps.size())) {
        engine::Log::Warning("[StepHandler] no step " + std::to_string(i) + " of " + std::to_string(steps.size()));
        return nullptr;
    }
    return steps[size_t(i)].get();
}
} // namespace

void StepHandler::Move(StepDriver& driver)
{
    auto* slot = driver.GetSlot();
    auto* drop = driver.GetDropMark();
    if (!slot || !drop || slot->IsActing() || drop->IsActing()) return;
    // On a screen 1080 high the reach is 0.06 * 1080 = 64.8, measured on x and y alone.
    if (Between(slot->Position(), drop->Position()) >= kReach * H()) return;
    const auto& steps = driver.CurrentSteps();
    if (steps.empty() || !Current(driver)) return;
    // On the last step this is that step again, so on a long step the mark is far from the start
    // and the drag is stopped.
    const int next = std::min(driver.CurrentStep() + 1, int(steps.size()) - 1);
    const auto start = steps[size_t(next)]->Start();
    const bool withDye = Between({start.x, start.y, 0}, drop->Position()) > kReach * H();
    if (withDye && driver.GetInput()) driver.GetInput()->Stop();
    if (driver.GetGuide()) driver.GetGuide()->Decolor();
    FillAPart(driver, withDye);
    if (auto into = driver.IntoSound()) engine::SoundManager::PlaySound(into);
}

void StepHandler::Drop(StepDriver& driver)
{
    auto* slot = driver.GetSlot();
    auto* drop = driver.GetDropMark();
    auto* step = Current(driver);
    if (!slot || !drop || !step) return;
    if (Between(slot->Position(), drop->Position()) > kRelease * H()) {
        drop->MoveTo({step->Start().x, step->Start().y, 0}, nullptr, kBack);
        return;
    }
    if (slot->IsActing() || drop->IsActing()) return;
    if (driver.GetGuide()) driver.GetGuide()->Decolor();
    FillAPart(driver, false);
    if (auto into = driver.IntoSound()) engine::SoundManager::PlaySound(into);
}

void StepHandler::FillAPart(StepDriver& driver, bool withDye)
{
    auto* step = Current(driver);
    if (!step) return;
    driver.FillStep(driver.CurrentStep());
    if (driver.GetGuide()) driver.GetGuide()->Withdraw();
    const engine::Vector3 end{step->End().x, step->End().y, 0};
    // Advanced after FillStep, which takes the finished index, and before MoveTo, whose callback
    // works with the new one. After the last step it equals the number of steps, which Current
    // answers with null.
    ++driver.CurrentStep();
    if (auto* drop = driver.GetDropMark()) drop->MoveTo(end, [&driver, withDye] { driver.GoToNextStep(withDye); }, 0);
    else driver.GoToNextStep(withDye);
}

} // namespace GameContents::Tracing
