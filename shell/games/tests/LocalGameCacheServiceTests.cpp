/*
 * Exercises the game cache end to end: games are downloaded from a local server into a folder
 * under the application's data path, then checked for completeness, damaged, fetched again,
 * updated and deleted. The tests act by changing files on either side, the copied server content
 * or the cached folder, and by switching the fake connection, free space or server. They then
 * judge the outcome from task results, the files on disk, request counts per path, the log and the
 * recorded loading events. Frames have to be stepped for a download to end, so tasks are waited
 * for through the fixture's helpers. Request counts and log lines add up over a test, so tests
 * compare with an earlier count or clear the log first.
 */
#include "shell/games/LocalGameCacheService.h"
#include "shell/games/GamesIconsDatabase.h"
#include "shell/games/tests/GamesTestSupport.h"

#include "engine/assets/AssetDelivery.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "shell/catalogue/FetchablesWrapper.h"
#include "engine/platform/DesktopNativeDialogs.h"
#include "engine/platform/NativeDialogs.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <functional>

namespace Velmora::games_tests {
namespace {

using GameLoader::LocalGameCacheService;
using ::testing::HasSubstr;
using ::testing::Not;
using Json = nlohmann::json;

// Holds one cache with the icons database it shares, and records the cache's events as plain
// strings, so that a test can compare their order and number in one line.
class LocalGameCacheServiceTest : public ContentServerTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first: it fills settings, internet, storage and database, which
        // the icons database and Make() both take.
        ContentServerTest::SetUp();
        icons = std::make_shared<Core::GamesIconsDatabase>(settings, internet);
        Make();
    }
    void TearDown() override
    {
        // Dispose() comes while the engine still runs and before the icons go. The check for null
        // covers a test that released the cache itself.
        if (cache) cache->Dispose();
        cache.reset();
        icons.reset();
        ContentServerTest::TearDown();
    }
    // Builds a fresh cache on the same settings, catalogue and storage, as a restarted app would.
    // The event list is emptied here, so events from before a second Make() are not seen
    // afterwards. The handlers write into this fixture, so callers dispose the previous cache
    // first.
    void Make()
    {
        cache = std::make_shared<LocalGameCacheService>(
            settings, database, internet,
            std::make_shared<PelloMi::Utils::Environment::PlatformsService>(PelloMi::Utils::Environment::Platforms::Android),
            storage, icons);
        events.clear();
        cache->LoadingStarted().Add([this](std::string id) { events.push_back("started " + id); });
        cache->LoadingFinished().Add([this](std::string id) {
            // The suffix records the loading state at the moment of the event. Tests compare with
            // plain "finished <id>", so a cache that still counted the game as loading when it
            // raised the event would fail them.
            events.push_back("finished " + id + (cache->IsLoadingGame(id) ? " (still loading)" : ""));
        });
        cache->LoadingFailed().Add([this](std::string id) {
            events.push_back("failed " + id + (cache->IsLoadingGame(id) ? " (still loading)" : ""));
        });
    }
    // Steps frames until the download is over and gives its answer. It can take just as well an
    // immediate answer, such as true for a complete game or false when offline.
    bool Download(const std::string& id)
    {
        auto task = cache->TryDownloadGameAsync(id);
        EXPECT_TRUE(Finish(task));
        return task.Result();
    }
    // Where the game lies in the cache. For sort_by_size_1, whose list entry has the cdn "v2/",
    // this is <cache root>/v2/sort_by_size/sort_by_size_1/Android.
    fs::path Folder(const std::string& id)
    {
        const auto& game = database->GetGameData(id);
        return fs::path(cache->LocalCachePath()) / game.CdnMechanicsGame() / id / "Android";
    }
    // The same path below the test's own copy of the served content, so damaging files here leaves
    // the packed content as it was.
    fs::path ServerFolder(const std::string& id)
    {
        const auto& game = database->GetGameData(id);
        return content / game.CdnMechanicsGame() / id / "Android";
    }
    // Rewrites the served catalog's internal ids.
    void EditServedCatalog(const std::string& id, const std::function<void(Json&)>& edit)
    {
        // The edit gets the array itself by reference, so its changes land in the document that is
        // written back. The hash file beside the catalog is left as it is.
        auto path = ServerFolder(id) / (id + ".json");
        auto json = Json::parse(*engine::Files::Read(path));
        edit(json["m_InternalIds"]);
        ASSERT_TRUE(engine::Files::WriteAtomic(path, json.dump()));
    }

