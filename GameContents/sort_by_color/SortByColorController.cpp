/*
 * Starts a step's pair driver and turns the driver's completion into the end of the level. Both
 * controllers share one template and differ in whether their wait comes before or after the start.
 */
#include "GameContents/sort_by_color/SortByColorController.h"

#include "engine/core/Log.h"

namespace GameContents::SortByColor {

namespace {
// Starts the pair driver of a step, or ends the step when it has none.
template <class Step>
void StartPairOf(Step& step)
{
    engine::Ref<Step> self(&step);
    if (!step.pair) {
        engine::Log::Warning("\"" + step.Name() + "\": no pair driver; the level ends");
        step.Finish();
        return;
    }
    step.pair->Init(step.holesHolder.Get(), step.objectsHolder.Get(), [self] {
        if (self) self->Finish();
    });
}
} // namespace

engine::Routine SortByColorController::Init()
{
    engine::Ref<SortByColorController> self(this);
    co_await engine::WaitForSeconds{1.0f};
    // The step may be destroyed during the wait, so this check must precede any use of members.
    if (!self) co_return;
    StartPairOf(*this);
    engine::Log::Info("Init SortByColorController");
}

engine::Routine Color6Controller::Init()
{
    engine::Ref<Color6Controller> self(this);
    // Runs before the first suspension; the half second delays only the log line and the routine's
    // end.
    StartPairOf(*this);
    co_await engine::WaitForSeconds{0.5f};
    if (!self) co_return;
    engine::Log::Info("Init Color6Controller");
}

} // namespace GameContents::SortByColor
