/*
 * Declares the component's editor settings and the state it keeps between keyboard events: the
 * resting size of the panel and whether it is subscribed.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace engine {
class RectTransform;
class HorizontalOrVerticalLayoutGroup;
} // namespace engine

namespace Velmora {

// Shrinks a panel of the login screens while the native keyboard is up.
class KeyboardResizer : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> uiElementToAdjust;
    // Seconds the panel takes to reach its new size.
    float _duration = 0.3f;
    // Seconds to wait before measuring; used only when _staticContent is set.
    float _delay = 0.1f;
    // Supplies the height for static content that is anchored to the top.
    engine::Ref<engine::RectTransform> _baseSizeRect;
    engine::Ref<engine::HorizontalOrVerticalLayoutGroup> _layoutGroup;
    engine::Ref<engine::RectTransform> _staticContent;

    engine::Vector2 InitialSizeDelta() const { return _initialSizeDelta; }

    template <class V> void Fields(V& v)
    {
        v("uiElementToAdjust", uiElementToAdjust)("_duration", _duration)("_delay", _delay)(
            "_baseSizeRect", _baseSizeRect)("_layoutGroup", _layoutGroup)("_staticContent", _staticContent);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Measure();
    void MeasureStaticContent();
    void OnKeyboardHeight(int pixels);
    float ToCanvasUnits(float pixels) const;

    engine::Vector2 _initialSizeDelta;
    // Set once Start has subscribed, so OnDestroy removes the handler only if it was added.
    bool _subscribed = false;
};

} // namespace Velmora
