// The built executable on a data folder where something other than a file stands at a name it
// reads or writes: a named pipe there must not hold it (an open of a pipe waits for its other
// end), nor a folder; each run ends by itself within its frames, exits 0 and says what it found.
// The names are those a played folder holds, so a file the app starts to keep is covered here
// without a test of its own.
#include "engine/testing/ChildProgram.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/PlantedSocket.h"
#include "engine/testing/ProgramFolder.h"
#include "engine/testing/RefusedCalls.h"
#include "engine/testing/TreePaths.h"
#include "tools/devserver/DevServer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <mutex>
#include <sstream>
#include <string_view>
#include <thread>

namespace Velmora::Cli {
namespace {

namespace fs = std::filesystem;

// A short sample that plays by itself to its finish: its road opens the menu, downloads the
// game, plays it and saves it, as a child's first game does.
constexpr const char* kSample = "toolkit_steps";
// A safety net only: every run ends by its frames long before; one that waits on a pipe is
// killed here and fails instead of hanging the suite.
constexpr std::chrono::seconds kBound{120};

struct Ran {
    std::optional<int> status;
    std::string output;
};

// What "EINVAL", "ENOSYS" or "EPERM" names: renameat2's flags answered so, as a filesystem without
// them does (NFS, FUSE, a filter); with ", links EPERM" links refused too (FUSE, another user's
// file); "modes hold": the modes hold for the app as for any user, though the tests run as root.
// Empty: the system's own answers.
engine::test::RefusedCalls Refusing(const std::string& flagsRefused)
{
    engine::test::RefusedCalls refused;
    for (const auto& [name, error] : {std::pair{"EINVAL", EINVAL}, {"ENOSYS", ENOSYS}, {"EPERM", EPERM}})
        if (flagsRefused.rfind(name, 0) == 0) refused.renameFlags = error;
    if (flagsRefused.find(", links EPERM") != std::string::npos) refused.links = EPERM;
    refused.modesHold = flagsRefused.find("modes hold") != std::string::npos;
    return refused;
}

// `more` goes on the command line; `flagsRefused` (Refusing) is what the child's filesystem refuses.
Ran RunApp(const fs::path& data, int frames, const std::vector<std::string>& more = {}, const std::string& flagsRefused = {})
{
    const auto fixture = engine::testing::SourceDir() / "content/games" / kSample / "play.input";
    const fs::path exe = engine::testing::BinaryDir() / "bin" / "velmora";
    std::vector<std::string> args = {exe.string(), "--data", data.string(), "--play", kSample, "--input", fixture.string(), "--frames",
                                     std::to_string(frames)};
    args.insert(args.end(), more.begin(), more.end());
    engine::testing::ChildProgram app(args, true, false, Refusing(flagsRefused));
    Ran ran;
    ran.status = app.Wait(std::chrono::duration_cast<std::chrono::milliseconds>(kBound));
    ran.output = app.Output();
    return ran;
}

bool ExitedZero(const Ran& ran) { return ran.status && WIFEXITED(*ran.status) && WEXITSTATUS(*ran.status) == 0; }

// Everything of one kind under `folder` (never a link), as paths relative to it.
std::vector<fs::path> EntriesUnder(const fs::path& folder, fs::file_type kind)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.symlink_status().type() == kind) found.push_back(fs::relative(entry.path(), folder));
    std::sort(found.begin(), found.end());
    return found;
}
std::vector<fs::path> FilesUnder(const fs::path& folder) { return EntriesUnder(folder, fs::file_type::regular); }

// Whether one line of `output` names `name` and says it found `what` there.
// Whether a line of `output` names `path` itself or something beneath it (not a longer name
// beside it: "BundleCache" is not "BundleCacheFolders.txt").
bool NamesPath(std::string_view output, const std::string& path)
{
    for (size_t at = output.find(path); at != std::string_view::npos; at = output.find(path, at + 1)) {
        const size_t end = at + path.size();
        if (end == output.size()) return true;
        const char next = output[end];
        if (!std::isalnum(static_cast<unsigned char>(next)) && next != '_' && next != '-' && next != '.') return true;
    }
    return false;
}

