#pragma once
#include "GameContents/kits/lesson_template/util/Alphabet.h"

#include <optional>
#include <string_view>

namespace GameContents::QuillonCompany_introduction_1838223d {

// The 26 Latin letters, in alphabetical order.
using LetterType = LessonTemplate::LetterType;

// The letter a one-character text names, in either case; none for anything else.
inline std::optional<LetterType> ParseLetterType(char c)
{
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (c < 'A' || c > 'Z') return std::nullopt;
    return LetterType(c - 'A');
}

} // namespace GameContents::QuillonCompany_introduction_1838223d
