/*
 * Gives a group of variable handlers one shared start and stop, with null entries skipped.
 */
#pragma once
#include "shell/debug/DebugVariableHandler.h"

#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"

#include <memory>
#include <vector>

namespace Velmora::DebugConsole {

// Starts and stops the variable handlers together, in the order given.
class DebugConsoleDebugService final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    using Handler = VariableHandlers::DebugVariableHandlerBase;
    using Dependencies = engine::di::Deps<engine::di::All<Handler>>;

    explicit DebugConsoleDebugService(std::vector<std::shared_ptr<Handler>> handlers) : _handlers(std::move(handlers)) {}

    // Handlers that are already subscribed ignore a second start, so it does no harm if the
    // container initializes them too.
    void Initialize() override
    {
        for (auto& h : _handlers)
            if (h) h->Initialize();
    }
    // Stops in the same order as the start, not in reverse.
    void Dispose() override
    {
        for (auto& h : _handlers)
            if (h) h->Dispose();
    }

private:
    std::vector<std::shared_ptr<Handler>> _handlers;
};

} // namespace Velmora::DebugConsole