    std::shared_ptr<Core::GamesIconsDatabase> icons;
    std::shared_ptr<LocalGameCacheService> cache;
    std::vector<std::string> events;
};

TEST_F(LocalGameCacheServiceTest, ADownloadMirrorsTheCatalogAndItsBundlesWithLocalPaths)
{
    ASSERT_FALSE(cache->IsAllFilesValid("sort_by_size_1"));
    ASSERT_TRUE(Download("sort_by_size_1"));
    EXPECT_EQ(events, (std::vector<std::string>{"started sort_by_size_1", "finished sort_by_size_1"}));
    EXPECT_FALSE(cache->IsLoading());
    EXPECT_TRUE(log->Contains("[LocalGameCacheService] gameId sort_by_size_1"));
    EXPECT_TRUE(log->Contains("sort_by_size_1 All AssetBundles downloaded successfully!"));
    const fs::path folder = Folder("sort_by_size_1");
    EXPECT_THAT(folder.string(), HasSubstr("LocalGamesCache/v2/sort_by_size/sort_by_size_1/Android"));
    for (const char* bundle : {"sort_by_size_1_scenes_all.bundle", "sort_by_size_1_assets_all.bundle",
                               "common_sort_by_size_all.bundle"}) {
        // Bundles are compared byte for byte with the served files, while the catalog is not: its
        // ids are rewritten to local paths on the way.
        EXPECT_EQ(engine::Files::Read(folder / bundle), engine::Files::Read(ServerFolder("sort_by_size_1") / bundle))
            << bundle;
        EXPECT_EQ(Hits("/content/v2/sort_by_size/sort_by_size_1/Android/" + std::string(bundle)), 1);
    }
    EXPECT_FALSE(fs::exists(folder / "sort_by_size_1.hash")); // the game download takes no hash
    auto stored = *engine::Files::Read(folder / "sort_by_size_1.json");
    // A placeholder left in the stored text would mean that some id was not turned into a real
    // path.
    EXPECT_THAT(stored, Not(HasSubstr("{PelloMi.FetchablesWrapper.")));
    const Json storedJson = Json::parse(stored);
    for (const auto& id : storedJson["m_InternalIds"]) {
        const std::string text = id.get<std::string>();
        if (text.ends_with(".bundle")) {
            // rfind with position 0 can match at the very start alone, so this is a test for the
            // prefix: the bundle's path begins with the cache root.
            EXPECT_EQ(text.rfind(cache->LocalCachePath() + "/", 0), 0u) << text;
        }
    }
    EXPECT_TRUE(cache->IsAllFilesValid("sort_by_size_1"));
    // The icon came along and stays in memory.
    ASSERT_TRUE(StepUntil([&] {
        // The icon is loaded apart from the download's own task, so the game may be finished
        // before it. One share means that the cache still holds the picture.
        engine::Engine::Current().Service<engine::WorkerPool>().WaitIdle();
        return icons->SharesOf("sort_by_size_1") == 1;
    }, 200));

    // Complete: nothing is fetched, no event is raised, also after a restart of the app.
    const int before = AllHits();
    // Emptied so that the first download's started and finished do not count against the repeated
    // one.
    events.clear();
    EXPECT_TRUE(Download("sort_by_size_1"));
    // The engine goes last and comes back before new services are made, so nothing of the old
    // cache or icons lives across the restart. The files on disk are all that carries over.
    cache->Dispose();
    icons.reset();
    cache.reset();
    RestartEngine();
    icons = std::make_shared<Core::GamesIconsDatabase>(settings, internet);
    Make();
    EXPECT_TRUE(Download("sort_by_size_1"));
    EXPECT_TRUE(events.empty());
    // The count was taken before both repeated downloads, so it covers the one before the restart
    // as well as the one after it. It counts requests for any path, icons included.
    EXPECT_EQ(AllHits(), before);
}

