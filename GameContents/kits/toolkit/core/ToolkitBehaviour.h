#pragma once
#include "engine/core/Behaviour.h"

#include <memory>

namespace GameContents::Toolkit {

class ModuleContext;

// Base of every kit component: it knows the module it belongs to. Components made through the
// registry or ModuleContext::Add are bound at construction; copies are re-bound by the module
// that made them (ModuleContext::Adopt).
class ToolkitBehaviour : public engine::Behaviour {
public:
    ToolkitBehaviour();
    ~ToolkitBehaviour() override;

    // The module's context. A component made outside any module (added by plain AddComponent)
    // gets a context of its own, with a log line, so it still works alone.
    ModuleContext& Context();
    const std::shared_ptr<ModuleContext>& ContextPtr();
    bool HasContext() const { return bool(_context); }
    // Whether a wait of `milliseconds` in a step or the runner waits at all (see
    // HelperSettings::zeroWaitTakesAFrame).
    bool Waits(int milliseconds);

private:
    friend class ModuleContext;
    std::shared_ptr<ModuleContext> _context;
};

} // namespace GameContents::Toolkit
