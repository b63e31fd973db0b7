#include "app/cli/Launcher.h"

#include "engine/input/Screen.h"
#include "engine/platform/ScreenSettings.h"

#include "ModuleList.h"

#include "shell/games/LoadConfigGameDatabase.h"
#include "shell/settings/LaunchAddresses.h"
#include "shell/startup/RegisterShell.h"
#include "shell/startup/ShellScenes.h"
#include "shell/startup/StartScene.h"

#include "apptoolkit/platform/ServiceAddresses.h"
#include "apptoolkit/uikit/InterfaceKitTypes.h"
#include "engine/media/AnimModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/video/VideoModule.h"
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/ContentBase.h"
#include "engine/assets/ContentServer.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderHooks.h"
#include "engine/render/RenderModule.h"
#include "engine/painting/PaintingModule.h"
#include "engine/media/UiModule.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Velmora::Cli {

namespace {
std::filesystem::path Under(const std::filesystem::path& folder, const std::string& name)
{
    std::filesystem::path path(name);
    return path.is_relative() ? folder / path : path;
}

// Why a child's data may not be kept in `folder` ("" when it may): it belongs to another user,
// or every user may write into it (and so read what is written there, replace it, or put a link
// in a record's place), or into a folder above it (and so move it away and put another in its
// place). A folder in the shared temporary folder must moreover be no link and closed to the
// group, as ssh wants its own folder.
bool OthersMayWrite(const struct stat& st, bool shared)
{
    return (st.st_mode & (shared ? S_IWGRP | S_IWOTH : S_IWOTH)) != 0;
}

std::string OthersFolderProblem(const std::filesystem::path& folder, bool shared)
{
    struct stat st {};
    if ((shared ? ::lstat(folder.c_str(), &st) : ::stat(folder.c_str(), &st)) == 0) {
        if (S_ISLNK(st.st_mode)) return "it is a link, not a folder of this user's own";
        if (!S_ISDIR(st.st_mode)) return {};
        if (st.st_uid != ::geteuid()) return "it belongs to another user";
        if (OthersMayWrite(st, shared)) return "other users can write into it";
    }
    return Launcher::FolderAboveProblem(folder, ::geteuid(), shared);
}

// Why the data folder cannot be used (no `why` when it can), and whether that is because another
// user may have filled or swapped it (`untrusted`: nothing is read from it then).
struct FolderProblem {
    std::string why;
    bool untrusted = false;

