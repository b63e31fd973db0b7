/*
 * Checks the rate prompt from its stored counters up to the menu popup. The prompt keeps its
 * score, its rated flag and the time it was last shown in static state and preferences, and a
 * three-day gap can refuse a show whatever the score is. On top of it, RateUsService delays tries
 * until its stored flag is read and a running transition has hidden, while LegacyRateUsService
 * shows straight from the increment. Fakes for the transition and the storage let a test decide
 * when these waits end. Most outcomes are read from the log, so exact message texts are part of
 * what is tested.
 */
#include "shell/accounts/LocalStorageService.h"
#include "shell/scenes/ITransition.h"
#include "shell/services/rateus/LegacyRateUsService.h"
#include "shell/services/rateus/MenuRateUsShowTrigger.h"
#include "shell/services/rateus/PopUpRate.h"
#include "shell/services/rateus/RateUsService.h"

#include "apptoolkit/rate_us/RateUs.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Screen.h"
#include "engine/platform/InAppReview.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <chrono>
#include <stdexcept>
#include <string>

using namespace Velmora;
using KernUtils::RateUs;

namespace {

// Seconds since the Unix epoch, the unit in which the prompt stores its last shown time as decimal
// text.
int64_t Now()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Show and Hide complete at once and touch neither the flag nor the events. A test sets inProgress
// itself and ends the transition with FinishHide.
class FakeTransition final : public ITransition {
public:
    engine::EventAccessor<> OnShowFinished() override { return engine::EventAccessor<>(showFinished); }
    engine::EventAccessor<> OnHideFinished() override { return engine::EventAccessor<>(hideFinished); }
    bool IsInProgress() const override { return inProgress; }
    engine::Task<> Show(engine::CancellationToken, float) override { return engine::CompletedTask(); }
    engine::Task<> Hide(engine::CancellationToken, float) override { return engine::CompletedTask(); }
    void FinishHide()
    {
        // The flag drops before the event goes out, so a listener that asks IsInProgress sees the
        // transition as over.
        inProgress = false;
        hideFinished.Raise();
    }

    bool inProgress = false;
    engine::Event<> showFinished;
    engine::Event<> hideFinished;
};

// A store whose read can be held back or fail.
class ControlledStorage final : public ILocalStorageService {
public:
    engine::Task<std::string> GetText(std::string key) override
    {
        // A failure is delivered through the task, not thrown from the call, and it takes
        // precedence over hold.
        if (fail) return engine::Task<std::string>::FromException(std::make_exception_ptr(std::runtime_error("disk gone")));
        // The caller gets a task that stays open until the test sets a result on pending.
        if (hold) return pending.GetTask();
        return real.GetText(std::move(key));
    }
    engine::Task<> SetText(std::string key, std::string json) override
    {
        return real.SetText(std::move(key), std::move(json));
    }
    engine::Task<> RemoveItem(std::string key) override { return real.RemoveItem(std::move(key)); }

    // Public so that a test can read what was stored without passing through hold or fail. Writes
    // and removals go here in each mode.
    LocalStorageService real;
    bool hold = false;
    bool fail = false;
    engine::TaskCompletionSource<std::string> pending;
};

class RateUsTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Boot();
    }
    // A scene with the running prompt, as the start-up component leaves it.
    void Boot()
    {
        // Runs again after RestartEngine, because the new engine has neither this scene nor a
        // prompt. The step gives the component a frame to register itself as the instance. A
        // failed ASSERT here returns from Boot but does not stop the test that called it.
        engine.get()->GetRegistry().RegisterScene("Menu", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Menu");
        engine::SceneObject::Create(RateUs::ControllerName)->AddComponent<RateUs>();
        Step(1);
        ASSERT_NE(RateUs::Instance(), nullptr);
    }
    // Initialize starts reading the forced-show flag, so hold or fail must be set on the storage
    // before this is called.
    std::shared_ptr<RateUsService> MakeService()
    {
        auto service = std::make_shared<RateUsService>(transition, storage);
        service->Initialize();
        return service;
    }
    int StoreRequests() { return engine::InAppReview::Instance().RequestCount(); }

    std::shared_ptr<FakeTransition> transition = std::make_shared<FakeTransition>();
    std::shared_ptr<ControlledStorage> storage = std::make_shared<ControlledStorage>();
};

