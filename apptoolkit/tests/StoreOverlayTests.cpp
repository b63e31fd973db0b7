// The store overlay handler: nothing but log lines off iOS; on iOS the product page and the
// overlay through the native store view, whose answers reach the "AppStoreHandler" object in
// the frame loop, and the layout of every interface rectangle kept across the turn to portrait.
#include "apptoolkit/native_store/AppStoreHandler.h"
#include "apptoolkit/native_store/ReceiverAnswerFromAppStore.h"
#include "apptoolkit/native_store/RectsPositionSaver.h"
#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Screen.h"
#include "engine/platform/NativeStoreView.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace toolkit_test {
namespace {

using PelloMi::NativeStore::AppStoreHandler;
using PelloMi::NativeStore::ReceiverAnswerFromAppStore;
using PelloMi::RectSaver::RectProperty;
using PelloMi::RectSaver::RectsPositionSaver;
using engine::RectTransform;
using engine::SceneObject;
using engine::Vector2;

// Needs more than 32 bits, so an id narrowed to an int anywhere on its way would no longer match
// the log line or the store request.
constexpr std::int64_t kProductId = 1234567890123;

// The cast is unchecked: obj must have been made with CreateWith<RectTransform>, as every object
// of the fixture is.
RectTransform* RectOf(SceneObject* obj) { return static_cast<RectTransform*>(obj->GetTransform()); }

RectProperty Layout(RectTransform* rect)
{
    // RectProperty keeps only x and y of the 3D position, so a comparison through Layout can't see
    // z; the saver test checks z on its own.
    const auto p3 = rect->AnchoredPosition3D();
    // The values are matched by position, not by name, so their order has to follow the fields of
    // RectProperty.
    return {rect->Pivot(),     rect->AnchoredPosition(), rect->AnchorMax(), rect->AnchorMin(),
            rect->OffsetMax(), rect->OffsetMin(),        rect->SizeDelta(), {p3.x, p3.y}};
}

// Uses EXPECT throughout, so one wrong value does not hide the others and a failure lists
// everything that was not put back.
void ExpectLayout(RectTransform* rect, const RectProperty& want)
{
    const RectProperty got = Layout(rect);
    EXPECT_EQ(got.pivot, want.pivot);
    EXPECT_EQ(got.anchoredPosition, want.anchoredPosition);
    EXPECT_EQ(got.anchorMax, want.anchorMax);
    EXPECT_EQ(got.anchorMin, want.anchorMin);
    EXPECT_EQ(got.offsetMax, want.offsetMax);
    EXPECT_EQ(got.offsetMin, want.offsetMin);
    EXPECT_EQ(got.sizeDelta, want.sizeDelta);
    EXPECT_EQ(got.anchoredPosition3D, want.anchoredPosition3D);
}

// A shelf-like interface: a canvas filling the screen, a banner anchored to the top, a grid
// of tiles and a close button; the screen turn moves them all about.
class StoreOverlayTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        canvas = SceneObject::CreateWith<RectTransform>("Canvas_landscape_iphone");
        canvas->AddComponent<engine::Canvas>();
        RectOf(canvas)->SetSizeDelta({1920, 1080});
        // No two of the active rectangles share the same size, so a layout given back to the wrong
        // object fails the comparison.
        banner = Child("BigBanner", canvas, {0, 1}, {1, 1}, {0.5f, 1}, {0, -40}, {-200, 338});
        grid = Child("Grid", canvas, {0, 0}, {1, 0.6f}, {0.5f, 0.5f}, {25, 0}, {-50, 0});
        tile = Child("Tile", grid, {0, 1}, {0, 1}, {0, 1}, {12, -13}, {507, 210});
        close = Child("CloseButton", canvas, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {96, 96});
        hidden = Child("Hidden", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
        // Switched off to show that the saver leaves inactive rectangles out. Objects() omits it
        // too, which keeps both counts at five.
        hidden->SetActive(false);
        // A known start: later checks for "no turn" compare with LandscapeLeft.
        engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    }
    void TearDown() override
    {
        // The platform is static state of Application, so an iOS test would otherwise hand its
        // platform on to the next test.
        engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
        EngineTest::TearDown();
    }
    // The five vectors have the same type, so swapped arguments still compile. Their order is
    // anchor min, anchor max, pivot, position, size, as SetAll takes them.
    SceneObject* Child(const char* name, SceneObject* parent, Vector2 min, Vector2 max, Vector2 pivot, Vector2 position,
                       Vector2 size)
    {
        auto* obj = SceneObject::CreateWith<RectTransform>(name, parent->GetTransform());
        obj->AddComponent<engine::Image>();
        RectOf(obj)->SetAll(min, max, pivot, position, size);
        return obj;
    }
    // What the portrait store page does to the layout: every value of every rectangle moves.
    void Disturb()
    {
        for (auto* obj : Objects()) {
            auto* rect = RectOf(obj);
            rect->SetAll({0.1f, 0.2f}, {0.3f, 0.9f}, {0.25f, 0.75f}, {7, 9}, {333, 444});
            // Comes after SetAll and repeats its x and y, so that only z is added. The 55 lets a
            // test tell a z written back as 0 from one never touched.
            rect->SetAnchoredPosition3D({7, 9, 55});
        }
    }
    // The order matters to the tests, which use the indices: 0 canvas, 1 banner, 2 grid, 3 tile, 4
    // close.
    std::vector<SceneObject*> Objects() const { return {canvas, banner, grid, tile, close}; }
    // Entry i belongs to Objects()[i], so the two lists can be walked side by side.
    std::vector<RectProperty> Snapshot() const
    {
        std::vector<RectProperty> out;
        for (auto* obj : Objects()) out.push_back(Layout(RectOf(obj)));
        return out;
    }
    // The one shared store view. Tests read from it what the handler asked for, and also play the
    // person's part on it by closing the page or swiping the overlay away.
    static engine::NativeStoreView& Store() { return engine::NativeStoreView::Instance(); }

