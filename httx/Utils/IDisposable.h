#pragma once

namespace Httx::Utils {

// A value that holds something to let go of explicitly when a cache releases it.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Httx::Utils
