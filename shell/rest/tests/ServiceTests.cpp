// What the services do with the server's answers: sign-in, registration, password reset,
// sign-out, the account's changes, profiles, devices and completions.
#include "shell/rest/tests/RestTest.h"

#include "shell/accounts/ErrorCodes.h"
#include "shell/accounts/JsonCodec.h"

#include "engine/core/Application.h"
#include "engine/platform/SystemInfo.h"

#include <httplib.h>

using namespace Velmora;
using namespace Velmora::Rest;
using namespace Velmora::Rest::test;

namespace {

using ServiceTest = RestTest;

TEST_F(ServiceTest, RegistrationStoresTheTypedAddressAndTheToken)
{
    // The capitals are deliberate: the account must keep the address as typed, while the server
    // treats it as the same address as the lower-case one used further down.
    Register("Parent@Example.org");
    EXPECT_EQ(account->email, std::optional<std::string>("Parent@Example.org"));
    ASSERT_TRUE(account->IsLoggedIn());
    // The store keeps JSON text, so the token sits there with its quotes and is compared in that
    // form, not raw.
    EXPECT_EQ(StoredToken(), Json::WriteCompact(*account->token));
    // The body as sent: no push token, the consent text empty, the verification switch left out.
    auto request = server->Requests().back();
    auto body = Json::Parse(request.body);
    EXPECT_EQ(body["concentText"], "");
    EXPECT_FALSE(body.contains("skipMailboxVerification"));
    EXPECT_FALSE(body["device"].contains("pushToken"));
    EXPECT_FALSE(body["device"].contains("lastActiveAt"));
    EXPECT_EQ(body["device"]["uuid"], engine::SystemInfo::DeviceUniqueIdentifier());
    // The address taken: the envelope, nothing stored.
    account->uuid.reset();
    auto again = Await(auth->RegisterAsync("parent@example.org", "Secret-pass1"));
    EXPECT_FALSE(again.success);
    ASSERT_TRUE(again.response);
    EXPECT_EQ(again.response->status, ErrorCodes::EmailAlreadyInUse);
    EXPECT_FALSE(account->uuid);
}

TEST_F(ServiceTest, PasswordSignInStoresTheAccountAndTheDeviceLimitStoresNothing)
{
    Register();
    // A copy, since the sign-ins below may replace the account's token.
    const std::string firstToken = *account->token;
    // Wrong password: 4011 with its error, nothing changes.
    auto wrong = Await(auth->LoginAsync("parent@example.org", "wrong-pass", std::nullopt));
    secretLog.Add("wrong-pass");
    ASSERT_TRUE(wrong.response);
    EXPECT_EQ(wrong.response->status, ErrorCodes::InvalidCredential);
    EXPECT_FALSE(wrong.loginData);
    // The earlier sign-in outlives a refused one: the token is replaced only when there is login
    // data.
    EXPECT_EQ(*account->token, firstToken);

    auto signedIn = Await(auth->LoginAsync("parent@example.org", "Secret-pass1", std::nullopt));
    ASSERT_TRUE(signedIn.loginData) << signedIn.response->error.value_or("");
    EXPECT_EQ(signedIn.response->status, 0);
    // The service stores the very token the answer carried, in the account and, as the next check
    // shows, in the key-value store.
    EXPECT_EQ(account->token, signedIn.loginData->data->token);
    EXPECT_EQ(StoredToken(), Json::WriteCompact(*account->token));
    // A password sign-in body has no token; a null list of devices to sign out is left out.
    auto body = Json::Parse(server->Requests().back().body);
    EXPECT_FALSE(body.contains("token"));
    EXPECT_FALSE(body.contains("deviceIdsToDisconnect"));
    // Here the push token is present and empty, whereas registration leaves the key out
    // altogether.
    EXPECT_EQ(body["device"]["pushToken"], "");

}

// The server's limit is set to two in the fixture. Two devices are signed in past the services,
// with a plain HTTP client, so the account in memory stays empty and this device comes as the
// third.
TEST_F(ServiceTest, TheDeviceLimitReturnsTheDevicesAndStoresNothing)
{
    // Two devices are the limit here: the account is signed in on two others already.
    httplib::Client client("127.0.0.1", server->Port());
    auto device = [](const char* id) {
        return Json::Value{{"uuid", id}, {"platform", "android"}, {"name", std::string("Tablet ") + id}, {"appVersion", "1"}};
    };
    // Register is not used here, so the password has to be added to the check by hand.
    secretLog.Add("Secret-pass1");
    Json::Value create{{"email", "parent@example.org"}, {"password", "Secret-pass1"}, {"device", device("d1")}};
    // The result is true as soon as an answer arrived, whatever its status. That both devices
    // really count is shown by the list of two further down.
    ASSERT_TRUE(client.Post("/v1.2/users/create", create.dump(), "application/json"));
    Json::Value login{{"email", "parent@example.org"}, {"password", "Secret-pass1"}, {"device", device("d2")}};
    ASSERT_TRUE(client.Post("/v1.2/users/login", login.dump(), "application/json"));

    auto limited = Await(auth->LoginAsync("parent@example.org", "Secret-pass1", std::nullopt));
    ASSERT_TRUE(limited.response);
    EXPECT_EQ(limited.response->status, ErrorCodes::DeviceLimitExceeded);
    EXPECT_FALSE(limited.loginData);
    // The device list comes in its own envelope, next to the response that carries the status, and
    // loginData stays empty.
    ASSERT_TRUE(limited.devices && limited.devices->data);
    EXPECT_EQ(limited.devices->data->size(), 2u);
    EXPECT_NE(limited.devices->data->front().lastActiveAt, 0);
    EXPECT_FALSE(account->token);
    EXPECT_TRUE(StoredToken().empty());
    // Signing one out makes room.
    std::vector<std::string> ids{*limited.devices->data->front().uuid};
    auto freed = Await(auth->LoginAsync("parent@example.org", "Secret-pass1", ids));
    EXPECT_TRUE(freed.loginData);
    EXPECT_EQ(Json::Parse(server->Requests().back().body)["deviceIdsToDisconnect"], Json::Value(ids));
    EXPECT_TRUE(account->IsLoggedIn());
}

TEST_F(ServiceTest, TokenSignInReusesItsAnswerOnlyUntilASignOut)
{
    Register();
    // Copied, because later steps change the account or sign it out while this token is still
    // needed.
    const std::string token = *account->token;
    auto checked = Await(auth->CheckTokenAsync(token, std::nullopt));
    ASSERT_TRUE(checked.loginData);
    // The token check stores nothing.
    account->uuid.reset();
    Await(auth->CheckTokenAsync(token, std::nullopt));
    EXPECT_FALSE(account->uuid);
    auto body = Json::Parse(server->Requests().back().body);
    EXPECT_FALSE(body.contains("email"));
    EXPECT_FALSE(body.contains("password"));

    // The last argument allows an earlier answer to be reused. With false the request is sent and
    // its answer becomes the one that can be reused.
    auto first = Await(auth->LoginWithTokenAsync(token, std::nullopt, false));
    ASSERT_TRUE(first.loginData);
    EXPECT_TRUE(account->IsLoggedIn());
    // Reuse is seen from the server's side: with the flag set and the same token, login data comes
    // back though the number of requests has not grown.
    size_t sent = server->Requests().size();
    auto reused = Await(auth->LoginWithTokenAsync(token, std::nullopt, true));
    EXPECT_TRUE(reused.loginData);
    EXPECT_EQ(server->Requests().size(), sent);
    // Another token is sent.
    Await(auth->LoginWithTokenAsync("other-token", std::nullopt, true));
    // The flag alone is not enough; the token must also match the one that was answered.
    EXPECT_EQ(server->Requests().size(), sent + 1);
    // After a sign-out the old answer is not reused.
    Await(auth->LoginWithTokenAsync(token, std::nullopt, false));
    // Just the account in memory is signed out and the server hears nothing of it. The token
    // therefore stays valid there, and the call below goes out as one more request and still
    // succeeds. The count is taken again first, since the sign-in above added to it.
    account->LogOut();
    sent = server->Requests().size();
    auto afterSignOut = Await(auth->LoginWithTokenAsync(token, std::nullopt, true));
    EXPECT_EQ(server->Requests().size(), sent + 1);
    EXPECT_TRUE(afterSignOut.loginData);
}

TEST_F(ServiceTest, PasswordResetWithTheMailedCode)
{
    Register();
    EXPECT_TRUE(Await(auth->GetConfirmationCode("parent@example.org")).success);
    // Any code but the fixture's fixed one will do; the refusal leaves the right code usable.
    auto wrong = Await(auth->CheckConfirmationCode("parent@example.org", "000000"));
    ASSERT_TRUE(wrong.response);
    EXPECT_EQ(wrong.response->status, ErrorCodes::ConfirmationCodeNotFound);
    // Checking a code does not use it up: the same code sets the password in the next step.
    EXPECT_TRUE(Await(auth->CheckConfirmationCode("parent@example.org", Code)).success);
    secretLog.Add("Brand-new3");
    EXPECT_TRUE(Await(auth->SetPasswordWithConfirmationCode("parent@example.org", "Brand-new3", Code)).success);
    // Signing in with the new password shows that the server took the change, not merely that it
    // answered well.
    EXPECT_TRUE(Await(auth->LoginAsync("parent@example.org", "Brand-new3", std::nullopt)).loginData);
    auto unknown = Await(auth->GetConfirmationCode("nobody@example.org"));
    EXPECT_EQ(unknown.response->status, ErrorCodes::EmailNotFound);
}

TEST_F(ServiceTest, SignOutForgetsTheTokenOnlyWhenTheServerAgrees)
{
    Register();
    // A copy to compare with after the sign-out, which must leave the address in place.
    const auto email = account->email;
    // Makes the server refuse a sign-out. The path is given without the version prefix. The fault
    // is spent by one request: the second Logout below succeeds without the fault being removed.
    velmora::devserver::Fault refuse;
    refuse.method = "GET";
    refuse.path = "users/logout";
    refuse.status = ErrorCodes::ServerError;
    server->AddFault(refuse);
    auto refused = Await(user->Logout());
    EXPECT_FALSE(refused.success);
    // After a refusal both the account and the key-value store still hold the token, so the user
    // stays signed in and can try again.
    EXPECT_TRUE(account->IsLoggedIn());
    EXPECT_FALSE(StoredToken().empty());

    // Cleared so that the log check at the end sees the lines of the second sign-out alone.
    log->Clear();
    auto done = Await(user->Logout());
    EXPECT_TRUE(done.success);
    // An optional counts as true even when it holds empty text. These checks thus require no value
    // at all, which differs from the empty strings TestAccount::LogOut writes; the address also
    // survives, which it would not there.
    EXPECT_FALSE(account->token);
    EXPECT_FALSE(account->uuid);
    EXPECT_EQ(account->email, email);
    EXPECT_TRUE(StoredToken().empty());
    EXPECT_FALSE(log->Contains("[ApiUserService] Logout: {"));
}

TEST_F(ServiceTest, AccountChanges)
{
    Register();
    secretLog.Add("Changed-pass4");
    // The first argument is the current password. A wrong one is an ordinary answer with a status,
    // so it must not show up as an error in the log.
    auto wrong = Await(user->SetPassword("not-mine", "Changed-pass4"));
    secretLog.Add("not-mine");
    EXPECT_FALSE(wrong.success);
    EXPECT_EQ(wrong.response->status, ErrorCodes::InvalidCredential);
    EXPECT_FALSE(log->Contains(engine::LogLevel::Error, "[ApiUserService] SetPassword error"));
    EXPECT_TRUE(Await(user->SetPassword("Secret-pass1", "Changed-pass4")).success);

    // The steps build on each other: the password is the one just set, the retry takes no address
    // because it repeats the change already begun, and the confirmation needs the mailed code. The
    // sign-in with the new address proves the change took effect.
    EXPECT_TRUE(Await(user->ChangeEmail("Changed-pass4", "new@example.org")).success);
    EXPECT_TRUE(Await(user->ChangeEmailRetry()).success);
    EXPECT_TRUE(Await(user->ChangeEmailConfirm(Code)).success);
    EXPECT_TRUE(Await(auth->LoginAsync("new@example.org", "Changed-pass4", std::nullopt)).loginData);

    // The newsletter switched off is the one key, false.
    EXPECT_TRUE(Await(user->UpdateSettings(UserSettingsData{})).success);
    EXPECT_EQ(server->Requests().back().body, "{\n  \"emailNewsletterEnabled\": false\n}");
    auto signedIn = Await(auth->LoginAsync("new@example.org", "Changed-pass4", std::nullopt));
    ASSERT_TRUE(signedIn.loginData && signedIn.loginData->data->settings);
    // Read back through a fresh sign-in, so the value comes from the server and not from the
    // account in memory.
    EXPECT_FALSE(signedIn.loginData->data->settings->emailNewsletterEnabled);
    // A stored change is the account's settings at once; a refused one changes nothing.
    EXPECT_TRUE(Await(user->UpdateSettings(UserSettingsData{true, true})).success);
    EXPECT_TRUE(account->settings.emailNewsletterEnabled);
    EXPECT_TRUE(account->settings.pushNotificationsEnabled);
    // The token is swapped for a bad one by writing the field directly, which keeps the made-up
    // text out of the recorded secrets, and put back afterwards because Delete needs a valid
    // sign-in.
    const auto token = account->token;
    account->token = "not-a-token";
    EXPECT_FALSE(Await(user->UpdateSettings(UserSettingsData{})).success);
    // The refused call carried default settings, with the newsletter off. Still reading true shows
    // that the account is changed after the server agrees, not before.
    EXPECT_TRUE(account->settings.emailNewsletterEnabled);
    account->token = token;

    auto refused = Await(user->Delete("wrong"));
    secretLog.Add("wrong");
    // Deleting asks for the password again; the refused attempt leaves the account there for the
    // right one.
    EXPECT_EQ(refused.response->status, ErrorCodes::InvalidCredential);
    EXPECT_TRUE(Await(user->Delete("Changed-pass4")).success);
}

TEST_F(ServiceTest, ProfilesDevicesAndCompletions)
{
    Register();
    auto created = Await(profiles->CreateProfileAsync("Mia", "05/14/2019", "fox"));
    ASSERT_TRUE(created.success);
    // The server gives out the UUID; the update, the completions and the deletion below refer to
    // the profile by it.
    const std::string uuid = *created.response->data->uuid;
    auto second = Await(profiles->CreateProfileAsync("Leo", "01/02/2020", "owl"));
    ASSERT_TRUE(second.success);

    // An update goes to the profile's own path, without "uuid" in the body; no avatar is left out.
    auto updated = Await(profiles->UpdateProfileAsync(uuid, "Mila", "05/14/2019", ""));
    ASSERT_TRUE(updated.success);
    EXPECT_EQ(updated.response->data->name, std::optional<std::string>("Mila"));
    auto request = server->Requests().back();
    EXPECT_EQ(request.method, "PUT");
    // The UUID travels in the path alone, and the empty avatar passed above becomes a missing key,
    // not an empty text.
    EXPECT_EQ(request.target, "/v1.2/profiles/" + uuid);
    const auto body = Json::Parse(request.body);
    EXPECT_FALSE(body.contains("uuid"));
    EXPECT_FALSE(body.contains("avatar"));
    EXPECT_EQ(body["name"], "Mila");

    CompleteData data;
    data.profileUUID = uuid;
    data.games = std::vector<std::string>{"g1", "g2"};
    data.stories = std::vector<StoryData>{};
    PackGamesMap packs;
    // A new key starts with an empty list, so the push makes pack_a hold just g2.
    packs["pack_a"].push_back("g2");
    data.SetPackGames(packs);
    EXPECT_TRUE(Await(games->Complete(data)).success);
    auto sent = Json::Parse(server->Requests().back().body);
    // The story number is still 0 here, which is left out, while the empty stories list is written
    // as an empty array.
    EXPECT_FALSE(sent.contains("currentStoryId"));
    EXPECT_EQ(sent["stories"], Json::Value::array());
    // The pack games go as text that itself holds JSON, so the value compared is a string and not
    // an object.
    EXPECT_EQ(sent["packGames"], "{\"pack_a\":[\"g2\"]}");
    // The other way round: a list without a value disappears from the body and a number other than
    // 0 appears.
    data.stories.reset();
    data.currentStoryId = 2;
    EXPECT_TRUE(Await(games->Complete(data)).success);
    sent = Json::Parse(server->Requests().back().body);
    EXPECT_FALSE(sent.contains("stories"));
    EXPECT_EQ(sent["currentStoryId"], 2);

    auto stats = Await(profiles->GetStatsProfileAsync());
    ASSERT_TRUE(stats.success && stats.response->data);
    // Both completions named g1, and the server counts each: 1 + 1 = 2.
    EXPECT_EQ((*stats.response->data)[uuid]["gamesStat"]["g1"], 2);
    auto all = Await(profiles->GetProfileAsync());
    ASSERT_TRUE(all.success);
    ASSERT_EQ(all.response->data->size(), 2u);
    // The account has two profiles by now, so the one completed is looked up by UUID rather than
    // by its position.
    auto mine = std::find_if(all.response->data->begin(), all.response->data->end(),
                             [&](const Profile& p) { return p.uuid == uuid; });
    ASSERT_NE(mine, all.response->data->end());
    EXPECT_EQ(mine->currentStoryId, 2);
    // The pack games text sent with the completions comes back on the profile and parses into the
    // same map.
    EXPECT_EQ(mine->PackGames().Find("pack_a")->front(), "g2");

    // With Mila and Leo this is the third profile and still allowed; the fourth is refused with
    // the limit's status.
    EXPECT_TRUE(Await(profiles->CreateProfileAsync("Ada", "01/01/2021", "cat")).success);
    auto limit = Await(profiles->CreateProfileAsync("Max", "01/01/2021", "cat"));
    EXPECT_EQ(limit.response->status, ErrorCodes::ProfilesLimitExceeded);
    auto remaining = Await(profiles->DeleteProfileAsync(uuid));
    ASSERT_TRUE(remaining.success);
    // A deletion answers with the profiles that are left: 3 - 1 = 2.
    EXPECT_EQ(remaining.response->data->size(), 2u);

    auto list = Await(devices->GetDevices());
    ASSERT_TRUE(list.success);
    // Register signed in from this device alone, so the list has one entry.
    ASSERT_EQ(list.response->data->size(), 1u);
    const std::string deviceId = *list.response->data->front().uuid;
    log->Clear();
    auto signedOut = Await(devices->Delete(deviceId));
    EXPECT_TRUE(signedOut.success);
    // The log names the full address of the call, with the device in the path; the request itself
    // has no body.
    EXPECT_TRUE(log->Contains("[ApiDevicesService] Delete: " + server->ApiUrl() + "/devices/" + deviceId));
    EXPECT_TRUE(server->Requests().back().body.empty());
}

// A profile without a birth date leaves it out of the body, as it does a missing avatar, when it
// is made and when it is changed: the server keeps what it has rather than an empty date.
TEST_F(ServiceTest, AProfileWithoutABirthDateLeavesItOutOfTheBody)
{
    Register();
    // An empty text stands for "not given" in both the birth date and the avatar.
    Await(profiles->CreateProfileAsync("Mia", "", ""));
    auto request = server->Requests().back();
    EXPECT_EQ(request.method, "POST");
    auto body = Json::Parse(request.body);
    EXPECT_EQ(body["name"], "Mia");
    EXPECT_FALSE(body.contains("birthdate")) << request.body;
    EXPECT_FALSE(body.contains("avatar")) << request.body;

    auto dated = Await(profiles->CreateProfileAsync("Leo", "01/02/2020", "owl"));
    ASSERT_TRUE(dated.success);
    const std::string uuid = *dated.response->data->uuid;
    // The update gives a name and an avatar but no date for a profile that has one. The body must
    // hold the first two and no birthdate key at all.
    Await(profiles->UpdateProfileAsync(uuid, "Leon", "", "owl"));
    request = server->Requests().back();
    EXPECT_EQ(request.target, "/v1.2/profiles/" + uuid);
    body = Json::Parse(request.body);
    EXPECT_EQ(body["name"], "Leon");
    EXPECT_EQ(body["avatar"], "owl");
    EXPECT_FALSE(body.contains("birthdate")) << request.body;
}

// Sends passwords, a code, addresses, a name and a birth date through several services, then reads
// the whole log. The fixture's own check covers passwords, tokens and codes; the personal data is
// looked for here.
TEST_F(ServiceTest, LogLinesShowNoSecretsOrPersonalData)
{
    Register();
    Await(auth->LoginAsync("parent@example.org", "Secret-pass1", std::nullopt));
    Await(profiles->CreateProfileAsync("Mia", "05/14/2019", "fox"));
    Await(auth->CheckConfirmationCode("parent@example.org", Code));
    // A second address on another domain, so that the domain check does not rest on one address
    // alone.
    Await(user->ChangeEmail("Secret-pass1", "other@kinder-post.org"));
    // Without these two flags the loop would also pass on an empty log. They show that both the
    // HTTP library and the authorization service did write lines.
    bool httxLines = false, ownLines = false;
    for (const auto& line : log->Lines()) {
        if (line.starts_with("[Httx]")) httxLines = true;
        if (line.starts_with("[ApiAuthorizationService]")) ownLines = true;
        EXPECT_EQ(line.find("parent@"), std::string::npos) << line;
        // An address is stripped whole: not even its domain is shown.
        EXPECT_EQ(line.find("example.org"), std::string::npos) << line;
        EXPECT_EQ(line.find("kinder-post"), std::string::npos) << line;
        EXPECT_EQ(line.find("05/14/2019"), std::string::npos) << line;
        // Looked for with its quotes, the form a name has in a JSON body.
        EXPECT_EQ(line.find("\"Mia\""), std::string::npos) << line;
    }
    EXPECT_TRUE(httxLines);
    EXPECT_TRUE(ownLines);
    EXPECT_TRUE(log->Contains("-Stripped-"));
    // The library's own mask is three stars. Its absence, next to the shell's mark being there,
    // shows that the library's lines went through the shell's rules too.
    EXPECT_FALSE(log->Contains("***"));
}

// Needs neither server nor account, so it is a plain test without the fixture. On Android the
// store decides between two names; a platform without a name gives no value instead of a default.
TEST(DevicePlatform, NamesByPlatformAndStore)
{
    using PelloMi::Utils::Environment::Store;
    EXPECT_EQ(ApiAuthorizationService::PlatformName(engine::RuntimePlatform::IPhonePlayer, Store::STORE_APPLE), "ios");
    EXPECT_EQ(ApiAuthorizationService::PlatformName(engine::RuntimePlatform::Android, Store::STORE_AMAZON), "amazon");
    EXPECT_EQ(ApiAuthorizationService::PlatformName(engine::RuntimePlatform::Android, Store::STORE_GOOGLE_PLAY), "android");
    EXPECT_EQ(ApiAuthorizationService::PlatformName(engine::RuntimePlatform::LinuxPlayer, Store::STORE_GOOGLE_PLAY),
              std::nullopt);
}

} // namespace

