#pragma once
#include "GameContents/kits/cup_shuffle/CupShuffle.h"

namespace GameContents::halvorensun_tap_5c4d03cc {

// This game's round, with signals its own cups alone hear.
class RoundController : public CupShuffle::ModuleRound<RoundController> {
public:
    RoundController() : ModuleRound(CupShuffle::CupShuffleForm::Endless()) {}
};

} // namespace GameContents::halvorensun_tap_5c4d03cc
