/*
 * Builds the login scene's services around one set of fakes, so that tests run the real code
 * against a local server. SetUp makes the user data store first, then the profiles that use it,
 * then the sign-in, registration and reset services that share both. Analytics calls end up in a
 * list of strings. Messages go through the platform's alert queue, where a test answers them with
 * AnswerAlert or AwaitClosingAlerts; a service that awaits its message doesn't go on before that.
 */
#pragma once
// The account services of the login scene on the real endpoint services, the user data store
// and the child profiles, against the devserver started in-process.
#include "shell/login/LoginService.h"
#include "shell/login/RegistrationService.h"
#include "shell/login/ResetPasswordService.h"
#include "shell/rest/tests/RestTest.h"
#include "shell/services/analytics/IEventsButton.h"
#include "shell/services/analytics/IEventsCustom.h"
#include "shell/services/dialogs/INativeDialogService.h"
#include "shell/userdata/UserProfilesService.h"
#include "shell/userdata/tests/UserDataFakes.h"
#include "shell/userdata/SaveUserData.h"

#include "engine/platform/NativeDialogs.h"

#include <string>
#include <vector>

namespace Velmora::LoginTesting {

// Every analytics call, as "name" or "name scene".
class RecordingEvents final : public Analytics::IEventsCustom, public Analytics::IEventsButton {
public:
    void LogEvent(const std::string& message) override { sent.push_back(message); }
    void LogEvent(const std::string& nameEvent, const std::string& sceneID) override
    {
        sent.push_back(nameEvent + " " + sceneID);
    }
    // This overload records all three parts, while the longer ones below keep the first two and
    // drop the rest.
    void LogEvent(const std::string& n, const std::string& s, const std::string& b) override
    {
        sent.push_back(n + " " + s + " " + b);
    }
    void LogEvent(const std::string& n, const std::string& s, const std::string&, const std::string&) override
    {
        sent.push_back(n + " " + s);
    }
    void LogEvent(const std::string& n, const std::string& s, const std::string&, const std::string&,
                  const std::string&) override
    {
        sent.push_back(n + " " + s);
    }
    // The prefix tells a button click from a plain event of the same name.
    void LogEventButtonClicked(const std::string& buttonID) override { sent.push_back("button " + buttonID); }
    void LogEventButtonClickedWithCustomScene(const std::string& buttonID, const std::string& customScene) override
    {
        sent.push_back("button " + buttonID + " " + customScene);
    }
    // In the order of the calls, for both interfaces together.
    std::vector<std::string> sent;
};

// Queued messages shown as the platform's alerts, so a test closes them as a parent would.
class AlertMessages final : public Native::INativeDialogService {
public:
    // Hands back the alert's own task, so the awaiting service resumes when the test has answered
    // the alert.
    engine::Task<> ShowMessageAsync(const std::string& title, const std::string& message,
                                    const std::string& buttonText) override
    {
        return engine::NativeDialogs::ShowMessageAsync(title, message, buttonText);
    }
};

class LoginServicesTest : public Rest::test::RestTest {
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        // The order of construction matters: the store goes into the profiles, and both go into
        // the login and registration services. A pointer used before its turn would still be null.
        save = std::make_shared<SaveUserData>(games, account, nullptr, blocker, internet, maintenance,
                                              std::shared_ptr<IGamesService>(gamesService));
        userProfiles = std::make_shared<UserProfilesService>(profiles, account, save, internet, maintenance, storage);
        userProfiles->Initialize();
        login = std::make_shared<Authorization::LoginService>(auth, user, userProfiles, account, save, rest, internet,
                                                              maintenance, events);
        registration = std::make_shared<Authorization::RegistrationService>(
            auth, storage, internet, events, maintenance, dialogs, userProfiles, account, save);
        // 60 seconds is the start of the code countdown, which the reset tests compare against.
        reset = std::make_shared<Authorization::ResetPasswordService>(auth, 60.0f);
    }

    // The alert on top, answered with `button`; its message.
    std::string AnswerAlert(int button = 0)
    {
        // Read before the answer, because the message is still needed once the alert is closed.
        auto top = engine::NativeDialogs::Top();
        // A readable text instead of a null access: a test that expected a message then fails with
        // this in its output.
        if (!top) return "(no alert)";
        engine::NativeDialogs::Answer(button);
        // One frame lets the code that waits for the answer go on before the test checks its
        // effects.
        Step(1);
        return top->message;
    }
    bool AlertShown() { return engine::NativeDialogs::Top().has_value(); }

    // Steps until the task ends, answering the first button of every alert on the way.
    template <class T>
    T AwaitClosingAlerts(engine::Task<T> task, std::vector<std::string>* messages = nullptr)
    {
        // The alerts are answered inside the polled condition, one on each poll, since a task that
        // awaits a message could not end otherwise. The messages are collected in the order shown,
        // so an empty list proves that none came up.
        EXPECT_TRUE(Until([&] {
            if (auto top = engine::NativeDialogs::Top()) {
                if (messages) messages->push_back(top->message);
                engine::NativeDialogs::Answer(0);
            }
            return task.IsCompleted();
        }));
        return task.Result();
    }

    // The fakes exist before SetUp and are shared with the services, so a change such as
    // internet->online = false in a test takes effect on services already built.
    std::shared_ptr<UserDataTesting::FakeInternet> internet = std::make_shared<UserDataTesting::FakeInternet>();
    std::shared_ptr<UserDataTesting::FakeMaintenance> maintenance = std::make_shared<UserDataTesting::FakeMaintenance>();
    std::shared_ptr<UserDataTesting::FakeBlocker> blocker = std::make_shared<UserDataTesting::FakeBlocker>();
    std::shared_ptr<UserDataTesting::FakeGames> gamesService = std::make_shared<UserDataTesting::FakeGames>();
    std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();
    std::shared_ptr<AlertMessages> dialogs = std::make_shared<AlertMessages>();
    // Null until SetUp has run.
    std::shared_ptr<SaveUserData> save;
    std::shared_ptr<UserProfilesService> userProfiles;
    std::shared_ptr<Authorization::LoginService> login;
    std::shared_ptr<IRegistrationService> registration;
    std::shared_ptr<Authorization::ResetPasswordService> reset;
};

} // namespace Velmora::LoginTesting
