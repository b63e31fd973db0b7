#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

namespace engine {

void Text::Changed()
{
    _documentValid = false;
    SetLayoutDirty();
    SetVerticesDirty();
}

void Text::SetText(std::string text)
{
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}

void Text::SetFontSize(int size)
{
    size = std::max(0, size);
    if (size == _fontSize) return;
    _fontSize = size;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment) { _alignment = alignment; SetVerticesDirty(); }
void Text::SetSupportRichText(bool value) { _richText = value; Changed(); }

void Text::SetSprite(const std::string& name, std::shared_ptr<Sprite> sprite)
{
    if (sprite) _spriteSet[name] = std::move(sprite);
    else _spriteSet.erase(name);
    SetVerticesDirty();
}

std::shared_ptr<Sprite> Text::FindSprite(const std::string& name) const
{
    auto it = _spriteSet.find(name);
    return it == _spriteSet.end() ? nullptr : it->second;
}
void Text::SetLineSpacing(float spacing) { _lineSpacing = spacing; Changed(); }
void Text::SetFontStyle(FontStyle style) { _fontStyle = style; Changed(); }
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) { _horizontalOverflow = mode; Changed(); }
void Text::SetVerticalOverflow(VerticalWrapMode mode) { _verticalOverflow = mode; Changed(); }
void Text::SetResizeTextForBestFit(bool value) { _bestFit = value; Changed(); }
void Text::SetResizeTextMinSize(int size) { _bestFitMin = std::max(0, size); Changed(); }
void Text::SetResizeTextMaxSize(int size) { _bestFitMax = std::max(0, size); Changed(); }
void Text::SetFont(std::shared_ptr<Font> font) { _font = std::move(font); Changed(); }

const RichTextDocument& Text::Document() const
{
    if (!_documentValid) {
        _document = _richText ? RichText::Parse(_text, float(_fontSize)) : RichText::Plain(_text);
        _documentValid = true;
    }
    return _document;
}

float Text::WrapWidth() const
{
    RectTransform* rt = GetRectTransform();
    if (_horizontalOverflow != HorizontalWrapMode::Wrap || !rt) return 0;
    return std::max(0.001f, rt->GetRect().width);
}

int Text::EffectiveFontSize() const
{
    if (!_bestFit) return _fontSize;
    RectTransform* rt = GetRectTransform();
    if (!rt) return _fontSize;
    Vector2 box = rt->GetRect().Size();
    for (int size = _bestFitMax; size > _bestFitMin; --size) {
        Vector2 s = TextMetrics::Measure(Document(), float(size), WrapWidth(), _lineSpacing, _font.get(), Bold());
        if (s.x <= box.x + 0.001f && s.y <= box.y + 0.001f) return size;
    }
    return _bestFitMin;
}

TextLayout Text::Layout() const
{
    return TextMetrics::Layout(Document(), float(EffectiveFontSize()), WrapWidth(), _lineSpacing, _font.get(), Bold());
}

Vector2 Text::LineOrigin(const TextLayout& layout, int line) const
{
    RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    const TextLine& l = layout.lines[size_t(line)];
    float x = r.XMin() + (r.width - l.width) * AnchorColumn(_alignment);
    float top = r.YMax() - (r.height - layout.size.y) * AnchorRow(_alignment);
    return {x, top - l.top};
}

Bounds Text::TextBounds() const
{
    const TextLayout layout = Layout();
    if (layout.lines.empty()) {
        RectTransform* rt = GetRectTransform();
        Rect r = rt ? rt->GetRect() : Rect{};
        const Vector3 at{r.XMin() + r.width * AnchorColumn(_alignment), r.YMax() - r.height * AnchorRow(_alignment), 0};
        return Bounds(at, Vector3{0, 0, 0});
    }
    Vector2 lo{0, 0}, hi{0, 0};
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const Vector2 origin = LineOrigin(layout, int(i));
        const TextLine& l = layout.lines[i];
        const Vector2 a{origin.x, origin.y - l.height}, b{origin.x + l.width, origin.y};
        if (i == 0) {
            lo = a;
            hi = b;
        } else {
            lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
            hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
        }
    }
    const Vector3 size{hi.x - lo.x, hi.y - lo.y, 0};
    return Bounds(Vector3{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0}, size);
}

int Text::FindLinkAt(Vector2 screenPoint, const Component* camera) const
{
    const auto& doc = Document();
    if (doc.links.empty()) return -1;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), screenPoint, camera, local)) return -1;
    TextLayout layout = Layout();
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        const TextGlyph& g = layout.glyphs[i];
        int link = doc.runs[size_t(g.run)].link;
        if (link < 0) continue;
        Vector2 origin = LineOrigin(layout, g.line);
        const TextLine& line = layout.lines[size_t(g.line)];
        if (local.x >= origin.x + g.x && local.x <= origin.x + g.x + g.advance && local.y <= origin.y &&
            local.y >= origin.y - line.height)
            return link;
    }
    return -1;
}

float Text::PreferredWidth() const
{
    return TextMetrics::Measure(Document(), float(_fontSize), 0, _lineSpacing, _font.get(), Bold()).x;
}

float Text::PreferredHeight() const
{
    return TextMetrics::Measure(Document(), float(_fontSize), WrapWidth(), _lineSpacing, _font.get(), Bold()).y;
}

} // namespace engine
