#pragma once
#include "apptoolkit/for_parents/IParentalContent.h"

#include <memory>
#include <string>
#include <vector>

namespace engine { class Texture2D; }

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

struct PromoBlockContent {
    std::string Heading;
    std::string Paragraph;
    std::string ButtonName;
    std::string ButtonClickUrl;
    std::shared_ptr<ImageData> ButtonIconData = std::make_shared<ImageData>();
    ImageList Gallery;

    // The gallery's pictures in order; a record without picture gives an empty entry.
    std::vector<std::shared_ptr<engine::Texture2D>> GetGalleryContent() const;
    void FillFrom(const PromoData& promo);

    template <class V>
    void Fields(V& v)
    {
        v("Heading", Heading)("Paragraph", Paragraph)("ButtonName", ButtonName)("ButtonClickUrl", ButtonClickUrl);
    }
};

// What the home page's promotion blocks show.
class ProductsContent : public IParentalContent {
public:
    std::vector<PromoBlockContent> Promos;

    void SetPageContent(const ForParentsData& data) override;

    template <class V>
    void Fields(V& v)
    {
        v("Promos", Promos);
    }
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