    bool None() const { return why.empty(); }
};

// The data folder's problem: made when missing, then a file written into it and removed. Writing
// is the test, not the permission bits: they do not hold for root.
FolderProblem DataFolderProblem(const std::filesystem::path& folder, bool shared = false)
{
    // Checked before anything is made there, so no folder is made under another user's.
    if (auto others = OthersFolderProblem(folder, shared); !others.empty()) return {others, true};
    std::error_code ec;
    engine::Files::MakeFolders(folder, ec, engine::Files::FolderMode);
    if (ec) return {ec.message()};
    // Checked again once it stands: one made meanwhile by another user is not taken for this one's.
    if (auto others = OthersFolderProblem(folder, shared); !others.empty()) return {others, true};
    if (!engine::Files::Look(folder).IsFolder()) return {"it is not a folder"};
    // A name of its own that no one can foresee, made new: what was planted beside it is no
    // verdict on the folder, is left as it stands and never written through.
    std::filesystem::path probe;
    const auto opened =
        engine::Files::CreateUnderNewName(folder / ".velmora-write-check-", {}, engine::Files::RecordMode, probe);
    if (!opened.IsOpen()) return {std::strerror(opened.error ? opened.error : EACCES)};
    bool written = engine::Files::AppendAll(opened.fd, "x");
    written = engine::Files::CloseFile(opened.fd) && written;
    engine::Files::Remove(probe);
    return {written ? std::string() : "a file written there could not be closed"};
}

// Folders of the data folder that hold only what is fetched again when missing (downloads and
// their caches): a run that cannot write the data folder starts them empty.
constexpr const char* s_refetched[] = {"Httx", "BundleCache", "IconsCache", "LocalGamesCache", "shelf"};

// What a saved file copied into a stand-in may weigh: records and pictures weigh far less.
constexpr std::size_t CopiedFileCap = std::size_t(256) << 20;

// Copies what `from` holds (but the refetched caches) into `to`, keeping each file's permissions
// (the secrets stay owner-only). Gives false when something could not be copied.
bool CopySaved(const std::filesystem::path& from, const std::filesystem::path& to)
{
    bool whole = false;
    const auto listed = engine::Files::List(from, &whole);
    for (const auto& thing : listed) {
        const auto& name = thing.name;
        if (std::find(std::begin(s_refetched), std::end(s_refetched), name) != std::end(s_refetched)) continue;
        if (thing.kind == engine::Files::Looked::Kind::Folder) {
            // The stand-in is no data folder yet, and its folders are the user's alone as its own.
            std::error_code one;
            engine::Files::MakeFolders(to / name, one, engine::Files::FolderMode);
            whole = CopySaved(from / name, to / name) && !one && whole;
        } else if (thing.kind == engine::Files::Looked::Kind::File) {
            const auto looked = engine::Files::Look(from / name);
            const auto saved = engine::Files::ReadStored(from / name, CopiedFileCap, "Launcher", engine::Files::Refusal::Leave);
            whole = looked.IsFile() && saved.IsRead() &&
                    engine::Files::WriteAtomic(to / name, saved.text, looked.permissions) && whole;
        }
    }
    return whole;
}

// The folder a run keeps its data in when its own cannot be written: in memory where the system
// keeps one (a full disk does not refuse it), else the temporary folder; removed at exit. ""
// when it can be made in none of `places`.
class RunFolder {
public:
    ~RunFolder() { Drop(); }
    const std::filesystem::path& Make(const std::vector<std::filesystem::path>& places)
    {
        Drop();
        std::error_code ec;
        for (const auto& under : places) {
            if (under.empty() || !engine::Files::Look(under).IsFolder()) continue;
            // Made new and its user's alone: one that stood there already is not this run's, and
            // is neither used nor removed.
            if (auto path = engine::Files::MakeFolderUnderNewName(under / "velmora-run-", engine::Files::FolderMode, ec)) {
                _path = *path;
                if (!DataFolderProblem(_path, true).None()) Drop();
            }
            if (!_path.empty()) break;
        }
        return _path;
    }

private:
    void Drop()
    {
        if (!_path.empty()) engine::Files::RemoveAll(_path, "Launcher");
        _path.clear();
    }
    std::filesystem::path _path;
};
RunFolder g_runFolder;
std::vector<std::filesystem::path> g_standInPlaces;

// What this user's environment names (or "" when it is unset or empty).
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// What a run whose data folder cannot be used may read of what is saved there.
enum class Saved {
    NoFolder,  // there is none
    Untrusted, // another user may have filled it: nothing is read
    Readable,  // what is saved there is read
};

// The data folder the last PrepareDevice took ("" when it took a stand-in or none).
std::filesystem::path g_takenDataFolder;

// Where the run's data goes when its data folder cannot be used: a stand-in folder of its own,
// else nowhere (its changes stay in memory), said in one line after `why` ("Data folder ...
// cannot be used (...)"), and a second one when no stand-in folder can be made.
void UseStandIn(const Launcher::DataFolderChoice& choice, Saved saved, const std::string& why)
{
    auto places = g_standInPlaces;
    if (places.empty()) {
        places.push_back("/dev/shm");
        if (!choice.temporary.empty()) places.push_back(choice.temporary);
    }
    const auto& own = g_runFolder.Make(places);
    std::string reads = "it reads nothing from there and ";
    if (saved == Saved::NoFolder) {
        reads = "it ";
    } else if (saved == Saved::Readable && !own.empty()) {
        const bool copied = !engine::Files::Look(choice.folder).IsFolder() || CopySaved(choice.folder, own);
        reads = std::string("it reads what is saved there") + (copied ? "" : " as far as it can") + " and ";
    }
    engine::Log::Error(why + ": this run's progress cannot be saved; " + reads + "keeps its changes only until it ends");
    if (own.empty()) {
        std::string where;
        for (const auto& place : places) where += (where.empty() ? "" : ", ") + place.string();
        engine::Log::Error("No folder of this run's own can be made either (in " + where +
                           "): it keeps its changes in memory and writes no file");
    }
    engine::Application::SetPersistentDataPath(own.empty() ? engine::Application::NoDataFolder() : own);
}
} // namespace

Launcher::Launcher(CommandLine options, std::filesystem::path workingFolder)
    : _options(std::move(options)), _folder(std::move(workingFolder))
{
}

Launcher::~Launcher()
{
    _player.reset();
    _game.reset();
    _play.reset();
    if (_sceneLog) engine::SceneManager::RemoveListener(_sceneLog);
    engine::ContentBase::Set("");
}

