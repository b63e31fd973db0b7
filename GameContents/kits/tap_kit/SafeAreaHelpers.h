#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
} // namespace engine

namespace GameContents::TapKit {

// Widens an interface rectangle on a screen whose safe area is narrower than the screen: by the
// whole width the safe area leaves out of the canvas (a full-width strip), or by a quarter of it
// (a panel). Only while the safe area is under 99 % of the screen; the height is kept.
class SafeAreaWidener : public engine::Behaviour {
public:
    void ApplySafeArea();
    float DefaultWidth() const { return _defaultWidth; }

protected:
    explicit SafeAreaWidener(float share) : _share(share) {}
    void Awake() override;
    void Start() override;
    void Update() override;

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Canvas> _canvas;
    engine::Rect _lastSafeArea{};
    float _defaultWidth = 0;

private:
    float _share;
};

class SafeAreaCanvasHelper : public SafeAreaWidener {
public:
    engine::Ref<engine::Image> image; // set in the editor, not used
    SafeAreaCanvasHelper() : SafeAreaWidener(1.0f) {}
    const char* TypeName() const override { return "SafeAreaCanvasHelper"; }
    template <class V>
    void Fields(V& v)
    {
        v("image", image);
    }
};

class SafeAreaForPanel : public SafeAreaWidener {
public:
    SafeAreaForPanel() : SafeAreaWidener(0.25f) {}
    const char* TypeName() const override { return "SafeAreaForPanel"; }
    template <class V>
    void Fields(V&)
    {
    }
};

} // namespace GameContents::TapKit
