// The login scene played as a person plays it: the input scripts of scripts/inputs/ and the
// roads of the login flow, through the app's launcher against the devserver in-process.
#include "app/cli/Launcher.h"
#include "app/cli/tests/StartLauncher.h"

#include "shell/login/IRegistrationService.h"
#include "shell/accounts/LocalStorageService.h"
#include "shell/accounts/Profile.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/login/SignUpController.h"
#include "shell/login/SignUpScreen.h"
#include "shell/login/UIInputViewModel.h"
#include "shell/services/ScreenBlocker.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/di/ProjectContext.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/Screen.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/platform/SystemInfo.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ScreenChecks.h"
#include "engine/testing/ServedWait.h"
#include "engine/testing/TreePaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tools/devserver/DevServer.h"

#include <algorithm>
#include <cmath>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace Velmora::Cli {
namespace {

constexpr const char* kScreens = "LoginCanvas/Column/Screens/";
constexpr const char* kEmail = "parent@velmora.test";
constexpr const char* kPassword = "velmora-sample";
constexpr const char* kCode = "123456";
// Skips each onboarding step from the age step on (screen paths as `Play` takes them).
constexpr const char* kSkipEveryStep = R"(until /SelectChildAgeScreen/Skip
wait 30
tap /SelectChildAgeScreen/Skip
until /SelectTopicsScreen/Skip
wait 30
tap /SelectTopicsScreen/Skip
until /EnterChildNameScreen/Skip
wait 30
tap /EnterChildNameScreen/Skip
until /SelectChildAvatarScreen/Skip
wait 30
tap /SelectChildAvatarScreen/Skip
)";
// Until the main menu the last step opens, however long the server takes (a script line's wait
// for an object counts no frame in which a request is in flight), then its entrance.
constexpr const char* kUntilTheMenu = "until MainMenuCanvas/MainScreen/Groups 1200\nwait 60\n";

std::string LoginActiveScene()
{
    auto* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->Name() : std::string();
}

// Width and height from a PNG's header.
std::pair<int, int> LoginPngSize(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) { return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3]; };
    return {word(16), word(20)};
}

class LoginRunTest : public engine::test::EngineTest {
protected:
    // Waits on the devserver count game time only (engine/testing/ServedWait.h): its answers are
    // slow on a loaded machine.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000)
    {
        return engine::test::StepUntilServed(*engine, done, maxFrames);
    }
    // Every screen a script shoots shows texts, not keys.
    TestSupport::ShownKeysCheck shownKeys;

    void SetUp() override
    {
        EngineTest::SetUp();
        velmora::devserver::DevServerOptions options;
        options.seedPath = (engine::testing::SourceDir() / "tools/devserver/sample-seed.json").string();
        options.api.fixedCode = kCode;
        options.api.passwordIterations = 1000;
        options.api.deviceLimit = 2;
        options.log = [](const std::string&) {};
        server = std::make_unique<velmora::devserver::DevServer>(options);
        server->Start();
    }
    void TearDown() override
    {
        launcher.reset();
        for (const auto& line : log->Lines())
            for (const char* secret : {kPassword, kCode, "parent@velmora"})
                EXPECT_EQ(line.find(secret), std::string::npos) << "in the log: " << line;
        server->Stop();
        EngineTest::TearDown();
    }

    // Runs the app from the source folder, so a script's shots land in build/screenshots/.
    bool Launch(std::vector<std::string> args, const std::string& script = {})
    {
        args.push_back("--api-url");
        args.push_back(server->BaseUrl());
        return StartLauncher(launcher, args, engine::testing::SourceDir(), script);
    }
    // Steps until the run ends, at most `maxFrames` frames of game time: frames stepped while
    // the devserver answers are not counted.
    std::optional<int> RunOut(int maxFrames = 6000)
    {
        std::optional<int> status;
        StepUntil([&] { return (status = launcher->ExitStatus()).has_value(); }, maxFrames);
        return status;
    }
    bool Shown(const std::string& screen)
    {
        auto* o = engine::SceneObject::Find(std::string(kScreens) + screen);
        return o && o->ActiveInHierarchy();
    }
    // The analytics events as "name scene button".
    static std::vector<std::string> Sent()
    {
        std::vector<std::string> out;
        for (const auto& event : engine::AnalyticsClient::Instance().Events()) {
            std::string line = event.name;
            for (const auto& p : event.parameters)
                if (auto* text = std::get_if<std::string>(&p.value)) line += " " + *text;
            out.push_back(line);
        }
        return out;
    }
    static size_t Count(const std::vector<std::string>& sent, const std::string& line)
    {
        return size_t(std::count(sent.begin(), sent.end(), line));
    }
    // A sign-in token of the sample account for this device (or another one).
    std::string TokenFor(const std::string& deviceId)
    {
        httplib::Client client("127.0.0.1", server->Port());
        nlohmann::json body{{"email", kEmail},
                            {"password", kPassword},
                            {"device", {{"uuid", deviceId}, {"platform", "android"}, {"name", "Tablet"}}}};
        auto answer = client.Post("/v1.2/users/login", body.dump(), "application/json");
        if (!answer) return {};
        auto json = nlohmann::json::parse(answer->body, nullptr, false);
        return json.contains("data") && json["data"].is_object() ? json["data"].value("token", "") : std::string();
    }
    // A completion of the sample account's child cached on the device: once the server takes
    // it the profiles are read again, and that read fails, so the account's data cannot be
    // loaded after a good sign-in.
    void CacheProgressAndFailTheProfiles()
    {
        httplib::Client client("127.0.0.1", server->Port());
        nlohmann::json body{{"email", kEmail},
                            {"password", kPassword},
                            {"device", {{"uuid", "cache-reader"}, {"platform", "android"}, {"name", "Tablet"}}}};
        auto answer = client.Post("/v1.2/users/login", body.dump(), "application/json");
        ASSERT_TRUE(answer);
        const auto data = nlohmann::json::parse(answer->body)["data"];
        nlohmann::json cached{{"accountUUID", data["uuid"]},
                              {"data", {{"profileUUID", data["profiles"][0]["uuid"]}, {"stories", {{{"id", 1}, {"completedGames", 1}}}}}}};
        ASSERT_TRUE(engine::Files::WriteAtomic(engine::Application::PersistentDataPath() / "userdata.json",
                                               nlohmann::json{{"CompleteDataCache", {cached}}}.dump()));
        velmora::devserver::Fault fault;
        fault.method = "GET";
        fault.path = "profiles";
        fault.status = 500;
        fault.count = 5;
        server->AddFault(fault);
    }
    void StoreToken(const std::string& token)
    {
        LocalStorageService storage;
        storage.SetItem(LocalStorageService::AuthTokenKey, token).Forget();
    }

