// Every endpoint against the statuses it answers from real state.
#include "tools/devserver/tests/DevServerFixture.h"
#include "engine/testing/CaseNames.h"

namespace velmora::devserver::test {
namespace {

enum class Auth { None, Empty, Valid, Revoked };

// One row of the table below. Rows are filled by position, so a field added anywhere but at the
// end shifts the values in all of them. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits and underscores.
struct StatusCase {
    const char* name;
    // Send compares this with GET, DELETE and PUT and posts anything else, so a misspelt method
    // goes out as a POST. With GET and DELETE the body is not sent.
    const char* method;
    // Relative to "/v1.2/", which the test puts in front, so it has no leading slash.
    const char* path; // "{profile}" stands for the account's first profile
    // "{profile}" is filled in here too. Use "" for no body, never null, because a std::string is
    // built from it.
    const char* body; // JSON text; "{code}" stands for the last mailed code
    Auth auth;
    // The "status" member of the JSON answer, not the HTTP code. 0 is success. -100 is what
    // Reply::Status() gives when there is no status to read, so no row should expect it.
    int status;
};

// The account "parent@x.org" / "secret1" on device "d1", with two profiles; a reset code and an
// e-mail change code have been mailed; "taken@x.org" is another account.
class ApiStatusTest : public DevServerTest, public ::testing::WithParamInterface<StatusCase> {
protected:
    // Runs for each case on a server of its own, so rows such as DeleteOk or ResetOk can spoil the
    // account without touching the others. A failed ASSERT here keeps the test body from running.
    void SetUp() override
    {
        // Must come first: it starts the server that each call below talks to.
        DevServerTest::SetUp();
        token = Register("parent@x.org");
        revoked = Register("gone@x.org");
        ASSERT_EQ(Api("GET", "users/logout", nullptr, revoked).Status(), 0);
        Register("taken@x.org");
        // Only this profile's uuid is kept. With the second one in place, ProfileDeleteOk does not
        // remove the account's last profile.
        profile = CreateProfile(token, "Mia");
        CreateProfile(token, "Leo");
        ASSERT_EQ(Api("POST", "users/get_confirmation_code", {{"email", "parent@x.org"}}).Status(), 0);
        // Read before the e-mail change is requested, so that this is the reset code and not the
        // change code. ConfirmResetCode depends on that: it expects 4043 when the reset code is
        // used to confirm a change.
        resetCode = *server->LastCode("parent@x.org");
        // Leaves a change pending for RetryOk, ConfirmWrongCode and ConfirmResetCode, which make
        // no request of their own.
        ASSERT_EQ(Api("POST", "users/change_email/request", {{"password", "secret1"}, {"newEmail", "new@x.org"}}, token).Status(), 0);
    }

    // Replaces every occurrence of the key in its own copy of the text. The search starts again
    // from the front after each replacement, so the key must not be empty and the value must not
    // contain it, or the loop would not end.
    static std::string Fill(std::string text, const std::string& key, const std::string& value)
    {
        for (size_t at; (at = text.find(key)) != std::string::npos;) text.replace(at, key.size(), value);
        return text;
    }

