#pragma once

namespace Velmora {

// Bound by the installers; its operations come with the accounts subsystem.
class ILoginService {
public:
    virtual ~ILoginService() = default;
};

} // namespace Velmora
