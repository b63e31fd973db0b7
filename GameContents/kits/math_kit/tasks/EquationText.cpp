/*
 * Turns an equation text into number and sign elements. ConvertToArrayList takes its tokens from
 * Split, which finds each digit run with SearchDigit, then parses the runs and maps other
 * characters through ConvertToSignType. An unknown character does not fail the text but becomes a
 * sign of type None; only a number that does not fit does.
 */
#include "GameContents/kits/math_kit/tasks/EquationText.h"

#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"

#include <charconv>

namespace GameContents::MathKit::EquationText {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

void SearchDigit(std::string_view str, std::size_t startIndex, std::size_t& nextCheckIndex)
{
    // Stays at `startIndex` when no digit stands there, which is how Split tells a sign from a
    // number.
    nextCheckIndex = startIndex;
    while (nextCheckIndex < str.size() && IsDigit(str[nextCheckIndex])) ++nextCheckIndex;
}

std::vector<std::string> Split(std::string_view equationStr)
{
    // "12 + 3=15" becomes "12", "+", "3", "=", "15".
    const std::string text = LessonTemplate::ExtensionMethods::RemoveWhitespace(equationStr);
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = i;
        SearchDigit(text, i, j);
        if (j > i) {
            tokens.push_back(text.substr(i, j - i));
            i = j;
        } else {
            tokens.push_back(text.substr(i, 1));
            ++i;
        }
    }
    return tokens;
}

SignType ConvertToSignType(std::string_view s, bool minusKnown)
{
    if (s == "=") return SignType::Equals;
    if (s == "+") return SignType::Plus;
    if (minusKnown && s == "-") return SignType::Minus;
    return SignType::None;
}

bool ConvertToArrayList(std::string_view taskStr, ElementList& out, bool minusKnown)
{
    ElementList list;
    for (const auto& token : Split(taskStr)) {
        if (!IsDigit(token.front())) {
            list.push_back(Element::Sign(ConvertToSignType(token, minusKnown)));
            continue;
        }
        std::int32_t value = 0;
        auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        // 2147483647 still passes, 2147483648 does not.
        if (ec != std::errc() || end != token.data() + token.size()) return false;
        list.push_back(Element::Number(value));
    }
    // Written only after the whole text is read, so a failure leaves the caller's list as it was.
    out = std::move(list);
    return true;
}

void CountSignsAndNumbers(const ElementList& task, int& signCount, int& numberCount)
{
    signCount = numberCount = 0;
    for (const auto& e : task) (e.isNumber ? numberCount : signCount) += 1;
}

} // namespace GameContents::MathKit::EquationText
