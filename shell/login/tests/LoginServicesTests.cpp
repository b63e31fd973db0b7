// The sign-in, registration and password-reset services against the devserver in-process.
#include "shell/login/tests/LoginServicesTest.h"

#include "shell/accounts/ErrorCodes.h"
#include "shell/accounts/JsonCodec.h"
#include "shell/login/OnboardingService.h"

#include "httx/Utils/Errors.h"

#include "engine/core/Application.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/di/Container.h"

#include <cstring>

#include <httplib.h>

using namespace Velmora;
using namespace Velmora::LoginTesting;

namespace {

constexpr const char* kEmail = "parent@example.org";
constexpr const char* kPassword = "Secret-pass1";

class LoginServiceTest : public LoginServicesTest {
protected:
    void SetUp() override
    {
        // The base set-up creates login, so it has to run before the listeners are added.
        LoginServicesTest::SetUp();
        login->OnLoginSucceeded().Add([this](const LoginRegisterResponse& r, const std::vector<Device>&) {
            succeeded.push_back(r.email.value_or(""));
        });
        login->OnDevicesExceeded().Add([this](const std::vector<Device>& d) { exceeded.push_back(d); });
        login->OnEmailValidationError().Add([this](const std::string& m) { emailErrors.push_back(m); });
        login->OnPasswordValidationError().Add([this](const std::string& m) { passwordErrors.push_back(m); });
        secretLog.Add(kPassword);
    }
    // An account made on another device, so this one is signed out.
    void AccountElsewhere(const char* deviceId = "d1")
    {
        // Talks to the server by plain HTTP and not through the app's services, which leaves this
        // app's own account state untouched.
        httplib::Client client("127.0.0.1", server->Port());
        Json::Value device{{"uuid", deviceId}, {"platform", "android"}, {"name", std::string("Tablet ") + deviceId}};
        Json::Value create{{"email", kEmail}, {"password", kPassword}, {"device", device}};
        // The result of the post is true for any answer that arrives, whatever its status; this
        // checks that the server was reached.
        ASSERT_TRUE(client.Post("/v1.2/users/create", create.dump(), "application/json"));
    }
    // Adds one more device to the account, so AccountElsewhere has to come first.
    void SignInElsewhere(const char* deviceId)
    {
        httplib::Client client("127.0.0.1", server->Port());
        Json::Value device{{"uuid", deviceId}, {"platform", "android"}, {"name", std::string("Tablet ") + deviceId}};
        Json::Value body{{"email", kEmail}, {"password", kPassword}, {"device", device}};
        ASSERT_TRUE(client.Post("/v1.2/users/login", body.dump(), "application/json"));
    }
    // devices names the devices to sign out in favour of this one; by default none is chosen.
    engine::Task<bool> SignIn(const std::string& email, const std::string& password, DeviceIds devices = std::nullopt)
    {
        return login->Login(std::move(devices), LoginData{"", email, password}, false);
    }