// The cache root goes into the stored catalog as a text of the document: a data folder whose
// path holds a quote, a backslash or a line break keeps a catalog that reads back, names the
// bundles where they lie, and counts the game complete, so it is downloaded once. A path that is
// no UTF-8 text (no JSON string holds it) has its bundles named below the local placeholder.
TEST_F(LocalGameCacheServiceTest, TheStoredCatalogReadsBackWhateverTheDataFoldersPathHolds)
{
    const std::string placeholder = LocalGameCacheService::BaseLocalUrlPlaceholder;
    // The first four are valid UTF-8 that JSON has to escape; the fourth also looks like the end
    // of one JSON string and object and the start of others. In the last, the byte E9 is followed
    // by a space, which is no valid UTF-8 sequence.
    const char* names[] = {"with \"quotes\"", "with \\back\\slashes\\", "with a line\nbreak", "\"}\\n\n{\"",
                           "caf\xe9 in Latin-1"};
    int n = 0;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const bool utf8 = !std::string(name).ends_with("Latin-1");
        // The numbered parent gives each name a folder of its own, so no round finds the game
        // already cached by an earlier one. Backslashes and line breaks are ordinary characters in
        // a POSIX file name.
        const fs::path data = dataDir / ("folder-" + std::to_string(n++)) / name;
        fs::create_directories(data);
        // The path is set before Make(), because the new cache takes its root from it, as the
        // assertion below checks.
        engine::Application::SetPersistentDataPath(data);
        cache->Dispose();
        Make();
        ASSERT_EQ(cache->LocalCachePath(), (data / "LocalGamesCache").string());
        // The server's count runs on through all rounds, so each round measures from its own
        // starting value.
        const int before = Hits("/content/v2/sort_by_size/sort_by_size_1/Android/sort_by_size_1.json");
        ASSERT_TRUE(Download("sort_by_size_1"));
        const auto stored = engine::Files::Read(Folder("sort_by_size_1") / "sort_by_size_1.json");
        ASSERT_TRUE(stored);
        // With exceptions turned off, text that does not parse gives a discarded value, so a bad
        // catalog fails the assertion under its trace name instead of throwing.
        const Json catalog = Json::parse(*stored, nullptr, false);
        ASSERT_FALSE(catalog.is_discarded());
        for (const char* filled : {LocalGameCacheService::BaseUrlPlaceholder, LocalGameCacheService::MechanicsGamePlaceholder,
                                   LocalGameCacheService::GameIdPlaceholder})
            EXPECT_THAT(*stored, Not(HasSubstr(filled)));
        int bundles = 0;
        for (const auto& id : catalog["m_InternalIds"]) {
            const std::string path = id.get<std::string>();
            if (!path.ends_with(".bundle")) continue;
            ++bundles;
            // For the Latin-1 folder the stored id starts with the placeholder. Cutting off the
            // root's length and putting the real cache path in front leads to the file in both
            // cases.
            const std::string root = utf8 ? cache->LocalCachePath() : placeholder;
            ASSERT_EQ(path.rfind(root + "/", 0), 0u) << path;
            EXPECT_TRUE(fs::is_regular_file(cache->LocalCachePath() + path.substr(root.size()))) << path;
        }
        // The game has a scenes, an assets and a common bundle. Without this count, a catalog that
        // named no bundles would pass the loop unchecked.
        EXPECT_EQ(bundles, 3);
        EXPECT_TRUE(cache->IsAllFilesValid("sort_by_size_1"));
        ASSERT_TRUE(Download("sort_by_size_1"));
        EXPECT_EQ(Hits("/content/v2/sort_by_size/sort_by_size_1/Android/sort_by_size_1.json"), before + 1)
            << "complete after one download";
    }
    // The data path belongs to the application and not to this test's objects, so the fixture's
    // folder is put back.
    engine::Application::SetPersistentDataPath(dataDir);
}

