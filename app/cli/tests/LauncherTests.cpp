#include "app/cli/Launcher.h"
#include "app/cli/tests/UnwritableFolder.h"

#include "shell/catalogue/FetchablesWrapper.h"
#include "shell/games/IGameLoader.h"
#include "shell/services/ScreenBlocker.h"
#include "shell/services/IInternetManager.h"
#include "shell/settings/AppSettings.h"

#include "apptoolkit/platform/ServiceAddresses.h"
#include "engine/assets/ContentServer.h"
#include "engine/core/Application.h"
#include "engine/core/BackgroundWrites.h"
#include "engine/core/Files.h"
#include "engine/input/Screen.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/EngineTest.h"
#include "protocol/GameEventManager.h"
#include "engine/testing/CaseNames.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace Velmora::Cli {
namespace {

using ::testing::HasSubstr;

int g_finishes = 0;
void CountFinish() { ++g_finishes; }

std::string ActiveScene()
{
    auto* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->Name() : std::string();
}

class LauncherTest : public engine::test::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        folder = engine::test::MakeTempDir("velmora-launch");
        g_finishes = 0;
        GameEventManager::OnFinish().Add(&CountFinish);
    }
    void TearDown() override
    {
        launcher.reset();
        GameEventManager::OnFinish().Remove(&CountFinish);
        engine::ContentServer::SetDefaultUrl(""); // back to the packed content server
        EngineTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // Starts the app as `velmora <args>` would, from the test's folder.
    bool Launch(const std::vector<std::string>& args, const std::string& script = {})
    {
        CommandLine options = CommandLine::Parse(args);
        EXPECT_EQ(options.error, "");
        if (!script.empty()) {
            EXPECT_TRUE(engine::Files::WriteAtomic(folder / "play.txt", script));
            options.input = "play.txt";
        }
        launcher = std::make_unique<Launcher>(options, folder);
        return launcher->Start(why);
    }
    // Steps until the run would end; its exit status, if it ended.
    // Steps until the run would end; its exit status, if it ended within `maxFrames` frames of
    // game time (frames stepped while a file or this machine answers a request are not counted).
    std::optional<int> RunOut(int maxFrames = 3000)
    {
        std::optional<int> status;
        StepUntil([&] { return (status = launcher->ExitStatus()).has_value(); }, maxFrames);
        return status;
    }
    std::shared_ptr<AppSettings> Settings()
    {
        EXPECT_TRUE(StepUntil([] { return engine::di::ProjectContext::Get().IsBuilt(); }, 10));
        return engine::di::ProjectContext::Get().GetContainer().Resolve<AppSettings>();
    }

    std::filesystem::path folder;
    std::unique_ptr<Launcher> launcher;
    std::string why;
};

TEST_F(LauncherTest, AGameOpensByItselfAndAScriptedTapReachesTheHubsFinish)
{
    ASSERT_TRUE(Launch({"--game", "fakes_1"}, "until FakeFinishGame\ntap FakeFinishGame\n")) << why;
    EXPECT_EQ(RunOut(), 0); // the script played to the end
    EXPECT_EQ(launcher->Player()->GetState(), ScriptPlayer::State::Finished) << launcher->Player()->Failure();
    EXPECT_EQ(g_finishes, 1);
    EXPECT_TRUE(launcher->Game()->Finished());
    EXPECT_EQ(launcher->Game()->SceneKey(), "Assets/GameContents/Fakes/fakes_1/Scenes/Main.kern");
    EXPECT_EQ(ActiveScene(), "Main");
    EXPECT_TRUE(log->Contains("Game: fakes_1"));
    EXPECT_TRUE(log->Contains("Game finished: fakes_1"));
    EXPECT_FALSE(log->Contains("Scene loaded: Intro"));
}

TEST_F(LauncherTest, PlayTakesTheMenuRoadAndASecondRunDownloadsNothing)
{
    const std::string script = "until FakeFinishGame 3000\ntap FakeFinishGame\nuntil NextGameButton 600\n"
                               "tap NextGameButton\nwait 400\n";
    const std::string downloaded = "fakes_1 All AssetBundles downloaded successfully!";
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        if (run == 2) {
            launcher.reset();
            RestartEngine();
        }
        ASSERT_TRUE(Launch({"--play", "fakes_1"}, script)) << why;
        MenuRoad* road = launcher->Play();
        EXPECT_EQ(RunOut(8000), 0) << launcher->Player()->Failure();
        // Back in the menu once the session check after the finish has its answer, which takes
        // real time, not the script's frames.
        auto& container = engine::di::ProjectContext::Get().GetContainer();
        EXPECT_TRUE(StepUntil([&] {
            return ActiveScene() == road->MenuScene() && !container.Resolve<IScreenBlocker>()->IsOn() &&
                   !container.Resolve<IGameLoader>()->IsGameLoaded();
        }));
        EXPECT_EQ(launcher->Play()->GetState(), MenuRoad::State::Playing);
        EXPECT_EQ(g_finishes, 1);
        EXPECT_EQ(ActiveScene(), road->MenuScene());
        EXPECT_EQ(engine::SceneObject::Find("CanvasGames"), nullptr) << "the canvas went with the game";
        EXPECT_FALSE(container.Resolve<IScreenBlocker>()->IsOn());
        EXPECT_FALSE(container.Resolve<IGameLoader>()->IsGameLoaded());
        EXPECT_EQ(log->Count("[LoadConfigGameDatabase] start loading: fakes_1"), run);
        EXPECT_EQ(log->Count("UICanvasGame.OnFinish:"), run);
        EXPECT_EQ(log->Count("[UICanvasGame] OnButtonBackClick"), run);
        EXPECT_EQ(log->Count(downloaded), 1) << "the second run finds the game in the cache";
        g_finishes = 0;
    }
}

TEST_F(LauncherTest, AnEmptyDataFolderStartsWithNoSavedProfile)
{
    ASSERT_TRUE(Launch({"--frames", "600"})) << why;
    Step(600);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Local data save file not found"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "User profile data save file not found"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "targetProfile is null"));
}

