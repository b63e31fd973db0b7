/*
 * Answers requests for blueprints out of the references this component holds, either by screen
 * shape through `Pick` or by scanning a list for a value. The Find and Get lookups of the first
 * kind hand out the shared blueprint, so a change made to their result shows in later copies. The
 * instance getters run the same lookups and then pass the result through `engine::Instantiate`,
 * giving the caller a new object at each call. A value without a match comes back as null and is
 * not logged, so callers have to test for it.
 */
#include "GameContents/kits/math_kit/core/CommonObjects.h"

#include "GameContents/kits/lesson_template/core/ScreenShape.h"
#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/math_kit/numbers/NumberCard.h"
#include "GameContents/kits/math_kit/numbers/NumberMovable.h"
#include "GameContents/kits/math_kit/numbers/NumberStill.h"
#include "GameContents/kits/math_kit/row/EquationLine.h"
#include "GameContents/kits/math_kit/row/Sign.h"

#include "engine/assets/Instantiate.h"

#include <algorithm>

namespace GameContents::MathKit {

using LessonTemplate::ScreenShapes::Pick;

EquationLine* CommonObjects::GetEquationLine(const TaskForLevel*) const
{
    return Pick(ELResHiddenPref3by4, ELResHiddenPref16by9, ELResHiddenPref21by9).Get();
}

LessonTemplate::HLGHelper* CommonObjects::GetLayoutForGroupForResult(const TaskForLevel& tfl) const
{
    return (tfl.HiddenResult() ? LayoutResHiddenPref : LayoutMiddleHiddenPref).Get();
}

LessonTemplate::HLGHelper* CommonObjects::GetLayoutGroupForNm(const TaskForLevel*) const
{
    return Pick(LayoutForNmPref3by4, LayoutForNmPref16by9, LayoutForNmPref21by9).Get();
}

NumberStill* CommonObjects::FindNumberStill(int number) const
{
    // Empty entries are skipped before their number is read, so the list may have gaps and stand
    // in any order.
    for (const auto& p : nsPrefList)
        if (p && p->MyNumber() == number) return p.Get();
    return nullptr;
}

NumberMovable* CommonObjects::FindNumberMovable(int number) const
{
    for (const auto& p : nmPrefList)
        if (p && p->MyNumber() == number) return p.Get();
    return nullptr;
}

Sign* CommonObjects::FindSign(LessonTemplate::SignType sign) const
{
    for (const auto& p : signList)
        if (p && p->MySignType() == sign) return p.Get();
    return nullptr;
}

NumberCard* CommonObjects::NumberCardFor(int number) const
{
    // The range test comes before the subtraction, since 0 - 1 cast to `size_t` would become a
    // huge index. Number 5 reads index 4, and if the card there shows 7 the result is null.
    if (number < 1 || number > int(numberCardsList.size())) return nullptr;
    auto* card = numberCardsList[std::size_t(number - 1)].Get();
    return card && card->MyNumber() == number ? card : nullptr;
}

std::vector<NumberCard*> CommonObjects::GetRandomExcept(int count, std::span<const int> numbers) const
{
    std::vector<NumberCard*> all, except;
    // Empty entries stay in for now so that number n is still at n - 1. With entry 0 empty,
    // erasing first would make number 3 exclude card 4.
    for (const auto& c : numberCardsList) all.push_back(c.Get());
    for (int n : numbers)
        if (n >= 1 && n <= int(all.size())) except.push_back(all[std::size_t(n - 1)]);
    std::erase(all, nullptr);
    return LessonTemplate::ExtensionMethods::GetRandomExcept(all, except, count);
}

namespace {

template <class T>
T* CopyOf(T* pref)
{
    return pref ? engine::Instantiate(pref) : nullptr;
}

} // namespace

Sign* CommonObjects::GetSignInstance(LessonTemplate::SignType sign) const
{
    auto* pref = FindSign(sign);
    return pref ? engine::Instantiate(pref) : nullptr;
}

// By value rather than by position, so that a row may show a 0 that has a blueprint of its own.
NumberStill* CommonObjects::GetNsInst(int number) const { return CopyOf(FindNumberStill(number)); }

NumberMovable* CommonObjects::GetNmInst(int number) const { return CopyOf(FindNumberMovable(number)); }

std::vector<NumberMovable*> CommonObjects::GetNmIstListExcept(int count, int /*maxAllowed*/,
                                                              std::span<const int> except) const
{
    std::vector<NumberMovable*> prefs;
    // An excluded number drops each blueprint that shows it, duplicates included.
    for (const auto& p : nmPrefList)
        if (p && std::find(except.begin(), except.end(), p->MyNumber()) == except.end()) prefs.push_back(p.Get());
    LessonTemplate::ExtensionMethods::Shuffle(prefs);
    // Trimming follows the shuffle, so the kept ones vary, and precedes copying, so no surplus
    // objects enter the scene.
    LessonTemplate::ExtensionMethods::CheckDoTrim(prefs, count);
    std::vector<NumberMovable*> copies;
    for (auto* p : prefs) copies.push_back(engine::Instantiate(p));
    return copies;
}

LessonTemplate::HLGHelper* CommonObjects::GetEquationHlgInst() const
{
    // The 4by3 layout takes the first place, where the other `Pick` calls pass their 3by4 one.
    auto* pref = Pick(_hlgEquation4by3, _hlgEquation16by9, _hlgEquation21by9).Get();
    return pref ? engine::Instantiate(pref) : nullptr;
}

} // namespace GameContents::MathKit