    std::vector<std::string> succeeded;
    std::vector<std::vector<Device>> exceeded;
    std::vector<std::string> emailErrors, passwordErrors;
};

// "anna" has no at sign and "12345" has five characters. Both messages must come from one attempt,
// so the password check isn't skipped after a bad address.
TEST_F(LoginServiceTest, FieldChecksRaiseBothMessagesAndSendNothing)
{
    secretLog.Add("12345");
    auto result = SignIn("anna", "12345");
    EXPECT_FALSE(AwaitClosingAlerts(result));
    EXPECT_EQ(emailErrors, std::vector<std::string>{"Please enter a valid e-mail address"});
    EXPECT_EQ(passwordErrors, std::vector<std::string>{"Password must contain at least 6 characters"});
    EXPECT_TRUE(server->Requests().empty());
    // A token sign-in skips the checks even with nothing typed.
    auto token = login->Login(std::nullopt, std::string("not-a-token"), false);
    std::vector<std::string> alerts;
    EXPECT_FALSE(AwaitClosingAlerts(token, &alerts));
    // Still the one message from the first attempt, while the token did reach the server as a
    // single request.
    EXPECT_EQ(emailErrors.size(), 1u);
    EXPECT_EQ(server->Requests().size(), 1u);
    EXPECT_EQ(alerts.size(), 1u) << "the server's refusal is shown";
}

// Besides the event and the account state, this guards what gets logged: the response may appear
// in the log only as a copy with its private values masked.
TEST_F(LoginServiceTest, AGoodSignInLoadsTheAccountAndLogsAMaskedCopy)
{
    AccountElsewhere();
    auto result = SignIn(kEmail, kPassword);
    EXPECT_TRUE(AwaitClosingAlerts(result));
    EXPECT_EQ(succeeded, std::vector<std::string>{kEmail});
    EXPECT_TRUE(account->IsLoggedIn());
    EXPECT_TRUE(login->IsLoggedIn());
    EXPECT_TRUE(log->Contains("Response-copy:"));
    // The copy may be logged more than once, so each such line is checked. It must carry the mask
    // and must not hold the start of the address.
    for (const auto& line : log->Lines())
        if (line.find("Response-copy:") != std::string::npos) {
            EXPECT_NE(line.find("-Stripped-"), std::string::npos) << line;
            EXPECT_EQ(line.find("parent@"), std::string::npos) << "the e-mail is masked: " << line;
        }
    // A good answer must not be taken for a sign of maintenance.
    EXPECT_TRUE(maintenance->requests.empty());
}

TEST_F(LoginServiceTest, WrongCredentialsShowTheirAlert)
{
    AccountElsewhere();
    secretLog.Add("wrong-pass");
    auto result = SignIn(kEmail, "wrong-pass");
    // The alert depends on the server's answer, so frames have to pass before it can be read.
    ASSERT_TRUE(Until([&] { return AlertShown(); }));
    EXPECT_EQ(AnswerAlert(), "E-mail and password do not match");
    ASSERT_TRUE(Until([&] { return result.IsCompleted(); }));
    EXPECT_FALSE(result.Result());
    EXPECT_TRUE(succeeded.empty());
    EXPECT_FALSE(account->IsLoggedIn());
}

// A third device doesn't fit. The first attempt returns false and hands over the two signed-in
// devices without a success event. The second passes the id of one of them, which makes room, and
// succeeds.
TEST_F(LoginServiceTest, TheDeviceLimitHandsOverTheDevicesAndAChoiceSignsIn)
{
    // The limit is two: the account is signed in on two other devices.
    AccountElsewhere("d1");
    SignInElsewhere("d2");
    auto limited = SignIn(kEmail, kPassword);
    EXPECT_FALSE(AwaitClosingAlerts(limited));
    ASSERT_EQ(exceeded.size(), 1u);
    ASSERT_EQ(exceeded[0].size(), 2u);
    EXPECT_TRUE(succeeded.empty());
    // The choice is sent as a list of ids, here that of the first device reported.
    auto freed = SignIn(kEmail, kPassword, std::vector<std::string>{*exceeded[0][0].uuid});
    EXPECT_TRUE(AwaitClosingAlerts(freed));
    EXPECT_EQ(succeeded.size(), 1u);
}

// The request names the service that noticed the maintenance. No alert is shown on top of it and
// no success is raised.
TEST_F(LoginServiceTest, MaintenanceIsRequestedAndIsNoSignIn)
{
    AccountElsewhere();
    server->SetMaintenance(true);
    std::vector<std::string> alerts;
    auto result = SignIn(kEmail, kPassword);
    EXPECT_FALSE(AwaitClosingAlerts(result, &alerts));
    EXPECT_EQ(maintenance->requests, std::vector<std::string>{"LoginService"});
    EXPECT_TRUE(succeeded.empty());
    EXPECT_TRUE(alerts.empty());
}

// Both calls check the connection before they send, so the list of requests stays empty.
TEST_F(LoginServiceTest, OfflineNothingIsSent)
{
    internet->online = false;
    auto result = SignIn(kEmail, kPassword);
    // No frame is stepped before this check: the alert must be up as soon as the call returns.
    ASSERT_TRUE(AlertShown());
    EXPECT_EQ(AnswerAlert(), "It seems like you are offline. Please check your internet connection and try again");
    ASSERT_TRUE(Until([&] { return result.IsCompleted(); }));
    EXPECT_FALSE(result.Result());
    // With true the sign-out doesn't ask. Offline it ends within a frame and returns false.
    auto out = login->LogOut(true);
    Step(1);
    ASSERT_TRUE(out.IsCompleted());
    EXPECT_FALSE(out.Result());
    EXPECT_TRUE(server->Requests().empty());
}

// Covers both answers to the question in turn. Button 1 refuses: no request goes out and the
// result is false. Button 0 agrees: the account is signed out, and the event is raised once for
// the two calls.
TEST_F(LoginServiceTest, SignOutAsksFirst)
{
    AccountElsewhere();
    auto in = SignIn(kEmail, kPassword);
    ASSERT_TRUE(AwaitClosingAlerts(in));
    int loggedOut = 0;
    login->OnLoggedOut().Add([&] { ++loggedOut; });
    // Counted after the sign-in, whose own requests would otherwise hide whether the refused
    // sign-out sent one.
    const auto sent = server->Requests().size();
    auto no = login->LogOut(false);
    ASSERT_TRUE(AlertShown());
    EXPECT_EQ(engine::NativeDialogs::Top()->title, "Warning");
    AnswerAlert(1);
    ASSERT_TRUE(no.IsCompleted());
    EXPECT_FALSE(no.Result());
    EXPECT_EQ(server->Requests().size(), sent);
    auto yes = login->LogOut(false);
    EXPECT_EQ(AnswerAlert(0), "Do you want to sign out?");
    ASSERT_TRUE(Until([&] { return yes.IsCompleted(); }));
    EXPECT_TRUE(yes.Result());
    EXPECT_EQ(loggedOut, 1);
    EXPECT_FALSE(account->IsLoggedIn());
    EXPECT_NE(std::find(events->sent.begin(), events->sent.end(), "sign_out_completed"), events->sent.end());
}

// The limit is six characters: "Pass12" has six and passes the check, "Pass1" has five and
// doesn't. Neither attempt signs in, because no account exists, so the number of requests tells
// the cases apart.
TEST_F(LoginServiceTest, APasswordOfTheMinimumLengthSignsInAndOneShorterIsRefused)
{
    struct Case {
        const char* password;
        bool accepted;
    };
    for (const Case& c : {Case{"Pass12", true}, Case{"Pass1", false}}) {
        SCOPED_TRACE(c.password);
        secretLog.Add(c.password);
        emailErrors.clear();
        passwordErrors.clear();
        const auto sent = server->Requests().size();
        auto result = SignIn(std::string("six-") + std::to_string(std::strlen(c.password)) + "@example.org", c.password);
        std::vector<std::string> alerts;
        const bool signedIn = AwaitClosingAlerts(result, &alerts);
        EXPECT_FALSE(signedIn) << "no such account";
        EXPECT_TRUE(emailErrors.empty());
        if (c.accepted) {
            EXPECT_TRUE(passwordErrors.empty());
            // One request more than before shows that the field check let the password through;
            // the refusal came from the server.
            EXPECT_EQ(server->Requests().size(), sent + 1) << "the request is sent";
        } else {
            EXPECT_EQ(passwordErrors, std::vector<std::string>{"Password must contain at least 6 characters"});
            EXPECT_EQ(server->Requests().size(), sent) << "nothing is sent";
        }
    }
}

// A sign-out the server turns down must change nothing on the device: no event is raised, and the
// account stays signed in so that the parent can try again.
TEST_F(LoginServiceTest, ARefusedSignOutIsAFailureWithTheServersText)
{
    AccountElsewhere();
    auto in = SignIn(kEmail, kPassword);
    ASSERT_TRUE(AwaitClosingAlerts(in));
    int loggedOut = 0;
    login->OnLoggedOut().Add([&] { ++loggedOut; });
    // Added after the sign-in, and for the logout path, so that the sign-in itself isn't affected.
    server->AddFault({"GET", "users/logout", velmora::devserver::FaultKind::Status, ErrorCodes::Unauthorized,
                      "Unauthorized", 1});
    auto out = login->LogOut(true);
    // LogOut(true) asks no question, so the first alert to appear is the one with the error.
    ASSERT_TRUE(Until([&] { return AlertShown(); }));
    EXPECT_EQ(engine::NativeDialogs::Top()->title, "Sign Out Error");
    EXPECT_EQ(AnswerAlert(), "Unauthorized");
    ASSERT_TRUE(Until([&] { return out.IsCompleted(); }));
    EXPECT_FALSE(out.Result());
    EXPECT_EQ(loggedOut, 0);
    EXPECT_TRUE(account->IsLoggedIn()) << "the account stays signed in";
    EXPECT_TRUE(log->Contains("OK Button pressed"));
}

TEST_F(LoginServiceTest, ASignInWhileTheAppClosesSendsNothing)
{
    AccountElsewhere();
    const auto sent = server->Requests().size();
    // Quit comes before the sign-in, which must then stop before its request. The caller gets
    // false with a log line, and no alert opens in an app that is closing.
    engine::Application::Quit();
    auto result = SignIn(kEmail, kPassword);
    std::vector<std::string> alerts;
    EXPECT_FALSE(AwaitClosingAlerts(result, &alerts));
    EXPECT_EQ(server->Requests().size(), sent);
    EXPECT_TRUE(alerts.empty());
    EXPECT_TRUE(log->Contains("Application is not playing - stop async operations!"));
    EXPECT_TRUE(succeeded.empty());
}

// ---------------------------------------------------------------- registration

class RegistrationServiceTest : public LoginServicesTest {
protected:
    void SetUp() override
    {
        LoginServicesTest::SetUp();
        // The two counters let a test check both that an event came and that it came once.
        registration->RegistrationCompleted().Add([this] { ++completed; });
        registration->LoginRequested().Add([this] { ++loginRequested; });
        registration->EmailValidationErrorOccured().Add([this](const std::string& m) { emailErrors.push_back(m); });
        registration->PasswordValidationErrorOccured().Add([this](const std::string& m) { passwordErrors.push_back(m); });
        secretLog.Add(kPassword);
    }
    int completed = 0, loginRequested = 0;
    std::vector<std::string> emailErrors, passwordErrors;
};

// The two fields are judged separately. A good address with five characters gives one password
// message, two empty fields give one message each, and an address without an at sign gives one for
// the address.
TEST_F(RegistrationServiceTest, FieldChecksSendNothing)
{
    struct Case {
        std::string email, password;
        size_t emailMessages, passwordMessages;
    };
    for (const Case& c : {Case{kEmail, "12345", 0, 1}, Case{"", "", 1, 1}, Case{"no-at-sign", kPassword, 1, 0}}) {
        // The lists are emptied for each case, so the counts belong to the current attempt.
        emailErrors.clear();
        passwordErrors.clear();
        secretLog.Add(c.password.empty() ? kPassword : c.password);
        auto result = registration->RegisterAsync(c.email, c.password);
        EXPECT_FALSE(AwaitClosingAlerts(result));
        EXPECT_EQ(emailErrors.size(), c.emailMessages) << c.email;
        EXPECT_EQ(passwordErrors.size(), c.passwordMessages) << c.password;
    }
    EXPECT_TRUE(server->Requests().empty());
}

// A profile made while signed out has to follow the parent into the new account. The test creates
// it first, registers, and then asks the server for its list.
TEST_F(RegistrationServiceTest, SuccessMovesTheDevicesProfilesToTheAccountAfterTheMessage)
{
    auto created = userProfiles->CreateProfileAsync("Mia", "05/14/2021", "pip");
    ASSERT_TRUE(Until([&] { return created.IsCompleted(); }));
    auto result = registration->RegisterAsync(kEmail, kPassword);
    ASSERT_TRUE(Until([&] { return AlertShown(); }));
    EXPECT_EQ(engine::NativeDialogs::Top()->title, "Registration");
    // The completed event waits for the alert to be closed, so a listener that changes the screen
    // doesn't do so under an open message.
    EXPECT_EQ(completed, 0) << "raised only once the message is closed";
    EXPECT_EQ(AnswerAlert(), "The account successfully created!");
    ASSERT_TRUE(Until([&] { return result.IsCompleted(); }));
    EXPECT_TRUE(result.Result());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(account->IsLoggedIn());
    EXPECT_NE(std::find(events->sent.begin(), events->sent.end(), "registration_completed"), events->sent.end());
    // The child profile made on the device now lives on the server.
    auto onServer = Await(profiles->GetProfileAsync());
    // Both layers of the answer are optional, so they are checked before the list inside is read.
    ASSERT_TRUE(onServer.response && onServer.response->data);
    ASSERT_EQ(onServer.response->data->size(), 1u);
    EXPECT_EQ(onServer.response->data->front().name, std::optional<std::string>("Mia"));
    EXPECT_TRUE(log->Contains("[RegistrationService] start registration"));
    EXPECT_TRUE(log->Contains("[RegistrationService] result: True. Status: 0. Error: "));
}

// Registers the address first and signs out, so the next attempt meets an account that exists. In
// both rounds the registration itself returns false; the button decides what happens to the stored
// progress and whether a sign-in is requested.
TEST_F(RegistrationServiceTest, AnAddressInUseOffersToSignIn)
{
    Register(kEmail, kPassword);
    account->LogOut();
    // Cancel comes first, then Sign In. The counter isn't reset between the rounds, so it is
    // expected to be 0 and then 1.
    for (int answer : {1, 0}) {
        // Written anew in each round, so that both answers start with an unfinished registration
        // in storage.
        Await(storage->SetItem(std::string(Authorization::RegistrationService::s_registerInProgressKey), 2));
        auto result = registration->RegisterAsync(kEmail, kPassword);
        ASSERT_TRUE(Until([&] { return AlertShown(); }));
        EXPECT_EQ(engine::NativeDialogs::Top()->buttons, (std::vector<std::string>{"Sign In", "Cancel"}));
        EXPECT_EQ(AnswerAlert(answer), "This email is already being used. Do you want to sign in?");
        ASSERT_TRUE(Until([&] { return result.IsCompleted(); }));
        EXPECT_FALSE(result.Result());
        // An empty text means that the key is gone. The name is spelled out here, so renaming the
        // constant in the service makes this test fail.
        const bool kept = !Await(storage->GetText("IsRegisterInProgress")).empty();
        EXPECT_EQ(kept, answer == 1) << "Sign In removes the unfinished registration, Cancel keeps it";
        EXPECT_EQ(loginRequested, answer == 1 ? 0 : 1);
    }
    EXPECT_TRUE(log->Contains("[RegistrationService] result: 183 :4091"));
}

// As with the sign-in, maintenance is reported under the service's own name and the parent sees no
// message.
TEST_F(RegistrationServiceTest, MaintenanceShowsNoMessage)
{
    server->SetMaintenance(true);
    std::vector<std::string> alerts;
    auto result = registration->RegisterAsync(kEmail, kPassword);
    EXPECT_FALSE(AwaitClosingAlerts(result, &alerts));
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(maintenance->requests, std::vector<std::string>{"RegistrationService"});
}

// ---------------------------------------------------------------- password reset

class ResetPasswordServiceTest : public LoginServicesTest {
protected:
    void SetUp() override
    {
        LoginServicesTest::SetUp();
        reset->StateUpdated().Add([this](ResetPasswordState s) { states.push_back(s); });
        reset->ErrorOccured().Add([this](const std::string& m) { errors.push_back(m); });
        reset->CodeTimerUpdated().Add([this](float s) { timer.push_back(s); });
        reset->PasswordUpdated().Add([this] { ++updated; });
        reset->EmailValidationError().Add([this](const std::string& m) { emailErrors.push_back(m); });
        reset->PasswordValidationError().Add([this](const std::string& m) { passwordErrors.push_back(m); });
        // Ticked by a container attached to the frame loop, as the app's project container does.
        container.BindInterfacesAndSelfTo<Authorization::ResetPasswordService>().FromInstance(reset);
        // The container is built before it is attached to the frame loop; from then on every step
        // of the test moves the countdown.
        container.Build();
        container.AttachToFrameLoop(*engine);
        // The reset needs an account that exists on the server, while the device itself is signed
        // out.
        Register(kEmail, kPassword);
        account->LogOut();
    }
    void TearDown() override
    {
        // The container goes first, because it is attached to the frame loop of the engine that
        // the base fixture looks after.
        container.Dispose();
        LoginServicesTest::TearDown();
    }
    // Returns the message of the exception a task ended with. Only InvalidOperationException is
    // caught, so a failure of another type still breaks the test, and a task that ends normally
    // gives "(no failure)".
    std::string Failure(engine::Task<bool> task)
    {
        Until([&] { return task.IsCompleted(); });
        try {
            // Reading the result is what throws the exception stored in the task.
            task.Result();
        } catch (const Httx::InvalidOperationException& e) {
            return e.what();
        }
        return "(no failure)";
    }

