// The app-update check against a real local version service, and the prompt with its buttons,
// back key, gate, focus watching and pending-update record, stepped by the frame loop.
#include "apptoolkit/update_app/UpdateAppPopupBlueprint.h"
#include "apptoolkit/update_app/UpdateAppPopupService.h"
#include "apptoolkit/update_app/UpdateAppPopupView.h"
#include "apptoolkit/update_app/UpdateAppService.h"
#include "apptoolkit/tests/UiKitTestSupport.h"
#include "apptoolkit/uikit/InterfaceKitTypes.h"
#include "apptoolkit/uikit/backbutton/EscapeButtonClickHandler.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TestServer.h"
#include "engine/media/UiModule.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace uikit_test {
namespace {

using namespace PelloMi::UpdateApp;
using Data::UpdateType;
using Json = nlohmann::json;

// A gate whose answer the test gives.
class ScriptedGate final : public Service::IParentalGateService {
public:
    // Each show replaces the completion source, so every press of the update button waits for an
    // answer of its own. The test answers through result only after a show, because result is
    // empty until then and WaitForResultAsync dereferences it.
    engine::Task<> ShowAsync(engine::CancellationToken) override
    {
        ++shows;
        result.emplace();
        return engine::CompletedTask();
    }
    engine::Task<bool> WaitForResultAsync(engine::CancellationToken) override { return result->GetTask(); }
    std::optional<engine::TaskCompletionSource<bool>> result;
    int shows = 0;
};

// A prompt that only records what the check asks of it; hidden at once when told.
class RecordingPopup final : public Service::IUpdateAppPopupService {
public:
    // Completes at once, so the check goes straight on to WaitForPopupHideAsync and stays there
    // until the test completes hidden.
    engine::Task<> ShowAsync(UpdateType type, engine::CancellationToken) override
    {
        shown.push_back(type);
        return engine::CompletedTask();
    }
    engine::Task<> HideAsync(engine::CancellationToken) override { return engine::CompletedTask(); }
    engine::Task<> WaitForPopupHideAsync(engine::CancellationToken) override { return hidden.GetTask(); }
    std::vector<UpdateType> shown;
    // Stands for the prompt going away. It is completed once and has no reset, so a test that
    // needs a fresh wait makes a new RecordingPopup, as the table of builds does for each case.
    engine::TaskCompletionSource<> hidden;
};

// Joins the real services to a local HTTP server. Check() takes the popup to use, so the
// comparison can be tested with a RecordingPopup, while Prompt() builds the real popup service
// with the scripted gate. Both use the same data and analytics objects, which SetUp makes anew for
// each test.
class UpdateAppTest : public UiKitTest {
protected:
    void SetUp() override
    {
        // The base goes first because the registrations below already use engine.
        UiKitTest::SetUp();
        engine::RegisterUi(engine->GetRegistry());
        PelloMi::RegisterInterfaceKitTypes(engine->GetRegistry());
        // The handler runs on a thread of the server, not in the frame loop. The tests therefore
        // set answer before they start a check, and read body only after a check has ended.
        server.server.Post("/version-manager/shared-api/check-version", [this](const httplib::Request& req, httplib::Response& res) {
            body = req.body;
            // A hung request is parked here until the test releases the server, and then returns
            // without having set any content.
            if (hang) {
                server.WaitForRelease();
                return;
            }
            res.set_content(answer, "application/json");
        });
        server.Start();
        data = std::make_shared<Data::UpdateAppData>();
        data->_url = server.Url("/version-manager/shared-api/check-version");
        // One link per store; the button test expects the GooglePlay one to be opened.
        data->_updateDataLinks = {{Data::StoreType::IOS, "https://store/ios"}, {Data::StoreType::GooglePlay, "market://details?id=app"}};
        data->_updatePopupBlueprint = View::UpdateAppPopupBlueprint::Create();
        analytics = std::make_shared<Service::Analytics::SkylogUpdateAppAnalytics>();
    }
    void TearDown() override
    {
        // Stopped before the base is torn down, since the handler reads and writes members of this
        // fixture.
        server.Stop();
        UiKitTest::TearDown();
    }
    // Sets the build number of the running app through the runtime config file: SetBuild(120)
    // writes {"appVersionCode": 120}. It has to come before the check or ValidateUpdate call that
    // is to see the number.
    void SetBuild(int code)
    {
        ASSERT_TRUE(engine::Files::WriteAtomic(resources / "android-runtime-config.json",
                                               "{\"appVersionCode\": " + std::to_string(code) + "}"));
    }
    // Builds travel as strings, and display repeats build: Answer("120", "121") gives a
    // minimumRequired with both members "120" and a latest with both "121".
    static std::string Answer(const std::string& minimum, const std::string& latest)
    {
        return Json{{"minimumRequired", {{"display", minimum}, {"build", minimum}}}, {"latest", {{"display", latest}, {"build", latest}}}}.dump();
    }
    std::shared_ptr<Service::UpdateAppService> Check(std::shared_ptr<Service::IUpdateAppPopupService> popup)
    {
        return std::make_shared<Service::UpdateAppService>(
            data, std::make_shared<Service::UpdateAppRequestDataService>(data), std::move(popup), analytics);
    }
    std::shared_ptr<Service::UpdateAppPopupService> Prompt()
    {
        return std::make_shared<Service::UpdateAppPopupService>(data, analytics, gate);
    }
    // Gives null when the prompt has no view or one of another type, hence the null check in the
    // first test that uses it.
    View::UpdateAppPopupView* ViewOf(Service::UpdateAppPopupService& prompt)
    {
        return dynamic_cast<View::UpdateAppPopupView*>(prompt.PopupView());
    }
    // Counts over the whole log of the test, so a test with several rounds expects growing numbers
    // or compares with an earlier count. The line end in the pattern keeps a name from matching a
    // longer one that starts the same way.
    int Events(const std::string& name) { return log->Count("[SKYLOG] Event: " + name + "\n"); }

