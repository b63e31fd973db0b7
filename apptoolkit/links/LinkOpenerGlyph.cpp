/*
 * Makes the links inside a text label pressable. Pressing inserts a tag that dims the link's text,
 * releasing or leaving removes it, and a click passes the link's id to the inherited OpenUrl and
 * so obeys its guard. The label's own text holds the dimmed state; there is no separate flag or
 * saved copy.
 */
#include "apptoolkit/links/LinkOpenerGlyph.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

namespace PelloMi::Links {

engine::Text* LinkOpenerGlyph::Label() const { return GetComponent<engine::Text>(); }

void LinkOpenerGlyph::Start()
{
    auto* label = Label();
    if (!label || _store != Store::STORE_AMAZON) return;
    std::string text = label->GetText();
    // The replacement is as long as the match, so the search goes on 4 characters further.
    for (size_t at = text.find(".net"); at != std::string::npos; at = text.find(".net", at + 4)) text.replace(at, 4, ".com");
    label->SetText(text);
}

std::string LinkOpenerGlyph::Dimmed(const std::string& text, const std::string& linkText, const std::string& tag)
{
    // An empty link text would reduce the marker to ">" and put the tag after every markup tag in
    // the label.
    if (linkText.empty()) return text;
    const std::string marker = ">" + linkText;
    std::string out = text;
    // With link text "Terms", "<b>Terms</b>" becomes "<b><alpha=#BB>Terms</b>". The next search
    // starts past both the inserted tag and the link text, so no match is handled twice.
    for (size_t at = out.find(marker); at != std::string::npos; at = out.find(marker, at + marker.size() + tag.size()))
        out.insert(at + 1, tag);
    return out;
}

std::string LinkOpenerGlyph::Undimmed(const std::string& text, const std::string& tag)
{
    // An empty tag would be found at the same place forever, since erasing it removes nothing.
    if (tag.empty()) return text;
    std::string out = text;
    // The search resumes at the same position because the erase moves the following text there.
    // Every occurrence goes, including a tag that the label had before the press.
    for (size_t at = out.find(tag); at != std::string::npos; at = out.find(tag, at)) out.erase(at, tag.size());
    return out;
}

int LinkOpenerGlyph::LinkUnder(engine::PointerEventData& eventData) const
{
    auto* label = Label();
    return label ? label->FindLinkAt(eventData.position, eventData.PressEventCamera()) : -1;
}

void LinkOpenerGlyph::OnPointerDown(engine::PointerEventData& eventData)
{
    auto* label = Label();
    const int link = LinkUnder(eventData);
    // The index is checked against the current link list before use; a press beside a link gives a
    // negative one.
    if (!label || link < 0 || size_t(link) >= label->Links().size()) return;
    label->SetText(Dimmed(label->GetText(), label->Links()[size_t(link)].text, _alphaTag));
}

void LinkOpenerGlyph::OnPointerUp(engine::PointerEventData&)
{
    if (auto* label = Label()) label->SetText(Undimmed(label->GetText(), _alphaTag));
}

// Leaving the label while pressed must restore the text as well, as the release may happen
// elsewhere.
void LinkOpenerGlyph::OnPointerExit(engine::PointerEventData&)
{
    if (auto* label = Label()) label->SetText(Undimmed(label->GetText(), _alphaTag));
}

void LinkOpenerGlyph::OnPointerClick(engine::PointerEventData& eventData)
{
    auto* label = Label();
    const int link = LinkUnder(eventData);
    if (!label || link < 0 || size_t(link) >= label->Links().size()) return;
    StartRoutine(OpenUrl(label->Links()[size_t(link)].id));
}

} // namespace PelloMi::Links
