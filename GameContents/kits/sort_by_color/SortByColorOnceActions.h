#pragma once
#include "GameContents/kits/toolkit/tap/SingleCenteredTapGame.h"

#include "engine/core/Vector.h"
#include "engine/ui/Image.h"

namespace GameContents::SortByColor {

// The drop effect of a sort-by-colour piece: it shrinks, sinks and fades.
class SortByColorOnceAction : public Toolkit::OnceAction {
public:
    engine::Ref<engine::Image> targetGraphic;
    float duration = 0;

    template <class V>
    void Fields(V& v)
    {
        v("targetGraphic", targetGraphic)("duration", duration);
    }

    void Activate() override;

protected:
    void Awake() override;
};

// Only sinks to `endPosition`.
class SortByColorNoHideOnceAction : public SortByColorOnceAction {
public:
    engine::Vector3 endPosition{0, -100, 0};

    template <class V>
    void Fields(V& v)
    {
        SortByColorOnceAction::Fields(v);
        v("endPosition", endPosition);
    }

    void Activate() override;
};

class SortByColorNothingOnceAction : public SortByColorOnceAction {
public:
    template <class V>
    void Fields(V& v)
    {
        SortByColorOnceAction::Fields(v);
    }

    void Activate() override {}
};

// Fades the hole's outline, the piece and its shadow together; once the shadow is gone the
// piece's soft mask stops drawing its own graphic.
class SortByColorType7OnceAction : public SortByColorOnceAction {
public:
    template <class V>
    void Fields(V& v)
    {
        SortByColorOnceAction::Fields(v);
    }

    void Activate() override;
};

} // namespace GameContents::SortByColor