    engine::test::TestServer server;
    // Equal builds of 1, for tests that do not care about the answer.
    std::string answer = Answer("1", "1");
    std::string body;
    // Atomic because the test sets it while the server's thread reads it.
    std::atomic<bool> hang{false};
    std::shared_ptr<Data::UpdateAppData> data;
    std::shared_ptr<Service::Analytics::UpdateAppAnalytics> analytics;
    std::shared_ptr<ScriptedGate> gate = std::make_shared<ScriptedGate>();
};

// Runs the check once per row and expects a prompt only for Force and Soft. The rows sit on the
// borders of both comparisons.
TEST_F(UpdateAppTest, TheBuildIsComparedStrictlyWithTheMinimumFirst)
{
    // 119 is below the minimum 120, so Force; 120 meets the minimum but is below the latest 121,
    // so Soft; 121 equals the latest, so None. At 127 the latest 125 is already passed, yet the
    // minimum 130 still forces the update, which shows that the minimum decides first.
    struct Case {
        int current;
        const char* minimum;
        const char* latest;
        UpdateType status;
    } cases[] = {{119, "120", "121", UpdateType::Force}, {120, "120", "121", UpdateType::Soft},
                 {121, "120", "121", UpdateType::None},  {127, "130", "125", UpdateType::Force},
                 {125, "125", "125", UpdateType::None}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        SetBuild(c.current);
        answer = Answer(c.minimum, c.latest);
        auto popup = std::make_shared<RecordingPopup>();
        auto check = Check(popup)->ValidateAppVersionAsync({});
        // Without an update the check completes, otherwise it stops at the prompt, so either one
        // ends the wait.
        ASSERT_TRUE(StepUntil([&] { return check.IsCompleted() || !popup->shown.empty(); }, 100000));
        EXPECT_TRUE(log->Contains(std::string("[UpdateAppService] Update status: ") + Data::ToString(c.status)));
        if (c.status == UpdateType::None) {
            EXPECT_TRUE(check.IsCompletedSuccessfully());
            EXPECT_TRUE(popup->shown.empty());
        } else {
            ASSERT_EQ(popup->shown, std::vector<UpdateType>{c.status});
            Step(5);
            EXPECT_FALSE(check.IsCompleted()) << "the check waits for the prompt to hide";
            // Only now may the check end; one frame is enough for it to resume.
            popup->hidden.TrySetResult();
            Step(1);
            EXPECT_TRUE(check.IsCompletedSuccessfully());
        }
    }
    // The handler overwrites body on every request, so this is the request of the last row.
    EXPECT_EQ(body, R"({"platform":"android","app_id":")" + engine::Application::Identifier() + R"(","environment":"production"})");
}

// One popup serves three checks. The first one stays open at its prompt while the two bad answers
// are handled, so a count of one prompt at the end shows that neither of them added another.
TEST_F(UpdateAppTest, AnswerMembersMatchWithoutLetterCaseAndBadAnswersEndWithoutAPrompt)
{
    SetBuild(120);
    // Build 120 is above the minimum 100 and below the latest 121, so this is Soft if both names
    // are matched without regard to case. The display members are left out and are not needed for
    // the result.
    answer = R"({"MINIMUMREQUIRED":{"BUILD":"100"},"latest":{"bUiLd":"121"}})";
    auto popup = std::make_shared<RecordingPopup>();
    auto soft = Check(popup)->ValidateAppVersionAsync({});
    ASSERT_TRUE(StepUntil([&] { return !popup->shown.empty(); }, 100000));
    EXPECT_EQ(popup->shown.front(), UpdateType::Soft);

    answer = "not json";
    auto broken = Check(popup)->ValidateAppVersionAsync({});
    ASSERT_TRUE(StepUntil([&] { return broken.IsCompleted(); }, 100000));
    // An answer that is not JSON is logged by the request service, and the check still ends
    // normally.
    EXPECT_TRUE(broken.IsCompletedSuccessfully());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "[UpdateAppRequestDataService] Error: "));

    // This is valid JSON whose build is no number. Unlike the answer above, it makes the task
    // itself fail, so whoever awaits the check has to be ready for an exception.
    answer = R"({"minimumRequired":{"build":"abc"},"latest":{"build":"1"}})";
    auto notANumber = Check(popup)->ValidateAppVersionAsync({});
    ASSERT_TRUE(StepUntil([&] { return notANumber.IsCompleted(); }, 100000));
    EXPECT_TRUE(notANumber.IsFaulted()) << "the caller logs it and goes on";
    EXPECT_EQ(popup->shown.size(), 1u);
    // Lets the first check finish, which has been waiting since its prompt was shown.
    popup->hidden.TrySetResult();
    Step(1);
    EXPECT_TRUE(soft.IsCompletedSuccessfully());
}

