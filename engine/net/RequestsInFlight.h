#pragma once

namespace engine {

// Web requests of the current engine sent and not yet done (0 without an engine).
int RequestsInFlight();

} // namespace engine
