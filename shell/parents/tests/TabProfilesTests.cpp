// The profiles tab on the real profile service, user data store and REST services against the
// devserver; only the shell's switches and the games catalogue are stand-ins.
#include "shell/startup/RegisterShell.h"
#include "shell/parents/GameIconLoader.h"
#include "shell/parents/profiles/ProfilesTabLayout.h"
#include "shell/parents/profiles/ProfileForm.h"
#include "shell/parents/profiles/TabProfiles.h"
#include "shell/parents/profiles/TabProfilesCreate.h"
#include "shell/parents/profiles/TabProfilesEdit.h"
#include "shell/parents/profiles/TabProfilesSelectAvatar.h"
#include "shell/parents/profiles/TabProfilesMain.h"
#include "shell/parents/profiles/TopicProgress.h"
#include "shell/parents/profiles/UIListProfiles.h"
#include "shell/parents/profiles/UIViewUser.h"
#include "shell/rest/tests/RestTest.h"
#include "shell/accounts/JsonCodec.h"
#include "shell/userdata/UserProfilesService.h"
#include "shell/userdata/tests/UserDataFakes.h"

#include "shell/catalogue/AvatarDatabase.h"

#include "apptoolkit/parental_gate/MathController.h"
#include "apptoolkit/parental_gate/ParentalGateBuilder.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/IGamesDatabase.h"
#include "shell/settings/AppSettings.h"

#include "engine/core/Application.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/testing/ServedWait.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/media/UiModule.h"

#include <nlohmann/json.hpp>

namespace Velmora::Rest::test {
namespace {

using namespace Parents;
using namespace UserDataTesting;

// Reports itself loaded from the start and ignores LoadData, so readers see just what the fixture
// put into games. GetGameData looks up with at(), so an id that is not in the map is an error and
// never a new empty entry.
class TestGamesDatabase final : public IGamesDatabase {
public:
    bool IsInitialized() const override { return true; }
    const GamesById& Games() const override { return games; }
    const GameData& GetGameData(const std::string& id) const override { return games.at(id); }
    void LoadData(const std::string&) override {}
    GamesById games;
};

// One bar whose pages cover the cases of a topic row: a learning path whose total is the count of
// 10 and not a game list, a page of three games, a page with no games (a total of zero), and a
// page marked to be left out of progress. The expected "2/3", "0/0" and 70 percent in the tests
// rest on these sizes.
std::shared_ptr<GamesBarDatabase> TopicBars()
{
    auto bars = std::make_shared<GamesBarDatabase>();
    bars->LearningPathGamesCount = 10;
    CategoryBar bar;
    CategoryPage path;
    path.SubCategory = SubCategoryIDs::P1;
    path.Title = "learning Path";
    CategoryPage numbers;
    numbers.SubCategory = SubCategoryIDs::L2;
    numbers.Title = "numbers";
    numbers.GameDatas = {{"g1"}, {"g2"}, {"g3"}};
    CategoryPage empty;
    empty.SubCategory = SubCategoryIDs::L3;
    empty.Title = "shapes";
    CategoryPage skipped;
    skipped.SubCategory = SubCategoryIDs::A1;
    skipped.Title = "hidden";
    skipped.SkipSaveProgress = true;
    bar.Pages = {path, numbers, empty, skipped};
    bars->AddBar(bar);
    return bars;
}

// The order matters, since the create screen starts on the first avatar. The three sprite fields
// of one avatar share a sprite, but each avatar has its own, so comparing sprites tells one avatar
// from another.
std::shared_ptr<AvatarDatabase> Avatars()
{
    auto db = std::make_shared<AvatarDatabase>();
    for (const char* name : {"avatar_1", "avatar_2", "avatar_3"}) {
        AvatarData data;
        data.name = name;
        auto texture = std::make_shared<engine::Texture2D>(4, 4);
        data.rectangle = data.circleMin = data.circleMax = engine::Sprite::Create(texture, engine::Rect(0, 0, 4, 4));
        db->avatars.push_back(data);
    }
    return db;
}

// The account's profiles from the devserver, and its statistics as an answer of the given text.
class StatsAnswer final : public IApiProfileService {
public:
    // The text must be the whole response envelope with "status" and "data", not the statistics
    // alone, because it is parsed as a GenericResponse.
    StatsAnswer(std::shared_ptr<IApiProfileService> real, std::string answer)
        : _real(std::move(real)), _answer(std::move(answer))
    {
    }
    engine::Task<ApiResult<Profile>> CreateProfileAsync(std::string n, std::string b, std::string a) override
    {
        return _real->CreateProfileAsync(std::move(n), std::move(b), std::move(a));
    }
    engine::Task<ApiResult<Profile>> UpdateProfileAsync(std::string u, std::string n, std::string b,
                                                        std::string a) override
    {
        return _real->UpdateProfileAsync(std::move(u), std::move(n), std::move(b), std::move(a));
    }
    engine::Task<ApiResult<std::vector<Profile>>> DeleteProfileAsync(std::string u) override
    {
        return _real->DeleteProfileAsync(std::move(u));
    }
    engine::Task<ApiResult<ProfileStats>> GetStatsProfileAsync() override
    {
        // Parsed anew on each call and returned as a finished, successful task, so the statistics
        // never reach the devserver, while the other calls still go to the real service.
        return engine::FromResult(ApiResult<ProfileStats>{true, Json::Read<GenericResponse<ProfileStats>>(_answer)});
    }
    engine::Task<ApiResult<std::vector<Profile>>> GetProfileAsync() override { return _real->GetProfileAsync(); }

private:
    std::shared_ptr<IApiProfileService> _real;
    std::string _answer;
};

// Fixture for the whole tab. SetUp makes the store and the service, a test then signs in or
// creates children, and Open builds the tab over them and waits until it has settled. Data changed
// on the server through REST reaches the service only with another DownloadProfilesAsync.
class TabProfilesTest : public RestTest {
protected:
    void SetUp() override
    {
        RestTest::SetUp();
        engine::RegisterUi(engine->GetRegistry());
        RegisterShell(engine->GetRegistry());
        rooms = std::make_shared<RoomsDatabase>();
        // The store comes first because the service is constructed with it. Both get the same fake
        // switches as the tab later does.
        store = std::make_shared<SaveUserData>(games, account, rooms, blocker, internet, maintenance, current);
        service = std::make_shared<UserProfilesService>(profiles, account, store, internet, maintenance, storage);
        bars = TopicBars();
        avatars = Avatars();
        // Only g1 and g2 are known here. The numbers page also lists g3, which still counts in its
        // total of three, and the tests use g9 as an id the catalogue lacks.
        catalogue->games["g1"] = GameData::Make("g1", "mech", "");
        catalogue->games["g2"] = GameData::Make("g2", "mech", "");
    }
    void TearDown() override
    {
        // Icon requests still on their way end before the engine does.
        engine::test::StepUntilServed(*engine, [] { return GameIconLoader::InFlight() == 0; }, 20000);
        // The tab goes before the service and store it was given are released. A test that
        // destroys root itself has to set it to null, or it would be destroyed a second time here.
        if (root) engine::Object::DestroyImmediate(root);
        service.reset();
        store.reset();
        RestTest::TearDown();
    }

