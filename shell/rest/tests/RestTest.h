/*
 * Runs the shell's REST services end to end against a local HTTP server, with the signed-in
 * account held in memory. SetUp starts the server, points the settings at its address and hands
 * the same settings, REST client and account to the five services, so a token stored by one
 * sign-in is there for the next call of another service. Await steps frames until a call ends and
 * gives its result, while the server's request list shows what was really sent. Tokens given to
 * the account also go to the secret check, which TearDown runs before it stops the server.
 */
#pragma once
// The REST services against the devserver started in-process on an ephemeral port, the frame
// loop stepped until each call ends. Every log line of a test is checked for the secrets it
// handled (passwords, tokens, codes).
#include "shell/userdata/IUserAccountService.h"
#include "shell/accounts/LocalStorageService.h"
#include "shell/rest/ApiAuthorizationService.h"
#include "shell/rest/ApiDevicesService.h"
#include "shell/rest/ApiGamesService.h"
#include "shell/rest/ApiProfileService.h"
#include "shell/rest/ApiUserService.h"
#include "shell/rest/RestApiService.h"
#include "shell/settings/AppSettings.h"
#include "shell/testing/SecretLogCheck.h"

#include "tools/devserver/DevServer.h"

#include "httx/Context.h"

#include "engine/async/WorkerPool.h"
#include "engine/testing/EngineTest.h"

#include <gtest/gtest.h>

#include <set>

namespace Velmora::Rest::test {

// The account in memory; every token it is given is a secret of the test.
class TestAccount final : public IUserAccountService {
public:
    const std::optional<std::string>& UUID() const override { return uuid; }
    const std::optional<std::string>& Email() const override { return email; }
    const std::optional<std::string>& AuthToken() const override { return token; }
    const UserSettingsData& UserSettings() const override { return settings; }
    // Both parts must hold more than white space, so the empty strings LogOut leaves behind count
    // as signed out.
    bool IsLoggedIn() const override { return Filled(token) && Filled(uuid); }
    void SetUUID(std::optional<std::string> value) override { uuid = std::move(value); }
    void SetEmail(std::optional<std::string> value) override { email = std::move(value); }
    void SetAuthToken(std::optional<std::string> value) override
    {
        // An absent or empty token is stored but not recorded: empty text would be found in any
        // log line.
        if (value && !value->empty()) {
            tokensSeen.insert(*value);
            if (secrets) secrets->Add(*value);
        }
        token = std::move(value);
    }
    void SetUserSettings(UserSettingsData value) override { settings = value; }
    // Leaves empty strings, not absent values, and writes the fields directly. A test can thereby
    // tell this sign-out from one where the token and UUID were reset to no value.
    void LogOut() override { uuid = email = token = std::string(); }

    static bool Filled(const std::optional<std::string>& s)
    {
        return s && s->find_first_not_of(" \t\r\n") != std::string::npos;
    }

    std::optional<std::string> uuid, email, token;
    UserSettingsData settings;
    std::set<std::string> tokensSeen;
    // Not owned. It is null until SetUp points it at the fixture's secretLog, so SetAuthToken
    // tests it first.
    Velmora::TestSupport::SecretLogCheck* secrets = nullptr;
};

class RestTest : public engine::test::EngineTest {
protected:
    static constexpr const char* Code = "908172";
    static constexpr float TimeoutSeconds = 0.5f;

