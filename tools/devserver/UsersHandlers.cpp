// Sign-in, registration, password reset and the signed-in account.
#include "tools/devserver/Handlers.h"
#include "tools/devserver/Secrets.h"

namespace velmora::devserver {
namespace {

// CheckNewPassword spells this number out in the text it throws, so the two must change together.
constexpr size_t kMinPasswordLength = 6;
// The store and the attempt counters are asked by purpose and account uuid together, so a reset
// and a change of e-mail can be pending side by side.
const char* const kResetCode = "reset";
const char* const kEmailCode = "email";
const char* const kCodeSpent = "The code was tried too often: ask for a new one";

// Runs wherever a password is set, before it is hashed: "abcde" (5) throws, "abcdef" (6) passes.
// Login does not call it.
void CheckNewPassword(const std::string& password)
{
    if (password.size() < kMinPasswordLength) throw BadRequest("Password must contain at least 6 characters");
}

// The current password that a change of the signed-in account asks for.
bool GivesPassword(ApiContext& context, const Body& body, const AccountRow& account)
{
    return context.passwords.Verify(body.RequiredText("password"), account.passwordHash);
}

// "N seconds" until the time (Unix milliseconds), rounded up.
std::string WaitUntil(const ApiContext& context, int64_t untilMs)
{
    // Adding 999 before the division rounds up: 29001 ms left give 30000 / 1000 = 30, and 1 ms
    // gives 1, so the text does not say 0 while time is left. It needs a time still ahead.
    const int64_t seconds = (untilMs - context.nowMs + 999) / 1000;
    return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

void CheckEmail(const std::string& email)
{
    if (!IsEmailAddress(email)) throw BadRequest("Please enter a valid e-mail address");
}

// Signs the device in: a new token replaces the device's earlier one.
ApiAnswer SignIn(ApiContext& context, const AccountRow& account, DeviceRow device)
{
    device.lastActiveAt = context.nowMs;
    context.store.UpsertDevice(account.uuid, device);
    std::string token = NewToken();
    // The store gets only the token's SHA-256. The token itself goes out in the answer, and Login
    // hashes what a client sends to find the session again.
    context.store.ReplaceSession(account.uuid, device.uuid, Sha256Hex(token));
    return Success(LoginJson(account, token, context.store.Profiles(account.uuid)));
}

// Mails a new code in place of the last, unless the account was mailed its codes for the window.
std::optional<ApiAnswer> MailCode(ApiContext& context, const std::string& purpose, const AccountRow& account, const std::string& to,
    std::optional<std::string> newEmail = std::nullopt)
{
    // Counted per purpose and account, not per address: asking for several new addresses uses up
    // one allowance. With codeRequests at 3, counts of 0, 1 and 2 still mail and 3 is refused.
    const Attempts::CodeCounts counts = context.attempts.Codes(purpose, account.uuid, context.nowMs);
    if (counts.mailed >= context.settings.codeRequests)
        return Refuse(CommonBadRequest, "Too many codes were asked for: try again in " + WaitUntil(context, counts.windowEndsAt));
    std::string code = context.settings.fixedCode.empty() ? NewCode() : context.settings.fixedCode;
    context.attempts.CodeMailed(purpose, account.uuid, context.settings, context.nowMs);
    // Widened to 64 bits before the multiplication: codeTtlSeconds is an int, and from 2147484
    // seconds on the product would overflow it. The new address travels in the row, so that
    // ChangeEmailConfirm takes it from the store and not from the client.
    context.store.PutCode(purpose, account.uuid,
        CodeRow{Sha256Hex(code), context.nowMs + int64_t(context.settings.codeTtlSeconds) * 1000, std::move(newEmail)});
    // Mailed last: by the time the code can be read, its hash is already stored.
    context.mail(to, code);
    return std::nullopt;
}

// The code check shared by every call that takes a mailed code; none when the code holds.
std::optional<ApiAnswer> CheckCode(ApiContext& context, const char* purpose, const AccountRow& account, const std::string& code)
{
    // The order decides which refusal the client sees: no code, spent, wrong, expired. No row is
    // deleted here, so a code that holds can be checked again until SpendCode removes it.
    std::optional<CodeRow> row = context.store.Code(purpose, account.uuid);
    if (!row) return Refuse(ConfirmationCodeNotFound);
    // Past the account's wrong tries every code is refused, the right one too, until the window
    // ends; a code spent by them stays spent, and only a new one goes on.
    const int tries = context.settings.codeTries;
    Attempts::CodeCounts counts = context.attempts.Codes(purpose, account.uuid, context.nowMs);
    // Captures counts by reference: after WrongCode renews it below, the text tells the new state,
    // so the very try that reaches the limit already gives the wait.
    const auto spent = [&] { return std::string(kCodeSpent) + (counts.wrong >= tries ? " in " + WaitUntil(context, counts.windowEndsAt) : ""); };
    if (counts.wrong >= tries || context.attempts.SpentByTries(purpose, account.uuid, row->codeHash))
        return Refuse(ConfirmationCodeExpired, spent());
    if (code.empty() || Sha256Hex(code) != row->codeHash) {
        // With codeTries at 5, tries 1 to 4 return the plain refusal; the fifth brings
        // counts.wrong to 5, marks this code as spent and says so.
        counts = context.attempts.WrongCode(purpose, account.uuid, context.settings, context.nowMs);
        if (counts.wrong < tries) return Refuse(ConfirmationCodeNotFound);
        context.attempts.SpendByTries(purpose, account.uuid, row->codeHash);
        return Refuse(ConfirmationCodeNotFound, "The confirmation code is wrong. " + spent());
    }
    // Asked only after the code matched, so a wrong guess at an expired code is answered as wrong
    // and counted. At nowMs == expiresAt the code still holds.
    if (context.nowMs > row->expiresAt) return Refuse(ConfirmationCodeExpired);
    return std::nullopt;
}

// Deletes a code that was used; its tries go with it.
void SpendCode(ApiContext& context, const char* purpose, const AccountRow& account)
{
    // Callers run this after their change is stored, so a refusal or a throw on the way leaves the
    // code usable.
    context.store.DeleteCode(purpose, account.uuid);
    context.attempts.ForgetCodes(purpose, account.uuid);
}

} // namespace

// A token is tried first and decides alone: e-mail and password in the same body are then ignored,
// and neither the sign-in lock nor the device limit is asked. Without a token the request passes
// the lock, the password, the disconnections and the limit, in that order, before SignIn issues a
// new token.
ApiAnswer Login(ApiContext& context, const ApiRequest& request)
{
    Body body(request.body);
    const Json* deviceJson = body.Member("device");
    if (!deviceJson) throw BadRequest("\"device\" is required");
    DeviceRow device = ReadDevice(*deviceJson);
    std::vector<std::string> disconnect = body.TextList("deviceIdsToDisconnect");

    if (std::optional<std::string> token = body.Text("token")) {
        std::optional<SessionRow> session = context.store.SessionByTokenHash(Sha256Hex(*token));
        if (!session) return Refuse(Unauthorized);
        std::optional<AccountRow> account = context.store.AccountByUuid(session->accountUuid);
        if (!account) return Refuse(Unauthorized);
        // The token's own device is left out: its session would go with it, while the answer below
        // hands the same token back.
        for (const std::string& id : disconnect)
            if (id != session->deviceUuid) context.store.DeleteDevice(account->uuid, id);
        // The device's details are renewed only when the body describes the device the token
        // belongs to. Otherwise only that device's time moves, and the one in the body is not
        // added.
        if (device.uuid == session->deviceUuid) {
            device.lastActiveAt = context.nowMs;
            context.store.UpsertDevice(account->uuid, device);
        } else {
            context.store.TouchDevice(account->uuid, session->deviceUuid, context.nowMs);
        }
        return Success(LoginJson(*account, *token, context.store.Profiles(account->uuid)));
    }

    std::optional<std::string> email = body.Text("email");
    std::optional<std::string> password = body.Text("password");
    if (!email || !password) throw BadRequest("Give \"email\" and \"password\", or \"token\"");
    std::optional<AccountRow> account = context.store.AccountByEmail(*email);
    if (!account) return Refuse(InvalidCredential);
    // While an account's sign-ins are refused its password is not even tried, so guesses gain nothing.
    if (int64_t until = context.attempts.SignInLockedUntil(account->uuid); until > context.nowMs)
        return Refuse(CommonBadRequest, "Too many failed sign-ins: try again in " + WaitUntil(context, until));
    if (!context.passwords.Verify(*password, account->passwordHash)) {
        context.attempts.SignInFailed(account->uuid, context.settings, context.nowMs);
        return Refuse(InvalidCredential);
    }
    // A good password ends the run of failures even when the device limit refuses below.
    context.attempts.SignInSucceeded(account->uuid);
    // Slots are freed first, so that the chosen devices make room for this one.
    for (const std::string& id : disconnect) context.store.DeleteDevice(account->uuid, id);
    // A device the account already has takes no new slot and skips the limit. With a limit of 2
    // and devices d1 and d2, d2 gets in while d3 is refused with both rows as data, from which the
    // client can choose what to disconnect.
    if (!context.store.HasDevice(account->uuid, device.uuid)) {
        std::vector<DeviceRow> devices = context.store.Devices(account->uuid);
        if (static_cast<int>(devices.size()) >= context.settings.deviceLimit) {
            ApiAnswer answer = Refuse(DeviceLimitExceeded);
            answer.data = DevicesJson(devices);
            return answer;
        }
    }
    return SignIn(context, *account, device);
}

// A taken address is answered before the account limit, so a full server still gives
// EmailAlreadyInUse for it. SignIn runs without the device limit, because a new account has no
// devices yet.
ApiAnswer Create(ApiContext& context, const ApiRequest& request)
{
    Body body(request.body);
    std::string email = body.RequiredText("email");
    std::string password = body.RequiredText("password");
    const Json* deviceJson = body.Member("device");
    if (!deviceJson) throw BadRequest("\"device\" is required");
    DeviceRow device = ReadDevice(*deviceJson);
    CheckEmail(email);
    CheckNewPassword(password);
    if (context.store.EmailTaken(email)) return Refuse(EmailAlreadyInUse);
    if (context.store.AccountCount() >= context.settings.accountLimit)
        return Refuse(CommonBadRequest, "The server keeps " + std::to_string(context.settings.accountLimit) + " accounts at most");
    AccountRow account;
    account.uuid = NewUuid();
    account.email = email;
    account.passwordHash = context.passwords.Hash(password);
    context.store.InsertAccount(account);
    return SignIn(context, account, device);
}

ApiAnswer GetConfirmationCode(ApiContext& context, const ApiRequest& request)
{
    Body body(request.body);
    std::string email = body.RequiredText("email");
    std::optional<AccountRow> account = context.store.AccountByEmail(email);
    if (!account) return Refuse(EmailNotFound);
    if (std::optional<ApiAnswer> refused = MailCode(context, kResetCode, *account, account->email)) return *refused;
    return Success("The confirmation code was sent");
}

// A right code is not spent here, but a wrong one counts as a try just as in
// SetPasswordWithConfirmationCode, since both use the same purpose.
ApiAnswer CheckConfirmationCode(ApiContext& context, const ApiRequest& request)
{
    Body body(request.body);
    std::string email = body.RequiredText("email");
    std::string code = body.RequiredText("confirmationCode");
    std::optional<AccountRow> account = context.store.AccountByEmail(email);
    if (!account) return Refuse(EmailNotFound);
    if (std::optional<ApiAnswer> refused = CheckCode(context, kResetCode, *account, code)) return *refused;
    return Success("The confirmation code is right");
}

ApiAnswer SetPasswordWithConfirmationCode(ApiContext& context, const ApiRequest& request)
{
    Body body(request.body);
    std::string email = body.RequiredText("email");
    std::string newPassword = body.RequiredText("newPassword");
    std::string code = body.RequiredText("confirmationCode");
    std::optional<AccountRow> account = context.store.AccountByEmail(email);
    if (!account) return Refuse(EmailNotFound);
    if (std::optional<ApiAnswer> refused = CheckCode(context, kResetCode, *account, code)) return *refused;
    // Checked after the code and before anything is stored: a password that is too short throws
    // while the code is unspent, so the client can send the same code again.
    CheckNewPassword(newPassword);
    context.store.SetPasswordHash(account->uuid, context.passwords.Hash(newPassword));
    SpendCode(context, kResetCode, *account);
    // The mailed code proved the owner: the failed sign-ins of whoever guessed before are forgotten.
    context.attempts.SignInSucceeded(account->uuid);
    return Success("The password was changed");
}

// Acts on the account in context.caller, which must be set before this runs; the same holds for
// the handlers below.
ApiAnswer SetPassword(ApiContext& context, const ApiRequest& request)
{
    const Caller& caller = *context.caller;
    Body body(request.body);
    std::string newPassword = body.RequiredText("newPassword");
    if (!GivesPassword(context, body, caller.account)) return Refuse(InvalidCredential);
    CheckNewPassword(newPassword);
    context.store.SetPasswordHash(caller.account.uuid, context.passwords.Hash(newPassword));
    return Success("The password was changed");
}

ApiAnswer Logout(ApiContext& context, const ApiRequest&)
{
    const Caller& caller = *context.caller;
    // The device leaves the account, and its token with it.
    context.store.DeleteDevice(caller.account.uuid, caller.deviceUuid);
    return Success("Signed out");
}

ApiAnswer DeleteAccount(ApiContext& context, const ApiRequest& request)
{
    const Caller& caller = *context.caller;
    Body body(request.body);
    if (!GivesPassword(context, body, caller.account)) return Refuse(InvalidCredential);
    context.store.DeleteAccount(caller.account.uuid);
    return Success(Json::object());
}

// The code goes to the new address, not to the account's present one, so confirming it shows that
// mail sent there can be read. The account keeps its old e-mail until ChangeEmailConfirm.
ApiAnswer ChangeEmailRequest(ApiContext& context, const ApiRequest& request)
{
    const Caller& caller = *context.caller;
    Body body(request.body);
    std::string newEmail = body.RequiredText("newEmail");
    if (!GivesPassword(context, body, caller.account)) return Refuse(InvalidCredential);
    CheckEmail(newEmail);
    if (context.store.EmailTaken(newEmail, caller.account.uuid)) return Refuse(EmailAlreadyInUse);
    if (std::optional<ApiAnswer> refused = MailCode(context, kEmailCode, caller.account, newEmail, newEmail)) return *refused;
    return Success(Json::object());
}

// Takes the address from the pending request, so the body is not read. The expiry is not asked
// either: a request whose code ran out can still get a new one, within the same allowance of
// mails.
ApiAnswer ChangeEmailRetry(ApiContext& context, const ApiRequest&)
{
    const Caller& caller = *context.caller;
    std::optional<CodeRow> pending = context.store.Code(kEmailCode, caller.account.uuid);
    if (!pending || !pending->newEmail) return Refuse(CommonBadRequest, "No change of e-mail was requested");
    if (std::optional<ApiAnswer> refused = MailCode(context, kEmailCode, caller.account, *pending->newEmail, pending->newEmail))
        return *refused;
    return Success("The confirmation code was sent");
}

ApiAnswer ChangeEmailConfirm(ApiContext& context, const ApiRequest& request)
{
    const Caller& caller = *context.caller;
    Body body(request.body);
    std::string code = body.RequiredText("confirmationCode");
    if (std::optional<ApiAnswer> refused = CheckCode(context, kEmailCode, caller.account, code)) return *refused;
    // CheckCode hands back only refusals, so the row it has just found is read again for the
    // address.
    std::string newEmail = context.store.Code(kEmailCode, caller.account.uuid)->newEmail.value_or("");
    // Another account may have taken the address since the code was mailed.
    if (context.store.EmailTaken(newEmail, caller.account.uuid)) return Refuse(EmailAlreadyInUse);
    context.store.SetEmail(caller.account.uuid, newEmail);
    SpendCode(context, kEmailCode, caller.account);
    return Success("The e-mail was changed");
}

ApiAnswer UpdateSettings(ApiContext& context, const ApiRequest& request)
{
    const Caller& caller = *context.caller;
    Body body(request.body);
    // A body without this member keeps the stored value, unlike push below.
    bool newsletter = body.Bool("emailNewsletterEnabled").value_or(caller.account.newsletter);
    // The client writes this member only when true: a body without it switches push off.
    bool push = body.Bool("pushNotificationsEnabled").value_or(false);
    context.store.SetSettings(caller.account.uuid, newsletter, push);
    return Success("The settings were saved");
}

} // namespace velmora::devserver