// ---------------------------------------------------------------- the prompt

TEST_F(RateUsTest, ThePromptCountsAndShowsAtTheThresholdThenResets)
{
    EXPECT_EQ(RateUs::GetScore(), 0);
    // Both thresholds passed below are 10, so it does not matter which of them applies. 9 stays
    // under it, and one more reaches it, which shows that the limit itself counts.
    RateUs::IncreamentScore(9);
    RateUs::Instance()->ShowIfNeeded(10, 10);
    EXPECT_FALSE(log->Contains("ShowRateUsPopup is called"));
    RateUs::IncreamentScore(1);
    RateUs::Instance()->ShowIfNeeded(10, 10);
    EXPECT_TRUE(log->Contains("Show Popup"));
    EXPECT_EQ(RateUs::GetScore(), 0);
    EXPECT_TRUE(RateUs::GetRated());
    // The stamp is taken a moment before this line runs, so five seconds of slack are allowed.
    EXPECT_NEAR(double(std::stoll(engine::Preferences::GetString(RateUs::LastShownTimeKey))), double(Now()), 5.0);
    // The store request is looked for a few frames later, not straight after the popup call.
    Step(3);
    EXPECT_EQ(StoreRequests(), 1);
    EXPECT_EQ(engine::InAppReview::Instance().ShownReviews().size(), 1u);
}

// The gap is measured as a distance in time, whatever its sign. Three days are 259200 s: a stamp
// 172800 s in the future still blocks and keeps the score at 12, while one 345600 s ahead lets the
// prompt show and sets the score to 0. Without the second rule, a clock that was once far ahead
// would block the prompt until that date came round.
TEST_F(RateUsTest, TheThreeDayGapHoldsEitherWayAndKeepsTheScore)
{
    struct Case {
        int64_t lastShownOffset;
        bool shown;
    } cases[] = {
        {-2 * 86400, false},     // two days ago
        {-3 * 86400 - 60, true}, // just over three days ago
        {+2 * 86400, false},     // a clock that went back two days
        {+4 * 86400, true},      // a clock set back by more than three days
    };
    for (const auto& c : cases) {
        log->Clear();
        // Score and stamp are written anew for each case, because a case that shows resets the
        // score and overwrites the stamp with the current time.
        RateUs::SetScore(12);
        engine::Preferences::SetString(RateUs::LastShownTimeKey, std::to_string(Now() + c.lastShownOffset));
        RateUs::Instance()->ShowRateUsPopup(true);
        EXPECT_EQ(log->Contains("Short time Show Popup not shown"), !c.shown) << c.lastShownOffset;
        EXPECT_EQ(RateUs::GetScore(), c.shown ? 0 : 12) << c.lastShownOffset;
    }
}

// A stamp that is not a number is replaced by the current time, so the gap starts from now. The
// bad text is thus reported once and cannot block for longer than a normal show would.
TEST_F(RateUsTest, AnUnreadableShownTimeBlocksForThreeDays)
{
    engine::Preferences::SetString(RateUs::LastShownTimeKey, "yesterday");
    RateUs::SetScore(15);
    RateUs::Instance()->ShowRateUsPopup(true);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Failed to parse lastTimeShown!"));
    EXPECT_TRUE(log->Contains("Short time Show Popup not shown"));
    EXPECT_EQ(RateUs::GetScore(), 15);
    EXPECT_NEAR(double(std::stoll(engine::Preferences::GetString(RateUs::LastShownTimeKey))), double(Now()), 5.0);
}

TEST_F(RateUsTest, OnlyTheFirstPromptRegistersAndStaysAcrossLoads)
{
    auto* first = RateUs::Instance();
    // The second object has the same name and component, yet the first instance must stay
    // registered, both after its start-up frame and after a scene load that would normally remove
    // scene objects.
    engine::SceneObject::Create(RateUs::ControllerName)->AddComponent<RateUs>();
    Step(1);
    EXPECT_EQ(RateUs::Instance(), first);
    engine::SceneManager::LoadScene("Menu");
    Step(2);
    EXPECT_EQ(RateUs::Instance(), first);
}

// ---------------------------------------------------------------- the shell's policy

