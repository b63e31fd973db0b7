/*
 * Lets a test play the server and the shell: calls from the code under test are recorded in public
 * fields, and the answers come from statuses, flags and lists that the test sets beforehand.
 * Status 0 stands for success throughout, and a scripted queue that has run dry goes back to
 * answering 0. Endpoint answers are ready at the call, except for a games post made while holding
 * is on, which stays pending so that a test can overlap two of them. StartSessionCheck then puts a
 * set of such services, fake or real, into a container and starts a session check on them.
 */
#pragma once
// Stand-ins for the endpoint services and the shell's switches, for the user data tests.
#include "shell/accounts/IApiAuthorizationService.h"
#include "shell/accounts/IApiGamesService.h"
#include "shell/accounts/IApiProfileService.h"
#include "shell/accounts/IApiUserService.h"
#include "shell/games/IGamesService.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/accounts/ILocalStorageService.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/games/IGameLoader.h"
#include "shell/catalogue/RoomLearningData.h"
#include "shell/login/CheckSessions.h"

#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Velmora::UserDataTesting {

// A refusal still carries a response, so the caller sees a server that answered no, not one that
// stayed silent. Answer(4000, "refused") gives success false with status 4000 and that text;
// Answer(0) gives success true and no error. The data is left empty in both cases.
inline ApiResult<std::string> Answer(int status, std::string error = {})
{
    ApiResult<std::string> result;
    result.success = status == 0;
    result.response = GenericResponse<std::string>{status, error.empty() ? std::nullopt : std::optional(error), {}};
    return result;
}

class FakeInternet final : public IInternetManager {
public:
    bool IsInternetWorking() const override { return online; }
    NetworkTypes NetworkType() const override { return online ? NetworkTypes::WiFi : NetworkTypes::None; }
    bool online = true;
};

// Keeps each request twice: the tag set decides IsOn, and the list of names lets a test ask by
// plain text which request is holding the screen. Both have to change together, or IsOn and Holds
// would disagree.
class FakeBlocker final : public IScreenBlocker {
public:
    bool IsOn() const override { return !tags.Empty(); }
    void AddShowRequest(const SwitchTag& tag) override
    {
        tags.Add(tag);
        names.push_back(tag.ToString());
    }
    void RemoveShowRequest(const SwitchTag& tag) override
    {
        tags.Remove(tag);
        auto it = std::find(names.begin(), names.end(), tag.ToString());
        // One entry goes per removal, so a name added twice is still held after one removal. A tag
        // that was never added is passed over, as erasing end() is undefined.
        if (it != names.end()) names.erase(it);
    }
    bool Holds(const std::string& name) const { return std::find(names.begin(), names.end(), name) != names.end(); }
    TagSet tags;
    std::vector<std::string> names;
};

class FakeMaintenance final : public IMaintenanceMode {
public:
    bool IsEnabled() const override { return !requests.empty(); }
    void AddEnableRequest(const SwitchTag& tag) override { requests.push_back(tag.ToString()); }
    // Removal is ignored, so requests is a full log of who asked, and maintenance stays enabled
    // from the first request on.
    void RemoveEnableReqest(const SwitchTag&) override {}
    std::vector<std::string> requests;
};

// The current and the last game are the same string: setting gameId changes both, and
// ResetCurrentGameId empties both. Select answers false and leaves it as it was.
class FakeGames final : public IGamesService {
public:
    const std::string& CurrentGameId() const override { return gameId; }
    const std::string& LastGameId() const override { return gameId; }
    bool IsLoadingGame(const std::string&) const override { return false; }
    engine::Task<bool> Select(std::string) override { co_return false; }
    void ResetCurrentGameId() override { gameId.clear(); }
    std::string gameId;
};

// Answers each post with the next scripted answer (success once the script is used up); a
// held post waits until Release().
class FakeGamesApi final : public IApiGamesService {
public:
    engine::Task<ApiResult<std::string>> Complete(CompleteData data) override
    {
        // Recorded before the answer is chosen, so posts counts held and refused ones too.
        posts.push_back(data);
        // Tested before the script, so a held post uses up no scripted answer. Clearing hold
        // affects later posts; those already held still need Release.
        if (hold) {
            // A deque grows at its end without moving its elements, so the sources whose tasks are
            // already handed out stay where they are.
            held.emplace_back();
            return held.back().GetTask();
        }
        if (script.empty()) return engine::FromResult(Answer(0));
        // Copied out first, because pop_front destroys the element that front() refers to.
        auto answer = script.front();
        script.pop_front();
        return engine::FromResult(answer);
    }
    // The index counts held posts from 0, not all posts: if two were answered before hold was set,
    // the third post is index 0. It must be below held.size(), which is not checked. Released
    // entries stay in place, so the other indexes keep their meaning.
    void Release(size_t index, ApiResult<std::string> answer) { held[index].TrySetResult(std::move(answer)); }