TEST_F(UpdateAppTest, AHungServiceEndsTheCheckAfterTheTimeOutWithoutAPrompt)
{
    SetBuild(120);
    hang = true;
    data->_requestTimeoutSeconds = 1;
    auto popup = std::make_shared<RecordingPopup>();
    auto check = Check(popup)->ValidateAppVersionAsync({});
    int frames = 0;
    // The comma operator counts a frame before each test of the condition, so frames times kFrame
    // is the engine time that passed. The lower bound of 0.9 s leaves some room below the time-out
    // of 1 s.
    ASSERT_TRUE(StepUntil([&] { return ++frames, check.IsCompleted(); }, 5000000));
    EXPECT_GE(frames * kFrame, 0.9f);
    EXPECT_TRUE(check.IsCompletedSuccessfully());
    EXPECT_TRUE(popup->shown.empty());
    EXPECT_TRUE(log->Contains("Request timeout"));
    // Frees the handler that is still parked, before TearDown stops the server.
    server.Release();
}

// Kept outside the fixture because RecordClosed is a free function and has no test object to write
// to.
std::vector<UpdateType> s_closed;
void RecordClosed(UpdateType type) { s_closed.push_back(type); }

TEST_F(UpdateAppTest, ASoftPromptIsSkippedWithLaterAndTheBackKey)
{
    const auto onClosed = engine::Event<UpdateType>::Listener::Bind(&RecordClosed);
    // PopupClosed is static and outlives the prompts, so the same listener is kept in onClosed and
    // removed at the end of the test.
    Service::UpdateAppPopupService::PopupClosed.Add(onClosed);
    // The first round presses the later button and the second raises the back key; both must lead
    // to the same skip event, closed event and hidden canvas.
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey);
        s_closed.clear();
        auto prompt = Prompt();
        auto shown = prompt->ShowAsync(UpdateType::Soft, {});
        ASSERT_TRUE(StepUntil([&] { return shown.IsCompleted(); }, 60));
        auto* view = ViewOf(*prompt);
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->_updateLaterButtonContainer->ActiveSelf());
        EXPECT_FALSE(view->_closeButton->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(view->_mainCanvas->Alpha(), 1.0f);
        // The log keeps the first round, so the second one expects 2.
        EXPECT_EQ(Events("update_popup_begin"), backKey ? 2 : 1);
        auto hidden = prompt->WaitForPopupHideAsync({});
        if (backKey) Pellomi::kern_utils::BackButton::EscapeButtonClickHandler::OnBackButtonClicked.Raise();
        else view->_updateLaterButton->OnClick().Invoke();
        ASSERT_TRUE(StepUntil([&] { return hidden.IsCompleted(); }, 60));
        EXPECT_EQ(Events("update_popup_skip_soft"), backKey ? 2 : 1);
        EXPECT_EQ(s_closed, std::vector<UpdateType>{UpdateType::Soft});
        EXPECT_FALSE(view->_mainCanvas->GetSceneObject()->ActiveSelf());
        prompt->Dispose();
        Step(1);
    }
    Service::UpdateAppPopupService::PopupClosed.Remove(onClosed);
    EXPECT_TRUE(log->Contains("[SKYLOG] Event: update_popup_skip_soft\nParameter: type, Value: soft"));
}