    void SetUp() override
    {
        EngineTest::SetUp();
        // The context is process-wide; clearing it keeps one from an earlier test out of this one.
        Httx::Context::SetInstance(nullptr);
        velmora::devserver::DevServerOptions options;
        options.api.passwordIterations = 1000;
        options.api.fixedCode = Code;
        options.api.deviceLimit = 2;
        options.log = [](const std::string&) {};
        server = std::make_unique<velmora::devserver::DevServer>(options);
        server->Start();

        settings = std::make_shared<AppSettings>();
        // Read only after Start, since the port is not fixed beforehand.
        settings->_apiUrlProd = server->BaseUrl();
        settings->_versionApiProd = "1.2";
        rest = std::make_shared<RestApiService>(
            [](Httx::Context::Builder& builder) { builder.WithRequestTimeout(TimeoutSeconds); });
        // The client becomes ready over some frames, so they are stepped here before the services
        // get it. If this fails, the test body is skipped, but TearDown still runs; what it uses
        // already exists by now.
        ASSERT_TRUE(Until([&] { return rest->IsReady(); }));
        account = std::make_shared<TestAccount>();
        account->secrets = &secretLog;
        secretLog.Add(Code);
        storage = std::make_shared<LocalStorageService>();
        auth = std::make_shared<ApiAuthorizationService>(settings, rest, account, storage);
        user = std::make_shared<ApiUserService>(settings, rest, account, storage);
        profiles = std::make_shared<ApiProfileService>(settings, rest, account);
        devices = std::make_shared<ApiDevicesService>(settings, rest, account);
        games = std::make_shared<ApiGamesService>(settings, rest, account);
    }

    void TearDown() override
    {
        secretLog.CheckAll();
        server->Stop();
        // The context is destroyed through the shared instance, so this must come before the
        // instance is cleared. The base class, set up first, is torn down last.
        if (auto ctx = Httx::Context::Instance()) Httx::Context::Builder(*ctx).Destroy();
        Httx::Context::SetInstance(nullptr);
        EngineTest::TearDown();
    }

    bool Until(const std::function<bool()>& done)
    {
        auto& pool = engine->Service<engine::WorkerPool>();
        return StepUntil(
            [&] {
                // Frames alone do not finish work on pool threads. Waiting for the pool before
                // each look at the condition lets that work end, and the next frame can then pick
                // up its results.
                pool.WaitIdle();
                return done();
            },
            5'000'000);
    }

    // The sign-in token as the key-value store keeps it (JSON text; empty when none).
    std::string StoredToken() { return storage->GetText(LocalStorageService::AuthTokenKey).Result(); }

    template <class T>
    T Await(engine::Task<T> task)
    {
        // EXPECT, because a fatal ASSERT returns without a value and cannot be used in a function
        // that returns T. A task that ended with an exception throws it again from Result.
        EXPECT_TRUE(Until([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // Registers an account through the service and signs it in on this device.
    void Register(const std::string& email = "parent@example.org", const std::string& password = "Secret-pass1")
    {
        secretLog.Add(password);
        auto result = Await(auth->RegisterAsync(email, password));
        // A failed ASSERT returns from Register only, not from the test that called it.
        ASSERT_TRUE(result.success) << (result.response ? result.response->error.value_or("") : "no envelope");
    }

    // The last API request the server received.
    velmora::devserver::LoggedRequest LastRequest() const
    {
        auto requests = server->Requests();
        return requests.empty() ? velmora::devserver::LoggedRequest{} : requests.back();
    }
    static std::optional<std::string> Header(const velmora::devserver::LoggedRequest& request, const std::string& name)
    {
        for (const auto& [key, value] : request.headers)
            if (std::equal(key.begin(), key.end(), name.begin(), name.end(),
                           [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); }))
                return value;
        return std::nullopt;
    }

    std::unique_ptr<velmora::devserver::DevServer> server;
    std::shared_ptr<AppSettings> settings;
    std::shared_ptr<RestApiService> rest;
    std::shared_ptr<TestAccount> account;
    std::shared_ptr<LocalStorageService> storage;
    std::shared_ptr<ApiAuthorizationService> auth;
    std::shared_ptr<ApiUserService> user;
    std::shared_ptr<ApiProfileService> profiles;
    std::shared_ptr<ApiDevicesService> devices;
    std::shared_ptr<ApiGamesService> games;
    // No password, token or code of the test in any log line.
    Velmora::TestSupport::SecretLogCheck secretLog;
};

} // namespace Velmora::Rest::test
