#pragma once

namespace Velmora {

// Bound by the installers; its operations come with the accounts subsystem.
class IOnboardingService {
public:
    virtual ~IOnboardingService() = default;
};

} // namespace Velmora