bool SaysItFound(const std::string& output, const fs::path& name, const std::string& what)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.find(name.filename().string()) != std::string::npos && line.find(what) != std::string::npos) return true;
    return false;
}

struct Stand {
    const char* name;
    void (*make)(const fs::path& at);
    std::string said; // in the line naming what was found
};

const Stand s_stands[] = {
    {"a named pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }, "not a regular file but a named pipe"},
    {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }, "not a regular file but a folder"},
};

class DataFolderNamesRunTest : public ::testing::Test {
protected:
    void SetUp() override { folder = engine::test::MakeTempDir("velmora-names"); }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
};

// Names that one piece of code keeps alike (the icons, the cached bundles) are tried in one run,
// a thing at each of them: a file at the data folder's top is a store of its own, a file below
// it goes with those of its top folder that end alike.
std::map<std::string, std::vector<fs::path>> ByKeeper(const std::vector<fs::path>& names)
{
    std::map<std::string, std::vector<fs::path>> groups;
    for (const auto& name : names) {
        const auto top = *name.begin();
        groups[top == name ? name.string() : top.string() + "/*" + name.extension().string()].push_back(name);
    }
    return groups;
}

// What a short run may not come to, by keeper: the bundle cache's record of its folders (read
// when a folder is first recorded), a game's downloaded bundles (read from the bundle cache while
// it holds them) and the icons of tiles the run did not show. A thing there is said when the run
// comes to it and otherwise stands as it was put there; every other name must be said.
const std::set<std::string> s_mayNotComeTo = {"BundleCacheFolders.txt", "LocalGamesCache/*.bundle", "IconsCache/*.png"};

// The kind of thing at `at`, or none.
std::optional<fs::file_type> TypeAt(const fs::path& at)
{
    std::error_code ec;
    const auto status = fs::symlink_status(at, ec);
    if (ec || !fs::exists(status)) return std::nullopt;
    return status.type();
}

TEST_F(DataFolderNamesRunTest, APipeOrAFolderAtAnyNameOfAPlayedDataFolderIsSaidAndCannotHoldTheApp)
{
    // One play into a fresh folder: the names it leaves are the names a run reads or writes.
    const auto played = folder / "played";
    const auto first = RunApp(played, 3000);
    ASSERT_TRUE(ExitedZero(first)) << first.output;
    ASSERT_NE(first.output.find("UICanvasGame.OnFinish:"), std::string::npos) << "the sample did not finish:\n" << first.output;
    const auto names = FilesUnder(played);
    ASSERT_FALSE(names.empty());

    struct Case {
        const Stand* stand;
        std::string keeper;
        std::vector<fs::path> names;
        std::string flagsRefused;
        fs::path data;
        Ran ran;
    };
    std::vector<Case> cases;
    int n = 0;
    // Each also where the filesystem has no renameat2 flags (NFS, FUSE): a pipe with EINVAL, a
    // folder with ENOSYS and links refused.
    for (const auto& stand : s_stands)
        for (const std::string& flagsRefused : {std::string(), std::string(&stand == &s_stands[0] ? "EINVAL" : "ENOSYS, links EPERM")})
            for (const auto& [keeper, alike] : ByKeeper(names))
                cases.push_back({&stand, keeper, alike, flagsRefused, folder / ("run-" + std::to_string(n++)), {}});
    // Side by side: each is a short run of its own (to the sample's finish), in a copy of the
    // played folder.
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < cases.size();) {
                auto& c = cases[i];
                std::error_code ec;
                fs::copy(played, c.data, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
                for (const auto& name : c.names) {
                    fs::remove(c.data / name, ec);
                    c.stand->make(c.data / name);
                }
                c.ran = RunApp(c.data, 1700, {}, c.flagsRefused);
            }
        });
    for (auto& worker : workers) worker.join();

    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stand->name) + " at " + c.names.front().string() +
                     (c.names.size() > 1 ? " and the " + std::to_string(c.names.size() - 1) + " alike" : "") +
                     (c.flagsRefused.empty() ? "" : ", renameat2's flags answered with " + c.flagsRefused));
        if (!c.ran.status) {
            ADD_FAILURE() << "the app did not end within " << kBound.count() << " s:\n" << c.ran.output;
            continue;
        }
        EXPECT_TRUE(ExitedZero(c.ran)) << (WIFSIGNALED(*c.ran.status) ? "ended by a signal" : "exit status " +
                                                                                               std::to_string(WEXITSTATUS(*c.ran.status)))
                                       << "\n" << c.ran.output;
        const auto made = c.stand == &s_stands[0] ? fs::file_type::fifo : fs::file_type::directory;
        const bool mayNotComeTo = s_mayNotComeTo.count(c.keeper) > 0;
        for (const auto& name : c.names) {
            EXPECT_TRUE(SaysItFound(c.ran.output, name, c.stand->said) || (mayNotComeTo && TypeAt(c.data / name) == made))
                << name << ": no line names what stood there:\n" << c.ran.output;
            // What a line says is kept aside is there as it stood, never written over.
            const auto aside = name.filename().string() + ".damaged-1";
            if (SaysItFound(c.ran.output, name, "kept as " + aside)) {
                EXPECT_EQ(TypeAt(c.data / name.parent_path() / aside), made) << name << ": not kept as its line says";
            }
        }
    }
}

