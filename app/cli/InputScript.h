#pragma once
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/core/Vector.h"
#include "engine/input/KeyCode.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Cli {

// Where a pointer command acts: the centre of a named object, or a screen point "x,y" (pixels
// from the bottom left).
struct ScriptTarget {
    std::string objectName;           // empty for a point
    engine::Vector2 point;

    bool IsPoint() const { return objectName.empty(); }
    std::string Describe() const;
};

// One line of an input script.
struct ScriptCommand {
    enum class Kind { Wait, Until, Tap, Drag, Type, Key, Answer, Seed, Shot, SolveGate, Scroll };
    Kind kind = Kind::Wait;
    int line = 0;
    int frames = 0;          // wait: frames; until, solve-gate: the most frames to wait; drag: steps
    ScriptTarget target;     // until, tap, drag (from), type, scroll
    std::vector<ScriptTarget> via; // drag: the points it passes between `target` and `to`, in order
    ScriptTarget to;         // drag
    std::string text;        // type: the text (never logged); shot: the file; key: what it types
    engine::KeyCode key = engine::KeyCode::None;
    bool shift = false;      // key: Shift is held with it
    // key: the on-screen keyboard's done, next and cancel keys ("back" is the back key, Escape).
    engine::KeyboardAction keyboardKey = engine::KeyboardAction::None;
    int button = 0;          // answer
    uint32_t seed = 0;
    float notches = 0;       // scroll: wheel notches, up (away from the user) positive

    // drag: every point it passes, from `target` through `via` to `to`.
    std::vector<const ScriptTarget*> DragPoints() const;

    // The line as the log shows it: typed text left out.
    std::string Describe() const;
};

// A parsed input script: a command a line; blank lines and comments ("#" at the start of a
// line or after white space, outside double quotes) are skipped; a double-quoted argument
// may hold spaces. `type NAME TEXT` takes the rest of the line as its text. `key` takes a key
// name ("Return", "Space", "Backspace") or one character ("a", "M", "@"), which is typed with
// the key that makes it.
struct InputScript {
    static constexpr int kDefaultUntilFrames = 600;
    static constexpr int kDefaultDragSteps = 5;

    std::vector<ScriptCommand> commands;
    // The first line that does not parse, with why; the commands are then empty.
    int errorLine = 0;
    std::string error;

    bool Ok() const { return error.empty(); }
    static InputScript Parse(const std::string& text);
    // Nothing (with `why`) when the file cannot be read.
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& why);
};

} // namespace Velmora::Cli
