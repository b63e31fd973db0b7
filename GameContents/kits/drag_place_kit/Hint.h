#pragma once
#include "GameContents/kits/tap_kit/Hint.h"

namespace GameContents::DragPlaceKit {

// The idle hint hand, made once for the scene and hidden between shows: the tap kit's glide (it
// taps at a card, glides to where the card belongs, releases and fades away), left in its place
// among its siblings.
using Hint = TapKit::Hint;

inline TapKit::Hint::Settings HintSettings()
{
    TapKit::Hint::Settings settings;
    settings.raiseOnShow = false;
    return settings;
}

} // namespace GameContents::DragPlaceKit