TEST_F(RateUsTest, NineIncrementsShowNothingTheTenthDoes)
{
    auto service = MakeService();
    // The score reaches 9, one short of the threshold. The tenth increment alone must not show
    // anything either: in this service a show takes a TryShow.
    for (int i = 0; i < 9; ++i) service->IncrementScore();
    EXPECT_TRUE(log->Contains("[RateUs] increment score. Current: 9"));
    service->TryShow();
    EXPECT_TRUE(log->Contains("[RateUs] try to show"));
    EXPECT_FALSE(log->Contains("ShowRateUsPopup is called"));
    service->IncrementScore();
    EXPECT_FALSE(log->Contains("ShowRateUsPopup is called")) << "an increment never shows";
    service->TryShow();
    EXPECT_TRUE(log->Contains("Show Popup"));
    EXPECT_EQ(RateUs::GetScore(), 0);
}

TEST_F(RateUsTest, TriesDuringATransitionShowOnlyAfterItsHideEachOnce)
{
    auto service = MakeService();
    RateUs::SetScore(10);
    transition->inProgress = true;
    // Each try during a transition leaves its own listener on the hide event, so two calls give
    // two waits.
    service->TryShow();
    service->TryShow();
    EXPECT_EQ(log->Count("[RateUs] wait for scene transition to end"), 2);
    EXPECT_EQ(service->WaitingForTransition(), 2u);
    // Passing frames do not release the waiting tries; the hide event does.
    Step(5);
    EXPECT_FALSE(log->Contains("[RateUs] try to show"));
    transition->FinishHide();
    // Both tries run inside FinishHide, with no step in between.
    EXPECT_EQ(log->Count("[RateUs] try to show"), 2);
    EXPECT_EQ(service->WaitingForTransition(), 0u);
    EXPECT_EQ(log->Count("Show Popup"), 1) << "the second show meets the three-day gap";
    // Raised directly, without a transition, to prove that the earlier listeners are no longer
    // attached.
    transition->hideFinished.Raise();
    EXPECT_EQ(log->Count("[RateUs] try to show"), 2) << "the listeners removed themselves";
}

TEST_F(RateUsTest, AForcedShowSurvivesARestartAndIsConsumedOnce)
{
    {
        auto service = MakeService();
        service->ShowForcibly();
        EXPECT_TRUE(log->Contains("[RateUs] show forcibly"));
        EXPECT_FALSE(log->Contains("ShowRateUsPopup is called")) << "nothing is shown yet";
    }
    // The request is written out before the engine goes down. The service that made it is already
    // destroyed by the end of the block above, so the new one can learn of it just from storage.
    engine::Preferences::Save();
    RestartEngine();
    Boot();
    auto service = MakeService();
    EXPECT_TRUE(service->IsForcefullyShowRequested());
    service->TryShow();
    EXPECT_EQ(log->Count("Show Popup"), 1) << "shown with a score of 0";
    EXPECT_FALSE(service->IsForcefullyShowRequested());
    // The default passed here is true, so a result of false means that false was really stored; a
    // missing key would have returned true.
    EXPECT_FALSE(storage->real.GetItem(RateUsService::s_forcefullyShowKey, true).Result());
}

TEST_F(RateUsTest, TriesBeforeTheFlagIsReadWaitForIt)
{
    // The read is held before the service exists, so Initialize cannot finish. The score is high
    // enough to show, which leaves the unread flag as the one thing holding the try back.
    storage->hold = true;
    RateUs::SetScore(10);
    auto service = MakeService();
    service->TryShow();
    Step(3);
    EXPECT_FALSE(service->IsInitialized());
    EXPECT_FALSE(log->Contains("[RateUs] try to show"));
    // The stored form of the flag is JSON text, so the held read is answered with the word false.
    // The waiting try then goes on within the next frames and shows on its score.
    storage->pending.TrySetResult("false");
    Step(2);
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_TRUE(log->Contains("Show Popup"));
}

TEST_F(RateUsTest, AnUnreadableFlagCountsAsNotSetInsteadOfBlockingEveryTry)
{
    // The read fails at once, so the service is initialized without a step. If the error left it
    // uninitialized, each later try would wait for a flag that does not come.
    storage->fail = true;
    auto service = MakeService();
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_FALSE(service->IsForcefullyShowRequested());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[RateUs] could not read the forced-show flag"));
}

