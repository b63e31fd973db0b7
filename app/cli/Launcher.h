#pragma once
#include "app/cli/CommandLine.h"
#include "app/cli/GameOpener.h"
#include "app/cli/MenuRoad.h"
#include "app/cli/ScriptPlayer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace engine {
class Registry;
}

namespace Velmora::Cli {

// Starts the app in the current engine as the command line asks and follows the run: it
// registers the app and every module, applies the options (reachability, server addresses,
// start scene), opens the first scene (the intro, or a game by itself), plays a game from the menu and plays the input
// script. The executable and the tests both run the app through it.
class Launcher {
public:
    // `workingFolder`: where relative names of the options and the script are taken from.
    Launcher(CommandLine options, std::filesystem::path workingFolder);
    ~Launcher();
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    // Where the data folder is, decided once from the command line and the environment: --data,
    // else $XDG_DATA_HOME/velmora, else ~/.local/share/velmora (either variable only when it
    // names an absolute path), else, without a home, "velmora-<uid>" in the temporary folder
    // ($TMPDIR when set, else /tmp). A TMPDIR that names no folder names none.
    struct DataFolderChoice {
        std::filesystem::path folder;    // "" when none can be named (`none` says why)
        std::filesystem::path temporary; // the temporary folder, "" when TMPDIR names none
        bool shared = false;             // in the temporary folder every user shares
        std::string none;
        std::vector<std::string> ignored; // variables not taken, each with why
    };
    static DataFolderChoice ChooseDataFolder(const CommandLine& options, const std::filesystem::path& workingFolder);

    // The device the app runs as: its persistent data folder (ChooseDataFolder's), created when
    // missing (for the user alone), and its platform. Before the engine is built and anything
    // reads the folder. False (with `why`) when --data names a file. A folder that cannot be made
    // or written is said once in the log, and the run then keeps its data in a stand-in folder
    // of its own, removed when the process ends: the app runs on, and nothing of the run is kept.
    // So is one another user owns or may write into, or that lies under such a folder, which is
    // not read either. When no stand-in folder can be made the run keeps its changes in memory
    // (Application::NoDataFolder), says so, and writes no file.
    static bool PrepareDevice(const CommandLine& options, const std::filesystem::path& workingFolder, std::string& why);
    // The data folder PrepareDevice took, as the folder itself (no link); "" when the run keeps its
    // data in a stand-in folder of its own or in none.
    static const std::filesystem::path& TakenDataFolder();
    // Why `folder` may not hold `user`'s data for what lies above it ("" when nothing): a folder
    // on its way from / (as written, and where its links lead) that belongs to neither `user` nor
    // root, or that other users may write into (for the shared temporary folder: also the
    // group) without the sticky bit that keeps them from moving what is not theirs. Missing
    // folders are passed: the app makes them for the user alone.
    static std::string FolderAboveProblem(const std::filesystem::path& folder, uid_t user, bool shared);
    // Where the stand-in folder may be made, tried in order (by default /dev/shm, then the
    // temporary folder); for tests. Empty: the default again.
    static void SetStandInPlaces(std::vector<std::filesystem::path> places);

    // Every component type and scene of the engine, the app and its modules.
    static void RegisterApp(engine::Registry& registry);

    // False (with `why`) for options that cannot be followed: an unknown start scene or game,
    // an input script that cannot be read.
    bool Start(std::string& why);

    // Checked after each frame: the status to exit with now, if the run is over: a failed
    // script (2), a game that could not be opened or started (1), or a script that played to the end
    // when nothing else bounds the run (0).
    std::optional<int> ExitStatus() const;
    // At the end of the run: notes a script the run ended in the middle of.
    void Finish() const;

    ScriptPlayer* Player() const { return _player.get(); }
    GameOpener* Game() const { return _game.get(); }
    MenuRoad* Play() const { return _play.get(); }

private:
    CommandLine _options;
    std::filesystem::path _folder;
    std::unique_ptr<GameOpener> _game;
    std::unique_ptr<MenuRoad> _play;
    std::unique_ptr<ScriptPlayer> _player;
    int _sceneLog = 0;
};

} // namespace Velmora::Cli
