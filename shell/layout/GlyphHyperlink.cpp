/*
 * Turns a tap on a label into the id of the link under it and uses that id as the address. The
 * click callback gets the id first; with autoOpenURL set, the id then goes through the address
 * check and the parental gate, whose callback opens it.
 */
#include "shell/layout/GlyphHyperlink.h"

#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <cctype>

namespace Velmora {

void GlyphHyperlink::Awake()
{
    if (!_text) _text = GetSceneObject()->GetComponent<engine::Text>();
}

bool GlyphHyperlink::IsWebAddress(const std::string& url)
{
    auto colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme;
    // The cast keeps bytes above 127 within the range that tolower accepts.
    for (size_t i = 0; i < colon; ++i) scheme += char(std::tolower(static_cast<unsigned char>(url[i])));
    if (scheme != "http" && scheme != "https") return false;
    // A host must follow, and nothing that could end the address early.
    size_t host = colon + 3;
    if (host >= url.size() || url[host] == '/' || url[host] == '?' || url[host] == '#') return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

void GlyphHyperlink::OnPointerClick(engine::PointerEventData& eventData)
{
    auto* text = _text.Get();
    if (!text) return;
    int link = text->FindLinkAt(eventData.position, eventData.PressEventCamera());
    if (link < 0) return;
    const auto& links = text->Links();
    if (size_t(link) >= links.size()) return;
    // A copy, so the id stays valid even if the click callback changes the label's links.
    std::string id = links[size_t(link)].id;
    if (id.empty()) return;
    if (onClickUrl) onClickUrl(id);
    if (autoOpenURL) OpenBehindGate(id);
}

void GlyphHyperlink::OpenBehindGate(const std::string& url)
{
    if (!IsWebAddress(url)) {
        engine::Log::Warning("[GlyphHyperlink] Refused to open a link that is not a web address: " + url);
        return;
    }
    ParentalGateMathUtils::ParentalGate* gate = _parentalGate.Get();
    if (!gate) gate = ParentalGateMathUtils::ParentalGateMath::instance.Get();
    if (!gate) {
        engine::Log::Warning("[GlyphHyperlink] No parental gate; the link stays closed: " + url);
        return;
    }
    // The address is captured by value, since the gate can answer after this call has returned.
    gate->Show([url] { PelloMi::MyNativeBindings::OpenURL(url); }, nullptr, true);
}

} // namespace Velmora
