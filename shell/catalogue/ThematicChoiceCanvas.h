#pragma once

namespace Velmora {

class ThematicController;

// The seasonal-look offer over the scene that builds it: a canvas above the scene's own with
// the choice pop-up ("ThematicPopUpClose" closes it) and the controller that waits for it.
// Builds without the seasonal look make no offer. Made in a scene's build; the pop-up is set up in the scene's first frame, once the
// controller listens.
struct ThematicChoiceCanvas {
    static constexpr const char* Name = "ThematicCanvas";
    static constexpr const char* PopUpKey = "winter";
    static constexpr int SortingOrder = 50;

    static ThematicController* Build();
};

} // namespace Velmora
