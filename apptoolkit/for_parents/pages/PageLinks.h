#pragma once
#include <string>
#include <vector>

namespace engine { class Text; }

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

// The web addresses of the text's link tags (<link="http(s)://...">), in order; tags with any
// other kind of address are skipped.
std::vector<std::string> LinkAddresses(const std::string& text);

// Makes the label's linked words open their addresses; a text without links adds nothing.
void AddExistingLinks(engine::Text* textObject, const std::string& text);

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