// The data folder as --data names it: a file refuses the start, a folder that cannot be written
// is said once and the run keeps its data in a folder of its own (what was saved copied in), gone
// when the process ends.
TEST_F(LauncherTest, ADataFolderThatCannotBeUsedIsSaidAtTheStart)
{
    ASSERT_TRUE(engine::Files::WriteAtomic(folder / "notes.txt", "x"));
    std::string refused;
    EXPECT_FALSE(Launcher::PrepareDevice(CommandLine::Parse({"--data", "notes.txt"}), folder, refused));
    EXPECT_EQ(refused, "--data: " + (folder / "notes.txt").string() + " is a file, not a folder");

    const auto data = Tests::UnwritableFolder(folder);
    std::string none;
    ASSERT_TRUE(Launcher::PrepareDevice(CommandLine::Parse({"--data", data.string()}), folder, none));
    EXPECT_EQ(none, "");
    EXPECT_EQ(log->Count("Data folder " + data.string() + " cannot be used ("), 1);
    const auto own = engine::Application::PersistentDataPath();
    EXPECT_NE(own, data);
    EXPECT_TRUE(engine::Files::WriteAtomic(own / "probe.txt", "kept for the run"));
    ASSERT_TRUE(Launch({"--frames", "120"})) << why;
    Step(120);
    EXPECT_TRUE(engine::Preferences::Save()) << "the run's preferences go to its own folder";
    engine::BackgroundWrites::WaitAll();
    EXPECT_TRUE(std::filesystem::exists(own / engine::Preferences::FileName));
    Tests::Unlock(folder);

    // A usable folder is taken as it is, made when missing.
    ASSERT_TRUE(Launcher::PrepareDevice(CommandLine::Parse({"--data", "fresh/data"}), folder, none));
    EXPECT_EQ(engine::Application::PersistentDataPath(), folder / "fresh/data");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "fresh/data"));
}

// A run on a folder it cannot write reads all that is saved there: files in folders too (a paint
// book's pictures), byte for byte, are in the run's own folder, its folders the user's alone
// whatever the umask; the caches fetched again when missing are not copied.
TEST_F(LauncherTest, ARunOnAnUnwritableFolderHasWhatIsSavedInItsFoldersToo)
{
    const auto data = folder / "data";
    const char bytes[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR-a-page"; // NUL bytes in it too
    const std::string picture(bytes, sizeof bytes - 1);
    const std::string nested = "paint_book/velmora_paint/page-1.png";
    ASSERT_TRUE(engine::Files::WriteAtomic(data / nested, picture));
    ASSERT_TRUE(engine::Files::WriteAtomic(data / "notes.json", "{}"));
    ASSERT_TRUE(engine::Files::WriteAtomic(data / "BundleCache" / "a.bundle", "fetched"));
    if (!Tests::LockInPlace(data))
        GTEST_SKIP() << "cannot run here: the folder's permissions do not hold for this process and it cannot make it immutable";
    struct Unlock {
        std::filesystem::path data;
        ~Unlock() { Tests::UnlockInPlace(data); }
    } unlock{data};
    std::string none;
    const mode_t umask = ::umask(022); // one that leaves what is made open to be read
    const bool prepared = Launcher::PrepareDevice(CommandLine::Parse({"--data", "data"}), folder, none);
    ::umask(umask);
    ASSERT_TRUE(prepared);
    const auto own = engine::Application::PersistentDataPath();
    ASSERT_NE(own, data);
    for (const auto& made : {own, own / "paint_book", own / "paint_book/velmora_paint"}) {
        struct stat st {};
        ASSERT_EQ(::lstat(made.c_str(), &st), 0) << made;
        EXPECT_EQ(st.st_mode & 07777, 0700u) << made << " is " << std::oct << (st.st_mode & 07777);
    }
    EXPECT_EQ(engine::Files::Read(own / nested), picture);
    EXPECT_EQ(engine::Files::Read(own / "notes.json"), "{}");
    EXPECT_FALSE(std::filesystem::exists(own / "BundleCache" / "a.bundle"));
    EXPECT_FALSE(log->Contains("as far as it can")) << "the whole folder copied";
}

// A start writes its files (preferences, the notification schedule, the bundle cache's
// records, the child's progress) atomically and durably, but forces none of them to the disk on the frame thread: a
// busy disk must not hold up a frame.
TEST_F(LauncherTest, AStartForcesNoFileToTheDiskOnTheFrameThread)
{
    const auto frameThread = std::this_thread::get_id();
    std::mutex mutex;
    std::map<int, std::string> open;
    std::vector<std::string> onFrameThread;
    int elsewhere = 0;
    bool starting = true;
    auto ops = engine::Files::SystemOperations();
    const auto real = ops;
    ops.open = [&, real](const engine::Files::At& file, int flags, mode_t mode) {
        int fd = real.open(file, flags, mode);
        std::lock_guard lock(mutex);
        if (fd >= 0) open[fd] = file.path;
        return fd;
    };
    ops.fsync = [&, real](int fd) {
        std::lock_guard lock(mutex);
        if (std::this_thread::get_id() != frameThread) ++elsewhere;
        else if (starting) onFrameThread.push_back(open[fd]);
        return real.fsync(fd);
    };
    engine::Files::ScopedOperations hooked(ops);
    ASSERT_TRUE(Launch({"--frames", "600"})) << why;
    Step(600);
    {
        std::lock_guard lock(mutex);
        starting = false; // at exit the app waits for its files
    }
    launcher.reset();
    RestartEngine(); // what is still being written is on the disk when the engine is gone
    std::lock_guard lock(mutex);
    std::string files;
    for (const auto& f : onFrameThread) files += "\n  " + f;
    EXPECT_TRUE(onFrameThread.empty()) << onFrameThread.size() << " on the frame thread:" << files;
    EXPECT_GT(elsewhere, 0) << "the files are still forced to the disk";
}

TEST_F(LauncherTest, ADamagedLocalSaveFileIsKeptAside)
{
    const auto file = engine::Application::PersistentDataPath() / "localdata.json";
    ASSERT_TRUE(engine::Files::WriteAtomic(file, "{\"_profiles\": [ no"));
    ASSERT_TRUE(Launch({"--frames", "60"})) << why;
    Step(60);
    auto aside = engine::Files::Read(engine::Application::PersistentDataPath() / "localdata.json.damaged-1");
    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, "{\"_profiles\": [ no");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Local data save file not found"));
}

