/*
 * Forwards the multi-touch switch to the engine's input settings and keeps no copy.
 */
#include "apptoolkit/startup/MultiTouchManager.h"

#include "engine/input/Input.h"

namespace KernUtils {

void MultiTouchManager::EnableMultiTouches(bool enabled) { engine::Input::SetMultiTouchEnabled(enabled); }

} // namespace KernUtils