// A forced prompt offers no later button, and the back key counts as a decline that ends the app
// instead of hiding the prompt.
TEST_F(UpdateAppTest, AForcedPromptQuitsShortlyAfterTheBackKey)
{
    auto prompt = Prompt();
    auto shown = prompt->ShowAsync(UpdateType::Force, {});
    ASSERT_TRUE(StepUntil([&] { return shown.IsCompleted(); }, 60));
    auto* view = ViewOf(*prompt);
    EXPECT_FALSE(view->_updateLaterButtonContainer->ActiveSelf());
    EXPECT_TRUE(view->_closeButton->GetSceneObject()->ActiveSelf());
    Pellomi::kern_utils::BackButton::EscapeButtonClickHandler::OnBackButtonClicked.Raise();
    EXPECT_EQ(Events("update_popup_user_decline"), 1);
    // 12 frames must fall short of 0.3 s and 20 must reach it, which holds for frames from 0.015 s
    // to just under 0.025 s. Change these counts together with kFrame.
    Step(12);
    EXPECT_FALSE(engine::Application::IsQuitRequested());
    Step(8);
    EXPECT_TRUE(engine::Application::IsQuitRequested()) << "0.3 s after the decline";
    EXPECT_TRUE(view->_mainCanvas->GetSceneObject()->ActiveSelf()) << "a forced prompt never hides";
}

