#pragma once
#include "engine/core/Color.h"

#include <vector>

namespace GameContents::MathKit {

// Colours of the equation elements; the two movable lists are parallel (one pair per index).
class ColorSettings {
public:
    engine::Color _signC, _signOutlineC, _stillOutlineColor, _stillColor;
    std::vector<engine::Color> _movableInsideList, _movableOutlineList;

    template <class V>
    void Fields(V& v)
    {
        v("_signC", _signC)("_signOutlineC", _signOutlineC)("_stillOutlineColor", _stillOutlineColor)(
            "_stillColor", _stillColor)("_movableInsideList", _movableInsideList)("_movableOutlineList",
                                                                                   _movableOutlineList);
    }

    engine::Color SignC() const { return _signC; }
    engine::Color SignOutlineC() const { return _signOutlineC; }
    engine::Color StillOutlineColor() const { return _stillOutlineColor; }
    engine::Color StillColor() const { return _stillColor; }

    // Any index serves: negative is 0, beyond the list wraps. An empty list gives white.
    engine::Color GetMovableInsiedInexNoRange(int index) const;
    engine::Color GetMovableOutsideIndexNoRange(int index) const;
    // The task-card copy: one uniform draw of a pair.
    void GetRandomColors(engine::Color& inside, engine::Color& outline) const;

    static int FixIndex(int index, int collectionLength);
};

// Press zoom of the word-problem signs.
class SignSettings {
public:
    float _zoomMaxTime = 0;
    float _zoomMaxPerc = 0;

    template <class V>
    void Fields(V& v)
    {
        v("_zoomMaxTime", _zoomMaxTime)("_zoomMaxPerc", _zoomMaxPerc);
    }
    float ZoomMaxTime() const { return _zoomMaxTime; }
    float ZoomMaxPerc() const { return _zoomMaxPerc; }
};

} // namespace GameContents::MathKit
