#pragma once
#include "GameContents/kits/cup_shuffle/CupShuffle.h"

namespace GameContents::LantorixManagement_tap_6ee5b879 {

// This game's cover and shuffle signals, shared by its rounds' cups only.
CupShuffle::CupEvents& CupSignals();

class RoundController : public CupShuffle::RoundController {
public:
    RoundController() : CupShuffle::RoundController(CupSignals()) {}
};

} // namespace GameContents::LantorixManagement_tap_6ee5b879
