/*
 * Checks the shell's layout components one by one on a screen of 1000 by 800, using canvases and
 * rectangles built in code. LayoutTest supplies the screen size and the builders, and
 * HyperlinkTest adds a label with a link and a gate to it. Components that act when enabled are
 * mostly put on an inactive object, given their fields and then switched on, since their work is
 * done at that moment. A turn of the device is either raised on a fake service's events or made by
 * changing the resolution and stepping a frame.
 */
#include "shell/layout/LoginScreenOrientationManager.h"
#include "shell/tests/FrameStep.h"
#include "shell/layout/CanvasScalerOrientation.h"
#include "shell/layout/FillRectOnEnable.h"
#include "shell/layout/GlyphHyperlink.h"
#include "shell/layout/LayoutScreen.h"
#include "shell/layout/LoadSceneButton.h"
#include "shell/layout/MemoryStatsScript.h"
#include "shell/layout/MenuOrientationManager.h"
#include "shell/layout/OrientacionControllObjects.h"
#include "shell/layout/RectTransformToSizeBackground.h"
#include "shell/layout/ResizerRectTransform.h"
#include "shell/layout/SafeAreaManager.h"
#include "shell/layout/SafeAreaRect.h"
#include "shell/layout/SetSiblingIndexOrientation.h"
#include "shell/layout/StretchToParentOnEnable.h"
#include "shell/layout/UIButtonAnimationClick.h"
#include "shell/scenes/CotaskManager.h"

#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "apptoolkit/sound/AudioManager.h"
#include "apptoolkit/sound/SoundEffect.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Velmora;
using namespace Velmora::UI;

