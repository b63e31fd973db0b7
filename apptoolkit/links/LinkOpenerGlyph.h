#pragma once
#include "apptoolkit/links/LinkOpener.h"

#include "engine/ui/EventSystemHandlers.h"

#include <string>

namespace engine {
class Text;
}

namespace PelloMi::Links {

// Opens the link of a rich-text label that is tapped, dims the link's text while it is
// pressed, and on Amazon builds writes the label's ".net" as ".com".
class LinkOpenerGlyph : public LinkOpener,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerClickHandler {
public:
    std::string _alphaTag = "<alpha=#BB>";

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // The label's text with the tag after every ">" that precedes `linkText`, and without it.
    static std::string Dimmed(const std::string& text, const std::string& linkText, const std::string& tag);
    static std::string Undimmed(const std::string& text, const std::string& tag);

    const char* TypeName() const override { return "LinkOpenerGlyph"; }
    template <class V>
    void Fields(V& v)
    {
        LinkOpener::Fields(v);
        v("_alphaTag", _alphaTag);
    }

protected:
    void Start() override;

private:
    engine::Text* Label() const;
    int LinkUnder(engine::PointerEventData& eventData) const;
};

} // namespace PelloMi::Links
