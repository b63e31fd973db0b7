#pragma once

namespace Velmora {

// Bound by the installers; its operations come with the accounts subsystem.
class IRegistrationService {
public:
    virtual ~IRegistrationService() = default;
};

} // namespace Velmora
