/*
 * Looks up the templates from which equations are built. The row and layout getters choose through
 * Pick among three variants, or by whether the task hides its result, and the Find methods scan a
 * list for a number or sign. They return a pointer to the stored object itself, not to a copy.
 */
#include "GameContents/math_kit/core/CommonObjects.h"

#include "GameContents/lesson_template/core/ScreenShape.h"
#include "GameContents/math_kit/numbers/NumberMovable.h"
#include "GameContents/math_kit/numbers/NumberStill.h"
#include "GameContents/math_kit/row/EquationLine.h"
#include "GameContents/math_kit/row/Sign.h"

namespace GameContents::MathKit {

using LessonTemplate::ScreenShapes::Pick;

// The task plays no part in the choice; Pick alone decides.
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
    // Empty entries are skipped and the first match wins: in a list of 3, empty, 5, 5 the number 5
    // gives the third entry and 4 gives null.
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

} // namespace GameContents::MathKit
