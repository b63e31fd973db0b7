#pragma once
#include "engine/assets/ResourceLocation.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A loaded content catalog: keys (in catalog order) to the locations they name.
//
// Catalog JSON:
//   {"m_LocatorId": "<id>", "m_InternalIds": ["<id with {Placeholders}>", ...],
//    "m_ProviderIds": [...], "m_ResourceTypes": [...],
//    "m_Locations": [{"internalId": i, "provider": p, "type": t, "primaryKey": "<key>",
//                     "dependencies": [location indices],
//                     "data": {"bundleName": "...", "hash": "...", "crc": n, "bundleSize": n}}],
//    "m_Keys": [{"key": "<key>", "locations": [location indices]}]}
class ResourceLocator {
public:
    using Entry = std::pair<std::string, std::vector<std::shared_ptr<ResourceLocation>>>;

    // Null (with `error`) for a malformed catalog. `evaluate` fills placeholders of ids.
    static std::shared_ptr<ResourceLocator> Parse(std::string_view json, const std::string& fallbackId,
                                                  std::string* error = nullptr);

    const std::string& LocatorId() const { return _id; }
    // Every key, in catalog order.
    std::vector<std::string> Keys() const;
    // The catalog's location map, in key order.
    const std::vector<Entry>& Locations() const { return _entries; }
    // The internal ids as the catalog holds them (placeholders unfilled).
    const std::vector<std::string>& InternalIds() const { return _internalIds; }
    // Locations of `key`; with a type name, only locations of that type. False when none.
    bool Locate(const std::string& key, const std::string& typeName,
                std::vector<std::shared_ptr<ResourceLocation>>& out) const;
    bool Locate(const std::string& key, std::vector<std::shared_ptr<ResourceLocation>>& out) const
    {
        return Locate(key, std::string(), out);
    }

private:
    std::string _id;
    std::vector<std::string> _internalIds;
    std::vector<Entry> _entries;
};

} // namespace engine
