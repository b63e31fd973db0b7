#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystemHandlers.h"

#include <functional>

namespace GameContents::TapKit {

// Put on a picture's view: a pointer going down on it reaches the picture (the burst game) or,
// by name, the controller. A skeleton picture takes one tap: its graphic stops taking touches.
class TapItem : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    void SetItem(std::function<void()> onTap) { _onTap = std::move(onTap); }
    void OnPointerDown(engine::PointerEventData& eventData) override;

    const char* TypeName() const override { return "TapItem"; }
    template <class V>
    void Fields(V&)
    {
    }

private:
    std::function<void()> _onTap;
};

} // namespace GameContents::TapKit
