#pragma once
#include <string>

namespace Velmora {

// The user data store. So far its reset, which the developer tools use, and the current room.
class SaveUserData {
public:
    static constexpr const char* LocalDataFile = "localdata";
    static constexpr const char* UserDataFile = "userdata";

    virtual ~SaveUserData() = default;
    // Deletes the two saved user data files in the persistent data folder where they exist.
    virtual void ClearAll();

    // The room or sub-category the next game is filed under; in memory only.
    const std::string& CurrentRoomId() const { return _currentRoomId; }
    void SetCurrentRoomId(std::string roomId) { _currentRoomId = std::move(roomId); }

private:
    std::string _currentRoomId;
};

} // namespace Velmora