TEST_F(UpdateAppTest, TheUpdateButtonOpensTheStoreOnlyPastTheGate)
{
    SetBuild(120);
    auto prompt = Prompt();
    auto shown = prompt->ShowAsync(UpdateType::Soft, {});
    ASSERT_TRUE(StepUntil([&] { return shown.IsCompleted(); }, 60));
    auto* view = ViewOf(*prompt);
    // Opened addresses are kept by the application, not by the prompt, so the test looks for
    // growth from this count.
    const size_t urls = engine::Application::OpenedUrls().size();

    view->_updateNowButton->OnClick().Invoke();
    // Must hold before the next line, since the gate has no result to complete until it was shown.
    ASSERT_EQ(gate->shows, 1);
    // A refusal at the gate leaves no trace: no accept event, no stored record and no opened link.
    gate->result->TrySetResult(false);
    Step(2);
    EXPECT_EQ(Events("update_popup_accept_soft"), 0);
    EXPECT_FALSE(engine::Preferences::HasKey(Service::Analytics::UpdateAppAnalytics::DefaultDataKey));
    EXPECT_EQ(engine::Application::OpenedUrls().size(), urls);

    // The second press shows the gate again and so gets a new completion source; the earlier one
    // already holds false and would not take another result.
    view->_updateNowButton->OnClick().Invoke();
    gate->result->TrySetResult(true);
    Step(2);
    EXPECT_EQ(Events("update_popup_accept_soft"), 1);
    ASSERT_GT(engine::Application::OpenedUrls().size(), urls);
    EXPECT_EQ(engine::Application::OpenedUrls().back(), "market://details?id=app");
    // The accept stores this record for a later start to compare with its own build. AppVersion
    // joins version and build with a bar, so it ends in " | 120" here.
    const Json record = Json::parse(engine::Preferences::GetString(Service::Analytics::UpdateAppAnalytics::DefaultDataKey));
    EXPECT_EQ(record, Json({{"UpdateAccept", true}, {"AppVersion", engine::Application::Version() + " | 120"},
                            {"VersionCode", 120}, {"UpdateType", "soft"}}));
    // The trip to the store and back is no decline: watching stopped at the accept.
    engine::Application::SimulateFocus(false);
    engine::Application::SimulateFocus(true);
    EXPECT_EQ(Events("update_popup_user_decline"), 0);
    EXPECT_EQ(Events("update_popup_begin"), 1);
    EXPECT_TRUE(view->_mainCanvas->GetSceneObject()->ActiveSelf()) << "the prompt stays";

    // A later start at 121 reports the installed update once and forgets it; at 120 nothing.
    for (int build : {121, 120}) {
        // Stored anew in each round, because ValidateUpdate removes the record whether or not it
        // reports. The type goes in as "SOFT" and is reported as "soft".
        analytics->StorePreviousVersionData({true, "1.0 | 120", 120, "SOFT"});
        SetBuild(build);
        const int before = Events("update_popup_app_updated");
        analytics->ValidateUpdate();
        EXPECT_EQ(Events("update_popup_app_updated") - before, build == 121 ? 1 : 0);
        EXPECT_FALSE(engine::Preferences::HasKey(Service::Analytics::UpdateAppAnalytics::DefaultDataKey));
    }
    EXPECT_TRUE(log->Contains("update_popup_app_updated\nParameter: type, Value: soft\nParameter: old_version, Value: 1.0 | 120"));
}

TEST_F(UpdateAppTest, EachFocusChangeWhileShownReportsOnce)
{
    auto prompt = Prompt();
    auto shown = prompt->ShowAsync(UpdateType::Soft, {});
    ASSERT_TRUE(StepUntil([&] { return shown.IsCompleted(); }, 60));
    // If this call added a second watcher, the two rounds below would report 4 declines instead of
    // 2.
    analytics->UpdatePopupBeginEvent(); // a repeated begin adds no second watcher
    for (int i = 0; i < 2; ++i) {
        engine::Application::SimulateFocus(false);
        engine::Application::SimulateFocus(true);
    }
    EXPECT_EQ(Events("update_popup_user_decline"), 2);
    // One begin from the show, one from the repeated call and one for each of the two rounds make
    // 4.
    EXPECT_EQ(Events("update_popup_begin"), 4);
}

} // namespace
} // namespace uikit_test