    // Signs in with the named children on the server and loads them.
    void SignInWith(std::vector<std::string> names)
    {
        Register();
        // A fatal assertion inside Register returns from Register alone, so its failure has to be
        // looked up here before children are created on an account that may not exist.
        ASSERT_FALSE(HasFatalFailure());
        for (const auto& name : names) {
            auto created = Await(profiles->CreateProfileAsync(name, "01/02/2019", "avatar_1"));
            ASSERT_TRUE(created.success);
            // Kept in the order of the names, so uuids[0] belongs to the first child given, and
            // two children of one name can still be told apart.
            uuids.push_back(*created.response->data->uuid);
        }
        // The children were made directly through REST, behind the service's back; it knows them
        // only after this download.
        ASSERT_TRUE(Await(service->DownloadProfilesAsync()));
    }
    // Reports finished games for one child to the server. The played list may repeat an id, once
    // for each time the game was played, and packGames is JSON text that maps a page's key to its
    // game ids. The service's profile shows it only after the next download.
    void Complete(const std::string& uuid, std::vector<std::string> played, std::string packGames)
    {
        CompleteData data;
        data.profileUUID = uuid;
        data.games = std::move(played);
        data.packGames = std::move(packGames);
        ASSERT_TRUE(Await(games->Complete(data)).success);
    }

    // Builds the tab, hands every screen its services and waits for it to settle. Pass false when
    // no topic rows are to be waited for, as with nobody signed in; otherwise the wait would hang
    // on rows that need not come.
    void Open(bool topics = true)
    {
        root = engine::SceneObject::CreateWith<engine::RectTransform>("TabProfiles");
        // Stays inactive while the fields below are assigned, so the screens first become active
        // with their services in place.
        root->SetActive(false);
        ProfilesTabLayout::Build(root);
        tab = root->GetComponent<TabProfiles>();
        tab->_avatarDatabase = avatars;
        main = tab->_main.Get();
        // Only the main screen can be given the replaced service; the edit screen below talks to
        // the devserver in either case. A test has to set profileService before it calls Open.
        main->_apiProfileService = profileService ? profileService : profiles;
        main->_localStorageService = storage;
        main->_avatarDatabase = avatars;
        main->_gamesDatabase = catalogue;
        main->_gamesBarDatabase = bars;
        main->_appSettings = settings;
        main->_saveUserData = store;
        main->_screenBlocker = blocker;
        main->_internetManager = internet;
        main->_maintenanceMode = maintenance;
        main->_userProfilesService = service;
        main->_userAccountService = account;
        auto* create = tab->_createProfile.Get();
        create->_userProfilesService = service;
        create->_avatarDatabase = avatars;
        create->_screenBlocker = blocker;
        create->_internetManager = internet;
        create->_maintenanceMode = maintenance;
        create->_saveUserData = store;
        auto* edit = tab->_editProfile.Get();
        edit->_userProfilesService = service;
        edit->_avatarDatabase = avatars;
        edit->_apiProfileService = profiles;
        edit->_screenBlocker = blocker;
        edit->_internetManager = internet;
        edit->_maintenanceMode = maintenance;
        tab->_selectAvatar->_avatarDatabase = avatars;
        root->SetActive(true);
        Settle(topics);
    }
    // Until the selection routine has filled the topic rows and let go of the screen.
    void Settle(bool topics = true)
    {
        ASSERT_TRUE(Until([&] {
            // "..." is what a row shows before its numbers are in. An empty row list counts as not
            // filled, so the wait does not end before the rows exist.
            const bool filled =
                !topics || (!main->_topicsItems.empty() && main->_topicsItems[0]->nameLable->GetText() != "...");
            return filled && !blocker->IsOn() && !main->_blockerLoading->ActiveSelf();
        }));
        // Runs on for a while after the screen is free, so that a test looks at the settled tab
        // and not at the very frame in which loading ended.
        Step(70);
    }