// A pipe in a cached catalog's or bundle's place is said as what happens to it: it goes with the
// game's cached files, which come down again; no copy of it is named that is not kept.
TEST_F(LocalGameCacheServiceTest, APipeInACachedFilesPlaceIsSaidAsRemovedWithTheGamesCache)
{
    // One name for each kind of file the check looks at, since catalog and bundle are worded
    // differently in the log.
    for (const std::string name : {"videos_1.json", "common_videos_all.bundle"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Download("videos_1"));
        const auto at = Folder("videos_1") / name;
        // mkfifo fails when the name is taken, so the downloaded file has to go first.
        fs::remove(at);
        ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0);
        log->Clear();
        // No process ever writes to the pipe, so a check that opened it for plain blocking reading
        // would hang here instead of answering false.
        EXPECT_FALSE(cache->IsAllFilesValid("videos_1"));
        const std::string kind = name.ends_with(".json") ? "catalog " : "bundle ";
        EXPECT_EQ(log->Count("[LocalGameCacheService] the cached " + kind + at.string() +
                             " is not a regular file but a named pipe; it is removed with the game's cached files, to be "
                             "downloaded again"),
                  1);
        EXPECT_FALSE(log->Contains("kept as"));
        ASSERT_TRUE(Download("videos_1"));
        // symlink_status looks at the entry itself, so a link to a regular file would not pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(at))) << "downloaded again";
        for (const auto& entry : fs::directory_iterator(Folder("videos_1")))
            EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
        EXPECT_TRUE(cache->IsAllFilesValid("videos_1"));
    }
}

// What stands at a bundle the completeness check never came to (it stops at the first missing
// one) goes with the game's cached files as they are deleted, each said as it goes: a pipe, a
// folder, a link (removed itself, never followed). A stored catalog naming a bundle outside the
// cache is not opened there: the game is fetched again. The local placeholder names this root,
// as asset delivery reads it too, and the root of the data folder in use when a cache is made
// after another folder's was read.
TEST_F(LocalGameCacheServiceTest, WhatStandsAtABundleNotYetCheckedIsSaidAndNoBundleOutsideTheCacheIsOpened)
{
    EXPECT_EQ(PelloMi::FetchablesWrapper::BASE_LOCAL_URL, cache->LocalCachePath() + "/");
    PelloMi::FetchablesWrapper::RegisterFields();
    const auto localUrl = PelloMi::FetchablesWrapper::Placeholder("BASE_LOCAL_URL");
    // The placeholder is evaluated through asset delivery as well as read directly above, so the
    // two ways of getting the root are held to the same value, trailing slash included.
    EXPECT_EQ(engine::AssetDelivery::EvaluateString(localUrl), cache->LocalCachePath() + "/");
    {
        const auto own = engine::Application::PersistentDataPath();
        const fs::path another = dataDir.parent_path() / (dataDir.filename().string() + "-another");
        engine::Application::SetPersistentDataPath(another);
        cache->Dispose();
        // The root was already read for the first folder, so a value kept from that first reading
        // would show up in the next check.
        Make();
        EXPECT_EQ(engine::AssetDelivery::EvaluateString(localUrl), (another / "LocalGamesCache").string() + "/");
        cache->Dispose();
        engine::Application::SetPersistentDataPath(own);
        Make();
        EXPECT_EQ(engine::AssetDelivery::EvaluateString(localUrl), cache->LocalCachePath() + "/");
        fs::remove_all(another);
    }
    // Beside the data folder, so it is outside the cache root whatever the cache does below it.
    const fs::path outside = dataDir.parent_path() / (dataDir.filename().string() + "-outside");
    fs::create_directories(outside);
    ASSERT_TRUE(engine::Files::WriteAtomic(outside / "kept.bundle", "the other user's file"));
    struct Stand {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string said;
    };
    // The folder is given a child so that it is not empty: a plain remove would fail on it. The
    // link points at a real file outside, whose contents are checked after the cleanup.
    const Stand stands[] = {
        {"a named pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, "is not a regular file but a named pipe; it is removed"},
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }, "is not a regular file but a folder; it is removed"},
        {"a link", [&](const fs::path& at) { fs::create_symlink(outside / "kept.bundle", at); }, "is a link, which is not followed; it is removed"},
    };
    for (const auto& stand : stands) {
        SCOPED_TRACE(stand.name);
        ASSERT_TRUE(Download("sort_by_size_1"));
        const auto folder = Folder("sort_by_size_1");
        // In the catalog's order, the order the check goes: it stops at the first one missing.
        std::vector<fs::path> bundles;
        // The stored catalog is read and not the served one, because its bundle ids are already
        // absolute local paths and can be used as files directly.
        const Json stored = Json::parse(*engine::Files::Read(folder / "sort_by_size_1.json"));
        for (const auto& id : stored["m_InternalIds"])
            if (id.get<std::string>().ends_with(".bundle")) bundles.push_back(id.get<std::string>());
        ASSERT_GE(bundles.size(), 2u);
        ASSERT_EQ(bundles.back().parent_path(), folder);
        // Every bundle but one is taken away; something else stands at that one.
        for (const auto& bundle : bundles) fs::remove_all(bundle);
        // The last bundle in catalog order is the one replaced. With the first one gone, the check
        // ends before it reaches this entry, so the log line has to come from the deletion.
        stand.make(bundles.back());
        log->Clear();
        ASSERT_TRUE(Download("sort_by_size_1"));
        EXPECT_EQ(log->Count(bundles.back().string() + " " + stand.said), 1);
        // Removing the link, or downloading through it, must not change the file it pointed to.
        EXPECT_EQ(engine::Files::Read(outside / "kept.bundle"), "the other user's file");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(bundles.back()))) << "downloaded again";
        EXPECT_TRUE(cache->IsAllFilesValid("sort_by_size_1"));
    }

    // The stored catalog names one of its bundles outside the cache.
    const auto catalogPath = Folder("sort_by_size_1") / "sort_by_size_1.json";
    Json catalog = Json::parse(*engine::Files::Read(catalogPath));
    for (auto& id : catalog["m_InternalIds"])
        if (id.get<std::string>().ends_with(".bundle")) {
            // One id is changed and the other files stay complete. The named file really exists,
            // so the answer below cannot come from a missing bundle.
            id = (outside / "kept.bundle").string();
            break;
        }
    ASSERT_TRUE(engine::Files::WriteAtomic(catalogPath, catalog.dump()));
    log->Clear();
    EXPECT_FALSE(cache->IsAllFilesValid("sort_by_size_1"));
    EXPECT_EQ(log->Count("names the bundle " + (outside / "kept.bundle").string() + " outside the cache"), 1);
    fs::remove_all(outside);
}

