/*
 * Tests how the shell follows the screen's orientation and the on-screen keyboard. The orientation
 * service answers a request in two steps, one event after three frames and a late one after a
 * further second of game time, and counts as changing until the last running change has settled.
 * The keyboard tests feed heights through a static binding and check how a resizer shrinks a
 * panel, in canvas units when there is a canvas and in pixels when there is none. Most checks
 * count frames, at 60 to the second, so a change to a delay in those classes shows up here.
 */
#include "shell/layout/LoginScreenOrientationManager.h"
#include "shell/services/KeyboardObserverBinding.h"
#include "shell/layout/KeyboardResizer.h"
#include "shell/services/OrientationTracker.h"
#include "shell/services/ScreenOrientationExtensions.h"
#include "shell/services/ScreenOrientationService.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/platform/ScreenSettings.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <vector>

using namespace Velmora;
using engine::ScreenOrientation;
using engine::ScreenSettings;

namespace {

// Records both events of the service in separate lists, so a test can tell the early step from the
// late one and count each.
class OrientationTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        service = std::make_unique<ScreenOrientationService>();
        service->Initialize();
        service->OnScreenOrientationChanged().Add([this](ScreenOrientation o) { changed.push_back(o); });
        service->OnScreenOrientationLateChanged().Add([this](ScreenOrientation o) { late.push_back(o); });
    }
    void TearDown() override
    {
        // The handlers write to the lists through this, and the lists are declared after the
        // service, so they would be destroyed first. Ending the service here keeps a handler from
        // reaching a list that is gone.
        service.reset();
        EngineTest::TearDown();
    }
    static constexpr int kSecond = 60;

    std::unique_ptr<ScreenOrientationService> service;
    std::vector<ScreenOrientation> changed, late;
};

TEST_F(OrientationTest, AChangeAnnouncesAfterThreeFramesAndSettlesASecondLater)
{
    // The test is about a request for the orientation the screen already has, so landscape at the
    // start is a precondition.
    ASSERT_GT(engine::Screen::Width(), engine::Screen::Height()) << "the screen starts in landscape";
    service->SetLandscapeOrientation();
    EXPECT_TRUE(log->Contains("[ScreenOrientationService] set LANDSCAPE")) << "the first request runs even in landscape";
    EXPECT_TRUE(service->IsChangingOrientation());
    EXPECT_FALSE(ScreenSettings::AutorotateToPortrait());
    EXPECT_FALSE(ScreenSettings::AutorotateToPortraitUpsideDown());
    EXPECT_TRUE(ScreenSettings::AutorotateToLandscapeLeft());
    EXPECT_TRUE(ScreenSettings::AutorotateToLandscapeRight());
    // The screen is left to rotate by itself between the allowed sides, so the setting reads
    // AutoRotation while the events below carry LandscapeLeft.
    EXPECT_EQ(service->Orientation(), ScreenOrientation::AutoRotation);

    Step(2);
    EXPECT_TRUE(changed.empty());
    Step(1);
    EXPECT_EQ(changed, std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft});
    EXPECT_TRUE(late.empty());
    // Three frames and 59 more make 62, one short of the late step at frame 63.
    Step(kSecond - 1);
    EXPECT_TRUE(service->IsChangingOrientation());
    Step(1);
    EXPECT_EQ(late, std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft});
    EXPECT_FALSE(service->IsChangingOrientation());
}

TEST_F(OrientationTest, PortraitTurnsTheScreenAndAllowsOnlyPortraitSides)
{
    service->SetPortraitOrientation();
    EXPECT_TRUE(log->Contains("[ScreenOrientationService] set PORTRAIT"));
    // The screen's size turns within the request itself, before a frame has passed and before
    // either event.
    EXPECT_GT(engine::Screen::Height(), engine::Screen::Width());
    EXPECT_TRUE(ScreenSettings::AutorotateToPortrait());
    EXPECT_FALSE(ScreenSettings::AutorotateToLandscapeLeft());
    EXPECT_TRUE(ScreenOrientationExtensions::IsPortrait(*service));
    StepUntil([&] { return !service->IsChangingOrientation(); });
    EXPECT_EQ(late, std::vector<ScreenOrientation>{ScreenOrientation::Portrait});
}

