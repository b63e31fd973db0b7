#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// Where bytes being decoded came from: a bundle entry or a packed resource. Assets that name
// others (a sprite its texture, an atlas its picture) load them through it, so they come from
// the same place and go with it (a bundle keeps what it loaded until it is unloaded).
struct AssetSource {
    // The entry or file name, with its folder ("Game/hero.atlas.json").
    std::string name;
    // Loads an asset named relative to this one's folder ("hero.png"); null with `error` set.
    std::function<std::shared_ptr<void>(std::type_index type, const std::string& relative, std::string& error)> load;
    // The entry's texture (a Texture2D) already made from these bytes on a worker, for a scene
    // about to be built: a decoder that makes a texture of a picture takes it instead.
    std::shared_ptr<void> textureAhead = {};

    // The name without folder and extensions ("hero").
    std::string BaseName() const;
    template <class T>
    std::shared_ptr<T> Load(const std::string& relative, std::string& error) const
    {
        if (!load) {
            error = "\"" + relative + "\" cannot be loaded from here";
            return nullptr;
        }
        return std::static_pointer_cast<T>(load(std::type_index(typeid(T)), relative, error));
    }
};

// How bytes become an asset of a type: the one table behind bundles (AssetBundle::LoadAsset),
// packed resources (Resources::Load) and asset delivery (loads by key). Each concern registers
// its own types (the renderer textures and sprites, audio its clips...); the asset layer makes
// sure they are registered before its first use (AssetTypes).
class AssetDecoders {
public:
    using Decoder = std::function<std::shared_ptr<void>(const std::vector<uint8_t>& bytes, const AssetSource& source,
                                                        std::string& error)>;
    struct Type {
        std::type_index type;
        // The name content catalogs give the type ("Sprite", "AudioClip").
        std::string name;
        // File endings tried first when a packed resource is found by a path without one
        // (".sprite.json", ".png"), in order.
        std::vector<std::string> extensions;
        Decoder decoder;
    };

    // Registering a type again replaces its entry (registration functions may run twice).
    static void Register(std::type_index type, std::string name, std::vector<std::string> extensions, Decoder decoder);
    template <class T>
    static void Register(std::string name, std::vector<std::string> extensions,
                         std::function<std::shared_ptr<T>(const std::vector<uint8_t>& bytes, const AssetSource& source,
                                                          std::string& error)>
                             decoder)
    {
        Register(std::type_index(typeid(T)), std::move(name), std::move(extensions),
                 [decoder = std::move(decoder)](const std::vector<uint8_t>& bytes, const AssetSource& source,
                                                std::string& error) -> std::shared_ptr<void> {
                     return decoder(bytes, source, error);
                 });
    }
    // Copies the entry of a type into `out`; false when there is none.
    static bool Find(std::type_index type, Type* out = nullptr);
    static bool FindByName(const std::string& name, Type* out = nullptr);
    // Null with `error` set when no decoder is registered or it fails.
    static std::shared_ptr<void> Decode(std::type_index type, const std::vector<uint8_t>& bytes,
                                        const AssetSource& source, std::string& error);
};

} // namespace engine