TEST_F(LocalGameCacheServiceTest, ABrokenCacheIsDeletedAndDownloadedAgain)
{
    ASSERT_TRUE(Download("videos_1"));
    // One bundle is taken away while the others stay, and a file the catalog does not know is
    // added. Together they show whether the whole folder is renewed or just the gap filled.
    fs::remove(Folder("videos_1") / "common_videos_all.bundle");
    ASSERT_TRUE(engine::Files::WriteAtomic(Folder("videos_1") / "stray.txt", "left over"));
    EXPECT_FALSE(cache->IsAllFilesValid("videos_1"));
    events.clear();
    ASSERT_TRUE(Download("videos_1"));
    EXPECT_EQ(events, (std::vector<std::string>{"started videos_1", "finished videos_1"}));
    // This bundle was never damaged, yet it is fetched a second time: an incomplete game is
    // deleted as a whole. The stray file goes for the same reason.
    EXPECT_EQ(Hits("/content/videos/videos_1/Android/videos_1_scenes_all.bundle"), 2);
    EXPECT_FALSE(fs::exists(Folder("videos_1") / "stray.txt"));
    EXPECT_TRUE(cache->IsAllFilesValid("videos_1"));

    // A stored catalog that cannot be read counts as missing, not as an error of every load.
    ASSERT_TRUE(engine::Files::WriteAtomic(Folder("videos_1") / "videos_1.json", "{ truncated"));
    // Here the bundles are all in place and the catalog alone is unreadable, which is enough to
    // make the game incomplete.
    EXPECT_FALSE(cache->IsAllFilesValid("videos_1"));
    ASSERT_TRUE(Download("videos_1"));
    EXPECT_TRUE(cache->IsAllFilesValid("videos_1"));

    cache->Delete("fakes_1"); // nothing there: nothing happens
    EXPECT_TRUE(fs::exists(Folder("videos_1")));
    cache->Delete("videos_1");
    EXPECT_FALSE(fs::exists(Folder("videos_1")));
    // Deleting a game removes its own folder and leaves the cache root in place for other games.
    EXPECT_TRUE(fs::exists(cache->LocalCachePath()));
}