    std::unique_ptr<velmora::devserver::DevServer> server;
    std::unique_ptr<Launcher> launcher;
};

TEST_F(LoginRunTest, TheGuestScriptOnboardsMiaAndOpensTheMainMenu)
{
    const auto shots = engine::testing::SourceDir() / "build/screenshots";
    for (int i = 1; i <= 6; ++i) std::filesystem::remove(shots / ("login-guest-" + std::to_string(i) + ".png"));
    engine::testing::ShotWatch watch;
    const std::string screens = "LoginCanvas/Column/Screens/";
    watch.Watch({{"login-guest-1-welcome.png", screens + "WelcomeScreen/GetStarted"},
                 {"login-guest-2-age.png", screens + "SelectChildAgeScreen/Rows"},
                 {"login-guest-3-topics.png", screens + "SelectTopicsScreen/Topic1"},
                 {"login-guest-4-name.png", screens + "EnterChildNameScreen/Name"},
                 {"login-guest-5-avatar.png", screens + "SelectChildAvatarScreen/Continue"},
                 {"login-guest-6-menu.png", "MainMenuCanvas/MainScreen/Groups"}});
    ASSERT_TRUE(Launch({}, "scripts/inputs/login-guest.input"));
    EXPECT_EQ(RunOut(), 0) << launcher->Player()->Failure();
    watch.ExpectAllShown();
    watch.ExpectAllTextsRead();
    // The name typed key by key arrives whole: no key of it moved the selection away.
    const auto lines = log->Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.ends_with("[OnboardingService] apply profile -Stripped-");
    })) << "the child's name stays out of the log";
    auto profiles = engine::di::ProjectContext::Get().GetContainer().TryResolve<IUserProfilesService>();
    ASSERT_TRUE(profiles && profiles->Current());
    EXPECT_EQ(profiles->Current()->name.value_or(""), "Mia");
    EXPECT_TRUE(log->Contains("Scene loaded: MainMenu"));
    EXPECT_EQ(LoginActiveScene(), "MainMenu");
    for (const char* name : {"1-welcome", "2-age", "3-topics", "4-name", "5-avatar"}) {
        const auto file = shots / (std::string("login-guest-") + name + ".png");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_EQ(LoginPngSize(file), (std::pair<int, int>{1080, 1920})) << "the phone's login scene is portrait: " << name;
    }
    const auto sent = Sent();
    EXPECT_EQ(Count(sent, "open_scene onboarding_get_started"), 1u);
    EXPECT_EQ(Count(sent, "button_clicked onboarding_get_started btn_get_started"), 1u);
    for (const char* step : {"onboarding_age", "onboarding_topic", "onboarding_name", "onboarding_avatar"}) {
        EXPECT_EQ(Count(sent, std::string("open_scene ") + step), 1u) << step;
        EXPECT_EQ(Count(sent, std::string("button_clicked ") + step + " btn_onboarding_continue"), 1u) << step;
    }
    // The age and name steps finish before their clicks are logged.
    auto at = [&](const std::string& line) { return std::find(sent.begin(), sent.end(), line) - sent.begin(); };
    EXPECT_LT(at("open_scene onboarding_topic"), at("button_clicked onboarding_age btn_onboarding_continue"));
    EXPECT_LT(at("open_scene onboarding_avatar"), at("button_clicked onboarding_name btn_onboarding_continue"));
}