    SceneObject* canvas = nullptr;
    SceneObject* banner = nullptr;
    SceneObject* grid = nullptr;
    SceneObject* tile = nullptr;
    SceneObject* close = nullptr;
    SceneObject* hidden = nullptr;
};

TEST_F(StoreOverlayTest, OffIosNothingIsShownAndEveryCallCompletesAtOnce)
{
    for (auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::LinuxPlayer}) {
        engine::Application::SetPlatform(platform);
        AppStoreHandler handler;
        int opened = 0, closed = 0;
        handler.OnOpenAppStore += [&] { ++opened; };
        handler.OnCloseAppStore += [&] { ++closed; };
        EXPECT_FALSE(handler.CanShowStoreOverlay());

        // The returned task is checked without a Step in between, so it has to be complete when
        // the call returns.
        EXPECT_TRUE(handler.ShowStoreOverlay(kProductId, "campaign", "provider").IsCompletedSuccessfully());
        EXPECT_FALSE(handler.OverlayIsActive());
        EXPECT_TRUE(handler.DismissStoreOverlay().IsCompletedSuccessfully());
        EXPECT_TRUE(handler.OpenAppInStore(kProductId, "campaign-7", "provider-9", true).IsCompletedSuccessfully());
        EXPECT_TRUE(log->Contains("[AppStoreHandler] OpenAppInStore: product id 1234567890123, campaign token "
                                  "\"campaign-7\", provider token \"provider-9\""));
        // Half a second at 60 frames a second, well past the 0.1 s that the iOS path waits before
        // its turn, so a delayed turn would show up here.
        Step(30);
        EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::LandscapeLeft) << "no turn to portrait";
        EXPECT_TRUE(Store().Requests().empty());
        EXPECT_EQ(opened, 0);
        EXPECT_EQ(closed, 0);
        // Without this the second platform could pass on the log line left by the first.
        log->Clear();
    }
}