    // The list items that still exist: a reference whose object is gone gives null and is left
    // out. The pointers are good only until the list is filled again, so tests fetch them anew
    // after a change.
    std::vector<UIViewUser*> Items() const
    {
        std::vector<UIViewUser*> items;
        for (auto& ref : main->_listInstanceItems)
            if (auto* item = ref.Get()) items.push_back(item);
        return items;
    }
    // Counts direct children by their own active flag, whatever the state of their parents. Each
    // flag adds 0 or 1.
    int ActiveChildren(engine::Transform* t) const
    {
        int n = 0;
        for (int i = 0; i < t->ChildCount(); ++i) n += t->GetChild(i)->GetSceneObject()->ActiveSelf();
        return n;
    }
    // Finds a row by its topic id, which is the page title as written in the database ("numbers"),
    // not the capitalised label on screen ("Numbers"). Gives null when there is no such row.
    UIViewProgressTopic* Topic(const std::string& id) const
    {
        for (auto& ref : main->_topicsItems)
            if (auto* row = ref.Get(); row && row->topicId == id) return row;
        return nullptr;
    }
    // Reads the selection from storage and not from the service, so a test can tell a saved choice
    // from one that is held only in memory.
    std::string StoredSelection() { return storage->GetItem<std::string>(UserProfilesService::SelectedProfileKey).Result(); }

    // The same switch objects are shared by the store, the service and the screens, so setting
    // internet->online to false takes all of them offline at once.
    std::shared_ptr<FakeInternet> internet = std::make_shared<FakeInternet>();
    std::shared_ptr<FakeBlocker> blocker = std::make_shared<FakeBlocker>();
    std::shared_ptr<FakeMaintenance> maintenance = std::make_shared<FakeMaintenance>();
    std::shared_ptr<FakeGames> current = std::make_shared<FakeGames>();
    std::shared_ptr<TestGamesDatabase> catalogue = std::make_shared<TestGamesDatabase>();
    std::shared_ptr<RoomsDatabase> rooms;
    std::shared_ptr<SaveUserData> store;
    std::shared_ptr<UserProfilesService> service;
    std::shared_ptr<GamesBarDatabase> bars;
    std::shared_ptr<AvatarDatabase> avatars;
    std::vector<std::string> uuids;
    // The tab's profile REST service when not the devserver's.
    std::shared_ptr<IApiProfileService> profileService;
    // Null whenever no tab is open. TearDown destroys what it points to, and the drop-down tests
    // keep their own object here for the same reason.
    engine::SceneObject* root = nullptr;
    TabProfiles* tab = nullptr;
    TabProfilesMain* main = nullptr;
};

TEST_F(TabProfilesTest, AddItemsFollowTheProfilesSignedInOnly)
{
    // Signed out the device's own child is listed and nothing can be added.
    Open(false);
    EXPECT_EQ(Items().size(), service->Profiles().size());
    // As many active children as listed profiles means that no add item is visible.
    EXPECT_EQ(ActiveChildren(main->usersConteiner.Get()), int(Items().size()));
    engine::Object::DestroyImmediate(root);
    root = nullptr;

    // Signed in, the free places of three are offered after the children.
    Register();
    ASSERT_FALSE(HasFatalFailure());
    int n = 0;
    for (const char* name : {"Mia", "Leo", "Ada"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Await(profiles->CreateProfileAsync(name, "01/02/2019", "avatar_2")).success);
        // Each pass adds one child on the server, downloads the list and opens a fresh tab, so the
        // counts of one, two and three children are each seen from a clean start.
        ASSERT_TRUE(Await(service->DownloadProfilesAsync()));
        ++n;
        Open();
        ASSERT_EQ(int(Items().size()), n);
        // Children and add items always fill three places: with Mia alone one child and two add
        // items, with all three children no add item.
        EXPECT_EQ(ActiveChildren(main->usersConteiner.Get()), 3);
        // Only the current child's toggle is on, and opening raised no selection.
        int on = 0;
        for (auto* item : Items()) {
            on += item->toggle->IsOn();
            if (item->toggle->IsOn()) {
                EXPECT_EQ(item->UserProfile->uuid, service->Current()->uuid);
            }
        }
        EXPECT_EQ(on, 1);
        // Compares the sprite itself, which works because each test avatar has a sprite of its
        // own.
        EXPECT_EQ(Items()[0]->avatar->GetSprite(), avatars->GetAvatar("avatar_2", AvatarTypes::Rectangle));
        engine::Object::DestroyImmediate(root);
        root = nullptr;
    }
}

TEST_F(TabProfilesTest, TopicRowsCountTheShownChildsRecord)
{
    SignInWith({"Mia"});
    // Two of the three numbers games (one listed twice); a key naming no page is skipped.
    Complete(uuids[0], {"g1", "g2", "g2", "g1", "g9", "g2", "g1"}, R"({"L2":["g1","g2","g1"],"Q9":["x"]})");
    ASSERT_TRUE(Await(service->DownloadProfilesAsync()));
    Open();
    // Learning path, numbers and shapes remain of the four pages.
    ASSERT_EQ(main->_topicsItems.size(), 3u) << "the skipped page has no row";
    auto* numbers = Topic("numbers");
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->nameLable->GetText(), "Numbers");
    // Two thirds is 66.67 percent and the label cuts it to 66 instead of rounding up; the bar's
    // scale below keeps the full fraction.
    EXPECT_EQ(numbers->percentLable->GetText(), "66%");
    EXPECT_EQ(numbers->countLable->GetText(), "2/3");
    EXPECT_NEAR(numbers->progress->LocalScale().x, 2.0f / 3.0f, 1e-4f);
    auto* shapes = Topic("shapes");
    EXPECT_EQ(shapes->percentLable->GetText(), "0%");
    // A page without games must come out as zero and not as a division by zero, in the label as
    // well as in the bar's scale.
    EXPECT_EQ(shapes->countLable->GetText(), "0/0");
    EXPECT_EQ(shapes->progress->LocalScale().x, 0.0f);
    // The unknown key "Q9" appears in lower case in the message.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Game ID not found: q9"));

