/*
 * Drives the in-app review, store links, store view, device facts and screen settings through
 * their public calls, then checks what they return, log and record. Reviews and store view
 * messages are answered in the frame loop, so those tests make a call, advance frames with Step
 * and only then look at the outcome. The services are singletons or static functions whose state
 * outlasts a single call, so the order of calls within a test matters. RestartEngine separates
 * what lives with one engine run from what is read back from the data folder.
 */
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/input/Screen.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/InAppReview.h"
#include "engine/platform/NativeStoreView.h"
#include "engine/platform/ScreenSettings.h"
#include "engine/platform/StoreLinks.h"
#include "engine/platform/SystemInfo.h"
#include "engine/testing/EngineTest.h"

using namespace engine;

namespace {

// Adds nothing to the base fixture, which supplies dataDir, log, Step and RestartEngine; the name
// only groups the tests.
class StoreTest : public test::EngineTest {};

TEST_F(StoreTest, ReviewFlowIsRequestedThenLaunchedOnce)
{
    auto& review = InAppReview::Instance();
    // Starts as an error, so a flow that returns early after a failed request cannot pass for a
    // successful launch.
    ReviewErrorCode launched = ReviewErrorCode::InternalError;
    // The coroutine reaches review and launched through this closure's captures, so the closure
    // has to outlive the task; a lambda called as a temporary would leave them dangling at the
    // first resume.
    auto flow = [&]() -> Task<> {
        auto request = co_await review.RequestReviewFlow();
        // A failed request carries no info, as the end of this test shows, so the error is checked
        // before info is dereferenced.
        if (request.error != ReviewErrorCode::NoError) co_return;
        launched = co_await review.LaunchReviewFlow(*request.info);
    };
    auto task = flow();
    EXPECT_FALSE(task.IsCompleted()) << "the store answers later";
    // Two awaits follow each other here; a lone request or launch further down is finished after a
    // single Step.
    Step(2);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(launched, ReviewErrorCode::NoError);
    EXPECT_EQ(review.RequestCount(), 1);
    ASSERT_EQ(review.ShownReviews().size(), 1u);
    EXPECT_TRUE(log->Contains("In-app review: review card shown"));

    // An info is good for one launch: the one already shown and one made by hand, which no request
    // returned, are both refused, and the list of shown reviews stays at one.
    auto again = review.LaunchReviewFlow(review.ShownReviews()[0]);
    auto forged = review.LaunchReviewFlow(ReviewInfo{99});
    Step();
    EXPECT_EQ(again.Result(), ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_EQ(forged.Result(), ReviewErrorCode::ErrorLaunchingFlow);
    EXPECT_EQ(review.ShownReviews().size(), 1u);

    // The injected error arrives like a real answer, in the result after a frame, and not as a
    // failure of the call itself.
    review.SetRequestError(ReviewErrorCode::PlayStoreNotFound);
    auto failed = review.RequestReviewFlow();
    Step();
    EXPECT_EQ(failed.Result().error, ReviewErrorCode::PlayStoreNotFound);
    EXPECT_FALSE(failed.Result().info);
    EXPECT_STREQ(ToString(failed.Result().error), "PlayStoreNotFound");
}

TEST_F(StoreTest, StorePagesAndLinks)
{
    EXPECT_EQ(StoreLinks::StorePageUrl(AppStore::GooglePlay, "com.example.app"), "market://details?id=com.example.app");
    EXPECT_EQ(StoreLinks::StorePageUrl(AppStore::Amazon, "com.example.app"), "amzn://apps/android?p=com.example.app");
    EXPECT_EQ(StoreLinks::StorePageUrl(AppStore::Apple, "123456"), "itms-apps://itunes.apple.com/app/id123456");
    EXPECT_EQ(StoreLinks::WebPageUrl(AppStore::GooglePlay, "com.example.app"),
              "https://play.google.com/store/apps/details?id=com.example.app");
    EXPECT_TRUE(StoreLinks::OpenStorePage(AppStore::GooglePlay, "com.example.app"));
    EXPECT_FALSE(StoreLinks::OpenStorePage(AppStore::GooglePlay, ""));
    // Comparing the whole list also proves that the empty id opened nothing and that the market
    // link was used, not the web page.
    EXPECT_EQ(Application::OpenedUrls(), std::vector<std::string>{"market://details?id=com.example.app"});
}

TEST_F(StoreTest, TheStoreViewAnswersTheNamedObjectInTheNextFrame)
{
    auto* receiver = SceneObject::Create("Receiver")->AddComponent<Behaviour>();
    std::vector<std::string> heard;
    // The handlers copy the pointer to a string literal, which stays valid after the loop; heard
    // is held by reference and must outlive the calls made in Step.
    for (const char* method : {"AppStoreClosed", "SkShowStart", "SkDismissFinish"})
        receiver->RegisterMethod(method, [&heard, method] { heard.emplace_back(method); });
    auto& store = NativeStoreView::Instance();

    store.ShowProductPage(42, "campaign", "provider", "Receiver");
    store.ShowOverlay(43, "c", "p", "Receiver");
    EXPECT_TRUE(heard.empty()) << "answers come in the frame loop";
    Step();
    EXPECT_EQ(heard, std::vector<std::string>{"SkShowStart"});
    EXPECT_TRUE(store.IsPageOpen()) << "open until the person closes it";

    // Repeating a close or dismissing an overlay already swiped away sends no second message, so
    // these four calls add just two entries to heard.
    store.ClosePage();
    store.ClosePage();
    store.SwipeOverlayAway();
    store.DismissOverlay();
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"SkShowStart", "AppStoreClosed", "SkDismissFinish"})) << "each once";
    EXPECT_FALSE(store.IsPageOpen());
    EXPECT_FALSE(store.IsOverlayShown());
    // Six calls were made up to here, so the record is not one entry per call.
    ASSERT_EQ(store.Requests().size(), 4u);
    EXPECT_EQ(store.Requests()[0].kind, NativeStoreView::RequestKind::ProductPage);
    EXPECT_EQ(store.Requests()[0].productId, 42);
    EXPECT_EQ(store.Requests()[0].campaignToken, "campaign");
    EXPECT_EQ(store.Requests()[0].providerToken, "provider");

    // The page has to be closed as well, since AppStoreClosed is the message whose missing
    // receiver is checked.
    store.ShowProductPage(44, "", "", "Nobody");
    store.ClosePage();
    Step();
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "Store view: no scene object \"Nobody\" for AppStoreClosed"));
}

