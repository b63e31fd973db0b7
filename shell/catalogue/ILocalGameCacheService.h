#pragma once

namespace Velmora {

// Bound app-wide by the installers; its operations come with the part of the app that uses them.
class ILocalGameCacheService {
public:
    virtual ~ILocalGameCacheService() = default;
};

} // namespace Velmora
