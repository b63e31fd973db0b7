#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class RectTransform;
} // namespace engine

namespace GameContents::DragPlaceKit {

// Widens an item panel on screens whose safe area is narrower than the screen, by a quarter of
// the canvas pixels outside it, so the items stay within reach beside a notch. It never narrows
// the panel back.
class SafeAreaForPanel : public engine::Behaviour {
public:
    template <class V>
    void Fields(V&)
    {
    }

    void ApplySafeArea();
    float DefaultWidth() const { return _defaultWidth; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Canvas> _canvas;
    engine::Rect _lastSafeArea;
    float _defaultWidth = 0;
};

} // namespace GameContents::DragPlaceKit
