/*
 * Loads a JSON file of accounts into the store, hashing their plain passwords on the way.
 * ApplySeed checks the outer shape, opens one transaction and hands the entries to AddAccount in
 * file order; the commit is reached only when none of them threw. Field types are checked by Body
 * as the members are read, and an error from an entry is raised again with the file's path and the
 * entry's index.
 */
#include "tools/devserver/Seed.h"

#include "tools/devserver/Records.h"
#include "tools/devserver/Secrets.h"

#include <fstream>
#include <limits>
#include <sstream>

namespace velmora::devserver {
namespace {

// A profile without a uuid gets a fresh one, so its id differs from one seeded store to the next.
// `stories` is kept as JSON text, "[]" when absent, and its shape is not checked here. A push
// token in the file is not read.
ProfileRow ReadSeedProfile(const Json& json)
{
    Body body(json);
    ProfileRow p;
    p.uuid = body.Text("uuid").value_or(NewUuid());
    p.name = body.Text("name");
    p.birthdate = body.Text("birthdate");
    p.avatar = body.Text("avatar");
    p.currentStoryId = body.Int("currentStoryId").value_or(0);
    if (const Json* stories = body.Member("stories")) p.stories = stories->dump();
    p.packGames = body.Text("packGames");
    return p;
}

void AddAccount(Store& store, const Json& json, const ApiSettings& settings, int64_t nowMs)
{
    Body body(json);
    AccountRow account;
    account.uuid = body.Text("uuid").value_or(NewUuid());
    account.email = body.RequiredText("email");
    if (!IsEmailAddress(account.email)) throw BadRequest("\"email\" is not an e-mail address");
    // Checked before the slow password hash, so seeding a filled store again costs little. The
    // whole entry is skipped, its profiles and devices too: changes made to the account since then
    // stay. An address listed twice in the file keeps its first entry.
    if (store.EmailTaken(account.email)) return;
    account.passwordHash = HashPassword(body.RequiredText("password"), settings.passwordIterations);
    if (const Json* s = body.Member("settings")) {
        Body settingsBody(*s);
        account.newsletter = settingsBody.Bool("emailNewsletterEnabled").value_or(false);
        account.pushNotifications = settingsBody.Bool("pushNotificationsEnabled").value_or(false);
    }
    // Inserted before its profiles and devices, whose rows carry this account's uuid.
    store.InsertAccount(account);
    if (const Json* profiles = body.Member("profiles")) {
        if (!profiles->is_array()) throw BadRequest("\"profiles\" must be a list");
        for (const Json& profile : *profiles) store.InsertProfile(account.uuid, ReadSeedProfile(profile));
    }
    if (const Json* devices = body.Member("devices")) {
        if (!devices->is_array()) throw BadRequest("\"devices\" must be a list");
        for (const Json& deviceJson : *devices) {
            DeviceRow device = ReadDevice(deviceJson);
            // A device that gives no time counts as active at the moment of seeding.
            device.lastActiveAt = deviceJson.value("lastActiveAt", nowMs);
            store.UpsertDevice(account.uuid, device);
        }
    }
}

} // namespace

void ApplySeed(Store& store, const std::string& path, const ApiSettings& settings, int64_t nowMs)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("seed " + path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // The seed is the developer's own file: as many accounts as it lists.
    Json json = ParseBounded(text.str(), std::numeric_limits<size_t>::max());
    // Text that is not JSON ends here as well: a discarded document is no object.
    if (!json.is_object() || !json.contains("accounts") || !json["accounts"].is_array())
        throw std::runtime_error("seed " + path + ": must be a JSON object with a list \"accounts\"");
    Transaction tx(store.Db());
    const Json& accounts = json["accounts"];
    for (size_t i = 0; i < accounts.size(); ++i) {
        try {
            AddAccount(store, accounts[i], settings, nowMs);
        } catch (const std::exception& e) {
            throw std::runtime_error("seed " + path + ": accounts[" + std::to_string(i) + "]: " + e.what());
        }
    }
    tx.Commit();
}

} // namespace velmora::devserver
