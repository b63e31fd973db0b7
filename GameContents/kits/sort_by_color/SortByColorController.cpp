/*
 * Starts a step's pair driver, in one step after a second's wait and in the other at once; after
 * its wait each checks that the step still exists.
 */
#include "GameContents/kits/sort_by_color/SortByColorController.h"

namespace GameContents::SortByColor {

engine::Routine SortByColorController::Init()
{
    engine::Ref<SortByColorController> self(this);
    co_await engine::WaitForSeconds{1.0f};
    if (!self) co_return;
    StartPair();
    engine::Log::Info("Init SortByColorController");
}

engine::Routine Color6Controller::Init()
{
    engine::Ref<Color6Controller> self(this);
    StartPair();
    co_await engine::WaitForSeconds{0.5f};
    if (!self) co_return;
    engine::Log::Info("Init Color6Controller");
}

} // namespace GameContents::SortByColor