// A link at every name a played folder holds, each to a copy of that file outside the folder (as
// another user who could write the folder would plant it): the run plays as before, what the
// links lead to is never written, and what the run writes lands in the folder as a file of its
// own in the link's place.
TEST_F(DataFolderNamesRunTest, ALinkAtEveryNameOfAPlayedDataFolderIsNeverWrittenThrough)
{
    const auto played = folder / "played";
    const auto first = RunApp(played, 3000);
    ASSERT_TRUE(ExitedZero(first)) << first.output;
    const auto names = FilesUnder(played);
    ASSERT_FALSE(names.empty());

    const auto data = folder / "linked";
    const auto outside = folder / "outside";
    fs::copy(played, data, fs::copy_options::recursive);
    fs::create_directories(outside);
    struct Linked {
        fs::path name, target;
        std::string bytes;
        fs::file_time_type time;
    };
    std::vector<Linked> linked;
    int n = 0;
    for (const auto& name : names) {
        const auto target = outside / std::to_string(n++);
        fs::rename(data / name, target);
        fs::create_symlink(target, data / name);
        std::ifstream in(target, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        linked.push_back({name, target, std::move(bytes), fs::last_write_time(target)});
    }
    const auto ran = RunApp(data, 1700);
    ASSERT_TRUE(ran.status) << "the app did not end within " << kBound.count() << " s:\n" << ran.output;
    EXPECT_TRUE(ExitedZero(ran)) << ran.output;
    int written = 0;
    for (const auto& l : linked) {
        SCOPED_TRACE(l.name.string());
        std::ifstream in(l.target, std::ios::binary);
        const std::string now((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(now == l.bytes && fs::last_write_time(l.target) == l.time) << "written through the link";
        const auto at = TypeAt(data / l.name);
        if (at == fs::file_type::regular) {
            ++written;
        } else if (at == fs::file_type::symlink) {
            EXPECT_EQ(fs::read_symlink(data / l.name), l.target) << "left as it was";
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (!entry.is_symlink()) continue;
        const auto target = fs::read_symlink(entry.path());
        EXPECT_TRUE(std::any_of(linked.begin(), linked.end(), [&](const Linked& l) { return l.target == target; }))
            << entry.path() << ": a link the run made";
    }
    EXPECT_GT(written, 0) << "the run wrote its records in the folder:\n" << ran.output;
}

// What a folder outside holds, every file's bytes, mode and time, to tell that nothing was changed.
using Held = std::map<std::string, std::pair<std::string, fs::file_time_type>>;
Held Snapshot(const fs::path& folder)
{
    Held held;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto name = fs::relative(entry.path(), folder).string();
        if (!entry.is_regular_file()) {
            held[name] = {entry.is_directory() ? "(folder)" : "(other)", {}};
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        held[name] = {std::to_string(int(entry.symlink_status().permissions())) + " " +
                          std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
                      fs::last_write_time(entry.path())};
    }
    return held;
}

std::vector<fs::path> FoldersUnder(const fs::path& folder) { return EntriesUnder(folder, fs::file_type::directory); }

// A link to a folder outside at every folder of a played data folder, one run each (the outside
// folder holding what the played one held), and a second name of a file outside (a hard link, as
// a backup's snapshot shares them, each outside file readable by others) at every file of it and
// at the secret store's file in one more run: each run plays the sample to its finish, and
// nothing outside is written, made or removed, nor its mode changed.
TEST_F(DataFolderNamesRunTest, ALinkAtEveryFolderAndASecondNameAtEveryFileChangeNothingOutside)
{
    const auto played = folder / "played";
    const auto first = RunApp(played, 3000);
    ASSERT_TRUE(ExitedZero(first)) << first.output;
    const auto folders = FoldersUnder(played);
    const auto files = FilesUnder(played);
    ASSERT_FALSE(folders.empty());
    ASSERT_FALSE(files.empty());

    struct Case {
        std::string name;
        fs::path data, outside;
        Held before;
        Ran ran;
    };
    std::vector<Case> cases;
    for (std::size_t i = 0; i < folders.size(); ++i)
        cases.push_back({"a link at the folder " + folders[i].string(), folder / ("folder-" + std::to_string(i)),
                         folder / ("outside-" + std::to_string(i)), {}, {}});
    cases.push_back({"a second name at every file", folder / "files", folder / "outside-files", {}, {}});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto& c = cases[i];
        fs::copy(played, c.data, fs::copy_options::recursive);
        if (i < folders.size()) {
            // The folder's content moves outside and a link takes its place.
            fs::rename(c.data / folders[i], c.outside);
            fs::create_symlink(c.outside, c.data / folders[i]);
        } else {
            fs::create_directories(c.outside);
            auto withSecrets = files;
            if (std::find(files.begin(), files.end(), fs::path("secrets.json")) == files.end()) {
                std::ofstream(c.data / "secrets.json") << R"({"format": 1, "secrets": {"kept": "outside"}})";
                withSecrets.push_back("secrets.json");
            }
            for (const auto& file : withSecrets) {
                std::string flat = file.string();
                std::replace(flat.begin(), flat.end(), '/', '#');
                const auto other = c.outside / flat;
                fs::rename(c.data / file, other);
                fs::permissions(other, fs::perms(0644));
                fs::create_hard_link(other, c.data / file);
            }
        }
        c.before = Snapshot(c.outside);
    }
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < cases.size();) cases[i].ran = RunApp(cases[i].data, 3000);
        });
    for (auto& worker : workers) worker.join();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.ran.status) << "the app did not end within " << kBound.count() << " s:\n" << c.ran.output;
        EXPECT_TRUE(ExitedZero(c.ran)) << c.ran.output;
        EXPECT_NE(c.ran.output.find("UICanvasGame.OnFinish:"), std::string::npos) << "the play did not land:\n" << c.ran.output;
        const auto after = Snapshot(c.outside);
        EXPECT_EQ(after.size(), c.before.size()) << "something made or removed outside";
        for (const auto& [name, held] : c.before) {
            SCOPED_TRACE(name);
            const auto now = after.find(name);
            ASSERT_NE(now, after.end()) << "removed outside";
            EXPECT_TRUE(now->second.first == held.first && now->second.second == held.second) << "changed outside";
        }
    }
}