TEST_F(LoginRunTest, TheDevserverScriptWalksThePasswordResetAndSignsIn)
{
    engine::testing::ShotWatch watch;
    const std::string screens = "LoginCanvas/Column/Screens/";
    watch.Watch({{"login-devserver-1-welcome.png", screens + "WelcomeScreen/SignIn"},
                 {"login-devserver-2-sign-in.png", screens + "LoginScreen/Email"},
                 {"login-devserver-3-forgot-email.png", screens + "ForgotPasswordScreen/EmailPage/Email"},
                 {"login-devserver-4-forgot-code.png", screens + "ForgotPasswordScreen/CodePage/Code"},
                 {"login-devserver-5-forgot-password.png", screens + "ForgotPasswordScreen/PasswordPage/NewPassword"},
                 {"login-devserver-6-sign-in-filled.png", screens + "LoginScreen/Password"},
                 {"login-devserver-7-menu.png", "MainMenuCanvas/MainScreen/Groups"}});
    ASSERT_TRUE(Launch({}, "scripts/inputs/login-devserver.input"));
    EXPECT_EQ(RunOut(), 0) << launcher->Player()->Failure();
    watch.ExpectAllShown();
    watch.ExpectAllTextsRead();
    EXPECT_TRUE(watch.Reads("login-devserver-1-welcome.png")) << "\"Sign in\" on its button";
    EXPECT_TRUE(log->Contains("Scene loaded: MainMenu"));
    const auto sent = Sent();
    EXPECT_EQ(Count(sent, "open_scene login_page"), 1u);
    EXPECT_EQ(Count(sent, "button_clicked onboarding_get_started btn_sign_in"), 1u);
    // The code was checked for the typed address, and the sign-in went through.
    std::vector<std::string> paths;
    for (const auto& request : server->Requests()) paths.push_back(request.target);
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/v1.2/users/check_confirmation_code"), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "/v1.2/users/login"), paths.end());
    EXPECT_TRUE(log->Contains("Response-copy:"));
    // The sign-in came from the keyboard: the script never taps the sign-in button.
    EXPECT_FALSE(log->Contains("tap LoginCanvas/Column/Screens/LoginScreen/SignIn"));
    EXPECT_TRUE(log->Contains(": key Return"));
}

// Under load the sign-in's answer may take longer than any fixed number of frames: the script
// waits for the menu it opens, so an answer held back for 600 frames (twice the old fixed wait)
// still ends in the menu's shot.
TEST_F(LoginRunTest, TheDevserverScriptWaitsForASlowSignInAnswer)
{
    velmora::devserver::Fault stall;
    stall.method = "POST";
    stall.path = "users/login";
    stall.kind = velmora::devserver::FaultKind::Stall;
    server->AddFault(stall);
    engine::testing::ShotWatch watch;
    watch.Watch({{"login-devserver-7-menu.png", "MainMenuCanvas/MainScreen/Groups"}});
    ASSERT_TRUE(Launch({}, "scripts/inputs/login-devserver.input"));
    auto signInSent = [&] {
        for (const auto& request : server->Requests())
            if (request.target == "/v1.2/users/login") return true;
        return false;
    };
    std::optional<int> status;
    // The sign-in is held for 600 frames, then answered; the run's bound counts game time only.
    int heldFor = 0;
    for (int counted = 0; counted < 20000 && !status;) {
        if (StepCounted()) ++counted;
        if (heldFor >= 0 && signInSent() && ++heldFor == 600) {
            server->ClearFaults();
            heldFor = -1;
        }
        status = launcher->ExitStatus();
    }
    EXPECT_EQ(heldFor, -1) << "the sign-in was held back";
    EXPECT_EQ(status, 0) << launcher->Player()->Failure();
    watch.ExpectAllShown();
    watch.ExpectAllTextsRead();
    EXPECT_EQ(LoginActiveScene(), "MainMenu");
}

// The roads of the login flow from the stored token and the server's answer.
TEST_F(LoginRunTest, EveryRoadEndsInTheMenuOrTheWelcomeScreen)
{
    struct Road {
        const char* name;
        bool offline;
        std::string token; // "good": a token of this device; "elsewhere": the device limit
        bool welcome;      // the welcome screen, else straight on to the menu
        size_t alerts;
    };
    const std::string device = engine::SystemInfo::DeviceUniqueIdentifier();
    for (const Road& road : {Road{"offline with a token", true, "good", true, 0}, Road{"no token", false, "", true, 0},
                             Road{"a good token", false, "good", false, 0}, Road{"a refused token", false, "bad", true, 1},
                             Road{"the device limit", false, "limit", true, 0},
                             Road{"a good token, the account's data not loaded", false, "unloaded", true, 2}}) {
        SCOPED_TRACE(road.name);
        // Each road starts on a fresh device.
        dataDir = engine::test::MakeTempDir("velmora-login-road");
        RestartEngine();
        if (road.token == "good") StoreToken(TokenFor(device));
        if (road.token == "bad") StoreToken("not-a-token");
        if (road.token == "unloaded") {
            StoreToken(TokenFor(device));
            CacheProgressAndFailTheProfiles();
        }
        if (road.token == "limit") {
            StoreToken(TokenFor(device));
            velmora::devserver::Fault fault;
            fault.method = "POST";
            fault.path = "users/login";
            fault.status = 4121;
            fault.error = "Device limit exceeded";
            server->AddFault(fault);
        }
        std::vector<std::string> args;
        if (road.offline) args.push_back("--offline");
        ASSERT_TRUE(Launch(args));
        size_t alerts = 0;
        const bool ended = StepUntil(
            [&] {
                if (engine::NativeDialogs::Top()) {
                    ++alerts;
                    engine::NativeDialogs::Answer(0);
                }
                return LoginActiveScene() == "MainMenu" || Shown("WelcomeScreen");
            },
            3000);
        ASSERT_TRUE(ended);
        EXPECT_EQ(Shown("WelcomeScreen"), road.welcome);
        EXPECT_EQ(alerts, road.alerts);
        EXPECT_FALSE(Shown("DevicesPopUp")) << "the token sign-in opens no pop-up";
        const auto sent = Sent();
        EXPECT_EQ(Count(sent, "open_scene onboarding_get_started"), road.welcome ? 1u : 0u);
        launcher.reset();
    }
}

