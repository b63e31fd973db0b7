// Every endpoint against the devserver: each fault of the transport or of the answer gives a
// failed result without an envelope; a refused status gives the envelope with its status.
#include "shell/rest/tests/RestTest.h"

#include "shell/accounts/ErrorCodes.h"


using namespace Velmora;
using namespace Velmora::Rest;
using namespace Velmora::Rest::test;
using velmora::devserver::Fault;
using velmora::devserver::FaultKind;

namespace {

// The common form of both result kinds, so one loop can check endpoints with different payloads.
// Status 0 with an empty error can also mean that there was no envelope, so `envelope` has to be
// read with them.
struct Outcome {
    bool success = false;
    bool envelope = false;
    int status = 0;
    std::string error;
};

// Takes the task by value, so the coroutine frame owns it while it is suspended.
template <class T>
engine::Task<Outcome> OutcomeOf(engine::Task<ApiResult<T>> task)
{
    ApiResult<T> r = co_await task;
    co_return Outcome{r.success, r.response.has_value(), r.response ? r.response->status : 0,
                      r.response ? r.response->error.value_or("") : ""};
}

// For the sign-in calls, success is read from the presence of `loginData`. An envelope without it,
// as after an unreadable payload, counts as a failure that still has its status.
engine::Task<Outcome> OutcomeOf(engine::Task<LoginResult> task)
{
    LoginResult r = co_await task;
    co_return Outcome{r.loginData.has_value(), r.response.has_value(), r.response ? r.response->status : 0,
                      r.response ? r.response->error.value_or("") : ""};
}

// One row of the table the fault tests loop over. `method` and `path` tell the devserver which
// request to spoil, so they must match what `call` really sends; `operation` only labels a failed
// check.
struct Endpoint {
    const char* operation;
    const char* method;
    const char* path;
    bool signIn; // the sign-in triple: an unreadable payload keeps the envelope, status -1
    // A factory and not a task: a row is run once per fault or status, and each run needs a new
    // task.
    std::function<engine::Task<Outcome>()> call;
};

class EndpointTest : public RestTest {
protected:
    // Builds a row for each operation under test. The closures capture `this`, so the rows must
    // not outlive the fixture, and tests call Register() first so that an account with a token
    // exists.
    std::vector<Endpoint> Endpoints()
    {
        // Copied when the table is built: the two token sign-in rows keep sending this value,
        // whatever later happens to `account->token`. Without a token they would send "".
        std::string token = account->token.value_or("");
        return {
            {"LoginAsync", "POST", "users/login", true,
             [this] { return OutcomeOf(auth->LoginAsync("parent@example.org", "Secret-pass1", std::nullopt)); }},
            {"LoginWithTokenAsync", "POST", "users/login", true,
             [this, token] { return OutcomeOf(auth->LoginWithTokenAsync(token, std::nullopt, false)); }},
            {"CheckTokenAsync", "POST", "users/login", true,
             [this, token] { return OutcomeOf(auth->CheckTokenAsync(token, std::nullopt)); }},
            {"RegisterAsync", "POST", "users/create", false,
             [this] { return OutcomeOf(auth->RegisterAsync("other@example.org", "Secret-pass1")); }},
            {"GetConfirmationCode", "POST", "users/get_confirmation_code", false,
             [this] { return OutcomeOf(auth->GetConfirmationCode("parent@example.org")); }},
            {"CheckConfirmationCode", "POST", "users/check_confirmation_code", false,
             [this] { return OutcomeOf(auth->CheckConfirmationCode("parent@example.org", Code)); }},
            {"SetPasswordWithConfirmationCode", "POST", "users/set_password_with_confirmation_code", false,
             [this] { return OutcomeOf(auth->SetPasswordWithConfirmationCode("parent@example.org", "New-pass2", Code)); }},
            {"SetPassword", "POST", "users/set_password", false,
             [this] { return OutcomeOf(user->SetPassword("Secret-pass1", "New-pass2")); }},
            {"Logout", "GET", "users/logout", false, [this] { return OutcomeOf(user->Logout()); }},
            {"Delete", "POST", "users/delete", false, [this] { return OutcomeOf(user->Delete("Secret-pass1")); }},
            {"ChangeEmail", "POST", "users/change_email/request", false,
             [this] { return OutcomeOf(user->ChangeEmail("Secret-pass1", "new@example.org")); }},
            {"ChangeEmailRetry", "POST", "users/change_email/retry_request", false,
             [this] { return OutcomeOf(user->ChangeEmailRetry()); }},
            {"ChangeEmailConfirm", "POST", "users/change_email/confirm", false,
             [this] { return OutcomeOf(user->ChangeEmailConfirm(Code)); }},
            {"UpdateSettings", "PUT", "users/settings", false,
             [this] { return OutcomeOf(user->UpdateSettings(UserSettingsData{true, false})); }},
            {"CreateProfileAsync", "POST", "profiles", false,
             [this] { return OutcomeOf(profiles->CreateProfileAsync("Mia", "05/14/2019", "fox")); }},
            {"GetProfileAsync", "GET", "profiles", false, [this] { return OutcomeOf(profiles->GetProfileAsync()); }},
            {"GetStatsProfileAsync", "GET", "profiles/stats", false,
             [this] { return OutcomeOf(profiles->GetStatsProfileAsync()); }},
            {"UpdateProfileAsync", "PUT", "profiles", false,
             [this] { return OutcomeOf(profiles->UpdateProfileAsync("p1", "Mia", "05/14/2019", "fox")); }},
            {"DeleteProfileAsync", "DELETE", "profiles", false,
             [this] { return OutcomeOf(profiles->DeleteProfileAsync("p1")); }},
            {"GetDevices", "GET", "devices", false, [this] { return OutcomeOf(devices->GetDevices()); }},
            {"DeleteDevice", "DELETE", "devices", false, [this] { return OutcomeOf(devices->Delete("d9")); }},
            {"Complete", "POST", "games/complete", false, [this] {
                 // Filled inside the closure, so each run sends its own fresh record.
                 CompleteData data;
                 data.profileUUID = "p1";
                 data.games = std::vector<std::string>{"g1"};
                 return OutcomeOf(games->Complete(data));
             }},
        };
    }
};

// Runs 22 endpoints against 6 faults, 132 calls in all. The one exception to "no envelope" is a
// wrong shape on the three sign-in rows, where the envelope could be read and only its data could
// not.
TEST_F(EndpointTest, TransportAndAnswerFaultsGiveNoEnvelope)
{
    Register();
    struct Case {
        const char* name;
        FaultKind kind;
    };
    const Case cases[] = {{"HTTP 401", FaultKind::Http401}, {"HTTP 500", FaultKind::Http500}, {"empty body", FaultKind::Empty},
                          {"null", FaultKind::Null},        {"wrong shape", FaultKind::WrongShape}, {"stall", FaultKind::Stall}};
    for (const Endpoint& endpoint : Endpoints()) {
        for (const Case& c : cases) {
            Fault fault;
            fault.method = endpoint.method;
            fault.path = endpoint.path;
            fault.kind = c.kind;
            // The fault has to be in place before the call is made, since the server applies it to
            // a matching request.
            server->AddFault(fault);
            Outcome outcome = Await(endpoint.call());
            // One loop covers all the combinations, so the trace is what names the endpoint and
            // the fault when a check below fails.
            SCOPED_TRACE(std::string(endpoint.operation) + ", " + c.name);
            EXPECT_FALSE(outcome.success);
            if (endpoint.signIn && c.kind == FaultKind::WrongShape) {
                // The envelope was read before its data failed: it stays, marked by the client.
                EXPECT_TRUE(outcome.envelope);
                // The devserver was not asked for this status: -1 shows that the client replaced
                // the one it had read.
                EXPECT_EQ(outcome.status, -1);
                // What a parent may read; the parser's words stay in the log.
                EXPECT_EQ(outcome.error, "Unexpected error occurred");
                EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Error reading JSON at '"));
            } else {
                EXPECT_FALSE(outcome.envelope);
            }
            // Takes away whatever is left of this fault, so that it cannot reach the next case.
            server->ClearFaults();
        }
    }
}

// Here the answer is a readable envelope with a non-zero status, for 22 endpoints and 5 statuses,
// 110 calls. In Send this is the branch that keeps `response` and leaves `success` false, unlike
// the caught exception, which leaves both unset.
TEST_F(EndpointTest, RefusedStatusesReachTheCallerWithTheirEnvelope)
{
    Register();
    const int statuses[] = {ErrorCodes::CommonBadRequest, ErrorCodes::ApplicationUpgradeNeeded, ErrorCodes::Unauthorized,
                            ErrorCodes::ServerError, ErrorCodes::ServiceDownForMaintenance};
    for (const Endpoint& endpoint : Endpoints()) {
        for (int status : statuses) {
            Fault fault;
            fault.method = endpoint.method;
            fault.path = endpoint.path;
            fault.kind = FaultKind::Status;
            fault.status = status;
            fault.error = "refused";
            server->AddFault(fault);
            Outcome outcome = Await(endpoint.call());
            SCOPED_TRACE(std::string(endpoint.operation) + " " + std::to_string(status));
            EXPECT_FALSE(outcome.success);
            EXPECT_TRUE(outcome.envelope);
            // The status must arrive unchanged; a client-side -1 here would mean that the refused
            // envelope was treated as unreadable.
            EXPECT_EQ(outcome.status, status);
        }
    }
    // A refused sign-out changed nothing.
    EXPECT_TRUE(account->IsLoggedIn());
    // Logout and Delete are among the refused rows, so the account's own state and the stored
    // token are both checked after the loop.
    EXPECT_FALSE(StoredToken().empty());
}

// Checks the raw requests the devserver received. The order matters: the calls that need a token
// come first, then the token is dropped for the empty-bearer case, and the last call is one that
// never uses it.
TEST_F(EndpointTest, HeadersOnTheWire)
{
    Register();
    // A body-less GET, DELETE and the body-less POST carry Accept and Authorization only.
    for (auto call : std::vector<std::function<engine::Task<Outcome>()>>{
             [this] { return OutcomeOf(profiles->GetProfileAsync()); },
             [this] { return OutcomeOf(profiles->DeleteProfileAsync("nobody")); },
             [this] { return OutcomeOf(user->ChangeEmailRetry()); }}) {
        // Emptied before each call, so LastRequest() cannot return an earlier request.
        server->ClearRequests();
        // The outcome is ignored: deleting "nobody" may well be refused, and only the request sent
        // is of interest.
        Await(call());
        auto request = LastRequest();
        SCOPED_TRACE(request.method + " " + request.target);
        EXPECT_EQ(Header(request, "Accept"), std::optional<std::string>("application/json;charset=UTF-8"));
        // nullopt means that the header is absent, not that it is empty.
        EXPECT_EQ(Header(request, "Content-Type"), std::nullopt);
        EXPECT_TRUE(request.body.empty());
        // Dereferences the token, which relies on Register() having left one in the account.
        EXPECT_EQ(Header(request, "Authorization"), "Bearer " + *account->token);
    }
    // With a body: both JSON headers, the body indented.
    server->ClearRequests();
    Await(profiles->CreateProfileAsync("Leo", "01/02/2020", "owl"));
    auto request = LastRequest();
    EXPECT_EQ(Header(request, "Content-Type"), std::optional<std::string>("application/json;charset=UTF-8"));
    // The whole text is compared, so member order, the two-space indent and the space after each
    // colon are all fixed by this check.
    EXPECT_EQ(request.body, "{\n  \"name\": \"Leo\",\n  \"birthdate\": \"01/02/2020\",\n  \"avatar\": \"owl\"\n}");
    // No token stored: "Bearer " with nothing behind it, and the server's refusal.
    account->token.reset();
    server->ClearRequests();
    // TokenCall turns the missing token into "", so the request is still sent and the refusal
    // comes from the server with an envelope.
    Outcome outcome = Await(OutcomeOf(profiles->GetProfileAsync()));
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.status, ErrorCodes::Unauthorized);
    auto bare = Header(LastRequest(), "Authorization");
    // An ASSERT, since the next check dereferences the value.
    ASSERT_TRUE(bare.has_value());
    // Both forms pass because whitespace at the end of an HTTP header value is not part of the
    // value and a parser may drop it.
    EXPECT_TRUE(*bare == "Bearer " || *bare == "Bearer") << *bare;
    // The sign-in endpoints carry no Authorization at all.
    server->ClearRequests();
    Await(auth->GetConfirmationCode("parent@example.org"));
    EXPECT_EQ(Header(LastRequest(), "Authorization"), std::nullopt);
}

