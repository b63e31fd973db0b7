#pragma once
#include "engine/core/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Anchors its rectangle to the screen's safe area (away from notches and rounded corners),
// except on the sides it is told to ignore; follows changes of the screen.
class SafeAreaFitter : public UIBehaviour {
public:
    bool IgnoreLeft() const { return _ignoreLeft; }
    void SetIgnoreLeft(bool value) { _ignoreLeft = value; Apply(true); }
    bool IgnoreRight() const { return _ignoreRight; }
    void SetIgnoreRight(bool value) { _ignoreRight = value; Apply(true); }
    bool IgnoreTop() const { return _ignoreTop; }
    void SetIgnoreTop(bool value) { _ignoreTop = value; Apply(true); }
    bool IgnoreBottom() const { return _ignoreBottom; }
    void SetIgnoreBottom(bool value) { _ignoreBottom = value; Apply(true); }

    // Applies `area` (screen pixels); unless forced, nothing when it equals the last one.
    void ApplyArea(engine::Rect area, bool force);
    void Apply(bool force) ;

    template <class V>
    void Fields(V& v)
    {
        v("_ignoreLeft", _ignoreLeft)("_ignoreRight", _ignoreRight)("_ignoreTop", _ignoreTop)("_ignoreBottom", _ignoreBottom);
    }

protected:
    void OnEnable() override { Apply(true); }
    void LateUpdate() override { Apply(false); }

private:
    bool _ignoreLeft = false, _ignoreRight = false, _ignoreTop = false, _ignoreBottom = false;
    engine::Rect _current{-1, -1, -1, -1};
    int _screenVersion = -1;
};

} // namespace engine