// Inline scripts through the sign-in and forgot-password screens, checked at their stops.
class LoginScreensTest : public LoginRunTest {
protected:
    // Plays `lines` (screen paths under the screen stack written with a leading '/').
    void Play(const std::string& lines)
    {
        std::string script;
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) {
            const auto at = line.find(" /");
            if (at != std::string::npos) line.replace(at, 2, std::string(" ") + kScreens);
            script += line + "\n";
        }
        // One file per test: ctest runs the tests of this fixture side by side.
        const auto file = engine::testing::BinaryDir() /
                          (std::string("login-screens-") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".input");
        ASSERT_TRUE(engine::Files::WriteAtomic(file, script));
        ASSERT_TRUE(Launch({}, file.string()));
        ASSERT_EQ(RunOut(), 0) << launcher->Player()->Failure();
    }
    // From the welcome screen to the sign-in screen, once `control` of it is there.
    static std::string ToTheSignInScreen(const std::string& control)
    {
        return "until /WelcomeScreen/SignIn 1200\nwait 60\ntap /WelcomeScreen/SignIn\nuntil /LoginScreen/" + control +
               "\nwait 30\n";
    }
    // From the welcome screen to the sign-in screen's tap with the sample account typed in.
    static std::string SignInWithTheSampleAccount()
    {
        return ToTheSignInScreen("Email") + "type /LoginScreen/Email " + kEmail + "\ntype /LoginScreen/Password " +
               kPassword + "\nkey done\ntap /LoginScreen/SignIn\n";
    }
    // From the welcome screen to the forgot-password code page, a code requested for the sample address.
    static std::string ToTheCodePage()
    {
        return ToTheSignInScreen("ForgotPassword") +
               "tap /LoginScreen/ForgotPassword\nuntil /ForgotPasswordScreen/EmailPage/Email\nwait 30\n"
               "type /ForgotPasswordScreen/EmailPage/Email " +
               kEmail + "\nkey done\ntap /ForgotPasswordScreen/EmailPage/Send\nuntil /ForgotPasswordScreen/CodePage/Code\n";
    }
    template <class T>
    T* Find(const std::string& path)
    {
        auto* o = engine::SceneObject::Find(std::string(kScreens) + path);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

TEST_F(LoginScreensTest, TheSignInScreenChecksItsFieldsAndBackReentersTheWelcome)
{
    Play(R"(until /WelcomeScreen/SignIn 1200
wait 60
tap /WelcomeScreen/SignIn
until /LoginScreen/Email
wait 30
type /LoginScreen/Email anna
type /LoginScreen/Password 12345
key done
tap /LoginScreen/SignIn
wait 30
shot build/screenshots/login-sign-in-errors.png)");
    EXPECT_TRUE(engine::testing::ShowsNow(std::string(kScreens) + "LoginScreen/Email/Error/Line"));
    auto* emailError = Find<engine::Text>("LoginScreen/Email/Error/Line");
    auto* passwordError = Find<engine::Text>("LoginScreen/Password/Error/Line");
    ASSERT_TRUE(emailError && passwordError);
    EXPECT_EQ(emailError->GetText(), "Please enter a valid e-mail address");
    EXPECT_EQ(passwordError->GetText(), "Password must contain at least 6 characters");
    // The red lines read on the page, as every word of the shot does.
    const auto measures = engine::testing::MeasureTextsNow();
    for (const char* line : {"LoginScreen/Email/Error/Line", "LoginScreen/Password/Error/Line"})
        EXPECT_TRUE(std::any_of(measures.begin(), measures.end(),
                                [&](const auto& m) { return m.path.ends_with(line); }))
            << line << " is among the words read";
    EXPECT_TRUE(engine::testing::TextsRead(measures, "login-sign-in-errors.png"));
    for (const auto& request : server->Requests())
        EXPECT_NE(request.target, "/v1.2/users/login") << "nothing is sent";
    // Back: the welcome screen again, and its scene is opened again.
    auto* back = Find<engine::Button>("LoginScreen/Back");
    ASSERT_TRUE(back);
    back->OnClick().Invoke();
    ASSERT_TRUE(StepUntil([&] { return Shown("WelcomeScreen"); }, 300));
    EXPECT_EQ(Count(Sent(), "open_scene onboarding_get_started"), 2u);
    EXPECT_EQ(Count(Sent(), "button_clicked null btn_back"), 1u);
}

TEST_F(LoginScreensTest, ReturnInTheEmailGoesOnToThePasswordAndKeysStayInTheFields)
{
    // "a", "s" and "d" are the navigation axes' keys: typed, they stay in the field.
    Play(R"(until /WelcomeScreen/SignIn 1200
wait 60
tap /WelcomeScreen/SignIn
until /LoginScreen/Email
wait 30
type /LoginScreen/Email sad@a.test
key Return
key a
key d
wait 5)");
    auto* email = Find<engine::InputField>("LoginScreen/Email");
    auto* password = Find<engine::InputField>("LoginScreen/Password");
    ASSERT_TRUE(email && password);
    EXPECT_EQ(email->GetText(), "sad@a.test");
    EXPECT_EQ(password->GetText(), "ad");
    EXPECT_TRUE(password->IsFocused());
    EXPECT_TRUE(Shown("LoginScreen"));
}

// Each age row shows its range once and a description of its own beneath it.
TEST_F(LoginScreensTest, TheAgeRowsShowTheRangeAndADescription)
{
    Play(R"(until /WelcomeScreen/GetStarted 1200
wait 60
tap /WelcomeScreen/GetStarted
until /SelectChildAgeScreen/Rows/AgeRow(Clone)
wait 30)");
    auto* rows = engine::SceneObject::Find(std::string(kScreens) + "SelectChildAgeScreen/Rows");
    ASSERT_TRUE(rows);
    std::vector<std::pair<std::string, std::string>> shown;
    for (int i = 0; i < rows->GetTransform()->ChildCount(); ++i) {
        auto* row = rows->GetTransform()->GetChild(i)->GetSceneObject();
        if (!row->ActiveInHierarchy()) continue;
        auto* range = row->GetTransform()->Find("Range")->GetSceneObject()->GetComponent<engine::Text>();
        auto* description = row->GetTransform()->Find("Description")->GetSceneObject()->GetComponent<engine::Text>();
        shown.emplace_back(range->GetText(), description->GetText());
    }
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.front(), (std::pair<std::string, std::string>{"2-3 years", "First shapes, colours and sounds"}));
    EXPECT_EQ(shown.back().first, "6+ years");
    for (const auto& [range, description] : shown) {
        EXPECT_FALSE(description.empty()) << range;
        EXPECT_EQ(description.find("years"), std::string::npos) << range << " says its age twice: " << description;
    }
}

