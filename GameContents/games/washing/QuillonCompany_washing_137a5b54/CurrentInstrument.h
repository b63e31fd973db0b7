#pragma once

namespace GameContents::QuillonCompany_washing_137a5b54 {

// The instrument of the current stage; `Brush` is never set by this game.
enum class CurrentInstrument : int { Shower = 0, Soap = 1, Sponge = 2, HairDrier = 3, Iron = 4, Brush = 5 };

} // namespace GameContents::QuillonCompany_washing_137a5b54
