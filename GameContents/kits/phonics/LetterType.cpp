#include "GameContents/kits/phonics/LetterType.h"
#include "GameContents/kits/phonics/PhonicsForm.h"

#include "GameContents/kits/lesson_template/util/Alphabet.h"

#include <array>
#include <utility>

namespace GameContents::Phonics {

namespace {
// The kit's A to Z names with SH in its place after S.
constexpr const char* PhonicsLetterName(int index)
{
    const int sh = int(LetterType::SH);
    if (index < sh) return LessonTemplate::detail::kLetterNames[index];
    return index == sh ? "SH" : LessonTemplate::detail::kLetterNames[index - 1];
}
template <std::size_t... I>
constexpr std::array<engine::EnumName, sizeof...(I)> PhonicsLetterNames(std::index_sequence<I...>)
{
    return {engine::EnumName(static_cast<LetterType>(I), PhonicsLetterName(int(I)))...};
}
} // namespace

std::span<const engine::EnumName> EnumNames(LetterType)
{
    static constexpr auto names = PhonicsLetterNames(std::make_index_sequence<27>{});
    return names;
}

std::string LetterName(LetterType letter)
{
    for (const auto& n : EnumNames(letter))
        if (n.value == static_cast<std::int64_t>(letter)) return std::string(n.name);
    return {};
}

std::span<const engine::EnumName> EnumNames(PhonicsForm)
{
    static constexpr engine::EnumName names[] = {{PhonicsForm::HiddenLetter, "HiddenLetter"},
                                                 {PhonicsForm::WholeWord, "WholeWord"}};
    return names;
}

} // namespace GameContents::Phonics