    std::vector<CompleteData> posts;
    std::deque<ApiResult<std::string>> script;
    bool hold = false;
    std::deque<engine::TaskCompletionSource<ApiResult<std::string>>> held;
};

class FakeProfilesApi final : public IApiProfileService {
public:
    engine::Task<ApiResult<Profile>> CreateProfileAsync(std::string name, std::string, std::string) override
    {
        // The name is noted even when the creation is then refused. With createStatuses {0, 4000}
        // the first call succeeds, the second is refused and the third succeeds again.
        created.push_back(name);
        ApiResult<Profile> result;
        int status = createStatuses.empty() ? 0 : createStatuses.front();
        if (!createStatuses.empty()) createStatuses.pop_front();
        result.success = status == 0;
        Profile p;
        // Derived from the name, so a test can predict it: "Mia" becomes "server-Mia", and two
        // children of one name share a uuid. The new profile is not added to remaining.
        p.uuid = "server-" + name;
        p.name = name;
        result.response = GenericResponse<Profile>{status, status ? std::optional<std::string>("refused") : std::nullopt,
                                                   status ? std::nullopt : std::optional(p)};
        return engine::FromResult(result);
    }
    engine::Task<ApiResult<Profile>> UpdateProfileAsync(std::string, std::string, std::string, std::string) override
    {
        return engine::FromResult(ApiResult<Profile>{true, GenericResponse<Profile>{}});
    }
    engine::Task<ApiResult<std::vector<Profile>>> DeleteProfileAsync(std::string) override
    {
        ApiResult<std::vector<Profile>> result;
        result.success = deleteStatus == 0;
        // The uuid asked for is ignored and nothing is erased: the test sets remaining to the list
        // it wants back. The list and the error text are sent whatever the status, so a caller has
        // to go by success or the status. Unlike createStatuses, deleteStatus holds for later
        // calls too.
        result.response = GenericResponse<std::vector<Profile>>{deleteStatus, std::string("cannot delete"), remaining};
        return engine::FromResult(result);
    }
    engine::Task<ApiResult<ProfileStats>> GetStatsProfileAsync() override { return engine::FromResult(ApiResult<ProfileStats>{}); }
    engine::Task<ApiResult<std::vector<Profile>>> GetProfileAsync() override
    {
        ++downloads;
        // An empty remaining goes out as a list with no profiles, which differs from having no
        // data.
        return engine::FromResult(ApiResult<std::vector<Profile>>{true, GenericResponse<std::vector<Profile>>{0, {}, remaining}});
    }

    std::vector<std::string> created;
    std::deque<int> createStatuses;
    int deleteStatus = 0;
    std::vector<Profile> remaining;
    int downloads = 0;
};

class FakeAuthorizationApi final : public IApiAuthorizationService {
public:
    engine::Task<LoginResult> LoginAsync(std::string, std::string, DeviceIds) override { return engine::FromResult(LoginResult{}); }
    engine::Task<LoginResult> LoginWithTokenAsync(std::string, DeviceIds, bool) override
    {
        return engine::FromResult(LoginResult{});
    }
    // The one scripted call here. With statuses {-1, 4121} the first check gets no response, the
    // second gets 4121 with errorText, and the third gets 0 without a text.
    engine::Task<LoginResult> CheckTokenAsync(std::string token, DeviceIds) override
    {
        tokens.push_back(token);
        LoginResult result;
        if (!statuses.empty()) {
            int status = statuses.front();
            statuses.pop_front();
            if (status >= 0) result.response = GenericResponse<JsonObject>{status, errorText, {}};
        } else {
            result.response = GenericResponse<JsonObject>{0, {}, {}};
        }
        return engine::FromResult(result);
    }
    engine::Task<ApiResult<LoginRegisterResponse>> RegisterAsync(std::string, std::string) override
    {
        return engine::FromResult(ApiResult<LoginRegisterResponse>{});
    }
    engine::Task<ApiResult<std::string>> GetConfirmationCode(std::string) override { return engine::FromResult(ApiResult<std::string>{}); }
    engine::Task<ApiResult<std::string>> CheckConfirmationCode(std::string, std::string) override
    {
        return engine::FromResult(ApiResult<std::string>{});
    }
    engine::Task<ApiResult<std::string>> SetPasswordWithConfirmationCode(std::string, std::string, std::string) override
    {
        return engine::FromResult(ApiResult<std::string>{});
    }

