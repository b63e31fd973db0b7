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
    ASSERT_TRUE(engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::BinaryDir() / "screenshots" /
                                                               "texts-read-under-a-dimmer.png"));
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

} // namespace