class DeviceTest : public test::EngineTest {};

TEST_F(DeviceTest, TheUniqueIdIsMadeOnceAndKept)
{
    const auto id = SystemInfo::DeviceUniqueIdentifier();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), id);
    // Before the restart the id could come from memory; afterwards an equal id has to come from
    // what was stored.
    RestartEngine();
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), id) << "kept in the persistent data folder";

    // Another data folder is another install.
    auto other = test::MakeTempDir("velmora-device");
    // There is no restart around the path changes, so the id has to follow the current folder
    // rather than stay fixed for the process.
    Application::SetPersistentDataPath(other);
    EXPECT_NE(SystemInfo::DeviceUniqueIdentifier(), id);
    Application::SetPersistentDataPath(dataDir);
    EXPECT_EQ(SystemInfo::DeviceUniqueIdentifier(), id);
    std::filesystem::remove_all(other);

    // A restart comes first so that an id already held in memory cannot hide the damaged file.
    RestartEngine();
    const auto path = dataDir / SystemInfo::DeviceIdFileName;
    ASSERT_TRUE(Files::WriteAtomic(path, "not-an-id"));
    const auto fresh = SystemInfo::DeviceUniqueIdentifier();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, id);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "SystemInfo: damaged file"));
    auto aside = path;
    // The += operator appends to the file name itself, where /= would add a path component.
    aside += ".damaged-1";
    EXPECT_EQ(Files::Read(aside), "not-an-id");
}

