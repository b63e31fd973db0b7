#pragma once
// The whole app as the executable starts it (the same device set-up, registration and
// installers, through its launcher) against a real content server and the devserver, both on
// 127.0.0.1 with ephemeral ports, with the devserver's SQLite file in the app's data folder.
// Touches go through the input simulator as input-script lines; time is the frame loop's.
#include "app/cli/Launcher.h"
#include "shell/testing/ShownKeysCheck.h"

#include "engine/testing/EngineTest.h"
#include "engine/testing/ServedWait.h"
#include "engine/testing/TestServer.h"
#include "tools/devserver/DevServer.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace engine {
class SceneObject;
}

namespace Velmora::MainRoad {

class MainRoadRun : public engine::test::EngineTest {
public:
    static constexpr const char* kEmail = "parent@velmora.test";
    static constexpr const char* kPassword = "velmora-sample";
    // The road's game and the pack of the main menu that holds it: a drag game of another kind
    // than finding pairs, far down the menu.
    static constexpr const char* kGame = "sort_by_size_fruits";
    static constexpr const char* kPack = "Sort by size";
    static constexpr const char* kPackRoom = "S3";

protected:
    void SetUp() override;
    void TearDown() override;
    // Waits on the servers and the disk count game time only (engine/testing/ServedWait.h).
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000)
    {
        return engine::test::StepUntilServed(*engine, done, maxFrames);
    }

    void StartContentServer();
    void StopContentServer();
    // Starts the app as `velmora --data DATA --cdn-url CONTENT --api-url API --services-url API`,
    // with `more` arguments after those.
    void Launch(std::vector<std::string> more = {});
    // Ends the app and starts it again on the same data folder, as a person reopening it.
    void Restart();

    // Plays input-script lines to their end; false (with a failure noted) when they fail. With
    // `pointerThroughWindow` their taps and drags go as the window's mouse (WindowInput).
    void Play(const std::string& lines, int maxFrames = 60000);
    // `tapsChecked` off for a game's fixture, as the launcher plays one (ScriptPlayer::SetTapsChecked).
    void PlayFile(const std::filesystem::path& script, int maxFrames = 60000, bool tapsChecked = true);
    // A tap at the screen centre of an interface object.
    void TapOn(engine::SceneObject* object);
    // Writes build/main-road/NAME.png through the software renderer and checks that the object
    // named `about` is seen in it; the number of distinct colours on a coarse grid of the frame
    // (a blank screen has one or two).
    int Shot(const std::string& name, const std::string& about);
    int Shot(const std::string& name, const engine::SceneObject* about);

    std::string ActiveScene() const;
    int ContentHits(const std::string& suffix);
    // The devserver database's count of completions of `gameId` over all profiles.
    int StoredCompletions(const std::string& gameId) const;

    std::filesystem::path folder;
    std::unique_ptr<engine::test::TestServer> content;
    std::unique_ptr<velmora::devserver::DevServer> devserver;
    std::unique_ptr<Cli::Launcher> launcher;
    std::unique_ptr<Cli::ScriptPlayer> player;
    bool pointerThroughWindow = false;
    // Every screen the road shoots shows texts, not keys.
    TestSupport::ShownKeysCheck shownKeys;

private:
    std::mutex _hitsMutex;
    std::map<std::string, int> _hits;
};

} // namespace Velmora::MainRoad
