#pragma once

namespace engine {

// Web requests of the current engine sent and not yet done (0 without an engine).
int RequestsInFlight();
// Those of them answered by this machine (files, loopback hosts): a test's own servers. A test
// has no network, so a request to an outside host only ever ends by failing.
int LocalRequestsInFlight();

} // namespace engine
