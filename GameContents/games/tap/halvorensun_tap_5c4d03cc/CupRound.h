#pragma once
#include "GameContents/kits/cup_shuffle/CupShuffle.h"

namespace GameContents::halvorensun_tap_5c4d03cc {

// This game's cover and shuffle signals, shared by its round's cups only.
CupShuffle::CupEvents& CupSignals();

class RoundController : public CupShuffle::RoundController {
public:
    RoundController() : CupShuffle::RoundController(CupSignals(), CupShuffle::CupShuffleForm::Endless()) {}
};

} // namespace GameContents::halvorensun_tap_5c4d03cc
