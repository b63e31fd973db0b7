#include "apptoolkit/for_parents/ForParentsData.h"

#include "engine/core/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {
namespace {

using Json = nlohmann::json;

bool SameKeyIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

const Json* ParentsKey(const Json& object, std::string_view key)
{
    if (!object.is_object()) return nullptr;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (SameKeyIgnoringCase(it.key(), key)) return &it.value();
    return nullptr;
}

// Only a string is a value; null or another type counts as missing.
Text ParentsText(const Json& object, std::string_view key)
{
    const Json* value = ParentsKey(object, key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

Text FirstParentsText(const Json& object, std::string_view key, std::string_view otherKey)
{
    Text text = ParentsText(object, key);
    return text ? text : ParentsText(object, otherKey);
}

std::shared_ptr<ImageData> ParentsImage(const Json& object)
{
    return std::make_shared<ImageData>(FirstParentsText(object, "Md5Hash", "md5"), FirstParentsText(object, "ImgPath", "path"));
}

template <class T, class F>
std::optional<std::vector<T>> ParentsArray(const Json& object, std::string_view key, F read)
{
    const Json* array = ParentsKey(object, key);
    if (!array || !array->is_array()) return std::nullopt;
    std::vector<T> items;
    for (const Json& item : *array)
        if (item.is_object()) items.push_back(read(item));
    return items;
}

std::optional<Json> ParseParentsObject(std::string_view text, std::string* error)
{
    if (engine::JsonDepth(text) > engine::kMaxJsonDepth) {
        if (error) *error = "the document is nested too deeply";
        return std::nullopt;
    }
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        if (error) *error = "the document is not a JSON object";
        return std::nullopt;
    }
    return json;
}

} // namespace

std::optional<ForParentsMetaData> ParseMetaData(std::string_view text, std::string* error)
{
    auto json = ParseParentsObject(text, error);
    if (!json) return std::nullopt;
    return ForParentsMetaData{ParentsText(*json, "Md5Hash"), ParentsText(*json, "Domain"), ParentsText(*json, "DataPath")};
}

std::optional<ForParentsData> ParseData(std::string_view text, std::string* error)
{
    auto json = ParseParentsObject(text, error);
    if (!json) return std::nullopt;
    ForParentsData data;
    data.ProductsData = ParentsArray<PromoData>(*json, "ProductsData", [](const Json& item) {
        PromoData promo;
        promo.Title = ParentsText(item, "Title");
        promo.Description = ParentsText(item, "Description");
        promo.ButtonUrl = ParentsText(item, "ButtonUrl");
        promo.ButtonTitle = ParentsText(item, "ButtonTitle");
        promo.ButtonIconPath = ParentsText(item, "ButtonIconPath");
        promo.ButtonIconMd5 = ParentsText(item, "ButtonIconMd5");
        promo.Attachments = ParentsArray<std::shared_ptr<ImageData>>(item, "Attachments", ParentsImage).value_or(ImageList{});
        return promo;
    });
    if (const Json* home = ParentsKey(*json, "HomeData"); home && home->is_object()) {
        HomepageData page;
        page.Image = ParentsImage(*home);
        page.Title = ParentsText(*home, "Title");
        page.Description = ParentsText(*home, "Description");
        data.HomeData = std::move(page);
    }
    data.FaqData = ParentsArray<DropDownData>(*json, "FaqData", [](const Json& item) {
        return DropDownData{ParentsText(item, "Question"), ParentsText(item, "Answer")};
    });
    return data;
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
