/*
 * Checks the widgets by driving them as a user would and reading back their state. Most tests here
 * build a widget on the fixture's canvas, send touches or taps in screen pixels, run some engine
 * steps and then compare values, tints, anchors or the recorded callbacks. Values set from code
 * are checked as well, above all the clamping and the silent setters. The last tests look at the
 * order of the draw list and at a graphic that has no rect transform.
 */
#include "UiTestHelpers.h"

#include "engine/ui/ArcShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectangleShape.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace {

// Starts each test with an event system and one canvas over the 1000 x 800 screen. A rectangle
// placed at (x, y) on that canvas therefore has its centre under the screen point (500 + x, 400 +
// y), which is how the tap positions in the tests are found.
class WidgetTest : public test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas();
        Step();
    }
    // Takes screen pixels and runs two steps, so callers can check the outcome right after it
    // returns.
    void Tap(Vector2 p)
    {
        InputSimulator::Tap(p);
        Step(2);
    }
    SceneObject* canvas = nullptr;
};

TEST_F(WidgetTest, TogglesInAGroupTurnEachOtherOff)
{
    SceneObject* groupObject = MakeRect("Group", canvas, {}, {600, 100});
    auto* group = groupObject->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The centres lie at x -200, 0 and 200 from the middle, so on screen at 300, 500 and 700.
        // A tap at (700, 400) meets the third toggle.
        SceneObject* t = MakeImage("T" + std::to_string(i), groupObject, {float(i - 1) * 200, 0});
        auto* toggle = t->AddComponent<Toggle>();
        toggle->SetGroup(group);
        toggle->OnValueChanged().AddListener([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(toggle);
    }
    Step();
    // With switch-off not allowed the group turns the first on.
    EXPECT_TRUE(toggles[0]->IsOn());
    // Drops what was recorded while the group set up its first choice, so that only the tap's
    // changes are compared.
    changes.clear();
    Tap({700, 400});
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn());
    // The order matters: the toggle that loses its state reports before the one that gains it.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    Tap({700, 400}); // the only one on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    group->SetAllowSwitchOff(true);
    Tap({700, 400});
    EXPECT_FALSE(group->AnyTogglesOn());
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);
    // The last entry is still the one from the tap, which shows that SetIsOnWithoutNotify called
    // no listener.
    EXPECT_EQ(changes.back(), "2-");
}

TEST_F(WidgetTest, ToggleCheckmarkFollowsTheState)
{
    SceneObject* t = MakeImage("T", canvas);
    auto* toggle = t->AddComponent<Toggle>();
    auto* check = MakeImage("Check", t, {}, {20, 20})->GetComponent<Image>();
    // Without a transition the tint changes at once, so the checks below need no engine steps in
    // between.
    toggle->SetToggleTransition(Toggle::ToggleTransition::None);
    toggle->SetGraphic(check);
    EXPECT_FLOAT_EQ(check->CrossFadeTint().a, 0);
    toggle->SetIsOn(true);
    EXPECT_FLOAT_EQ(check->CrossFadeTint().a, 1);
    EXPECT_FLOAT_EQ(check->Color().a, 1); // the graphic's own colour is left alone
}

TEST_F(WidgetTest, SliderFollowsTheFinger)
{
    SceneObject* s = MakeImage("Slider", canvas, {}, {400, 40}); // x 300..700
    auto* slider = s->AddComponent<Slider>();
    SceneObject* fillArea = MakeRect("Fill Area", s);
    RectOf(fillArea)->Stretch();
    SceneObject* fill = MakeImage("Fill", fillArea);
    slider->SetFillRect(RectOf(fill));
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->OnValueChanged().AddListener([&](float v) { values.push_back(v); });
    InputSimulator::TouchDown(0, {400, 400});
    Step();
    // The finger is 100 pixels into a track of 400: 100 / 400 = 0.25, and 0.25 of the range 0..10
    // is 2.5. The fill's right anchor carries the same fraction.
    EXPECT_FLOAT_EQ(slider->Value(), 2.5f);
    EXPECT_FLOAT_EQ(RectOf(fill)->AnchorMax().x, 0.25f);
    InputSimulator::TouchMove(0, {650, 400});
    Step();
    // (650 - 300) / 400 = 0.875, so 8.75.
    EXPECT_FLOAT_EQ(slider->Value(), 8.75f);
    // This is 200 pixels past the right end at 700: the drag goes on outside the slider and the
    // value stops at the maximum.
    InputSimulator::TouchMove(0, {900, 400});
    Step();
    InputSimulator::TouchUp(0);
    Step();
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    slider->SetWholeNumbers(true);
    slider->SetNormalizedValue(0.33f);
    // 0.33 of 10 is 3.3, which whole numbers round to 3.
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    slider->SetValueWithoutNotify(7);
    // The silent 7 did not reach the listener, so its last value is still the 3 from before.
    EXPECT_FLOAT_EQ(values.back(), 3);
    slider->SetValue(42);
    EXPECT_FLOAT_EQ(slider->Value(), 10);
}

