#include "apptoolkit/for_parents/pages/HomeContent.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

void HomeContent::SetPageContent(const ForParentsData& data)
{
    // A document without the part leaves the page as it was.
    if (!data.HomeData) return;
    ImgData = data.HomeData->Image;
    Heading = data.HomeData->Title.value_or("");
    Paragraph = data.HomeData->Description.value_or("");
    OnUpdate.Raise();
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