    // The five most played games with icons; an id the catalogue lacks is logged, not shown.
    EXPECT_TRUE(main->panelGameFavorite->ActiveSelf());
    // Three different ids were played, but g9 has no entry in the catalogue, so two icons are
    // left.
    EXPECT_EQ(ActiveChildren(main->gameFavoriteConteiner.Get()), 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "No found game id: g9 in gamesDatabase"));
}

TEST_F(TabProfilesTest, FavouritesOfEqualCountKeepTheServersOrder)
{
    SignInWith({"Mia"});
    // None of these is in the catalogue: each favourite taken is logged in the order it is shown.
    const std::string answer = R"({"status":0,"data":{")" + uuids[0] +
                               R"(":{"gamesStat":{"zeta":3,"beta":2,"alpha":2,"omega":2,"gamma":1,"delta":5}}}})";
    profileService = std::make_shared<StatsAnswer>(profiles, answer);
    Open();
    std::vector<std::string> shown;
    const std::string prefix = "No found game id: ";
    // Takes the id between the fixed prefix and the next space from each matching line, in the
    // order the lines were logged.
    for (const auto& line : log->Lines())
        if (auto at = line.find(prefix); at != std::string::npos) {
            auto id = line.substr(at + prefix.size());
            shown.push_back(id.substr(0, id.find(' ')));
        }
    EXPECT_EQ(shown, (std::vector<std::string>{"delta", "zeta", "beta", "alpha", "omega"}));
}

TEST_F(TabProfilesTest, StoriesCountTheLearningPathRow)
{
    auto profile = std::make_shared<Profile>();
    // The second numbers are the finished parts: 3 + 4 = 7 of the 10 that the database gives for
    // the path, which is 70 percent. The "P1" entry in the pack list adds nothing to it.
    profile->stories = {{1, 3}, {2, 4}};
    profile->packGames = R"({"P1":["a"],"L2":["g1"]})";
    // The same g1 is in the pack list and in the store, yet the numbers row counts it once: 1 of 3
    // is 33 percent.
    store->SetSaveGame("L2", "g1");
    // Counts without any tab open. A title that no page has, such as "unknown", still yields a
    // row, with a total and a percentage of zero, so the rows stay in step with the titles asked
    // for.
    auto rows = TopicProgress::Count(*profile, *bars, {"learning Path", "numbers", "unknown"},
                                     store->CheckPassedLearningPatch(profile),
                                     [this](const CategoryPage& page) { return store->CountCompletedPageGames(page); });
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].label, "Learning Path");
    EXPECT_EQ(rows[0].done, 7);
    EXPECT_EQ(rows[0].total, 10);
    EXPECT_EQ(rows[0].percent, 70);
    EXPECT_EQ(rows[1].percent, 33);
    EXPECT_EQ(rows[2].total, 0);
    EXPECT_EQ(rows[2].percent, 0);
}

// A child made on the device has its finishes on the device, not in its profile's pack lists:
// the tab counts them as the child's menu does.
TEST_F(TabProfilesTest, ADeviceChildsRowsCountWhatItsMenuCounts)
{
    // Nobody is signed in, so the service makes this child on the device and selects it as the
    // current one.
    ASSERT_TRUE(Await(service->CreateProfileAsync("Ada", "01/02/2019", "avatar_1")));
    ASSERT_TRUE(service->Current());
    EXPECT_TRUE(service->Current()->packGames.value_or("").empty());
    // Two numbers games finished, one twice, as a finish records them.
    for (const char* game : {"g1", "g2", "g1"}) store->SetSaveGame("L2", game);
    Open();
    auto* numbers = Topic("numbers");
    ASSERT_TRUE(numbers);
    const CategoryPage* page = nullptr;
    for (const auto& each : bars->Pages())
        if (each.Title == "numbers") page = &each;
    ASSERT_TRUE(page);
    // Asks the store directly and then compares the row with the answer, so the two cannot drift
    // apart. The repeated g1 does not count: two of three games.
    const int menuCount = store->CountCompletedPageGames(*page);
    EXPECT_EQ(menuCount, 2);
    EXPECT_EQ(numbers->countLable->GetText(), std::to_string(menuCount) + "/3");
    EXPECT_EQ(numbers->percentLable->GetText(), "66%");
    EXPECT_EQ(Topic("shapes")->countLable->GetText(), "0/0");
}

