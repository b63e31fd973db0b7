/*
 * Holds one table of decoders by asset type, guarded by a mutex, and turns bytes into assets
 * through it. Lookups copy entries out under the lock, so callers never hold a reference into the
 * table. Decode reports failure as a null asset with an error text.
 */
#include "engine/core/AssetDecoders.h"

#include <map>
#include <mutex>

namespace engine {

namespace {
struct Table {
    std::mutex mutex;
    std::map<std::type_index, AssetDecoders::Type> types;
};
Table& Get()
{
    static Table* table = new Table(); // outlives every static that decodes at exit
    return *table;
}
} // namespace

std::string AssetSource::BaseName() const
{
    // Cuts at the last slash, then at the first dot: "Game/hero.atlas.json" gives
    // "hero.atlas.json", then "hero". A name without a dot is kept whole.
    auto slash = name.find_last_of('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    return base.substr(0, base.find('.'));
}

void AssetDecoders::Register(std::type_index type, std::string name, std::vector<std::string> extensions, Decoder decoder)
{
    auto& t = Get();
    std::lock_guard lock(t.mutex);
    t.types.insert_or_assign(type, Type{type, std::move(name), std::move(extensions), std::move(decoder)});
}

bool AssetDecoders::Find(std::type_index type, Type* out)
{
    auto& t = Get();
    std::lock_guard lock(t.mutex);
    auto it = t.types.find(type);
    if (it == t.types.end()) return false;
    if (out) *out = it->second;
    return true;
}

bool AssetDecoders::FindByName(const std::string& name, Type* out)
{
    auto& t = Get();
    std::lock_guard lock(t.mutex);
    // The table is keyed by type, so a name is found by walking all entries.
    for (auto& [type, entry] : t.types)
        if (entry.name == name) {
            if (out) *out = entry;
            return true;
        }
    return false;
}

std::shared_ptr<void> AssetDecoders::Decode(std::type_index type, const std::vector<uint8_t>& bytes,
                                            const AssetSource& source, std::string& error)
{
    // Copied out so the lock is released before decoding: a decoder may load further assets
    // through its source and come back here, and the mutex cannot be locked twice by one thread.
    Decoder decoder;
    {
        auto& t = Get();
        std::lock_guard lock(t.mutex);
        if (auto it = t.types.find(type); it != t.types.end()) decoder = it->second.decoder;
    }
    if (!decoder) {
        error = std::string("no decoder for the asset type ") + type.name();
        return nullptr;
    }
    // Decoders meet outside bytes: a throw (a JSON library's, a bad_alloc on a huge size) is a
    // failed load, never a crash.
    std::shared_ptr<void> asset;
    try {
        asset = decoder(bytes, source, error);
    } catch (const std::exception& e) {
        error = source.name + ": " + e.what();
        return nullptr;
    }
    if (!asset && error.empty()) error = "cannot decode " + source.name;
    return asset;
}

} // namespace engine