TEST_F(LocalGameCacheServiceTest, ASecondRequestWhileOneRunsAnswersFalseAtOnce)
{
    auto first = cache->TryDownloadGameAsync("fakes_1");
    Step(); // past the catalogue's wait
    ASSERT_TRUE(cache->IsLoadingGame("fakes_1"));
    EXPECT_TRUE(cache->IsLoading());
    auto second = cache->TryDownloadGameAsync("fakes_1");
    ASSERT_TRUE(Finish(second));
    // The second caller gets false although the game is on its way and will succeed. False here
    // means that this call downloaded nothing, not that the game cannot be used.
    EXPECT_FALSE(second.Result());
    ASSERT_TRUE(Finish(first));
    EXPECT_TRUE(first.Result());
    // One pair of events for two requests: the refused one raises neither started nor failed.
    EXPECT_EQ(events, (std::vector<std::string>{"started fakes_1", "finished fakes_1"}));
    EXPECT_EQ(Hits("/content/fakes/fakes_1/Android/fakes_1.json"), 1);
}

TEST_F(LocalGameCacheServiceTest, FailuresLeaveNothingBehindAndAGoodDownloadFollows)
{
    struct Case {
        const char* name;
        // Damages the served content or the free space just before the download. An empty logLine
        // means that the case expects no particular line in the log.
        std::function<void()> damage;
        const char* logLine;
    };
    const std::string id = "sort_by_size_1";
    const std::string scenes = id + "_scenes_all.bundle";
    const std::vector<Case> cases{
        {"catalog missing", [&] { fs::remove(ServerFolder(id) / (id + ".json")); }, "failed to download file: "},
        {"bundle missing", [&] { fs::remove(ServerFolder(id) / "common_sort_by_size_all.bundle"); },
         "Error downloading "},
        {"catalog not JSON", [&] { ASSERT_TRUE(engine::Files::WriteAtomic(ServerFolder(id) / (id + ".json"), "<html>")); },
         "the catalog is not JSON"},
        {"bundle on another server",
         [&] { EditServedCatalog(id, [](Json& ids) { ids[0] = "http://127.0.0.1:9/elsewhere/x.bundle"; }); },
         "lies outside the content server or the cache"},
        {"bundle climbing out of the cache",
         [&] {
             // Taking MECHANICS_GAME as v2/sort_by_size, the game's folder part, two of the three
             // ".." steps undo it and the third leaves the root. On the server side
             // content/v2/sort_by_size/../../../x.bundle would end beside the content folder,
             // where the loop looks for x.bundle.
             EditServedCatalog(id, [](Json& ids) {
                 ids[0] = "{PelloMi.FetchablesWrapper.BASE_URL}/{PelloMi.FetchablesWrapper.MECHANICS_GAME}/../../../x.bundle";
             });
         },
         "lies outside the content server or the cache"},
        {"no space for the catalog",
         [&] {
             storage->freeBytes = engine::Files::Read(ServerFolder(id) / (id + ".json"))->size(); // equal is not enough
         },
         ""},
    };
    // An untouched copy, taken before the first case. Each case damages the served folder in
    // place, and without restoring it the damage of one would be the reason the next one fails.
    const fs::path pristine = dataDir.parent_path() / (dataDir.filename().string() + "-pristine");
    fs::remove_all(pristine);
    fs::copy(content, pristine, fs::copy_options::recursive);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(content);
        // Copied back to the same path, so the server's mount point goes on serving it without a
        // restart.
        fs::copy(pristine, content, fs::copy_options::recursive);
        storage->freeBytes = uint64_t(1) << 40;
        c.damage();
        events.clear();
        log->Clear();
        EXPECT_FALSE(Download(id));
        // A failure raises exactly one started and one failed, and the plain text shows that the
        // game no longer counted as loading when the failure was raised.
        EXPECT_EQ(events, (std::vector<std::string>{"started " + id, "failed " + id}));
        EXPECT_FALSE(cache->IsLoadingGame(id));
        EXPECT_FALSE(cache->IsLoading());
        EXPECT_FALSE(fs::exists(Folder(id)));
        if (*c.logLine) {
            EXPECT_TRUE(log->Contains(c.logLine)) << ::testing::PrintToString(log->Lines());
        }
        EXPECT_FALSE(cache->LastFailureUnreachable(id)) << "the server answered";
        EXPECT_FALSE(fs::exists(content.parent_path() / "x.bundle"));
    }
    // The case without space ran last and has no log line to check, so it is checked here by the
    // alert it left on screen.
    auto alert = engine::NativeDialogs::Desktop().Top();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title, "Failed to download");
    // The text around the numbers is compared and not the amounts, since these follow from the
    // size of the catalog.
    EXPECT_THAT(alert->message, HasSubstr("Not Enough free space. Required: "));
    EXPECT_THAT(alert->message, HasSubstr(".00 but was: "));
    EXPECT_EQ(alert->buttons, std::vector<std::string>{"Ok"});

    fs::remove_all(content);
    fs::copy(pristine, content, fs::copy_options::recursive);
    fs::remove_all(pristine);
    storage->freeBytes = uint64_t(1) << 40;
    // Same cache object as in the failed rounds: none of them may leave a mark that keeps a later
    // download from starting.
    EXPECT_TRUE(Download(id));
    EXPECT_TRUE(cache->IsAllFilesValid(id));
}