// What stands in a data file's place and is no regular file holds no start up, nor does a file
// far larger than any record of its kind fill the memory: each is refused with one line and
// kept aside as a damaged file is, and the app comes up as it does beside a damaged file.
TEST_F(LauncherTest, ADataFileThatIsNoFileOrPastItsCapIsRefusedAndTheMenuOpens)
{
    namespace fs = std::filesystem;
    const std::vector<std::string> files = {"localdata.json", "userdata.json", engine::Preferences::FileName,
                                            engine::LocalNotifications::FileName};
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        std::string reason;
    };
    const Case cases[] = {
        {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "not a regular file but a named pipe"},
        {"a character device",
         [](const fs::path& p) {
             if (::mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 3)) != 0) fs::create_symlink("/dev/null", p);
         },
         "not a regular file but a character device"},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "not a regular file but a character device"},
        {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, "not a regular file but a folder"},
        {"a file of 3 GB", // sparse: it takes no room on the disk
         [](const fs::path& p) {
             ASSERT_TRUE(engine::Files::WriteAtomic(p, "{}"));
             fs::resize_file(p, std::uintmax_t(3) << 30);
         },
         "larger than "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        launcher.reset();
        RestartEngine();
        const auto data = engine::Application::PersistentDataPath();
        fs::remove_all(data);
        fs::create_directories(data);
        for (const auto& file : files) c.make(data / file);
        log->Clear();
        ASSERT_TRUE(Launch({"--scene", "Menu"})) << why;
        EXPECT_TRUE(StepUntil([] { return ActiveScene() == "MainMenu"; }, 1200));
        for (const auto& file : files) {
            SCOPED_TRACE(file);
            EXPECT_EQ(log->Count("damaged file " + (data / file).string() + " (" + c.reason), 1);
            EXPECT_TRUE(fs::exists(fs::symlink_status(data / (file + ".damaged-1")))) << "kept aside";
        }
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Local data save file not found"));
        EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "User profile data save file not found"));
    }
}

// The script of a first play: the menu, the game's download, its finish and the way back.
constexpr const char* kFirstPlay = "until FakeFinishGame 3000\ntap FakeFinishGame\nuntil NextGameButton 600\n"
                                   "tap NextGameButton\nwait 400\n";

// Every file a play makes, by the writer's own names: just before the app makes one (a record's
// temporary, a download's part, a cache value, the journal's rebuild, the start's write check), a
// link to a file outside the data folder is put at that very name. The outside file is never
// written, and every record lands in the folder as a file of its own, never as the link.
TEST_F(LauncherTest, ALinkAtTheNameOfEveryFileAPlayMakesIsNeverWrittenThrough)
{
    namespace fs = std::filesystem;
    const auto outside = folder / "outside.txt";
    const std::string kept = "the other user's file";
    ASSERT_TRUE(engine::Files::WriteAtomic(outside, kept));
    const auto before = fs::last_write_time(outside);
    std::mutex mutex;
    std::set<std::string> planted;
    auto ops = engine::Files::SystemOperations();
    const auto real = ops;
    ops.open = [&, real](const engine::Files::At& file, int flags, mode_t mode) {
        const char* path = file.path;
        // The first name each write tries; its next try (another name, or the same once what
        // stood there is set aside) goes through.
        static thread_local bool plantedLast = false;
        if ((flags & O_CREAT) && (flags & O_EXCL) && std::string_view(path).starts_with(dataDir.string() + "/")) {
            std::lock_guard lock(mutex);
            if (!plantedLast && planted.insert(path).second) {
                EXPECT_EQ(::symlink(outside.c_str(), path), 0) << path;
                plantedLast = true;
                return real.open(file, flags, mode);
            }
            plantedLast = false;
        }
        return real.open(file, flags, mode);
    };
    {
        engine::Files::ScopedOperations hooked(ops);
        std::string none;
        ASSERT_TRUE(Launcher::PrepareDevice(CommandLine::Parse({"--data", dataDir.string()}), folder, none));
        ASSERT_EQ(engine::Application::PersistentDataPath(), dataDir) << "the write check found its way";
        ASSERT_TRUE(Launch({"--play", "fakes_1"}, kFirstPlay)) << why;
        EXPECT_EQ(RunOut(8000), 0) << launcher->Player()->Failure();
        EXPECT_EQ(g_finishes, 1);
        launcher.reset();
        RestartEngine(); // every write the play began is done
    }
    EXPECT_EQ(engine::Files::Read(outside), kept) << "written through a link";
    EXPECT_EQ(fs::last_write_time(outside), before);

    std::lock_guard lock(mutex);
    std::set<std::string> made; // the names of what the play wrote through a file it made
    for (const auto& name : planted) made.insert(fs::path(name).filename().string());
    // What the play wrote is in the folder as files, each through a name the links stood at.
    std::vector<std::string> unseen;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
        const auto name = entry.path().filename().string();
        if (planted.count(entry.path().string()) || name.find(".damaged-") != std::string::npos) continue;
        EXPECT_FALSE(entry.is_symlink()) << entry.path() << " became a link";
        if (!entry.is_regular_file()) continue;
        const bool through = std::any_of(made.begin(), made.end(), [&](const std::string& m) {
            return m.size() > name.size() && m.starts_with(name) && m[name.size()] == '.';
        });
        // Appended to in place (the logs) or taken as a lock: opened, never made through a link.
        const bool appended = name == "analytics-events.log" || name == "journal" || name.ends_with(".lock");
        if (!through && !appended) unseen.push_back(entry.path().string());
    }
    EXPECT_TRUE(unseen.empty()) << "written without a temporary of the writer's: " << ::testing::PrintToString(unseen);
    EXPECT_GT(made.size(), 5u) << "the records, the download and the cache were all written";
}

