#pragma once
#include "engine/core/FieldVisitor.h"

#include <cstdint>
#include <span>

namespace GameContents::ConnectTheDots {

// The two forms of the letter connect-the-dots game.
// Revealing: one introduction for the game, shadow and outline, a few clickers shown at first and
// one more revealed at each tap, the hard voice cut at a completion, the last picture drops.
// AllShown: every shape may introduce itself, the task follows the bubbles, a coloured picture
// only, every clicker shown before the first tap, the last tap also draws the last line, no drop.
enum class ShapesForm : std::int32_t { Revealing, AllShown };

std::span<const engine::EnumName> EnumNames(ShapesForm);

} // namespace GameContents::ConnectTheDots
