#pragma once

namespace Velmora {

// Bound app-wide by the installers; its operations come with the part of the app that uses them.
class IUserProgressService {
public:
    virtual ~IUserProgressService() = default;
};

} // namespace Velmora