TEST_F(OrientationTest, ARepeatedRequestDuringAChangeRaisesNoSecondPair)
{
    service->SetLandscapeOrientation();
    // Frame 10 lies between the early event at frame 3 and the late one at frame 63, so the
    // repeated request arrives in the middle of the change. The three seconds that follow would be
    // enough for a second pair to appear.
    Step(10);
    service->SetLandscapeOrientation();
    Step(3 * kSecond);
    EXPECT_EQ(changed.size(), 1u);
    EXPECT_EQ(late.size(), 1u);
    EXPECT_EQ(log->Count("[ScreenOrientationService] set LANDSCAPE"), 1);
}

TEST_F(OrientationTest, OverlappingChangesStayChangingUntilTheLastSettles)
{
    service->SetLandscapeOrientation();
    Step(30);
    service->SetPortraitOrientation();
    EXPECT_EQ(service->RunningChanges(), 2);
    // The first change settles at frame 63 and the second, begun at frame 30, at frame 93. This
    // step ends at frame 65, between the two, and the later 30 frames end at 95, past both.
    Step(35); // past the first change's late step (3 frames and a second after it began)
    ASSERT_EQ(late.size(), 1u);
    EXPECT_EQ(late[0], ScreenOrientation::Portrait) << "events carry the orientation requested last";
    EXPECT_TRUE(service->IsChangingOrientation()) << "the second change still runs";
    Step(30);
    EXPECT_EQ(late.size(), 2u);
    EXPECT_FALSE(service->IsChangingOrientation());
}

TEST_F(OrientationTest, AStoppedGameClockHoldsTheLateStep)
{
    // The early step counts frames and so still comes, but the late one waits in game time, which
    // stands still at scale 0.
    engine::Time::SetTimeScale(0);
    service->SetLandscapeOrientation();
    Step(3);
    EXPECT_EQ(changed.size(), 1u) << "the frame wait does not need game time";
    Step(5 * kSecond);
    EXPECT_TRUE(late.empty());
    EXPECT_TRUE(service->IsChangingOrientation());
    engine::Time::SetTimeScale(1);
    // None of the five stopped seconds count: the full second starts once the clock runs, with one
    // frame to spare.
    Step(kSecond + 1);
    EXPECT_EQ(late.size(), 1u);
    EXPECT_FALSE(service->IsChangingOrientation());
}

TEST_F(OrientationTest, DisposeEndsRunningChangesAndIgnoresLaterRequests)
{
    service->SetLandscapeOrientation();
    Step(1);
    // Just one frame has passed, so neither event has been raised yet and both lists must stay
    // empty.
    service->Dispose();
    EXPECT_FALSE(service->IsChangingOrientation());
    service->SetPortraitOrientation();
    Step(2 * kSecond);
    EXPECT_TRUE(changed.empty());
    EXPECT_TRUE(late.empty());
    EXPECT_FALSE(log->Contains("[ScreenOrientationService] set PORTRAIT"));
}

TEST_F(OrientationTest, DestroyingTheServiceMidChangeIsSafe)
{
    service->SetLandscapeOrientation();
    Step(5);
    // Frame 5 is after the early event and before the late one, so a wait is still pending when
    // the service goes.
    service.reset();
    Step(2 * kSecond);
    EXPECT_TRUE(late.empty());
}

