/*
 * A component that fits its rectangle to the safe area whenever it is enabled. The rectangle is
 * looked up once and cached, and the last applied area is kept so that enabling it again with the
 * same area changes nothing.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace GameContents::PaintBook {

// Stretches its rectangle over the screen's safe area, each side optionally left at the screen's edge.
class UISafeArea : public engine::Behaviour {
public:
    bool m_ignoreLeft = false;
    bool m_ignoreRight = false;
    bool m_ignoreTop = false;
    bool m_ignoreBottom = false;
    engine::Ref<engine::RectTransform> m_rectTransformCache;
    // Starts as an empty rectangle, so the first real safe area differs from it and is applied
    // without forcing.
    engine::Rect m_currentArea{0, 0, 0, 0};
    bool m_isForce = false;

    template <class V>
    void Fields(V& v)
    {
        v("m_ignoreLeft", m_ignoreLeft)("m_ignoreRight", m_ignoreRight)("m_ignoreTop", m_ignoreTop)(
            "m_ignoreBottom", m_ignoreBottom);
    }

    engine::RectTransform* RectTransform();
    void Apply(bool force);
    // Takes the area as an argument, so a caller can apply one that does not come from the screen.
    void ApplyFrom(engine::Rect area, bool force);

protected:
    void OnEnable() override { Apply(false); }
};

} // namespace GameContents::PaintBook