// Runs `run` on each of `cases`, four side by side (each is a short run of the app of its own).
template <class Case, class Run>
void SideBySide(std::vector<Case>& cases, const Run& run)
{
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            for (std::size_t i; (i = next++) < cases.size();) run(cases[i]);
        });
    for (auto& worker : workers) worker.join();
}

// What a case puts where a folder of the data folder belongs, and how its line names it.
struct InAFoldersPlace {
    const char* name;
    fs::file_type kind;
    std::string said;
};
const InAFoldersPlace s_inAFoldersPlace[] = {
    {"a file", fs::file_type::regular, "is a file where a folder belongs"},
    {"a named pipe", fs::file_type::fifo, "is a named pipe where a folder belongs"},
    {"a socket", fs::file_type::socket, "is a socket where a folder belongs"},
    {"a link", fs::file_type::symlink, "is a link at a folder, which is not followed here"},
};

// Puts `kind` at `at` (where a folder stood); a link leads to `outside`.
void PutInAFoldersPlace(const InAFoldersPlace& kind, const fs::path& at, const fs::path& outside)
{
    switch (kind.kind) {
    case fs::file_type::regular: std::ofstream(at) << "left here"; break;
    case fs::file_type::fifo: ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); break;
    case fs::file_type::socket: engine::test::PlantSocket(at); break;
    default: fs::create_directories(outside); fs::create_symlink(outside, at); break;
    }
}

