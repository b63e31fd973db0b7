#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class IAssetResolver;

// Data assets: objects without a scene (a game's template data, settings, databases) made
// from {"type": "<registered data-asset type>", "fields": {...}}. Fields may name other assets
// by key; they cannot point at scene objects.
class DataAssets {
public:
    // Null (with `error`) for malformed text or an unknown type.
    static std::shared_ptr<void> Parse(std::string_view text, std::type_index* type = nullptr,
                                       std::string* error = nullptr, IAssetResolver* resolver = nullptr);
    // Null also when the document holds another type.
    template <class T>
    static std::shared_ptr<T> Parse(std::string_view text, std::string* error = nullptr,
                                    IAssetResolver* resolver = nullptr)
    {
        std::type_index type = typeid(void);
        auto asset = Parse(text, &type, error, resolver);
        if (!asset) return nullptr;
        if (type != std::type_index(typeid(T))) {
            if (error) *error = "the data asset is of another type";
            return nullptr;
        }
        return std::static_pointer_cast<T>(asset);
    }
    // The document of a registered data asset.
    static std::string ToJson(void* asset, std::type_index type);
    template <class T>
    static std::string ToJson(T& asset)
    {
        return ToJson(&asset, std::type_index(typeid(T)));
    }
};

} // namespace engine
