// Sign-ins, tokens, devices and mailed codes as the account's state changes.
#include "tools/devserver/tests/DevServerFixture.h"

#include <chrono>

namespace velmora::devserver::test {
namespace {

// The second sign-in spells the address in another case and uses another device, so it must find
// the same account, add a row to the device list and get a token of its own.
TEST_F(DevServerTest, SignInAnswersTheAccountWithANewTokenAndSetsLastActiveAt)
{
    std::string first = Register("parent@x.org");
    Reply r = SignIn("Parent@X.org", "secret1", "d2");
    ASSERT_EQ(r.Status(), 0) << r.body;
    const Json& data = r.Data();
    EXPECT_EQ(data["email"], "parent@x.org");
    EXPECT_EQ(data["uuid"].get<std::string>().size(), 36u);
    // Character 14 follows "8 digits, dash, 4 digits, dash" and is the version digit of a UUID,
    // here 4 for a random one.
    EXPECT_EQ(data["uuid"].get<std::string>()[14], '4');
    EXPECT_EQ(data["token"].get<std::string>().size(), 64u);
    EXPECT_NE(data["token"], first);
    EXPECT_EQ(data["settings"], Json({{"emailNewsletterEnabled", false}, {"pushNotificationsEnabled", false}}));
    EXPECT_EQ(data["profiles"], Json::array());

    Reply devices = Api("GET", "devices", nullptr, data["token"].get<std::string>());
    ASSERT_EQ(devices.Data().size(), 2u);
    using namespace std::chrono;
    // Read after the requests, so the stored times should not lie ahead of it; the extra 1000 ms
    // is slack. The lower bound also proves the unit, as a time in seconds would be far too small.
    int64_t now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    for (const Json& d : devices.Data()) {
        EXPECT_GT(d["lastActiveAt"].get<int64_t>(), now - 60'000) << d;
        EXPECT_LE(d["lastActiveAt"].get<int64_t>(), now + 1000) << d;
    }
    // Compares the whole object, so a member too many fails as well. The time differs from run to
    // run and is therefore copied from the answer itself.
    EXPECT_EQ(devices.Data()[1], Json({{"uuid", "d2"}, {"platform", "android"}, {"name", "Tablet d2"}, {"appVersion", "1.0.0"},
                                      {"appBuildNumber", "1.0.0"}, {"lastActiveAt", devices.Data()[1]["lastActiveAt"]},
                                      {"pushToken", ""}}));
}

// Signing in by token issues nothing new: the client keeps its token and gets the account's
// present data, here the profile made after the registration.
TEST_F(DevServerTest, TokenSignInAnswersTheSameTokenWithTheProfiles)
{
    std::string token = Register("parent@x.org");
    std::string profile = CreateProfile(token);
    Reply r = Api("POST", "users/login", {{"token", token}, {"device", DeviceJson("d1")}});
    ASSERT_EQ(r.Status(), 0) << r.body;
    EXPECT_EQ(r.Data()["token"], token);
    EXPECT_EQ(r.Data()["profiles"][0]["uuid"], profile);
    EXPECT_EQ(r.Data()["profiles"][0]["name"], "Mia");
}

// Once the device is gone its token fails everywhere: on a normal call, as a sign-in and on a
// second logout. The second device is there because its token can still read the list afterwards.
TEST_F(DevServerTest, LogoutRevokesTheTokenAndFreesTheDevice)
{
    std::string token = Register("parent@x.org");
    std::string other = SignIn("parent@x.org", "secret1", "d2").Data()["token"];
    ASSERT_EQ(Api("GET", "users/logout", nullptr, token).Status(), 0);
    EXPECT_EQ(Api("GET", "profiles", nullptr, token).Status(), 4010);
    EXPECT_EQ(Api("POST", "users/login", {{"token", token}, {"device", DeviceJson("d1")}}).Status(), 4010);
    EXPECT_EQ(Api("GET", "users/logout", nullptr, token).Status(), 4010);
    Reply devices = Api("GET", "devices", nullptr, other);
    ASSERT_EQ(devices.Data().size(), 1u);
    EXPECT_EQ(devices.Data()[0]["uuid"], "d2");
}

// The device is removed from outside, with the other device's token. The removed one can't come
// back by token even though it names the right device; the token that did the removing still
// works.
TEST_F(DevServerTest, DisconnectingADeviceRevokesItsTokenOnly)
{
    std::string first = Register("parent@x.org");
    std::string second = SignIn("parent@x.org", "secret1", "d2").Data()["token"];
    ASSERT_EQ(Api("DELETE", "devices/d2", nullptr, first).Status(), 0);
    EXPECT_EQ(Api("GET", "profiles", nullptr, second).Status(), 4010);
    EXPECT_EQ(Api("POST", "users/login", {{"token", second}, {"device", DeviceJson("d2")}}).Status(), 4010);
    EXPECT_EQ(Api("GET", "profiles", nullptr, first).Status(), 0);
}

// The registration was made on d1 too, so this sign-in updates that row instead of adding one: the
// old token stops working and the list still holds a single device.
TEST_F(DevServerTest, ASecondSignInOnTheSameDeviceReplacesItsToken)
{
    std::string first = Register("parent@x.org");
    std::string again = SignIn("parent@x.org", "secret1", "d1").Data()["token"];
    EXPECT_EQ(Api("GET", "profiles", nullptr, first).Status(), 4010);
    EXPECT_EQ(Api("GET", "profiles", nullptr, again).Status(), 0);
    EXPECT_EQ(Api("GET", "devices", nullptr, again).Data().size(), 1u);
}

// Starts its own server with room for two devices and fills both places, so each test begins
// exactly at the limit. A failed ASSERT in SetUp keeps the test body from running.
class DeviceLimitTest : public DevServerTest {
protected:
    void SetUp() override
    {
        DevServerOptions options;
        options.api.deviceLimit = 2;
        StartServer(options);
        first = Register("parent@x.org", "secret1", "d1");
        ASSERT_EQ(SignIn("parent@x.org", "secret1", "d2").Status(), 0);
    }
    // The token of d1, kept so that a test can see whether that device is still signed in.
    std::string first;
};

// The id to disconnect belongs to no device, so it frees no place: d3 finds 2 devices against a
// limit of 2 and gets the list to choose from.
TEST_F(DeviceLimitTest, BeyondTheLimitAnswersTheDevicesAndChangesNothing)
{
    Reply r = SignIn("parent@x.org", "secret1", "d3", {"unknown"});
    ASSERT_EQ(r.Status(), 4121) << r.body;
    ASSERT_EQ(r.Data().size(), 2u);
    EXPECT_EQ(r.Data()[0]["uuid"], "d1");
    EXPECT_EQ(r.Data()[1]["uuid"], "d2");
    EXPECT_GT(r.Data()[0]["lastActiveAt"].get<int64_t>(), 0);
    // A device already signed in still gets in.
    EXPECT_EQ(SignIn("parent@x.org", "secret1", "d2").Status(), 0);
    // The wrong password comes before the limit.
    EXPECT_EQ(SignIn("parent@x.org", "secret9", "d3").Status(), 4011);
}

// Disconnecting d1 leaves one device, so d3 fits under the limit of 2. If the limit were asked
// before the deletion, this sign-in would be refused.
TEST_F(DeviceLimitTest, DevicesToDisconnectFreeSlotsFirst)
{
    Reply r = SignIn("parent@x.org", "secret1", "d3", {"d1"});
    ASSERT_EQ(r.Status(), 0) << r.body;
    std::string third = r.Data()["token"];
    EXPECT_EQ(Api("GET", "profiles", nullptr, first).Status(), 4010);
    Reply devices = Api("GET", "devices", nullptr, third);
    ASSERT_EQ(devices.Data().size(), 2u);
    EXPECT_EQ(devices.Data()[0]["uuid"], "d2");
    EXPECT_EQ(devices.Data()[1]["uuid"], "d3");
}

// The accounts in all are bounded: past the limit a registration is refused and nothing is made,
// and an account deleted makes room again.
class AccountLimitTest : public DevServerTest {
protected:
    void SetUp() override
    {
        DevServerOptions options;
        options.api.accountLimit = 2;
        StartServer(options);
    }
};

// Both accounts may register the same device id, as devices are kept per account. The refused
// address then answers 4011 like any unknown one, which shows that no account was left behind.
TEST_F(AccountLimitTest, RegistrationsPastItAreRefusedUntilOneIsDeleted)
{
    Register("one@x.org");
    std::string second = Register("two@x.org");
    Reply refused = Api("POST", "users/create",
        {{"email", "three@x.org"}, {"password", "secret1"}, {"device", DeviceJson("d3")}, {"concentText", ""}});
    EXPECT_EQ(refused.Status(), 4000) << refused.body;
    EXPECT_NE(refused.body.find("2 accounts at most"), std::string::npos) << refused.body;
    EXPECT_EQ(SignIn("three@x.org", "secret1", "d3").Status(), 4011);
    // Deleting brings the count from 2 to 1, so the same address that was refused can now
    // register.
    ASSERT_EQ(Api("POST", "users/delete", {{"password", "secret1"}}, second).Status(), 0);
    Register("three@x.org", "secret1", "d3");
}

// Follows one code through its life: checking it twice leaves it good, its expiry refuses it, and
// the reset that uses it removes it. After that the answer is 4043 for no code, not 4122 for an
// expired one.
TEST_F(DevServerTest, ResetCodesExpireAndAreSpentOnlyByTheCallThatUsesThem)
{
    Register("parent@x.org");
    ASSERT_EQ(Api("POST", "users/get_confirmation_code", {{"email", "PARENT@x.org"}}).Status(), 0);
    std::string code = *server->LastCode("parent@x.org");
    EXPECT_EQ(code.size(), 6u);
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos);
    Json check = {{"email", "parent@x.org"}, {"confirmationCode", code}};
    EXPECT_EQ(Api("POST", "users/check_confirmation_code", check).Status(), 0);
    EXPECT_EQ(Api("POST", "users/check_confirmation_code", check).Status(), 0);

    // The default life is 600 s, so 601 lies just past it and 599 just before. Moving the clock
    // back makes the code good again, because expiry is worked out from the time at each check and
    // the refused calls did not delete the row.
    server->SetClockOffset(std::chrono::seconds(601));
    EXPECT_EQ(Api("POST", "users/check_confirmation_code", check).Status(), 4122);
    Json reset = {{"email", "parent@x.org"}, {"newPassword", "secret2"}, {"confirmationCode", code}};
    EXPECT_EQ(Api("POST", "users/set_password_with_confirmation_code", reset).Status(), 4122);
    server->SetClockOffset(std::chrono::seconds(599));
    EXPECT_EQ(Api("POST", "users/set_password_with_confirmation_code", reset).Status(), 0);
    EXPECT_EQ(Api("POST", "users/check_confirmation_code", check).Status(), 4043);
    EXPECT_EQ(Api("POST", "users/set_password_with_confirmation_code", reset).Status(), 4043);
    EXPECT_EQ(SignIn("parent@x.org", "secret1", "d1").Status(), 4011);
    EXPECT_EQ(SignIn("parent@x.org", "secret2", "d1").Status(), 0);
}

// What a client guessing codes sees: four wrong tries are only wrong; the fifth says the code is
// spent; after it every code of the account is refused, the right one and new ones too, with the
// wait in the text (the app shows it), until the window of the first wrong try has passed; then a
// new code goes on.
TEST_F(DevServerTest, FiveWrongCodesRefuseTheAccountsCodesNewOnesTooUntilTheirWindowEnds)
{
    Register("parent@x.org");
    ASSERT_EQ(Api("POST", "users/get_confirmation_code", {{"email", "parent@x.org"}}).Status(), 0);
    const std::string code = *server->LastCode("parent@x.org");
    // A fixed wrong code could by chance be the one that was mailed, so another is taken in that
    // case.
    const std::string wrong = code == "000000" ? "111111" : "000000";
    auto check = [&](const std::string& tried) {
        return Api("POST", "users/check_confirmation_code", {{"email", "parent@x.org"}, {"confirmationCode", tried}});
    };
    for (int i = 1; i <= 4; ++i) {
        Reply r = check(wrong);
        EXPECT_EQ(r.Status(), 4043) << "try " << i;
        EXPECT_EQ(r.json["error"], "The confirmation code is wrong");
    }
    Reply fifth = check(wrong);
    EXPECT_EQ(fifth.Status(), 4043);
    // The window starts with the first wrong try. The wait is rounded up, so it reads 900 as long
    // as less than a second has passed since then.
    EXPECT_EQ(fifth.json["error"], "The confirmation code is wrong. The code was tried too often: ask for a new one in 900 seconds");
    // The right code gets 4122 where the wrong one got 4043: the count is asked before the code is
    // compared.
    Reply right = check(code);
    EXPECT_EQ(right.Status(), 4122);
    EXPECT_EQ(right.json["error"], "The code was tried too often: ask for a new one in 900 seconds");
    Json reset = {{"email", "parent@x.org"}, {"newPassword", "secret2"}, {"confirmationCode", code}};
    EXPECT_EQ(Api("POST", "users/set_password_with_confirmation_code", reset).Status(), 4122);
    EXPECT_EQ(SignIn("parent@x.org", "secret1", "d1").Status(), 0); // the password stayed

    // A new code within the window is refused as well: asking again gives no more tries.
    ASSERT_EQ(Api("POST", "users/get_confirmation_code", {{"email", "parent@x.org"}}).Status(), 0);
    reset["confirmationCode"] = *server->LastCode("parent@x.org");
    // 899 s into a window of 900 s, what is left is at most 1000 ms, which rounds up to "1 second"
    // and tests the singular too.
    server->SetClockOffset(std::chrono::seconds(899));
    EXPECT_EQ(check(reset["confirmationCode"]).json["error"], "The code was tried too often: ask for a new one in 1 second");
    EXPECT_EQ(Api("POST", "users/set_password_with_confirmation_code", reset).Status(), 4122);

    server->SetClockOffset(std::chrono::seconds(901));
    ASSERT_EQ(Api("POST", "users/get_confirmation_code", {{"email", "parent@x.org"}}).Status(), 0);
    const std::string fresh = *server->LastCode("parent@x.org");
    // If the new code happens to equal the wrong one, the first code serves as the wrong try; it
    // differs from wrong by the choice above, so it differs from fresh as well.
    EXPECT_EQ(check(wrong == fresh ? code : wrong).Status(), 4043);
    EXPECT_EQ(check(fresh).Status(), 0); // a wrong try or a few leave a code good
    reset["confirmationCode"] = fresh;
    EXPECT_EQ(Api("POST", "users/set_password_with_confirmation_code", reset).Status(), 0);
    EXPECT_EQ(SignIn("parent@x.org", "secret2", "d1").Status(), 0);
}

// Confirming a change of e-mail goes through the same code check as a reset, under its own
// purpose, so five wrong tries must close it too.
TEST_F(DevServerTest, TheEmailChangeCodeIsSpentByWrongTriesToo)
{
    DevServerOptions options;
    options.api.fixedCode = "123456"; // every new code is the same: the tries still count on
    // Longer than the window of 900 s, so that at 901 s the code has not expired and only the
    // wrong tries can be the reason for its refusal.
    options.api.codeTtlSeconds = 3600;
    StartServer(options);
    const std::string token = Register("parent@x.org");
    ASSERT_EQ(Api("POST", "users/change_email/request", {{"password", "secret1"}, {"newEmail", "new@x.org"}}, token).Status(), 0);
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(Api("POST", "users/change_email/confirm", {{"confirmationCode", "654321"}}, token).Status(), 4043);
    EXPECT_EQ(Api("POST", "users/change_email/confirm", {{"confirmationCode", "123456"}}, token).Status(), 4122);
    // Once the window has passed, the code the tries spent stays spent; a new one goes on.
    server->SetClockOffset(std::chrono::seconds(901));
    // The count of wrong tries has lapsed, so the text gives no wait any more; what still refuses
    // is the mark on this one code.
    Reply spent = Api("POST", "users/change_email/confirm", {{"confirmationCode", "123456"}}, token);
    EXPECT_EQ(spent.Status(), 4122);
    EXPECT_EQ(spent.json["error"], "The code was tried too often: ask for a new one");
    ASSERT_EQ(Api("POST", "users/change_email/retry_request", nullptr, token).Status(), 0);
    // The new code has the same digits and the same hash as the spent one, so this passes only if
    // mailing a code lifts the mark.
    EXPECT_EQ(Api("POST", "users/change_email/confirm", {{"confirmationCode", "123456"}}, token).Status(), 0);
}

// What a client guessing passwords sees: five failures answer 4011; then the account's password
// sign-ins answer 4000 with the wait in the text (the app shows it), whatever the password, for
// 30 s, doubling with each failure after; a good sign-in after a wait starts the count again.
// Token sign-ins and other accounts go on meanwhile.
TEST_F(DevServerTest, RepeatedFailedSignInsRefuseTheAccountsSignInsForAWhile)
{
    const std::string token = Register("parent@x.org");
    Register("other@x.org");
    for (int i = 0; i < 5; ++i) ASSERT_EQ(SignIn("parent@x.org", "guess" + std::to_string(i), "d1").Status(), 4011);
    // The right password is refused as well, since the lock is asked before the password is tried.
    Reply locked = SignIn("parent@x.org", "secret1", "d1");
    EXPECT_EQ(locked.Status(), 4000);
    EXPECT_EQ(locked.json["error"], "Too many failed sign-ins: try again in 30 seconds");
    EXPECT_EQ(SignIn("other@x.org", "secret1", "d2").Status(), 0);
    EXPECT_EQ(Api("POST", "users/login", {{"token", token}, {"device", DeviceJson("d1")}}).Status(), 0);

    server->SetClockOffset(std::chrono::seconds(29));
    EXPECT_EQ(SignIn("parent@x.org", "secret1", "d1").json["error"], "Too many failed sign-ins: try again in 1 second");
    server->SetClockOffset(std::chrono::seconds(31));
    // The first wait of 30 s is over at 31, so this password is tried again and fails. The sixth
    // failure in a row doubles the wait to 60 s, which runs until about 91.
    EXPECT_EQ(SignIn("parent@x.org", "guess5", "d1").Status(), 4011);
    EXPECT_EQ(SignIn("parent@x.org", "secret1", "d1").json["error"], "Too many failed sign-ins: try again in 60 seconds");
    // Just past 91. The good sign-in clears the count, so the single failure after it locks
    // nothing and the last sign-in passes.
    server->SetClockOffset(std::chrono::seconds(92));
    EXPECT_EQ(SignIn("parent@x.org", "secret1", "d1").Status(), 0);
    EXPECT_EQ(SignIn("parent@x.org", "guess6", "d1").Status(), 4011);
    EXPECT_EQ(SignIn("parent@x.org", "secret1", "d1").Status(), 0);
}

// The clock passes the first code's life of 30 s before the second is mailed. The first then
// answers 4043 and not 4122, because it is compared with the new row and simply doesn't match.
TEST_F(DevServerTest, ANewCodeReplacesTheOldOne)
{
    DevServerOptions options;
    options.api.codeTtlSeconds = 30;
    StartServer(options);
    Register("parent@x.org");
    ASSERT_EQ(Api("POST", "users/get_confirmation_code", {{"email", "parent@x.org"}}).Status(), 0);
    std::string first = *server->LastCode("parent@x.org");
    server->SetClockOffset(std::chrono::seconds(31));
    ASSERT_EQ(Api("POST", "users/get_confirmation_code", {{"email", "parent@x.org"}}).Status(), 0);
    std::string second = *server->LastCode("parent@x.org");
    EXPECT_EQ(Api("POST", "users/check_confirmation_code", {{"email", "parent@x.org"}, {"confirmationCode", second}}).Status(), 0);
    // Two codes drawn one after the other can be equal, and then the first would rightly pass.
    if (first != second) {
        EXPECT_EQ(Api("POST", "users/check_confirmation_code", {{"email", "parent@x.org"}, {"confirmationCode", first}}).Status(), 4043);
    }
}

// The outbox keeps only codes that could still be used: one past its life leaves with the next
// mail, to whichever address.
TEST_F(DevServerTest, AnExpiredCodeLeavesTheOutboxWithTheNextMail)
{
    Register("parent@x.org");
    Register("other@x.org");
    ASSERT_EQ(Api("POST", "users/get_confirmation_code", {{"email", "parent@x.org"}}).Status(), 0);
    ASSERT_TRUE(server->LastCode("parent@x.org"));
    server->SetClockOffset(std::chrono::seconds(601));
    // Still found at 601 s, though the life is 600 s: time alone removes nothing, only the next
    // mail does.
    EXPECT_EQ(Send("GET", "/_dev/outbox?email=parent%40x.org").http, 200) << "gone before another mail";
    ASSERT_EQ(Api("POST", "users/get_confirmation_code", {{"email", "other@x.org"}}).Status(), 0);
    EXPECT_FALSE(server->LastCode("parent@x.org"));
    EXPECT_EQ(Send("GET", "/_dev/outbox?email=parent%40x.org").http, 404);
    EXPECT_TRUE(server->LastCode("other@x.org"));
}

// Follows the code to the new address and checks that the old one got none. "%40" is the "@" in
// the query.
TEST_F(DevServerTest, ChangingTheEmailTakesTheCodeMailedToTheNewAddress)
{
    DevServerOptions options;
    options.api.fixedCode = "123456";
    StartServer(options);
    std::string token = Register("parent@x.org");
    ASSERT_EQ(Api("POST", "users/change_email/request", {{"password", "secret1"}, {"newEmail", "New@x.org"}}, token).Status(), 0);
    Reply outbox = Send("GET", "/_dev/outbox?email=new%40x.org");
    ASSERT_EQ(outbox.http, 200);
    EXPECT_EQ(outbox.json["code"], "123456");
    EXPECT_EQ(Send("GET", "/_dev/outbox?email=parent%40x.org").http, 404);
    // Sent with an empty body, which the call must accept because it takes the address from the
    // pending request.
    ASSERT_EQ(Send("POST", "/v1.2/users/change_email/retry_request", "", {{"Authorization", "Bearer " + token}}).Status(), 0);
    ASSERT_EQ(Api("POST", "users/change_email/confirm", {{"confirmationCode", "123456"}}, token).Status(), 0);
    // The first confirmation removed the code, so the same one is now unknown.
    EXPECT_EQ(Api("POST", "users/change_email/confirm", {{"confirmationCode", "123456"}}, token).Status(), 4043);
    // The address is kept as it was typed, capital included, while sign-in finds it in any case.
    // The old address no longer leads to the account.
    EXPECT_EQ(SignIn("new@x.org", "secret1", "d1").Data()["email"], "New@x.org");
    EXPECT_EQ(SignIn("parent@x.org", "secret1", "d1").Status(), 4011);
}

// A pending change reserves nothing: another client can register the address in between, here in
// other letter case. The code is right, yet the confirmation is refused with 4091.
TEST_F(DevServerTest, TheChangedAddressCanBeTakenMeanwhile)
{
    std::string token = Register("parent@x.org");
    ASSERT_EQ(Api("POST", "users/change_email/request", {{"password", "secret1"}, {"newEmail", "new@x.org"}}, token).Status(), 0);
    Register("NEW@x.org", "secret1", "d5");
    Json confirm = {{"confirmationCode", *server->LastCode("new@x.org")}};
    EXPECT_EQ(Api("POST", "users/change_email/confirm", confirm, token).Status(), 4091);
}

// The two settings treat a missing member differently: the newsletter keeps its stored value, push
// turns false. Each is left out once to show this.
TEST_F(DevServerTest, SettingsKeepTheNewsletterButPushOnlyWhenTheBodySaysTrue)
{
    std::string token = Register("parent@x.org");
    ASSERT_EQ(Api("PUT", "users/settings", {{"emailNewsletterEnabled", true}, {"pushNotificationsEnabled", true}}, token)
                  .Status(),
              0);
    ASSERT_EQ(Api("PUT", "users/settings", {{"pushNotificationsEnabled", true}}, token).Status(), 0);
    EXPECT_EQ(SignIn("parent@x.org", "secret1", "d1").Data()["settings"],
        Json({{"emailNewsletterEnabled", true}, {"pushNotificationsEnabled", true}}))
        << "a body without the newsletter keeps it";
    // Each sign-in on d1 replaces the token, so the one from the registration is already dead and
    // a current one is needed for the next call.
    token = SignIn("parent@x.org", "secret1", "d1").Data()["token"].get<std::string>();
    // The client leaves push out when it is false.
    ASSERT_EQ(Api("PUT", "users/settings", {{"emailNewsletterEnabled", false}}, token).Status(), 0);
    EXPECT_EQ(SignIn("parent@x.org", "secret1", "d1").Data()["settings"],
        Json({{"emailNewsletterEnabled", false}, {"pushNotificationsEnabled", false}}));
    ASSERT_EQ(Api("PUT", "users/settings", {{"emailNewsletterEnabled", false}}, token).Status(), 4010); // replaced token
}

// Registering the same address again proves that it was freed, and the empty profile list that the
// new account inherits nothing from the old one.
TEST_F(DevServerTest, DeletingTheAccountRemovesEverything)
{
    std::string token = Register("parent@x.org");
    CreateProfile(token);
    ASSERT_EQ(Api("POST", "users/delete", {{"password", "secret1"}}, token).Status(), 0);
    EXPECT_EQ(Api("GET", "profiles", nullptr, token).Status(), 4010);
    EXPECT_EQ(SignIn("parent@x.org", "secret1", "d1").Status(), 4011);
    std::string again = Register("parent@x.org");
    EXPECT_EQ(Api("GET", "profiles", nullptr, again).Data(), Json::array());
}

// The log has two views: Requests() gives the entries as they came in, secrets included, while the
// one served over HTTP masks passwords and tokens.
TEST_F(DevServerTest, TheRequestLogKeepsRawPathsAndMasksSecretsOverHttp)
{
    std::string token = Register("parent@x.org");
    // The encoded slashes must reach the log as sent; decoded, the path would read "x/../y" and
    // name something else.
    Send("DELETE", "/v1.2/profiles/x%2F..%2Fy", "", {{"Authorization", "Bearer " + token}});
    Send("GET", "/v1.2/devices", "", {{"Authorization", "Bearer "}});
    std::vector<LoggedRequest> raw = server->Requests();
    ASSERT_EQ(raw.size(), 3u);
    EXPECT_EQ(raw[1].target, "/v1.2/profiles/x%2F..%2Fy");
    EXPECT_NE(raw[0].body.find("secret1"), std::string::npos);

    Reply log = Send("GET", "/_dev/requests");
    ASSERT_EQ(log.http, 200);
    // Still three entries: reading the log does not add one of its own.
    ASSERT_EQ(log.json.size(), 3u);
    EXPECT_EQ(log.body.find("secret1"), std::string::npos);
    EXPECT_EQ(log.body.find(token), std::string::npos);
    // The body is logged as a string that holds JSON, so it has to be parsed a second time to
    // reach the password.
    EXPECT_EQ(Json::parse(log.json[0]["body"].get<std::string>())["password"], "-Stripped-");
    EXPECT_EQ(log.json[1]["headers"]["Authorization"], "Bearer -Stripped-");
    EXPECT_EQ(log.json[1]["method"], "DELETE");
    EXPECT_EQ(log.json[2]["headers"]["Authorization"], "Bearer"); // the server's HTTP layer trims the blank
    EXPECT_EQ(Send("DELETE", "/_dev/requests").http, 200);
    EXPECT_TRUE(server->Requests().empty());
}

// Quotes and SQL words in an address or a password must be taken as plain characters. The last two
// sign-ins would get in only if such text became part of a query's condition; as data they are
// just a wrong password and an unknown address.
TEST_F(DevServerTest, QuotesInAnAddressAreData)
{
    Register("a'--@x.org", "secret1");
    EXPECT_EQ(SignIn("a'--@x.org", "secret1", "d2").Status(), 0);
    EXPECT_EQ(SignIn("a'--@x.org", "' OR '1'='1", "d2").Status(), 4011);
    EXPECT_EQ(SignIn("' OR email LIKE '%", "secret1", "d2").Status(), 4011);
}

// The bytes FF and FE do not occur in UTF-8, and C3 opens a sequence that is not finished here.
// The log is served as JSON, which has to be valid text, so it must cope with both in a body and
// in a header.
TEST_F(DevServerTest, TheRequestLogShowsBytesThatAreNoText)
{
    Send("POST", "/v1.2/users/login", std::string("\xff\xfe{", 3), {{"X-Note", "\xc3"}});
    Reply log = Send("GET", "/_dev/requests");
    ASSERT_EQ(log.http, 200) << log.body;
    EXPECT_EQ(log.json.size(), 1u);
}

// Comparing whole lines shows that neither password nor address gets in. The refused sign-in also
// has HTTP 200, as the outcome stands in the status of the answer's body.
TEST_F(DevServerTest, TheServerLogShowsMethodPathAndStatusOnly)
{
    ServerLog log;
    DevServerOptions options;
    options.log = log.Sink();
    StartServer(options);
    Register("parent@x.org", "hidden-password");
    SignIn("parent@x.org", "wrong-password", "d1");
    // Stopped before the lines are read, and before the local log goes out of scope while the
    // fixture still holds the server that writes to it.
    server->Stop();
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "POST /v1.2/users/create 200 status 0");
    EXPECT_EQ(lines[1], "POST /v1.2/users/login 200 status 4011");
}

} // namespace
} // namespace velmora::devserver::test
