#pragma once
#include "engine/core/Vector.h"

namespace engine {
class SceneObject;
}

namespace GameContents::LessonTemplate {

// Where the idle hand goes: the lesson's judge answers it when a hint is due.
class IHintGetter {
public:
    virtual ~IHintGetter() = default;
    // `startPos` is where the hand taps first (the piece to take), `endPos` where it taps last.
    // `objectOnHint` arrives null; a getter whose hint is about one piece names it there, a
    // getter that gives only the two points leaves it. False means no hint fits now: nothing
    // is shown and the hint stays due.
    virtual bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos,
                                  engine::SceneObject*& objectOnHint) = 0;
};

} // namespace GameContents::LessonTemplate