// Names planted where a counter from 0 would have put each write's temporary, by this process's
// pid (as a shell about to exec the app knows it), more than any loop tries: at every record of a
// played folder, every download's part and the start's write check. No one can foresee the names
// the app takes, so the play lands as on a clean folder and every planted name stands as it was.
TEST_F(LauncherTest, NamesPlantedAtEveryForeseeableTemporaryCostThePlayNothing)
{
    namespace fs = std::filesystem;
    std::string none;
    ASSERT_TRUE(Launcher::PrepareDevice(CommandLine::Parse({"--data", dataDir.string()}), folder, none));
    ASSERT_TRUE(Launch({"--play", "fakes_1"}, kFirstPlay)) << why;
    ASSERT_EQ(RunOut(8000), 0) << launcher->Player()->Failure();
    launcher.reset();
    RestartEngine();
    std::vector<fs::path> records;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir))
        if (entry.is_regular_file()) records.push_back(fs::relative(entry.path(), dataDir));
    ASSERT_GT(records.size(), 5u);

    fs::remove_all(dataDir);
    const auto outside = folder / "outside.txt";
    ASSERT_TRUE(engine::Files::WriteAtomic(outside, "the other user's file"));
    const std::string pid = std::to_string(::getpid());
    std::vector<fs::path> planted;
    auto plant = [&](const fs::path& at) {
        fs::create_directories(at.parent_path());
        fs::create_symlink(outside, at);
        planted.push_back(at);
    };
    for (const auto& record : records)
        for (int n = 0; n < 80; ++n) {
            plant(dataDir / (record.string() + ".tmp" + pid + "-" + std::to_string(n)));
            plant(dataDir / (record.string() + ".part" + pid + "-" + std::to_string(n)));
        }
    plant(dataDir / (".velmora-write-check-" + pid));
    for (int n = 1; n <= 20; ++n) plant(dataDir / (".velmora-write-check-" + pid + "-" + std::to_string(n)));

    g_finishes = 0;
    log->Clear();
    ASSERT_TRUE(Launcher::PrepareDevice(CommandLine::Parse({"--data", dataDir.string()}), folder, none));
    EXPECT_EQ(engine::Application::PersistentDataPath(), dataDir) << "the write check passed";
    ASSERT_TRUE(Launch({"--play", "fakes_1"}, kFirstPlay)) << why;
    EXPECT_EQ(RunOut(8000), 0) << launcher->Player()->Failure();
    EXPECT_EQ(g_finishes, 1);
    launcher.reset();
    RestartEngine();
    EXPECT_FALSE(log->Contains("kept in memory"));
    EXPECT_FALSE(log->Contains("is not written"));
    EXPECT_EQ(engine::Files::Read(outside), "the other user's file");
    // The one thing that may take them: the local content cache deletes a game's folder whole
    // before it downloads the game anew (each link there is said as it goes, never followed).
    for (const auto& at : planted) {
        if (*fs::relative(at, dataDir).begin() == "LocalGamesCache") continue;
        ASSERT_TRUE(fs::is_symlink(fs::symlink_status(at))) << at << " stands as it was planted";
    }
    for (const auto& record : records) {
        SCOPED_TRACE(record.string());
        if (record.extension() != ".json" || !record.parent_path().empty()) continue;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dataDir / record))) << "saved";
    }
}

// The data folder a play makes, and every folder and record in it, are its user's alone; a
// folder the user made keeps its own mode.
TEST_F(LauncherTest, TheDataFolderAPlayMakesAndItsRecordsAreTheUsersAlone)
{
    namespace fs = std::filesystem;
    auto modeOf = [](const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
        return st.st_mode & 07777;
    };
    for (const bool made : {true, false}) {
        SCOPED_TRACE(made ? "a folder the app makes" : "a folder the user made, open to be read");
        launcher.reset();
        fs::remove_all(dataDir);
        if (!made) {
            fs::create_directories(dataDir);
            fs::permissions(dataDir, fs::perms(0755));
        }
        std::string none;
        ASSERT_TRUE(Launcher::PrepareDevice(CommandLine::Parse({"--data", dataDir.string()}), folder, none));
        RestartEngine();
        EXPECT_EQ(modeOf(dataDir), made ? 0700u : 0755u);
        ASSERT_TRUE(Launch({"--play", "fakes_1"}, kFirstPlay)) << why;
        EXPECT_EQ(RunOut(8000), 0) << launcher->Player()->Failure();
        launcher.reset();
        RestartEngine();
        int records = 0;
        for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
            SCOPED_TRACE(entry.path().string());
            if (entry.is_directory()) {
                EXPECT_EQ(modeOf(entry.path()), 0700u);
            } else if (entry.is_regular_file()) {
                EXPECT_EQ(modeOf(entry.path()), 0600u);
                ++records;
            }
        }
        EXPECT_GT(records, 5);
    }
}

// An environment variable set (or, with none, unset) for a test's time.
struct Env {
    std::string name;
    std::optional<std::string> was;
    explicit Env(std::string n, const char* value) : name(std::move(n))
    {
        if (const char* v = std::getenv(name.c_str())) was = v;
        if (value) ::setenv(name.c_str(), value, 1);
        else ::unsetenv(name.c_str());
    }
    ~Env()
    {
        if (was) ::setenv(name.c_str(), was->c_str(), 1);
        else ::unsetenv(name.c_str());
    }
};

// The process's working folder moved for a test's time.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& to)
    {
        std::error_code ec;
        _was = std::filesystem::current_path(ec);
        std::filesystem::current_path(to);
    }
    ~WorkingFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(_was, ignored);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path _was;
};

