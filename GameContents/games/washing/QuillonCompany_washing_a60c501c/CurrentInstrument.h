#pragma once

namespace GameContents::QuillonCompany_washing_a60c501c {

// The instrument the hint points at; the roller stage comes before the rag stage although
// `Rag` has the lower value.
enum class CurrentInstrument : int { Shower = 0, Soap = 1, Sponge = 2, Rag = 3, Roller = 4, HairDrier = 5, Brush = 6 };

} // namespace GameContents::QuillonCompany_washing_a60c501c