Launcher::DataFolderChoice Launcher::ChooseDataFolder(const CommandLine& options, const std::filesystem::path& workingFolder)
{
    namespace fs = std::filesystem;
    DataFolderChoice choice;
    // The temporary folder as the system's tools take it, but never a relative one, which
    // would be the working folder's; a TMPDIR that names no folder names none (no fallback
    // the user did not ask for).
    const std::string tmpdir = Variable("TMPDIR");
    const fs::path tmp = tmpdir.empty() ? fs::path("/tmp") : fs::path(tmpdir);
    std::string tmpProblem;
    struct stat st {};
    if (!tmp.is_absolute()) tmpProblem = "it is not an absolute path";
    else if (::stat(tmp.c_str(), &st) != 0) tmpProblem = std::strerror(errno);
    else if (!S_ISDIR(st.st_mode)) tmpProblem = "it is not a folder";
    if (tmpProblem.empty()) choice.temporary = tmp;

    if (!options.dataDir.empty()) {
        std::error_code ec;
        choice.folder = fs::absolute(Under(workingFolder, options.dataDir), ec);
        if (ec) choice.none = "--data " + options.dataDir + " cannot be found from the working folder: " + ec.message();
        return choice;
    }
    // The base directory variables hold absolute paths only; a relative one is not used.
    const std::string xdg = Variable("XDG_DATA_HOME");
    if (!xdg.empty() && fs::path(xdg).is_absolute()) {
        choice.folder = fs::path(xdg) / "velmora";
        return choice;
    }
    if (!xdg.empty()) choice.ignored.push_back("XDG_DATA_HOME (" + xdg + ") is not an absolute path");
    const std::string home = Variable("HOME");
    if (!home.empty() && fs::path(home).is_absolute()) {
        choice.folder = fs::path(home) / ".local/share/velmora";
        return choice;
    }
    if (!home.empty()) choice.ignored.push_back("HOME (" + home + ") is not an absolute path");
    // No home: a folder of this user's own in the temporary folder every user shares.
    if (!tmpProblem.empty()) {
        choice.none = "no HOME, and the temporary folder " + tmp.string() + " (TMPDIR) cannot hold it: " + tmpProblem;
        return choice;
    }
    choice.folder = tmp / ("velmora-" + std::to_string(::geteuid()));
    choice.shared = true;
    return choice;
}

