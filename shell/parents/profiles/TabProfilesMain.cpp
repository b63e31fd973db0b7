/*
 * Builds one row per profile with add buttons for the free slots, and shows topic progress and
 * favourite games for the chosen child. OnEnable rebuilds the rows at each opening, while Start
 * makes the topic rows and the first selection. Selections end in SelectProfileRoutine, which
 * compares the given id with the switched-on toggle, waits for the server, then fills the screen
 * or reports the failure. That coroutine runs detached, so it holds its own copies of the services
 * and tests whether the screen still exists.
 */
#include "shell/parents/profiles/TabProfilesMain.h"

#include "shell/accounts/ErrorCodes.h"
#include "shell/accounts/IApiProfileService.h"
#include "shell/accounts/ILocalStorageService.h"
#include "shell/parents/profiles/RememberedSelection.h"
#include "shell/userdata/IUserAccountService.h"
#include "shell/userdata/IUserProfilesService.h"
#include "shell/userdata/SaveUserData.h"
#include "shell/catalogue/AvatarDatabase.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/parents/GameIconLoader.h"
#include "shell/parents/profiles/TabProfiles.h"
#include "shell/parents/profiles/TopicProgress.h"
#include "shell/parents/profiles/UIViewUser.h"
#include "shell/services/IInternetManager.h"
#include "shell/services/IMaintenanceMode.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/dialogs/NativeDialogUtils.h"
#include "shell/settings/AppSettings.h"
#include "shell/userdata/UserProfilesService.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <algorithm>
#include <cctype>

