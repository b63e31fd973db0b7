#pragma once

namespace Velmora {

// The user data store. So far only its reset, which the developer tools use.
class SaveUserData {
public:
    static constexpr const char* LocalDataFile = "localdata";
    static constexpr const char* UserDataFile = "userdata";

    virtual ~SaveUserData() = default;
    // Deletes the two saved user data files in the persistent data folder where they exist.
    virtual void ClearAll();
};

} // namespace Velmora
