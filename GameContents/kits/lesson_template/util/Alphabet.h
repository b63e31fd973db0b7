#pragma once
#include "engine/core/FieldVisitor.h"

#include <array>
#include <cstdint>
#include <cctype>
#include <span>
#include <utility>

namespace GameContents::LessonTemplate {

// Names of a letter enumeration of the 26 letters A to Z in order, for the modules that keep
// one of their own.
namespace detail {
inline constexpr const char* kLetterNames[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                                 "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
template <class E, std::size_t... I>
constexpr std::array<engine::EnumName, 26> AlphabetOf(std::index_sequence<I...>)
{
    return {engine::EnumName(static_cast<E>(I), kLetterNames[I])...};
}
} // namespace detail

template <class E>
std::span<const engine::EnumName> AlphabetNames()
{
    static constexpr auto names = detail::AlphabetOf<E>(std::make_index_sequence<26>{});
    return names;
}

// The letters A to Z: the one letter enumeration of the kit's letter lessons (the phonics kit
// keeps its own, with SH).
enum class LetterType : std::int32_t { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };
inline std::span<const engine::EnumName> EnumNames(LetterType) { return AlphabetNames<LetterType>(); }

// A character read case-insensitively as a letter; anything but A to Z reads as A.
template <class E>
E LetterOfChar(char c)
{
    const int u = std::toupper(static_cast<unsigned char>(c));
    if (u < 'A' || u > 'Z') return static_cast<E>(0);
    return static_cast<E>(u - 'A');
}

} // namespace GameContents::LessonTemplate