// The tab shown over a device child, then the parent signs in (on the account tab) and comes
// back: the list names the account's child, chosen, and the rows count her games at once.
TEST_F(TabProfilesTest, BackAfterASignInTheRowsCountTheNamedChildAtOnce)
{
    ASSERT_TRUE(Await(service->CreateProfileAsync("Ada", "01/02/2019", "avatar_1")));
    for (const char* game : {"g1", "g2"}) store->SetSaveGame("L2", game);
    Open();
    ASSERT_EQ(Topic("numbers")->countLable->GetText(), "2/3");

    // Hidden, not destroyed: the same tab object with Ada's rows still in it is shown again later,
    // which is what could leave old numbers on screen.
    root->SetActive(false);
    SignInWith({"Mia"});
    ASSERT_TRUE(Await(store->LoadRemote(true)).first);
    root->SetActive(true);
    // Mia has finished nothing, so her row must read "0/3"; a "2/3" would be Ada's count left
    // under Mia's name.
    const auto shown = [&](const char* when) {
        SCOPED_TRACE(when);
        const auto items = Items();
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0]->UserProfile->name, "Mia");
        EXPECT_TRUE(items[0]->toggle->IsOn()) << "the named child is the chosen one";
        EXPECT_EQ(Topic("numbers")->countLable->GetText(), "0/3");
    };
    // No frame has run since the tab was activated, so the rows must already be right when
    // SetActive returns.
    shown("at once");
    Step();
    shown("a frame later");
    Settle();
    shown("with her statistics");
    EXPECT_EQ(service->Current()->name, "Mia");
}

// A folder signed in on an earlier run, opened before any sign-in: the tab shows the onboarding's
// child in the account's children's place and writes neither it nor its selection over them.
TEST_F(TabProfilesTest, OpenedBeforeTheSignInTheTabKeepsTheSavedChildren)
{
    // The chosen child is the second of the two, so a selection that fell back to the first child,
    // or to the onboarding's, would be noticed.
    const std::string saved = R"({"_profileUuid": "noah",
        "_profiles": [{"uuid": "mia", "name": "Mia", "stories": []}, {"uuid": "noah", "name": "Noah", "stories": []}],
        "_onboardingLocalProfile": {"uuid": "onboarding", "name": "Leo", "avatar": "avatar_1"}})";
    const auto file = engine::Application::PersistentDataPath() / "localdata.json";
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        internet->online = online;
        // Written again for each pass, so the offline run does not start from what the online run
        // left.
        ASSERT_TRUE(engine::Files::WriteAtomic(file, saved));
        storage->SetItem<std::string>(UserProfilesService::SelectedProfileKey, "noah").Result();
        // Has to follow the writing of the file and of the stored selection, because the service
        // is meant to start from both.
        service->Initialize();
        Open();
        ASSERT_EQ(Items().size(), 1u);
        EXPECT_EQ(Items()[0]->UserProfile->name, "Leo") << "shown in their place";
        // Saves may still be running in the background. Without this wait the file could be read
        // before a write that spoils it has landed.
        engine::BackgroundWrites::WaitAll();
        const auto now = nlohmann::json::parse(engine::Files::Read(file).value_or(""));
        // Both sides are parsed and dumped again, so spacing and line breaks in the file make no
        // difference. A missing file reads as empty text, which fails to parse and so fails the
        // test.
        EXPECT_EQ(now["_profiles"].dump(), nlohmann::json::parse(saved)["_profiles"].dump());
        EXPECT_EQ(now.value("_profileUuid", ""), "noah");
        EXPECT_EQ(StoredSelection(), "noah");
        engine::Object::DestroyImmediate(root);
        root = nullptr;
    }
}

TEST_F(TabProfilesTest, TappingAChildSelectsItAndOfflineChangesNothingOnTheServer)
{
    SignInWith({"Mia", "Leo"});
    Open();
    auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    // Takes whichever child is not chosen, so the test does not depend on which of the two the
    // service selected after the download.
    auto* other = items[0]->toggle->IsOn() ? items[1] : items[0];
    other->toggle->SetIsOn(true);
    Settle();
    EXPECT_EQ(service->Current()->uuid, other->UserProfile->uuid);
    EXPECT_EQ(StoredSelection(), *other->UserProfile->uuid);
    EXPECT_FALSE(blocker->Holds(TabProfilesMain::s_blockTag)) << "released once answered";
    // The tab's log names the child by its id, never by its name.
    EXPECT_TRUE(log->Contains("[TabProfilesMain] select profile " + *other->UserProfile->uuid));
    for (const auto& line : log->Lines()) {
        if (line.find("[TabProfilesMain]") != std::string::npos) {
            EXPECT_EQ(line.find(*other->UserProfile->name), std::string::npos) << line;
        }
    }

    // Offline the profile service is local: no statistics, no dialog, the panel hidden.
    internet->online = false;
    // Forgets the requests made so far; whatever the server sees from here on was sent while
    // offline.
    server->ClearRequests();
    // The child that was chosen at first, so this tap is again a real change of selection.
    auto* back = other == items[0] ? items[1] : items[0];
    back->toggle->SetIsOn(true);
    Settle();
    EXPECT_TRUE(server->Requests().empty());
    EXPECT_FALSE(engine::NativeDialogs::Top());
    EXPECT_FALSE(main->panelGameFavorite->ActiveSelf());
}

TEST_F(TabProfilesTest, StatisticsUnderMaintenanceShowNoDialog)
{
    SignInWith({"Mia"});
    // Set after the sign-in and before Open, so that it meets the statistics request the tab sends
    // while it opens.
    server->AddFault(velmora::devserver::Fault{"GET", "profiles/stats", velmora::devserver::FaultKind::Status, 5030, "", 1});
    Open();
    EXPECT_FALSE(engine::NativeDialogs::Top());
    ASSERT_FALSE(maintenance->requests.empty());
    // The main screen passes the matter on to the maintenance switch under its own tag instead of
    // raising a dialog.
    EXPECT_EQ(maintenance->requests.back(), TabProfilesMain::s_maintenanceTag);
    EXPECT_FALSE(main->panelGameFavorite->ActiveSelf());
}