namespace {

using Velmora::shell_tests::kDt;

// The cast is unchecked, so it holds only for objects made with CreateWith<RectTransform>; a plain
// Create gives no such promise.
engine::RectTransform* RectOf(engine::SceneObject* obj) { return static_cast<engine::RectTransform*>(obj->GetTransform()); }

class LayoutTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The anchor fractions expected below are computed against this size, and being wider than
        // tall it makes landscape the starting state.
        engine::Screen::SetResolution(1000, 800);
    }
    engine::SceneObject* MakeCanvas()
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
        obj->AddComponent<engine::Canvas>();
        // Brings the canvas up to date at once, so that rectangles can be placed in it without
        // stepping a frame.
        engine::Canvas::ForceUpdateCanvases();
        return obj;
    }
    static engine::SceneObject* MakeRect(const std::string& name, engine::SceneObject* parent, engine::Vector2 size)
    {
        auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>(name, parent ? parent->GetTransform() : nullptr);
        // Anchors and pivot all sit in the centre, so the size delta is the real size and the
        // rectangle lies in the middle of its parent.
        RectOf(obj)->SetAll({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
        return obj;
    }
    // Outlives the engine, whose teardown still switches objects off.
    std::vector<std::string> order;
};

TEST_F(LayoutTest, ASafeAreaRectFollowsTheAreaUnlessItIsTheSame)
{
    auto* canvas = MakeCanvas();
    auto* obj = MakeRect("Safe", canvas, {10, 10});
    auto* safe = obj->AddComponent<SafeAreaRect>();
    // As fractions of 1000 by 800: the lower corner is 100/1000 and 80/800, both 0.1, and the
    // upper corner is 900/1000 and 720/800, both 0.9.
    engine::Rect area{100, 80, 800, 640};
    safe->ApplyFrom(area, false);
    EXPECT_EQ(RectOf(obj)->AnchorMin(), (engine::Vector2{0.1f, 0.1f}));
    EXPECT_EQ(RectOf(obj)->AnchorMax(), (engine::Vector2{0.9f, 0.9f}));
    EXPECT_EQ(RectOf(obj)->SizeDelta(), (engine::Vector2{0, 0}));

    // Moves the anchors by hand, so that it shows whether the next call writes them again or
    // skips.
    RectOf(obj)->SetAnchors({0, 0}, {0.5f, 0.5f});
    safe->ApplyFrom(area, false);
    EXPECT_EQ(RectOf(obj)->AnchorMax(), (engine::Vector2{0.5f, 0.5f})) << "the same area again changes nothing";
    safe->Apply(area, true);
    EXPECT_EQ(RectOf(obj)->AnchorMax(), (engine::Vector2{0.9f, 0.9f})) << "unless forced";

    safe->m_ignoreLeft = safe->m_ignoreRight = safe->m_ignoreTop = safe->m_ignoreBottom = true;
    // An area that differs from the remembered one, so the call is not skipped as a repeat. Were
    // any side respected, its anchor would leave the edge, for example 300/1000 = 0.3 on the left.
    safe->ApplyFrom({300, 300, 10, 10}, false);
    EXPECT_EQ(RectOf(obj)->AnchorMin(), (engine::Vector2{0, 0})) << "every side ignored: the whole screen";
    EXPECT_EQ(RectOf(obj)->AnchorMax(), (engine::Vector2{1, 1}));
}

class FakeSafeArea : public PelloMi::ISafeAreaService {
public:
    engine::Rect area{0, 0, 1000, 800};
    int measured = 0;
    engine::Rect SafeArea() const override { return area; }
    // Counts instead of measuring; the area is whatever the test has assigned, so a new
    // measurement cannot overwrite it.
    void Initialize() override { ++measured; }
};

class FakeOrientation : public IScreenOrientation {
public:
    // Two separate events, so a test can raise the early and the late notice of a turn on their
    // own and see that each is handled.
    engine::Event<engine::ScreenOrientation> changed, late;
    int landscapeRequests = 0;
    engine::EventAccessor<engine::ScreenOrientation> OnScreenOrientationChanged() override
    {
        return engine::EventAccessor<engine::ScreenOrientation>(changed);
    }
    engine::EventAccessor<engine::ScreenOrientation> OnScreenOrientationLateChanged() override
    {
        return engine::EventAccessor<engine::ScreenOrientation>(late);
    }
    bool IsChangingOrientation() const override { return false; }
    engine::ScreenOrientation Orientation() const override { return engine::ScreenOrientation::LandscapeLeft; }
    void SetLandscapeOrientation() override { ++landscapeRequests; }
    void SetPortraitOrientation() override {}
};

TEST_F(LayoutTest, TheSafeAreaManagerAlignsAtStartOnTurnsAndEachFrameWhenAsked)
{
    auto* canvas = MakeCanvas();
    auto* a = MakeRect("A", canvas, {10, 10})->AddComponent<SafeAreaRect>();
    auto* b = MakeRect("B", canvas, {10, 10})->AddComponent<SafeAreaRect>();
    auto area = std::make_shared<FakeSafeArea>();
    auto turns = std::make_shared<FakeOrientation>();
    // Half the screen's width: 500/1000 gives the right anchor of 0.5 expected for both
    // rectangles.
    area->area = {0, 0, 500, 800};
    Utils::SafeAreaManager manager(area, turns, {a, b}, false);
    manager.Initialize();
    EXPECT_FLOAT_EQ(RectOf(a->GetSceneObject())->AnchorMax().x, 0.5f);
    EXPECT_FLOAT_EQ(RectOf(b->GetSceneObject())->AnchorMax().x, 0.5f);

    area->area = {0, 0, 1000, 400};
    turns->changed.Raise(engine::ScreenOrientation::Portrait);
    // The count is 1 after the first turn, so the manager's own Initialize aligned the rectangles
    // without asking the service to measure.
    EXPECT_EQ(area->measured, 1) << "measured again first";
    EXPECT_FLOAT_EQ(RectOf(a->GetSceneObject())->AnchorMax().y, 0.5f);
    // The area stays the same from here to the late event. An unforced call would skip it and
    // leave 0.2, so the 1.0 below proves the force.
    RectOf(a->GetSceneObject())->SetAnchors({0, 0}, {0.2f, 0.2f});
    turns->late.Raise(engine::ScreenOrientation::Portrait);
    EXPECT_EQ(area->measured, 2);
    EXPECT_FLOAT_EQ(RectOf(a->GetSceneObject())->AnchorMax().x, 1.0f) << "the manager always forces";

    RectOf(a->GetSceneObject())->SetAnchors({0, 0}, {0.2f, 0.2f});
    manager.Tick();
    EXPECT_FLOAT_EQ(RectOf(a->GetSceneObject())->AnchorMax().x, 0.2f) << "no per-frame alignment unless asked";
    // Disposing ends the subscription: the turn raised next must leave the count at 2.
    manager.Dispose();
    turns->changed.Raise(engine::ScreenOrientation::Portrait);
    EXPECT_EQ(area->measured, 2);

    // Never initialized, so the alignment that follows can only come from Tick.
    Utils::SafeAreaManager everyFrame(area, turns, {a}, true);
    everyFrame.Tick();
    EXPECT_FLOAT_EQ(RectOf(a->GetSceneObject())->AnchorMax().x, 1.0f);
}

TEST_F(LayoutTest, TheBackgroundNarrowsOnlyOnWiderCanvases)
{
    // The picture is 2349 wide, so the canvases are 2349, 2350 and 2550 wide. The surplus is split
    // evenly: offsets of 0, 0.5 and 100.5 on each side.
    for (float extra : {0.0f, 1.0f, 201.0f}) {
        SCOPED_TRACE(extra);
        auto* canvasObject = engine::SceneObject::CreateWith<engine::RectTransform>("Wide");
        auto* canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::WorldSpace); // sized by hand
        float width = 2349 + extra;
        RectOf(canvasObject)->SetSizeDelta({width, 1080});
        auto* bg = engine::SceneObject::CreateWith<engine::RectTransform>("Background", canvasObject->GetTransform());
        // Starts out as wide as the canvas, so the narrowing seen below is the work of Init alone.
        RectOf(bg)->Stretch();
        auto* fit = bg->AddComponent<RectTransformToSizeBackground>();
        fit->canvas = canvas;
        fit->Init();
        EXPECT_FLOAT_EQ(RectOf(bg)->GetRect().width, 2349) << "as wide as its picture";
        EXPECT_FLOAT_EQ(RectOf(bg)->OffsetMin().x, extra / 2) << "and centred";
        EXPECT_FLOAT_EQ(RectOf(bg)->OffsetMax().x, -extra / 2);
        // Removed at once, so the next pass does not run beside the canvas of this one.
        engine::Object::DestroyImmediate(canvasObject);
    }
}

