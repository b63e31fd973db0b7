#pragma once
#include "engine/core/Bounds.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextMetrics.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class Font;
class Sprite;

// A label. The text keeps its rich-text tags as written; with rich text on they are parsed
// for the styled runs the renderer draws and for the links that taps can find.
class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    const std::string& GetText() const { return _text; }
    virtual void SetText(std::string text);
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment);
    // The pictures that <sprite name="..."> tags show, by name (the text's sprite set).
    void SetSprite(const std::string& name, std::shared_ptr<Sprite> sprite);
    // None when the set has no sprite of that name.
    std::shared_ptr<Sprite> FindSprite(const std::string& name) const;
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool value);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    bool ResizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool value);
    int ResizeTextMinSize() const { return _bestFitMin; }
    void SetResizeTextMinSize(int size);
    int ResizeTextMaxSize() const { return _bestFitMax; }
    void SetResizeTextMaxSize(int size);
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> font);

    // The parsed text (one plain run when rich text is off).
    const RichTextDocument& Document() const;
    const std::string& PlainText() const { return Document().plainText; }
    const std::vector<RichTextLink>& Links() const { return Document().links; }
    // The font size used for drawing: best fit shrinks it (down to the minimum) until the text
    // fits the rectangle.
    int EffectiveFontSize() const;
    // Lines as laid out in the current rectangle.
    TextLayout Layout() const;
    // Left-top of each line in local space (the pivot at the origin), after alignment.
    Vector2 LineOrigin(const TextLayout& layout, int line) const;
    // The box the laid-out lines cover, in local space (the pivot at the origin), after
    // alignment; an empty text is one line without width.
    Bounds TextBounds() const;
    // The link under a screen point (index into Links()), or -1.
    int FindLinkAt(Vector2 screenPoint, const Component* camera) const;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    template <class V>
    void Fields(V& v)
    {
        Graphic::Fields(v);
        v("_text", _text)("_fontSize", _fontSize)("_alignment", _alignment)("_richText", _richText)("_lineSpacing",
                                                                                                   _lineSpacing)(
            "_fontStyle", _fontStyle)("_horizontalOverflow", _horizontalOverflow)("_verticalOverflow", _verticalOverflow)(
            "_bestFit", _bestFit)("_bestFitMin", _bestFitMin)("_bestFitMax", _bestFitMax);
    }

private:
    bool Bold() const { return _fontStyle == FontStyle::Bold || _fontStyle == FontStyle::BoldAndItalic; }
    float WrapWidth() const;
    void Changed();

    std::string _text;
    std::map<std::string, std::shared_ptr<Sprite>> _spriteSet;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    float _lineSpacing = 1;
    FontStyle _fontStyle = FontStyle::Normal;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    int _bestFitMin = 10;
    int _bestFitMax = 40;
    std::shared_ptr<Font> _font;
    mutable RichTextDocument _document;
    mutable bool _documentValid = false;
};

} // namespace engine
