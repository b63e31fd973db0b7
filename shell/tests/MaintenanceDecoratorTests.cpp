/*
 * Checks that five service decorators either forward a call to the service they wrap or answer it
 * themselves with a maintenance status. Fakes stand in for the wrapped services and count calls by
 * operation name, so a test can tell a forwarded call from one that was answered early. The
 * fixture builds each decorator over its fake, one switch common to all five, and a config of
 * per-operation flags. A table pairs each operation with its flag, and several tests loop over
 * that table, changing the switch or a flag between calls and comparing the outcome with the
 * fakes' counts.
 */
#include "shell/debug/ApiAuthorizationService_MM.h"
#include "shell/debug/ApiDevicesService_MM.h"
#include "shell/debug/ApiGamesService_MM.h"
#include "shell/debug/ApiProfileService_MM.h"
#include "shell/debug/ApiUserService_MM.h"

#include "engine/testing/EngineTest.h"

#include <functional>
#include <map>

using namespace Velmora;
using namespace Velmora::Debugging;

namespace {

// The real services' stand-ins: every call is counted and answered with status 0.
struct Calls {
    // Keyed by operation name. A name seen for the first time starts at 0, because operator[]
    // inserts a zero, so the fakes need no setup.
    std::map<std::string, int> count;
    // Sums over all names, so two calls to one operation and one to another give 3.
    int Total() const
    {
        int n = 0;
        for (auto& [_, c] : count) n += c;
        return n;
    }
};

// Callers have to name T explicitly: a default argument takes no part in deduction, and a literal
// such as "sent" would otherwise deduce a character pointer instead of std::string.
template <class T>
engine::Task<ApiResult<T>> Ok(Calls& calls, const char* op, T data = {})
{
    // Counted when the method is called, not when the task's result is read, so even a call whose
    // result is ignored shows up in the totals.
    ++calls.count[op];
    GenericResponse<T> response;
    // Data is set even when the caller passes none, in which case it is a default T. This keeps a
    // forwarded answer distinct from the maintenance answer, whose data is empty.
    response.data = std::move(data);
    return engine::FromResult(ApiResult<T>{true, response});
}

struct FakeAuth final : IApiAuthorizationService {
    Calls calls;
    // Written only by LoginAsync; it lets a test see that the decorator handed the email on.
    std::string lastEmail;
    // Shared by the three login methods, whose LoginResult differs from the ApiResult that Ok
    // builds. Status 0 is set explicitly because the LoginResult overload of IsMaintenance decides
    // by status, and loginData is filled so that a forwarded login differs from a maintenance one.
    engine::Task<LoginResult> Login(const char* op)
    {
        ++calls.count[op];
        LoginResult r;
        r.response = GenericResponse<JsonObject>{0, std::nullopt, JsonObject{"{}"}};
        r.loginData = GenericResponse<LoginRegisterResponse>{};
        return engine::FromResult(r);
    }
    engine::Task<LoginResult> LoginAsync(std::string email, std::string, DeviceIds) override
    {
        lastEmail = email;
        return Login("LoginAsync");
    }
    engine::Task<LoginResult> LoginWithTokenAsync(std::string, DeviceIds, bool) override
    {
        return Login("LoginWithTokenAsync");
    }
    engine::Task<LoginResult> CheckTokenAsync(std::string, DeviceIds) override { return Login("CheckTokenAsync"); }
    engine::Task<ApiResult<LoginRegisterResponse>> RegisterAsync(std::string, std::string) override
    {
        return Ok<LoginRegisterResponse>(calls, "RegisterAsync");
    }
    engine::Task<ApiResult<std::string>> GetConfirmationCode(std::string) override
    {
        return Ok<std::string>(calls, "GetConfirmationCode", "sent");
    }
    engine::Task<ApiResult<std::string>> CheckConfirmationCode(std::string, std::string) override
    {
        return Ok<std::string>(calls, "CheckConfirmationCode");
    }
    engine::Task<ApiResult<std::string>> SetPasswordWithConfirmationCode(std::string, std::string, std::string) override
    {
        return Ok<std::string>(calls, "SetPasswordWithConfirmationCode");
    }
};

struct FakeDevices final : IApiDevicesService {
    // Each fake owns its counter, so Delete here and Delete in FakeUser are counted apart although
    // they share a name.
    Calls calls;
    engine::Task<ApiResult<std::vector<Device>>> GetDevices() override
    {
        // One default device rather than an empty list, so a test can recognise the result by its
        // size of 1.
        return Ok<std::vector<Device>>(calls, "GetDevices", {Device{}});
    }
    engine::Task<ApiResult<std::string>> Delete(std::string) override { return Ok<std::string>(calls, "Delete"); }
};

struct FakeGames final : IApiGamesService {
    Calls calls;
    engine::Task<ApiResult<std::string>> Complete(CompleteData) override { return Ok<std::string>(calls, "Complete"); }
};

struct FakeProfiles final : IApiProfileService {
    Calls calls;
    engine::Task<ApiResult<Profile>> CreateProfileAsync(std::string, std::string, std::string) override
    {
        return Ok<Profile>(calls, "CreateProfileAsync");
    }
    engine::Task<ApiResult<Profile>> UpdateProfileAsync(std::string, std::string, std::string, std::string) override
    {
        return Ok<Profile>(calls, "UpdateProfileAsync");
    }
    engine::Task<ApiResult<std::vector<Profile>>> DeleteProfileAsync(std::string) override
    {
        return Ok<std::vector<Profile>>(calls, "DeleteProfileAsync");
    }
    engine::Task<ApiResult<ProfileStats>> GetStatsProfileAsync() override
    {
        return Ok<ProfileStats>(calls, "GetStatsProfileAsync");
    }
    engine::Task<ApiResult<std::vector<Profile>>> GetProfileAsync() override
    {
        return Ok<std::vector<Profile>>(calls, "GetProfileAsync");
    }
};

struct FakeUser final : IApiUserService {
    Calls calls;
    engine::Task<ApiResult<std::string>> SetPassword(std::string, std::string) override
    {
        return Ok<std::string>(calls, "SetPassword");
    }
    engine::Task<ApiResult<std::string>> Logout() override { return Ok<std::string>(calls, "Logout"); }
    engine::Task<ApiResult<DeleteUserResponse>> Delete(std::string) override
    {
        return Ok<DeleteUserResponse>(calls, "Delete");
    }
    engine::Task<ApiResult<ChangeEmailResponse>> ChangeEmail(std::string, std::string) override
    {
        return Ok<ChangeEmailResponse>(calls, "ChangeEmail");
    }
    engine::Task<ApiResult<std::string>> ChangeEmailRetry() override { return Ok<std::string>(calls, "ChangeEmailRetry"); }
    engine::Task<ApiResult<std::string>> ChangeEmailConfirm(std::string) override
    {
        return Ok<std::string>(calls, "ChangeEmailConfirm");
    }
    engine::Task<ApiResult<std::string>> UpdateSettings(UserSettingsData) override
    {
        return Ok<std::string>(calls, "UpdateSettings");
    }
};

// One wrapped operation: how to call it, and whether its result is the maintenance answer.
struct Operation {
    std::string name;
    // Runs the operation and writes the outcome to the out parameter. Callers preset it to the
    // value they do not expect, so a call that wrote nothing would fail the check.
    std::function<void(bool& failed)> call;
};

// The test framework constructs a new fixture for each test, so counts, flags and the switch start
// fresh and no test has to restore them for the next one.
class DecoratorTest : public engine::test::EngineTest {
protected:
    // The same object goes to all five decorators, so one change to it affects every operation in
    // the table.
    std::shared_ptr<ApiMaintenanceModeBase_Config> sharedSwitch = std::make_shared<ApiMaintenanceModeBase_Config>();