// With no home (no HOME, no XDG_DATA_HOME, no --data) the data folder is one of the user's own
// in the temporary folder, made for it alone, never a "velmora" another user made there. One that
// stands under its name but is not the user's alone (open to others, a link, another user's) is
// neither used nor read: the run says so and keeps its data only until it ends.
TEST_F(LauncherTest, WithoutAHomeTheDataFolderIsTheUsersOwnInTheTemporaryFolder)
{
    namespace fs = std::filesystem;
    const auto tmp = folder / "tmp";
    fs::create_directories(tmp);
    fs::permissions(tmp, fs::perms(01777)); // as /tmp is
    const Env home("HOME", nullptr), xdg("XDG_DATA_HOME", nullptr), tmpdir("TMPDIR", tmp.c_str());
    // What another user left there, open to all.
    const auto shared = tmp / "velmora";
    ASSERT_TRUE(engine::Files::WriteAtomic(shared / "localdata.json", "{\"planted\": true}"));
    fs::permissions(shared, fs::perms(0777));
    const auto own = tmp / ("velmora-" + std::to_string(::geteuid()));
    ASSERT_EQ(Launcher::ChooseDataFolder(CommandLine::Parse({}), folder).folder, own);

    std::string none;
    ASSERT_TRUE(Launcher::PrepareDevice(CommandLine::Parse({}), folder, none));
    EXPECT_EQ(engine::Application::PersistentDataPath(), own);
    struct stat st {};
    ASSERT_EQ(::lstat(own.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_FALSE(log->Contains("cannot be used"));
    EXPECT_EQ(engine::Files::Read(shared / "localdata.json"), "{\"planted\": true}");

    struct Case {
        const char* name;
        std::function<bool()> make; // false when it cannot be made here
        std::string said;
    };
    const Case cases[] = {
        {"open to every user",
         [&] {
             fs::create_directories(own);
             fs::permissions(own, fs::perms(0777));
             return true;
         },
         "other users can write into it"},
        {"open to the group",
         [&] {
             fs::create_directories(own);
             fs::permissions(own, fs::perms(0770));
             return true;
         },
         "other users can write into it"},
        {"a link to the folder another user left",
         [&] {
             fs::create_directory_symlink(shared, own);
             return true;
         },
         "it is a link, not a folder of this user's own"},
        {"another user's",
         [&] {
             fs::create_directories(own);
             fs::permissions(own, fs::perms(0700));
             return ::chown(own.c_str(), ::geteuid() + 1, ::getegid()) == 0; // as root only
         },
         "it belongs to another user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(own);
        if (!c.make()) {
            std::cout << "not tried here (it needs root): " << c.name << "\n";
            continue;
        }
        ASSERT_TRUE(engine::Files::WriteAtomic(own / "localdata.json", "{\"planted\": true}"));
        log->Clear();
        ASSERT_TRUE(Launcher::PrepareDevice(CommandLine::Parse({}), folder, none));
        const auto used = engine::Application::PersistentDataPath();
        EXPECT_NE(used, own);
        EXPECT_FALSE(fs::exists(used / "localdata.json")) << "nothing read from there";
        EXPECT_EQ(log->Count("Data folder " + own.string() + " cannot be used (" + c.said +
                             "): this run's progress cannot be saved; it reads nothing from there"),
                  1);
        EXPECT_EQ(engine::Files::Read(own / "localdata.json"), "{\"planted\": true}") << "left as it is";
    }
    fs::remove_all(own);
}

// The base directory variables count only as absolute paths: a relative one, which would be a
// folder under the working folder, is said once and the next place taken; nothing is made where
// the app was started.
TEST_F(LauncherTest, ARelativeHomeVariableIsSaidAndTheNextPlaceTaken)
{
    namespace fs = std::filesystem;
    const auto cwd = folder / "cwd", homeFolder = folder / "home", tmp = folder / "tmp";
    fs::create_directories(cwd);
    fs::create_directories(homeFolder);
    fs::create_directories(tmp);
    fs::permissions(tmp, fs::perms(01777)); // as /tmp is
    const WorkingFolder inCwd(cwd);
    const Env tmpdir("TMPDIR", tmp.c_str());
    const auto said = [](const std::string& variable) { return "Data folder: " + variable + " is not an absolute path; it is not used"; };
    struct Case {
        std::string xdg, home;
        fs::path data;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"share", homeFolder.string(), homeFolder / ".local/share/velmora", {said("XDG_DATA_HOME (share)")}},
        {"./share", homeFolder.string(), homeFolder / ".local/share/velmora", {said("XDG_DATA_HOME (./share)")}},
        {"share", "home", tmp / ("velmora-" + std::to_string(::geteuid())), {said("XDG_DATA_HOME (share)"), said("HOME (home)")}},
        {(folder / "xdg").string(), "home", folder / "xdg/velmora", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("XDG_DATA_HOME " + c.xdg + ", HOME " + c.home);
        const Env xdg("XDG_DATA_HOME", c.xdg.c_str()), home("HOME", c.home.c_str());
        log->Clear();
        std::string none;
        ASSERT_TRUE(Launcher::PrepareDevice(CommandLine::Parse({}), cwd, none));
        EXPECT_EQ(engine::Application::PersistentDataPath(), c.data);
        EXPECT_TRUE(fs::is_directory(c.data));
        for (const auto& line : c.lines) EXPECT_EQ(log->Count(line), 1) << ::testing::PrintToString(log->Lines());
        EXPECT_EQ(log->Count("is not an absolute path"), int(c.lines.size())) << ::testing::PrintToString(log->Lines());
        EXPECT_TRUE(fs::is_empty(cwd)) << "made under the working folder";
        fs::remove_all(c.data);
    }
}

// As ssh checks the folders above the one it trusts: a data folder under a folder another user
// owns, or one that other users may write into without the sticky bit (they could move the data
// folder away and put theirs in its place), is neither made, used nor read; the run names the
// folder it refuses. Under one open to all with the sticky bit, as /tmp is, it is used.
TEST_F(LauncherTest, ADataFolderUnderAFolderOtherUsersMayChangeIsNotUsed)
{
    namespace fs = std::filesystem;
    const uid_t other = ::geteuid() + 4242;
    const auto mode = [](const fs::path& p, unsigned m) { fs::permissions(p, fs::perms(m)); };
    const auto open = [&](const fs::path& p, unsigned m) {
        fs::create_directories(p);
        mode(p, m);
        return true;
    };
    const auto given = [&](const fs::path& p, unsigned m) {
        open(p, m);
        return ::chown(p.c_str(), other, ::getegid()) == 0; // as root only
    };
    struct Case {
        const char* name;
        fs::path xdg;                              // XDG_DATA_HOME, under the case's folder
        std::function<bool(const fs::path&)> make; // from the case's folder; false: not tried here
        fs::path refused;                          // the folder named, under the case's folder ("": used)
        bool others = false;                       // said as others' to write into (else another user's)
        bool planted = false;                      // another user's "velmora" stands there already
    };
    const Case cases[] = {
        {"another user's, open to all, not sticky", "share", [&](const fs::path& at) { return given(at / "share", 0777); },
         "share"},
        {"the user's own, open to all, not sticky", "share", [&](const fs::path& at) { return open(at / "share", 0777); },
         "share", true},
        {"the same, the data folder planted there by another", "share",
         [&](const fs::path& at) { return open(at / "share", 0777); }, "share", true, true},
        {"two folders up, open to all", "open/share",
         [&](const fs::path& at) { return open(at / "open/share", 0700) && open(at / "open", 0777); }, "open", true},
        {"a link that leads under a folder open to all", "link",
         [&](const fs::path& at) {
             open(at / "open/share", 0700);
             open(at / "open", 0777);
             fs::create_directory_symlink(at / "open/share", at / "link");
             return true;
         },
         "open", true},
        {"another user's, closed to others", "share", [&](const fs::path& at) { return given(at / "share", 0755); },
         "share"},
        {"open to all with the sticky bit, as /tmp is", "share",
         [&](const fs::path& at) { return open(at / "share", 01777); }, ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto at = folder / ("case-" + std::to_string(n++));
        if (!c.make(at)) {
            std::cout << "not tried here (it needs root): " << c.name << "\n";
            continue;
        }
        const auto xdgHome = at / c.xdg;
        const auto data = xdgHome / "velmora";
        if (c.planted) {
            ASSERT_TRUE(engine::Files::WriteAtomic(data / "localdata.json", "{\"planted\": true}"));
        }
        const Env xdg("XDG_DATA_HOME", xdgHome.c_str());
        log->Clear();
        std::string none;
        ASSERT_TRUE(Launcher::PrepareDevice(CommandLine::Parse({}), folder, none));
        const auto used = engine::Application::PersistentDataPath();
        if (c.refused.empty()) {
            EXPECT_EQ(used, data);
            EXPECT_TRUE(fs::is_directory(data));
            EXPECT_FALSE(log->Contains("cannot be used"));
            continue;
        }
        const auto named = (at / c.refused).string();
        const std::string said = c.others ? "other users can write into the folder " + named + " above it"
                                          : "the folder " + named + " above it belongs to another user";
        EXPECT_EQ(log->Count("Data folder " + data.string() + " cannot be used (" + said +
                             "): this run's progress cannot be saved; it reads nothing from there"),
                  1)
            << ::testing::PrintToString(log->Lines());
        EXPECT_NE(used, data);
        if (c.planted) {
            EXPECT_FALSE(fs::exists(used / "localdata.json")) << "nothing read from there";
            EXPECT_EQ(engine::Files::Read(data / "localdata.json"), "{\"planted\": true}") << "left as it is";
            EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1) << "nothing written there";
        } else {
            EXPECT_FALSE(fs::exists(data)) << "nothing made there";
        }
    }
}

// The folders above are judged for the user the app runs as: one of theirs (or root's) is theirs
// to keep data under whatever its group may do; another user's is not, nor one that others may
// write into without the sticky bit; in the shared temporary folder the group counts as others.
TEST_F(LauncherTest, TheFoldersAboveTheDataFolderAreJudgedForItsUser)
{
    namespace fs = std::filesystem;
    const auto owned = folder / "owned";
    fs::create_directories(owned);
    uid_t owner = ::geteuid();
    if (owner == 0) { // root's folders are every user's to trust: this one is given to a user
        owner = 4242;
        ASSERT_EQ(::chown(owned.c_str(), owner, ::getegid()), 0);
    }
    const auto data = owned / "data";
    const std::string named = "the folder " + owned.string() + " above it";
    struct Case {
        unsigned mode;
        bool owners; // judged for its owner (else for another user)
        bool shared;
        std::string said; // "" when nothing is wrong
    };
    const Case cases[] = {
        {0755, true, false, ""},
        {0755, false, false, named + " belongs to another user"},
        {0755, false, true, named + " belongs to another user"},
        {0775, true, false, ""},
        {0775, true, true, "other users can write into " + named},
        {0757, true, false, "other users can write into " + named},
        {0777, true, false, "other users can write into " + named},
        {01777, true, false, ""},
        {01777, true, true, ""},
        {01777, false, false, named + " belongs to another user"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::oct << c.mode << std::dec << (c.owners ? " its owner" : " another user")
                                          << (c.shared ? ", shared" : ""));
        fs::permissions(owned, fs::perms(c.mode));
        EXPECT_EQ(Launcher::FolderAboveProblem(data, c.owners ? owner : owner + 1, c.shared), c.said);
    }
    fs::permissions(owned, fs::perms(0755));
}

// A run with no folder it may write (its data folder cannot be written and no stand-in folder can
// be made) says so, runs all the same with its changes in memory, and writes no file: none in
// the working folder, none beside it, none in the data folder.
TEST_F(LauncherTest, ARunWithNoFolderItMayWriteKeepsItsChangesInMemory)
{
    namespace fs = std::filesystem;
    const auto cwd = folder / "cwd";
    fs::create_directories(cwd);
    struct Back {
        ~Back() { Launcher::SetStandInPlaces({}); }
    } back;
    const WorkingFolder inCwd(cwd);
    ASSERT_TRUE(engine::Files::WriteAtomic(folder / "a-file", "x"));
    Launcher::SetStandInPlaces({folder / "a-file", folder / "missing"});
    const auto data = Tests::UnwritableFolder(folder);
    const auto prepare = [&] {
        log->Clear();
        std::string none;
        ASSERT_TRUE(Launcher::PrepareDevice(CommandLine::Parse({"--data", data.string()}), folder, none));
        EXPECT_EQ(engine::Application::PersistentDataPath(), engine::Application::NoDataFolder());
        EXPECT_EQ(log->Count("Data folder " + data.string() + " cannot be used ("), 1);
        EXPECT_EQ(log->Count("this run's progress cannot be saved; it reads nothing from there"), 1);
        EXPECT_EQ(log->Count("No folder of this run's own can be made either (in " + (folder / "a-file").string() + ", " +
                             (folder / "missing").string() +
                             "): it keeps its changes in memory and writes no file"),
                  1);
    };
    prepare();
    std::set<fs::path> before;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) before.insert(entry.path());

    // A packed game played to its finish, then a start to the main menu (its icons, shelf,
    // saves, analytics and notifications all meet the missing folder).
    ASSERT_TRUE(Launch({"--game", "fakes_1"}, "until FakeFinishGame\ntap FakeFinishGame\nwait 2\n")) << why;
    EXPECT_EQ(RunOut(), 0) << launcher->Player()->Failure();
    EXPECT_EQ(g_finishes, 1);
    launcher.reset();
    RestartEngine();
    prepare();
    ASSERT_TRUE(Launch({"--scene", "Menu"})) << why;
    EXPECT_TRUE(StepUntil([] { return ActiveScene() == "MainMenu"; }, 1200));
    Step(300);
    engine::Preferences::SetString("kept", "in memory");
    engine::Preferences::Save();
    engine::BackgroundWrites::WaitAll();
    EXPECT_EQ(engine::Preferences::GetString("kept"), "in memory");
    launcher.reset();
    engine::BackgroundWrites::WaitAll();

    EXPECT_TRUE(fs::is_empty(cwd)) << "written into the working folder";
    std::set<fs::path> after;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) after.insert(entry.path());
    after.erase(folder / "play.txt"); // the test's script
    before.erase(folder / "play.txt");
    EXPECT_EQ(after, before);
    Tests::Unlock(folder);
}

TEST_F(LauncherTest, AGameTheListDoesNotNameIsRefusedAtStart)
{
    EXPECT_FALSE(Launch({"--play", "nothing_1"}));
    EXPECT_THAT(why, HasSubstr("the packed games list has no game \"nothing_1\""));
}

TEST_F(LauncherTest, AGameWhoseCatalogCannotBeLoadedEndsTheRunWithStatus1)
{
    ASSERT_TRUE(Launch({"--game", "fakes_1", "--cdn-url", "file://" + (folder / "empty").string()})) << why;
    EXPECT_EQ(RunOut(600), 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "could not be loaded"));
}