TEST_F(WidgetTest, DropdownOpensChoosesAndCloses)
{
    SceneObject* d = MakeImage("Dropdown", canvas, {}, {200, 40}); // y 380..420
    auto* dropdown = d->AddComponent<Dropdown>();
    SceneObject* caption = MakeRect("Label", d);
    dropdown->SetCaptionText(caption->AddComponent<Text>());
    dropdown->AddOptions(std::vector<std::string>{"Red", "Green", "Blue"});
    std::vector<int> values;
    dropdown->OnValueChanged().AddListener([&](int v) { values.push_back(v); });
    EXPECT_EQ(dropdown->CaptionText()->GetText(), "Red");

    Tap({500, 400});
    ASSERT_TRUE(dropdown->IsExpanded());
    ASSERT_NE(SceneObject::Find("Item 2: Blue"), nullptr);
    // List items are found by object name, built from the option's index and its text.
    ASSERT_TRUE(InputSimulator::TapOn("Item 2: Blue"));
    Step(2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(dropdown->CaptionText()->GetText(), "Blue");
    EXPECT_EQ(values, (std::vector<int>{2}));

    // A tap beside the open list closes it without a choice.
    Tap({500, 400});
    ASSERT_TRUE(dropdown->IsExpanded());
    Tap({50, 50});
    EXPECT_FALSE(dropdown->IsExpanded());
    // Still the single entry from choosing Blue: closing the list without a choice reports
    // nothing.
    EXPECT_EQ(values.size(), 1u);
    // The blocker is looked for only after one more step, not straight after the list has closed.
    Step();
    EXPECT_EQ(SceneObject::Find("Blocker"), nullptr);

    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(dropdown->CaptionText()->GetText(), "Red");
    dropdown->SetValue(99);
    // With three options the last index is 2, and 99 is clamped to it.
    EXPECT_EQ(dropdown->Value(), 2);
}

TEST_F(WidgetTest, ButtonTransitionsTintOrScaleWithoutTouchingItsColour)
{
    SceneObject* b = MakeImage("Button", canvas);
    auto* button = b->AddComponent<Button>();
    auto* image = b->GetComponent<Image>();
    image->SetColor({1, 0, 0, 1});
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    InputSimulator::TouchDown(0, {500, 400});
    // Ten steps give the fade time to come within 0.001 of the pressed colour. The tint is kept
    // apart from the image's own colour, which has to stay red.
    Step(10);
    EXPECT_NEAR(image->CrossFadeTint().r, button->Colors().pressedColor.r, 1e-3);
    EXPECT_EQ(image->Color(), Color(1, 0, 0, 1));
    InputSimulator::TouchUp(0);
    Step(10);
    EXPECT_EQ(clicks, 1);

    button->SetTransition(Selectable::Transition::Scale);
    InputSimulator::TouchDown(0, {500, 400});
    Step(10);
    EXPECT_NEAR(RectOf(b)->LocalScale().x, 0.95f, 1e-3);
    InputSimulator::TouchUp(0);
    Step(10);
    EXPECT_NEAR(RectOf(b)->LocalScale().x, 1.0f, 1e-3);

    InputSimulator::Click({500, 400}, 1); // a right click is no click
    Step(3);
    // Two touches were released over the button, one under each transition; the right click adds
    // nothing to them.
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, SafeAreaFitterAnchorsToTheSafeArea)
{
    SceneObject* panel = MakeRect("Panel", canvas);
    auto* fitter = panel->AddComponent<SafeAreaFitter>();
    Screen::SetSafeArea({50, 0, 900, 780});
    Step();
    // The anchors are fractions of the screen: left 50 / 1000 = 0.05, right (50 + 900) / 1000 =
    // 0.95, bottom 0, top 780 / 800 = 0.975.
    EXPECT_EQ(RectOf(panel)->AnchorMin(), Vector2(0.05f, 0));
    EXPECT_EQ(RectOf(panel)->AnchorMax(), Vector2(0.95f, 0.975f));
    auto c = RectOf(panel)->WorldCorners();
    EXPECT_NEAR(c[0].x, 50, 1e-3);
    EXPECT_NEAR(c[2].y, 780, 1e-3);
    fitter->SetIgnoreLeft(true);
    fitter->SetIgnoreTop(true);
    // The ignore setters take effect without a step. The ignored left edge goes to 0 and the
    // ignored top to 1, while the right edge keeps its 0.95.
    EXPECT_EQ(RectOf(panel)->AnchorMin(), Vector2(0, 0));
    EXPECT_EQ(RectOf(panel)->AnchorMax(), Vector2(0.95f, 1));
}

TEST_F(WidgetTest, GraphicsKeepTheirValuesInRange)
{
    auto* image = MakeImage("Ring", canvas)->GetComponent<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1);
    image->SetFillAmount(-2);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0);
    image->SetSpriteSize({64, 32});
    image->SetNativeSize();
    EXPECT_EQ(RectOf(image->GetSceneObject())->SizeDelta(), Vector2(64, 32));

    auto* arc = MakeRect("Arc", canvas)->AddComponent<ArcShape>();
    arc->SetArcLength(1.2f);
    EXPECT_FLOAT_EQ(arc->ArcLength(), 1);
    std::uint64_t version = arc->Version();
    arc->Redraw();
    // The version has to grow with a redraw even though no property changed.
    EXPECT_GT(arc->Version(), version);

    auto* rect = MakeRect("Box", canvas, {}, {100, 40})->AddComponent<RectangleShape>();
    rect->SetCornerRadius({30, 30, 30, 30});
    EXPECT_FLOAT_EQ(rect->EffectiveCornerRadius().x, 20); // two radii of 30 do not fit in 40

    auto* group = canvas->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    image->SetColor({1, 1, 1, 0.5f});
    // The group's alpha multiplies the image's own: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(image->DrawColor().a, 0.25f);
    EXPECT_TRUE(image->IsDrawn());
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(image->IsDrawn());
}

} // namespace

