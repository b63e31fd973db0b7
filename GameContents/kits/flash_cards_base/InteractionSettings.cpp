/*
 * Keeps one registered instance for each settings class, filled by the first to wake, and turns a
 * distance into a return time.
 */
#include "GameContents/kits/flash_cards_base/InteractionSettings.h"

namespace GameContents::FlashCardsBase {

// A later instance stays in the scene unregistered.
void MIS::Awake()
{
    if (!_inst) _inst = this;
}

void MIS::OnDestroy()
{
    // Without this check, destroying an unregistered instance would empty the slot of the
    // registered one.
    if (_inst.Get() == this) _inst = nullptr;
}

float MIS::GetReturnTimeBySpeed(const engine::Transform* from, const engine::Transform* to) const
{
    if (!from || !to || _returnSpeed <= 0) return 0;
    const auto a = from->Position();
    const auto b = to->Position();
    return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}) / _returnSpeed;
}

void SIS::Awake()
{
    if (!_inst) _inst = this;
}

void SIS::OnDestroy()
{
    if (_inst.Get() == this) _inst = nullptr;
}

} // namespace GameContents::FlashCardsBase