TEST_F(LauncherTest, AStartSceneOpensAfterTheIntroInsteadOfTheLogin)
{
    engine->GetRegistry().RegisterScene("Workshop", [](engine::Scene&) { engine::SceneObject::Create("Bench"); });
    ASSERT_TRUE(Launch({"--scene", "Workshop"}, "until Bench 1200\n")) << why;
    EXPECT_EQ(RunOut(), 0);
    EXPECT_EQ(ActiveScene(), "Workshop");
    EXPECT_TRUE(log->Contains("Scene loaded: Intro"));
    EXPECT_TRUE(log->Contains("Start scene: Workshop"));
    EXPECT_FALSE(log->Contains("Scene loaded: Login"));
}

TEST_F(LauncherTest, ASceneIdWithoutASceneOfTheThemeFallsBackToTheLogin)
{
    // The theme names no debug scene.
    ASSERT_TRUE(Launch({"--scene", "DebugScene"}));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Login"; }, 1200));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Start scene: no scene is known for \"DebugScene\"; the login scene opens"));
}

TEST_F(LauncherTest, TheParentsSceneOpensAndItsPrivacyLinkPassesTheGate)
{
    ASSERT_TRUE(Launch({"--scene", "ForParents"}, "until SideMenuHelp 1800\nwait 90\ntap SideMenuHelp\nwait 30\n"
                                                  "tap PrivacyButton\nsolve-gate 120\nwait 90\n"))
        << why;
    EXPECT_EQ(RunOut(), 0);
    EXPECT_EQ(ActiveScene(), "ForParents");
    ASSERT_FALSE(engine::Application::OpenedUrls().empty());
    EXPECT_EQ(engine::Application::OpenedUrls().back(), "https://pellomi.net/privacy-policy/");
}