    std::shared_ptr<FakeAuth> auth = std::make_shared<FakeAuth>();
    std::shared_ptr<FakeDevices> devices = std::make_shared<FakeDevices>();
    std::shared_ptr<FakeGames> games = std::make_shared<FakeGames>();
    std::shared_ptr<FakeProfiles> profiles = std::make_shared<FakeProfiles>();
    std::shared_ptr<FakeUser> user = std::make_shared<FakeUser>();

    std::shared_ptr<ApiAuthorizationService_MM_Config> authConfig = std::make_shared<ApiAuthorizationService_MM_Config>();
    std::shared_ptr<ApiDevicesService_MM_Config> devicesConfig = std::make_shared<ApiDevicesService_MM_Config>();
    std::shared_ptr<ApiGamesService_MM_Config> gamesConfig = std::make_shared<ApiGamesService_MM_Config>();
    std::shared_ptr<ApiProfileService_MM_Config> profilesConfig = std::make_shared<ApiProfileService_MM_Config>();
    std::shared_ptr<ApiUserService_MM_Config> userConfig = std::make_shared<ApiUserService_MM_Config>();

    // Members are initialised in declaration order, so the decorators must stay below the fakes,
    // the switch and the configs; moved above them, they would be built from pointers that do not
    // exist yet.
    ApiAuthorizationService_MM authMM{auth, sharedSwitch, authConfig};
    ApiDevicesService_MM devicesMM{devices, sharedSwitch, devicesConfig};
    ApiGamesService_MM gamesMM{games, sharedSwitch, gamesConfig};
    ApiProfileService_MM profilesMM{profiles, sharedSwitch, profilesConfig};
    ApiUserService_MM userMM{user, sharedSwitch, userConfig};

