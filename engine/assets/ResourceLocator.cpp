/*
 * Turns the JSON text of a content catalog into a list of keys with shared locations, and answers
 * lookups from it. Parse reads the text lists first, then the locations that index into them, then
 * the keys that index into the locations, so each index is checked against a list of known size.
 * Dependencies are gathered as indices and linked after a cycle check. A failure at any step
 * returns null and drops what was built, so a caller gets a whole catalog or none.
 */
#include "engine/assets/ResourceLocator.h"

#include "engine/core/JsonDepth.h"
#include "engine/core/JsonInteger.h"
#include "engine/assets/AssetDelivery.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace engine {

using Json = nlohmann::json;

namespace {

// A location on a dependency cycle, or none. Walks with a stack of its own (catalogs are
// untrusted and may be deep).
std::optional<size_t> FirstInCycle(const std::vector<std::vector<size_t>>& deps)
{
    // OnPath marks locations whose dependencies are still being walked, and Done those fully
    // explored. Meeting a Done one again is no cycle: if 0 needs 1 and 2, and both need 3, then 3
    // is Done when 2 reaches it.
    enum Mark : char { Unseen, OnPath, Done };
    std::vector<Mark> mark(deps.size(), Unseen);
    // Each location is tried as a start because some may not be reachable from the first. Marks
    // carry over between starts, so each dependency is followed once.
    for (size_t start = 0; start < deps.size(); ++start) {
        if (mark[start] != Unseen) continue;
        std::vector<std::pair<size_t, size_t>> path{{start, 0}}; // location, next dependency
        mark[start] = OnPath;
        while (!path.empty()) {
            auto& [at, next] = path.back();
            if (next == deps[at].size()) {
                mark[at] = Done;
                path.pop_back();
                continue;
            }
            // The index is copied out and the counter advanced before the push below, which may
            // reallocate the path and invalidate both references.
            size_t to = deps[at][next++];
            // With 0 needing 1, 1 needing 2 and 2 needing 1, the path is 0, 1, 2 when 1 turns up
            // again, so 1 is returned. The start, 0, is not on the cycle.
            if (mark[to] == OnPath) return to;
            if (mark[to] == Unseen) {
                mark[to] = OnPath;
                path.push_back({to, 0});
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<ResourceLocator> ResourceLocator::Parse(std::string_view text, const std::string& fallbackId,
                                                       std::string* error)
{
    auto fail = [&](const std::string& why) -> std::shared_ptr<ResourceLocator> {
        if (error) *error = "content catalog " + fallbackId + ": " + why;
        return nullptr;
    };
    if (std::string refused = DocumentRefused(text); !refused.empty()) return fail(refused);
    // With exceptions turned off, a syntax error comes back as a discarded value, tested on the
    // next line.
    auto json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    // A missing list counts as empty and succeeds; only a wrong type fails. The index checks then
    // refuse whatever points into an empty list.
    auto strings = [&](const char* key, std::vector<std::string>& out) {
        auto it = json.find(key);
        if (it == json.end()) return true;
        if (!it->is_array()) return false;
        for (auto& s : *it) {
            if (!s.is_string()) return false;
            out.push_back(s.get<std::string>());
        }
        return true;
    };
    auto locator = std::make_shared<ResourceLocator>();
    std::vector<std::string> providers, types;
    if (!strings("m_InternalIds", locator->_internalIds)) return fail("\"m_InternalIds\" must be an array of texts");
    if (!strings("m_ProviderIds", providers) || !strings("m_ResourceTypes", types))
        return fail("\"m_ProviderIds\" and \"m_ResourceTypes\" must be arrays of texts");
    locator->_id = fallbackId;
    if (auto id = json.find("m_LocatorId"); id != json.end()) {
        if (!id->is_string()) return fail("\"m_LocatorId\" must be a text");
        locator->_id = id->get<std::string>();
    }

    auto locs = json.find("m_Locations");
    if (locs == json.end() || !locs->is_array()) return fail("\"m_Locations\" must be an array");
    std::vector<std::shared_ptr<ResourceLocation>> all;
    std::vector<std::vector<size_t>> deps;
    // Accepts whole numbers below the limit: with 3 entries, 0 to 2 pass, while 3, -1 and 1.0 are
    // refused. A missing key also fails, so callers with an optional field test for it first.
    auto index = [](const Json& o, const char* key, size_t limit, size_t& out) {
        auto it = o.find(key);
        if (it == o.end()) return false;
        if (!it->is_number_unsigned() || it->get<size_t>() >= limit) return false;
        out = it->get<size_t>();
        return true;
    };
    for (size_t i = 0; i < locs->size(); ++i) {
        const Json& l = (*locs)[i];
        std::string where = "location " + std::to_string(i);
        if (!l.is_object()) return fail(where + " is not an object");
        size_t id = 0, provider = 0, type = 0;
        if (!index(l, "internalId", locator->_internalIds.size(), id)) return fail(where + ": bad \"internalId\"");
        auto loc = std::make_shared<ResourceLocation>();
        // The placeholders are filled in on the location's copy; the list in the locator keeps the
        // text as the catalog wrote it.
        loc->InternalId = AssetDelivery::EvaluateString(locator->_internalIds[id]);
        if (l.contains("provider")) {
            if (!index(l, "provider", providers.size(), provider)) return fail(where + ": bad \"provider\"");
            loc->ProviderId = providers[provider];
        }
        if (l.contains("type")) {
            if (!index(l, "type", types.size(), type)) return fail(where + ": bad \"type\"");
            loc->ResourceType = types[type];
        }
        if (auto k = l.find("primaryKey"); k != l.end()) {
            if (!k->is_string()) return fail(where + ": bad \"primaryKey\"");
            loc->PrimaryKey = k->get<std::string>();
        } else {
            // Falls back to the id after its placeholders are filled in, not to the raw catalog
            // text.
            loc->PrimaryKey = loc->InternalId;
        }
        std::vector<size_t> d;
        if (auto dl = l.find("dependencies"); dl != l.end()) {
            if (!dl->is_array()) return fail(where + ": \"dependencies\" must be an array");
            for (auto& x : *dl) {
                // The limit is the full number of locations, so location 0 may name location 5
                // before that one has been read. Naming itself is refused here, longer loops by
                // the cycle check.
                if (!x.is_number_unsigned() || x.get<size_t>() >= locs->size() || x.get<size_t>() == i)
                    return fail(where + ": bad dependency");
                d.push_back(x.get<size_t>());
            }
        }
        if (auto data = l.find("data"); data != l.end() && !data->is_null()) {
            if (!data->is_object()) return fail(where + ": \"data\" must be an object");
            auto options = std::make_shared<AssetBundleRequestOptions>();
            // The value call returns the default for a missing key but throws when the key holds
            // another type, such as a number for the name. The catch turns that into an ordinary
            // failure.
            try {
                options->BundleName = data->value("bundleName", std::string());
                options->Hash = data->value("hash", std::string());
            } catch (const Json::exception&) {
                return fail(where + ": bad bundle data");
            }
            // A checksum and a size are whole numbers of their own range; anything else would
            // convert into some other number (or none defined at all).
            auto crc = JsonIntegerMember<uint32_t>(*data, "crc", 0);
            if (!crc) return fail(where + ": \"crc\" must be a whole number from 0 to 4294967295, not " + data->at("crc").dump());
            auto size = JsonIntegerMember<int64_t>(*data, "bundleSize", 0);
            // The signed type lets a negative number through the conversion, so the sign is tested
            // separately.
            if (!size || *size < 0)
                return fail(where + ": \"bundleSize\" must be a whole number of bytes, not " + data->at("bundleSize").dump());
            options->Crc = *crc;
            options->BundleSize = *size;
            loc->Data = std::move(options);
        }
        // Both lists grow once per location and failures leave the function, so position i in each
        // is location i of the catalog.
        all.push_back(std::move(loc));
        deps.push_back(std::move(d));
    }
    // Locations own their dependencies: a cycle would own itself and never be freed (and has
    // no order to load in).
    if (auto at = FirstInCycle(deps)) return fail("location " + std::to_string(*at) + ": dependencies form a cycle");
    // Runs when every location exists, so forward references resolve. Two assets that need the
    // same bundle share one location object.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t d : deps[i]) all[i]->Dependencies.push_back(all[d]);

    auto keys = json.find("m_Keys");
    if (keys == json.end() || !keys->is_array()) return fail("\"m_Keys\" must be an array");
    for (auto& k : *keys) {
        if (!k.is_object() || !k.contains("key") || !k["key"].is_string() || !k.contains("locations") ||
            !k["locations"].is_array())
            return fail("a key entry needs \"key\" and \"locations\"");
        // Entries keep catalog order, and a key that appears twice is stored twice, not merged.
        Entry entry{k["key"].get<std::string>(), {}};
        for (auto& x : k["locations"]) {
            if (!x.is_number_unsigned() || x.get<size_t>() >= all.size()) return fail("key \"" + entry.first + "\": bad location");
            // The entry shares the location object, so a location listed under several keys is the
            // same one each time.
            entry.second.push_back(all[x.get<size_t>()]);
        }
        locator->_entries.push_back(std::move(entry));
    }
    return locator;
}

// Returns one item per entry in catalog order, so a key with two entries appears twice.
std::vector<std::string> ResourceLocator::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(_entries.size());
    for (auto& [key, locations] : _entries) keys.push_back(key);
    return keys;
}

// Adds to the output list without clearing it, so results from several locators can be gathered in
// one list. The return value tells whether this call added something.
bool ResourceLocator::Locate(const std::string& key, const std::string& typeName,
                             std::vector<std::shared_ptr<ResourceLocation>>& out) const
{
    bool found = false;
    for (auto& [k, locations] : _entries) {
        // The scan goes on after a match because a later entry may have the same key.
        if (k != key) continue;
        for (auto& l : locations)
            if (typeName.empty() || l->ResourceType == typeName) {
                out.push_back(l);
                found = true;
            }
    }
    return found;
}

} // namespace engine
