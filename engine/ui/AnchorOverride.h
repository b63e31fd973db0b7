#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class RectTransform;

// One rectangle an object's anchors follow: the part of `target`'s rectangle from the fraction
// `min` to the fraction `max` of it (the whole of it by default).
struct AnchorReference {
    Ref<RectTransform> target;
    Vector2 min{0, 0};
    Vector2 max{1, 1};

    template <class V>
    void Fields(V& v)
    {
        v("target", target)("min", min)("max", max);
    }
};

// A named group of references; the object's rectangle spans all of them.
struct AnchorSet {
    std::string name;
    std::vector<AnchorReference> references;

    template <class V>
    void Fields(V& v)
    {
        v("name", name)("references", references);
    }
};

// Lays its object's rectangle over other rectangles, wherever they sit in the hierarchy: each
// frame the anchors of the object's rect transform are set to the span of the current set's
// references (seen from the object's parent) and its offsets to zero. A set whose references
// have no live target leaves the rectangle as it is.
class AnchorOverride : public Behaviour {
public:
    std::vector<AnchorSet>& AnchorSets() { return _anchorSets; }
    int CurrentIndex() const { return _current; }
    void SetCurrentIndex(int index);
    // The set in use; none when the index is outside the list.
    AnchorSet* CurrentAnchorSet();
    // Sets the anchors from the current set now (LateUpdate does it every frame).
    void Apply();
    // The anchors the current set asks for, in the parent's fractions; none without a live target.
    std::optional<Rect> TargetAnchors() const;

    const char* TypeName() const override { return "AnchorOverride"; }
    template <class V>
    void Fields(V& v)
    {
        v("_anchorSets", _anchorSets)("_current", _current);
    }

protected:
    void LateUpdate() override { Apply(); }

private:
    std::vector<AnchorSet> _anchorSets;
    int _current = 0;
};

} // namespace engine