// Anything standing where a folder of a played data folder belongs (a file, a named pipe, a
// socket, a link), at every folder of the guest's played folder and of one whose game came over
// http, all the folders of one depth in one run: the play lands and each thing is set aside once
// with its line and the folder made. `ways` pairs renameat2's answer to its flags ("": the
// system's; "EINVAL", "ENOSYS": a filesystem without them, where a damaged record is put beside
// them too) with the source (0: the guest's, 1: over http). With `runAgain` each folder is run
// once more, which finds the folders and says nothing of them.
void SetAsideAtEveryFolder(const fs::path& folder, const std::vector<std::pair<std::string, int>>& ways, bool runAgain)
{
    velmora::devserver::DevServerOptions options;
    options.contentDir = (engine::testing::BinaryDir() / "content-server").string();
    options.log = [](const std::string&) {};
    velmora::devserver::DevServer server(options);
    server.Start();
    struct Source {
        std::string name;
        std::vector<std::string> args;
        fs::path played;
        std::vector<fs::path> folders;
    };
    std::vector<Source> sources = {{"the guest's folder", {}, folder / "played-guest", {}},
                                   {"a game fetched over http", {"--cdn-url", server.BaseUrl() + "/content"}, folder / "played-http", {}}};
    for (auto& source : sources) {
        const auto first = RunApp(source.played, 3000, source.args);
        ASSERT_TRUE(ExitedZero(first)) << source.name << ":\n" << first.output;
        ASSERT_NE(first.output.find("UICanvasGame.OnFinish:"), std::string::npos) << source.name << ":\n" << first.output;
        source.folders = FoldersUnder(source.played);
        ASSERT_FALSE(source.folders.empty()) << source.name;
    }

    struct Case {
        const Source* source;
        const InAFoldersPlace* kind;
        std::string flagsRefused;
        std::vector<fs::path> at;
        fs::path data;
        Ran ran, again;
    };
    std::vector<Case> cases;
    int n = 0;
    for (const auto& [flagsRefused, index] : ways) {
        const Source* source = &sources[std::size_t(index)];
        std::map<std::size_t, std::vector<fs::path>> byDepth;
        for (const auto& name : source->folders) byDepth[std::size_t(std::distance(name.begin(), name.end()))].push_back(name);
        for (const auto& kind : s_inAFoldersPlace)
            for (const auto& [depth, names] : byDepth) {
                (void)depth;
                cases.push_back({source, &kind, flagsRefused, names, folder / ("case-" + std::to_string(n++)), {}, {}});
            }
    }
    const std::string damaged = "{\"games\": [ cut off";
    for (auto& c : cases) {
        fs::copy(c.source->played, c.data, fs::copy_options::recursive);
        for (const auto& name : c.at) {
            fs::remove_all(c.data / name);
            PutInAFoldersPlace(*c.kind, c.data / name, c.data.string() + "-outside" + std::to_string(&name - c.at.data()));
        }
        if (!c.flagsRefused.empty()) std::ofstream(c.data / "localdata.json", std::ios::trunc) << damaged;
    }
    SideBySide(cases, [runAgain](Case& c) {
        c.ran = RunApp(c.data, 3000, c.source->args, c.flagsRefused);
        if (runAgain) c.again = RunApp(c.data, 1700, c.source->args, c.flagsRefused);
    });

    for (const auto& c : cases) {
        SCOPED_TRACE(c.source->name + ", " + c.kind->name + " at " + c.at.front().string() +
                     (c.at.size() > 1 ? " and the " + std::to_string(c.at.size() - 1) + " beside it" : "") +
                     (c.flagsRefused.empty() ? "" : ", renameat2's flags answered with " + c.flagsRefused));
        ASSERT_TRUE(c.ran.status) << "the app did not end within " << kBound.count() << " s";
        EXPECT_TRUE(ExitedZero(c.ran)) << c.ran.output;
        EXPECT_NE(c.ran.output.find("UICanvasGame.OnFinish:"), std::string::npos) << "the play did not land:\n" << c.ran.output;
        // A folder of the played folder that a run never went to (the default bundle folder is
        // opened only when a look-up comes before the HTTP library's own folder is known) is left
        // as it stands, and no line names it; every folder a run went to is set aside and made,
        // with its line in the output of the run that went there first (the next run, when this
        // one never did).
        std::vector<std::string> leftAlone;
        for (const auto& name : c.at) {
            SCOPED_TRACE(name.string());
            const auto aside = fs::path(name.string() + ".damaged-1");
            const auto at = (c.data / name).string();
            const Ran* went = NamesPath(c.ran.output, at) ? &c.ran : nullptr;
            if (!went) leftAlone.push_back(at);
            if (!went && runAgain && NamesPath(c.again.output, at)) went = &c.again;
            if (!went) {
                EXPECT_EQ(TypeAt(c.data / name), c.kind->kind) << "left as it stands";
                EXPECT_FALSE(TypeAt(c.data / aside)) << "nothing set aside without its line";
                continue;
            }
            EXPECT_TRUE(SaysItFound(went->output, name, c.kind->said + "; it is kept as " + aside.filename().string()))
                << "no line sets it aside:\n" << went->output;
            EXPECT_EQ(TypeAt(c.data / aside), c.kind->kind) << "kept as it was";
            EXPECT_FALSE(TypeAt(c.data / (name.string() + ".damaged-2"))) << "set aside once";
            EXPECT_EQ(TypeAt(c.data / name), fs::file_type::directory) << "the folder is made";
        }
        // Nothing beneath a thing set aside fails: no error line names a planted name or a path beneath it.
        std::istringstream ranLines(c.ran.output);
        for (std::string line; std::getline(ranLines, line);)
            if (line.rfind("[error]", 0) == 0)
                for (const auto& name : c.at) {
                    EXPECT_FALSE(NamesPath(line, (c.data / name).string())) << line;
                }
        if (!c.flagsRefused.empty()) {
            std::ifstream kept(c.data / "localdata.json.damaged-1");
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), damaged)
                << "the damaged record is kept aside, not written over:\n" << c.ran.output;
        }
        if (!runAgain) continue;
        ASSERT_TRUE(c.again.status) << "the next run did not end within " << kBound.count() << " s";
        EXPECT_TRUE(ExitedZero(c.again)) << c.again.output;
        std::istringstream lines(c.again.output);
        for (std::string line; std::getline(lines, line);) {
            if (std::any_of(leftAlone.begin(), leftAlone.end(), [&](const std::string& path) { return NamesPath(line, path); }))
                continue; // the first time a run goes there
            for (const char* said : {"where a folder belongs", "a link at a folder", "cannot be set aside"})
                EXPECT_EQ(line.find(said), std::string::npos) << "the next run:\n" << c.again.output;
        }
    }
    server.Stop();
}

