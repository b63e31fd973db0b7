#pragma once

namespace engine {
class Registry;
}

namespace GameContents::MireluneCompany_tap_c1f3fae7 {

// The pizza game under "TapType10." with the tap kit (its hint hand travelling along a curve and
// showing the rolling motion); the sound manager and the animator-state sound under "TapTypes.".
void Register(engine::Registry& registry);

} // namespace GameContents::MireluneCompany_tap_c1f3fae7