    std::vector<std::string> tokens;
    // -1: no envelope (silence).
    std::deque<int> statuses;
    // Goes with each scripted status that is not negative, 0 included, and is not used up.
    std::optional<std::string> errorText;
};

class FakeUserApi final : public IApiUserService {
public:
    engine::Task<ApiResult<std::string>> SetPassword(std::string, std::string) override { return engine::FromResult(ApiResult<std::string>{}); }
    engine::Task<ApiResult<std::string>> Logout() override
    {
        // Counted before the answer, so a refused sign-out counts as well.
        ++logouts;
        return engine::FromResult(Answer(logoutStatus));
    }
    engine::Task<ApiResult<DeleteUserResponse>> Delete(std::string) override { return engine::FromResult(ApiResult<DeleteUserResponse>{}); }
    engine::Task<ApiResult<ChangeEmailResponse>> ChangeEmail(std::string, std::string) override
    {
        return engine::FromResult(ApiResult<ChangeEmailResponse>{});
    }
    engine::Task<ApiResult<std::string>> ChangeEmailRetry() override { return engine::FromResult(ApiResult<std::string>{}); }
    engine::Task<ApiResult<std::string>> ChangeEmailConfirm(std::string) override { return engine::FromResult(ApiResult<std::string>{}); }
    engine::Task<ApiResult<std::string>> UpdateSettings(UserSettingsData) override { return engine::FromResult(ApiResult<std::string>{}); }

    int logouts = 0;
    int logoutStatus = 0;
};

// What the session check finds in the container, and the check itself on an object of its
// own, its login scene a registered empty one.
struct SessionCheckServices {
    // Tests fill these by position in a braced list, so the order of the fields matters to them.
    // Pointers left off the end of the list are null.
    std::shared_ptr<IApiAuthorizationService> authorization;
    std::shared_ptr<IApiUserService> user;
    std::shared_ptr<IUserAccountService> account;
    std::shared_ptr<ILocalStorageService> storage;
    std::shared_ptr<IScreenBlocker> blocker;
    std::shared_ptr<IInternetManager> internet;
    std::shared_ptr<IMaintenanceMode> maintenance;
    std::shared_ptr<SaveUserData> store;
    std::shared_ptr<IGameLoader> games; // none: no game is open
};

// The container must be filled before Inject is handed it, hence the binds come first. The pointer
// returned does not own the component.
inline CheckSessions* StartSessionCheck(engine::Engine& engine, engine::di::Container& container,
                                        const SessionCheckServices& s)
{
    container.Bind<IApiAuthorizationService>().FromInstance(s.authorization);
    container.Bind<IApiUserService>().FromInstance(s.user);
    container.Bind<IUserAccountService>().FromInstance(s.account);
    container.Bind<ILocalStorageService>().FromInstance(s.storage);
    container.Bind<IScreenBlocker>().FromInstance(s.blocker);
    container.Bind<IInternetManager>().FromInstance(s.internet);
    container.Bind<IMaintenanceMode>().FromInstance(s.maintenance);
    container.Bind<SaveUserData>().FromInstance(s.store);
    // With no loader given, the interface stays unbound instead of being bound to null.
    if (s.games) container.Bind<IGameLoader>().FromInstance(s.games);
    // Gives the check a scene it can open by name without building the real login; a test can then
    // wait for "Login" to become the active scene.
    engine.GetRegistry().RegisterScene("Login", [](engine::Scene&) {});
    auto* sessions = engine::SceneObject::Create("CheckSessions")->AddComponent<CheckSessions>();
    // Has to match the name registered above.
    sessions->_loginScene.name = "Login";
    sessions->Inject(container);
    return sessions;
}

} // namespace Velmora::UserDataTesting
