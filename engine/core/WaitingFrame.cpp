#include "engine/core/WaitingFrame.h"

#include "engine/core/Engine.h"

namespace engine::detail {

WaitingFrame::~WaitingFrame()
{
    if (_held && _frame) std::exchange(_frame, {}).destroy();
}

void WaitingFrame::Continue()
{
    auto frame = std::exchange(_frame, {});
    if (!frame) return;
    if (Engine::Ending()) frame.destroy();
    else frame.resume();
}

} // namespace engine::detail