TEST_F(OrientationTest, IsPortraitUnderAutoRotationFollowsTheAllowedSides)
{
    // Portrait is allowed in each case, so the landscape sides decide: a single allowed one is
    // enough to make the answer false.
    struct Case {
        bool landscapeLeft, landscapeRight;
        bool portrait;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    for (auto c : cases) {
        ScreenSettings::SetAutorotateToPortrait(true);
        ScreenSettings::SetAutorotateToLandscapeLeft(c.landscapeLeft);
        ScreenSettings::SetAutorotateToLandscapeRight(c.landscapeRight);
        ScreenSettings::SetOrientation(ScreenOrientation::AutoRotation);
        EXPECT_EQ(ScreenOrientationExtensions::IsPortrait(*service), c.portrait) << c.landscapeLeft << c.landscapeRight;
    }
    // A fixed orientation is judged by itself. Both landscape sides are still allowed from the
    // last case, yet the answer here is portrait.
    ScreenSettings::SetOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_TRUE(ScreenOrientationExtensions::IsPortrait(*service));
    ScreenSettings::SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_FALSE(ScreenOrientationExtensions::IsPortrait(*service));
}

TEST_F(OrientationTest, TrackerRaisesOnEnableAndOnEachCall)
{
    auto* obj = engine::SceneObject::Create("Tracker");
    // The tracker raises its event as it is enabled, so the object stays off until the listener is
    // in place; otherwise the first raise would be missed.
    obj->SetActive(false);
    auto* tracker = obj->AddComponent<OrientationTracker>();
    int raised = 0;
    tracker->OnChnageOrientation().AddListener([&] { ++raised; });
    obj->SetActive(true);
    EXPECT_EQ(raised, 1);
    tracker->LogOrientation();
    tracker->OnResolutionChanged();
    // One raise from enabling and one from each of the two calls.
    EXPECT_EQ(raised, 3);
}

TEST_F(OrientationTest, KeyboardHeightIsAFractionOfTheScreen)
{
    engine::Screen::SetResolution(1080, 1920);
    EXPECT_FALSE(KeyboardObserverBinding::IsKeyboardVisible());
    // The area is 960 pixels high on a screen of 1920, which gives 0.5, but only once the keyboard
    // is open.
    engine::TouchScreenKeyboard::SetArea(engine::Rect(0, 0, 1080, 960));
    EXPECT_EQ(KeyboardObserverBinding::GetKeyboardHeight(), 0) << "hidden keyboards cover nothing";
    engine::TouchScreenKeyboard::Open();
    EXPECT_FLOAT_EQ(KeyboardObserverBinding::GetKeyboardHeight(), 0.5f);
    EXPECT_TRUE(KeyboardObserverBinding::IsKeyboardVisible());
    // 4000 pixels is more than the screen has, so the fraction is capped at 1; the negative height
    // below is raised to 0.
    engine::TouchScreenKeyboard::SetArea(engine::Rect(0, 0, 1080, 4000));
    EXPECT_FLOAT_EQ(KeyboardObserverBinding::GetKeyboardHeight(), 1.0f);
    engine::TouchScreenKeyboard::SetArea(engine::Rect(0, 0, 1080, -10));
    EXPECT_EQ(KeyboardObserverBinding::GetKeyboardHeight(), 0);
    EXPECT_FLOAT_EQ(KeyboardObserverBinding::GetKeyboardAnimationDuration(), 0.25f);
}

// Holds the panel separately from the resizer's object, so a test can destroy the resizer and
// still measure the panel.
class KeyboardResizerTest : public engine::test::EngineTest {
protected:
    // A panel of height 800 under a canvas whose scaler has factor 2 (or no canvas at all).
    KeyboardResizer* MakeResizer(bool withCanvas)
    {
        engine::Transform* parent = nullptr;
        if (withCanvas) {
            auto* root = engine::SceneObject::CreateWith<engine::RectTransform>("Canvas");
            root->AddComponent<engine::Canvas>();
            root->AddComponent<engine::CanvasScaler>()->SetScaleFactor(2);
            parent = root->GetTransform();
        }
        auto* panelObject = engine::SceneObject::CreateWith<engine::RectTransform>("Panel", parent);
        panel = static_cast<engine::RectTransform*>(panelObject->GetTransform());
        panel->SetSizeDelta({600, 800});
        auto* obj = engine::SceneObject::Create("Resizer");
        auto* resizer = obj->AddComponent<KeyboardResizer>();
        // The element is set before the first frame runs, since a resizer that has none by then
        // logs an error.
        resizer->uiElementToAdjust = panel;
        Step(1);
        return resizer;
    }
    engine::RectTransform* panel = nullptr;
};

TEST_F(KeyboardResizerTest, KeyboardHeightsShrinkThePanelInCanvasUnits)
{
    MakeResizer(true);
    // Pixels are halved by the scale factor, and below 500 pixels another 100 units are taken off:
    // 499 gives 249.5 + 100 = 349.5, while 500 gives just 250. Each height is taken from the first
    // 800 and not from the current one, so the panel grows again from 450.5 to 550 between these
    // two cases.
    struct Case {
        int pixels;
        float height;
    } cases[] = {{0, 800 - 100}, {499, 800 - 349.5f}, {500, 800 - 250}, {900, 800 - 450}};
    for (auto c : cases) {
        KeyboardObserverBinding::NotifyKeyboardHeight(c.pixels);
        // The tween takes 18 frames, so 30 leave it finished before the height is read.
        Step(30); // the 0.3 s tween
        EXPECT_FLOAT_EQ(panel->SizeDelta().y, c.height) << c.pixels;
        EXPECT_FLOAT_EQ(panel->SizeDelta().x, 600);
    }
}

TEST_F(KeyboardResizerTest, ATopAnchoredStaticBlockTakesTheReferenceHeightAfterTheDelay)
{
    // The landscape round has no login manager at all, and the portrait round has one set to
    // portrait. The base is 900 wide and 300 high, so the block takes 300 in the first round and
    // 900, the base's width, in the second.
    for (bool portrait : {false, true}) {
        LoginScreenOrientationManager* manager = nullptr;
        if (portrait) {
            manager = engine::SceneObject::Create("Login")->AddComponent<LoginScreenOrientationManager>();
            manager->SetCurrentOrientation(LoginScreenOrientationManager::Orientation::Portrait);
        }
        auto* baseObject = engine::SceneObject::CreateWith<engine::RectTransform>("Base");
        auto* base = static_cast<engine::RectTransform*>(baseObject->GetTransform());
        base->SetSizeDelta({900, 300});
        auto* blockObject = engine::SceneObject::CreateWith<engine::RectTransform>("Block");
        auto* block = static_cast<engine::RectTransform*>(blockObject->GetTransform());
        // Both anchors sit at the top edge, so the height comes from the size delta alone, 50 to
        // begin with.
        block->SetAll({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 50});
        auto* panelObject = engine::SceneObject::CreateWith<engine::RectTransform>("Panel");
        auto* element = static_cast<engine::RectTransform*>(panelObject->GetTransform());
        element->SetSizeDelta({600, 800});

        auto* obj = engine::SceneObject::Create("Resizer");
        // Kept off until all three fields are set, so the resizer never wakes with just some of
        // them.
        obj->SetActive(false);
        auto* resizer = obj->AddComponent<KeyboardResizer>();
        resizer->uiElementToAdjust = element;
        resizer->_staticContent = block;
        resizer->_baseSizeRect = base;
        obj->SetActive(true);
        Step(3);
        EXPECT_FLOAT_EQ(block->SizeDelta().y, 50) << "measured only after the delay";
        Step(5);
        EXPECT_FLOAT_EQ(block->SizeDelta().y, portrait ? 900 : 300);
        // The static block's new height leaves the panel's recorded starting size alone.
        EXPECT_FLOAT_EQ(resizer->InitialSizeDelta().y, 800);
        // The resizer and the manager are removed, with a frame for it to take effect, so they
        // cannot influence a later round or test.
        engine::Object::Destroy(obj);
        if (manager) engine::Object::Destroy(manager->GetSceneObject());
        Step(1);
    }
}

TEST_F(KeyboardResizerTest, WithoutACanvasThePixelsAreUsedAsTheyAre)
{
    MakeResizer(false);
    // Without a scale factor all 600 pixels come off the 800, and at this height no extra 100 is
    // added. The missing canvas is logged as an error, but resizing goes on.
    KeyboardObserverBinding::NotifyKeyboardHeight(600);
    Step(30);
    EXPECT_FLOAT_EQ(panel->SizeDelta().y, 200);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Canvas not found in parent hierarchy."));
}

TEST_F(KeyboardResizerTest, AMissingElementIsReportedAndIgnored)
{
    engine::SceneObject::Create("Resizer")->AddComponent<KeyboardResizer>();
    Step(1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "UI Element to adjust is not assigned in the KeyboardHeightAdjuster script."));
    KeyboardObserverBinding::NotifyKeyboardHeight(300); // nobody listens; nothing breaks
}

TEST_F(KeyboardResizerTest, ADestroyedResizerStopsListening)
{
    auto* resizer = MakeResizer(true);
    // The panel hangs under the canvas and survives this. A resizer that still listened would
    // shrink it to 800 - (150 + 100) = 550.
    engine::Object::Destroy(resizer->GetSceneObject());
    Step(1);
    KeyboardObserverBinding::NotifyKeyboardHeight(300);
    Step(30);
    EXPECT_FLOAT_EQ(panel->SizeDelta().y, 800);
}

} // namespace
