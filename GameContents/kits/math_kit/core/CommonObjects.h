#pragma once
#include "GameContents/kits/lesson_template/layout/SlotRow.h"
#include "GameContents/kits/lesson_template/sound/SignType.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <span>
#include <vector>

namespace GameContents::MathKit {

class EquationLine;
class Hidden;
class NumberCard;
class NumberMovable;
class NumberStill;
class Sign;
class TaskForLevel;

// The lesson's blueprints and the lookups that pick one for the task and the screen shape.
// Lookups return the blueprint itself unless they say they make copies. It sits in the scene
// beside the inactive blueprints it names, since settings assets cannot point into a scene.
class CommonObjects : public engine::Behaviour {
public:
    std::vector<engine::Ref<NumberStill>> nsPrefList;
    std::vector<engine::Ref<NumberMovable>> nmPrefList;
    engine::Ref<Hidden> hiddenPref;
    std::vector<engine::Ref<Sign>> signList;
    engine::Ref<EquationLine> ELResHiddenPref3by4, ELResHiddenPref16by9, ELResHiddenPref21by9;
    engine::Ref<LessonTemplate::HLGHelper> LayoutResHiddenPref, LayoutMiddleHiddenPref;
    engine::Ref<LessonTemplate::HLGHelper> LayoutForNmPref3by4, LayoutForNmPref16by9, LayoutForNmPref21by9;
    engine::Ref<LessonTemplate::HLGHelper> HlgForNmResHiddenPref, HLgForNmRandomHiddenPref;
    // The endless copy's rows by kind of task, and the older copies' one row.
    engine::Ref<EquationLine> ELResHiddenPref, ElMiddleHiddenPref, EquationLinePref;
    // The task-card lesson's number cards, number n at n - 1, and the home row of its offered cards.
    std::vector<engine::Ref<NumberCard>> numberCardsList;
    engine::Ref<LessonTemplate::HLGHelper> HlgForMovablesPref;
    // The groups word problem's row layout by screen shape.
    engine::Ref<LessonTemplate::HLGHelper> _hlgEquation4by3, _hlgEquation16by9, _hlgEquation21by9;

    template <class V>
    void Fields(V& v)
    {
        v("nsPrefList", nsPrefList)("nmPrefList", nmPrefList)("hiddenPref", hiddenPref)("signList", signList)(
            "ELResHiddenPref3by4", ELResHiddenPref3by4)("ELResHiddenPref16by9", ELResHiddenPref16by9)(
            "ELResHiddenPref21by9", ELResHiddenPref21by9)("LayoutResHiddenPref", LayoutResHiddenPref)(
            "LayoutMiddleHiddenPref", LayoutMiddleHiddenPref)("LayoutForNmPref3by4", LayoutForNmPref3by4)(
            "LayoutForNmPref16by9", LayoutForNmPref16by9)("LayoutForNmPref21by9", LayoutForNmPref21by9)(
            "HlgForNmResHiddenPref", HlgForNmResHiddenPref)("HLgForNmRandomHiddenPref", HLgForNmRandomHiddenPref)(
            "ELResHiddenPref", ELResHiddenPref)("ElMiddleHiddenPref", ElMiddleHiddenPref)("EquationLinePref",
                                                                                            EquationLinePref)(
            "_hlgEquation4by3", _hlgEquation4by3)("_hlgEquation16by9", _hlgEquation16by9)("_hlgEquation21by9",
                                                                                        _hlgEquation21by9);
        v("numberCardsList", numberCardsList)("HlgForMovablesPref", HlgForMovablesPref);
    }

    // By the main camera's aspect at the call; the task is not consulted.
    EquationLine* GetEquationLine(const TaskForLevel* tfl = nullptr) const;
    LessonTemplate::HLGHelper* GetLayoutForGroupForResult(const TaskForLevel& tfl) const;
    LessonTemplate::HLGHelper* GetLayoutGroupForNm(const TaskForLevel* tfl = nullptr) const;

    // The first blueprint of that value or sign; null when there is none.
    NumberStill* FindNumberStill(int number) const;
    NumberMovable* FindNumberMovable(int number) const;
    Sign* FindSign(LessonTemplate::SignType sign) const;
    // The card of number n (at n - 1); null outside the list or when the card there shows
    // another number.
    NumberCard* NumberCardFor(int number) const;
    // `count` different card blueprints (not copies), none of `numbers`, shuffled; fewer when
    // the list holds fewer others.
    std::vector<NumberCard*> GetRandomExcept(int count, std::span<const int> numbers) const;

    // The word problems' lookups, each making new copies in the scene; null (or fewer copies)
    // where the lists hold no blueprint.
    Sign* GetSignInstance(LessonTemplate::SignType sign) const;
    NumberStill* GetNsInst(int number) const;
    NumberMovable* GetNmInst(int number) const;
    // Up to `count` copies of shuffled draggable numbers not in `except`.
    std::vector<NumberMovable*> GetNmIstListExcept(int count, int maxAllowed, std::span<const int> except) const;
    LessonTemplate::HLGHelper* GetEquationHlgInst() const;
};

} // namespace GameContents::MathKit
