/*
 * Maps the server's rows to and from SQL, one short-lived statement per query on the shared `_db`.
 * Lookups bind their keys, step once and return none when no row matches; lists step until the
 * rows run out. The row readers take columns by position, so they depend on the column order of
 * the SELECT texts they are used with. Some calls run more than one statement and open no
 * transaction themselves, so the caller's transaction is what makes them a single change. Updates
 * and deletes that match no row pass without an error.
 */
#include "tools/devserver/Store.h"

namespace velmora::devserver {
namespace {

// Positions follow kAccountColumns; a column added or moved there must be moved here too, or
// values land in the wrong fields. The two flags are stored as integers, and a nonzero one reads
// as true.
AccountRow ReadAccount(const Statement& s)
{
    return AccountRow{s.Text(0), s.Text(1), s.Text(2), s.Int(3) != 0, s.Int(4) != 0};
}

// Positions follow kProfileColumns. `stories` is read as plain text, unlike the optional columns
// around it, since a ProfileRow holds a JSON array there even when it is empty.
ProfileRow ReadProfile(const Statement& s)
{
    ProfileRow p;
    p.uuid = s.Text(0);
    p.name = s.OptionalText(1);
    p.birthdate = s.OptionalText(2);
    p.avatar = s.OptionalText(3);
    p.currentStoryId = s.Int(4);
    p.stories = s.Text(5);
    p.packGames = s.OptionalText(6);
    p.pushToken = s.OptionalText(7);
    return p;
}

// Positions follow the SELECT in Store::Devices, which has its own column list.
DeviceRow ReadDeviceRow(const Statement& s)
{
    DeviceRow d;
    d.uuid = s.Text(0);
    d.platform = s.OptionalText(1);
    d.name = s.OptionalText(2);
    d.appVersion = s.OptionalText(3);
    d.appBuildNumber = s.OptionalText(4);
    d.pushToken = s.OptionalText(5);
    d.lastActiveAt = s.Int(6);
    return d;
}

// Both texts end in a space so that a WHERE clause can be appended directly.
const char* const kAccountColumns = "SELECT uuid, email, password_hash, newsletter, push_notifications FROM accounts ";
const char* const kProfileColumns =
    "SELECT uuid, name, birthdate, avatar, current_story_id, stories, pack_games, push_token FROM profiles ";

} // namespace

std::optional<AccountRow> Store::AccountByEmail(const std::string& email)
{
    Statement s(_db, (std::string(kAccountColumns) + "WHERE email = ?1").c_str());
    s.Bind(1, email);
    if (!s.Step()) return std::nullopt;
    return ReadAccount(s);
}

std::optional<AccountRow> Store::AccountByUuid(const std::string& uuid)
{
    Statement s(_db, (std::string(kAccountColumns) + "WHERE uuid = ?1").c_str());
    s.Bind(1, uuid);
    if (!s.Step()) return std::nullopt;
    return ReadAccount(s);
}

// Passing an account's own uuid leaves its own row out of the search, so an account that sets the
// address it already has is not told that it is taken.
bool Store::EmailTaken(const std::string& email, const std::string& exceptUuid)
{
    Statement s(_db, "SELECT 1 FROM accounts WHERE email = ?1 AND uuid <> ?2");
    s.Bind(1, email).Bind(2, exceptUuid);
    return s.Step();
}

void Store::InsertAccount(const AccountRow& a)
{
    Statement s(_db,
        "INSERT INTO accounts (uuid, email, password_hash, newsletter, push_notifications) VALUES (?1, ?2, ?3, ?4, ?5)");
    s.Bind(1, a.uuid).Bind(2, a.email).Bind(3, a.passwordHash).Bind(4, int64_t(a.newsletter)).Bind(5, int64_t(a.pushNotifications));
    s.Run();
}

void Store::SetPasswordHash(const std::string& uuid, const std::string& hash)
{
    Statement s(_db, "UPDATE accounts SET password_hash = ?2 WHERE uuid = ?1");
    s.Bind(1, uuid).Bind(2, hash).Run();
}

void Store::SetEmail(const std::string& uuid, const std::string& email)
{
    Statement s(_db, "UPDATE accounts SET email = ?2 WHERE uuid = ?1");
    s.Bind(1, uuid).Bind(2, email).Run();
}

void Store::SetSettings(const std::string& uuid, bool newsletter, bool pushNotifications)
{
    Statement s(_db, "UPDATE accounts SET newsletter = ?2, push_notifications = ?3 WHERE uuid = ?1");
    s.Bind(1, uuid).Bind(2, int64_t(newsletter)).Bind(3, int64_t(pushNotifications)).Run();
}

// Codes name their account in `owner` and are removed by a statement of their own. Without it,
// codes of a deleted account would stay behind.
void Store::DeleteAccount(const std::string& uuid)
{
    Statement codes(_db, "DELETE FROM codes WHERE owner = ?1");
    codes.Bind(1, uuid).Run();
    // Devices, sessions, profiles and their counts go with the account.
    Statement s(_db, "DELETE FROM accounts WHERE uuid = ?1");
    s.Bind(1, uuid).Run();
}

std::vector<DeviceRow> Store::Devices(const std::string& accountUuid)
{
    // Sorted by rowid, the order in which devices were first added. UpsertDevice updates a known
    // device in its row, so signing in again does not move it in the list.
    Statement s(_db,
        "SELECT uuid, platform, name, app_version, app_build_number, push_token, last_active_at FROM devices "
        "WHERE account_uuid = ?1 ORDER BY rowid");
    s.Bind(1, accountUuid);
    std::vector<DeviceRow> out;
    while (s.Step()) out.push_back(ReadDeviceRow(s));
    return out;
}

bool Store::HasDevice(const std::string& accountUuid, const std::string& deviceUuid)
{
    Statement s(_db, "SELECT 1 FROM devices WHERE account_uuid = ?1 AND uuid = ?2");
    s.Bind(1, accountUuid).Bind(2, deviceUuid);
    return s.Step();
}

void Store::UpsertDevice(const std::string& accountUuid, const DeviceRow& d)
{
    // On a known device every field is overwritten, none being merged: a DeviceRow without a push
    // token clears the stored one, and a lastActiveAt left at 0 replaces the stored time. To
    // change the time alone, use TouchDevice.
    Statement s(_db,
        "INSERT INTO devices (account_uuid, uuid, platform, name, app_version, app_build_number, push_token, last_active_at) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) ON CONFLICT (account_uuid, uuid) DO UPDATE SET platform = ?3, name = ?4, "
        "app_version = ?5, app_build_number = ?6, push_token = ?7, last_active_at = ?8");
    s.Bind(1, accountUuid).Bind(2, d.uuid).Bind(3, d.platform).Bind(4, d.name).Bind(5, d.appVersion);
    s.Bind(6, d.appBuildNumber).Bind(7, d.pushToken).Bind(8, d.lastActiveAt);
    s.Run();
}

void Store::TouchDevice(const std::string& accountUuid, const std::string& deviceUuid, int64_t now)
{
    Statement s(_db, "UPDATE devices SET last_active_at = ?3 WHERE account_uuid = ?1 AND uuid = ?2");
    s.Bind(1, accountUuid).Bind(2, deviceUuid).Bind(3, now).Run();
}

bool Store::DeleteDevice(const std::string& accountUuid, const std::string& deviceUuid)
{
    Statement s(_db, "DELETE FROM devices WHERE account_uuid = ?1 AND uuid = ?2");
    s.Bind(1, accountUuid).Bind(2, deviceUuid).Run();
    // Must be read straight after the delete, before another statement changes the count.
    return _db.Changes() > 0;
}

std::optional<SessionRow> Store::SessionByTokenHash(const std::string& tokenHash)
{
    Statement s(_db, "SELECT account_uuid, device_uuid FROM sessions WHERE token_hash = ?1");
    s.Bind(1, tokenHash);
    if (!s.Step()) return std::nullopt;
    return SessionRow{s.Text(0), s.Text(1)};
}

// The old rows go first, so the device's earlier token no longer resolves in SessionByTokenHash
// once the new one is in. Sessions of the account's other devices are not touched. A failure
// between the two statements would leave the device signed out unless the caller's transaction
// undoes the delete.
void Store::ReplaceSession(const std::string& accountUuid, const std::string& deviceUuid, const std::string& tokenHash)
{
    Statement drop(_db, "DELETE FROM sessions WHERE account_uuid = ?1 AND device_uuid = ?2");
    drop.Bind(1, accountUuid).Bind(2, deviceUuid).Run();
    Statement add(_db, "INSERT INTO sessions (token_hash, account_uuid, device_uuid) VALUES (?1, ?2, ?3)");
    add.Bind(1, tokenHash).Bind(2, accountUuid).Bind(3, deviceUuid).Run();
}

// Returns the row whether or not it has expired; the caller has to compare expiresAt with the
// current time. The row holds a hash, so a code typed in must be hashed before it is compared.
std::optional<CodeRow> Store::Code(const std::string& purpose, const std::string& accountUuid)
{
    Statement s(_db, "SELECT code_hash, expires_at, new_email FROM codes WHERE purpose = ?1 AND owner = ?2");
    s.Bind(1, purpose).Bind(2, accountUuid);
    if (!s.Step()) return std::nullopt;
    return CodeRow{s.Text(0), s.Int(1), s.OptionalText(2)};
}

void Store::PutCode(const std::string& purpose, const std::string& accountUuid, const CodeRow& code)
{
    // OR REPLACE removes a row that clashes on a unique key and inserts this one whole. Nothing of
    // the earlier code is merged in, so a newEmail it carried does not survive into a code that
    // has none.
    Statement s(_db,
        "INSERT OR REPLACE INTO codes (purpose, owner, code_hash, expires_at, new_email) VALUES (?1, ?2, ?3, ?4, ?5)");
    s.Bind(1, purpose).Bind(2, accountUuid).Bind(3, code.codeHash).Bind(4, code.expiresAt).Bind(5, code.newEmail).Run();
}

void Store::DeleteCode(const std::string& purpose, const std::string& accountUuid)
{
    Statement s(_db, "DELETE FROM codes WHERE purpose = ?1 AND owner = ?2");
    s.Bind(1, purpose).Bind(2, accountUuid).Run();
}

std::vector<ProfileRow> Store::Profiles(const std::string& accountUuid)
{
    // Sorted by `seq`, which UpdateProfile does not write, so editing a profile keeps its place in
    // the list.
    Statement s(_db, (std::string(kProfileColumns) + "WHERE account_uuid = ?1 ORDER BY seq").c_str());
    s.Bind(1, accountUuid);
    std::vector<ProfileRow> out;
    while (s.Step()) out.push_back(ReadProfile(s));
    return out;
}

// Both ids must match: a profile of another account reads as none. UpdateProfile and DeleteProfile
// go by the profile uuid alone, so this lookup is how a caller can establish that the profile
// belongs to the account before changing it.
std::optional<ProfileRow> Store::Profile(const std::string& accountUuid, const std::string& profileUuid)
{
    Statement s(_db, (std::string(kProfileColumns) + "WHERE account_uuid = ?1 AND uuid = ?2").c_str());
    s.Bind(1, accountUuid).Bind(2, profileUuid);
    if (!s.Step()) return std::nullopt;
    return ReadProfile(s);
}

int64_t Store::AccountCount()
{
    // A count without GROUP BY yields one row even for an empty table, so the result of Step needs
    // no check; ProfileCount relies on the same.
    Statement s(_db, "SELECT count(*) FROM accounts");
    s.Step();
    return s.Int(0);
}

int64_t Store::ProfileCount(const std::string& accountUuid)
{
    Statement s(_db, "SELECT count(*) FROM profiles WHERE account_uuid = ?1");
    s.Bind(1, accountUuid).Step();
    return s.Int(0);
}

void Store::InsertProfile(const std::string& accountUuid, const ProfileRow& p)
{
    Statement s(_db,
        "INSERT INTO profiles (uuid, account_uuid, name, birthdate, avatar, current_story_id, stories, pack_games, push_token) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    s.Bind(1, p.uuid).Bind(2, accountUuid).Bind(3, p.name).Bind(4, p.birthdate).Bind(5, p.avatar);
    s.Bind(6, p.currentStoryId).Bind(7, p.stories).Bind(8, p.packGames).Bind(9, p.pushToken);
    s.Run();
}

// Writes the whole row apart from its owner. Start from a row read by Profile and change fields in
// it: a ProfileRow built anew would reset what it leaves out, such as `stories` to "[]" and the
// push token to none.
void Store::UpdateProfile(const ProfileRow& p)
{
    Statement s(_db,
        "UPDATE profiles SET name = ?2, birthdate = ?3, avatar = ?4, current_story_id = ?5, stories = ?6, pack_games = ?7, "
        "push_token = ?8 WHERE uuid = ?1");
    s.Bind(1, p.uuid).Bind(2, p.name).Bind(3, p.birthdate).Bind(4, p.avatar).Bind(5, p.currentStoryId);
    s.Bind(6, p.stories).Bind(7, p.packGames).Bind(8, p.pushToken);
    s.Run();
}

void Store::DeleteProfile(const std::string& profileUuid)
{
    Statement s(_db, "DELETE FROM profiles WHERE uuid = ?1");
    s.Bind(1, profileUuid).Run();
}

// Adds to the stored count instead of setting it. In the DO UPDATE part the bare `count` is the
// value already stored: a first call with 3 inserts 3, and a second with 2 for the same profile,
// section and game makes it 5. Repeating a call therefore counts twice.
void Store::AddToStat(const std::string& profileUuid, const std::string& section, const std::string& gameId, int64_t count)
{
    Statement s(_db,
        "INSERT INTO stats (profile_uuid, section, game_id, count) VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (profile_uuid, section, game_id) DO UPDATE SET count = count + ?4");
    s.Bind(1, profileUuid).Bind(2, section).Bind(3, gameId).Bind(4, count).Run();
}

StatsMap Store::Stats(const std::string& accountUuid)
{
    StatsMap out;
    // Indexing creates an empty entry, so a profile with no counts yet still appears in the
    // result; the join below yields rows only for profiles that have some.
    for (const ProfileRow& p : Profiles(accountUuid)) out[p.uuid];
    Statement s(_db,
        "SELECT s.profile_uuid, s.section, s.game_id, s.count FROM stats s JOIN profiles p ON p.uuid = s.profile_uuid "
        "WHERE p.account_uuid = ?1");
    s.Bind(1, accountUuid);
    while (s.Step()) out[s.Text(0)][s.Text(1)][s.Text(2)] = s.Int(3);
    return out;
}

// Counts rows, not plays: AddToStat keeps one row per game, so two games with counts of 5 and 1
// give 2. A caller can use it to learn the number of distinct games before adding another.
size_t Store::StatGames(const std::string& profileUuid, const std::string& section)
{
    Statement s(_db, "SELECT COUNT(*) FROM stats WHERE profile_uuid = ?1 AND section = ?2");
    s.Bind(1, profileUuid).Bind(2, section);
    return s.Step() ? size_t(s.Int(0)) : 0;
}

} // namespace velmora::devserver
