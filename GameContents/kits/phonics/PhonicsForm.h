#pragma once
#include "engine/core/FieldVisitor.h"

#include <span>

namespace GameContents::Phonics {

// What a phonics level asks of the child.
enum class PhonicsForm {
    HiddenLetter, // one letter of the word hidden behind a question card; distractors offered
    WholeWord,    // every letter placed on its card; the row flips away at the end
};

std::span<const engine::EnumName> EnumNames(PhonicsForm);

} // namespace GameContents::Phonics
