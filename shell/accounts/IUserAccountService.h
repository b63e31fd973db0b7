#pragma once

namespace Velmora {

// Bound by the installers; its operations come with the accounts subsystem.
class IUserAccountService {
public:
    virtual ~IUserAccountService() = default;
};

} // namespace Velmora
