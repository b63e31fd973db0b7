/*
 * Turns a bundle manifest into JSON and back, and answers dependency questions about it. Parse and
 * Add both fill one map keyed by bundle name, and the look-ups and ToJson read that map, so names
 * come out in sorted order. A bundle without an entry gives a default hash or an empty list, which
 * lets GetAllDependencies walk through names the manifest does not list.
 */
#include "engine/net/AssetBundleManifest.h"

#include "engine/core/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <set>

namespace engine {

std::optional<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text)
{
    if (!JsonDepthWithin(text)) return std::nullopt;
    // With exceptions turned off, bad syntax comes back as a discarded value, which the next line
    // turns into nothing.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    auto bundles = json.find("bundles");
    if (bundles == json.end() || !bundles->is_object()) return std::nullopt;
    AssetBundleManifest manifest;
    for (auto& [name, entry] : bundles->items()) {
        if (!entry.is_object()) return std::nullopt;
        Entry e;
        // A missing or non-string hash leaves the default one in place, while a "dependencies"
        // value that is not an array rejects the whole manifest.
        if (auto h = entry.find("hash"); h != entry.end() && h->is_string()) e.hash = Hash128::Parse(h->get<std::string>());
        if (auto d = entry.find("dependencies"); d != entry.end()) {
            if (!d->is_array()) return std::nullopt;
            for (auto& dep : *d)
                if (dep.is_string()) e.dependencies.push_back(dep.get<std::string>());
        }
        manifest._bundles[name] = std::move(e);
    }
    return manifest;
}

std::string AssetBundleManifest::ToJson() const
{
    nlohmann::json bundles = nlohmann::json::object();
    for (auto& [name, e] : _bundles) bundles[name] = {{"hash", e.hash.ToString()}, {"dependencies", e.dependencies}};
    return nlohmann::json{{"bundles", bundles}}.dump(2);
}

void AssetBundleManifest::Add(std::string bundle, Hash128 hash, std::vector<std::string> dependencies)
{
    _bundles[std::move(bundle)] = Entry{hash, std::move(dependencies)};
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const
{
    std::vector<std::string> names;
    for (auto& [name, e] : _bundles) names.push_back(name);
    return names;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(const std::string& bundle) const
{
    auto it = _bundles.find(bundle);
    return it == _bundles.end() ? Hash128() : it->second.hash;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const
{
    auto it = _bundles.find(bundle);
    return it == _bundles.end() ? std::vector<std::string>{} : it->second.dependencies;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const
{
    std::vector<std::string> out;
    // The starting bundle counts as seen, so a cycle leading back to it does not list it as its
    // own dependency.
    std::set<std::string> seen{bundle};
    std::vector<std::string> stack = GetDirectDependencies(bundle);
    // The stack is popped from the back, so lists go on reversed to keep their written order. If A
    // needs [B, C] and B needs [D], the result for A is B, D, C.
    std::reverse(stack.begin(), stack.end());
    while (!stack.empty()) {
        auto name = stack.back();
        stack.pop_back();
        if (!seen.insert(name).second) continue;
        out.push_back(name);
        auto deps = GetDirectDependencies(name);
        for (auto it = deps.rbegin(); it != deps.rend(); ++it) stack.push_back(*it);
    }
    return out;
}

} // namespace engine
