#pragma once
#include "app/cli/CommandLine.h"
#include "app/cli/GameOpener.h"
#include "app/cli/MenuRoad.h"
#include "app/cli/ScriptPlayer.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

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

    // The device the app runs as: its persistent data folder (--data, else the user's data
    // folder; without a home, one of the user's own in the temporary folder), created when
    // missing (for the user alone), and its platform. Before the first start in an engine.
    // False (with `why`) when --data names a file. A folder that cannot be made or written is
    // said once in the log, and the run then keeps its data in a temporary folder of its own,
    // removed when the process ends: the app runs on, and nothing of the run is kept. So is one
    // another user owns or may write into, which is not read either.
    static bool PrepareDevice(const CommandLine& options, const std::filesystem::path& workingFolder, std::string& why);
    static std::filesystem::path DefaultDataFolder();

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
