#pragma once
#include "engine/core/FieldVisitor.h"

#include <cstdint>
#include <span>

namespace GameContents::LessonTemplate {

// The signs of an equation (stored as an integer; the counting lessons number them otherwise).
enum class SignType : std::int32_t { None = 0, Equals = 1, Plus = 2, Minus = 3 };

std::span<const engine::EnumName> EnumNames(SignType);

} // namespace GameContents::LessonTemplate