TEST_F(StoreOverlayTest, HandlersShareOneReceiverAndEachEndsOnlyItsOwnSubscriptions)
{
    // Held by pointer so that the test can first dispose of it and later destroy it, while the
    // second handler lives on.
    auto first = std::make_unique<AppStoreHandler>();
    AppStoreHandler second;
    auto* receiver = AppStoreHandler::Receiver();
    ASSERT_NE(receiver, nullptr);
    EXPECT_EQ(SceneObject::Find("AppStoreHandler"), receiver->GetSceneObject());
    EXPECT_EQ(SceneObject::FindObjectsOfType<ReceiverAnswerFromAppStore>().size(), 1u) << "the second reuses it";

    int closedFirst = 0, closedSecond = 0;
    first->OnCloseAppStore += [&] { ++closedFirst; };
    second.OnCloseAppStore += [&] { ++closedSecond; };
    // Sends the message by name to the receiver's object, the way the native store's answers
    // arrive; the effects are checked after a frame.
    receiver->GetSceneObject()->SendMessage("AppStoreClosed");
    Step(1);
    EXPECT_EQ(closedFirst, 1);
    EXPECT_EQ(closedSecond, 1);
    // Every subscribed handler writes its own line, hence two lines for one message. After the
    // Dispose below, the same kind of message gives one.
    EXPECT_EQ(log->Count("[AppStoreHandler] Appstore closed."), 2);

    // Ends the first handler's subscriptions while the object still exists. The reset further down
    // then destroys a handler that is already disposed of, which has to work too.
    first->Dispose();
    receiver->GetSceneObject()->SendMessage("AppStoreClosed");
    receiver->GetSceneObject()->SendMessage("SkShowStart");
    receiver->GetSceneObject()->SendMessage("SkDismissFinish");
    Step(1);
    EXPECT_EQ(closedFirst, 1);
    EXPECT_EQ(closedSecond, 2) << "the other stays subscribed";
    EXPECT_EQ(log->Count("[AppStoreHandler] Appstore SKShowStart"), 1);
    EXPECT_EQ(log->Count("[AppStoreHandler] Appstore SKDismissFinish"), 1);

    first.reset();
    EXPECT_EQ(AppStoreHandler::Receiver(), receiver) << "the receiver lives on for the run";
    AppStoreHandler third;
    EXPECT_EQ(AppStoreHandler::Receiver(), receiver);
}

TEST_F(StoreOverlayTest, TheSaverPutsBackEveryValueOfEverySurvivingRectangle)
{
    RectsPositionSaver saver;
    // Nothing kept yet: a revert changes nothing.
    const auto untouched = Snapshot();
    // Has to complete without a frame passing, since there is nothing to put back.
    EXPECT_TRUE(saver.RevertRects().IsCompletedSuccessfully());
    Step(3);
    for (size_t i = 0; i < untouched.size(); ++i) ExpectLayout(RectOf(Objects()[i]), untouched[i]);

    RectOf(banner)->SetAnchoredPosition3D({0, -40, 12});
    auto save = saver.SaveProperties();
    EXPECT_FALSE(save.IsCompleted()) << "the save waits two frames";
    // Checked before any Step: the values are read during the call itself, and only the completion
    // waits for the two frames.
    EXPECT_EQ(saver.Properties().size(), 5u) << "every active rectangle, the inactive one left out";
    auto saved = Snapshot();
    saved[1].anchoredPosition3D = {0, -40};
    Step(2);
    EXPECT_TRUE(save.IsCompletedSuccessfully());

    Disturb();
    // Destroyed after Disturb, which still walks all five objects. The Step that follows lets the
    // destruction take effect before the revert begins.
    engine::Object::Destroy(tile);
    Step(1);
    auto revert = saver.RevertRects();
    Step(1);
    // After one of the two frames the disturbed size must still be there.
    EXPECT_EQ(RectOf(close)->SizeDelta(), (Vector2{333, 444})) << "reverted after two frames";
    Step(1);
    ASSERT_TRUE(revert.IsCompletedSuccessfully()) << "a destroyed rectangle is skipped";
    // Index 3 is the destroyed tile. Objects() still returns its old pointer, which must not be
    // used any more.
    for (size_t i : {0u, 1u, 2u, 4u}) {
        SCOPED_TRACE(Objects()[i]->Name());
        ExpectLayout(RectOf(Objects()[i]), saved[i]);
        EXPECT_EQ(RectOf(Objects()[i])->AnchoredPosition3D().z, 0.0f) << "z comes back as 0";
    }
}

