#pragma once
#include "engine/core/FieldVisitor.h"

#include <cstdint>
#include <span>

namespace GameContents::ConnectTheDots {

// The letters that label clickers and bubbles.
enum class LetterType : std::int32_t { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };

std::span<const engine::EnumName> EnumNames(LetterType);

} // namespace GameContents::ConnectTheDots