TEST_F(RateUsTest, WithoutARunningPromptAForcedRequestIsKept)
{
    // Destroy takes effect with the next step, so the instance is checked after it.
    engine::Object::Destroy(engine::SceneObject::Find(RateUs::ControllerName));
    Step(1);
    ASSERT_EQ(RateUs::Instance(), nullptr);
    auto service = MakeService();
    service->ShowForcibly();
    // The try finds no prompt and must not use up the request, so that a later try can still
    // honour it.
    service->TryShow();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "the rate prompt is not running"));
    EXPECT_TRUE(service->IsForcefullyShowRequested());
}

TEST_F(RateUsTest, DisposeDropsTheWaitingTries)
{
    auto service = MakeService();
    RateUs::SetScore(10);
    transition->inProgress = true;
    service->TryShow();
    // The empty event shows that Dispose detached the waiting try. The hide that follows checks
    // the result: nothing is tried, although the score would allow it.
    service->Dispose();
    EXPECT_TRUE(transition->hideFinished.IsEmpty());
    transition->FinishHide();
    Step(2);
    EXPECT_FALSE(log->Contains("[RateUs] try to show"));
}

// Here the increment itself shows the prompt. The fourth one meets the first threshold; after that
// the rated flag is set, the score is back at 0 and the higher threshold applies.
TEST_F(RateUsTest, TheAmazonPolicyShowsAtFourThenAtTwenty)
{
    LegacyRateUsService service;
    for (int i = 0; i < 3; ++i) service.IncrementScore();
    EXPECT_FALSE(log->Contains("ShowRateUsPopup is called"));
    service.IncrementScore();
    EXPECT_TRUE(log->Contains("[RateUs] increment score. Current score: 4"));
    EXPECT_EQ(log->Count("Show Popup"), 1);
    EXPECT_TRUE(RateUs::GetRated());
    // Past the three-day gap: the repeat threshold now counts.
    engine::Preferences::SetString(RateUs::LastShownTimeKey, std::to_string(Now() - 4 * 86400));
    // Counting starts again from 0: 19 increments stay below the repeat threshold and leave the
    // call count at 1, and the twentieth raises it to 2.
    for (int i = 0; i < 19; ++i) service.IncrementScore();
    EXPECT_EQ(log->Count("ShowRateUsPopup is called"), 1);
    service.IncrementScore();
    EXPECT_EQ(log->Count("Show Popup"), 2);

    // TryShow does nothing but warn in this service, while ShowForcibly calls the prompt
    // immediately instead of storing a request. The count of 3 at the end comes from the two
    // threshold shows and this forced one.
    service.TryShow();
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "[RateUs] try show not implemented in LegacyRateUsService"));
    service.ShowForcibly();
    EXPECT_TRUE(log->Contains("[RateUs] show forcibly"));
    EXPECT_EQ(log->Count("ShowRateUsPopup is called"), 3);
}

TEST_F(RateUsTest, TheMenuTriggerTriesOnceWhenTheMenuIsSetUp)
{
    struct CountingService final : IRateUsService {
        void IncrementScore() override {}
        void ShowForcibly() override {}
        void TryShow() override { ++tries; }
        int tries = 0;
    };
    auto counting = std::make_shared<CountingService>();
    // Building the trigger must not try yet; the single try belongs to Initialize.
    MenuRateUsShowTrigger trigger(counting);
    EXPECT_EQ(counting->tries, 0);
    trigger.Initialize();
    EXPECT_EQ(counting->tries, 1);
}

// Each default is chosen to differ from the stored value where one exists: reading true with a
// default of false proves that the text was used. Text that cannot be parsed logs an error and
// gives the default.
TEST_F(RateUsTest, TheStoredFlagIsJsonText)
{
    LocalStorageService store;
    EXPECT_TRUE(store.GetItem("absent", true).Result());
    store.SetItem("flag", true).Result();
    EXPECT_EQ(engine::Preferences::GetString("flag"), "true");
    EXPECT_TRUE(store.GetItem("flag", false).Result());
    engine::Preferences::SetString("flag", "{broken");
    EXPECT_FALSE(store.GetItem("flag", false).Result());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "is not a bool"));
}

