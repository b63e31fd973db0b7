#pragma once
#include "apptoolkit/for_parents/IParentalContent.h"

#include <string>
#include <vector>

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

struct DropDownContent {
    std::string _name; // for the editor only
    std::string Heading;
    std::string Paragraph;

    void SetContent(std::string heading, std::string paragraph)
    {
        Heading = std::move(heading);
        Paragraph = std::move(paragraph);
    }

    template <class V>
    void Fields(V& v)
    {
        v("_name", _name)("Heading", Heading)("Paragraph", Paragraph);
    }
};

// Questions and answers; the built-in sets per store are packed assets of this type.
class FaqContent : public IParentalContent {
public:
    std::vector<DropDownContent> DropDowns;

    void SetPageContent(const ForParentsData& data) override;

    template <class V>
    void Fields(V& v)
    {
        v("DropDowns", DropDowns);
    }
};

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
