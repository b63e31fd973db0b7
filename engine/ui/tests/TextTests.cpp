#include "UiTestHelpers.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

using namespace engine;

namespace {

TEST(RichTextTest, TagsBecomeRunsAndUnknownTagsStay)
{
    struct Case {
        const char* text;
        const char* plain;
        size_t runs;
    };
    // A run is a stretch of text in one style, so "a<b>b</b>c" gives three, and the plain space
    // between the red and blue words counts as a run of its own. A tag that isn't recognised, has
    // a bad value or is never finished stays in the text as typed, while an unclosed <b> still
    // applies.
    const Case cases[] = {
        {"plain", "plain", 1},
        {"a<b>b</b>c", "abc", 3},
        {"<color=#FF0000>red</color> <color=blue>blue</color>", "red blue", 3},
        {"<size=150%>big</size>", "big", 1},
        {"1 < 2 and <unknown>tag</unknown>", "1 < 2 and <unknown>tag</unknown>", 1},
        {"<b>unclosed", "unclosed", 1},
        {"line<br>break", "line\nbreak", 1},
        {"<noparse><b></noparse>", "<b>", 1},
        {"<color=nonsense>x</color>", "<color=nonsense>x</color>", 1},
        {"broken <b", "broken <b", 1},
    };
    for (auto& c : cases) {
        RichTextDocument doc = RichText::Parse(c.text, 20);
        EXPECT_EQ(doc.plainText, c.plain) << c.text;
        EXPECT_EQ(doc.runs.size(), c.runs) << c.text;
    }
    // Nested tags add up on the one run that holds text: "a" is run 0 and "x" run 1, with no runs
    // for the tags between. The alpha 80 is hexadecimal, 128 / 255, about 0.5.
    RichTextDocument doc = RichText::Parse("a<b><size=30><color=#00FF0080>x</color></size></b>", 20);
    ASSERT_EQ(doc.runs.size(), 2u);
    EXPECT_TRUE(doc.runs[1].bold);
    EXPECT_FLOAT_EQ(doc.runs[1].size, 30);
    EXPECT_TRUE(doc.runs[1].hasColor);
    EXPECT_NEAR(doc.runs[1].color.a, 0.5f, 0.01f);
    // A signed size is relative to the base size passed to Parse: 20 + 10.
    EXPECT_FLOAT_EQ(RichText::Parse("<size=+10>x</size>", 20).runs[0].size, 30);
}

TEST(RichTextTest, LinksKeepTheirIdAndCharacters)
{
    RichTextDocument doc = RichText::Parse("Read <link=\"https://example.org/terms\">the terms</link> and <link=faq>FAQ</link>.", 20);
    ASSERT_EQ(doc.links.size(), 2u);
    EXPECT_EQ(doc.links[0].id, "https://example.org/terms");
    EXPECT_EQ(doc.links[0].text, "the terms");
    // Positions count characters of the plain text, not of the markup, and the last one is
    // inclusive: "Read " fills 0 to 4, the nine of "the terms" 5 to 13.
    EXPECT_EQ(doc.links[0].firstCharacter, 5);
    EXPECT_EQ(doc.links[0].lastCharacter, 13);
    EXPECT_EQ(doc.links[1].id, "faq");
    EXPECT_EQ(doc.plainText, "Read the terms and FAQ.");
}

TEST(TextMetricsTest, LinesBreakAtNewlinesAndSpaces)
{
    RichTextDocument doc = RichText::Plain("aaaa bbbb cc\nd");
    // 10 pixels a character at size 20; wrap at 100 pixels.
    TextLayout layout = TextMetrics::Layout(doc, 20, 100);
    ASSERT_EQ(layout.lines.size(), 3u);
    // Adding " cc" would make 120 pixels, over the 100 allowed. The space at the break isn't
    // counted in either line's width.
    EXPECT_FLOAT_EQ(layout.lines[0].width, 90); // "aaaa bbbb"
    EXPECT_FLOAT_EQ(layout.lines[1].width, 20); // "cc"
    EXPECT_FLOAT_EQ(layout.lines[2].width, 10);
    EXPECT_FLOAT_EQ(layout.size.y, 72);
    // A word longer than the line breaks inside.
    layout = TextMetrics::Layout(RichText::Plain("abcdefghijkl"), 20, 50);
    // Five characters fit in 50 pixels, so twelve split into 5, 5 and 2.
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_FLOAT_EQ(layout.lines[2].width, 20);
}

class TextTest : public test::UiTest {};

TEST_F(TextTest, FindsTheLinkUnderAPoint)
{
    SceneObject* canvas = MakeCanvas();
    SceneObject* label = MakeRect("Label", canvas, {}, {400, 100}); // x 300..700, y 350..450
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("Tap <link=\"terms\">here</link> now");
    // "Tap " is 40 pixels from the left edge; "here" runs 340..380 on the first line (y 426..450).
    EXPECT_EQ(text->FindLinkAt({350, 440}, nullptr), 0);
    EXPECT_EQ(text->Links()[0].id, "terms");
    EXPECT_EQ(text->FindLinkAt({320, 440}, nullptr), -1);
    EXPECT_EQ(text->FindLinkAt({350, 400}, nullptr), -1);
    // Centring moves the line both ways: the link now spans x 475 to 515 and y 388 to 412, so
    // height 400, a miss above, becomes a hit.
    text->SetAlignment(TextAnchor::MiddleCenter);
    // The line of 13 characters (130 pixels) is centred: it starts at 435.
    EXPECT_EQ(text->FindLinkAt({480, 400}, nullptr), 0);
    EXPECT_EQ(text->PlainText(), "Tap here now");
}

TEST_F(TextTest, BestFitShrinksToTheRectangle)
{
    SceneObject* canvas = MakeCanvas();
    auto* text = MakeRect("Label", canvas, {}, {100, 30})->AddComponent<Text>();
    text->SetText("abcdefghij");
    // Without wrapping the text stays on one line, so only a smaller font can make it fit the
    // width.
    text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(5);
    text->SetResizeTextMaxSize(40);
    EXPECT_EQ(text->EffectiveFontSize(), 20); // ten characters of 10 pixels
}

// The laid-out lines' box in local space follows the alignment; its minimum corner is the left
// edge of the first character (a marker placed there lines up with the text).
TEST_F(TextTest, TextBoundsCoverTheLaidOutLines)
{
    SceneObject* canvas = MakeCanvas();
    auto* text = MakeRect("Label", canvas, {}, {200, 100})->AddComponent<Text>(); // local x -100..100, y -50..50
    text->SetFontSize(20);
    struct Case {
        TextAnchor alignment;
        const char* text;
        Vector3 min, size;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, "abcd", {-100, 26, 0}, {40, 24, 0}},
        {TextAnchor::MiddleCenter, "abcd", {-20, -12, 0}, {40, 24, 0}},
        {TextAnchor::MiddleLeft, "ab\nabcdef", {-100, -24, 0}, {60, 48, 0}},
        {TextAnchor::LowerRight, "abcd", {60, -50, 0}, {40, 24, 0}},
        {TextAnchor::MiddleCenter, "", {0, -24, 0}, {0, 24, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        text->SetAlignment(c.alignment);
        text->SetText(c.text);
        // Read with no frame stepped in between, so the bounds must already reflect the alignment
        // and text just set. Two lines, the wider of six characters, give a box of 60 by 48.
        const Bounds b = text->TextBounds();
        EXPECT_NEAR(b.Min().x, c.min.x, 0.01f);
        EXPECT_NEAR(b.Min().y, c.min.y, 0.01f);
        EXPECT_NEAR(b.Size().x, c.size.x, 0.01f);
        EXPECT_NEAR(b.Size().y, c.size.y, 0.01f);
    }
}

} // namespace
