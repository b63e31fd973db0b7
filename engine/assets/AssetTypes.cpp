#include "engine/assets/AssetTypes.h"

#include "engine/assets/DataAssets.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneDocument.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/net/AssetBundle.h"
#if VELMORA_NET_WITH_RENDER
#include "engine/render/Texture2D.h"
#endif

#include <map>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

struct Tables {
    std::mutex mutex;
    std::map<std::type_index, AssetTypes::Decoder> decoders;
    std::map<std::string, AssetTypes::DataAssetType> dataByName;
    std::unordered_map<const void*, std::pair<std::weak_ptr<void>, std::string>> keys;
};

std::string TextOf(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

void RegisterBuiltIns(Tables& t);

Tables& Get()
{
    static Tables* tables = [] {
        auto* t = new Tables();
        RegisterBuiltIns(*t);
        return t;
    }();
    return *tables;
}

void AddDecoder(Tables& t, std::type_index type, AssetTypes::Decoder decoder)
{
    t.decoders[type] = decoder;
    // Bundles load every type that has a decoder.
    AssetBundle::RegisterLoaderOfType(type, [type](AssetBundle& bundle, const std::string& entry) -> std::shared_ptr<void> {
        auto bytes = bundle.ReadBytes(entry);
        if (!bytes) return nullptr;
        std::string error;
        auto asset = AssetTypes::Decode(type, *bytes, entry, error);
        if (!asset) Log::Error("AssetBundle \"" + bundle.GetName() + "\": " + entry + ": " + error);
        return asset;
    });
}

void RegisterBuiltIns(Tables& t)
{
    AddDecoder(t, typeid(TextAsset), [](const std::vector<uint8_t>& bytes, const std::string& name, std::string&) {
        auto slash = name.find_last_of('/');
        std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
        base = base.substr(0, base.find('.'));
        return std::static_pointer_cast<void>(std::make_shared<TextAsset>(base, bytes));
    });
    AddDecoder(t, typeid(SceneDocument), [](const std::vector<uint8_t>& bytes, const std::string& name, std::string& error) {
        return std::static_pointer_cast<void>(SceneDocument::Parse(TextOf(bytes), &error, name));
    });
#if VELMORA_NET_WITH_RENDER
    AddDecoder(t, typeid(Texture2D), [](const std::vector<uint8_t>& bytes, const std::string& name, std::string& error) {
        auto texture = std::make_shared<Texture2D>(2, 2);
        if (!texture->LoadImage(bytes)) {
            error = "\"" + name + "\" is not a picture";
            return std::shared_ptr<void>();
        }
        auto slash = name.find_last_of('/');
        std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
        texture->SetName(base.substr(0, base.find('.')));
        return std::static_pointer_cast<void>(texture);
    });
#endif
    AddDecoder(t, typeid(Prefab), [](const std::vector<uint8_t>& bytes, const std::string& name, std::string& error) {
        return std::static_pointer_cast<void>(Prefab::Parse(TextOf(bytes), &error, name));
    });
}

} // namespace

void AssetTypes::RegisterDecoderOfType(std::type_index type, Decoder decoder)
{
    auto& t = Get();
    std::lock_guard lock(t.mutex);
    AddDecoder(t, type, std::move(decoder));
}

bool AssetTypes::HasDecoder(std::type_index type)
{
    auto& t = Get();
    std::lock_guard lock(t.mutex);
    return t.decoders.count(type) != 0;
}

std::shared_ptr<void> AssetTypes::Decode(std::type_index type, const std::vector<uint8_t>& bytes, const std::string& name,
                                         std::string& error)
{
    Decoder decoder;
    {
        auto& t = Get();
        std::lock_guard lock(t.mutex);
        if (auto it = t.decoders.find(type); it != t.decoders.end()) decoder = it->second;
    }
    if (!decoder) {
        error = std::string("no decoder for the asset type ") + type.name();
        return nullptr;
    }
    auto asset = decoder(bytes, name, error);
    if (!asset && error.empty()) error = "cannot decode " + name;
    return asset;
}

void AssetTypes::RegisterDataAssetType(const std::string& typeName, std::type_index type, DataAssetFactory factory,
                                       DataAssetFields fields)
{
    auto& t = Get();
    std::lock_guard lock(t.mutex);
    t.dataByName.insert_or_assign(typeName, DataAssetType{typeName, type, factory, fields});
    AddDecoder(t, type, [type](const std::vector<uint8_t>& bytes, const std::string&, std::string& error) -> std::shared_ptr<void> {
        std::type_index made = typeid(void);
        auto asset = DataAssets::Parse(TextOf(bytes), &made, &error);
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
    t.keys[asset.get()] = {asset, key};
}

std::string AssetTypes::KeyOf(const void* asset)
{
    auto& t = Get();
    std::lock_guard lock(t.mutex);
    auto it = t.keys.find(asset);
    if (it == t.keys.end() || it->second.first.expired()) return {};
    return it->second.second;
}

} // namespace engine