namespace Velmora::Parents {

using Native::NativeDialogUtils;

namespace {

constexpr float kTopicFillSeconds = 1.0f;
// Limits the add buttons, not the rows: a signed-in account with one profile gets two buttons,
// with three or more it gets none, and every profile is still listed.
constexpr int kProfilesLimit = 3;

// Runs from the last child to the first, so the index stays valid even if a child leaves the
// container during the loop. Inactive children are kept, which lets a switched-off blueprint live
// beside its copies.
void DestroyActiveChildren(engine::Transform* container)
{
    if (!container) return;
    for (int i = container->ChildCount() - 1; i >= 0; --i) {
        auto* child = container->GetChild(i)->GetSceneObject();
        if (child->ActiveSelf()) engine::Object::Destroy(child);
    }
}

// Games are looked up by the lowered id, so "Abc" from the statistics is searched as "abc". The
// unsigned char parameter matters: std::tolower is undefined for negative values other than EOF,
// which a plain char can give for non-ASCII bytes.
std::string FavoriteLowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// A missing profile counts as one without an id: two nulls match, and so do a null and a profile
// whose uuid is unset.
bool SameUuid(const std::shared_ptr<Profile>& a, const std::shared_ptr<Profile>& b)
{
    const auto ua = a ? a->uuid : std::nullopt;
    const auto ub = b ? b->uuid : std::nullopt;
    return ua == ub;
}

} // namespace

void TabProfilesMain::Inject(engine::di::Container& container)
{
    _apiProfileService = container.TryResolve<IApiProfileService>();
    _localStorageService = container.TryResolve<ILocalStorageService>();
    _avatarDatabase = container.TryResolve<AvatarDatabase>();
    _gamesDatabase = container.TryResolve<IGamesDatabase>();
    _gamesBarDatabase = container.TryResolve<GamesBarDatabase>();
    _appSettings = container.TryResolve<AppSettings>();
    _saveUserData = container.TryResolve<SaveUserData>();
    _screenBlocker = container.TryResolve<IScreenBlocker>();
    _internetManager = container.TryResolve<IInternetManager>();
    _maintenanceMode = container.TryResolve<IMaintenanceMode>();
    _userProfilesService = container.TryResolve<IUserProfilesService>();
    _userAccountService = container.TryResolve<IUserAccountService>();
}

void TabProfilesMain::Reset() { GetSceneObject()->SetActive(false); }

// When this runs before Start it only builds the rows; the first selection is left to Start, which
// has to create the topic rows first.
void TabProfilesMain::OnEnable()
{
    BuildProfileList();
    // Back on the tab after the chosen child changed elsewhere (a sign-in, a sign-out): the rows
    // count the child the list now names at once, and its statistics follow.
    if (!_started || !_userProfilesService) return;
    const auto current = _userProfilesService->Current();
    const std::optional<std::string> uuid = current ? current->uuid : std::nullopt;
    // The topic rows already show this child, so no new selection is needed. After ClearTopics the
    // flag is false and a selection runs even if the ids match.
    if (_topicsShown && uuid == _topicsUuid) return;
    if (current) ShowTopics(current);
    else ClearTopics();
    OnSelectProfile(uuid.value_or(""));
}

void TabProfilesMain::Start()
{
    _started = true;
    InitTopics();
    auto current = _userProfilesService ? _userProfilesService->Current() : nullptr;
    OnSelectProfile(current ? current->uuid.value_or("") : "");
}

// Undoes the Add made in BuildProfileList, so rows of a closed tab no longer start selections. The
// rows themselves stay until the next opening replaces them.
void TabProfilesMain::OnDisable()
{
    for (auto& ref : _listInstanceItems)
        if (auto* item = ref.Get()) item->Selected.Remove(this, &TabProfilesMain::UserItemOnSelected);
}

// Rebuilds everything instead of updating rows, so profile, picture and toggle state come from the
// service's present list. Without the service or a blueprint the old rows still go and the list
// stays empty.
void TabProfilesMain::BuildProfileList()
{
    // The last opening's items go at the frame's end; until then their toggles, enabled again
    // with the screen, would take the selection from the new items.
    for (auto& ref : _listInstanceItems)
        if (auto* item = ref.Get())
            if (auto* toggle = item->toggle.Get()) toggle->SetGroup(nullptr);
    DestroyActiveChildren(usersConteiner.Get());
    _listInstanceItems.clear();
    if (!_userProfilesService || !userBlueprint) return;
    const auto current = _userProfilesService->Current();
    const auto& profiles = _userProfilesService->Profiles();
    for (const auto& profile : profiles) {
        auto* item = engine::Instantiate(userBlueprint.Get(), usersConteiner.Get());
        if (!item) continue;
        item->UserProfile = profile;
        if (auto* label = item->name.Get()) label->SetText(profile->name.value_or(""));
        if (auto* picture = item->avatar.Get(); picture && _avatarDatabase)
            picture->SetSprite(_avatarDatabase->GetAvatar(profile->avatar.value_or(""), AvatarTypes::Rectangle));
        item->GetSceneObject()->SetActive(true);
        item->Selected.Add(this, &TabProfilesMain::UserItemOnSelected);
        // The item's own button opens the edit screen for it.
        if (auto* edit = item->GetSceneObject()->GetComponentInChildren<engine::Button>()) {
            // The listener holds Refs and looks the tab up at click time, so a click after the tab
            // has gone does nothing.
            engine::Ref<TabProfiles> tab = _tabProfiles;
            engine::Ref<UIViewUser> itemRef(item);
            edit->OnClick().AddListener([tab, itemRef] {
                if (auto* t = tab.Get()) t->OnEditProfile(itemRef.Get());
            });
        }
        if (auto* toggle = item->toggle.Get()) {
            const bool on = current && current->uuid == profile->uuid;
            // Set without notifying, so the toggle's listeners do not take the building of the
            // list for a choice by the user.
            toggle->SetIsOnWithoutNotify(on);
            if (on) engine::Log::Info(profile->uuid.value_or(""));
        }
        _listInstanceItems.emplace_back(item);
    }
    const bool signedIn = _userAccountService && _userAccountService->IsLoggedIn();
    if (signedIn && buttonAddUser && int(profiles.size()) < kProfilesLimit) {
        for (int i = int(profiles.size()); i < kProfilesLimit; ++i) {
            auto* add = engine::Instantiate(buttonAddUser.Get(), usersConteiner.Get());
            if (!add) continue;
            add->GetTransform()->SetAsLastSibling();
            add->SetActive(true);
            if (auto* button = add->GetComponentInChildren<engine::Button>()) {
                engine::Ref<TabProfiles> tab = _tabProfiles;
                button->OnClick().AddListener([tab] {
                    if (auto* t = tab.Get()) t->OnAddProfile();
                });
            }
        }
    }
}

// Meant to run once, since a second call would append another set of rows. The page title becomes
// the row's id, which ShowTopics hands on to get the counts.
void TabProfilesMain::InitTopics()
{
    if (!_gamesBarDatabase || !topicBlueprint) return;
    for (const auto& page : _gamesBarDatabase->Pages()) {
        if (page.SkipSaveProgress) continue;
        auto* row = engine::Instantiate(topicBlueprint.Get(), topicsConteiner.Get());
        if (!row) continue;
        row->topicId = page.Title;
        row->GetSceneObject()->SetActive(true);
        _topicsItems.emplace_back(row);
    }
    ClearTopics();
}

void TabProfilesMain::ClearTopics()
{
    _topicsShown = false;
    for (const auto& ref : _topicsItems) {
        auto* row = ref.Get();
        if (!row) continue;
        if (auto* t = row->nameLable.Get()) t->SetText("...");
        if (auto* t = row->percentLable.Get()) t->SetText("...%");
        if (auto* t = row->countLable.Get()) t->SetText(".../...");
        if (auto* bar = row->progress.Get()) {
            // A running fill would go on overwriting the scale, so it is stopped before the bar is
            // set to zero.
            engine::DOKill(bar);
            auto scale = bar->LocalScale();
            scale.x = 0;
            bar->SetLocalScale(scale);
        }
    }
}

void TabProfilesMain::UserItemOnSelected(UIViewUser* item)
{
    if (item && item->UserProfile) OnSelectProfile(item->UserProfile->uuid.value_or(""));
}

// Answers from the toggles, not from the profiles service, so the two can differ. Returns null
// when there is no group, no toggle is on, or the toggle belongs to none of the listed rows.
std::shared_ptr<Profile> TabProfilesMain::GetSelectProfile() const
{
    auto* group = avatarToggleGroup.Get();
    auto* on = group ? group->GetFirstActiveToggle() : nullptr;
    if (!on) return nullptr;
    for (const auto& ref : _listInstanceItems)
        if (auto* item = ref.Get(); item && item->toggle.Get() == on) return item->UserProfile;
    return nullptr;
}

void TabProfilesMain::OnSelectProfile(std::string udid) { SelectProfileRoutine(std::move(udid)).Forget(); }

void TabProfilesMain::ShowTopics(const std::shared_ptr<Profile>& shown)
{
    if (!_gamesBarDatabase || !shown) return;
    _topicsShown = true;
    _topicsUuid = shown->uuid;
    const Profile& profile = *shown;
    // Gathered with the same skipping of dead rows as the loop below, so counts[0] belongs to the
    // first living row, counts[1] to the second. This relies on Count giving one entry per id, in
    // the same order.
    std::vector<std::string> ids;
    for (const auto& ref : _topicsItems)
        if (auto* row = ref.Get()) ids.push_back(row->topicId);
    // The counts the child's menu shows: its finishes as the store holds them.
    std::vector<TopicProgress> counts;
    if (_saveUserData) {
        const auto& save = *_saveUserData;
        counts = TopicProgress::Count(profile, *_gamesBarDatabase, ids, save.CheckPassedLearningPatch(shown),
                                      [&save](const CategoryPage& page) { return save.CountCompletedPageGames(page); });
    } else {
        counts = TopicProgress::Count(profile, *_gamesBarDatabase, ids, 0, [](const CategoryPage&) { return 0; });
    }
    size_t i = 0;
    for (const auto& ref : _topicsItems) {
        auto* row = ref.Get();
        if (!row) continue;
        const auto& count = counts[i++];
        if (auto* t = row->nameLable.Get()) t->SetText(count.label);
        if (auto* bar = row->progress.Get()) {
            // A fill still running towards another child's count stops where it is.
            engine::DOKill(bar);
            engine::DOScaleX(bar, count.fill, kTopicFillSeconds);
        }
        if (auto* t = row->percentLable.Get()) t->SetText(std::to_string(count.percent) + "%");
        if (auto* t = row->countLable.Get()) t->SetText(std::to_string(count.done) + "/" + std::to_string(count.total));
    }
}

// Two answers are compared: shown is the service's profile after the first SelectProfile, toggled
// the profile of the switched-on row. If they agree, the tab's own cover is up while loading. If
// not, the toggled child is tried under the screen blocker, and a failure returns to shown; local
// mode takes that way back too. The id is passed by value because the coroutine needs it after the
// caller has returned.
engine::Task<> TabProfilesMain::SelectProfileRoutine(std::string udid)
{
    engine::Ref<TabProfilesMain> self(this);
    // These copies live in the coroutine frame and keep the services alive across the waits, even
    // if the screen and its members are destroyed meanwhile.
    auto profiles = _userProfilesService;
    auto save = _saveUserData;
    auto storage = _localStorageService;
    auto blocker = _screenBlocker;
    auto maintenance = _maintenanceMode;
    auto api = _apiProfileService;
    if (!profiles) co_return;

    profiles->SelectProfile(udid);
    profiles->Save();
    const auto toggled = GetSelectProfile();
    const auto shown = profiles->Current();
    const bool active = SameUuid(toggled, shown);
    // The old favourites go before anything else, so they neither mix with the new ones nor remain
    // when the routine ends early.
    DestroyActiveChildren(gameFavoriteConteiner.Get());
    if (!toggled) co_return;

    // The profile by its id: a child's name stays out of the log.
    engine::Log::Info("[TabProfilesMain] select profile " + toggled->uuid.value_or(""));
    profiles->SelectProfile(toggled->uuid.value_or(""));
    const std::string shownUuid = shown ? shown->uuid.value_or("") : "";
    co_await RememberSelection(storage, profiles, shownUuid);

    std::optional<ApiResult<ProfileStats>> stats;
    bool reloaded = false;
    std::string reloadError;
    const bool local = profiles->IsLocalMode();
    if (!local) {
        bool usedBlockRequest = false;
        if (auto* tab = self.Get()) {
            if (active) {
                if (auto* cover = tab->_blockerLoading.Get()) cover->SetActive(true);
            } else if (blocker) {
                blocker->AddShowRequest(s_blockTag);
                usedBlockRequest = true;
            }
        }
        // Cached data is accepted only when toggled and shown agree and an earlier selection
        // loaded everything, so the first run passes false.
        const bool useCached = active && self && self->_isProfilesDataUpdated;
        try {
            // One try covers both loads: if the statistics throw, the reload is skipped, while an
            // unsuccessful answer that does not throw still lets it run.
            if (api) stats = co_await api->GetStatsProfileAsync();
            if (save) {
                auto reload = co_await save->LoadRemote(useCached);
                reloaded = reload.first;
                reloadError = reload.second.value_or("");
            }
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Profile statistics not loaded: ") + e.what());
        }
        // Has to come before the test of self, or a screen destroyed during the wait would leave
        // its show request standing. The flag pairs the removal with the add above.
        if (usedBlockRequest && blocker) blocker->RemoveShowRequest(s_blockTag);
        if (!self) co_return;
        if (active)
            if (auto* cover = self->_blockerLoading.Get()) cover->SetActive(false);
    }
    auto* tab = self.Get();
    if (!tab) co_return;
    if (shown) tab->ShowTopics(shown);

    const bool statsOk = stats && stats->success;
    // Both loads must have worked. Otherwise a selection that differed from shown is rolled back
    // step by step: service, remembered selection, saved data, toggles.
    if (!statsOk || !reloaded) {
        if (auto* panel = tab->panelGameFavorite.Get()) panel->SetActive(false);
        if (!active && shown) {
            profiles->SelectProfile(shown->uuid.value_or(""));
            co_await RememberSelection(storage, profiles, shownUuid);
            // The outcome of this second load is not used; the dialogs below describe the first
            // failure.
            if (save) {
                auto reload = save->LoadRemote(true);
                co_await reload;
            }
            if (auto* again = self.Get())
                for (auto& ref : again->_listInstanceItems)
                    if (auto* item = ref.Get())
                        if (auto* toggle = item->toggle.Get()) toggle->SetIsOnWithoutNotify(item->UserProfile == shown);
        }
    } else {
        tab->_isProfilesDataUpdated = true;
        // The response is used without a test, so a successful result has to carry one. Missing
        // data becomes an empty table, for which ShowFavorites hides the panel.
        const auto& data = stats->response->data;
        tab->ShowFavorites(shown ? shown->uuid.value_or("") : "", data ? *data : ProfileStats{});
        co_return;
    }

    if (local) co_return;
    // Reached only after a failure outside local mode. If the statistics arrive but LoadRemote
    // throws, stats is successful and reloadError still empty, so the general dialog appears. A
    // maintenance answer from either call raises an enable request instead of a dialog.
    if (!stats) {
        co_await NativeDialogUtils::ShowUnexpectedErrorDialogAsync(true);
    } else if (!stats->success) {
        if (!stats->response) {
            co_await NativeDialogUtils::ShowUnexpectedErrorDialogAsync(true);
        } else if (stats->response->status == ErrorCodes::ServiceDownForMaintenance) {
            if (maintenance) maintenance->AddEnableRequest(s_maintenanceTag);
        } else {
            const auto text = stats->response->error.value_or("");
            engine::Log::Error(text);
            co_await NativeDialogUtils::ShowDialogAsync("Error", text, NativeDialogUtils::s_OK);
        }
    } else if (reloadError.empty()) {
        co_await NativeDialogUtils::ShowUnexpectedErrorDialogAsync(true);
    } else if (reloadError == "5030") {
        if (maintenance) maintenance->AddEnableRequest(s_maintenanceTag);
    } else {
        engine::Log::Error(reloadError);
        co_await NativeDialogUtils::ShowDialogAsync("Error", reloadError, NativeDialogUtils::s_OK);
    }
}

// The outer table is keyed by profile id; the inner "gamesStat" table maps a game id to its count.
// If the profile or that table is missing, or the table is empty, the panel is hidden.
void TabProfilesMain::ShowFavorites(const std::string& uuid, const ProfileStats& stats)
{
    auto* panel = panelGameFavorite.Get();
    const auto profileStats = stats.find(uuid);
    const OrderedMap<int>* games = nullptr;
    if (profileStats != stats.end())
        if (auto it = profileStats->second.find("gamesStat"); it != profileStats->second.end()) games = &it->second;
    if (!games || games->empty()) {
        if (panel) panel->SetActive(false);
        return;
    }
    std::vector<std::pair<std::string, int>> ordered(games->begin(), games->end());
    // Highest count first, and the stable sort keeps the table's order among equals: a:3, b:7, c:3
    // becomes b, a, c. The cut to FavoriteCount comes before the database lookup, so an unknown id
    // uses up one of the five places.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (ordered.size() > FavoriteCount) ordered.resize(FavoriteCount);
    if (panel) panel->SetActive(true);
    for (const auto& [gameId, count] : ordered) {
        const auto id = FavoriteLowered(gameId);
        const GameData* game = nullptr;
        if (_gamesDatabase)
            if (auto found = _gamesDatabase->Games().find(id); found != _gamesDatabase->Games().end()) game = &found->second;
        if (!game) {
            engine::Log::Error("No found game id: " + id + " in gamesDatabase");
            continue;
        }
        auto* item = engine::Instantiate(gameFavoriteBlueprint.Get(), gameFavoriteConteiner.Get());
        if (!item) continue;
        LoadIcon(*game, item);
        item->GetSceneObject()->SetActive(true);
    }
    auto* container = gameFavoriteConteiner.Get();
    // A single inactive child means that no item was added, for example because none of the ids
    // was found, so the empty panel is hidden again.
    if (panel && container && container->ChildCount() == 1 && !container->GetChild(0)->GetSceneObject()->ActiveSelf())
        panel->SetActive(false);
}

// The load is not awaited, so the item can be switched on before its picture is there.
void TabProfilesMain::LoadIcon(const GameData& gameData, engine::Image* image)
{
    GameIconLoader::LoadInto(image, _appSettings ? _appSettings->CdnUrl() : "", gameData.icon).Forget();
}

} // namespace Velmora::Parents