std::string Launcher::FolderAboveProblem(const std::filesystem::path& folder, uid_t user, bool shared)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    auto written = fs::absolute(folder, ec).lexically_normal();
    if (ec) return {};
    if (written.filename().empty()) written = written.parent_path(); // "dir/"
    std::vector<fs::path> above;
    auto add = [&](fs::path at) {
        for (at = at.parent_path(); !at.empty(); at = at.parent_path()) {
            above.push_back(at);
            if (at == at.parent_path()) break;
        }
    };
    add(written);
    // And where its links lead, as far as it stands.
    if (const auto real = fs::weakly_canonical(written, ec); !ec && real != written) add(real);
    for (const auto& at : above) {
        struct stat st {};
        if (::stat(at.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
        if (st.st_uid != user && st.st_uid != 0) return "the folder " + at.string() + " above it belongs to another user";
        if (OthersMayWrite(st, shared) && !(st.st_mode & S_ISVTX))
            return "other users can write into the folder " + at.string() + " above it";
    }
    return {};
}

void Launcher::SetStandInPlaces(std::vector<std::filesystem::path> places) { g_standInPlaces = std::move(places); }

bool Launcher::PrepareDevice(const CommandLine& options, const std::filesystem::path& workingFolder, std::string& why)
{
    g_takenDataFolder.clear();
    const auto choice = ChooseDataFolder(options, workingFolder);
    for (const auto& ignored : choice.ignored) engine::Log::Warning("Data folder: " + ignored + "; it is not used");
    const auto& data = choice.folder;
    std::error_code ec;
    if (const auto looked = engine::Files::Look(data);
        !options.dataDir.empty() && !data.empty() && looked.Stands() && !looked.IsFolder()) {
        why = "--data: " + data.string() + " is a file, not a folder";
        return false;
    }
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    if (data.empty()) {
        UseStandIn(choice, Saved::NoFolder, "No data folder can be named (" + choice.none + ")");
        return true;
    }
    const auto problem = DataFolderProblem(data, choice.shared);
    if (problem.None()) {
        // The folder itself, not a link to it: every path of the run is reached beneath it without
        // following one. A link the user named there (or above) was judged where it leads.
        const auto itself = std::filesystem::canonical(data, ec);
        g_takenDataFolder = ec ? data : itself;
        engine::Application::SetPersistentDataPath(g_takenDataFolder);
    } else {
        // What is saved there is read, but nothing from a folder another user may have filled or
        // swapped; what the run changes lives until it ends.
        UseStandIn(choice, problem.untrusted ? Saved::Untrusted : Saved::Readable,
                   "Data folder " + data.string() + " cannot be used (" + problem.why + ")");
    }
    return true;
}

const std::filesystem::path& Launcher::TakenDataFolder() { return g_takenDataFolder; }

void Launcher::RegisterApp(engine::Registry& registry)
{
    // Component types first, so scene documents from bundles can name them; then the app's
    // scenes, the shell's first so that its intro is the build's first scene.
    engine::RegisterUi(registry);
    engine::RegisterRender(registry);
    engine::RegisterPhysics(registry);
    engine::RegisterPainting(registry);
    engine::RegisterAnim(registry);
    engine::RegisterAudio(registry);
    engine::RegisterVideo(registry);
    PelloMi::RegisterInterfaceKitTypes(registry);
    Velmora::RegisterShell(registry);
    RegisterAllModules(registry);
}

bool Launcher::Start(std::string& why)
{
    RegisterApp(engine::Engine::Current().GetRegistry());
    engine::InstallRenderHooks();
    _sceneLog = engine::SceneManager::AddSceneLoadedListener(
        [](engine::Scene* scene, engine::LoadSceneMode) { engine::Log::Info("Scene loaded: " + scene->Name()); });

    if (_options.screenWidth > 0) {
        engine::Screen::SetResolution(_options.screenWidth, _options.screenHeight);
        // The screen's shape is how the device is held; scenes that auto-rotate turn to it.
        engine::ScreenSettings::SetDeviceOrientation(_options.screenHeight > _options.screenWidth
                                                         ? engine::ScreenOrientation::Portrait
                                                         : engine::ScreenOrientation::LandscapeLeft);
    }
    if (_options.screenDpi > 0) engine::Screen::SetDpi(_options.screenDpi);
    if (_options.offline) engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Every launch names its content server (none: the packed one), so one launch never inherits
    // another's in the same process.
    engine::ContentServer::SetDefaultUrl(_options.cdnUrl);
    LaunchAddresses::Current().cdnUrl = engine::ContentServer::DefaultUrl();
    // Catalogs from the content server may name files under it and in the packed folders only.
    engine::ContentBase::Set(engine::ContentServer::DefaultUrl());
    LaunchAddresses::Current().apiUrl = _options.apiUrl;
    if (!_options.servicesUrl.empty()) PelloMi::ServiceAddresses::SetHost(_options.servicesUrl);
    // The streaming assets lie beside the packed resources and hold the main content catalog,
    // whose bundles (the learning path's rooms) come from the content server.
    engine::Application::SetStreamingAssetsPath(engine::Resources::RootPath().parent_path() / "content");
    engine::AssetDelivery::SetMainCatalogUrl((engine::Application::StreamingAssetsPath() / "aa" / "catalog.json").string());

    if (!_options.input.empty()) {
        auto script = InputScript::Load(Under(_folder, _options.input), why);
        if (!script) return false;
        _player = std::make_unique<ScriptPlayer>(std::move(*script), _folder);
        // In a window the script's pointer takes the window's road, as the mouse does.
        _player->SetThroughWindow(_options.window);
        // A game's fixture taps as a child does, whatever lies there: a balloon over its slot, a
        // lock's keys past the code that opens it, the end panel over the pieces.
        if (!_options.game.empty() || !_options.play.empty()) _player->SetTapsChecked(false);
        // Down the menu road a script's seed is the game's deal, as it is for a game opened by
        // itself: the game's scene is the one that loads under the in-game canvas.
        if (!_options.play.empty())
            _player->SetSeededScenes([](const engine::Scene&) {
                auto* canvas = engine::SceneObject::Find(LoadConfigGameDatabase::CanvasResource);
                return canvas && canvas->ActiveInHierarchy();
            });
    }

    if (!_options.game.empty()) {
        _game = std::make_unique<GameOpener>(_options.game, engine::ContentServer::DefaultUrl());
        return _game->Start(why);
    }
    if (!_options.play.empty()) {
        if (!GameOpener::IsPacked(_options.play, why)) return false;
        _play = std::make_unique<MenuRoad>(_options.play);
        _play->Start();
    }
    if (!_options.startScene.empty()) {
        if (!Startup::StartScene::IsKnown(_options.startScene)) {
            why = "--scene: no registered scene or SceneId is named \"" + _options.startScene + "\"";
            return false;
        }
        Startup::StartScene::Request(_options.startScene);
    }
    engine::SceneManager::LoadScene(Startup::ShellScenes::Intro);
    return true;
}

std::optional<int> Launcher::ExitStatus() const
{
    if (_player && _player->GetState() == ScriptPlayer::State::Failed) return _player->ExitStatus();
    if (_game && _game->GetState() == GameOpener::State::Failed) return 1;
    if (_play && _play->GetState() == MenuRoad::State::Failed) return 1;
    const bool unbounded = _options.frames < 0 && !_options.window;
    if (_player && _player->GetState() == ScriptPlayer::State::Finished && unbounded) return 0;
    return std::nullopt;
}

void Launcher::Finish() const
{
    if (_player && _player->IsPlaying())
        engine::Log::Warning("Input script: the run ended at line " + std::to_string(_player->Line()) +
                             ", before the script did");
}

} // namespace Velmora::Cli