TEST_F(LauncherTest, SolveGateWithoutAGateFailsTheScript)
{
    engine->GetRegistry().RegisterScene("Workshop", [](engine::Scene&) { engine::SceneObject::Create("Bench"); });
    ASSERT_TRUE(Launch({"--scene", "Workshop"}, "until Bench 1200\nsolve-gate 5\n")) << why;
    EXPECT_EQ(RunOut(), 2);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "no parental gate took touches within 5 frames"));
}

TEST_F(LauncherTest, AnUnknownStartSceneIsRefusedAtStart)
{
    EXPECT_FALSE(Launch({"--scene", "Atlantis"}));
    EXPECT_THAT(why, HasSubstr("no registered scene or SceneId is named \"Atlantis\""));
}

TEST_F(LauncherTest, AnUnreadableScriptIsRefusedAtStart)
{
    EXPECT_FALSE(Launch({"--input", "missing.txt"}));
    EXPECT_THAT(why, HasSubstr("cannot read the input script"));
}

TEST_F(LauncherTest, TheServerAddressesFollowTheCommandLine)
{
    ASSERT_TRUE(Launch({"--cdn-url", "http://127.0.0.1:9/content/", "--api-url", "http://127.0.0.1:8", "--services-url",
                        "https://services.test/"}));
    auto settings = Settings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->CdnUrl(), "http://127.0.0.1:9/content");
    EXPECT_EQ(PelloMi::FetchablesWrapper::BASE_URL, "http://127.0.0.1:9/content");
    EXPECT_EQ(settings->ApiUrl(), "http://127.0.0.1:8/v" + settings->_versionApiProd);
    settings->SetAlternativeApiUrl(true); // the alternative servers follow too
    EXPECT_EQ(settings->CdnUrl(), "http://127.0.0.1:9/content");
    EXPECT_EQ(settings->ApiUrl(), "http://127.0.0.1:8/v" + settings->_versionApiAlt);
    EXPECT_EQ(PelloMi::ServiceAddresses::Shelf(), "https://services.test/shelf/v3/");
    EXPECT_EQ(PelloMi::ServiceAddresses::ParentsPages(), "https://services.test/apps-parents-page/for-parents/");
    EXPECT_EQ(PelloMi::ServiceAddresses::VersionCheck(), "https://services.test/version-manager/shared-api/check-version");
    EXPECT_EQ(PelloMi::ServiceAddresses::Statistics(), "https://services.test/apps/stat/events");
}

