/*
 * Turns bytes into assets by registering decoders with AssetDecoders, and keeps two tables of its
 * own: data-asset types by name and asset keys by address. Entry points go through Get(), whose
 * first call registers the built-in decoders, so a lookup or a custom registration finds them in
 * place. Decoding itself is forwarded to AssetDecoders; the tables here serve the data-asset and
 * key lookups and are guarded by one mutex.
 */
#include "engine/assets/AssetTypes.h"

#include "engine/assets/DataAssets.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/AssetDecoders.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#if VELMORA_NET_WITH_RENDER
#include "engine/anim/AnimAssets.h"
#include "engine/render/RenderAssets.h"
#endif

#if VELMORA_ASSETS_WITH_VIDEO
#include "engine/video/VideoAssets.h"
#endif

#include <map>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

struct Tables {
    std::mutex mutex;
    std::map<std::string, AssetTypes::DataAssetType> dataByName;
    // Keyed by the asset's address. The weak pointer tells whether that asset still lives, without
    // keeping it alive.
    std::unordered_map<const void*, std::pair<std::weak_ptr<void>, std::string>> keys;
};

std::string TextOf(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

void RegisterBuiltIns()
{
    AssetDecoders::Register<TextAsset>(
        "TextAsset", {".txt", ".json", ".bytes"},
        [](const std::vector<uint8_t>& bytes, const AssetSource& source, std::string& error) -> std::shared_ptr<TextAsset> {
            // Texts a game reads as documents are bounded like its documents; raw bytes are not.
            const bool text = !source.name.ends_with(".bytes");
            // The size check counts only for text names: at the same excessive size "a.json" fails
            // with the message, while "a.bytes" is still loaded.
            if (std::string large = DocumentTooLarge(bytes.size()); text && !large.empty()) {
                error = large;
                return nullptr;
            }
            return std::make_shared<TextAsset>(source.BaseName(), bytes);
        });
    AssetDecoders::Register<SceneDocument>(
        "Scene", {".kern", ".scene.json"}, [](const std::vector<uint8_t>& bytes, const AssetSource& source, std::string& error) {
            return SceneDocument::Parse(TextOf(bytes), &error, source.name);
        });
    AssetDecoders::Register<Prefab>(
        "Prefab", {".prefab.json", ".prefab"}, [](const std::vector<uint8_t>& bytes, const AssetSource& source, std::string& error) {
            return Prefab::Parse(TextOf(bytes), &error, source.name);
        });
    RegisterAudioAssets();
#if VELMORA_NET_WITH_RENDER
    RegisterRenderAssets();
    RegisterAnimAssets();
#endif
#if VELMORA_ASSETS_WITH_VIDEO
    RegisterVideoAssets();
#endif
}

// Initialization of the local static runs once, even with several threads calling.
// RegisterBuiltIns runs inside it, so what it calls must register through AssetDecoders directly:
// an AssetTypes member that calls Get() would re-enter the unfinished initialization. The tables
// are never freed and so stay usable during process exit.
Tables& Get()
{
    static Tables* tables = [] {
        auto* t = new Tables();
        RegisterBuiltIns();
        return t;
    }();
    return *tables;
}

} // namespace

void AssetTypes::EnsureBuiltIns() { Get(); }

void AssetTypes::RegisterDecoderOfType(std::type_index type, Decoder decoder)
{
    Get();
    // Looks up the present registration first, so replacing a type's decoder carries its name and
    // file endings over instead of blanking them.
    AssetDecoders::Type known{type, {}, {}, {}};
    AssetDecoders::Find(type, &known);
    AssetDecoders::Register(type, known.name, known.extensions,
                            [decoder = std::move(decoder)](const std::vector<uint8_t>& bytes, const AssetSource& source,
                                                           std::string& error) { return decoder(bytes, source.name, error); });
}

bool AssetTypes::HasDecoder(std::type_index type)
{
    Get();
    return AssetDecoders::Find(type);
}

std::shared_ptr<void> AssetTypes::Decode(std::type_index type, const std::vector<uint8_t>& bytes, const std::string& name,
                                         std::string& error)
{
    Get();
    AssetSource source{name, {}};
    return AssetDecoders::Decode(type, bytes, source, error);
}

void AssetTypes::RegisterDataAssetType(const std::string& typeName, std::type_index type, DataAssetFactory factory,
                                       DataAssetFields fields)
{
    auto& t = Get();
    std::lock_guard lock(t.mutex);
    // Registering a name again overwrites its entry in place. Map nodes do not move, so pointers
    // handed out by FindDataAsset survive later registrations.
    t.dataByName.insert_or_assign(typeName, DataAssetType{typeName, type, factory, fields});
    AssetDecoders::Register(type, typeName, {".asset.json", ".asset"},
                            [type](const std::vector<uint8_t>& bytes, const AssetSource&, std::string& error) -> std::shared_ptr<void> {
        std::type_index made = typeid(void);
        auto asset = DataAssets::Parse(TextOf(bytes), &made, &error);
        // The result travels as shared_ptr<void>, which callers cast to the type they asked for. A
        // document naming another registered type must therefore fail here.
        if (asset && made != type) {
            error = "the data asset is of another type";
            return nullptr;
        }
        return asset;
    });
}

const AssetTypes::DataAssetType* AssetTypes::FindDataAsset(const std::string& typeName)
{
    auto& t = Get();
    std::lock_guard lock(t.mutex);
    auto it = t.dataByName.find(typeName);
    return it == t.dataByName.end() ? nullptr : &it->second;
}

const AssetTypes::DataAssetType* AssetTypes::FindDataAsset(std::type_index type)
{
    auto& t = Get();
    std::lock_guard lock(t.mutex);
    // Scans in name order: a type registered as both "Alpha" and "Beta" is found as "Alpha".
    for (auto& [name, d] : t.dataByName)
        if (d.type == type) return &d;
    return nullptr;
}

void AssetTypes::RememberKey(const std::shared_ptr<void>& asset, const std::string& key)
{
    if (!asset) return;
    auto& t = Get();
    std::lock_guard lock(t.mutex);
    // Drop entries of assets that are gone now and then, so the table stays small.
    if (t.keys.size() > 4096)
        std::erase_if(t.keys, [](const auto& entry) { return entry.second.first.expired(); });
    // An asset remembered twice keeps the latest key.
    t.keys[asset.get()] = {asset, key};
}

std::string AssetTypes::KeyOf(const void* asset)
{
    auto& t = Get();
    std::lock_guard lock(t.mutex);
    auto it = t.keys.find(asset);
    // A new object may occupy a dead asset's address; the expiry check keeps it from inheriting
    // the old key.
    if (it == t.keys.end() || it->second.first.expired()) return {};
    return it->second.second;
}

} // namespace engine
