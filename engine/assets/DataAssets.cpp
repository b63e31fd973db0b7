/*
 * Turns a JSON document into a registered data-asset object and back. One field function per
 * registered type serves both ways: a reader drives it when parsing, a writer when saving. Parsing
 * refuses bad text first, finds the type by name, makes the object with the type's factory and
 * then fills it; a failure on the way gives null and a message.
 */
#include "engine/assets/DataAssets.h"

#include "engine/core/JsonDepth.h"
#include "engine/assets/AssetTypes.h"
#include "engine/assets/JsonFields.h"

namespace engine {

std::shared_ptr<void> DataAssets::Parse(std::string_view text, std::type_index* type, std::string* error,
                                        IAssetResolver* resolver)
{
    auto fail = [&](const std::string& why) -> std::shared_ptr<void> {
        if (error) *error = "data asset: " + why;
        return nullptr;
    };
    // Runs on the raw text, before the parser builds anything from it.
    if (std::string refused = DocumentRefused(text); !refused.empty()) return fail(refused);
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // line turns into an error.
    auto json = detail::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return fail("not a JSON object");
    auto typeName = json.find("type");
    if (typeName == json.end() || !typeName->is_string()) return fail("needs a \"type\"");
    auto* info = AssetTypes::FindDataAsset(typeName->get<std::string>());
    if (!info) return fail("unknown data-asset type \"" + typeName->get<std::string>() + "\"");
    auto asset = info->factory();
    // "fields" may be missing: the asset then stays as its factory made it.
    if (auto fields = json.find("fields"); fields != json.end()) {
        if (!fields->is_object()) return fail("\"fields\" must be an object");
        detail::FieldReadContext context;
        context.where = info->name;
        IAssetResolver* assets = resolver ? resolver : DefaultAssetResolver();
        context.resolveReference = [](const detail::Json&, ReferenceField&, std::string& why) {
            why = "a data asset cannot point at scene objects";
            return false;
        };
        context.resolveAsset = [assets](const detail::Json& value, AssetField& field, std::string& why) {
            return detail::ResolveAssetKey(value, field, assets, why);
        };
        detail::JsonFieldReader reader(*fields, context);
        info->fields(asset.get(), reader);
        if (context.Failed()) return fail(context.error);
        reader.ReportUnknownKeys(info->name.c_str());
    }
    // Written only on success, so after a failure the caller's value is unchanged.
    if (type) *type = info->type;
    return asset;
}

std::string DataAssets::ToJson(void* asset, std::type_index type)
{
    auto* info = AssetTypes::FindDataAsset(type);
    if (!info || !asset) return {};
    detail::FieldWriteContext context;
    context.writeAsset = [](const std::shared_ptr<void>& a, const AssetField&) -> detail::Json {
        auto key = AssetTypes::KeyOf(a.get());
        // An asset without a key has no name to write, so the field becomes null.
        return key.empty() ? detail::Json(nullptr) : detail::Json{{"asset", key}};
    };
    detail::JsonFieldWriter writer(context);
    info->fields(asset, writer);
    return detail::Json{{"type", info->name}, {"fields", writer.Result()}}.dump(2);
}

} // namespace engine