TEST_F(LocalGameCacheServiceTest, OfflineNothingStartsAndACompleteGameStaysUsable)
{
    internet->online = false;
    EXPECT_FALSE(Download("fakes_1"));
    // The connection is checked before anything is announced, so an offline attempt raises neither
    // started nor failed.
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log->Contains("No connection. Can't load bundles from server"));
    internet->online = true;
    ASSERT_TRUE(Download("fakes_1"));
    internet->online = false;
    events.clear();
    // Completeness is decided from the files on disk before the connection matters, so a complete
    // game answers true even offline.
    EXPECT_TRUE(Download("fakes_1"));
    EXPECT_TRUE(events.empty());
}

// A download that found no content server, or no connection at all, is marked as such (the tile
// and its page say so in words); one the server answered, or a later good one, is not.
TEST_F(LocalGameCacheServiceTest, AServerOutOfReachMarksTheGamesFailureUntilTheNextTry)
{
    internet->online = false;
    EXPECT_FALSE(Download("fakes_1"));
    EXPECT_TRUE(cache->LastFailureUnreachable("fakes_1")) << "offline";
    EXPECT_FALSE(cache->LastFailureUnreachable("videos_1")) << "only the game that was asked for";
    internet->online = true;
    ASSERT_TRUE(Download("fakes_1"));
    EXPECT_FALSE(cache->LastFailureUnreachable("fakes_1")) << "a good download clears it";

    // The fake connection still says online, so this download does start and fails on the server
    // itself. That is the second way to the same mark, after the offline one above.
    srv.Stop();
    EXPECT_FALSE(Download("videos_1"));
    EXPECT_TRUE(cache->LastFailureUnreachable("videos_1")) << "the server is down";
    EXPECT_TRUE(log->Contains("Error downloading "));
}

TEST_F(LocalGameCacheServiceTest, UpdatesFollowTheServersHash)
{
    auto update = cache->TryUpdateGameAsync("fakes_1"); // nothing cached
    ASSERT_TRUE(Finish(update));
    EXPECT_FALSE(update.Result());
    ASSERT_TRUE(Download("fakes_1"));
    // No local hash: downloaded again.
    events.clear();
    // A game download stores no hash file, so there is nothing to compare with the server's, and
    // the update fetches the game again.
    auto first = cache->TryUpdateGameAsync("fakes_1");
    ASSERT_TRUE(Finish(first));
    EXPECT_TRUE(first.Result());
    EXPECT_TRUE(log->Contains("has no hash"));
    EXPECT_EQ(events, (std::vector<std::string>{"started fakes_1", "finished fakes_1"}));
    // The same hash as the server's: no update; a changed one: an update.
    const auto served = engine::Files::Read(ServerFolder("fakes_1") / "fakes_1.hash");
    // Written by hand to give the check a local hash to compare. The check takes the catalog's
    // path, and the hash lies beside it: fakes_1.json goes with fakes_1.hash.
    ASSERT_TRUE(engine::Files::WriteAtomic(Folder("fakes_1") / "fakes_1.hash", *served));
    auto same = cache->IsUpdateRequired((Folder("fakes_1") / "fakes_1.json").string());
    ASSERT_TRUE(Finish(same));
    EXPECT_FALSE(same.Result());
    ASSERT_TRUE(engine::Files::WriteAtomic(ServerFolder("fakes_1") / "fakes_1.hash", "another version"));
    auto changed = cache->IsUpdateRequired((Folder("fakes_1") / "fakes_1.json").string());
    ASSERT_TRUE(Finish(changed));
    EXPECT_TRUE(changed.Result());
    // The two hashes still differ at this point. Offline the answer is false all the same, so the
    // cached game stays in use.
    internet->online = false;
    auto offline = cache->IsUpdateRequired((Folder("fakes_1") / "fakes_1.json").string());
    ASSERT_TRUE(Finish(offline));
    EXPECT_FALSE(offline.Result());
    EXPECT_TRUE(log->Contains("No connection. Can't check server hashes"));
}

