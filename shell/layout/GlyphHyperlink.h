#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventSystemHandlers.h"

#include <functional>
#include <string>

namespace engine {
class Text;
}
namespace ParentalGateMathUtils {
class ParentalGate;
}

namespace Velmora {

// Makes the links of a rich-text label tappable. A child can tap them, so a link opens in the
// browser only when it is a web address (http or https) and an adult has passed the parental
// gate; anything else is refused with a log line.
class GlyphHyperlink : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Text> _text;
    std::function<void(const std::string&)> onClickUrl;
    bool autoOpenURL = true;

    // The gate to pass; the app's one gate when none is given.
    engine::Ref<ParentalGateMathUtils::ParentalGate> _parentalGate;

    void OnPointerClick(engine::PointerEventData& eventData) override;

    // True for "http://host..." and "https://host..." (scheme in any letter case).
    static bool IsWebAddress(const std::string& url);

    template <class V>
    void Fields(V& v)
    {
        v("_text", _text)("autoOpenURL", autoOpenURL)("_parentalGate", _parentalGate);
    }

protected:
    void Awake() override;

private:
    void OpenBehindGate(const std::string& url);
};

} // namespace Velmora