TEST_F(LoginScreensTest, TheCodePageCountsDownAndWantsSixCharacters)
{
    Play(ToTheCodePage() + R"(type /ForgotPasswordScreen/CodePage/Code 12345)");
    auto* timer = Find<engine::Text>("ForgotPasswordScreen/CodePage/Timer");
    auto* check = Find<engine::Button>("ForgotPasswordScreen/CodePage/Check");
    ASSERT_TRUE(timer && check);
    EXPECT_FALSE(check->IsInteractable()) << "five characters";
    const int left = std::stoi(timer->GetText());
    EXPECT_LE(left, 59);
    EXPECT_GE(left, 50);
    auto* code = Find<engine::InputField>("ForgotPasswordScreen/CodePage/Code");
    ASSERT_TRUE(code);
    code->SetText("123456");
    EXPECT_TRUE(check->IsInteractable()) << "six characters";
}

// Back from the password page keeps the typed address (the code page cannot show it), so the
// code checked again is checked for that address and not for an empty one.
TEST_F(LoginScreensTest, BackFromThePasswordPageKeepsTheAddressTheCodeIsCheckedFor)
{
    Play(ToTheCodePage() + "type /ForgotPasswordScreen/CodePage/Code " + kCode + R"(
key done
tap /ForgotPasswordScreen/CodePage/Check
until /ForgotPasswordScreen/PasswordPage/NewPassword
wait 30
tap /ForgotPasswordScreen/Back
until /ForgotPasswordScreen/CodePage/Code
wait 30
type /ForgotPasswordScreen/CodePage/Code )" + kCode + R"(
key done
tap /ForgotPasswordScreen/CodePage/Check
until /ForgotPasswordScreen/PasswordPage/NewPassword)");
    std::vector<std::string> checked;
    for (const auto& request : server->Requests())
        if (request.target == "/v1.2/users/check_confirmation_code") checked.push_back(request.body);
    ASSERT_EQ(checked.size(), 2u);
    EXPECT_NE(checked[1].find(kEmail), std::string::npos) << checked[1];
}

// Back walks the onboarding one step back, from the age step to the welcome screen; skipping
// every step still writes a profile and opens the menu.
TEST_F(LoginScreensTest, OnboardingStepsGoBackOneStepAndCanAllBeSkipped)
{
    Play(R"(until /WelcomeScreen/GetStarted 1200
wait 60
tap /WelcomeScreen/GetStarted
until /SelectChildAgeScreen/Skip
wait 30
tap /SelectChildAgeScreen/Skip
until /SelectTopicsScreen/Back
wait 30
tap /SelectTopicsScreen/Back
until /SelectChildAgeScreen/Back
wait 30
tap /SelectChildAgeScreen/Back
until /WelcomeScreen/GetStarted
wait 30
tap /WelcomeScreen/GetStarted
)" + std::string(kSkipEveryStep) + kUntilTheMenu);
    EXPECT_EQ(LoginActiveScene(), "MainMenu");
    EXPECT_TRUE(log->Contains("[OnboardingService] apply profile"));
    const auto sent = Sent();
    EXPECT_EQ(Count(sent, "open_scene onboarding_get_started"), 2u) << "back on the age step re-enters the welcome";
    EXPECT_EQ(Count(sent, "open_scene onboarding_age"), 3u) << "entered, returned to from topics, entered again";
    EXPECT_EQ(Count(sent, "open_scene onboarding_topic"), 2u);
    for (const char* step : {"onboarding_name", "onboarding_avatar"})
        EXPECT_EQ(Count(sent, std::string("open_scene ") + step), 1u) << step;
    // The skipped onboarding is done: the next start goes past the welcome screen to the menu.
    launcher.reset();
    RestartEngine();
    ASSERT_TRUE(Launch({}));
    EXPECT_TRUE(StepUntil([&] { return LoginActiveScene() == "MainMenu" || Shown("WelcomeScreen"); }, 3000));
    EXPECT_EQ(LoginActiveScene(), "MainMenu");
}

