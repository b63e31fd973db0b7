#pragma once

namespace engine::di {

class Container;

// Field injection. The container calls Inject once on:
//   - every component of a scene when its scene context runs (the whole object tree,
//     inactive objects included), before the components wake when the scene builder runs it;
//   - objects it creates itself, right after construction;
//   - anything passed to Inject, InjectSceneObject or QueueForInject (objects made at run time).
// The implementation takes what it needs, e.g. `_settings = container.Resolve<AppSettings>();`
// or TryResolve for something that may be absent.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void Inject(Container& container) = 0;
};

} // namespace engine::di
