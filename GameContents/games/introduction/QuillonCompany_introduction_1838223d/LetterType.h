#pragma once
#include <optional>
#include <string_view>

namespace GameContents::QuillonCompany_introduction_1838223d {

// The 26 Latin letters, in alphabetical order.
enum class LetterType { A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z };

// The letter a one-character text names, in either case; none for anything else.
inline std::optional<LetterType> ParseLetterType(char c)
{
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return std::nullopt;
    return LetterType(c - 'A');
}

} // namespace GameContents::QuillonCompany_introduction_1838223d