TEST_F(LayoutTest, ASecondResizeTakesOverFromWhereTheFirstWas)
{
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Form");
    auto* layout = obj->AddComponent<engine::LayoutElement>();
    layout->SetMinHeight(200);
    auto* resizer = obj->AddComponent<ResizerRectTransform>();
    // `true` shrinks the minimum height towards 0 at an even pace: after 0.1 s of 0.25 s, 40
    // percent of 200 is gone and 120 is left.
    resizer->Resize(true);
    Step(2, kDt); // 0.1 of 0.25 s: 120 left
    float reached = layout->MinHeight();
    EXPECT_NEAR(reached, 120, 1);
    // Called while the first tween is still running. If that one went on, both would write the
    // height, and it could fall below `reached`.
    resizer->Resize(false);
    Step(1, kDt);
    EXPECT_GT(layout->MinHeight(), reached) << "the first tween is gone; the second runs from where it was";
    Step(10, kDt);
    EXPECT_FLOAT_EQ(layout->MinHeight(), 200);
    resizer->Resize(true);
    // Killed before any frame has passed, so the height stays at 200; stopping a tween does not
    // jump to its end.
    resizer->KillTween();
    Step(5, kDt);
    EXPECT_FLOAT_EQ(layout->MinHeight(), 200);
}

