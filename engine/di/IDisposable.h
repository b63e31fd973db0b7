#pragma once
#include "engine/reactive/IDisposable.h"

namespace engine::di {

// The dispose hook: a single the container created (or was handed) is disposed when the
// container goes away, in reverse order of creation. The same interface ends subscriptions.
using engine::IDisposable;

} // namespace engine::di
