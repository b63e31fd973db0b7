#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/media/UiModule.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

class TextsReadCheckTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        engine::RegisterUi(engine->GetRegistry());
        engine::InstallRenderHooks();
        engine::Screen::SetResolution(800, 600);
        SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }

    // An overlay canvas over the whole screen, drawn above those of a lower `order`.
    static engine::Transform* Canvas(const std::string& name, int order)
    {
        auto* object = SceneObject::CreateWith<engine::RectTransform>(name);
        auto* canvas = object->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(order);
        object->AddComponent<engine::GraphicRaycaster>();
        return object->GetTransform();
    }
    // A rectangle of `colour` at `at` (its lower left corner, in screen pixels) that takes touches.
    static engine::Image* Block(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size, Color colour)
    {
        auto* rect = Place(name, parent, at, size);
        auto* image = rect->GetSceneObject()->AddComponent<engine::Image>();
        image->SetColor(colour);
        image->SetRaycastTarget(true);
        return image;
    }
    static engine::Text* Words(const std::string& name, engine::Transform* parent, Vector2 at, const std::string& words,
                               Color colour)
    {
        auto* rect = Place(name, parent, at, {300, 60});
        auto* text = rect->GetSceneObject()->AddComponent<engine::Text>();
        text->SetText(words);
        text->SetFontSize(28);
        text->SetColor(colour);
        text->SetRaycastTarget(false);
        return text;
    }
    static engine::RectTransform* Place(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size)
    {
        auto* rect = SceneObject::CreateWith<engine::RectTransform>(name, parent)->GetComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
        return rect;
    }
    static const engine::testing::TextMeasure* Find(const std::vector<engine::testing::TextMeasure>& measures,
                                                    const std::string& words)
    {
        auto at = std::find_if(measures.begin(), measures.end(), [&](const auto& m) { return m.text == words; });
        return at == measures.end() ? nullptr : &*at;
    }
};

// A page of pale grey words on white, a dialog's dimmer over its left half: the words under the
// dimmer are not read while the dialog is up; those beside it are, and fail. A layer that is not
// drawn (a clear catcher of touches) and the page's own ground, drawn under its words, hide none.
TEST_F(TextsReadCheckTest, TextsUnderADialogsDimmerAreLeftOutAndTheOthersMeasured)
{
    const Color pale{0.62f, 0.62f, 0.62f, 1}; // 2.6:1 on white
    auto* page = Canvas("Page", 0);
    Block("Ground", page, {0, 0}, {800, 600}, Color{1, 1, 1, 1});
    Words("Dimmed", page, {40, 400}, "Under the dimmer", pale);
    Words("Beside", page, {440, 400}, "Beside the dimmer", pale);
    Words("UnderClear", page, {440, 100}, "Under a clear layer", pale);
    auto* dialog = Canvas("Dialog", 10);
    Block("Dimmer", dialog, {0, 0}, {400, 600}, Color{0, 0, 0, 0.6f});
    Block("Catcher", dialog, {400, 0}, {400, 300}, Color{0, 0, 0, 0});
    Step(2);
    auto frame = engine::SoftwareRenderer::Get().RenderFrame();
    ASSERT_TRUE(frame);
    // The shot of the page is checked as every shot is, and fails for the same words.
    EXPECT_NONFATAL_FAILURE(EXPECT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(
                                engine::testing::BinaryDir() / "screenshots" / "texts-read-under-a-dimmer.png")),
                            "Page/Beside \"Beside the dimmer\"");
    const auto measures = engine::testing::MeasureTexts(*frame);
    EXPECT_EQ(Find(measures, "Under the dimmer"), nullptr) << "the dimmed words are not read";
    for (const char* uncovered : {"Beside the dimmer", "Under a clear layer"}) {
        const auto* m = Find(measures, uncovered);
        ASSERT_NE(m, nullptr) << uncovered << " is measured";
        EXPECT_LT(m->contrast, 3.0f) << uncovered;
        EXPECT_GT(m->contrast, 2.0f) << uncovered;
    }
    EXPECT_FALSE(engine::testing::TextsRead(measures, "the page"));

    // The dialog gone, the page's words are all read again.
    dialog->GetSceneObject()->SetActive(false);
    Step(2);
    frame = engine::SoftwareRenderer::Get().RenderFrame();
    ASSERT_TRUE(frame);
    EXPECT_NE(Find(engine::testing::MeasureTexts(*frame), "Under the dimmer"), nullptr);
}

// Large text is 18 points, or 14 points bold, at the screen's density: a grey that stands 3.5:1
// from white passes as large text and fails as small, by the font's size on the screen in
// points, whatever the letters' box.
TEST_F(TextsReadCheckTest, LargeTextIsEighteenPointsOrFourteenBoldAtTheScreensDensity)
{
    struct Case {
        float dpi;
        int pixels;
        bool bold;
        float points;
        bool large;
    } cases[] = {
        {160, 40, false, 18.0f, true},  {160, 38, false, 17.1f, false}, {160, 32, true, 14.4f, true},
        {160, 30, true, 13.5f, false},  {320, 64, false, 14.4f, false}, {320, 64, true, 14.4f, true},
        {96, 24, false, 18.0f, true},   {96, 22, false, 16.5f, false},  {264, 48, false, 13.1f, false},
    };
    const Color grey{0.53f, 0.53f, 0.53f, 1}; // 3.5:1 on white
    auto* page = Canvas("Page", 0);
    Block("Ground", page, {0, 0}, {800, 600}, Color{1, 1, 1, 1});
    auto* rect = Place("Words", page, {40, 200}, {700, 200});
    auto* text = rect->GetSceneObject()->AddComponent<engine::Text>();
    text->SetText("Delete all");
    text->SetColor(grey);
    text->SetRaycastTarget(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pixels) + " px" + (c.bold ? " bold" : "") + " at " + std::to_string(int(c.dpi)) + " dpi");
        engine::Screen::SetDpi(c.dpi);
        text->SetFontSize(c.pixels);
        text->SetFontStyle(c.bold ? engine::Text::FontStyle::Bold : engine::Text::FontStyle::Normal);
        Step(2);
        auto frame = engine::SoftwareRenderer::Get().RenderFrame();
        ASSERT_TRUE(frame);
        const auto measures = engine::testing::MeasureTexts(*frame);
        const auto* m = Find(measures, "Delete all");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->pixels, c.pixels);
        EXPECT_NEAR(m->points, c.points, 0.06f);
        EXPECT_EQ(m->bold, c.bold);
        EXPECT_GT(m->contrast, 3.0f);
        EXPECT_LT(m->contrast, 4.5f);
        EXPECT_EQ(m->figure, c.large ? 3.0f : 4.5f);
        EXPECT_EQ(bool(engine::testing::TextsRead(measures, "the page")), c.large);
    }
}

} // namespace