    // Returns false for a successful result. Any failure returns true, but it must also be the
    // exact maintenance answer: a failure with status 500, say, returns true and still records a
    // test failure through the expectations. EXPECT is used because ASSERT needs a function that
    // returns void.
    template <class T>
    static bool IsMaintenance(const engine::Task<ApiResult<T>>& task)
    {
        auto& r = task.Result();
        if (r.success) return false;
        EXPECT_TRUE(r.response);
        EXPECT_EQ(r.response->status, 5030);
        EXPECT_FALSE(r.response->error);
        EXPECT_FALSE(r.response->data);
        return true;
    }
    static bool IsMaintenance(const engine::Task<LoginResult>& task)
    {
        auto& r = task.Result();
        // A login counts as forwarded when it has no response or has status 0. Any other status is
        // treated as a maintenance answer and then checked to be 5030 with neither login data nor
        // devices.
        if (!r.response || r.response->status == 0) return false;
        EXPECT_EQ(r.response->status, 5030);
        EXPECT_FALSE(r.loginData);
        EXPECT_FALSE(r.devices);
        return true;
    }

    // Every wrapped operation with the flag that fails it.
    std::vector<std::pair<Operation, bool*>> All()
    {
        // Wraps calls with different result types into one signature. The type of the returned
        // task selects the IsMaintenance overload, so login operations and ApiResult operations
        // can sit in the same table. The callable is captured by value because the inner lambda
        // outlives this one's parameters.
        auto op = [](std::string name, auto call) {
            return Operation{name, [call](bool& failed) { failed = IsMaintenance(call()); }};
        };
        // The flag pointers lead into the config objects the decorators were given, so writing
        // through one affects the next call. Pointers and lambdas are valid only while the fixture
        // lives. Pairs are written out by hand, as flag names do not always mirror the operation:
        // CreateProfileAsync goes with FailCreateProfile. A new wrapped operation needs a row
        // here, or the looping tests will not cover it. Two rows are named Delete, so rows are
        // told apart by position.
        return {
            {op("LoginAsync", [this] { return authMM.LoginAsync("a@b.c", "pw", std::nullopt); }), &authConfig->FailLoginAsync},
            {op("LoginWithTokenAsync", [this] { return authMM.LoginWithTokenAsync("t", std::nullopt, false); }),
             &authConfig->FailLoginWithTokenAsync},
            {op("CheckTokenAsync", [this] { return authMM.CheckTokenAsync("t", std::nullopt); }), &authConfig->FailCheckTokenAsync},
            {op("RegisterAsync", [this] { return authMM.RegisterAsync("a@b.c", "pw"); }), &authConfig->FailRegisterAsync},
            {op("GetConfirmationCode", [this] { return authMM.GetConfirmationCode("a@b.c"); }),
             &authConfig->FailGetConfirmationCode},
            {op("CheckConfirmationCode", [this] { return authMM.CheckConfirmationCode("a@b.c", "1234"); }),
             &authConfig->FailCheckConfirmationCode},
            {op("SetPasswordWithConfirmationCode",
                [this] { return authMM.SetPasswordWithConfirmationCode("a@b.c", "new", "1234"); }),
             &authConfig->FailSetPasswordWithConfirmationCode},
            {op("GetDevices", [this] { return devicesMM.GetDevices(); }), &devicesConfig->FailGetDevices},
            {op("Delete", [this] { return devicesMM.Delete("dev1"); }), &devicesConfig->FailDelete},
            {op("Complete", [this] { return gamesMM.Complete(CompleteData{}); }), &gamesConfig->FailComplete},
            {op("CreateProfileAsync", [this] { return profilesMM.CreateProfileAsync("Ann", "01/02/2020", "fox"); }),
             &profilesConfig->FailCreateProfile},
            {op("UpdateProfileAsync", [this] { return profilesMM.UpdateProfileAsync("u1", "Ann", "01/02/2020", "fox"); }),
             &profilesConfig->FailUpdateProfile},
            {op("DeleteProfileAsync", [this] { return profilesMM.DeleteProfileAsync("u1"); }), &profilesConfig->FailDeleteProfile},
            {op("GetStatsProfileAsync", [this] { return profilesMM.GetStatsProfileAsync(); }),
             &profilesConfig->FailGetStatsProfile},
            {op("GetProfileAsync", [this] { return profilesMM.GetProfileAsync(); }), &profilesConfig->FailGetProfile},
            {op("SetPassword", [this] { return userMM.SetPassword("old", "new"); }), &userConfig->FailSetPassword},
            {op("Logout", [this] { return userMM.Logout(); }), &userConfig->FailLogout},
            {op("Delete", [this] { return userMM.Delete("pw"); }), &userConfig->FailDelete},
            {op("ChangeEmail", [this] { return userMM.ChangeEmail("pw", "x@y.z"); }), &userConfig->FailChangeEmail},
            {op("ChangeEmailRetry", [this] { return userMM.ChangeEmailRetry(); }), &userConfig->FailChangeEmailRetry},
            {op("ChangeEmailConfirm", [this] { return userMM.ChangeEmailConfirm("9999"); }), &userConfig->FailChangeEmailConfirm},
            {op("UpdateSettings", [this] { return userMM.UpdateSettings(UserSettingsData{true, false}); }),
             &userConfig->FailUpdateSettings},
        };
    }
    // Total calls that got past the decorators, over all five fakes; 0 means every answer came
    // from the decorators themselves.
    int WrappedCalls() const
    {
        return auth->calls.Total() + devices->calls.Total() + games->calls.Total() + profiles->calls.Total() +
               user->calls.Total();
    }
};

TEST_F(DecoratorTest, WithEverythingOffEveryCallReachesTheRealService)
{
    auto ops = All();
    for (auto& [op, flag] : ops) {
        bool failed = true;
        op.call(failed);
        EXPECT_FALSE(failed) << op.name;
    }
    // One call per row, so the 22 rows give 22. This has to come before the extra GetDevices call
    // below, which raises the total to 23.
    EXPECT_EQ(WrappedCalls(), int(ops.size()));
    EXPECT_EQ(auth->lastEmail, "a@b.c") << "arguments pass through unchanged";
    auto devicesResult = devicesMM.GetDevices().Result();
    EXPECT_TRUE(devicesResult.success);
    EXPECT_EQ(devicesResult.response->data->size(), 1u) << "results come back unchanged";
    EXPECT_FALSE(log->Contains("<color=red>FAIL</color>"));
}

TEST_F(DecoratorTest, TheSharedSwitchAnswers5030WithoutARequest)
{
    sharedSwitch->SetForceMaintananceModeOn(true);
    // Result is copied into a local, since the task is a temporary that ends with this statement.
    auto login = authMM.LoginAsync("a@b.c", "pw", std::nullopt).Result();
    ASSERT_TRUE(login.response);
    EXPECT_EQ(login.response->status, 5030);
    EXPECT_FALSE(login.loginData);
    EXPECT_FALSE(login.devices);
    EXPECT_TRUE(log->Contains("<color=red>FAIL</color> LoginAsync"));

    auto ops = All();
    for (auto& [op, flag] : ops) {
        bool failed = false;
        op.call(failed);
        EXPECT_TRUE(failed) << op.name;
        EXPECT_TRUE(log->Contains("<color=red>FAIL</color> " + op.name)) << op.name;
    }
    // Covers the single login above as well as the loop. It must precede the Complete call below,
    // which is forwarded once the switch is off.
    EXPECT_EQ(WrappedCalls(), 0);

    sharedSwitch->SetForceMaintananceModeOn(false);
    // Uses the same decorator that failed a moment ago, so its success shows that the switch state
    // was not captured at construction.
    EXPECT_TRUE(gamesMM.Complete(CompleteData{}).Result().success) << "the switch is read at every call";
}

// Runs the full table once for each flag, 22 times 22 or 484 calls. With flag i set, only call i
// may fail, which catches both a flag that does nothing and one wired to a neighbouring operation.
TEST_F(DecoratorTest, EachFlagFailsOnlyItsOperation)
{
    auto ops = All();
    for (size_t i = 0; i < ops.size(); ++i) {
        *ops[i].second = true;
        // Compares positions, not names, so the two Delete rows are still checked against each
        // other.
        for (size_t j = 0; j < ops.size(); ++j) {
            bool failed = false;
            ops[j].first.call(failed);
            EXPECT_EQ(failed, i == j) << "flag of " << ops[i].first.name << ", call " << ops[j].first.name;
        }
        *ops[i].second = false;
    }
}

// FailCheckStatus has no row in the table; with it set, every listed operation must still be
// forwarded.
TEST_F(DecoratorTest, TheCheckStatusFlagChangesNothing)
{
    authConfig->FailCheckStatus = true;
    for (auto& [op, flag] : All()) {
        bool failed = true;
        op.call(failed);
        EXPECT_FALSE(failed) << op.name;
    }
}

TEST_F(DecoratorTest, TheSwitchRaisesItsEventOnlyOnAChange)
{
    std::vector<bool> raised;
    sharedSwitch->OnForceMaintananceModeOnChanged().Add([&](bool on) { raised.push_back(on); });
    // The switch starts off, so this call changes nothing and must stay silent. Of the four calls,
    // the second and the fourth change the value, which gives true, then false.
    sharedSwitch->SetForceMaintananceModeOn(false);
    sharedSwitch->SetForceMaintananceModeOn(true);
    sharedSwitch->SetForceMaintananceModeOn(true);
    sharedSwitch->SetForceMaintananceModeOn(false);
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

TEST_F(DecoratorTest, TheMaintenanceAnswerHasOnlyItsStatusSet)
{
    auto response = ApiMaintenanceModeBase::CreateResonse<Profile>();
    // Compared by name here, while the pair below is compared with the literal 5030 that the other
    // tests use.
    EXPECT_EQ(response.status, ErrorCodes::ServiceDownForMaintenance);
    EXPECT_FALSE(response.error);
    EXPECT_FALSE(response.data);
    auto pair = ApiMaintenanceModeBase::CreateResponseTuple<std::string>();
    // A false success is what makes IsMaintenance treat an ApiResult as failed.
    EXPECT_FALSE(pair.success);
    EXPECT_EQ(pair.response->status, 5030);
}

TEST_F(DecoratorTest, AWrappedServiceIsRequired)
{
    // The wrapped service is checked in the constructor, so a null one fails at once and not at
    // the first call.
    EXPECT_THROW(ApiGamesService_MM(nullptr, sharedSwitch, gamesConfig), std::invalid_argument);
    // The switch and the config are optional: null for either counts as off, and the call goes on
    // to the fake.
    ApiGamesService_MM noConfig(games, nullptr, nullptr);
    EXPECT_TRUE(noConfig.Complete(CompleteData{}).Result().success) << "no switch and no asset: nothing fails";
}

} // namespace