TEST_F(DeviceTest, HostFactsAndOverrides)
{
    EXPECT_FALSE(SystemInfo::DeviceName().empty());
    EXPECT_FALSE(SystemInfo::DeviceModel().empty());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(SystemInfo::OperatingSystem().rfind("Linux", 0), 0u);
    EXPECT_GT(SystemInfo::SystemMemorySize(), 0);
    EXPECT_GE(SystemInfo::ProcessorCount(), 1);
    SystemInfo::SetDeviceName("Kid's tablet");
    SystemInfo::SetDeviceModel("Tab 10");
    EXPECT_EQ(SystemInfo::DeviceName(), "Kid's tablet");
    EXPECT_EQ(SystemInfo::DeviceModel(), "Tab 10");
    RestartEngine();
    EXPECT_NE(SystemInfo::DeviceModel(), "Tab 10") << "settings belong to the engine that made them";

    // The value is in kB and is divided by 1024 with the fraction dropped: 16318412 / 1024 is
    // 15935.9, giving 15935. MemTotal need not be the first line, and the next case shows that the
    // final newline may be absent.
    EXPECT_EQ(SystemInfo::ParseMemInfo("MemFree: 100 kB\nMemTotal:       16318412 kB\n"), 15935);
    EXPECT_EQ(SystemInfo::ParseMemInfo("MemTotal: 2048 kB"), 2);
    // A missing entry, a value that is no number and a unit other than kB each give no result
    // rather than zero.
    EXPECT_FALSE(SystemInfo::ParseMemInfo("MemFree: 100 kB\n"));
    EXPECT_FALSE(SystemInfo::ParseMemInfo("MemTotal: lots\n"));
    EXPECT_FALSE(SystemInfo::ParseMemInfo("MemTotal: 5 MB\n"));

    std::string error;
    auto free = SystemInfo::FreeDiskSpace(dataDir, &error);
    ASSERT_TRUE(free);
    EXPECT_GT(*free, 0u);
    EXPECT_FALSE(SystemInfo::FreeDiskSpace("/no/such/place", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(DeviceTest, OrientationTurnsTheScreenWithinTheAllowedSides)
{
    // Starts from a landscape shape, so turning to portrait has to swap the sides: 1920 x 1080
    // becomes 1080 x 1920.
    Screen::SetResolution(1920, 1080);
    ScreenSettings::SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_TRUE(ScreenSettings::IsPortrait());

    // Landscape only, then auto-rotation: the device turns to landscape.
    ScreenSettings::SetAutorotateToPortrait(false);
    ScreenSettings::SetAutorotateToPortraitUpsideDown(false);
    ScreenSettings::SetAutorotateToLandscapeLeft(true);
    ScreenSettings::SetAutorotateToLandscapeRight(true);
    ScreenSettings::SetOrientation(ScreenOrientation::LandscapeLeft);
    ScreenSettings::SetOrientation(ScreenOrientation::AutoRotation);
    // Orientation reports the mode that was set, not the side it settled on; the side shows in
    // Width, Height and IsPortrait.
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::Width(), 1920);
    EXPECT_FALSE(ScreenSettings::IsPortrait());

    // Portrait sides only while auto-rotating in landscape: it turns.
    ScreenSettings::SetAutorotateToPortrait(true);
    ScreenSettings::SetAutorotateToLandscapeLeft(false);
    ScreenSettings::SetAutorotateToLandscapeRight(false);
    // Set again although it is already the mode: the turn is checked after this call, not after
    // the flags alone.
    ScreenSettings::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_TRUE(ScreenSettings::IsPortrait());

    // A device held in portrait: auto-rotation follows it only where portrait is allowed.
    ScreenSettings::SetDeviceOrientation(ScreenOrientation::Portrait);
    ScreenSettings::SetAutorotateToLandscapeLeft(true);
    // A fixed orientation wins over how the device is held, and it gives the next step a landscape
    // shape to start from.
    ScreenSettings::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::Width(), 1920);
    ScreenSettings::SetAutorotateToPortrait(false);
    ScreenSettings::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::Width(), 1920) << "portrait is not allowed: the shape stays";
    ScreenSettings::SetAutorotateToPortrait(true);
    ScreenSettings::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::Height(), 1920) << "allowed: it turns to the held side";
    ScreenSettings::SetDeviceOrientation(std::nullopt);
    EXPECT_FALSE(ScreenSettings::DeviceOrientation());
}

TEST_F(DeviceTest, SleepAndResolution)
{
    EXPECT_EQ(ScreenSettings::SleepTimeout(), ScreenSettings::SystemSetting);
    ScreenSettings::KeepScreenAwake(true);
    EXPECT_TRUE(ScreenSettings::IsKeptAwake());
    EXPECT_TRUE(log->Contains("Screen: kept awake"));
    // An unsupported negative value ends as SystemSetting, while the 30 below is kept as given.
    ScreenSettings::SetSleepTimeout(-7);
    EXPECT_EQ(ScreenSettings::SleepTimeout(), ScreenSettings::SystemSetting);
    ScreenSettings::SetSleepTimeout(30);
    EXPECT_EQ(ScreenSettings::SleepTimeout(), 30);

    EXPECT_EQ(ScreenSettings::CurrentResolution(), (Resolution{1920, 1080, 60}));
    ScreenSettings::SetResolution(1280, 720, true);
    // A zero side makes the call do nothing: the size stays 1280 x 720 and no second request is
    // recorded.
    ScreenSettings::SetResolution(0, 720, true);
    EXPECT_EQ(Screen::Width(), 1280);
    EXPECT_EQ(Screen::Height(), 720);
    EXPECT_TRUE(ScreenSettings::FullScreen());
    EXPECT_EQ(ScreenSettings::ResolutionRequests(), (std::vector<Resolution>{{1280, 720, 60}}));
    EXPECT_EQ(ScreenSettings::CurrentResolution().width, 1920) << "the display itself does not change";
    RestartEngine();
    EXPECT_FALSE(ScreenSettings::IsKeptAwake());
}

} // namespace
