#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <memory>

namespace GameContents::PaintBook {

class MainStage;

// A tile of the scrolling gallery: it asks for its icon when it scrolls on screen and lets the
// icon go when it scrolls off, so only the tiles in view hold one.
class Item : public engine::Behaviour {
public:
    bool _isVizible = false;
    engine::Vector2 _offset{0, 0};
    engine::Ref<MainStage> mainStage;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> stroke;

    template <class V>
    void Fields(V& v)
    {
        v("mainStage", mainStage)("scrollRect", scrollRect)("icon", icon)("stroke", stroke);
    }

    engine::RectTransform* RTransform() const;
    void Icon(const std::shared_ptr<engine::Sprite>& sprite);
    engine::Image* Image() const { return icon.Get(); }
    void Stroke(const std::shared_ptr<engine::Sprite>& sprite);

    // On screen with a margin of the tile's own size on every side, bounds included.
    static bool OnScreen(engine::Vector2 position, engine::Vector2 offset, float screenWidth, float screenHeight);
    void OnScroll();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ScrollRect> _watched;
    void OnScrollChanged(engine::Vector2) { OnScroll(); }
};

} // namespace GameContents::PaintBook
