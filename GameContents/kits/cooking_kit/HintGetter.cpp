/*
 * Turns the world positions of two scene transforms into a hint's flat start and end points,
 * dropping z, and writes them only when it returns true.
 */
#include "GameContents/kits/cooking_kit/HintGetter.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace GameContents::CookingKit {

bool HintGetter::GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint)
{
    // Cleared before the checks, so it is null after a failure too.
    objectOnHint = nullptr;
    if (_hintStartTransList.empty() || !_fialDestTrans) {
        engine::Log::Warning("[HintGetter] no starting point or no final point: no hint");
        return false;
    }
    // Three points give index 0, 1 or 2; the empty check above keeps the range valid.
    const auto& start = _hintStartTransList[size_t(engine::Random::Range(0, int(_hintStartTransList.size())))];
    // An unset entry, if drawn, gives no hint this time and logs nothing.
    if (!start) return false;
    const auto s = start->Position();
    const auto e = _fialDestTrans->Position();
    startPos = {s.x, s.y};
    endPos = {e.x, e.y};
    return true;
}

} // namespace GameContents::CookingKit