    engine::di::Container container;
    std::vector<ResetPasswordState> states;
    std::vector<std::string> errors, emailErrors, passwordErrors;
    std::vector<float> timer;
    int updated = 0;
};

// Walks through address, code and new password, trying the wrong input at each step before the
// right one. Calls that don't fit the current step end in an exception, while input that is
// refused returns false and raises a message.
TEST_F(ResetPasswordServiceTest, TheThreeStepsWithTheTickedCountdown)
{
    EXPECT_FALSE(Await(reset->RequestVerificationCode("not an address")));
    EXPECT_EQ(emailErrors, std::vector<std::string>{"Please enter a valid e-mail address"});
    EXPECT_TRUE(states.empty()) << "an invalid address changes nothing";
    // The invalid address wasn't kept, so there is nothing a retry could send.
    EXPECT_EQ(Failure(reset->RetryVerificationCode()), "Nothing to retry");

    ASSERT_TRUE(Await(reset->RequestVerificationCode(kEmail)));
    EXPECT_EQ(reset->CurrentState(), ResetPasswordState::VerificationCode);
    // The request raises Email before VerificationCode although the service was in Email already,
    // so a listener must cope with a repeated state.
    EXPECT_EQ(states, (std::vector<ResetPasswordState>{ResetPasswordState::Email, ResetPasswordState::VerificationCode}));
    // Drops the ticks from the frames spent waiting for the request, so that the next step adds
    // exactly one.
    timer.clear();
    Step(1);
    ASSERT_EQ(timer.size(), 1u);
    EXPECT_FLOAT_EQ(timer[0], 60.0f - kFrame);
    // 61 seconds of frames carry the countdown from 60 to about -1; it neither stops at zero nor
    // leaves the code step by itself.
    Step(int(61 / kFrame));
    EXPECT_LT(timer.back(), 0.0f) << "the countdown runs on below zero";
    EXPECT_EQ(Failure(reset->RequestVerificationCode(kEmail)), "Current state is not Email");

    // A wrong code: back to the address step, which a retry leaves again.
    EXPECT_FALSE(Await(reset->SetVerificationCode("000000")));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(reset->CurrentState(), ResetPasswordState::Email);
    const auto ticks = timer.size();
    Step(3);
    EXPECT_EQ(timer.size(), ticks) << "the timer stands still outside the code step";
    // The retry takes no address: it uses the one from the accepted request, which outlives the
    // wrong code.
    ASSERT_TRUE(Await(reset->RetryVerificationCode()));
    EXPECT_EQ(reset->CurrentState(), ResetPasswordState::VerificationCode);
    // The countdown starts again from the full 60 seconds instead of going on below zero.
    EXPECT_FLOAT_EQ(reset->CodeTimer(), 60.0f);

    ASSERT_TRUE(Await(reset->SetVerificationCode(Code)));
    EXPECT_EQ(reset->CurrentState(), ResetPasswordState::NewPassword);
    secretLog.Add("12345");
    // Five characters are refused on the device and the step stays open, so the next try needs no
    // new code.
    EXPECT_FALSE(Await(reset->SetNewPassword("12345")));
    EXPECT_EQ(passwordErrors, std::vector<std::string>{"Password must be at least 6 characters long"});
    EXPECT_EQ(reset->CurrentState(), ResetPasswordState::NewPassword);
    secretLog.Add("New-pass-2");
    EXPECT_TRUE(Await(reset->SetNewPassword("New-pass-2")));
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(reset->CurrentState(), ResetPasswordState::Email);
    // Signs in with the new password to show that the server took it over, not just that the
    // service said so.
    EXPECT_TRUE(Await(auth->LoginAsync(kEmail, "New-pass-2", std::nullopt)).loginData);
    EXPECT_TRUE(log->Contains("[ResetPasswordService] SET state VerificationCode"));
}

// The fault hits the last step, after a valid code. The server's text is raised as an error, the
// updated event stays away, and the service returns to the address step.
TEST_F(ResetPasswordServiceTest, ARefusedPasswordIsNoUpdate)
{
    ASSERT_TRUE(Await(reset->RequestVerificationCode(kEmail)));
    ASSERT_TRUE(Await(reset->SetVerificationCode(Code)));
    velmora::devserver::Fault fault;
    fault.method = "POST";
    fault.path = "users/set_password_with_confirmation_code";
    fault.status = ErrorCodes::ConfirmationCodeExpired;
    fault.error = "The code has expired";
    server->AddFault(fault);
    secretLog.Add("New-pass-2");
    EXPECT_FALSE(Await(reset->SetNewPassword("New-pass-2")));
    EXPECT_EQ(updated, 0);
    EXPECT_EQ(errors, std::vector<std::string>{"The code has expired"});
    EXPECT_EQ(reset->CurrentState(), ResetPasswordState::Email);
    // Cancelling also forgets the address, so the retry that works after a wrong code fails here.
    reset->CancelAll();
    EXPECT_EQ(Failure(reset->RetryVerificationCode()), "Nothing to retry");
}

} // namespace

