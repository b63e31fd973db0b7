/*
 * Declares a clickable component that receives its loader by injection and takes clicks through
 * the pointer handler interface, not through a button's listener list.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/di/IInjectable.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>

namespace Velmora {
class IGameLoader;
}

namespace Velmora::InGame {

// Cancels the game load in progress; the load ends at its scene step.
class UIButtonCancelStartGameAfterDownload : public engine::Behaviour,
                                             public engine::IPointerClickHandler,
                                             public engine::di::IInjectable {
public:
    void Inject(engine::di::Container& container) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    const char* TypeName() const override { return "UIButtonCancelStartGameAfterDownload"; }
    // Empty, as there are no fields to visit: the one member is filled by Inject.
    template <class V>
    void Fields(V&)
    {
    }

private:
    // Null until Inject has run, so OnPointerClick tests it before use.
    std::shared_ptr<IGameLoader> _gameLoader;
};

} // namespace Velmora::InGame
