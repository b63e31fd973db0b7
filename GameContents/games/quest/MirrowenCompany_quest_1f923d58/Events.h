#pragma once
#include "GameContents/kits/quests/Registration.h"

#include <vector>

namespace GameContents::MirrowenCompany_quest_1f923d58 {

using Quests::Registration;

// The module's channels, made once in this order and kept for the app's life, across scenes.
struct Events {
    static inline Registration<> OnGameStart;
    static inline Registration<> OnGameOver;
    static inline Registration<> OnScrollMove;
    static inline Registration<> OnQuestFirstStart;
    static inline Registration<> OnQuestFirstFinish;
    static inline Registration<> OnQuestSecondStart;
    static inline Registration<> OnQuestSecondFinish;
    static inline Registration<> OnQuestThirdStart;
    static inline Registration<> OnQuestThirdFinish;
    static inline Registration<> OnQuestFourthStart;
    static inline Registration<> OnQuestFourthFinish;
    static inline Registration<> OnFlyBee;
    static inline Registration<> OnClickBee;
    static inline Registration<> OnBrickFree;
    static inline Registration<> OnHelpDragUp;
    static inline Registration<> OnHelpDragDownPink;
    static inline Registration<> OnHelpDragDownOrange;
    static inline Registration<> OnHelpClick;
    static inline Registration<> OnHelpRepitClick;
    static inline Registration<> OnHelpReset;
    static inline Registration<> OnHelpStart;
    static inline Registration<> OnHelpStop;
    static inline Registration<> OnHoleTrack;
    static inline Registration<> OnHoleFirstDone;
    static inline Registration<> OnHoleSecondDone;
    static inline Registration<> OnTaskFirst;
    static inline Registration<> OnTaskSecond;
    static inline Registration<> OnTaskThird;
    static inline Registration<> OnTaskThirdTwo;
    static inline Registration<> OnTaskFinish;
    static inline Registration<> OnTaskTwo;
    static inline Registration<> OnTaskBee;
    static inline Registration<> OnOrange;
    static inline Registration<> OnPonySleep;
    static inline Registration<> OnRepitButton;

    // Every channel, in declaration order.
    static std::vector<Registration<>*> All()
    {
        return {&OnGameStart, &OnGameOver, &OnScrollMove, &OnQuestFirstStart, &OnQuestFirstFinish,
                &OnQuestSecondStart, &OnQuestSecondFinish, &OnQuestThirdStart, &OnQuestThirdFinish,
                &OnQuestFourthStart, &OnQuestFourthFinish, &OnFlyBee, &OnClickBee, &OnBrickFree, &OnHelpDragUp,
                &OnHelpDragDownPink, &OnHelpDragDownOrange, &OnHelpClick, &OnHelpRepitClick, &OnHelpReset,
                &OnHelpStart, &OnHelpStop, &OnHoleTrack, &OnHoleFirstDone, &OnHoleSecondDone, &OnTaskFirst,
                &OnTaskSecond, &OnTaskThird, &OnTaskThirdTwo, &OnTaskFinish, &OnTaskTwo, &OnTaskBee, &OnOrange,
                &OnPonySleep, &OnRepitButton};
    }
};

} // namespace GameContents::MirrowenCompany_quest_1f923d58
