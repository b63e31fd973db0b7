#pragma once

namespace Velmora::Performance {

// Renders each mini-game at its own scale on devices that need it.
class IGamesResolutionService {
public:
    virtual ~IGamesResolutionService() = default;
};

} // namespace Velmora::Performance