// Every folder and kind, both sources: set aside once, and the next run says nothing. It plays
// the app some fifty times (each run short, four side by side): one case a folder and a kind.
TEST_F(DataFolderNamesRunTest, WhateverStandsAtAFolderOfAPlayedDataFolderIsSetAsideOnce)
{
    SetAsideAtEveryFolder(folder, {{"", 0}, {"", 1}}, true);
}

// The same where the filesystem has no renameat2 flags (NFS, FUSE, a filter's EPERM), each answer
// once with links and once without (FUSE refuses them), the two sources taking turns. Nothing is
// written over; a damaged record is kept aside.
TEST_F(DataFolderNamesRunTest, WhateverStandsAtAFolderIsSetAsideWhereTheFilesystemHasNoRenameFlags)
{
    SetAsideAtEveryFolder(folder,
                          {{"EINVAL", 0}, {"ENOSYS", 1}, {"EPERM", 0}, {"EINVAL, links EPERM", 1}, {"ENOSYS, links EPERM", 0},
                           {"EPERM, links EPERM", 1}},
                          false);
}

// A build is played by every user of the machine: what the packer wrote keeps the umask's modes.
// Run here as another user (nobody) where the tests run as root, the built app reads its packed
// resources and content and plays the sample to its finish; every file of the build is readable
// by others and every folder open to them, as the build's umask leaves them.
TEST_F(DataFolderNamesRunTest, ABuildIsPlayedToItsFinishByAnotherUser)
{
    const mode_t umask = ::umask(022);
    ::umask(umask);
    if ((umask & 0005) != 0) {
        // The build's modes follow the umask it was made under: this one closes it to others.
        GTEST_SKIP() << "the umask " << umask << " closes the build to others: its modes are not judged here";
    }
    for (const char* built : {"resources", "content-server", "content"}) {
        const auto root = engine::testing::BinaryDir() / built;
        if (!fs::exists(root)) continue;
        SCOPED_TRACE(root.string());
        int unreadable = 0;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const auto mode = entry.symlink_status().permissions();
            const bool open = entry.is_directory() ? (mode & fs::perms::others_exec) != fs::perms::none
                                                   : (mode & fs::perms::others_read) != fs::perms::none;
            if (!open && unreadable++ < 5) ADD_FAILURE() << entry.path() << " is closed to other users";
        }
    }
    if (::geteuid() != 0 || !fs::exists("/usr/bin/setpriv")) {
        // The modes above are judged all the same; the skip says the play was not tried.
        if (HasFailure()) return;
        GTEST_SKIP() << "not run as root (or no setpriv): the play as another user is not tried here, only the modes";
    }
    // Another user reaches the build and the sample's sources only where every folder on their
    // way lets others through (a checkout under a home closed to others does not).
    for (const auto& start : {engine::testing::BinaryDir(), engine::testing::SourceDir()}) {
        for (auto at = fs::absolute(start); !at.empty(); at = at.parent_path()) {
            if ((fs::status(at).permissions() & fs::perms::others_exec) == fs::perms::none) {
                if (HasFailure()) return;
                GTEST_SKIP() << at << " lets no other user through: the play as another user is not tried here";
            }
            if (at == at.root_path()) break;
        }
    }
    const uid_t nobody = 65534;
    const auto data = folder / "nobody";
    fs::create_directories(data);
    ASSERT_EQ(::chown(data.c_str(), nobody, nobody), 0);
    fs::permissions(folder, fs::perms(0755));
    // The test program's folder and the one it was given (the run's) are their user's alone:
    // they let the other user pass on the way to the data folder for the play's time.
    struct Passable {
        std::vector<fs::path> opened;
        ~Passable()
        {
            std::error_code ec;
            for (const auto& at : opened) fs::permissions(at, fs::perms::others_exec, fs::perm_options::remove, ec);
        }
    } passable;
    for (const auto& at : {engine::test::ProgramFolder(), engine::test::ProgramFolder().parent_path()})
        if ((fs::status(at).permissions() & fs::perms::others_exec) == fs::perms::none) {
            fs::permissions(at, fs::perms::others_exec, fs::perm_options::add);
            passable.opened.push_back(at);
        }
    const auto fixture = engine::testing::SourceDir() / "content/games" / kSample / "play.input";
    const fs::path exe = engine::testing::BinaryDir() / "bin" / "velmora";
    engine::testing::ChildProgram app({"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", exe.string(),
                                       "--data", data.string(), "--play", kSample, "--input", fixture.string(), "--frames",
                                       "3000"},
                                      true);
    const auto status = app.Wait(std::chrono::duration_cast<std::chrono::milliseconds>(kBound));
    ASSERT_TRUE(status) << app.Output();
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << app.Output();
    EXPECT_NE(app.Output().find("UICanvasGame.OnFinish:"), std::string::npos) << "the play did not land:\n" << app.Output();
    EXPECT_EQ(app.Output().find("is missing"), std::string::npos) << app.Output();
    EXPECT_EQ(app.Output().find("unreadable"), std::string::npos) << app.Output();
    int saved = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        struct stat st {};
        ASSERT_EQ(::lstat(entry.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, nobody) << entry.path();
        saved += entry.is_regular_file();
    }
    EXPECT_GT(saved, 3) << "the play's records were saved";
}

