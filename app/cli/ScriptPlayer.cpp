#include "app/cli/ScriptPlayer.h"

#include "app/cli/ScreenObjects.h"

#include "apptoolkit/parental_gate/MathController.h"
#include "apptoolkit/parental_gate/ParentalGateMath.h"

#include "engine/net/RequestsInFlight.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/WindowInput.h"
#include "engine/platform/NativeDialogs.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Button.h"

#include <algorithm>

namespace Velmora::Cli {

namespace {
using Kind = ScriptCommand::Kind;
using engine::InputSimulator;
} // namespace

ScriptPlayer::ScriptPlayer(InputScript script, std::filesystem::path workingFolder)
    : _script(std::move(script)), _folder(std::move(workingFolder))
{
    _hook = engine::Engine::Current().AddPhaseCallback(engine::FramePhase::EndOfFrame, [this] { Advance(); });
    if (!_script.Ok()) {
        _line = _script.errorLine;
        Fail(_script.error);
    }
}

ScriptPlayer::~ScriptPlayer()
{
    if (!engine::Engine::HasCurrent()) return;
    engine::Engine::Current().RemovePhaseCallback(_hook);
    for (int id : _sceneHooks) engine::SceneManager::RemoveListener(id);
}

void ScriptPlayer::Advance()
{
    while (_state == State::Playing) {
        if (_current) {
            if (!WaitOver()) return;
            _current = nullptr;
            continue;
        }
        if (_next >= _script.commands.size()) {
            _state = State::Finished;
            _line = 0;
            engine::Log::Info("Input script: played to the end");
            return;
        }
        if (_beforeEach && !_beforeEach(_script.commands[_next])) return;
        const ScriptCommand& command = _script.commands[_next++];
        _line = command.line;
        engine::Log::Info("Input script line " + std::to_string(_line) + ": " + command.Describe());
        // A command that waits goes on at the end of a later frame.
        if (!Run(command) || _current) return;
    }
}

bool ScriptPlayer::Run(const ScriptCommand& command)
{
    engine::Vector2 from;
    auto waitFor = [&](Wait wait, int frames = 0) {
        _current = &command;
        _wait = wait;
        _framesLeft = frames;
        return true;
    };
    switch (command.kind) {
    case Kind::Wait:
        return command.frames > 0 ? waitFor(Wait::Frames, command.frames) : true;
    case Kind::Until: {
        ObjectView view = ScreenObjects::Inspect(command.target.objectName);
        if (view.ready) return true;
        if (command.frames == 0) return Fail(view.why);
        return waitFor(Wait::Object, command.frames);
    }
    case Kind::Tap:
        if (!PointOf(command.target, from, Touch::Tap)) return false;
        TapAt(from);
        return waitFor(Wait::Delivery);
    case Kind::Drag: {
        std::vector<engine::Vector2> points;
        for (const ScriptTarget* target : command.DragPoints()) {
            if (!PointOf(*target, from, points.empty() ? Touch::Take : Touch::None)) return false;
            points.push_back(from);
        }
        DragThrough(points, command.frames);
        return waitFor(Wait::Delivery);
    }
    case Kind::Scroll:
        // The mouse goes over the point, then the wheel turns there.
        if (!PointOf(command.target, from)) return false;
        if (_throughWindow) {
            engine::WindowInput::Scroll(from, {0, command.notches});
        } else {
            InputSimulator::MouseMove(from);
            InputSimulator::MouseScroll({0, command.notches});
        }
        return waitFor(Wait::Delivery);
    case Kind::Type:
        // A tap selects the field; the text follows key by key once the tap is through.
        if (!PointOf(command.target, from, Touch::Tap)) return false;
        TapAt(from);
        _typing = true;
        return waitFor(Wait::Delivery);
    case Kind::Key:
        if (command.keyboardKey != engine::KeyboardAction::None) InputSimulator::KeyboardKey(command.keyboardKey);
        else InputSimulator::KeyStroke(command.key, command.text, command.shift);
        return waitFor(Wait::Delivery);
    case Kind::Answer:
        if (!engine::NativeDialogs::Answer(command.button))
            return Fail("no open dialog has a button " + std::to_string(command.button));
        // The button's action reaches the app in the next frame.
        return waitFor(Wait::Frames, 1);
    case Kind::Seed:
        engine::Random::InitState(command.seed);
        SeedAtNextScene(command.seed);
        return true;
    case Kind::Shot:
        return Shot(command);
    case Kind::SolveGate:
        _gateFound = false;
        _gateDigits.clear();
        return waitFor(Wait::Gate, std::max(1, command.frames));
    }
    return true;
}

bool ScriptPlayer::WaitOver()
{
    switch (_wait) {
    case Wait::None: return true;
    case Wait::Frames: return --_framesLeft <= 0;
    case Wait::Object: {
        ObjectView view = ScreenObjects::Inspect(_current->target.objectName);
        if (view.ready) return true;
        // The bound is game time: frames spent while this machine answers (a test's own server,
        // a file) do not count against it. A request to an outside host does not hold the count:
        // it may take seconds to fail, and a game sends one after another.
        if (engine::LocalRequestsInFlight() == 0 && --_framesLeft <= 0)
            Fail("\"" + _current->target.objectName + "\" was not there within " + std::to_string(_current->frames) +
                 " frames: " + view.why);
        return false;
    }
    case Wait::Gate:
        return GateSolved();
    case Wait::Delivery:
        if (InputSimulator::PendingCount() > 0) return false;
        if (_typing) {
            _typing = false;
            InputSimulator::TypeKeys(_current->text);
            return false;
        }
        return true;
    }
    return true;
}

bool ScriptPlayer::Fail(const std::string& why)
{
    _state = State::Failed;
    _failure = why;
    engine::Log::Error("Input script line " + std::to_string(_line) + ": " + why);
    return false;
}

bool ScriptPlayer::PointOf(const ScriptTarget& target, engine::Vector2& point, Touch touch)
{
    if (target.IsPoint()) {
        point = target.point;
        return true;
    }
    ObjectView view = ScreenObjects::Inspect(target.objectName);
    if (!view.hasPoint) return Fail(view.why);
    // A finger goes only where a child's could: on the screen, and takes only a piece drawn
    // there. A game's fixture is held to it too, or it would play what no child can (carry a
    // piece that went off the screen to its slot).
    if (touch != Touch::None) {
        const std::string out = touch == Touch::Take ? ScreenObjects::WhyNotTakeable(view) : ScreenObjects::WhyOutOfReach(view);
        if (!out.empty())
            return Fail(std::string(touch == Touch::Take ? "a drag from \"" : "a tap on \"") + target.objectName +
                        "\" would not reach it: " + out);
    }
    // A tap that would press nothing stops the script here, naming what is in its way, rather
    // than as a later wait for what the tap was to bring.
    if (touch == Touch::Tap && _tapsChecked) {
        if (std::string misses = ScreenObjects::WhyATapMisses(view); !misses.empty())
            return Fail("a tap on \"" + target.objectName + "\" would not reach it: " + misses);
    }
    point = view.point;
    return true;
}

void ScriptPlayer::TapAt(engine::Vector2 point) const
{
    if (_throughWindow) engine::WindowInput::Tap(point);
    else InputSimulator::Tap(point);
}

void ScriptPlayer::DragThrough(const std::vector<engine::Vector2>& points, int steps) const
{
    if (_throughWindow) engine::WindowInput::DragThrough(points, steps);
    else InputSimulator::DragThrough(points, steps);
}

bool ScriptPlayer::Shot(const ScriptCommand& command)
{
    std::filesystem::path path(command.text);
    if (path.is_relative()) path = _folder / path;
    if (!engine::SoftwareRenderer::Get().SaveScreenshot(path)) return Fail("the screenshot " + path.string() + " was not written");
    return true;
}

bool ScriptPlayer::GateSolved()
{
    using ParentalGateMathUtils::ParentalGateMath;
    if (InputSimulator::PendingCount() > 0) return false;
    auto* gate = ParentalGateMath::instance.Get();
    if (!_gateFound) {
        auto* math = gate ? gate->mathController.Get() : nullptr;
        if (!gate || !math || !gate->IsPopupShown() || !gate->TouchEnabled()) {
            if (--_framesLeft <= 0)
                Fail("no parental gate took touches within " + std::to_string(_current->frames) + " frames");
            return false;
        }
        _gateFound = true;
        const int sum = math->_answer();
        _gateDigits = {sum % 10, sum / 10}; // tapped from the back
        engine::Log::Info("Input script: the gate asks " + std::to_string(math->_leftNumber()) + " + " +
                          std::to_string(math->_rightNumber()));
    }
    if (_gateDigits.empty()) return true;
    if (!gate) return Fail("the parental gate went away before its sum was typed");
    const int digit = _gateDigits.back();
    _gateDigits.pop_back();
    for (auto& ref : gate->numberButtons) {
        auto* button = ref.Get();
        if (!button || button->GetSceneObject()->Name() != std::to_string(digit)) continue;
        ObjectView view = ScreenObjects::Inspect(button->GetSceneObject());
        if (!view.hasPoint) return Fail("the gate's key " + std::to_string(digit) + " is not on the screen: " + view.why);
        TapAt(view.point);
        return false;
    }
    return Fail("the parental gate has no key " + std::to_string(digit));
}

void ScriptPlayer::SeedAtNextScene(uint32_t seed)
{
    for (int id : _sceneHooks) engine::SceneManager::RemoveListener(id);
    _sceneHooks.clear();
    _seed = seed;
    _scenesAtSeed.clear();
    for (int i = 0; i < engine::SceneManager::SceneCount(); ++i)
        if (auto* scene = engine::SceneManager::GetSceneAt(i)) _scenesAtSeed.insert(scene->Handle());
    // A single load makes the new scene active before its objects wake; an additive one is
    // seen when it has loaded.
    auto reseed = [this](engine::Scene* scene) {
        if (!scene || _scenesAtSeed.count(scene->Handle()) || _sceneHooks.empty()) return;
        if (_seededScenes && !_seededScenes(*scene)) return;
        engine::Random::InitState(_seed);
        engine::Log::Info("Input script: seed " + std::to_string(_seed) + " again as \"" + scene->Name() + "\" loads");
        auto hooks = std::move(_sceneHooks);
        _sceneHooks.clear();
        for (int id : hooks) engine::SceneManager::RemoveListener(id);
    };
    _sceneHooks.push_back(engine::SceneManager::AddActiveSceneChangedListener(
        [reseed](engine::Scene*, engine::Scene* next) { reseed(next); }));
    _sceneHooks.push_back(engine::SceneManager::AddSceneLoadedListener(
        [reseed](engine::Scene* scene, engine::LoadSceneMode) { reseed(scene); }));
}

} // namespace Velmora::Cli