// The drop-down: two children of one name stay apart; offline the list goes back.
class ProfileDropdownTest : public TabProfilesTest {
protected:
    // Puts the drop-down and its list on root, so the base TearDown cleans them up. No tab is
    // built: tab and main stay null, and helpers that read them, such as Settle and Items, cannot
    // be used unless Open is called.
    void Build()
    {
        root = engine::SceneObject::CreateWith<engine::RectTransform>("Switcher");
        // Inactive until the list has its services, as in Open.
        root->SetActive(false);
        dropdown = root->AddComponent<engine::Dropdown>();
        list = root->AddComponent<UIListProfiles>();
        list->_dropdownUsers = dropdown;
        list->_userProfilesService = service;
        list->_avatarDatabase = avatars;
        list->_localStorageService = storage;
        list->_screenBlocker = blocker;
        list->_internetManager = internet;
        list->_maintenanceMode = maintenance;
        list->_saveUserData = store;
        list->_userAccountService = account;
        root->SetActive(true);
        Step(3);
    }
    engine::Dropdown* dropdown = nullptr;
    UIListProfiles* list = nullptr;
};

TEST_F(ProfileDropdownTest, TwoChildrenOfOneNameAreTwoOptions)
{
    SignInWith({"Anna", "Anna"});
    // The second Anna is selected and saved before the list is built, so the list has to find her
    // by uuid; a search by name would stop at the first.
    service->SelectProfile(uuids[1]);
    service->Save();
    Step(2);
    Build();
    ASSERT_EQ(dropdown->Options().size(), 2u);
    EXPECT_EQ(dropdown->Value(), 1) << "the second Anna is the stored one";
    dropdown->SetValue(0);
    // The names are equal, so only the uuid can show that the switch took place.
    ASSERT_TRUE(Until([&] { return !blocker->IsOn() && service->Current()->uuid == uuids[0]; }));
    EXPECT_EQ(StoredSelection(), uuids[0]);
    EXPECT_EQ(list->GetSelectProfile()->uuid, uuids[0]);
}

TEST_F(ProfileDropdownTest, OfflineTheListShowsTheStoredChildAgain)
{
    SignInWith({"Mia", "Leo"});
    service->SelectProfile(uuids[0]);
    service->Save();
    Build();
    const int before = dropdown->Value();
    internet->online = false;
    // With two options, 1 - before is the other index: 0 becomes 1 and 1 becomes 0.
    dropdown->SetValue(1 - before);
    // The attempt ends in a dialog. Only after it is answered is the list expected back on its old
    // value, with the service's child unchanged.
    ASSERT_TRUE(Until([&] { return engine::NativeDialogs::Top().has_value(); }));
    EXPECT_TRUE(engine::NativeDialogs::Answer(0));
    Step(3);
    EXPECT_EQ(dropdown->Value(), before);
    EXPECT_EQ(service->Current()->uuid, uuids[0]);
}


// The create, edit and avatar screens on the profile service against the devserver.
TEST_F(TabProfilesTest, ANewChildNeedsAllFieldsAndAFreeName)
{
    SignInWith({"Anna"});
    Open();
    auto* create = tab->_createProfile.Get();
    tab->OnAddProfile();
    // Frames for the change of screens; the new screen counts as current only afterwards.
    Step(30);
    ASSERT_EQ(tab->CurrentScreen(), create->canvasGroup.Get());
    EXPECT_EQ(create->_avatarData.name, "avatar_1") << "the first avatar";

    // Saves with the name and date still empty.
    create->OnSave();
    auto alert = engine::NativeDialogs::Top();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "Login Error");
    EXPECT_EQ(alert->message, ProfileForm::s_fillFields);
    // This alert locks the save button until it is answered, unlike the one for a taken name
    // further down.
    EXPECT_FALSE(create->_buttonSave->IsInteractable()) << "until OK";
    engine::NativeDialogs::Answer(0);
    Step(2);
    EXPECT_TRUE(create->_buttonSave->IsInteractable());

    // Differs from "Anna" only in case and is still refused, so names are compared without regard
    // to case.
    create->_nameInput->SetText("anna");
    // The value is year, month, day; the text is month, day, year with leading zeros.
    create->_dateInput->SetText(ProfileForm::FormatDate({2019, 3, 7}));
    EXPECT_EQ(create->_dateInput->GetText(), "03/07/2019");
    create->OnSave();
    alert = engine::NativeDialogs::Top();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, ProfileForm::s_duplicateName);
    EXPECT_TRUE(create->_buttonSave->IsInteractable()) << "at once";
    engine::NativeDialogs::Answer(0);
    Step(2);

    // A trailing space makes another name.
    create->_nameInput->SetText("Anna ");
    create->OnSave();
    // The new child appears in the service before the screen is necessarily free, so both are
    // waited for.
    ASSERT_TRUE(Until([&] { return service->Profiles().size() == 2u && !blocker->IsOn(); }));
    Step(40);
    EXPECT_EQ(tab->CurrentScreen(), main->canvasGroup.Get());
    EXPECT_EQ(Items().size(), 2u);
    EXPECT_EQ(service->Profiles()[1]->birthdate, "03/07/2019");
}

