#pragma once

namespace GameContents::QuillorCompany_washing_04cda372 {

// The instrument of the current stage, also the index of its hint hand.
enum class CurrentInstrument : int { Shower = 0, Soap = 1, Sponge = 2, HairDrier = 3, Brush = 4 };

} // namespace GameContents::QuillorCompany_washing_04cda372