// The version "1.2/" makes the base address end in a slash, the case in which JoinUrl adds none. A
// second slash would show in the target as "/v1.2//users/...".
TEST_F(EndpointTest, ABaseAddressEndingInASlashGivesOneSlash)
{
    settings->_apiUrlProd = server->BaseUrl();
    settings->_versionApiProd = "1.2/";
    server->ClearRequests();
    Outcome outcome = Await(OutcomeOf(auth->GetConfirmationCode("nobody@example.org")));
    // No account is registered in this test, so this status also shows that the request reached
    // the endpoint and was not lost to a wrong path.
    EXPECT_EQ(outcome.status, ErrorCodes::EmailNotFound);
    EXPECT_EQ(LastRequest().target, "/v1.2/users/get_confirmation_code");
}

// Ids holding path and query characters must stay one segment, so that the server looks up an
// unknown id instead of receiving a different path.
TEST_F(EndpointTest, IdsArriveAsOneSegment)
{
    Register();
    server->ClearRequests();
    auto deleted = Await(profiles->DeleteProfileAsync("a/../b?c#d"));
    EXPECT_FALSE(deleted.success);
    // An ASSERT, because the envelope is dereferenced next.
    ASSERT_TRUE(deleted.response);
    EXPECT_EQ(deleted.response->status, ErrorCodes::ProfileNotFound);
    // "/" becomes %2F, "?" becomes %3F and "#" becomes %23. The ".." stays as it is, because the
    // segment does not consist of dots alone.
    EXPECT_EQ(LastRequest().target, "/v1.2/profiles/a%2F..%2Fb%3Fc%23d");
    auto updated = Await(profiles->UpdateProfileAsync("..", "Mia", "05/14/2019", "fox"));
    ASSERT_TRUE(updated.response);
    EXPECT_EQ(updated.response->status, ErrorCodes::ProfileNotFound);
    // A segment of dots alone is encoded whole; left as "..", it could be resolved away and the
    // request would go to "/v1.2/".
    EXPECT_EQ(LastRequest().target, "/v1.2/profiles/%2E%2E");
    Await(devices->Delete("x y/z"));
    // A space becomes %20 and not "+", which in a path would stand for a plus sign.
    EXPECT_EQ(LastRequest().target, "/v1.2/devices/x%20y%2Fz");
}

// Covers a call made while no request context exists. The caller gets an ordinary failed result
// instead of an exception, and the cause is found only in the error log.
TEST_F(EndpointTest, ARequestBeforeTheContextFailsWithoutEnvelope)
{
    // Removes the current context before the call, so that the request cannot be sent.
    Httx::Context::SetInstance(nullptr);
    auto result = Await(auth->GetConfirmationCode("parent@example.org"));
    EXPECT_FALSE(result.success);
    EXPECT_FALSE(result.response);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "request context is not set"));
}

} // namespace