TEST_F(TabProfilesTest, ReturnInTheNameSavesTheNewChild)
{
    SignInWith({"Anna"});
    // Typing needs an event system with an input module to route keys to the focused field. It is
    // not under root, so the test destroys it at its end.
    auto* events = engine::SceneObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    Open();
    auto* create = tab->_createProfile.Get();
    tab->OnAddProfile();
    Step(30);
    ASSERT_EQ(tab->CurrentScreen(), create->canvasGroup.Get());
    // Filled in before the name, because Return saves at once and a form with an empty date would
    // be refused.
    create->_dateInput->SetText(ProfileForm::FormatDate({2019, 3, 7}));
    engine::EventSystem::Current()->SetSelectedSceneObject(create->_nameInput->GetSceneObject());
    Step(2);
    ASSERT_TRUE(create->_nameInput->IsFocused());
    // The line break stands for the Return key. It must not end up in the name, which is checked
    // below.
    engine::InputSimulator::TypeKeys("Leo\n");
    Step(8);
    EXPECT_EQ(create->_nameInput->GetText(), "Leo");
    ASSERT_TRUE(Until([&] { return service->Profiles().size() == 2u && !blocker->IsOn(); }));
    Step(40);
    EXPECT_EQ(tab->CurrentScreen(), main->canvasGroup.Get());
    EXPECT_EQ(service->Profiles()[1]->name, "Leo");
    engine::Object::DestroyImmediate(events);
}

TEST_F(TabProfilesTest, APickedBirthDateIsWrittenMonthDayYearAndKeptOutOfTheLog)
{
    SignInWith({"Mia", "Leo"});
    Open();
    auto* edit = tab->_editProfile.Get();
    tab->OnEditProfile(Items()[0]);
    Step(30);
    edit->OnDatePicker();
    // Moves the open picker to a date without closing it; the field is expected to follow already.
    // Month 3 and day 7 differ, so a swapped order would read 07/03/2019.
    ASSERT_TRUE(engine::NativeDialogs::ChangeDate(engine::Date{2019, 3, 7}));
    Step();
    EXPECT_EQ(edit->_dateInput->GetText(), "03/07/2019");
    ASSERT_TRUE(engine::NativeDialogs::CloseDatePicker());
    Step();
    // A child's birth date is not written to the log; that a date was picked is.
    EXPECT_TRUE(log->Contains("[TabProfilesEdit] birth date picked"));
    EXPECT_FALSE(log->Contains("03/07/2019"));
}

TEST_F(TabProfilesTest, EditingRenamesChoosesAnAvatarAndDeletes)
{
    SignInWith({"Mia", "Leo"});
    Open();
    auto* edit = tab->_editProfile.Get();
    auto* avatarScreen = tab->_selectAvatar.Get();
    // Searches the current list on each call, since saving and deleting change it and an item kept
    // from before could be gone. Gives null when no child has the name.
    auto itemOf = [&](const std::string& name) -> UIViewUser* {
        for (auto* item : Items())
            if (item->UserProfile->name == name) return item;
        return nullptr;
    };
    tab->OnEditProfile(itemOf("Mia"));
    Step(30);
    ASSERT_EQ(tab->CurrentScreen(), edit->canvasGroup.Get());
    EXPECT_EQ(edit->_nameInput->GetText(), "Mia");
    EXPECT_EQ(edit->_dateInput->GetText(), "01/02/2019");
    EXPECT_TRUE(edit->_buttonDelete->GetSceneObject()->ActiveSelf()) << "two children";

    // The avatar screen opens on the edited child's avatar; another one comes back to the edit.
    tab->OnChangeAvatar();
    Step(30);
    ASSERT_EQ(tab->CurrentScreen(), avatarScreen->canvasGroup.Get());
    EXPECT_EQ(avatarScreen->GetSelectAvatar().name, "avatar_1");
    // Switching the toggle only marks the choice; OnSave on the avatar screen carries it to the
    // edit screen, and the edit screen's own OnSave puts it in the profile.
    for (auto& ref : avatarScreen->_listAvatars)
        if (ref->avatarData.name == "avatar_3") ref->toggle->SetIsOn(true);
    avatarScreen->OnSave();
    Step(30);
    ASSERT_EQ(tab->CurrentScreen(), edit->canvasGroup.Get());
    EXPECT_EQ(edit->avatarData.name, "avatar_3");

    // Its own name in other letters is no duplicate.
    edit->_nameInput->SetText("MIA");
    edit->OnSave();
    ASSERT_TRUE(Until([&] { return tab->CurrentScreen() == main->canvasGroup.Get() && !blocker->IsOn(); }));
    Step(40);
    ASSERT_TRUE(itemOf("MIA"));
    EXPECT_EQ(itemOf("MIA")->UserProfile->avatar, "avatar_3");

    // "No" keeps the child, "Yes" deletes it on the server.
    tab->OnEditProfile(itemOf("Leo"));
    Step(30);
    edit->OnDelete();
    ASSERT_TRUE(engine::NativeDialogs::Top());
    EXPECT_EQ(engine::NativeDialogs::Top()->message, TabProfilesEdit::s_deleteQuestion);
    // Answers go by button index: 1 is "No" and 0 is "Yes".
    engine::NativeDialogs::Answer(1);
    Step(5);
    // The edit screen is still open after "No", so the deletion can be asked for again without
    // going back to the list.
    EXPECT_EQ(service->Profiles().size(), 2u);
    edit->OnDelete();
    ASSERT_TRUE(engine::NativeDialogs::Top());
    engine::NativeDialogs::Answer(0);
    ASSERT_TRUE(Until([&] { return service->Profiles().size() == 1u && !blocker->IsOn(); }));
    Step(40);
    EXPECT_EQ(tab->CurrentScreen(), main->canvasGroup.Get());
    EXPECT_EQ(Items().size(), 1u);

    // The last child cannot be deleted here.
    tab->OnEditProfile(Items()[0]);
    Step(30);
    EXPECT_FALSE(edit->_buttonDelete->GetSceneObject()->ActiveSelf());
    tab->Back();
    Step(30);
}

