#pragma once
#include "GameContents/kits/lesson_template/sound/SignType.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace GameContents::MathKit {

using LessonTemplate::SignType;

// One item of an equation in written order: a number or a sign.
struct Element {
    bool isNumber = false;
    std::int32_t number = 0;
    SignType sign = SignType::None;

    static Element Number(std::int32_t n) { return {true, n, SignType::None}; }
    static Element Sign(SignType s) { return {false, 0, s}; }
    bool operator==(const Element&) const = default;
};
using ElementList = std::vector<Element>;

// Reading an equation text: white space dropped, runs of digits as numbers, every other
// character a sign of its own.
namespace EquationText {

// The tokens of a text without white space.
std::vector<std::string> Split(std::string_view equationStr);
// The end of the run of digits starting at `startIndex`.
void SearchDigit(std::string_view str, std::size_t startIndex, std::size_t& nextCheckIndex);
// "=", "+" and (when `minusKnown`) "-"; anything else is None.
SignType ConvertToSignType(std::string_view s, bool minusKnown = true);
// False when a number does not fit 32 bits.
bool ConvertToArrayList(std::string_view taskStr, ElementList& out, bool minusKnown = true);
void CountSignsAndNumbers(const ElementList& task, int& signCount, int& numberCount);

} // namespace EquationText

} // namespace GameContents::MathKit