#include "shell/installers/ProjectInstallers.h"
#include "shell/installers/RestServices.h"

#include "engine/di/Container.h"

namespace {

// Checks the wiring instead of the calls: the fixture supplies settings, account and storage, the
// installer adds the rest, and each interface must resolve to its REST class.
TEST_F(ServiceTest, TheInstallerBindsTheRealServices)
{
    engine::di::Container container;
    container.Bind<AppSettings>().FromInstance(settings);
    // The cast makes a pointer of the interface type that shares ownership with the fixture's
    // account.
    container.Bind<IUserAccountService>().FromInstance(std::static_pointer_cast<IUserAccountService>(account));
    container.Bind<ILocalStorageService>().FromInstance(std::static_pointer_cast<ILocalStorageService>(storage));
    Installers::APIServicesInstaller installer;
    container.Install(installer);
    container.Build();
    EXPECT_NE(dynamic_cast<ApiAuthorizationService*>(container.Resolve<IApiAuthorizationService>().get()), nullptr);
    EXPECT_NE(dynamic_cast<ApiUserService*>(container.Resolve<IApiUserService>().get()), nullptr);
    EXPECT_NE(dynamic_cast<ApiProfileService*>(container.Resolve<IApiProfileService>().get()), nullptr);
    EXPECT_NE(dynamic_cast<ApiDevicesService*>(container.Resolve<IApiDevicesService>().get()), nullptr);
    EXPECT_NE(dynamic_cast<ApiGamesService*>(container.Resolve<IApiGamesService>().get()), nullptr);
    // The fixture's own client is not bound in this container, so this one comes from the
    // installer. It too needs frames before it is ready.
    auto restService = container.Resolve<RestApiService>();
    EXPECT_TRUE(Until([&] { return restService->IsReady(); }));
    // The app's installers list it.
    bool listed = false;
    // Binding correctly is not enough if the app never runs the installer, so the app's own list
    // is searched for it by type.
    for (auto& i : Installers::ProjectInstallers::Create())
        if (dynamic_cast<Installers::APIServicesInstaller*>(i.get())) listed = true;
    EXPECT_TRUE(listed);
}

} // namespace