namespace {

// A folder signed in on an earlier run keeps the account's child through a start of the login
// scene that signs nobody in (offline) and a later start that never asks (the parents' scene):
// the default child the onboarding makes for its questions is never saved over it.
// The same folder after an onboarding on the device: its child is read back before any sign-in
// (an offline start) and shown, and neither it nor its selection is saved over the account's.
TEST_F(LoginServicesTest, TheOnboardingsChildReadBackBeforeTheSignInIsNotSavedOverTheSavedOne)
{
    const auto file = engine::Application::PersistentDataPath() / "localdata.json";
    // The saved list holds Mia, who is also the selected child, while the child made on the
    // device, Leo, is stored beside it. A mix-up would show as Leo in the list or as another
    // selection.
    ASSERT_TRUE(engine::Files::WriteAtomic(file, R"({"_profileUuid": "m1",
        "_profiles": [{"uuid": "m1", "name": "Mia", "avatar": "avatar_2", "stories": []}],
        "_onboardingLocalProfile": {"uuid": "onboarding", "name": "Leo", "avatar": "avatar_1"}})"));
    storage->SetItem<std::string>(UserProfilesService::SelectedProfileKey, "m1").Result();
    // SetUp initialized the profiles before this file was written, so they have to be loaded
    // again.
    userProfiles->Load();
    auto onboarding = std::make_shared<Authorization::OnboardingService>(login, storage, userProfiles, account, save);
    ASSERT_TRUE(Until([&] { return onboarding->IsInitialized(); }));
    ASSERT_TRUE(userProfiles->Current());
    EXPECT_EQ(userProfiles->Current()->name, std::optional<std::string>("Leo")) << "shown while nobody is signed in";
    onboarding.reset();
    // Saving happens in the background; without this wait the file could be read before a pending
    // write reaches it.
    engine::BackgroundWrites::WaitAll();
    const auto saved = Json::Parse(engine::Files::Read(file).value_or(""));
    // Both places that hold the selection, the file and the local storage, must still name m1.
    EXPECT_EQ(saved.value("_profileUuid", ""), "m1");
    ASSERT_EQ(saved["_profiles"].size(), 1u) << saved.dump();
    EXPECT_EQ(saved["_profiles"][0].value("name", ""), "Mia");
    EXPECT_EQ(storage->GetItem<std::string>(UserProfilesService::SelectedProfileKey).Result(), "m1");
}

TEST_F(LoginServicesTest, TheOnboardingsDefaultChildIsNeverSavedOverTheSavedOne)
{
    const auto file = engine::Application::PersistentDataPath() / "localdata.json";
    // There is no onboarding child in this file, so the service has to make up its default one.
    ASSERT_TRUE(engine::Files::WriteAtomic(
        file, R"({"_profileUuid": "m1", "_profiles": [{"uuid": "m1", "name": "Mia", "avatar": "avatar_2"}]})"));
    userProfiles->Load();
    auto onboarding = std::make_shared<Authorization::OnboardingService>(login, storage, userProfiles, account, save);
    ASSERT_TRUE(Until([&] { return onboarding->IsInitialized(); }));
    EXPECT_EQ(onboarding->GetProfile()->name, std::optional<std::string>("My Child")) << "still there for its questions";
    // Ends the first run; what follows stands for the next start of the app.
    onboarding.reset();

    // The next start reads the folder again and saves the list, as a tab of the parents' scene does.
    auto store = std::make_shared<SaveUserData>(games, account, nullptr, blocker, internet, maintenance,
                                                std::shared_ptr<IGamesService>(gamesService));
    // A fresh store and a fresh service carry nothing over in memory, so what they save comes from
    // the file.
    auto again = std::make_shared<UserProfilesService>(profiles, account, store, internet, maintenance, storage);
    again->Initialize();
    // An explicit save, because that is the moment when a default child left in the list would
    // replace Mia.
    again->Save();
    const auto saved = Json::Parse(engine::Files::Read(file).value_or(""));
    EXPECT_EQ(saved.value("_profileUuid", ""), "m1");
    ASSERT_TRUE(saved.contains("_profiles"));
    ASSERT_EQ(saved["_profiles"].size(), 1u) << saved.dump();
    EXPECT_EQ(saved["_profiles"][0].value("name", ""), "Mia");
    // The made-up child must leave no trace under its own key either, or the next start would take
    // it for one the parent had made.
    EXPECT_FALSE(saved.contains("_onboardingLocalProfile")) << saved.dump();
}

// A child made in the onboarding on an earlier run, signed out, is read back as the chosen one
// at the next start, not as the default made up for the questions: it is the selected child,
// while the file keeps the children and the selection a parent saved (a start chooses nothing).
TEST_F(LoginServicesTest, AStoredOnboardingChildIsTheSelectedChildAtTheNextStart)
{
    const auto file = engine::Application::PersistentDataPath() / "localdata.json";
    ASSERT_TRUE(engine::Files::WriteAtomic(file, R"({"_profileUuid": "m1",
        "_profiles": [{"uuid": "m1", "name": "Mia", "avatar": "avatar_2"}],
        "_onboardingLocalProfile": {"uuid": "o1", "name": "Leo", "avatar": "avatar_3"}})"));
    // The stored child is chosen only while nobody is signed in, so the test makes sure of that
    // first.
    ASSERT_FALSE(account->IsLoggedIn());
    userProfiles->Load();
    auto onboarding = std::make_shared<Authorization::OnboardingService>(login, storage, userProfiles, account, save);
    ASSERT_TRUE(Until([&] { return onboarding->IsInitialized(); }));
    EXPECT_EQ(onboarding->GetProfile()->name, std::optional<std::string>("Leo"));
    ASSERT_TRUE(userProfiles->Current());
    // In memory the selection is o1, while the file checked below still says m1: showing the child
    // must not count as a parent's choice.
    EXPECT_EQ(userProfiles->Current()->uuid, std::optional<std::string>("o1"));
    engine::BackgroundWrites::WaitAll();
    const auto saved = Json::Parse(engine::Files::Read(file).value_or(""));
    EXPECT_EQ(saved.value("_profileUuid", ""), "m1") << saved.dump();
    // The stored child has to survive the start as well, or it would be missing at the one after.
    ASSERT_TRUE(saved.contains("_onboardingLocalProfile")) << saved.dump();
    EXPECT_EQ(saved["_onboardingLocalProfile"].value("name", ""), "Leo");
    ASSERT_TRUE(saved.contains("_profiles"));
    ASSERT_EQ(saved["_profiles"].size(), 1u) << saved.dump();
    EXPECT_EQ(saved["_profiles"][0].value("uuid", ""), "m1");
}

} // namespace
