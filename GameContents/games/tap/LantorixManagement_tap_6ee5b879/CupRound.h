#pragma once
#include "GameContents/kits/cup_shuffle/CupShuffle.h"

namespace GameContents::LantorixManagement_tap_6ee5b879 {

// This game's round, with signals its own cups alone hear.
class RoundController : public CupShuffle::ModuleRound<RoundController> {
public:
    RoundController() = default;
};

} // namespace GameContents::LantorixManagement_tap_6ee5b879
