#include "apptoolkit/for_parents/pages/PageLinks.h"

#include "apptoolkit/links/LinkOpenerGlyph.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages {

std::vector<std::string> LinkAddresses(const std::string& text)
{
    static const std::string open = "<link=\"";
    std::vector<std::string> links;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
        size_t start = at + open.size();
        size_t end = text.find('"', start);
        if (end == std::string::npos) break;
        std::string address = text.substr(start, end - start);
        bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
        if (web && end + 1 < text.size() && text[end + 1] == '>') links.push_back(std::move(address));
    }
    return links;
}

void AddExistingLinks(engine::Text* textObject, const std::string& text)
{
    if (!textObject) return;
    auto links = LinkAddresses(text);
    if (links.empty()) return;
    auto* object = textObject->GetSceneObject();
    auto* opener = object->GetComponent<PelloMi::Links::LinkOpenerGlyph>();
    if (!opener) opener = object->AddComponent<PelloMi::Links::LinkOpenerGlyph>();
    for (const auto& link : links) opener->AddLink(link);
}

} // namespace PelloMiUtils::VxToolkitAppIntegration::ForParents::Pages
