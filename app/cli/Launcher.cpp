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
#include <atomic>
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
// in a record's place). A folder in the shared temporary folder must moreover be no link and
// closed to the group, as ssh wants its own folder.
std::string OthersFolderProblem(const std::filesystem::path& folder, bool shared)
{
    struct stat st {};
    if ((shared ? ::lstat(folder.c_str(), &st) : ::stat(folder.c_str(), &st)) != 0) return {};
    if (S_ISLNK(st.st_mode)) return "it is a link, not a folder of this user's own";
    if (!S_ISDIR(st.st_mode)) return {};
    if (st.st_uid != ::geteuid()) return "it belongs to another user";
    if (st.st_mode & (shared ? S_IWGRP | S_IWOTH : S_IWOTH)) return "other users can write into it";
    return {};
}

// Why the data folder cannot be used ("" when it can): made when missing, then a file written
// into it and removed. Writing is the test, not the permission bits: they do not hold for root.
std::string DataFolderProblem(const std::filesystem::path& folder, bool shared = false)
{
    std::error_code ec;
    engine::Files::MakeFolders(folder, ec, engine::Files::FolderMode);
    if (ec) return ec.message();
    // Checked once it stands: one made meanwhile by another user is not taken for this one's.
    if (auto others = OthersFolderProblem(folder, shared); !others.empty()) return others;
    if (!std::filesystem::is_directory(folder, ec)) return "it is not a folder";
    // A name of its own that no one can foresee, made new: what was planted beside it is no
    // verdict on the folder, is left as it stands and never written through.
    std::filesystem::path probe;
    const auto opened =
        engine::Files::CreateUnderNewName(folder / ".velmora-write-check-", {}, engine::Files::RecordMode, probe);
    if (!opened.IsOpen()) return std::strerror(opened.error ? opened.error : EACCES);
    bool written = engine::Files::AppendAll(opened.fd, "x");
    written = engine::Files::CloseFile(opened.fd) && written;
    std::filesystem::remove(probe, ec);
    return written ? std::string() : "a file written there could not be closed";
}

// Folders of the data folder that hold only what is fetched again when missing (downloads and
// their caches): a run that cannot write the data folder starts them empty.
constexpr const char* s_refetched[] = {"Httx", "BundleCache", "IconsCache", "LocalGamesCache", "shelf"};

// Copies what `from` holds (but the refetched caches) into `to`, keeping each file's permissions
// (the secrets stay owner-only). Gives false when something could not be copied.
bool CopySaved(const std::filesystem::path& from, const std::filesystem::path& to)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    bool whole = true;
    for (fs::directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const auto name = it->path().filename().string();
        if (std::find(std::begin(s_refetched), std::end(s_refetched), name) != std::end(s_refetched)) continue;
        std::error_code one;
        const auto status = it->symlink_status(one);
        if (fs::is_directory(status)) {
            engine::Files::MakeFolders(to / name, one);
            whole = CopySaved(it->path(), to / name) && !one && whole;
        } else if (fs::is_regular_file(status)) {
            whole = fs::copy_file(it->path(), to / name, fs::copy_options::overwrite_existing, one) && whole;
        }
    }
    return whole && !ec;
}

// The folder a run keeps its data in when its own cannot be written: in memory where the system
// keeps one (a full disk does not refuse it), else the temporary folder; removed at exit.
class RunFolder {
public:
    ~RunFolder() { Drop(); }
    const std::filesystem::path& Make()
    {
        Drop();
        std::error_code ec;
        for (const auto& under : {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path(ec)}) {
            if (under.empty() || !std::filesystem::is_directory(under, ec)) continue;
            // Made new and its user's alone: one that stood there already is not this run's, and
            // is neither used nor removed.
            if (auto path = engine::Files::MakeFolderUnderNewName(under / "velmora-run-", engine::Files::FolderMode, ec)) {
                _path = *path;
                if (!DataFolderProblem(_path, true).empty()) Drop();
            }
            if (!_path.empty()) break;
        }
        return _path;
    }

private:
    void Drop()
    {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
        _path.clear();
    }
    std::filesystem::path _path;
};
RunFolder g_runFolder;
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

std::filesystem::path Launcher::DefaultDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::filesystem::path(xdg) / "velmora";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/velmora";
    // No home: a folder of this user's own in the temporary folder every user shares.
    std::error_code ec;
    return std::filesystem::temp_directory_path(ec) / ("velmora-" + std::to_string(::geteuid()));
}

bool Launcher::PrepareDevice(const CommandLine& options, const std::filesystem::path& workingFolder, std::string& why)
{
    const std::filesystem::path data = options.dataDir.empty() ? DefaultDataFolder() : Under(workingFolder, options.dataDir);
    std::error_code ec;
    if (!options.dataDir.empty() && std::filesystem::exists(data, ec) && !std::filesystem::is_directory(data, ec)) {
        why = "--data: " + data.string() + " is a file, not a folder";
        return false;
    }
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const bool shared = options.dataDir.empty() && !(xdg && *xdg) && !(home && *home);
    if (const auto problem = DataFolderProblem(data, shared); problem.empty()) {
        engine::Application::SetPersistentDataPath(data);
    } else if (const auto others = OthersFolderProblem(data, shared); !others.empty()) {
        // Nothing is read from a folder another user may have filled either.
        const auto& own = g_runFolder.Make();
        engine::Log::Error("Data folder " + data.string() + " cannot be used (" + others +
                           "): this run's progress cannot be saved; it reads nothing from there and keeps its changes "
                           "only until it ends");
        engine::Application::SetPersistentDataPath(own);
    } else {
        // What is saved there is read; what the run changes lives until it ends.
        const auto& own = g_runFolder.Make();
        const bool copied = !std::filesystem::is_directory(data, ec) || CopySaved(data, own);
        engine::Log::Error("Data folder " + data.string() + " cannot be used (" + problem +
                           "): this run's progress cannot be saved; it reads what is saved there" +
                           (copied ? "" : " as far as it can") + " and keeps its changes only until it ends");
        engine::Application::SetPersistentDataPath(own);
    }
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    return true;
}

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
