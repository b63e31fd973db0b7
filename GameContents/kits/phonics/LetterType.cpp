#include "GameContents/kits/phonics/LetterType.h"
#include "GameContents/kits/phonics/PhonicsForm.h"

namespace GameContents::Phonics {

std::span<const engine::EnumName> EnumNames(LetterType)
{
    static constexpr engine::EnumName names[] = {
        {LetterType::A, "A"},
        {LetterType::B, "B"},
        {LetterType::C, "C"},
        {LetterType::D, "D"},
        {LetterType::E, "E"},
        {LetterType::F, "F"},
        {LetterType::G, "G"},
        {LetterType::H, "H"},
        {LetterType::I, "I"},
        {LetterType::J, "J"},
        {LetterType::K, "K"},
        {LetterType::L, "L"},
        {LetterType::M, "M"},
        {LetterType::N, "N"},
        {LetterType::O, "O"},
        {LetterType::P, "P"},
        {LetterType::Q, "Q"},
        {LetterType::R, "R"},
        {LetterType::S, "S"},
        {LetterType::SH, "SH"},
        {LetterType::T, "T"},
        {LetterType::U, "U"},
        {LetterType::V, "V"},
        {LetterType::W, "W"},
        {LetterType::X, "X"},
        {LetterType::Y, "Y"},
        {LetterType::Z, "Z"},
    };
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
