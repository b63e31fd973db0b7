#pragma once
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <vector>

namespace GameContents::CookingKit {

// The reference cooking module's hint getter: the hint starts at one of its starting points,
// drawn anew at every hint, and ends at its final point.
class HintGetter : public engine::Behaviour, public LessonTemplate::IHintGetter {
public:
    std::vector<engine::Ref<engine::Transform>> _hintStartTransList;
    engine::Ref<engine::Transform> _fialDestTrans;

    template <class V>
    void Fields(V& v)
    {
        v("_hintStartTransList", _hintStartTransList)("_fialDestTrans", _fialDestTrans);
    }

    // False (with a log line) without a starting point or the final point.
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;
};

} // namespace GameContents::CookingKit