// A folder of the app's own that its user cannot open (mode 000: a "chmod -R", a backup restored
// with other modes), at every folder of a played folder, one a run, the modes holding for the app as
// for any user: the game plays to its finish, and a folder the run goes to is given back its mode
// with one line; one it never goes to stays as it was, and no line names it.
TEST_F(DataFolderNamesRunTest, AFolderOfItsOwnThatItsUserCannotOpenIsGivenBackItsModeAndThePlayLands)
{
    const auto played = folder / "played";
    const auto first = RunApp(played, 3000);
    ASSERT_TRUE(ExitedZero(first)) << first.output;
    struct Case {
        fs::path at;
        fs::path data;
        Ran ran;
    };
    std::vector<Case> cases;
    int n = 0;
    for (const auto& at : FoldersUnder(played)) cases.push_back({at, folder / ("closed-" + std::to_string(n++)), {}});
    ASSERT_FALSE(cases.empty());
    for (auto& c : cases) {
        fs::copy(played, c.data, fs::copy_options::recursive);
        ASSERT_EQ(::chmod((c.data / c.at).c_str(), 0), 0);
    }
    SideBySide(cases, [](Case& c) { c.ran = RunApp(c.data, 3000, {}, "modes hold"); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.string() + " of mode 0000");
        ASSERT_TRUE(c.ran.status) << "the app did not end within " << kBound.count() << " s";
        EXPECT_TRUE(ExitedZero(c.ran)) << c.ran.output;
        EXPECT_NE(c.ran.output.find("UICanvasGame.OnFinish:"), std::string::npos) << "the play did not land:\n" << c.ran.output;
        EXPECT_EQ(c.ran.output.find("Permission denied"), std::string::npos) << c.ran.output;
        const auto path = (c.data / c.at).string();
        // The lines that name the folder itself (not what lies beneath it).
        int named = 0, mended = 0;
        std::istringstream lines(c.ran.output);
        for (std::string line; std::getline(lines, line);) {
            if (!NamesPath(line, path) || line.find(path + "/") != std::string::npos) continue;
            ++named;
            mended += line.find(path + " could not be opened by its own user (mode 0000); it is given back mode 0700") !=
                      std::string::npos;
        }
        struct stat st {};
        ASSERT_EQ(::lstat(path.c_str(), &st), 0);
        if (named == 0) {
            EXPECT_EQ(st.st_mode & 07777, 0u) << "a folder the run never went to is left as it was";
            continue;
        }
        EXPECT_EQ(named, 1) << "one line:\n" << c.ran.output;
        EXPECT_EQ(mended, 1) << c.ran.output;
        EXPECT_EQ(st.st_mode & 07777, 0700u);
    }
}

} // namespace
} // namespace Velmora::Cli
