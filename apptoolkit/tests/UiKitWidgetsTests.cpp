/*
 * Drives the toolkit's widgets, screen blinds, picture gallery, back key and quit pop-up inside a
 * stepped engine and checks what they leave behind: scale, position, colour, activity, counters. A
 * test builds its objects in code, calls a widget, advances frames with Step and reads the result,
 * so step counts stand for durations at about 1/60 s a frame unless a dt is passed. The fixtures
 * build on one another: SetUp runs the base first and TearDown runs it last, so the engine exists
 * while listeners and modes are set or undone. Transition mode, back key subscription and accept
 * handler are class-wide, so whoever changes them must put them back.
 */
#include "apptoolkit/tests/UiKitTestSupport.h"
#include "apptoolkit/transition/SceneTransition.h"
#include "apptoolkit/uikit/ScreenTransition.h"
#include "apptoolkit/uikit/SwipeableGallery.h"
#include "apptoolkit/uikit/backbutton/EscapeButtonClickHandler.h"
#include "apptoolkit/uikit/backbutton/QuitGamePopup.h"
#include "apptoolkit/uikit/backbutton/QuitGameTitle.h"
#include "apptoolkit/uikit/widgets/ClickCollider.h"
#include "apptoolkit/uikit/widgets/DebugBehavior.h"
#include "apptoolkit/uikit/widgets/Decolorer.h"
#include "apptoolkit/uikit/widgets/DownUpScaler.h"
#include "apptoolkit/uikit/widgets/LoadingLayer.h"
#include "apptoolkit/uikit/widgets/Popup.h"
#include "apptoolkit/uikit/widgets/PostponedAction.h"
#include "apptoolkit/uikit/widgets/Preloader.h"
#include "apptoolkit/uikit/widgets/Pulse.h"
#include "apptoolkit/uikit/widgets/RaycastHelper.h"
#include "apptoolkit/uikit/widgets/SceneSwitcher.h"
#include "apptoolkit/uikit/widgets/Sounds.h"
#include "apptoolkit/uikit/widgets/TweenMover.h"
#include "apptoolkit/uikit/widgets/VxTweener.h"
#include "engine/core/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Localization.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/media/UiModule.h"

#include <gmock/gmock.h>