TEST_F(StoreOverlayTest, OnIosTheProductPageTurnsToPortraitAndBackWithTheLayoutRestored)
{
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    AppStoreHandler handler;
    int opened = 0, closed = 0;
    handler.OnOpenAppStore += [&] { ++opened; };
    handler.OnCloseAppStore += [&] { ++closed; };
    // Taken before the page is asked for; it is what the interface must look like once the page
    // has closed.
    const auto layout = Snapshot();

    auto page = handler.OpenAppInStore(kProductId, "campaign", "provider", true);
    // Three frames are 0.05 s, only half of the wait before the turn.
    Step(3);
    EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::LandscapeLeft) << "0.1 s first";
    // Twelve frames are 0.2 s, twice the wait of 0.1 s, so the limit does not depend on the exact
    // frame.
    ASSERT_TRUE(StepUntil([] { return engine::Screen::Orientation() == engine::ScreenOrientation::Portrait; }, 12));
    // The turn comes first and the page later: at the moment of the turn neither the event nor the
    // page may have come.
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(Store().IsPageOpen());
    ASSERT_TRUE(StepUntil([&] { return opened == 1; }, 12));
    EXPECT_TRUE(log->Contains("[AppStoreHandler] OnOpenAppStore is invoked"));
    ASSERT_TRUE(Store().IsPageOpen());
    ASSERT_EQ(Store().Requests().size(), 1u);
    EXPECT_EQ(Store().Requests()[0].kind, engine::NativeStoreView::RequestKind::ProductPage);
    EXPECT_EQ(Store().Requests()[0].productId, kProductId);
    EXPECT_EQ(Store().Requests()[0].campaignToken, "campaign");
    EXPECT_EQ(Store().Requests()[0].providerToken, "provider");

    // By now the handler must have kept the layout; anything it saved after this point would be
    // the disturbed one.
    Disturb();
    Step(60);
    EXPECT_FALSE(page.IsCompleted()) << "open until the person closes it";
    Store().ClosePage();
    Step(1);
    // The way back is to AutoRotation, not to the LandscapeLeft the test began with.
    EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::AutoRotation);
    EXPECT_EQ(closed, 0) << "the close waits 0.1 s after the turn";
    ASSERT_TRUE(StepUntil([&] { return page.IsCompleted(); }, 12));
    EXPECT_TRUE(page.IsCompletedSuccessfully());
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(log->Contains("[AppStoreHandler] Appstore closed."));
    // The saver needs two frames to put the layout back, so three are given before comparing.
    Step(3);
    for (size_t i = 0; i < layout.size(); ++i) ExpectLayout(RectOf(Objects()[i]), layout[i]);

    // Without the turn the screen stays, and a stray close later turns nothing.
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    auto flat = handler.OpenAppInStore(kProductId, "c", "p", false);
    // No Step since the call: without the turn there is no wait before the page.
    EXPECT_EQ(opened, 2) << "the page shows at once";
    Store().ClosePage();
    Step(2);
    EXPECT_TRUE(flat.IsCompletedSuccessfully());
    EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::LandscapeRight);
}

