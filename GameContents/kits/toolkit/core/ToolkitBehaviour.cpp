/*
 * Ties a component to its module: the constructor takes the context of the open ConstructionScope,
 * and if there was none, the first call that needs a context makes one and keeps it.
 */
#include "GameContents/kits/toolkit/core/ToolkitBehaviour.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"

#include "engine/core/Log.h"

namespace GameContents::Toolkit {

ToolkitBehaviour::ToolkitBehaviour() : _context(ModuleContext::ConstructionScope::Current()) {}

ToolkitBehaviour::~ToolkitBehaviour() = default;

const std::shared_ptr<ModuleContext>& ToolkitBehaviour::ContextPtr()
{
    if (!_context) {
        engine::Log::Warning("\"" + Name() + "\": a toolkit component outside any module; it gets a context of its own");
        _context = ModuleContext::Create();
    }
    return _context;
}

ModuleContext& ToolkitBehaviour::Context() { return *ContextPtr(); }

bool ToolkitBehaviour::Waits(int milliseconds)
{
    // Waits(1) is true without looking at the context; Waits(0) is true only where the profile
    // sets zeroWaitTakesAFrame.
    return milliseconds > 0 || Context().Profile().helpers.zeroWaitTakesAFrame;
}

} // namespace GameContents::Toolkit