// Records when its object is switched on and off.
class Switches : public engine::Behaviour {
public:
    // Null until a test sets it; a switch that happens earlier goes unrecorded.
    std::vector<std::string>* log = nullptr;

protected:
    void OnEnable() override
    {
        if (log) log->push_back("on " + GetSceneObject()->Name());
    }
    void OnDisable() override
    {
        if (log) log->push_back("off " + GetSceneObject()->Name());
    }
};

// Puts three components that react to a turn on one object and turns the screen there and back,
// checking the order of switches, the place among siblings and the scaler's mode.
TEST_F(LayoutTest, TurningToPortraitSwapsTheLayouts)
{
    auto* root = engine::SceneObject::CreateWith<engine::RectTransform>("Root");
    auto* first = engine::SceneObject::CreateWith<engine::RectTransform>("First", root->GetTransform());
    auto* holder = engine::SceneObject::CreateWith<engine::RectTransform>("Holder", root->GetTransform());
    // Kept off while the components are added and filled in, so that enabling it later applies the
    // landscape state with all fields set.
    holder->SetActive(false);
    auto* wide = engine::SceneObject::Create("Wide", holder->GetTransform());
    auto* tall = engine::SceneObject::Create("Tall", holder->GetTransform());
    wide->AddComponent<Switches>()->log = &order;
    tall->AddComponent<Switches>()->log = &order;
    auto* swap = holder->AddComponent<OrientacionControllObjects>();
    swap->objectsOnLandscape = {wide};
    swap->objectsOnPortrait = {tall};
    auto* sibling = holder->AddComponent<SetSiblingIndexOrientation>();
    sibling->portraitSiblingIndex = 0;
    sibling->landscapeSiblingIndex = 1;
    auto* scaler = holder->AddComponent<engine::CanvasScaler>();
    holder->AddComponent<CanvasScalerOrientation>();
    holder->SetActive(true);
    EXPECT_TRUE(wide->ActiveSelf());
    EXPECT_FALSE(tall->ActiveSelf());
    EXPECT_EQ(holder->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_EQ(scaler->GetScreenMatchMode(), engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight(), 0.5f);

    // Enabling the holder has already recorded switches; they are dropped so that only the turn is
    // compared.
    order.clear();
    // Taller than wide now, which is what makes it portrait. The components notice during the next
    // step.
    engine::Screen::SetResolution(800, 1000);
    Step(1, kDt);
    EXPECT_EQ(order, (std::vector<std::string>{"on Tall", "off Wide"})) << "portrait objects first";
    EXPECT_EQ(holder->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_EQ(first->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_EQ(scaler->GetScreenMatchMode(), engine::CanvasScaler::ScreenMatchMode::Shrink);

    order.clear();
    engine::Screen::SetResolution(1000, 800);
    Step(1, kDt);
    // The portrait list is handled first in both directions. Turning to portrait therefore has
    // both objects on for a moment, and turning back has both off.
    EXPECT_EQ(order, (std::vector<std::string>{"off Tall", "on Wide"}));
}

TEST_F(LayoutTest, RectsTakeTheSizeOfTheirTargetOrParent)
{
    auto* parent = MakeRect("Parent", nullptr, {300, 500});
    auto* target = MakeRect("Target", nullptr, {120, 80});
    auto* fill = MakeRect("Fill", parent, {10, 10});
    fill->SetActive(false);
    auto* f = fill->AddComponent<FillRectOnEnable>();
    f->_targetRect = RectOf(target);
    fill->SetActive(true);
    // Only the height is taken over from the target, 80, while the width stays at its own 10.
    EXPECT_EQ(RectOf(fill)->SizeDelta(), (engine::Vector2{10, 80})) << "height only, by default";

    auto* stretch = MakeRect("Stretch", parent, {10, 10});
    stretch->SetActive(false);
    auto* s = stretch->AddComponent<StretchToParentOnEnable>();
    s->_horizontally = true;
    stretch->SetActive(true);
    // Only the horizontal flag was set, yet both sides match the parent, so the vertical one is on
    // by default.
    EXPECT_EQ(RectOf(stretch)->SizeDelta(), (engine::Vector2{300, 500}));
    auto* login = engine::SceneObject::Create("Login")->AddComponent<LoginScreenOrientationManager>();
    login->SetCurrentOrientation(LoginScreenOrientationManager::Orientation::Portrait);
    // The size is taken over on enabling, so the object is switched off and on to make it read the
    // new orientation.
    stretch->SetActive(false);
    stretch->SetActive(true);
    EXPECT_EQ(RectOf(stretch)->SizeDelta(), (engine::Vector2{500, 300})) << "portrait swaps the sides";
}

TEST_F(LayoutTest, TheMenuIsLandscape)
{
    auto turns = std::make_shared<FakeOrientation>();
    // A tag left from a portrait scene: the final list holding only "Landscape" shows that the
    // tags are replaced and not added to.
    LayoutScreen::AddScreenTag("Portrait");
    MenuOrientationManager menu(turns);
    menu.Initialize();
    EXPECT_EQ(turns->landscapeRequests, 1);
    EXPECT_EQ(LayoutScreen::ScreenTags(), (std::vector<std::string>{"Landscape"}));
}

TEST_F(LayoutTest, APressedButtonShrinksAndClicksOnceWhenLetGo)
{
    using namespace KernUtils::SoundManager::Audio;
    engine::AudioSystem::SetOutputAllowed(false);
    auto* camera = engine::SceneObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::AudioListener>();
    engine::SceneObject::Create("Audio")->AddComponent<AudioManager>();
    // The list of playing sounds is shared by the whole class, so it is reset here for the count
    // of 1 to mean this click, and again at the end for the tests that follow.
    SoundEffect::ResetClassState();

    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Play");
    obj->GetTransform()->SetLocalScale({2, 2, 2});
    auto* click = obj->AddComponent<UIButtonAnimationClick>();
    Step(1, kDt);
    // The resting scale is read from the object, 2 here, so press and release have to work
    // relative to it and not to 1.
    EXPECT_EQ(click->scale, 2);
    click->clickSound = engine::AudioClip::Create("click", 100, 1, 1000);
    engine::PointerEventData data(nullptr);
    click->OnPointerDown(data);
    Step(3, kDt);
    EXPECT_LT(obj->GetTransform()->LocalScale().x, 2);
    // The press takes at most 5 percent off: 2 * 0.95 = 1.9.
    EXPECT_GE(obj->GetTransform()->LocalScale().x, 1.9f);
    click->OnPointerUp(data);
    Step(10, kDt);
    EXPECT_FLOAT_EQ(obj->GetTransform()->LocalScale().x, 2);
    EXPECT_EQ(SoundEffect::AllPlayingSoundIds().size(), 1u);
    AudioManager::audioController.reset();
    SoundEffect::ResetClassState();
}

class LayoutRecordingGate : public ParentalGateMathUtils::ParentalGate {
public:
    int shown = 0;
    bool pass = true;
    void Show(Action onSuccess, Action onFail, bool) override
    {
        // Answers inside the call, by `pass`, so a test can check the result straight after a tap
        // without stepping a frame.
        ++shown;
        if (pass && onSuccess) onSuccess();
        if (!pass && onFail) onFail();
    }
};

class HyperlinkTest : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        // Keeps the browser closed; opened addresses are still recorded, and that list is what the
        // tests read.
        engine::Application::SetOpenUrlInBrowser(false);
        auto* canvas = MakeCanvas();
        auto* label = MakeRect("Label", canvas, {400, 100}); // x 300..700, y 350..450
        text = label->AddComponent<engine::Text>();
        text->SetFontSize(20);
        link = label->AddComponent<GlyphHyperlink>();
        link->onClickUrl = [this](const std::string& id) { clicked.push_back(id); };
        gate = engine::SceneObject::Create("Gate")->AddComponent<LayoutRecordingGate>();
        link->_parentalGate = gate;
    }
    // A tap on the word "here", or on plain text before it.
    void Tap(bool onLink)
    {
        engine::PointerEventData data(nullptr);
        // Both points lie in the first line, 10 below the label's top edge at 450. They fit only a
        // text that starts with "Tap " and then the linked "here" at font size 20, so each text
        // below has this form.
        data.position = onLink ? engine::Vector2{350, 440} : engine::Vector2{320, 440};
        link->OnPointerClick(data);
    }
    std::vector<std::string> Opened() const { return engine::Application::OpenedUrls(); }

    engine::Text* text = nullptr;
    GlyphHyperlink* link = nullptr;
    LayoutRecordingGate* gate = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(HyperlinkTest, PlainTextCallsNothing)
{
    text->SetText("Tap <link=\"https://velmora.app/terms\">here</link> now");
    size_t before = Opened().size();
    Tap(false);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(gate->shown, 0);
    EXPECT_EQ(Opened().size(), before);
}

TEST_F(HyperlinkTest, AWebLinkOpensOnlyBehindTheParentalGate)
{
    text->SetText("Tap <link=\"https://velmora.app/terms\">here</link> now");
    size_t before = Opened().size();
    gate->pass = false;
    Tap(true);
    // The callback gets the link's id even though the gate was failed; the gate guards only the
    // opening.
    EXPECT_EQ(clicked, (std::vector<std::string>{"https://velmora.app/terms"}));
    EXPECT_EQ(gate->shown, 1);
    EXPECT_EQ(Opened().size(), before) << "a wrong answer opens nothing";
    gate->pass = true;
    Tap(true);
    EXPECT_EQ(gate->shown, 2);
    ASSERT_EQ(Opened().size(), before + 1);
    EXPECT_EQ(Opened().back(), "https://velmora.app/terms");

    link->autoOpenURL = false;
    Tap(true);
    EXPECT_EQ(gate->shown, 2) << "with auto-open off only the callback runs";
    // One call for each of the three taps, whether the gate failed, passed or was not asked.
    EXPECT_EQ(clicked.size(), 3u);
}

TEST_F(HyperlinkTest, LinksThatAreNoWebAddressNeverOpen)
{
    size_t before = Opened().size();
    // Covers other schemes, http and https with no host, a space inside the address and a bare
    // word. Each must be refused on its own, as the gate and the opened list are checked in every
    // pass.
    for (const char* id : {"javascript:alert(1)", "file:///etc/passwd", "market://details?id=x", "intent://scan",
                           "tel:123", "http://", "https:///path", "https://host/a b", "ftp://velmora.app", "terms"}) {
        SCOPED_TRACE(id);
        text->SetText(std::string("Tap <link=\"") + id + "\">here</link> now");
        Tap(true);
        EXPECT_EQ(gate->shown, 0) << "refused before the gate";
        EXPECT_EQ(Opened().size(), before);
    }
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "[GlyphHyperlink] Refused to open a link that is not a web address"));
    // Upper-case letters in the scheme are accepted, as schemes do not depend on case.
    EXPECT_TRUE(GlyphHyperlink::IsWebAddress("HTTPS://velmora.app"));
    EXPECT_TRUE(GlyphHyperlink::IsWebAddress("http://velmora.app/a?b=c"));

    // A valid address this time, so the missing gate is the only reason left for not opening it.
    link->_parentalGate = nullptr;
    text->SetText("Tap <link=\"https://velmora.app\">here</link> now");
    Tap(true);
    EXPECT_EQ(Opened().size(), before) << "without a gate nothing opens";
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "[GlyphHyperlink] No parental gate"));
}