TEST_F(TabProfilesTest, ADeletionTheServerRefusesKeepsTheEditScreen)
{
    SignInWith({"Mia", "Leo"});
    server->AddFault(velmora::devserver::Fault{"DELETE", "profiles", velmora::devserver::FaultKind::Status, 4124, "Keep one", 1});
    Open();
    auto* edit = tab->_editProfile.Get();
    tab->OnEditProfile(Items()[1]);
    Step(30);
    edit->OnDelete();
    ASSERT_TRUE(engine::NativeDialogs::Top());
    engine::NativeDialogs::Answer(0);
    // The service shows its own message; the screen stays for another try. The server answers
    // on its own thread: the wait counts no frame while the request is in flight.
    ASSERT_TRUE(engine::test::StepUntilServed(
        *engine,
        [&] {
            // Dismisses any message that comes up while waiting, so the refusal's dialog does not
            // stand in the way of the screen being released.
            if (engine::NativeDialogs::Top()) engine::NativeDialogs::Answer(0);
            // The blocker is also off before the request has begun, so a free screen alone proves
            // nothing; the server must have seen the DELETE as its latest request too.
            return !blocker->IsOn() && !server->Requests().empty() && server->Requests().back().method == "DELETE";
        },
        3000));
    Step(40);
    EXPECT_EQ(tab->CurrentScreen(), edit->canvasGroup.Get());
    EXPECT_EQ(service->Profiles().size(), 2u);
}

TEST_F(ProfileDropdownTest, TheOpenerShowsWithTwoChildrenAndNeedsTheGate)
{
    SignInWith({"Mia"});
    auto* opener = engine::SceneObject::CreateWith<engine::RectTransform>("Opener");
    opener->SetActive(false);
    auto* controller = opener->AddComponent<DropDownProfileController>();
    controller->_userProfilesService = service;
    opener->SetActive(true);
    Step(2);
    // The opener was activated two frames ago and has switched itself off, for there is only one
    // child.
    EXPECT_FALSE(opener->ActiveSelf()) << "one child: nothing to switch";
    engine::Object::DestroyImmediate(opener);

    ASSERT_TRUE(Await(profiles->CreateProfileAsync("Leo", "01/02/2019", "avatar_1")).success);
    ASSERT_TRUE(Await(service->DownloadProfilesAsync()));
    Build();
    // A fresh opener, so that its start sees two children.
    opener = engine::SceneObject::CreateWith<engine::RectTransform>("Opener");
    opener->SetActive(false);
    controller = opener->AddComponent<DropDownProfileController>();
    controller->_userProfilesService = service;
    controller->_dropdownUsers = dropdown;
    opener->SetActive(true);
    Step(2);
    EXPECT_TRUE(opener->ActiveSelf());
    // Without a gate in the app the list stays closed.
    controller->OnClickDropdownUser();
    Step(2);
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no parental gate"));
    log->Clear();
    engine::Object::DestroyImmediate(opener);
}


TEST_F(ProfileDropdownTest, PastTheGateTheListOpensAndAFailedGateLeavesItClosed)
{
    SignInWith({"Mia", "Leo"});
    auto* events = engine::SceneObject::Create("EventSystem");
    events->AddComponent<engine::EventSystem>();
    events->AddComponent<engine::StandaloneInputModule>();
    // Made by the test and not placed under root, so it is destroyed at the end together with the
    // event system.
    auto* gate = ParentalGateMathUtils::ParentalGateBuilder::Build();
    Step(1);
    Build();
    root->AddComponent<engine::Canvas>();
    // A child of root, so it goes away with root in TearDown.
    auto* opener = engine::SceneObject::CreateWith<engine::RectTransform>("Opener", root->GetTransform());
    auto* controller = opener->AddComponent<DropDownProfileController>();
    controller->_userProfilesService = service;
    controller->_dropdownUsers = dropdown;
    Step(2);
    // Asks for the list, passes the gate with the given digits and leaves time for the outcome. An
    // assertion that fails in here ends this lambda only.
    auto open = [&](const std::vector<std::string>& keys) {
        controller->OnClickDropdownUser();
        ASSERT_TRUE(StepUntil([&] { return gate->TouchEnabled(); }, 120));
        // Fixes the sum at 40 + 7 once the gate takes touches, so that 47 is right whatever
        // numbers it opened with.
        gate->mathController->_leftNumber(40);
        gate->mathController->_rightNumber(7);
        for (const auto& digit : keys)
            for (auto& key : gate->numberButtons)
                if (key->GetSceneObject()->Name() == digit) {
                    engine::Vector2 point;
                    ASSERT_TRUE(engine::InputSimulator::ScreenPointOf(key->GetSceneObject(), point));
                    engine::InputSimulator::Tap(point);
                    Step(5);
                }
        Step(90);
    };
    // The wrong answer comes first: the second call then also shows that a failed try does not
    // keep the gate from opening again.
    open({"4", "8"});
    EXPECT_FALSE(dropdown->IsExpanded()) << "a wrong sum";
    open({"4", "7"});
    EXPECT_TRUE(dropdown->IsExpanded());
    dropdown->Hide();
    engine::Object::DestroyImmediate(gate->GetSceneObject());
    engine::Object::DestroyImmediate(events);
}

} // namespace
} // namespace Velmora::Rest::test
