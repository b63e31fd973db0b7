#pragma once
#include "engine/core/FieldVisitor.h"
#include "engine/core/SceneObject.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class SceneObject;
class Transform;

// Finds assets named in documents ({"asset": "<key>"}) by key and type.
class IAssetResolver {
public:
    virtual ~IAssetResolver() = default;
    // Null with `error` set when there is none.
    virtual std::shared_ptr<void> ResolveAsset(const std::string& key, std::type_index type, std::string& error) = 0;
};

// AssetDelivery first (assets of the loaded content catalogs), then the packed resources.
IAssetResolver* DefaultAssetResolver();

// Process-wide tables of the asset layer: how bytes become assets of a type (the engine's
// AssetDecoders, used by bundles, packed resources and asset delivery) and the data-asset
// types documents name. Before first use, every concern the asset layer links registers its
// asset types: texts, scene documents and prefabs here; textures, sprites, fonts and skeleton
// atlases (RegisterRenderAssets); skeleton data, animator controllers and animation clips
// (RegisterAnimAssets); audio clips (RegisterAudioAssets). Component and transform types live
// in engine::Registry.
class AssetTypes {
public:
    using Decoder =
        std::function<std::shared_ptr<void>(const std::vector<uint8_t>& bytes, const std::string& name, std::string& error)>;

    template <class T>
    static void RegisterDecoder(
        std::function<std::shared_ptr<T>(const std::vector<uint8_t>& bytes, const std::string& name, std::string& error)>
            decoder)
    {
        RegisterDecoderOfType(std::type_index(typeid(T)),
                              [decoder = std::move(decoder)](const std::vector<uint8_t>& bytes, const std::string& name,
                                                             std::string& error) -> std::shared_ptr<void> {
                                  return decoder(bytes, name, error);
                              });
    }
    // Also makes bundles load the type (AssetBundle::LoadAsset<T>). For decoders that load
    // other assets or want a catalog name and file endings, use AssetDecoders::Register.
    static void RegisterDecoderOfType(std::type_index type, Decoder decoder);
    // Makes sure the built-in types are registered (every other member does so too).
    static void EnsureBuiltIns();
    static bool HasDecoder(std::type_index type);
    // Null with `error` set when no decoder is registered or it fails.
    static std::shared_ptr<void> Decode(std::type_index type, const std::vector<uint8_t>& bytes, const std::string& name,
                                        std::string& error);

    // A data asset: a component-less object with Fields, made from a document
    // {"type": "<typeName>", "fields": {...}}.
    template <class T>
        requires HasFields<T>
    static void RegisterDataAsset(const std::string& typeName)
    {
        RegisterDataAssetType(
            typeName, std::type_index(typeid(T)), [] { return std::static_pointer_cast<void>(std::make_shared<T>()); },
            [](void* asset, FieldVisitor& v) { static_cast<T*>(asset)->Fields(v); });
    }
    using DataAssetFactory = std::shared_ptr<void> (*)();
    using DataAssetFields = void (*)(void* asset, FieldVisitor& visitor);
    static void RegisterDataAssetType(const std::string& typeName, std::type_index type, DataAssetFactory factory,
                                      DataAssetFields fields);
    struct DataAssetType {
        std::string name;
        std::type_index type;
        DataAssetFactory factory;
        DataAssetFields fields;
    };
    static const DataAssetType* FindDataAsset(const std::string& typeName);
    static const DataAssetType* FindDataAsset(std::type_index type);

    // Keys of assets loaded by key, so documents written later can name them.
    static void RememberKey(const std::shared_ptr<void>& asset, const std::string& key);
    // Empty when unknown.
    static std::string KeyOf(const void* asset);
};

} // namespace engine
