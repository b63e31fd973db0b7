#pragma once
#include "GameContents/kits/lesson_template/util/Alphabet.h"
#include "engine/core/FieldVisitor.h"

#include <cstdint>
#include <span>

namespace GameContents::ConnectTheDots {

// The letters that label clickers and bubbles.
using LetterType = LessonTemplate::LetterType;

} // namespace GameContents::ConnectTheDots