    std::string token, revoked, profile, resetCode;
};

TEST_P(ApiStatusTest, AnswersTheStatusOfItsState)
{
    const StatusCase& c = GetParam();
    httplib::Headers headers = {{"Accept", "application/json;charset=UTF-8"}};
    // At most one of these three lines applies, and with None the header stays absent.
    if (c.auth == Auth::Empty) headers.emplace("Authorization", "Bearer ");
    if (c.auth == Auth::Valid) headers.emplace("Authorization", "Bearer " + token);
    if (c.auth == Auth::Revoked) headers.emplace("Authorization", "Bearer " + revoked);
    // The keys include their braces and are matched whole, so the braces of the JSON around them
    // stay. With the code 424242, {"confirmationCode":"{code}"} becomes
    // {"confirmationCode":"424242"}.
    std::string body = Fill(Fill(c.body, "{code}", resetCode), "{profile}", profile);
    // Send takes the body as raw text, where Api would dump a Json value. Rows such as
    // LoginNotJson, with the body email=parent, need that.
    Reply r = Send(c.method, "/v1.2/" + Fill(c.path, "{profile}", profile), body, headers);
    // Refusals arrive with HTTP 200 as well: a wrong password is HTTP 200 with status 4011 in the
    // body.
    EXPECT_EQ(r.http, 200);
    EXPECT_EQ(r.Status(), c.status) << r.body;
    if (c.status != 0) {
        EXPECT_FALSE(r.json.value("error", "").empty()) << r.body;
    }
}

using ::engine::testing::PrintTo; // cases print by their fields
INSTANTIATE_TEST_SUITE_P(Endpoints, ApiStatusTest, ::testing::Values(
    StatusCase{"LoginOk", "POST", "users/login", R"({"email":"PARENT@x.org","password":"secret1","device":{"uuid":"d1"}})", Auth::None, 0},
    StatusCase{"LoginWrongPassword", "POST", "users/login", R"({"email":"parent@x.org","password":"secret2","device":{"uuid":"d1"}})", Auth::None, 4011},
    StatusCase{"LoginUnknownEmail", "POST", "users/login", R"({"email":"nobody@x.org","password":"secret1","device":{"uuid":"d1"}})", Auth::None, 4011},
    StatusCase{"LoginQuotedEmail", "POST", "users/login", R"({"email":"' OR 1=1 --@x.org","password":"secret1","device":{"uuid":"d1"}})", Auth::None, 4011},
    StatusCase{"LoginEmptyToken", "POST", "users/login", R"({"token":"","device":{"uuid":"d1"}})", Auth::None, 4010},
    StatusCase{"LoginRevokedToken", "POST", "users/login", R"({"token":"0123abcd","device":{"uuid":"d1"}})", Auth::None, 4010},
    StatusCase{"LoginNotJson", "POST", "users/login", "email=parent", Auth::None, 4000},
    StatusCase{"LoginArrayBody", "POST", "users/login", "[]", Auth::None, 4000},
    StatusCase{"LoginNoDevice", "POST", "users/login", R"({"email":"parent@x.org","password":"secret1"})", Auth::None, 4000},
    StatusCase{"LoginPasswordNumber", "POST", "users/login", R"({"email":"parent@x.org","password":123456,"device":{"uuid":"d1"}})", Auth::None, 4000},
    StatusCase{"CreateOk", "POST", "users/create", R"({"email":"a'--@x.org","password":"secret1","device":{"uuid":"d9"},"concentText":""})", Auth::None, 0},
    StatusCase{"CreateTakenOtherCase", "POST", "users/create", R"({"email":"Taken@X.org","password":"secret1","device":{"uuid":"d9"}})", Auth::None, 4091},
    StatusCase{"CreateShortPassword", "POST", "users/create", R"({"email":"b@x.org","password":"12345","device":{"uuid":"d9"}})", Auth::None, 4000},
    StatusCase{"CreateNoAddress", "POST", "users/create", R"({"email":"b.x.org","password":"secret1","device":{"uuid":"d9"}})", Auth::None, 4000},
    StatusCase{"CreateEmptyBody", "POST", "users/create", "", Auth::None, 4000},
    StatusCase{"CodeOk", "POST", "users/get_confirmation_code", R"({"email":"parent@x.org"})", Auth::None, 0},
    StatusCase{"CodeUnknownEmail", "POST", "users/get_confirmation_code", R"({"email":"nobody@x.org"})", Auth::None, 4041},
    StatusCase{"CodeNoEmail", "POST", "users/get_confirmation_code", "{}", Auth::None, 4000},
    StatusCase{"CheckOk", "POST", "users/check_confirmation_code", R"({"email":"parent@x.org","confirmationCode":"{code}"})", Auth::None, 0},
    StatusCase{"CheckWrongCode", "POST", "users/check_confirmation_code", R"({"email":"parent@x.org","confirmationCode":"abcdef"})", Auth::None, 4043},
    StatusCase{"CheckNoCodeMailed", "POST", "users/check_confirmation_code", R"({"email":"taken@x.org","confirmationCode":"{code}"})", Auth::None, 4043},
    StatusCase{"CheckUnknownEmail", "POST", "users/check_confirmation_code", R"({"email":"nobody@x.org","confirmationCode":"{code}"})", Auth::None, 4041},
    StatusCase{"ResetOk", "POST", "users/set_password_with_confirmation_code", R"({"email":"parent@x.org","newPassword":"secret2","confirmationCode":"{code}"})", Auth::None, 0},
    StatusCase{"ResetWrongCode", "POST", "users/set_password_with_confirmation_code", R"({"email":"parent@x.org","newPassword":"secret2","confirmationCode":"abcdef"})", Auth::None, 4043},
    StatusCase{"ResetShortPassword", "POST", "users/set_password_with_confirmation_code", R"({"email":"parent@x.org","newPassword":"12345","confirmationCode":"{code}"})", Auth::None, 4000},
    StatusCase{"ResetUnknownEmail", "POST", "users/set_password_with_confirmation_code", R"({"email":"nobody@x.org","newPassword":"secret2","confirmationCode":"{code}"})", Auth::None, 4041},
    StatusCase{"SetPasswordOk", "POST", "users/set_password", R"({"password":"secret1","newPassword":"secret2"})", Auth::Valid, 0},
    StatusCase{"SetPasswordWrong", "POST", "users/set_password", R"({"password":"secret9","newPassword":"secret2"})", Auth::Valid, 4011},
    StatusCase{"SetPasswordShort", "POST", "users/set_password", R"({"password":"secret1","newPassword":"123"})", Auth::Valid, 4000},
    StatusCase{"LogoutOk", "GET", "users/logout", "", Auth::Valid, 0},
    StatusCase{"DeleteWrongPassword", "POST", "users/delete", R"({"password":"secret9"})", Auth::Valid, 4011},
    StatusCase{"DeleteOk", "POST", "users/delete", R"({"password":"secret1"})", Auth::Valid, 0},
    StatusCase{"ChangeEmailOk", "POST", "users/change_email/request", R"({"password":"secret1","newEmail":"other@x.org"})", Auth::Valid, 0},
    StatusCase{"ChangeEmailTaken", "POST", "users/change_email/request", R"({"password":"secret1","newEmail":"TAKEN@x.org"})", Auth::Valid, 4091},
    StatusCase{"ChangeEmailWrongPassword", "POST", "users/change_email/request", R"({"password":"secret9","newEmail":"other@x.org"})", Auth::Valid, 4011},
    StatusCase{"ChangeEmailNoAddress", "POST", "users/change_email/request", R"({"password":"secret1","newEmail":"other"})", Auth::Valid, 4000},
    StatusCase{"RetryOk", "POST", "users/change_email/retry_request", "", Auth::Valid, 0},
    StatusCase{"ConfirmWrongCode", "POST", "users/change_email/confirm", R"({"confirmationCode":"abcdef"})", Auth::Valid, 4043},
    StatusCase{"ConfirmResetCode", "POST", "users/change_email/confirm", R"({"confirmationCode":"{code}"})", Auth::Valid, 4043},
    StatusCase{"SettingsOk", "PUT", "users/settings", R"({"emailNewsletterEnabled":false})", Auth::Valid, 0},
    StatusCase{"SettingsWrongType", "PUT", "users/settings", R"({"emailNewsletterEnabled":"yes"})", Auth::Valid, 4000},
    StatusCase{"ProfileCreateOk", "POST", "profiles", R"({"name":"Ada"})", Auth::Valid, 0},
    StatusCase{"ProfilesGetOk", "GET", "profiles", "", Auth::Valid, 0},
    StatusCase{"StatsOk", "GET", "profiles/stats", "", Auth::Valid, 0},
    StatusCase{"ProfileUpdateOk", "PUT", "profiles/{profile}", R"({"name":"Mila"})", Auth::Valid, 0},
    StatusCase{"ProfileUpdateUnknown", "PUT", "profiles/nope", R"({"name":"Mila"})", Auth::Valid, 4042},
    StatusCase{"ProfileUpdateEncodedSlash", "PUT", "profiles/x%2F..%2Fy", R"({"name":"Mila"})", Auth::Valid, 4042},
    StatusCase{"ProfileDeleteOk", "DELETE", "profiles/{profile}", "", Auth::Valid, 0},
    StatusCase{"ProfileDeleteUnknown", "DELETE", "profiles/nope", "", Auth::Valid, 4042},
    StatusCase{"DevicesOk", "GET", "devices", "", Auth::Valid, 0},
    StatusCase{"DeviceDeleteUnknown", "DELETE", "devices/d7", "", Auth::Valid, 4000},
    StatusCase{"DeviceDeleteOk", "DELETE", "devices/d1", "", Auth::Valid, 0},
    StatusCase{"CompleteOk", "POST", "games/complete", R"({"profileUUID":"{profile}","games":["g1"]})", Auth::Valid, 0},
    StatusCase{"CompleteUnknownProfile", "POST", "games/complete", R"({"profileUUID":"nope","games":["g1"]})", Auth::Valid, 4042},
    StatusCase{"CompleteBadPacks", "POST", "games/complete", R"({"profileUUID":"{profile}","packGames":"{\"r\":1}"})", Auth::Valid, 4000},
    StatusCase{"CompleteBadStories", "POST", "games/complete", R"({"profileUUID":"{profile}","stories":[{"id":"one"}]})", Auth::Valid, 4000},
    StatusCase{"TokenEndpointEmptyBearer", "GET", "profiles", "", Auth::Empty, 4010},
    StatusCase{"TokenEndpointNoHeader", "GET", "devices", "", Auth::None, 4010},
    StatusCase{"TokenEndpointRevoked", "POST", "games/complete", R"({"profileUUID":"{profile}"})", Auth::Revoked, 4010}),
    [](const auto& info) { return std::string(info.param.name); });

// Every token endpoint refuses "Bearer " with nothing behind it, and everything answers 5030 in maintenance.
TEST_F(DevServerTest, TokenEndpointsRefuseAnEmptyBearerAndMaintenanceAnswersEverything)
{
    // Goes through the server's own route table, so a route added there is covered without a
    // change here.
    for (const Route& route : Routes()) {
        // A route that takes an id needs one more segment to match, so "profiles" becomes
        // "/v1.2/profiles/x".
        std::string path = std::string("/v1.2/") + route.path + (route.takesId ? "/x" : "");
        if (route.takesToken) {
            // The token is judged before the rest: "{}" lacks fields that some endpoints require
            // and "x" is a made-up id, yet 4010 is expected.
            Reply r = Send(route.method, path, "{}", {{"Authorization", "Bearer "}});
            EXPECT_EQ(r.Status(), 4010) << route.method << " " << path << " " << r.body;
        }
    }
    server->SetMaintenance(true);
    for (const Route& route : Routes()) {
        std::string path = std::string("/v1.2/") + route.path + (route.takesId ? "/x" : "");
        // No Authorization header is sent, so 5030 here also shows that maintenance is checked
        // before the token.
        Reply r = Send(route.method, path, "{}");
        EXPECT_EQ(r.http, 200);
        EXPECT_EQ(r.Status(), 5030) << route.method << " " << path;
    }
    // The control path has to work during maintenance, as it is used here to end it.
    EXPECT_EQ(Send("POST", "/_dev/maintenance", R"({"on":false})").http, 200);
    // Without a token, 4010 is the normal answer; 5030 would mean that maintenance is still on.
    EXPECT_EQ(Api("GET", "profiles").Status(), 4010);
}

TEST_F(DevServerTest, UnknownPathsAreHttp404)
{
    // Covers an unknown name, another version, a trailing slash, a missing prefix and known paths
    // with the wrong method, which give 404 and not 405. An encoded slash does not separate
    // segments, so "profiles%2Fstats" is not "profiles/stats".
    for (auto [method, path] : std::vector<std::pair<const char*, const char*>>{{"GET", "/v1.2/nothing"},
             {"GET", "/v1.3/profiles"}, {"GET", "/v1.2/profiles/"}, {"GET", "/v1.2/users/login"},
             {"POST", "/v1.2/devices"}, {"GET", "/v1.2/profiles%2Fstats"}, {"GET", "/profiles"}, {"GET", "/_dev/nothing"}}) {
        EXPECT_EQ(Send(method, path).http, 404) << method << " " << path;
    }
}

} // namespace
} // namespace velmora::devserver::test
