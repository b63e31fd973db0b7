#pragma once

namespace engine {

// Something that holds on to a resource (a subscription, a service's hooks) until it is
// disposed. Disposing twice must be harmless.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace engine
