// The checksum list on its own: it is text from the content server, read (and fuzzed) apart
// from the manager's downloading.
#include "apptoolkit/legacy/AssetBundleManager.h"
#include "engine/core/JsonDepth.h"

#include <nlohmann/json.hpp>

namespace KernUtils {

bool AssetBundleManager::ParseChecksums(const std::string& text, std::vector<Data>& out)
{
    out.clear();
    if (!engine::JsonDepthWithin(text)) return false;
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_array()) return false;
    for (const auto& entry : json) {
        if (!entry.is_object()) return false;
        auto name = entry.find("name");
        auto crc = entry.find("crc");
        if (name == entry.end() || !name->is_string() || crc == entry.end() || !crc->is_string()) return false;
        out.emplace_back(name->get<std::string>(), crc->get<std::string>());
    }
    return true;
}

} // namespace KernUtils
