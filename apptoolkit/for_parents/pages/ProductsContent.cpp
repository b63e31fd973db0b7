#include "apptoolkit/for_parents/pages/ProductsContent.h"

#include "engine/core/Log.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

std::vector<std::shared_ptr<engine::Texture2D>> PromoBlockContent::GetGalleryContent() const
{
    std::vector<std::shared_ptr<engine::Texture2D>> pictures;
    for (const auto& image : Gallery) pictures.push_back(image ? image->Texture() : nullptr);
    return pictures;
}

void PromoBlockContent::FillFrom(const PromoData& promo)
{
    Heading = promo.Title.value_or("");
    Paragraph = promo.Description.value_or("");
    ButtonName = promo.ButtonTitle.value_or("");
    ButtonClickUrl = promo.ButtonUrl.value_or("");
    Gallery = promo.Attachments;
    ButtonIconData = promo.ButtonImgData;
    ButtonIconData->Md5Hash = promo.ButtonIconMd5;
    ButtonIconData->ImgPath = promo.ButtonIconPath;
}

void ProductsContent::SetPageContent(const ForParentsData& data)
{
    if (!data.ProductsData) return;
    const auto& products = *data.ProductsData;
    engine::Log::Info("Promos [" + std::to_string(Promos.size()) + "]  data [ForParentsData]");
    engine::Log::Info("data.ProductsData [ProductsData]  data.ProductsData.Count [" + std::to_string(products.size()) + "]");
    if (Promos.size() > products.size()) Promos.resize(products.size());
    for (size_t i = 0; i < products.size(); ++i) {
        if (Promos.size() <= i) Promos.emplace_back();
        engine::Log::Info("Promos[" + std::to_string(i) + "] [PromoBlockContent]  data.ProductsData[" + std::to_string(i) +
                          "] [PromoData]");
        Promos[i].FillFrom(products[i]);
        if (Promos[i].Heading.empty()) engine::Log::Error("Promos[" + std::to_string(i) + "] has came empty!");
    }
    OnUpdate.Raise();
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