// The phone turns portrait for the login scene: its background picture covers the whole screen
// at its own aspect (cut at the sides), not stretched to the portrait shape.
TEST_F(LoginScreensTest, TheWelcomeBackgroundKeepsItsAspectInPortrait)
{
    Play("until /WelcomeScreen/GetStarted 1200\nwait 30\n");
    ASSERT_LT(engine::Screen::Width(), engine::Screen::Height()) << "the phone's login scene is portrait";
    auto* background = engine::SceneObject::Find("Background Canvas/Background");
    ASSERT_TRUE(background);
    auto* image = background->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->GetSprite());
    const auto picture = image->GetSprite()->GetRect();
    const auto rect = engine::testing::ScreenRectOf(background, false);
    ASSERT_TRUE(rect);
    EXPECT_NEAR(float(rect->width) / float(rect->height), picture.width / picture.height, 0.01f);
    const engine::RectInt screen{0, 0, engine::Screen::Width(), engine::Screen::Height()};
    EXPECT_TRUE(engine::testing::Inside(screen, *rect, "the screen")) << "the picture covers it";
    engine::SoftwareRenderer::Get().RenderFrame();
    EXPECT_TRUE(engine::testing::ShowsNow(std::string(kScreens) + "WelcomeScreen/GetStarted"));
}

// Every button's caption stands out from the button: a pale button has dark letters.
TEST_F(LoginScreensTest, EveryButtonsCaptionContrastsWithItsButton)
{
    Play("until /WelcomeScreen/GetStarted 1200\nwait 5\n");
    auto luminance = [](engine::Color c) {
        auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    int checked = 0;
    for (auto* button : engine::SceneObject::FindObjectsOfType<engine::Button>(true)) {
        auto* face = button->GetSceneObject()->GetComponent<engine::Image>();
        auto* label = button->GetSceneObject()->GetTransform()->Find("Label");
        auto* caption = label ? label->GetSceneObject()->GetComponent<engine::Text>() : nullptr;
        if (!face || !caption || caption->GetText().empty() || face->Color().a < 0.5f) continue;
        const float a = luminance(face->Color()), b = luminance(caption->Color());
        const float ratio = (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
        EXPECT_GE(ratio, 1.6f) << button->GetSceneObject()->Name() << " \"" << caption->GetText() << "\"";
        ++checked;
    }
    EXPECT_GT(checked, 5) << "the login scene's buttons were found";
}

// At the device limit the sign-in screen opens the devices pop-up; signing one of them out
// signs in again with its id and goes on to the menu.
TEST_F(LoginScreensTest, TheDeviceLimitPopUpSignsOneDeviceOutAndSignsIn)
{
    ASSERT_FALSE(TokenFor("tablet-1").empty());
    ASSERT_FALSE(TokenFor("tablet-2").empty());
    engine::testing::ShotWatch watch;
    watch.Watch("login-devices-pop-up.png", std::string(kScreens) + "DevicesPopUp/Dialog/Devices/DeviceRow(Clone)");
    Play(SignInWithTheSampleAccount() + R"(until /DevicesPopUp/Dialog/Devices/DeviceRow(Clone)/Delete 600
wait 40
shot build/screenshots/login-devices-pop-up.png
tap /DevicesPopUp/Dialog/Devices/DeviceRow(Clone)/Delete
wait 30)");
    watch.ExpectAllShown();
    watch.ExpectAllTextsRead();
    // The second sign-in goes to the devserver: the wait is for its answer and the menu.
    EXPECT_TRUE(StepUntil([&] { return LoginActiveScene() == "MainMenu"; }, 600));
    EXPECT_EQ(LoginActiveScene(), "MainMenu");
    std::vector<nlohmann::json> logins;
    for (const auto& request : server->Requests())
        if (request.target == "/v1.2/users/login") logins.push_back(nlohmann::json::parse(request.body, nullptr, false));
    ASSERT_EQ(logins.size(), 4u) << "two other devices, the refused sign-in, the sign-in with the chosen device";
    const auto& last = logins.back();
    ASSERT_TRUE(last.contains("deviceIdsToDisconnect")) << last.dump();
    const auto& chosen = last["deviceIdsToDisconnect"];
    ASSERT_EQ(chosen.size(), 1u) << last.dump();
    EXPECT_TRUE(chosen[0] == "tablet-1" || chosen[0] == "tablet-2") << last.dump();
    EXPECT_TRUE(log->Contains("Response-copy:"));
}

// Each row of the devices pop-up reads the device's whole name, a new line, "Last Active:"
// and the day it was last active, year:month:day; the line break draws no mark of its own.
TEST_F(LoginScreensTest, TheDevicesPopUpRowsReadTheNameAndTheDayLastActive)
{
    ASSERT_FALSE(TokenFor("tablet-1").empty());
    ASSERT_FALSE(TokenFor("tablet-2").empty());
    Play(SignInWithTheSampleAccount() + R"(until /DevicesPopUp/Dialog/Devices/DeviceRow(Clone)/Delete 600
wait 40)");
    auto* list = engine::SceneObject::Find(std::string(kScreens) + "DevicesPopUp/Dialog/Devices");
    ASSERT_TRUE(list);
    int rows = 0;
    for (int i = 0; i < list->GetTransform()->ChildCount(); ++i) {
        auto* row = list->GetTransform()->GetChild(i)->GetSceneObject();
        if (!row->ActiveInHierarchy()) continue;
        ++rows;
        const std::string text = row->GetTransform()->Find("Name")->GetSceneObject()->GetComponent<engine::Text>()->GetText();
        EXPECT_TRUE(std::regex_match(text, std::regex("Tablet\nLast Active:20[0-9]{2}:[01][0-9]:[0-3][0-9]"))) << text;
    }
    EXPECT_EQ(rows, 2);
}

// A good sign-in whose account data then fails to load tells the parent, keeps the sign-in
// screen and releases its screen block.
TEST_F(LoginScreensTest, AccountDataFailingAfterAGoodSignInAlertsAndKeepsTheSignInScreen)
{
    CacheProgressAndFailTheProfiles();
    Play(SignInWithTheSampleAccount());
    // The profiles' read shows its own error, then the sign-in ends with its own.
    std::vector<std::string> told;
    while (StepUntil([] { return bool(engine::NativeDialogs::Top()); }, 900)) {
        told.push_back(engine::NativeDialogs::Top()->message);
        if (told.size() == 2) {
            engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::SourceDir() /
                                                           "build/screenshots/login-load-failure.png");
            EXPECT_TRUE(engine::testing::ShowsNow("Native Dialog/Panel"));
        }
        engine::NativeDialogs::Answer(0);
        Step(10);
        if (told.size() > 4) break;
    }
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told.back(), "Failed to update profile data!");
    Step(30);
    EXPECT_TRUE(Shown("LoginScreen"));
    EXPECT_EQ(LoginActiveScene(), "Login");
    auto blocker = engine::di::ProjectContext::Get().GetContainer().Resolve<IScreenBlocker>();
    EXPECT_FALSE(blocker->IsOn()) << "\"LoginState\" is released";
    EXPECT_EQ(Count(Sent(), "sign_in_completed"), 0u);
}