TEST_F(LayoutTest, TheSceneButtonLoadsItsSceneOnTheLongLivedRunnerAndHidesItself)
{
    int built = 0;
    // Registering returns the scene's build index, which is what the button's scene reference
    // holds. The counter shows when the scene is really built.
    int index = engine->GetRegistry().RegisterScene("ParentsMenu", [&](engine::Scene&) { ++built; });
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Open");
    obj->SetActive(false);
    auto* button = obj->AddComponent<engine::Button>();
    auto* load = obj->AddComponent<LoadSceneButton>();
    load->_scene = SceneReference{index};
    obj->SetActive(true);
    EXPECT_FALSE(obj->ActiveSelf()) << "it hides itself when enabled";
    // The object is inactive by now and could not run a coroutine itself, so the click has to
    // start the load on the long-lived runner.
    button->OnClick().Invoke();
    EXPECT_NE(CotaskManager::Runner(), nullptr);
    EXPECT_EQ(built, 0) << "the fade covers the screen first";
    // The scene is built only after the fade has covered the screen, so it is awaited over a
    // number of frames.
    EXPECT_TRUE(StepUntil([&] { return built == 1; }, 60, kDt));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "ParentsMenu");

    // With no scene assigned, Load only warns and returns.
    auto* empty = engine::SceneObject::Create("Empty")->AddComponent<LoadSceneButton>();
    empty->Load();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "[LoadSceneButton] No scene is set"));
}

