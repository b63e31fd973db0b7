/*
 * Holds the downloads page's texts and items as the host gave them, and reports each removed key
 * back.
 */
#include "apptoolkit/for_parents/pages/DownloadsContent.h"

#include <algorithm>

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

void DownloadsContent::SetPageContent(std::string heading, std::string paragraph, std::vector<DownloadsIcon> list)
{
    Heading = std::move(heading);
    Paragraph = std::move(paragraph);
    DownloadsIcons = std::move(list);
}

void DownloadsContent::RemoveItem(const std::string& key)
{
    auto it = std::find_if(DownloadsIcons.begin(), DownloadsIcons.end(), [&](const DownloadsIcon& icon) { return icon.Key == key; });
    if (it == DownloadsIcons.end()) return;
    DownloadsIcons.erase(it);
    // Raised after the erase, so listeners see the list without the item. The key is still read
    // here, so it must not refer to the erased entry's own Key.
    OnDelete.Raise(key);
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