TEST_F(StoreOverlayTest, OnIosTheOverlayIsActiveFromItsShowUntilItHasGone)
{
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    AppStoreHandler handler;
    Store().SetOverlayAvailable(false);
    EXPECT_FALSE(handler.CanShowStoreOverlay()) << "an older system has the product page only";
    // Asking for an overlay that is unavailable is no error; the task completes and the handler
    // stays inactive.
    EXPECT_TRUE(handler.ShowStoreOverlay(kProductId, "c", "p").IsCompletedSuccessfully());
    EXPECT_FALSE(handler.OverlayIsActive());
    Store().SetOverlayAvailable(true);
    ASSERT_TRUE(handler.CanShowStoreOverlay());

    EXPECT_TRUE(handler.ShowStoreOverlay(kProductId, "c", "p").IsCompletedSuccessfully());
    // Active as soon as the call returns, a frame before the store's SKShowStart answer is logged.
    EXPECT_TRUE(handler.OverlayIsActive());
    EXPECT_TRUE(Store().IsOverlayShown());
    Step(1);
    EXPECT_TRUE(log->Contains("[AppStoreHandler] Appstore SKShowStart"));

    auto dismiss = handler.DismissStoreOverlay();
    EXPECT_FALSE(dismiss.IsCompleted()) << "until the store reports it gone";
    Step(1);
    EXPECT_TRUE(dismiss.IsCompletedSuccessfully());
    EXPECT_FALSE(handler.OverlayIsActive());
    EXPECT_TRUE(log->Contains("[AppStoreHandler] Appstore SKDismissFinish"));
    EXPECT_TRUE(handler.DismissStoreOverlay().IsCompletedSuccessfully()) << "none shown: at once";

    // Swiped away by the person: no longer active either.
    handler.ShowStoreOverlay(kProductId, "c", "p");
    Store().SwipeOverlayAway();
    // The handler learns of the swipe from the store's answer in the next frame, without any call
    // to DismissStoreOverlay.
    Step(1);
    EXPECT_FALSE(handler.OverlayIsActive());
}

TEST_F(StoreOverlayTest, AHandlerGoneWhileThePageIsOpenLeavesNothingWaitingOrCalledInto)
{
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    auto handler = std::make_unique<AppStoreHandler>();
    auto page = handler->OpenAppInStore(kProductId, "c", "p", true);
    ASSERT_TRUE(StepUntil([] { return engine::NativeStoreView::Instance().IsPageOpen(); }, 30));
    // The task outlives its handler. Destroying the handler must end it, and as unsuccessful,
    // since the page never reported its close.
    handler.reset();
    Step(1);
    EXPECT_TRUE(page.IsCompleted()) << "ended, not left waiting";
    EXPECT_FALSE(page.IsCompletedSuccessfully());
    // The store still answers the close, but the handler that would have logged it is gone.
    Store().ClosePage();
    Step(30);
    EXPECT_FALSE(log->Contains("[AppStoreHandler] Appstore closed."));

    // Gone in the middle of the turn to portrait: the rest of the turn does not run.
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    auto again = std::make_unique<AppStoreHandler>();
    auto second = again->OpenAppInStore(kProductId, "c", "p", true);
    // One frame lies inside the first 0.1 s wait, so the handler goes before the screen has
    // turned.
    Step(1);
    again.reset();
    Step(30);
    EXPECT_EQ(engine::Screen::Orientation(), engine::ScreenOrientation::LandscapeLeft);
    // The one line and the one request come from the first page; the second attempt must add
    // nothing to either.
    EXPECT_EQ(log->Count("[AppStoreHandler] OnOpenAppStore is invoked"), 1);
    EXPECT_EQ(Store().Requests().size(), 1u);
    EXPECT_TRUE(second.IsCompleted());
}

} // namespace
} // namespace toolkit_test