TEST_F(LayoutTest, TheMemoryOverlayShowsTheCountersItCanRead)
{
    using Velmora::DebugNamespace::MemoryStatsScript;
    using engine::MemoryRecorder;
    // Replaces the reader of counters: one cannot be read, the total gives 4096 and every other
    // name gives 1024, so each label shows which counter it was tied to.
    MemoryRecorder::Source = [](const std::string& counter) -> std::optional<int64_t> {
        if (counter == MemoryRecorder::GcReservedMemory) return std::nullopt;
        return counter == MemoryRecorder::TotalReservedMemory ? 4096 : 1024;
    };
    auto* obj = engine::SceneObject::CreateWith<engine::RectTransform>("Stats");
    obj->SetActive(false);
    auto* stats = obj->AddComponent<MemoryStatsScript>();
    auto label = [&](const char* name) {
        auto* t = engine::SceneObject::CreateWith<engine::RectTransform>(name, obj->GetTransform())->AddComponent<engine::Text>();
        // A mark that no counter produces, so an untouched label can be told from a written one.
        t->SetText("-");
        return t;
    };
    stats->text = label("Total");
    stats->text2 = label("Gc");
    stats->text3 = label("Used");
    obj->SetActive(true);
    Step(1, kDt);
    EXPECT_EQ(stats->text->GetText(), "4096");
    EXPECT_EQ(stats->text2->GetText(), "-") << "a counter that cannot be read leaves its label";
    EXPECT_EQ(stats->text3->GetText(), "1024");
    // The object has to be at the top level, since keeping an object across scene loads works on
    // root objects.
    EXPECT_EQ(obj->GetTransform()->GetSceneObject()->GetTransform()->Parent(), nullptr);
    engine->GetRegistry().RegisterScene("Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Next");
    Step(1, kDt);
    EXPECT_NE(engine::SceneObject::Find("Stats"), nullptr) << "kept across scene loads";
    // The reader is shared by the whole process. It is taken out so later tests don't get the
    // fixed numbers, and the direct reads below ask the process itself.
    MemoryRecorder::Source = nullptr;
    EXPECT_TRUE(MemoryRecorder::ReadProcessCounter(MemoryRecorder::SystemUsedMemory).value_or(0) > 0);
    EXPECT_FALSE(MemoryRecorder::ReadProcessCounter(MemoryRecorder::GcReservedMemory)) << "no collector here";
}

} // namespace