TEST_F(LauncherTest, ByDefaultTheContentComesFromThePackedContentServer)
{
    ASSERT_TRUE(Launch({}));
    auto settings = Settings();
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->CdnUrl(), engine::ContentServer::DefaultUrl());
    EXPECT_THAT(settings->CdnUrl(), ::testing::EndsWith("/content-server"));
    EXPECT_EQ(settings->ApiUrl(), AppSettings()._apiUrlProd + "/v" + settings->_versionApiProd);
    EXPECT_EQ(PelloMi::ServiceAddresses::Host(), PelloMi::ServiceAddresses::DefaultHost);
}

TEST_F(LauncherTest, OfflineStartsWithoutReachability)
{
    ASSERT_TRUE(Launch({"--offline"}));
    EXPECT_EQ(engine::Application::InternetReachability(), engine::NetworkReachability::NotReachable);
    Settings();
    auto internet = engine::di::ProjectContext::Get().GetContainer().Resolve<IInternetManager>();
    ASSERT_TRUE(internet);
    EXPECT_FALSE(internet->IsInternetWorking());
}

TEST_F(LauncherTest, TheScreenIsSetBeforeTheFirstFrame)
{
    ASSERT_TRUE(Launch({"--screen", "1080x1920@160"}));
    EXPECT_EQ(engine::Screen::Width(), 1080);
    EXPECT_EQ(engine::Screen::Height(), 1920);
    EXPECT_EQ(engine::Screen::Dpi(), 160);
}

struct OptionCase {
    std::vector<std::string> args;
    const char* error; // empty: parses
};
void PrintTo(const OptionCase& c, std::ostream* os)
{
    for (auto& a : c.args) *os << a << " ";
}

class CommandLineTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(CommandLineTest, ParsesOrSaysWhy)
{
    CommandLine c = CommandLine::Parse(GetParam().args);
    if (*GetParam().error) EXPECT_THAT(c.error, HasSubstr(GetParam().error));
    else EXPECT_EQ(c.error, "");
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineTest,
    ::testing::Values(OptionCase{{"--frames", "600", "--input", "s.txt", "--data", "d", "--screenshot", "x.png"}, ""},
                      OptionCase{{"--play", "fakes_1", "--offline"}, ""},
                      OptionCase{{"--cdn-url", "file:///srv/content", "--api-url", "https://api.test"}, ""},
                      OptionCase{{"--frames", "-3"}, "--frames takes a whole number"},
                      OptionCase{{"--input"}, "--input needs a value"},
                      OptionCase{{"--game", "a_1", "--play", "a_1"}, "--game opens a game by itself and --play"},
                      OptionCase{{"--play", "a_1", "--scene", "Menu"}, "where --play opens the menu"},
                      OptionCase{{"--game", "a_1", "--scene", "Menu"}, "--scene opens a scene after the intro"},
                      OptionCase{{"--api-url", "ftp://api.test"}, "--api-url takes an http or https address"},
                      OptionCase{{"--services-url", "https://"}, "--services-url takes an http or https scheme and host"},
                      OptionCase{{"--cdn-url", "content"}, "--cdn-url takes an http, https or file address"},
                      OptionCase{{"--screen", "1080x1920@160"}, ""},
                      OptionCase{{"--screen", "2048x1536"}, ""},
                      OptionCase{{"--screen", "1080x"}, "--screen takes WIDTHxHEIGHT"},
                      OptionCase{{"--screen", "0x1920"}, "--screen takes WIDTHxHEIGHT"},
                      OptionCase{{"--screen", "1080x1920@"}, "--screen takes WIDTHxHEIGHT"},
                      OptionCase{{"--screen", "1080x1920@-1"}, "--screen takes WIDTHxHEIGHT"},
                      OptionCase{{"--fast"}, "unknown option: --fast"}), engine::testing::NamedBy(&OptionCase::args));

TEST(CommandLineValuesTest, KeepsWhatItWasGiven)
{
    CommandLine c = CommandLine::Parse({"--play", "fakes_1", "--services-url", "http://127.0.0.1:5000//", "--frames", "7"});
    EXPECT_EQ(c.play, "fakes_1");
    EXPECT_EQ(c.game, "");
    EXPECT_EQ(c.servicesUrl, "http://127.0.0.1:5000");
    EXPECT_EQ(c.frames, 7);
    EXPECT_FALSE(c.offline);
    EXPECT_TRUE(CommandLine::Parse({"--offline", "--window"}).window);
    CommandLine screen = CommandLine::Parse({"--screen", "2048x1536@264"});
    EXPECT_EQ(screen.screenWidth, 2048);
    EXPECT_EQ(screen.screenHeight, 1536);
    EXPECT_EQ(screen.screenDpi, 264);
}

} // namespace
} // namespace Velmora::Cli
