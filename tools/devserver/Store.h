#pragma once
// The server's state in SQLite: accounts, devices, sessions, mailed codes, profiles and counts.
// Every query is a prepared statement; the caller holds the lock and the transaction.
#include "tools/devserver/Database.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora::devserver {

struct AccountRow {
    std::string uuid;
    std::string email;
    std::string passwordHash;
    bool newsletter = false;
    bool pushNotifications = false;
};

struct DeviceRow {
    std::string uuid;
    std::optional<std::string> platform, name, appVersion, appBuildNumber, pushToken;
    int64_t lastActiveAt = 0;
};

struct SessionRow {
    std::string accountUuid;
    std::string deviceUuid;
};

struct CodeRow {
    std::string codeHash;
    int64_t expiresAt = 0;
    std::optional<std::string> newEmail;
};

struct ProfileRow {
    std::string uuid;
    std::optional<std::string> name, birthdate, avatar, packGames, pushToken;
    int64_t currentStoryId = 0;
    std::string stories = "[]"; // JSON array of {id, completedGames}
};

// profile uuid -> section -> game id -> count
using StatsMap = std::map<std::string, std::map<std::string, std::map<std::string, int64_t>>>;

class Store {
public:
    explicit Store(const std::string& path) : _db(path) {}
    Database& Db() { return _db; }

    std::optional<AccountRow> AccountByEmail(const std::string& email);
    std::optional<AccountRow> AccountByUuid(const std::string& uuid);
    // Whether another account than `exceptUuid` uses the address (letter case ignored).
    bool EmailTaken(const std::string& email, const std::string& exceptUuid = {});
    void InsertAccount(const AccountRow& account);
    int64_t AccountCount();
    void SetPasswordHash(const std::string& uuid, const std::string& hash);
    void SetEmail(const std::string& uuid, const std::string& email);
    void SetSettings(const std::string& uuid, bool newsletter, bool pushNotifications);
    void DeleteAccount(const std::string& uuid);

    std::vector<DeviceRow> Devices(const std::string& accountUuid);
    bool HasDevice(const std::string& accountUuid, const std::string& deviceUuid);
    void UpsertDevice(const std::string& accountUuid, const DeviceRow& device);
    void TouchDevice(const std::string& accountUuid, const std::string& deviceUuid, int64_t now);
    // Also ends the device's sessions; false when the account has no such device.
    bool DeleteDevice(const std::string& accountUuid, const std::string& deviceUuid);

    std::optional<SessionRow> SessionByTokenHash(const std::string& tokenHash);
    // One session per device: a new sign-in replaces the device's earlier token.
    void ReplaceSession(const std::string& accountUuid, const std::string& deviceUuid, const std::string& tokenHash);

    std::optional<CodeRow> Code(const std::string& purpose, const std::string& accountUuid);
    void PutCode(const std::string& purpose, const std::string& accountUuid, const CodeRow& code);
    void DeleteCode(const std::string& purpose, const std::string& accountUuid);

    std::vector<ProfileRow> Profiles(const std::string& accountUuid);
    std::optional<ProfileRow> Profile(const std::string& accountUuid, const std::string& profileUuid);
    int64_t ProfileCount(const std::string& accountUuid);
    void InsertProfile(const std::string& accountUuid, const ProfileRow& profile);
    void UpdateProfile(const ProfileRow& profile);
    void DeleteProfile(const std::string& profileUuid);

    void AddToStat(const std::string& profileUuid, const std::string& section, const std::string& gameId, int64_t count);
    StatsMap Stats(const std::string& accountUuid);
    // How many games the profile's section counts.
    size_t StatGames(const std::string& profileUuid, const std::string& section);

private:
    Database _db;
};

} // namespace velmora::devserver
