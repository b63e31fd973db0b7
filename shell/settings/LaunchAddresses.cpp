/*
 * Looks the record up among the current engine's services, so callers share one instance per
 * engine.
 */
#include "shell/settings/LaunchAddresses.h"

#include "engine/core/Engine.h"

LaunchAddresses& LaunchAddresses::Current() { return engine::Engine::Current().Service<LaunchAddresses>(); }
