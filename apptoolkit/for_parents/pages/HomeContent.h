#pragma once
#include "apptoolkit/for_parents/IParentalContent.h"

#include <memory>
#include <string>

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

// What the about-us page shows: the document's home record.
class HomeContent : public IParentalContent {
public:
    std::string Heading;
    std::string Paragraph;
    // The document's own record, so its picture arrives here too.
    std::shared_ptr<ImageData> ImgData = std::make_shared<ImageData>();

    void SetPageContent(const ForParentsData& data) override;

    template <class V>
    void Fields(V& v)
    {
        v("Heading", Heading)("Paragraph", Paragraph);
    }
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
