#pragma once
// A content catalog for tests, built entry by entry and registered with asset delivery, as the
// content packer writes one: internal ids, resource types, locations and keys by index.
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/ResourceLocator.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine::test {

class TestCatalog {
public:
    // A location of `internalId`, of resource `type`, served by provider number `provider`, with
    // the location's other fields in `more`; its index.
    size_t AddLocation(const std::string& internalId, int provider, const std::string& type,
                       const nlohmann::json& more = nlohmann::json::object())
    {
        _ids.push_back(internalId);
        nlohmann::json location = {{"internalId", _ids.size() - 1}, {"provider", provider}, {"type", TypeIndex(type)}};
        location.update(more);
        _locations.push_back(std::move(location));
        return _locations.size() - 1;
    }
    void AddKey(const std::string& key, size_t location) { _keys.push_back({{"key", key}, {"locations", {location}}}); }
    // Registers the catalog under `locatorId`; false when it does not parse.
    bool Register(const std::string& locatorId, const std::vector<std::string>& providers,
                  const std::string& source) const
    {
        nlohmann::json catalog = {{"m_LocatorId", locatorId}, {"m_InternalIds", _ids}, {"m_ProviderIds", providers},
                                  {"m_ResourceTypes", _types}, {"m_Locations", _locations}, {"m_Keys", _keys}};
        std::string error;
        auto locator = ResourceLocator::Parse(catalog.dump(), source, &error);
        if (locator) AssetDelivery::AddResourceLocator(locator);
        return locator != nullptr;
    }

private:
    size_t TypeIndex(const std::string& type)
    {
        for (size_t i = 0; i < _types.size(); ++i)
            if (_types[i] == type) return i;
        _types.push_back(type);
        return _types.size() - 1;
    }

    nlohmann::json _ids = nlohmann::json::array(), _types = nlohmann::json::array(),
                   _locations = nlohmann::json::array(), _keys = nlohmann::json::array();
};

} // namespace engine::test
