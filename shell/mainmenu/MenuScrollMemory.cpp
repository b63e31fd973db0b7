/*
 * Looks up the scroll memory as a service of the current engine, so its callers share one
 * instance.
 */
#include "shell/mainmenu/MenuScrollMemory.h"

#include "engine/core/Engine.h"

namespace Velmora::Navigation::MainMenu {

MenuScrollMemory& MenuScrollMemory::Current() { return engine::Engine::Current().Service<MenuScrollMemory>(); }

} // namespace Velmora::Navigation::MainMenu
