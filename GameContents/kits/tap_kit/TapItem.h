#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/EventSystemHandlers.h"

#include <functional>
#include <string>

namespace GameContents::TapKit {

// Put on a picture's view: a pointer going down on it reaches the picture (the burst game) or,
// by name, the controller. A skeleton picture takes one tap: its graphic stops taking touches.
class TapItem : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    void SetItem(std::function<void()> onTap) { _onTap = std::move(onTap); }
    // The whack game's form: the controller hears the tapped object's name, and a line logs it.
    void SetController(std::function<void(const std::string&)> onTap) { _onTapName = std::move(onTap); }
    void OnPointerDown(engine::PointerEventData& eventData) override;

    const char* TypeName() const override { return "TapItem"; }
    template <class V>
    void Fields(V&)
    {
    }

private:
    std::function<void()> _onTap;
    std::function<void(const std::string&)> _onTapName;
};

} // namespace GameContents::TapKit