TEST_F(LocalGameCacheServiceTest, DisposeEndsARunningDownloadAsFailed)
{
    // Holds the catalog's answer on the server's thread until the test releases it, so the
    // download is certain to be unfinished when Dispose() is called.
    srv.server.Get("/content/hold/held_1/Android/held_1.json", [this](const httplib::Request&, httplib::Response& res) {
        srv.WaitForRelease();
        res.status = 503;
    });
    // Makes held_1 known to the catalogue. Its empty cdn puts it at hold/held_1, the path the
    // handler above answers.
    database->LoadData(R"({"games": [{"gameId": "held_1", "mechanic": "hold", "cdn": ""}]})");
    auto task = cache->TryDownloadGameAsync("held_1");
    Step(3);
    ASSERT_TRUE(cache->IsLoadingGame("held_1"));
    cache->Dispose();
    // Checked before the server is released: the game stops loading because of Dispose() and not
    // because of the 503 that comes later.
    EXPECT_FALSE(cache->IsLoadingGame("held_1"));
    // Lets the waiting handler end, so that no server thread is left blocked when the server is
    // stopped.
    srv.Release();
    ASSERT_TRUE(Finish(task));
    EXPECT_FALSE(task.Result());
    // Disposing does not swallow the event: whoever heard started also hears how the download
    // ended.
    EXPECT_EQ(events.back(), "failed held_1");
    EXPECT_FALSE(cache->IsLoading());
}

// Dispose ends the catalog's part of a download, not a bundle already on its way: that one comes
// in whole, and the game is complete.
TEST_F(LocalGameCacheServiceTest, ABundleFetchRunningAtDisposeRunsToItsEnd)
{
    const fs::path folder = ServerFolder("videos_1");
    ASSERT_TRUE(fs::exists(folder / "videos_1_scenes_all.bundle"));
    // Served by the handler below, not from the folder.
    fs::rename(folder / "videos_1_scenes_all.bundle", folder / "held.bin");
    // Set on the server's thread and read on the test's, so it has to be atomic.
    std::atomic<bool> asked{false};
    srv.server.Get("/content/videos/videos_1/Android/videos_1_scenes_all.bundle",
                   [this, folder, &asked](const httplib::Request&, httplib::Response& res) {
                       asked = true;
                       srv.WaitForRelease();
                       res.set_content(engine::Files::Read(folder / "held.bin").value_or(""), "application/octet-stream");
                   });
    auto task = cache->TryDownloadGameAsync("videos_1");
    // The flag shows that the bundle's request has reached the server. Disposing earlier could
    // catch the download while it was still busy with the catalog, which ends in failure as in the
    // test above.
    ASSERT_TRUE(StepUntilServed([&] { return asked.load(); }));
    ASSERT_TRUE(cache->IsLoadingGame("videos_1"));
    cache->Dispose();
    // The cache stops counting the game as loading at once, although the bundle is still held and
    // the task goes on to succeed.
    EXPECT_FALSE(cache->IsLoadingGame("videos_1"));
    srv.Release();
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.Result());
    EXPECT_EQ(engine::Files::Read(Folder("videos_1") / "videos_1_scenes_all.bundle"),
              engine::Files::Read(folder / "held.bin"));
    EXPECT_TRUE(cache->IsAllFilesValid("videos_1"));
    // The same call to Dispose() ends in finished here and in failed for a held catalog: what
    // decides is which part was being fetched.
    EXPECT_EQ(events, (std::vector<std::string>{"started videos_1", "finished videos_1"}));
    EXPECT_FALSE(cache->IsLoading());
}

} // namespace
} // namespace Velmora::games_tests