// ---------------------------------------------------------------- the menu's popup

class PopUpRateTest : public RateUsTest {
protected:
    using PopUpRate = UI::MainMenu::PopUpRate;
    engine::RectTransform* Shelf() { return static_cast<engine::RectTransform*>(popup->shelf->GetTransform()); }
    engine::CanvasGroup* Group() { return popup->GetComponent<engine::CanvasGroup>(); }
    // The exit button's image has its own touch flag beside the group's, so both have to be right
    // for the popup to open and close properly.
    bool ExitAcceptsTouches() { return popup->exit->GetComponent<engine::Image>()->RaycastTarget(); }
    void Show()
    {
        // There is no success action, and each reported close adds one to failures. Forty frames
        // are enough for the show or hide animation to end.
        popup->ShowParentalGate(nullptr, [this] { ++failures; });
        Step(40);
    }

    // Not owned, and not set by SetUp. A test must assign it before using the helpers above.
    PopUpRate* popup = nullptr;
    int failures = 0;
};

TEST_F(PopUpRateTest, ShowsClosesAndShowsAgainWithWorkingButtons)
{
    popup = PopUpRate::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(PopUpRate::Instance(), popup);
    EXPECT_EQ(popup->GetSceneObject()->Name(), PopUpRate::ObjectName);
    popup->bundleId = "app.velmora.kids";
    Step(1);

    // The second round proves that a closed popup can be used again, with its buttons and its
    // failure action working as before.
    for (int round = 0; round < 2; ++round) {
        Show();
        EXPECT_NEAR(Shelf()->AnchoredPosition().y, 0.0f, 1e-3f);
        EXPECT_FLOAT_EQ(Group()->Alpha(), 1.0f);
        EXPECT_TRUE(Group()->BlocksRaycasts());
        EXPECT_TRUE(ExitAcceptsTouches());
        // The list of opened addresses grows over both rounds, so each round compares with its own
        // starting size.
        const size_t opened = engine::Application::OpenedUrls().size();
        popup->OnClickRateUsPopup();
        popup->OnClickRateUsPopup(); // a quick second press
        EXPECT_EQ(engine::Application::OpenedUrls().size(), opened + 1) << round;
        EXPECT_EQ(engine::Application::OpenedUrls().back(), "market://details?id=app.velmora.kids");
        Step(40);
        // Closed means moved down by a full screen height, with touches switched off for the group
        // and the exit button.
        EXPECT_NEAR(Shelf()->AnchoredPosition().y, -float(engine::Screen::Height()), 1e-3f);
        EXPECT_FALSE(Group()->BlocksRaycasts());
        EXPECT_FALSE(ExitAcceptsTouches());
        EXPECT_EQ(failures, round + 1) << "the failure action runs once per close";
    }
    // Two presses in each of two rounds are logged, though just the first press of a round opens
    // the store page.
    EXPECT_EQ(log->Count("OnClickRateUsPopup"), 4);
}

TEST_F(PopUpRateTest, ShowingAgainDuringTheHideKeepsThePopupUsable)
{
    popup = PopUpRate::Instance();
    Step(1);
    Show();
    popup->OnCloseButtonPressed();
    popup->OnCloseButtonPressed();
    Step(10); // the hide is half way
    // The new show has to stop the running hide. Otherwise the old hide would finish later, fade
    // the popup out, turn its touches off and report a close that did not happen.
    Show();
    EXPECT_FLOAT_EQ(Group()->Alpha(), 1.0f);
    EXPECT_TRUE(Group()->BlocksRaycasts());
    EXPECT_TRUE(ExitAcceptsTouches());
    EXPECT_EQ(failures, 0) << "the interrupted hide does not report a close";
    EXPECT_FALSE(popup->IsClosingPopup());
}

TEST_F(PopUpRateTest, NoStorePageWithoutAPackageId)
{
    // Unlike the first popup test, this one sets no bundleId, so the press logs an error and opens
    // nothing.
    popup = PopUpRate::Instance();
    Step(1);
    Show();
    const size_t opened = engine::Application::OpenedUrls().size();
    popup->OnClickRateUsPopup();
    EXPECT_EQ(engine::Application::OpenedUrls().size(), opened);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no store package id"));
}

} // namespace
