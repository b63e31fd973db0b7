#pragma once
#include "app/cli/InputScript.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace Velmora::Cli {

// Plays an input script in the frame loop of the current engine. It acts at the end of each
// frame, when the frame's work and drawing are done: it runs commands until one has to wait
// (frames, an object, input still being delivered), and goes on at the end of a later frame.
// Input goes through the InputSimulator, so the next frames see it as a user's. Each command
// is logged as it starts, without the text that `type` types. A line that does not parse, a
// missing object, a tap on an object off the screen, a drag from a piece a child could not take
// (off the screen, not drawn), a tap on an object that the tap would not reach (covered, a control switched off;
// unless taps go unchecked, as a game's fixture taps) or an `until` that runs out stops the
// player as failed, at that line.
class ScriptPlayer {
public:
    static constexpr int kFailureStatus = 2;
    enum class State { Playing, Finished, Failed };

    // `workingFolder` is where relative screenshot names go.
    ScriptPlayer(InputScript script, std::filesystem::path workingFolder);
    ~ScriptPlayer();
    ScriptPlayer(const ScriptPlayer&) = delete;
    ScriptPlayer& operator=(const ScriptPlayer&) = delete;

    State GetState() const { return _state; }
    bool IsPlaying() const { return _state == State::Playing; }
    // The line being played (or that failed); 0 before the first command and at the end.
    int Line() const { return _line; }
    const std::string& Failure() const { return _failure; }
    // What the process exits with for a failed script: kFailureStatus.
    int ExitStatus() const { return _state == State::Failed ? kFailureStatus : 0; }

    // One step at the end of the frame; the frame loop calls it through its hook.
    void Advance();

    // When on, taps, drags and wheel turns are sent as the window's mouse at the points of the window that
    // show them (WindowInput), the road a person's mouse takes; else straight to the screen.
    void SetThroughWindow(bool on) { _throughWindow = on; }

    // On (as it starts), a tap on an object that the tap would not reach fails the script at its
    // line; off, the tap goes to whatever lies at the object's point, as a child's would (a
    // game's fixture taps a balloon over its slot, a lock's keys past the code that opens it).
    // Either way a tap off the screen or a drag from a piece a child could not take fails.
    void SetTapsChecked(bool on) { _tapsChecked = on; }

    // Asked before each command starts, at the end of a frame: false holds the script there
    // and asks again at the end of the next frame (a test plays moves of its own in between).
    void SetBeforeEachCommand(std::function<bool(const ScriptCommand&)> ask) { _beforeEach = std::move(ask); }

    // Which scene a `seed` is set again for as it loads: the next one, or with this the next one
    // it accepts (down the menu road, the game's own scene rather than the menus on the way).
    void SetSeededScenes(std::function<bool(const engine::Scene&)> which) { _seededScenes = std::move(which); }

private:
    // What the current command still waits for.
    enum class Wait { None, Frames, Object, Delivery, Gate };

    bool Run(const ScriptCommand& command);
    bool WaitOver();
    bool Fail(const std::string& why);
    // What a finger does at a target: nothing held to a child's reach (a drag's later points, a
    // wheel), takes it (a drag's start), taps it.
    enum class Touch { None, Take, Tap };
    // The screen point of a target; false (failed) as well when a finger that takes or taps it
    // could not reach the named object (off the screen, or a piece to take not drawn; with taps
    // checked, a tap that would not press it).
    bool PointOf(const ScriptTarget& target, engine::Vector2& point, Touch touch = Touch::None);
    void TapAt(engine::Vector2 point) const;
    // One press through every point, `steps` moves a leg.
    void DragThrough(const std::vector<engine::Vector2>& points, int steps) const;
    bool Shot(const ScriptCommand& command);
    // solve-gate: taps the next digit of the shown gate's sum; false while there is more to do.
    bool GateSolved();
    void SeedAtNextScene(uint32_t seed);

    InputScript _script;
    std::filesystem::path _folder;
    size_t _next = 0;
    State _state = State::Playing;
    int _line = 0;
    std::string _failure;
    int _hook = 0;
    bool _throughWindow = false;
    bool _tapsChecked = true;

    Wait _wait = Wait::None;
    int _framesLeft = 0;
    const ScriptCommand* _current = nullptr;
    bool _typing = false; // `type`: the tap is delivered, the text goes next
    std::vector<int> _gateDigits; // solve-gate: the digits still to tap, once the gate took touches
    bool _gateFound = false;

    std::vector<int> _sceneHooks;
    std::set<int> _scenesAtSeed; // the scenes loaded when the seed was set
    uint32_t _seed = 0;
    std::function<bool(const engine::Scene&)> _seededScenes;
    std::function<bool(const ScriptCommand&)> _beforeEach;
};

} // namespace Velmora::Cli
