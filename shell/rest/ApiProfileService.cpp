// The profiles endpoint: the plain procedure, with the bearer token.
#include "shell/rest/ApiProfileService.h"

#include "shell/accounts/AccountRequests.h"
#include "shell/rest/RestApiService.h"
#include "shell/rest/RestCall.h"

namespace Velmora::Rest {

namespace {
constexpr const char* ProfileServiceName = "ApiProfileService";

// An empty text is a member the caller does not have (a profile without an avatar): it is left out
// of the body rather than sent as "".
std::optional<std::string> Member(std::string text)
{
    // Only the empty text counts as missing: "Ann" stays, a single space stays too, and "" becomes
    // nullopt.
    if (text.empty()) return std::nullopt;
    return text;
}

// Shared by create and update, so both leave out members by the same rule. With name "Ann",
// birthdate "" and avatarName "" only body.name is set; an update therefore cannot send an empty
// text to clear a member.
CreateProfileData ProfileBody(std::string name, std::string birthdate, std::string avatarName)
{
    CreateProfileData body;
    body.name = Member(std::move(name));
    body.birthdate = Member(std::move(birthdate));
    body.avatar = Member(std::move(avatarName));
    return body;
}
} // namespace

ApiProfileService::ApiProfileService(std::shared_ptr<AppSettings> appSettings, std::shared_ptr<RestApiService> restApiService,
                                     std::shared_ptr<IUserAccountService> userAccountService)
    : _appSettings(std::move(appSettings)), _restApiService(std::move(restApiService)),
      _userAccountService(std::move(userAccountService))
{
}

// No uuid is passed in; the created profile comes back in the answer, read as one Profile.
engine::Task<ApiResult<Profile>> ApiProfileService::CreateProfileAsync(std::string name, std::string birthdate,
                                                                       std::string avatarName)
{
    return Send<Profile, CreateProfileData>(TokenCall(ProfileServiceName, "CreateProfileAsync",
                                                      JoinUrl(_appSettings->ApiUrl(), "profiles"), Verb::Post,
                                                      _userAccountService->AuthToken()),
                                            ProfileBody(std::move(name), std::move(birthdate), std::move(avatarName)));
}

// The same body as for a create, but sent with PUT to the address of one profile. The uuid goes
// into the URL only, not into the body.
engine::Task<ApiResult<Profile>> ApiProfileService::UpdateProfileAsync(std::string uuid, std::string name,
                                                                       std::string birthdate, std::string avatarName)
{
    // The uuid is escaped as one segment before it is joined, so the fixed part of the URL stays
    // as it is.
    std::string url = JoinUrl(JoinUrl(_appSettings->ApiUrl(), "profiles"), EscapeSegment(uuid));
    return Send<Profile, CreateProfileData>(
        TokenCall(ProfileServiceName, "UpdateProfileAsync", std::move(url), Verb::Put, _userAccountService->AuthToken()),
        ProfileBody(std::move(name), std::move(birthdate), std::move(avatarName)));
}

// The answer is read as a list of profiles, unlike those of create and update, which are read as a
// single one.
engine::Task<ApiResult<std::vector<Profile>>> ApiProfileService::DeleteProfileAsync(std::string uuid)
{
    std::string url = JoinUrl(JoinUrl(_appSettings->ApiUrl(), "profiles"), EscapeSegment(uuid));
    return Send<std::vector<Profile>>(
        TokenCall(ProfileServiceName, "DeleteProfileAsync", std::move(url), Verb::Delete, _userAccountService->AuthToken()));
}

// No profile is named in the request: the path is fixed, so it needs no EscapeSegment, and the
// answer is one ProfileStats rather than a list.
engine::Task<ApiResult<ProfileStats>> ApiProfileService::GetStatsProfileAsync()
{
    return Send<ProfileStats>(TokenCall(ProfileServiceName, "GetStatsProfileAsync",
                                        JoinUrl(_appSettings->ApiUrl(), "profiles/stats"), Verb::Get,
                                        _userAccountService->AuthToken()));
}

// The address is the same as for a create; the verb, Get instead of Post, makes it a read of the
// list.
engine::Task<ApiResult<std::vector<Profile>>> ApiProfileService::GetProfileAsync()
{
    return Send<std::vector<Profile>>(TokenCall(ProfileServiceName, "GetProfileAsync",
                                                JoinUrl(_appSettings->ApiUrl(), "profiles"), Verb::Get,
                                                _userAccountService->AuthToken()));
}

} // namespace Velmora::Rest