namespace uikit_test {
namespace {

using engine::SceneObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern;
using PelloMiUtils::VxToolkitUtilities::ScreenUtils::VxTweener;

// The cast is unchecked: it holds only for an object whose transform was created as a
// RectTransform, as UiObject does. An object with a plain transform would give undefined
// behaviour, not null.
RectTransform* Rect(SceneObject* obj) { return static_cast<RectTransform*>(obj->GetTransform()); }

// The transform type is chosen at creation through CreateWith, which is what makes the cast in
// Rect valid. A null parent is used for the root objects of a test.
SceneObject* UiObject(const char* name, engine::Transform* parent = nullptr, Vector2 size = {100, 100})
{
    auto* obj = SceneObject::CreateWith<RectTransform>(name, parent);
    Rect(obj)->SetSizeDelta(size);
    return obj;
}

using WidgetTest = UiKitTest;

// A hide still running would switch the panel off at its end, even after a show. The test expects
// the show to finish the hide at once and then start from scale zero, so the panel is still active
// 20 frames later.
TEST_F(WidgetTest, ShowWithScaleDuringAHideCompletesTheHideFirst)
{
    auto* panel = UiObject("Panel");
    VxTweener::HideWithScale(panel);
    // Five frames stop in the middle of the hide; the 20 frames used further down are enough to
    // finish it.
    Step(5);
    VxTweener::ShowWithScale(panel);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(panel->GetTransform()->LocalScale(), Vector3(0, 0, 0));
    Step(20);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(panel->GetTransform()->LocalScale(), Vector3(1, 1, 1));

    // A hide left to run ends inactive but with the scale back at 1, so the panel has its full
    // size if something else activates it later.
    VxTweener::HideWithScale(panel);
    Step(20);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(panel->GetTransform()->LocalScale(), Vector3(1, 1, 1));
}

TEST_F(WidgetTest, SlidesEnterFromTheLeft)
{
    auto* panel = UiObject("Panel", nullptr, {300, 100});
    // Starting inactive makes the next check prove that the slide itself activates the panel.
    panel->SetActive(false);
    VxTweener::ShowWithSlide(panel);
    EXPECT_TRUE(panel->ActiveSelf());
    // The start offset is the panel's own width: 300 wide gives x = -300, just left of its resting
    // place at 0. The hide ends at the same spot.
    EXPECT_EQ(Rect(panel)->AnchoredPosition(), Vector2(-300, 0));
    Step(20);
    EXPECT_EQ(Rect(panel)->AnchoredPosition(), Vector2(0, 0));
    VxTweener::HideWithSlide(panel);
    Step(20);
    EXPECT_EQ(Rect(panel)->AnchoredPosition(), Vector2(-300, 0));
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(WidgetTest, ShuffleAnimationSwapsPairsAndWaitsForLoneItems)
{
    auto* lone = SceneObject::Create("Lone");
    lone->GetTransform()->SetLocalPosition({5, 0, 0});
    // A lone item has nobody to swap with, yet the animation still takes its full time: 3 rounds
    // of 0.2 s are 0.6 s, or 36 frames. After 30 frames it is still running, after 38 it is
    // complete, and the item has not moved.
    auto single = VxTweener::ShuffleAnimation({lone->GetTransform()}, 3, 0.2f, engine::Ease::Linear);
    Step(30);
    EXPECT_FALSE(single.IsCompleted());
    Step(8);
    EXPECT_TRUE(single.IsCompleted());
    EXPECT_EQ(lone->GetTransform()->LocalPosition(), Vector3(5, 0, 0));

    auto* a = SceneObject::Create("A");
    auto* b = SceneObject::Create("B");
    b->GetTransform()->SetLocalPosition({2, 0, 0});
    // One round of 0.2 s is 12 frames, so after 15 the two have traded places: A goes from 0 to 2
    // and B from 2 to 0.
    auto pair = VxTweener::ShuffleAnimation({a->GetTransform(), b->GetTransform()}, 1, 0.2f, engine::Ease::Linear);
    Step(15);
    EXPECT_EQ(a->GetTransform()->LocalPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(b->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
}

TEST_F(WidgetTest, PulseWaitsPulsesTwiceAndStopsWhenDisabled)
{
    auto* obj = SceneObject::Create("Pulsing");
    auto* pulse = obj->AddComponent<Pulse>();
    EXPECT_TRUE(pulse->IsPlaying());
    EXPECT_EQ(pulse->Counter(), 0); // reset at the start of the first wait
    const float dt = 0.05f;
    // The component starts waiting as soon as it is added. 98 steps of 0.05 s end just short of
    // the first pulse, so the scale must still be exactly 1.
    Step(98, dt); // 4.9 s
    EXPECT_EQ(obj->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    std::vector<float> scales;
    for (int i = 0; i < 44; ++i) { // to 7.1 s: two pulses of 1 s
        Step(1, dt);
        scales.push_back(obj->GetTransform()->LocalScale().x);
    }
    // A sample counts as a peak when it is not below its left neighbour and strictly above its
    // right one, so a flat top counts once, at its last sample. With 1.095, 1.1, 1.1, 1.095 just
    // the second 1.1 qualifies. The 1.09 floor leaves out small ripples, and the loop bounds skip
    // the two ends, which lack a neighbour.
    int peaks = 0;
    for (size_t i = 1; i + 1 < scales.size(); ++i)
        if (scales[i] > 1.09f && scales[i] >= scales[i - 1] && scales[i] > scales[i + 1]) ++peaks;
    EXPECT_EQ(peaks, 2);
    EXPECT_NEAR(*std::max_element(scales.begin(), scales.end()), 1.1f, 1e-3);
    EXPECT_EQ(pulse->Counter(), 0); // waiting again
    EXPECT_NEAR(obj->GetTransform()->LocalScale().x, 1.0f, 1e-3);

    // Deactivation stops the pulse and reactivation starts it again with no explicit call.
    obj->SetActive(false);
    EXPECT_FALSE(pulse->IsPlaying());
    obj->SetActive(true);
    EXPECT_TRUE(pulse->IsPlaying());
}

TEST_F(WidgetTest, TweenMoverMovesAlongTheAxisThatDiffers)
{
    auto* obj = SceneObject::Create("Mover");
    auto* mover = obj->AddComponent<TweenMover>();
    mover->_appearPosition = {0, 3, 0};
    mover->_hidePosition = {0, -3, 0};
    // The x of 7 belongs to neither position. The two differ in y alone, so the move must go from
    // y -3 to 3 and leave x as it is.
    obj->GetTransform()->SetPosition({7, -3, 0});
    mover->Show();
    Step(40);
    EXPECT_EQ(obj->GetTransform()->Position(), Vector3(7, 3, 0));
    // Now the positions differ in x alone, 0 against -4, so hiding moves along x and keeps y at 3.
    // The 40 frames are about 0.67 s, past the 0.5 s duration.
    mover->_hidePosition = {-4, 3, 0};
    mover->Hide();
    Step(40);
    EXPECT_EQ(obj->GetTransform()->Position(), Vector3(-4, 3, 0));
    mover->SetAppearPositionY(9);
    EXPECT_EQ(mover->_appearPosition.y, 9);
    EXPECT_EQ(mover->Duration(), 0.5f);
}

TEST_F(WidgetTest, DownUpScalerFollowsPressAndRelease)
{
    auto* obj = UiObject("Button");
    // The scale is set before the scaler is added, because the origin scale is expected to be
    // known right after AddComponent, with no frame in between.
    obj->GetTransform()->SetLocalScale({2, 2, 2});
    auto* button = obj->AddComponent<engine::Button>();
    auto* scaler = obj->AddComponent<DownUpScaler>();
    EXPECT_EQ(scaler->OriginScale(), Vector3(2, 2, 2));
    // The pointer handlers are called directly, so the test needs no event system, canvas or
    // raycast.
    engine::PointerEventData e(nullptr);
    scaler->OnPointerDown(e);
    Step(10);
    // Pressing shrinks by 5% of the original scale, not to a fixed size: 2 * 0.95 = 1.9. The
    // comparison has a tolerance because 1.9 is not exact in floating point.
    EXPECT_TRUE((obj->GetTransform()->LocalScale() - Vector3(1.9f, 1.9f, 1.9f)).Magnitude() < 1e-4f);
    // Leaving the button without a release must restore the scale too, or it would stay shrunk
    // after a drag off it.
    scaler->OnPointerExit(e);
    Step(10);
    EXPECT_EQ(obj->GetTransform()->LocalScale(), Vector3(2, 2, 2));
    // With the button not interactable a press must have no effect, so the scale stays at 2.
    button->SetInteractable(false);
    scaler->OnPointerDown(e);
    Step(10);
    EXPECT_EQ(obj->GetTransform()->LocalScale(), Vector3(2, 2, 2));
}

TEST_F(WidgetTest, DecolorerSwapsAndRestoresTheMaterial)
{
    auto* obj = UiObject("Picture");
    auto* image = obj->AddComponent<engine::Image>();
    auto original = std::make_shared<engine::Material>();
    image->SetMaterial(original);
    auto* decolorer = obj->AddComponent<Decolorer>();
    decolorer->_decolorMaterial = std::make_shared<engine::Material>();
    decolorer->_decolorWithDurationMaterial = std::make_shared<engine::Material>();
    // The flag picks the material: true takes the one for a timed decolouring, false the plain
    // one.
    decolorer->Decolor(true);
    EXPECT_EQ(image->GetMaterial(), decolorer->_decolorWithDurationMaterial);
    decolorer->Decolor(false);
    EXPECT_EQ(image->GetMaterial(), decolorer->_decolorMaterial);
    // Two swaps came before this. The original must still come back, so the second Decolor may not
    // take the first replacement for the original.
    decolorer->Color();
    EXPECT_EQ(image->GetMaterial(), original);
}

TEST_F(WidgetTest, PostponedActionFiresAfterItsDelayUnlessReset)
{
    auto* action = SceneObject::Create("Later")->AddComponent<PostponedAction>();
    int fired = 0;
    action->_actionResponse.AddListener([&] { ++fired; });
    action->InvokeAction();
    // The delay lies between these two checks: nothing after 50 frames (about 0.83 s), fired after
    // 65 (about 1.08 s).
    Step(50);
    EXPECT_EQ(fired, 0);
    Step(15);
    EXPECT_EQ(fired, 1);
    action->InvokeAction();
    Step(30);
    // Reset comes halfway through the wait. The 60 frames after it bring the total since the call
    // to 90, well past the point where the first call fired, and the count stays at 1.
    action->ResetActionDelay();
    Step(60);
    EXPECT_EQ(fired, 1);
}

TEST_F(WidgetTest, PreloaderSpinsAndTheFirstShowHidesItAfterTenSeconds)
{
    auto* obj = UiObject("Preloader");
    auto* own = obj->AddComponent<engine::Image>();
    auto* circle = UiObject("Circle", obj->GetTransform());
    auto* circleImage = circle->AddComponent<engine::Image>();
    auto* preloader = obj->AddComponent<Preloader>();
    preloader->_circle = circle->GetTransform();
    obj->SetActive(false);
    // The alpha starts at zero so that the check for 1 after Show proves Show made the image
    // visible.
    own->SetColor(own->Color().WithAlpha(0));

    preloader->Show();
    EXPECT_TRUE(obj->ActiveSelf());
    EXPECT_EQ(own->Color().a, 1.0f);
    EXPECT_EQ(circleImage->Color().a, 1.0f);
    const float dt = 0.1f;
    Step(3, dt);
    EXPECT_NE(circle->GetTransform()->LocalEulerAngles().z, 0.0f);
    Step(47, dt); // 5 s
    // The second show comes 5 s in and must not extend the first one's limit. If it restarted the
    // ten seconds, the preloader would be 5.2 s into them at the next check and still visible.
    preloader->Show();
    Step(52, dt); // 10.2 s after the first show
    EXPECT_FALSE(obj->ActiveSelf());
    EXPECT_EQ(own->Color().a, 0.0f);

    preloader->Hide(); // inactive: nothing happens
    EXPECT_FALSE(obj->ActiveSelf());
}

TEST_F(WidgetTest, PopupStartsHiddenAndScalesItsWindow)
{
    auto* obj = UiObject("Popup");
    auto* window = UiObject("Window", obj->GetTransform());
    // Adding the component switches the object off at once, with no frame needed, so the window
    // can be assigned before anything is seen.
    auto* popup = obj->AddComponent<Popup>();
    EXPECT_FALSE(obj->ActiveSelf());
    popup->_window = window->GetTransform();
    popup->Show();
    EXPECT_TRUE(obj->ActiveSelf());
    EXPECT_EQ(window->GetTransform()->LocalScale(), Vector3(0, 0, 0));
    Step(20);
    EXPECT_EQ(window->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    // The object stays active while the window shrinks: still on after 10 frames, off after 20.
    popup->Hide();
    Step(10);
    EXPECT_TRUE(obj->ActiveSelf());
    Step(10);
    EXPECT_FALSE(obj->ActiveSelf());
    // Without a window there is nothing to animate, so Hide must switch the object off within the
    // call; no Step follows.
    popup->_window = nullptr;
    popup->Show();
    popup->Hide();
    EXPECT_FALSE(obj->ActiveSelf());
}

TEST_F(WidgetTest, ClickColliderLogsAndRelays)
{
    auto* relay = SceneObject::Create("Relay")->AddComponent<ClickCollider>();
    int clicks = 0;
    relay->_clickHandler.AddListener([&] { ++clicks; });
    engine::PointerEventData e(nullptr);
    // The listener and the log line are both checked right after the call, with no frame in
    // between.
    relay->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log->Contains("OnPointerClick --------------------------------------------------"));
}

TEST_F(WidgetTest, SceneSwitcherLeavesThroughTheFade)
{
    RegisterScene("Home");
    RegisterScene("Menu");
    engine::SceneManager::LoadScene("Home");
    auto* switcher = SceneObject::Create("Switcher")->AddComponent<SceneSwitcher>();
    switcher->GoToScene("Menu");
    // The transition must have registered itself within GoToScene, and input is blocked from that
    // moment. This is an ASSERT because the next line dereferences the pointer.
    ASSERT_NE(PelloMi::SceneTransition::Registered(), nullptr);
    EXPECT_TRUE(PelloMi::SceneTransition::Registered()->IsInputBlocked());
    // The scene changes only some frames later, behind the fade; 120 frames allow about 2 s for
    // it.
    EXPECT_TRUE(StepUntil([] { return ActiveSceneName() == "Menu"; }, 120));
}

TEST_F(WidgetTest, LoadingLayerIsOnePerProcess)
{
    // With no layer yet, the class-wide call must log an error and return.
    KernUtils::IAP::LoadingLayer::HideLoadingLayer();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Not found loader in scene"));

    auto* first = SceneObject::Create("Loading");
    auto* loader = SceneObject::Create("Loader", first->GetTransform());
    first->AddComponent<KernUtils::IAP::LoadingLayer>();
    auto* second = SceneObject::Create("Loading copy");
    SceneObject::Create("Loader", second->GetTransform());
    second->AddComponent<KernUtils::IAP::LoadingLayer>();
    // The copy is expected to destroy itself, which would leave the raw pointer dangling. The Ref
    // turns false instead and can still be tested.
    engine::Ref<SceneObject> secondRef(second);
    Step(2);
    EXPECT_FALSE(secondRef);
    // The first layer's child stays in charge. It starts switched off and mirrored, with an x
    // scale of -1.
    EXPECT_EQ(KernUtils::IAP::LoadingLayer::Loader(), loader);
    EXPECT_FALSE(loader->ActiveSelf());
    EXPECT_EQ(loader->GetTransform()->LocalScale(), Vector3(-1, 1, 1));
    KernUtils::IAP::LoadingLayer::ShowLoadingLayer();
    EXPECT_TRUE(loader->ActiveSelf());
    KernUtils::IAP::LoadingLayer::HideLoadingLayer();
    EXPECT_FALSE(loader->ActiveSelf());
}

TEST_F(WidgetTest, DebugObjectsSwitchOffAndSoundsFindTheirClip)
{
    auto* debug = SceneObject::Create("Debug");
    debug->AddComponent<DebugBehavior>();
    EXPECT_FALSE(debug->ActiveSelf());

    using Type = Sounds::TypeSound;
    Sounds sounds;
    auto a = engine::AudioClip::Create("a", 10, 1, 1000);
    auto b = engine::AudioClip::Create("b", 10, 1, 1000);
    // Type 2 is listed twice, and the first clip of the first matching entry wins, hence a. Type 1
    // has an entry with no clips and type 3 has no entry; both must give null.
    sounds._sounds = {{Type(1), {}}, {Type(2), {a, b}}, {Type(2), {b}}};
    EXPECT_EQ(sounds.GetSound(Type(2)), a);
    EXPECT_EQ(sounds.GetSound(Type(1)), nullptr);
    EXPECT_EQ(sounds.GetSound(Type(3)), nullptr);
}

TEST_F(WidgetTest, PointerOverInterfaceNeedsATouchOnAnElement)
{
    SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvas = UiObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::GraphicRaycaster>();
    UiObject("Button", canvas->GetTransform(), {200, 200})->AddComponent<engine::Image>();
    Step(1);
    // With no touch down the answer is false, even though an element exists.
    EXPECT_FALSE(RaycastHelper::IsPointerOverUIObject());
    // The touch at (960, 540) lands on the 200 by 200 image. Moving the same finger to (10, 10)
    // takes it off, so the answer follows the finger's current position, not where it went down.
    // The Step after each change lets the engine take in the input.
    engine::InputSimulator::TouchDown(0, {960, 540});
    Step(1);
    EXPECT_TRUE(RaycastHelper::IsPointerOverUIObject());
    engine::InputSimulator::TouchMove(0, {10, 10});
    Step(1);
    EXPECT_FALSE(RaycastHelper::IsPointerOverUIObject());
}

// ------------------------------------------------------------------ blinds

class BlindsTest : public UiKitTest {
protected:
    void SetUp() override
    {
        UiKitTest::SetUp();
        // The mode belongs to the class, not to an instance, so a test that turns it off would
        // otherwise change the next one.
        ScreenTransition::SetMode(true);
    }
    void TearDown() override
    {
        ScreenTransition::SetMode(true);
        UiKitTest::TearDown();
    }
};

TEST_F(BlindsTest, ShowCoversAnnouncesAndUncovers)
{
    auto* blinds = ScreenTransition::Instance();
    ASSERT_NE(blinds, nullptr);
    // Instance creates the blinds on first use and returns the same object afterwards.
    EXPECT_EQ(ScreenTransition::Instance(), blinds);
    EXPECT_EQ(blinds->GetSceneObject()->Name(), "[=ScreenTransition= Controller]");
    Step(1);
    EXPECT_EQ(blinds->GetComponent<engine::Canvas>()->SortingOrder(), 30000);

    int announced = 0;
    float alphaWhenAnnounced = -1;
    // The delegate has a name because Remove needs the same one that was added. It captures locals
    // by reference and sits in a class-wide event, so it must be removed before the test returns.
    auto listener = engine::Delegate<>([&] {
        ++announced;
        alphaWhenAnnounced = blinds->ImageForTransition()->Color().a;
    });
    ScreenTransition::OnFadeOut().Add(listener);
    // The 1 s covers the whole trip, half to cover and half to uncover. After 32 frames (0.53 s)
    // the screen is covered and announced; after 64 (1.07 s) it is clear again. The image blocks
    // clicks from the first moment, before it is opaque.
    blinds->ShowBlindsCotask(1.0f);
    EXPECT_TRUE(blinds->ImageForTransition()->RaycastTarget());
    Step(10);
    const engine::Color c = blinds->ImageForTransition()->Color();
    EXPECT_EQ(c.WithAlpha(1), engine::Color(1, 1, 1, 1)); // white though set up black
    Step(22);
    EXPECT_EQ(announced, 1);
    // The announcement must come at full cover, so a listener can change what lies behind without
    // it being seen.
    EXPECT_EQ(alphaWhenAnnounced, 1.0f);
    EXPECT_TRUE(blinds->ImageForTransition()->RaycastTarget());
    Step(32);
    EXPECT_FALSE(blinds->ImageForTransition()->RaycastTarget());
    EXPECT_EQ(blinds->ImageForTransition()->Color().a, 0.0f);
    EXPECT_EQ(announced, 1);
    ScreenTransition::OnFadeOut().Remove(listener);
}

TEST_F(BlindsTest, WithoutAutoModeTheScreenStaysCovered)
{
    ScreenTransition::SetMode(false);
    auto* blinds = ScreenTransition::Instance();
    Step(1);
    blinds->ShowBlindsCotask(0.5f, engine::Color(0, 0, 1, 1));
    // 60 frames are a full second, twice the requested time, so an automatic uncover would have
    // ended by now.
    Step(60);
    EXPECT_EQ(blinds->ImageForTransition()->Color(), engine::Color(0, 0, 1, 1));
    EXPECT_TRUE(blinds->ImageForTransition()->RaycastTarget());
    // With auto mode off the uncover has to be asked for. It takes no longer than 20 frames, about
    // 0.33 s, although 0.5 s is passed.
    blinds->HideBlindsCotask(0.5f);
    Step(20);
    EXPECT_FALSE(blinds->ImageForTransition()->RaycastTarget());
    blinds->ForceToHide();
    EXPECT_FALSE(blinds->GetSceneObject()->ActiveSelf());
}

// ------------------------------------------------------------------ gallery

class GalleryTest : public UiKitTest {
protected:
    void SetUp() override
    {
        UiKitTest::SetUp();
        engine::RegisterUi(engine->GetRegistry());
        // The guard keeps the type from being registered twice if RegisterUi has already done it.
        if (!engine->GetRegistry().FindTransform(std::type_index(typeid(RectTransform))))
            engine->GetRegistry().RegisterTransform<RectTransform>("RectTransform");
        auto* root = UiObject("Gallery", nullptr, {500, 300});
        auto* container = UiObject("Container", root->GetTransform());
        // This one page is the template that the gallery's pages come from; an empty content list
        // goes back to a single page.
        UiObject("Page", container->GetTransform())->AddComponent<engine::Image>();
        navigation = UiObject("Navigation", root->GetTransform());
        // The order of the names fixes the indices used in the tests: arrows[0] is the left one,
        // arrows[1] the right one.
        for (const char* side : {"Left", "Right"}) {
            auto* holder = UiObject(side, navigation->GetTransform());
            arrows.push_back(UiObject("Arrow", holder->GetTransform())->AddComponent<engine::Button>());
        }
        // Added once the root has its 500 by 300 size, which is the size ResetSize must bring back
        // later.
        gallery = root->AddComponent<SwipeableGallery>();
        gallery->_container = container->GetTransform();
        gallery->_navigation = navigation;
    }
    // The texture's name is how the tests tell pictures apart; PageNames and InView read it back.
    std::shared_ptr<engine::Texture2D> Picture(const std::string& name)
    {
        auto texture = std::make_shared<engine::Texture2D>(100, 50);
        texture->SetName(name);
        return texture;
    }
    // Follows image, sprite and texture with no null checks, so it needs pages that have already
    // been given a picture.
    std::vector<std::string> PageNames() const
    {
        std::vector<std::string> names;
        for (auto* page : gallery->Pages()) names.push_back(page->GetComponent<engine::Image>()->GetSprite()->GetTexture()->Name());
        return names;
    }
    // The index counts pages, including the extra copies at both ends, not pictures in the content
    // list.
    std::string InView() const
    {
        return gallery->Pages()[size_t(gallery->CurrentImageIndex())]->GetComponent<engine::Image>()->GetSprite()->GetTexture()->Name();
    }
    float ContainerX() const { return gallery->_container->LocalPosition().x; }
    float PageX(int i) const { return gallery->Pages()[size_t(i)]->GetTransform()->LocalPosition().x; }

    SwipeableGallery* gallery = nullptr;
    SceneObject* navigation = nullptr;
    std::vector<engine::Button*> arrows;
};

TEST_F(GalleryTest, ThreePicturesWrapBothWays)
{
    gallery->SetContent({Picture("P"), Picture("Q"), Picture("R")});
    // A copy of the last picture stands in front and a copy of the first at the end, so n pictures
    // make n + 2 pages and the first picture sits at index 1.
    EXPECT_THAT(PageNames(), ::testing::ElementsAre("R", "P", "Q", "R", "P"));
    EXPECT_FLOAT_EQ(gallery->StepWidth(), 140);
    EXPECT_EQ(gallery->CurrentImageIndex(), 1);
    EXPECT_EQ(InView(), "P");
    // The container shifts by the negative of the page's x, which puts the page in view at the
    // root's origin.
    EXPECT_FLOAT_EQ(ContainerX(), -PageX(1));
    EXPECT_TRUE(navigation->ActiveSelf());

    // From index 1 a step back leads to 0, the copy of R. The index must end at 3, the page of R
    // proper, so that further steps have neighbours on both sides. Had the second Move counted, it
    // would end at 1.
    gallery->Move(-1);
    EXPECT_TRUE(gallery->IsMoving());
    EXPECT_FALSE(arrows[0]->Interactable());
    EXPECT_FALSE(arrows[1]->Interactable());
    gallery->Move(1); // ignored during the step
    Step(25);
    EXPECT_FALSE(gallery->IsMoving());
    EXPECT_EQ(gallery->CurrentImageIndex(), 3);
    EXPECT_EQ(InView(), "R");
    EXPECT_FLOAT_EQ(ContainerX(), -PageX(3));
    EXPECT_TRUE(arrows[0]->Interactable());

    // The same in the other direction: from 3 the step leads to 4, the copy of P, and the index
    // settles at 1.
    gallery->Move(1);
    Step(25);
    EXPECT_EQ(gallery->CurrentImageIndex(), 1);
    EXPECT_EQ(InView(), "P");
    EXPECT_FLOAT_EQ(ContainerX(), -PageX(1));
}

TEST_F(GalleryTest, OnePictureHidesTheArrowsAndAnEmptyListKeepsTheTemplate)
{
    gallery->SetContent({Picture("Only")});
    EXPECT_FALSE(navigation->ActiveSelf());
    // One picture still gets its two copies, 1 + 2 = 3 pages, though the arrows are hidden.
    EXPECT_EQ(gallery->Pages().size(), 3u);

    gallery->SetContent({});
    // An ASSERT, because the next line indexes the list. The remaining page keeps the picture it
    // last showed.
    ASSERT_EQ(gallery->Pages().size(), 1u);
    EXPECT_EQ(PageNames()[0], "Only");
    EXPECT_FALSE(navigation->ActiveSelf());
}

TEST_F(GalleryTest, ResetSizeRestoresTheCreationSize)
{
    Rect(gallery->GetSceneObject())->SetSizeDelta({10, 10});
    gallery->ResetSize();
    EXPECT_EQ(Rect(gallery->GetSceneObject())->SizeDelta(), Vector2(500, 300));
    EXPECT_TRUE(gallery->GetSceneObject()->ActiveSelf());
}

// ------------------------------------------------------------------ back key and quit pop-up

using BackButtonHandler = Pellomi::kern_utils::BackButton::EscapeButtonClickHandler;
using Pellomi::kern_utils::QuitGameScreen::QuitGamePopup;

// Gives tests a back key handler, an event system for it to rely on and a listener that counts the
// presses let through. Presses go in through PressBack, and the count shows which of them were
// dropped.
class BackKeyTest : public UiKitTest {
protected:
    void SetUp() override
    {
        UiKitTest::SetUp();
        eventSystem = SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        eventSystem->GetSceneObject()->AddComponent<engine::StandaloneInputModule>();
        handler = SceneObject::Create("Back")->AddComponent<BackButtonHandler>();
        listener = engine::Delegate<>([this] { ++presses; });
        BackButtonHandler::Subscribe(listener);
    }
    void TearDown() override
    {
        // The subscription is class-wide and the delegate captures this fixture, so it must go
        // before the fixture does.
        BackButtonHandler::Unsubscribe(listener);
        UiKitTest::TearDown();
    }
    // Adds two frames of its own to the timing: Step(16) and a press make 18 frames, or 0.3 s.
    void PressBack()
    {
        engine::InputSimulator::KeyPress(engine::KeyCode::Escape);
        Step(2);
    }

    engine::EventSystem* eventSystem = nullptr;
    BackButtonHandler* handler = nullptr;
    engine::Delegate<> listener;
    int presses = 0;
};

TEST_F(BackKeyTest, PressesInsideTheGuardAreDropped)
{
    PressBack(); // before 0.6 s of game time
    EXPECT_EQ(presses, 0);
    // With the first press's two frames this makes 42 frames, or 0.7 s, past the 0.6 s start
    // guard.
    Step(40);
    PressBack();
    EXPECT_EQ(presses, 1);
    Step(16); // 0.3 s after the accepted press
    PressBack();
    EXPECT_EQ(presses, 1);
    Step(40); // 0.7 s and more after it
    PressBack();
    EXPECT_EQ(presses, 2);
}

TEST_F(BackKeyTest, NoEnabledEventSystemAndAStoppedClockDropPresses)
{
    // Gets past the start guard first, so that the disabled event system is the sole reason for
    // the drop.
    Step(40);
    eventSystem->SetEnabled(false);
    PressBack();
    EXPECT_EQ(presses, 0);
    eventSystem->SetEnabled(true);
    // Accepted just two frames after the dropped press, so a press dropped for lack of an event
    // system does not start a new guard interval.
    PressBack();
    EXPECT_EQ(presses, 1);

    // The guard counts game time. At time scale 0, 60 frames add nothing to it, so the press still
    // falls inside the guard; once the clock runs again, 40 frames (0.67 s) are enough.
    engine::Time::SetTimeScale(0);
    Step(60);
    PressBack();
    EXPECT_EQ(presses, 1);
    engine::Time::SetTimeScale(1);
    Step(40);
    PressBack();
    EXPECT_EQ(presses, 2);
}

TEST_F(BackKeyTest, ASecondHandlerDestroysItself)
{
    auto* copy = SceneObject::Create("Back copy");
    copy->AddComponent<BackButtonHandler>();
    engine::Ref<SceneObject> ref(copy);
    // The extra handler goes within one frame, and Instance must still return the first.
    Step(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(BackButtonHandler::Instance(), handler);
}

// Adds a pop-up panel and a dimming image to the back key setup. The pop-up listens to the same
// handler as the counting listener, so one press can be checked on both.
class QuitPopupTest : public BackKeyTest {
protected:
    void SetUp() override
    {
        BackKeyTest::SetUp();
        auto* canvas = UiObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* dim = UiObject("Blackout", canvas->GetTransform());
        dimImage = dim->AddComponent<engine::Image>();
        // Transparent and with its raycaster off, the dimming image starts in the state a hidden
        // pop-up is expected to leave it in.
        dimImage->SetColor(engine::Color(0, 0, 0, 0));
        dimRaycaster = dim->AddComponent<engine::GraphicRaycaster>();
        dimRaycaster->SetEnabled(false);
        panel = UiObject("Panel", canvas->GetTransform());
        // The x of 15 lets the tests see that the pop-up moves the panel in y alone.
        Rect(panel)->SetAnchoredPosition({15, 0});
        // Fields are set before the pop-up wakes, as a scene document would set them.
        engine->BeginActivationBatch();
        popup = panel->AddComponent<QuitGamePopup>();
        popup->blackout = dimImage;
        engine->EndActivationBatch();
        Step(40); // past the back key's start guard
    }
    engine::Image* dimImage = nullptr;
    engine::GraphicRaycaster* dimRaycaster = nullptr;
    SceneObject* panel = nullptr;
    QuitGamePopup* popup = nullptr;
};

TEST_F(QuitPopupTest, SlidesUpOverTheDimmedBackgroundAndTheBackKeyHidesIt)
{
    EXPECT_EQ(QuitGamePopup::Instance(), popup);
    // On waking, the pop-up parks the panel at y = -2000 and keeps its x.
    EXPECT_EQ(Rect(panel)->AnchoredPosition(), Vector2(15, -2000));
    popup->ShowPopup();
    EXPECT_TRUE(dimRaycaster->Enabled());
    // 35 frames, about 0.58 s, are enough for the slide to end at y = 0 with the dimming at half
    // alpha.
    Step(35);
    EXPECT_TRUE(popup->IsPopupShowed);
    EXPECT_NEAR(Rect(panel)->AnchoredPosition().y, 0, 1e-3);
    EXPECT_NEAR(Rect(panel)->AnchoredPosition().x, 15, 1e-3);
    EXPECT_NEAR(dimImage->Color().a, 0.5f, 1e-4);

    PressBack();
    EXPECT_EQ(presses, 1); // the other listener heard the same press
    EXPECT_TRUE(popup->IsAnimating());
    // The raycaster goes off as the hide begins, not when it ends, so the fading background no
    // longer catches clicks.
    EXPECT_FALSE(dimRaycaster->Enabled());
    // If this call counted, the panel would end at y = 0 instead of -2000.
    popup->ShowPopup(); // during the hide: nothing
    Step(35);
    EXPECT_FALSE(popup->IsPopupShowed);
    EXPECT_NEAR(Rect(panel)->AnchoredPosition().y, -2000, 1e-3);
    EXPECT_NEAR(dimImage->Color().a, 0, 1e-4);

    // The wait clears the guard so that the press gets through. The count of 2 proves it was
    // delivered, which makes the idle pop-up a real result and not a dropped press.
    Step(40);
    PressBack(); // hidden: the pop-up no longer listens
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(popup->IsAnimating());
}

TEST_F(QuitPopupTest, AcceptCallsTheHandlerAndDestructionForgetsTheInstance)
{
    int accepted = 0;
    // The handler is class-wide and its replacement captures a local by reference, so the previous
    // one is put back before the test ends.
    auto previous = QuitGamePopup::OnAcceptClickHandler;
    QuitGamePopup::OnAcceptClickHandler = [&] { ++accepted; };
    popup->OnAcceptClick();
    EXPECT_EQ(accepted, 1);
    QuitGamePopup::OnAcceptClickHandler = previous;
    popup->HidePopup(); // not shown: nothing
    EXPECT_FALSE(popup->IsAnimating());
    // Destruction takes effect within the call, and the instance must be forgotten at once. From
    // here on panel and popup dangle and must not be used.
    engine::Object::DestroyImmediate(panel);
    EXPECT_EQ(QuitGamePopup::Instance(), nullptr);
}

TEST_F(WidgetTest, QuitTitleInTheUsersLanguage)
{
    using Pellomi::kern_utils::QuitGameTitle::QuitGameTitle;
    EXPECT_EQ(QuitGameTitle::quitGameLocalization.size(), 42u);
    auto& localization = engine::Localization::Instance();
    // The tables make the languages selectable; their single entry is filler, and the expected
    // titles do not come from it.
    localization.AddTable("English", "en", {{"k", "v"}});
    localization.AddTable("Georgian", "ka", {{"k", "v"}});
    localization.AddTable("Thai", "th", {{"k", "v"}});
    localization.AddTable("German", "de", {{"k", "v"}});

    struct Case {
        const char* language;
        const char* text;
        bool thaiFont;
    };
    // Georgian expects the English sentence, German its own with the general font, and Thai its
    // own with the Thai font.
    const Case cases[] = {
        {"Georgian", "Do you want to leave the app?", false},
        {"German", "Möchten Sie die App verlassen?", false},
        {"Thai", "คุณต้องการออกจากแอปหรือไม่?", true},
    };
    const char* dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // The same font file is loaded twice to get two distinct Font objects, so comparing pointers
    // shows which field the title used. The file must exist on the machine, or the ASSERT ends the
    // test.
    auto general = engine::Font::Load(dejavu);
    auto thai = engine::Font::Load(dejavu);
    ASSERT_TRUE(general && thai);
    ASSERT_NE(general, thai);
    for (const Case& c : cases) {
        ASSERT_TRUE(localization.SetCurrentLanguage(c.language));
        auto* label = UiObject("Title");
        auto* text = label->AddComponent<engine::Text>();
        auto* title = label->AddComponent<QuitGameTitle>();
        // The fonts are assigned before the first frame, and text and font are read after it. A
        // fresh label per language keeps one case from affecting the next.
        title->fontGeneral = general;
        title->fontThai = thai;
        Step(1);
        EXPECT_EQ(text->GetText(), c.text) << c.language;
        EXPECT_EQ(text->GetFont(), c.thaiFont ? thai : general) << c.language;
        engine::Object::DestroyImmediate(label);
    }
}

} // namespace
} // namespace uikit_test