#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/Mask.h"

namespace {

TEST_F(WidgetTest, DrawListOrdersCanvasesAndGraphics)
{
    MakeImage("A", canvas);
    SceneObject* panel = MakeImage("Panel", canvas);
    panel->AddComponent<Mask>()->SetShowMaskGraphic(false);
    MakeImage("InPanel", panel);
    SceneObject* popup = MakeRect("Popup", canvas);
    auto* pc = popup->AddComponent<Canvas>();
    pc->SetOverrideSorting(true);
    pc->SetSortingOrder(50);
    MakeImage("P", popup);
    SceneObject* inline_ = MakeRect("Inline", canvas);
    inline_->AddComponent<Canvas>(); // no override: draws with its parent
    MakeImage("I", inline_);
    SceneObject* front = MakeCanvas("Front", 10);
    MakeImage("F", front);
    std::vector<std::string> order;
    for (auto& batch : CanvasDrawList::Build()) {
        order.push_back("[" + batch.canvas->GetSceneObject()->Name() + "]");
        for (auto* g : batch.graphics) order.push_back(g->GetSceneObject()->Name());
    }
    // Batches follow the sorting order 0, 10, 50, so Popup comes after Front although it is a
    // child of the first canvas. Inline has no batch of its own and its image joins the parent's.
    // Panel is absent because its mask hides the graphic, while its child is still listed.
    EXPECT_EQ(order, (std::vector<std::string>{"[Canvas]", "A", "InPanel", "I", "[Front]", "F", "[Popup]", "P"}));
}

} // namespace

namespace {

// The image is added to an object with a plain transform: this must log a message, leave the ray
// cast empty and get through a step.
TEST_F(WidgetTest, AGraphicWithoutARectTransformIsReportedAndIgnored)
{
    SceneObject* plain = SceneObject::Create("Plain", canvas->GetTransform());
    plain->AddComponent<Image>();
    EXPECT_TRUE(log->Contains("Graphic on \"Plain\" has no rect transform"));
    EXPECT_TRUE(HitsAt({500, 400}).empty());
    Vector2 p;
    EXPECT_TRUE(InputSimulator::ScreenPointOf(plain, p)); // falls back to its position
    Step();
}

} // namespace