// Leaving the login scene for the menu turns the screen back to the menu's landscape: a phone
// that turned portrait for the onboarding, and a tablet that never turned.
TEST_F(LoginScreensTest, TheMenuComesUpLandscapeAfterThePhonesPortraitLogin)
{
    struct Device {
        const char* name;
        int width, height, dpi;
        bool turnsPortrait;
    };
    for (const Device& device : {Device{"phone", 1920, 1080, 160, true}, Device{"tablet", 2048, 1536, 264, false}}) {
        SCOPED_TRACE(device.name);
        dataDir = engine::test::MakeTempDir("velmora-login-orientation");
        RestartEngine();
        log->Clear();
        engine::Screen::SetResolution(device.width, device.height);
        engine::Screen::SetDpi(device.dpi);
        const std::string shot = std::string("build/screenshots/login-menu-") + device.name + ".png";
        Play(R"(until /WelcomeScreen/GetStarted 1200
wait 60
tap /WelcomeScreen/GetStarted
)" + std::string(kSkipEveryStep) + kUntilTheMenu + "shot " + shot);
        EXPECT_EQ(LoginActiveScene(), "MainMenu");
        EXPECT_TRUE(engine::testing::ShowsNow("MainMenuCanvas/MainScreen/Groups"));
        EXPECT_EQ(log->Contains("[ScreenOrientationService] set PORTRAIT"), device.turnsPortrait);
        EXPECT_GT(engine::Screen::Width(), engine::Screen::Height()) << "the menu is landscape";
        EXPECT_EQ(LoginPngSize(engine::testing::SourceDir() / shot), (std::pair<int, int>{device.width, device.height}));
        launcher.reset();
    }
}

// The sign-up screens' own driver, switched on in a running login scene with its start step
// set to registration, and its screen's submit bound to the registration service the way a
// scene that uses them binds it. Driven by taps and typing.
class SignUpDriverTest : public LoginScreensTest {
protected:
    void TearDown() override
    {
        Login::SignUpController::LoginStepToStartWith = Login::SignUpStep::Default;
        LoginScreensTest::TearDown();
    }
    void Tap(const std::string& screenPath)
    {
        ASSERT_TRUE(engine::InputSimulator::TapOn(std::string(kScreens) + screenPath)) << screenPath;
        Step(10);
    }
    void Type(const std::string& screenPath, const std::string& text)
    {
        ASSERT_TRUE(engine::InputSimulator::TapOn(std::string(kScreens) + screenPath)) << screenPath;
        Step(3);
        engine::InputSimulator::TypeText(text);
        Step(2);
        engine::InputSimulator::KeyboardKey(engine::KeyboardAction::Done);
        Step(5);
    }
    int StoredStep()
    {
        LocalStorageService storage;
        auto read = static_cast<ILocalStorageService&>(storage).GetItem<int>(Login::SignUpScreen::RegisterInProgressKey, -1);
        return read.IsCompleted() ? read.Result() : -2;
    }
    size_t Requests(const std::string& target)
    {
        size_t n = 0;
        for (const auto& request : server->Requests()) n += request.target == target;
        return n;
    }
    // Answers the open alert whose message holds `text` with `button`.
    bool AnswerAlert(const std::string& text, int button)
    {
        if (!StepUntil([] { return bool(engine::NativeDialogs::Top()); }, 600)) return false;
        EXPECT_NE(engine::NativeDialogs::Top()->message.find(text), std::string::npos) << engine::NativeDialogs::Top()->message;
        engine::NativeDialogs::Answer(button);
        Step(5);
        return true;
    }
};

