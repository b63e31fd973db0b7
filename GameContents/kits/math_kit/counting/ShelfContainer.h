#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::MathKit {

// Whether the main camera is wider than 11:6, the shape from which shelves take their wide places.
bool ShelfIsWide();

// Places the shelf of countable objects for narrow or wide screens, once as it starts.
class ShelfContainer : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> _myRt;
    float _xForThin = 0, _xForWide = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_myRt", _myRt)("_xForThin", _xForThin)("_xForWide", _xForWide);
    }

    void Adjust();

protected:
    void Start() override { Adjust(); }
};

} // namespace GameContents::MathKit
