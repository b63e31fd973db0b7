#pragma once

namespace Velmora {

// Bound by the installers; its operations come with the accounts subsystem.
class IResetPasswordService {
public:
    virtual ~IResetPasswordService() = default;
};

} // namespace Velmora
