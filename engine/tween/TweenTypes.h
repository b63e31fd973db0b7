#pragma once
#include <string>
#include <utility>

namespace engine {

enum class LoopType {
    Restart,     // each loop starts again from the start value
    Yoyo,        // every other loop plays backwards
    Incremental, // each loop continues from where the previous one ended
};

// Which frame phase steps a tween; Manual tweens move only through Tweens::ManualUpdate.
enum class UpdateType { Normal, Late, Fixed, Manual };

enum class RotateMode {
    Fast,          // the shortest way to the end angles, never more than 180 degrees per axis
    FastBeyond360, // straight from the start angles to the end angles, full turns included
    WorldAxisAdd,  // adds the angles about the world axes (the end value is a rotation amount)
    LocalAxisAdd,  // adds the angles about the local axes (the end value is a rotation amount)
};

enum class PathType { Linear, CatmullRom };

// How a path tween turns its target when asked to look along the path.
enum class PathMode {
    Ignore,         // no orientation
    Full3D,         // forward (z) along the path
    TopDown2D,      // the local up (y) axis along the path, turning about z
    Sidescroller2D, // the local right (x) axis along the path, turning about z
};

// What awaiting code does with the tween when its cancellation token fires.
enum class TweenCancelBehaviour {
    Kill,         // stop it where it is
    Complete,     // jump to its end first (OnComplete fires)
    CancelAwait,  // leave it running; only the wait ends
};

// A tween's id: none, a number or a text.
class TweenId {
public:
    TweenId() = default;
    TweenId(int value) : _kind(Kind::Int), _int(value) {}
    TweenId(std::string value) : _kind(Kind::String), _text(std::move(value)) {}
    TweenId(const char* value) : _kind(Kind::String), _text(value ? value : "") {}

    bool IsSet() const { return _kind != Kind::None; }
    bool IsInt() const { return _kind == Kind::Int; }
    bool IsString() const { return _kind == Kind::String; }
    int AsInt() const { return _int; }
    const std::string& AsString() const { return _text; }

    bool operator==(const TweenId& o) const
    {
        if (_kind != o._kind) return false;
        if (_kind == Kind::Int) return _int == o._int;
        if (_kind == Kind::String) return _text == o._text;
        return true;
    }

private:
    enum class Kind { None, Int, String };
    Kind _kind = Kind::None;
    int _int = 0;
    std::string _text;
};

} // namespace engine
