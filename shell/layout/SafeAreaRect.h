#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Velmora::UI {

// Keeps its rect inside the screen's safe area; ignored sides stay at the screen edge.
class SafeAreaRect : public engine::Behaviour {
public:
    bool m_ignoreLeft = false;
    bool m_ignoreRight = false;
    bool m_ignoreTop = false;
    bool m_ignoreBottom = false;

    // Nothing when `area` is the one applied last, unless forced.
    void ApplyFrom(engine::Rect area, bool isForce);
    void Apply(engine::Rect area, bool isForce) { ApplyFrom(area, isForce); }

    engine::Rect CurrentArea() const { return m_currentArea; }

    template <class V>
    void Fields(V& v)
    {
        v("m_ignoreLeft", m_ignoreLeft)("m_ignoreRight", m_ignoreRight)("m_ignoreTop", m_ignoreTop)(
            "m_ignoreBottom", m_ignoreBottom);
    }

private:
    engine::RectTransform* RectTransformCache();

    engine::Ref<engine::RectTransform> m_rectTransformCache;
    engine::Rect m_currentArea;
};

} // namespace Velmora::UI