TEST_F(SignUpDriverTest, RegistrationGatesItsSendButtonAnswersATakenAddressAndLeavesForTheMenu)
{
    ASSERT_TRUE(Launch({}));
    ASSERT_TRUE(StepUntil([&] { return Shown("WelcomeScreen"); }, 1200));
    Step(60);
    auto* controller = engine::SceneObject::FindObjectOfType<Login::SignUpController>(true);
    auto* screen = engine::SceneObject::FindObjectOfType<Login::SignUpScreen>(true);
    ASSERT_TRUE(controller && screen);
    auto registration = engine::di::ProjectContext::Get().GetContainer().Resolve<IRegistrationService>();
    screen->SubmitClicked.Add([registration, screen] { registration->RegisterAsync(screen->Email(), screen->Password()).Forget(); });
    int signInAsked = 0;
    registration->LoginRequested().Add([&] { ++signInAsked; });
    Login::SignUpController::LoginStepToStartWith = Login::SignUpStep::Register;
    controller->SetEnabled(true);
    ASSERT_TRUE(StepUntil([&] { return Shown("SignUpScreen") && !Shown("LoadingPopUp"); }, 600));
    Step(40);
    EXPECT_TRUE(log->Contains("RegisterStart"));
    EXPECT_EQ(StoredStep(), 2) << "CreateAccount while the sign-up screen is up";
    EXPECT_EQ(Requests("/v1.2/users/logout"), 0u) << "no token: nobody to sign out";
    engine::SoftwareRenderer::Get().SaveScreenshot(engine::testing::SourceDir() / "build/screenshots/login-sign-up.png");
    EXPECT_TRUE(engine::testing::ShowsNow(std::string(kScreens) + "SignUpScreen/Email"));
    // The terms' box is seen on its row before it is ticked.
    EXPECT_FALSE(screen->termsAgreementToggle->IsOn());
    EXPECT_TRUE(engine::testing::ShowsNow(std::string(kScreens) + "SignUpScreen/Terms/Box"));

    // The terms toggle is off: filled fields still send nothing.
    Type("SignUpScreen/Email", kEmail);
    Type("SignUpScreen/Password", "another-secret");
    EXPECT_EQ(screen->Email(), kEmail);
    EXPECT_EQ(screen->Password(), "another-secret");
    EXPECT_TRUE(screen->_buttonSubmit->Interactable()) << "both fields filled";
    EXPECT_FALSE(screen->_buttonSubmit->IsInteractable()) << "its group is off";
    Tap("SignUpScreen/SendGroup/Submit");
    EXPECT_EQ(Requests("/v1.2/users/create"), 0u);

    // Agreed: the address is taken, and "Sign In" forgets the unfinished registration.
    Tap("SignUpScreen/Terms");
    EXPECT_TRUE(screen->_buttonSubmit->IsInteractable());
    Tap("SignUpScreen/SendGroup/Submit");
    ASSERT_TRUE(AnswerAlert("already being used", 0));
    EXPECT_EQ(Requests("/v1.2/users/create"), 1u);
    EXPECT_EQ(signInAsked, 1);
    EXPECT_EQ(StoredStep(), -1) << "\"IsRegisterInProgress\" removed";

    // A new address registers; the device's child goes to the server with it.
    screen->_inputFieldEmail->inputField->SetText("");
    Type("SignUpScreen/Email", "new-parent@velmora.test");
    Tap("SignUpScreen/SendGroup/Submit");
    ASSERT_TRUE(AnswerAlert("successfully created", 0));
    EXPECT_EQ(Requests("/v1.2/users/create"), 2u);
    EXPECT_EQ(Count(Sent(), "registration_completed"), 1u);

    // Skipping forgets the registration, signs the new account out and leaves for the menu.
    controller->SkipAndGoToMainMenu();
    ASSERT_TRUE(StepUntil([] { return LoginActiveScene() == "MainMenu"; }, 600));
    // The sign-out is a request of its own: the wait is for the devserver to have it.
    EXPECT_TRUE(StepUntil([&] { return Requests("/v1.2/users/logout") > 0; }, 600));
    Step(90);
    EXPECT_EQ(StoredStep(), -1);
    EXPECT_EQ(Requests("/v1.2/users/logout"), 1u);
    EXPECT_GT(engine::Screen::Width(), engine::Screen::Height()) << "the menu is landscape";
}

TEST_F(LoginRunTest, ATabletKeepsTheLoginSceneLandscape)
{
    engine::Screen::SetResolution(2048, 1536);
    engine::Screen::SetDpi(264);
    const auto script = engine::testing::BinaryDir() / "login-tablet.input";
    ASSERT_TRUE(engine::Files::WriteAtomic(script, std::string("until ") + kScreens +
                                                       "WelcomeScreen/SignIn 1200\nwait 60\n"
                                                       "shot build/screenshots/login-tablet-welcome.png\n"));
    engine::testing::ShotWatch watch;
    watch.Watch("login-tablet-welcome.png", std::string(kScreens) + "WelcomeScreen/SignIn");
    ASSERT_TRUE(Launch({}, script.string()));
    EXPECT_EQ(RunOut(), 0) << launcher->Player()->Failure();
    watch.ExpectAllShown();
    watch.ExpectAllTextsRead();
    EXPECT_TRUE(watch.Reads("login-tablet-welcome.png")) << "\"Sign in\" on its button";
    EXPECT_TRUE(log->Contains("[LoginScreenOrientationManager] selected tag: LandscapeTablet"));
    EXPECT_FALSE(log->Contains("[ScreenOrientationService] set PORTRAIT"));
    EXPECT_EQ(LoginPngSize(engine::testing::SourceDir() / "build/screenshots/login-tablet-welcome.png"),
              (std::pair<int, int>{2048, 1536}));
}

} // namespace
} // namespace Velmora::Cli
