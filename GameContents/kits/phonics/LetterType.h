#pragma once
#include "engine/core/FieldVisitor.h"

#include <cstdint>
#include <span>
#include <string>

namespace GameContents::Phonics {

// The phonics letters: the alphabet with the two-letter SH between S and T.
enum class LetterType : std::int32_t { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, SH, T, U, V, W, X, Y, Z };

std::span<const engine::EnumName> EnumNames(LetterType);
// The letter's name as declared ("SH" for SH).
std::string LetterName(LetterType letter);

} // namespace GameContents::Phonics
