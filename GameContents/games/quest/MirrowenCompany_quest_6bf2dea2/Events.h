/*
 * Holds the signals through which the pieces, holes, help and pony of this quest reach each other
 * without holding pointers to one another. A hole that takes a drop raises its Done channel, and
 * the pieces, the next hole and the profile's pony walks react to it. A missed drag instead raises
 * a help channel and, at the second station, a Move channel that slides the platforms back. Since
 * the channels are static, whoever includes this header shares the same ones.
 */
#pragma once
#include "GameContents/kits/quests/HoleChannels.h"
#include "GameContents/kits/quests/Registration.h"

#include <vector>

namespace engine {
class Transform;
}

namespace GameContents::MirrowenCompany_quest_6bf2dea2 {

using Quests::Registration;

// The module's channels (the stations' start and finish ones from the kit), kept for the app's life,
// across scenes; the hole channels carry the hole that took the drop.
struct Events : Quests::StationChannels<Events> {
    static inline Registration<> OnGameStart;
    static inline Registration<> OnHelpDragUp;
    static inline Registration<> OnHelpQuest2;
    static inline Registration<> OnHelpQuest2_2;
    static inline Registration<> OnHelpQuest3_1;
    static inline Registration<> OnHelpQuest3_2;
    static inline Registration<> OnHelpQuest3_3;
    static inline Registration<> OnHelpQuest3_4;
    static inline Registration<> OnPonyStay22;
    static inline Registration<> OnPonyStay33;
    static inline Registration<> OnHelpReset;
    static inline Registration<> OnHelpStart;
    static inline Registration<> OnHelpStop;
    // The argument is the hole's own transform: listeners dock their piece at its height, so a
    // raise with null would leave the piece where it was dropped.
    static inline Registration<engine::Transform*> OnHoleFirstQuestDone;
    static inline Registration<engine::Transform*> OnHole_1_Quest_2_Done;
    // Opens the second platform's piece for touches; its listener is Bridge_2_Quest_2.
    static inline Registration<> OnHole_2_Quest_2_Start;
    static inline Registration<engine::Transform*> OnHole_2_Quest_2_Done;
    // Raised when the first platform is let go off its hole; it runs the same slide that opens the
    // station.
    static inline Registration<> OnBridge_1_2_Move;
    static inline Registration<> OnHelpQuest2_2brige;
    static inline Registration<> OnBridge_2_2_Move;
    static inline Registration<> OnHelpRepit_2_2;
    static inline Registration<engine::Transform*> OnHole_1_Quest_3_Done;
    static inline Registration<engine::Transform*> OnHole_2_Quest_3_Done;
    static inline Registration<> OnClickBee_1;
    static inline Registration<> OnClickBee_2;
    static inline Registration<> OnTaskFirst;
    static inline Registration<> OnTaskSecond;
    static inline Registration<> OnTaskThird;
    static inline Registration<> OnTaskFinish;
    static inline Registration<> OnPonySleep;
    static inline Registration<> OnRepitButton;
    static inline Registration<> OnStopSound;

    // Every channel without an argument, in declaration order.
    static std::vector<Registration<>*> Plain()
    {
        // The five hole channels are left out because their type differs. A new plain channel must
        // be added here by hand, as nothing else ties it to this list.
        return {&OnGameStart, &OnScrollMove, &OnQuestFirstStart, &OnQuestFirstFinish, &OnQuestSecondStart,
                &OnQuestSecondFinish, &OnQuestThirdStart, &OnQuestThirdFinish, &OnQuestFourthStart, &OnHelpDragUp,
                &OnHelpQuest2, &OnHelpQuest2_2, &OnHelpQuest3_1, &OnHelpQuest3_2, &OnHelpQuest3_3, &OnHelpQuest3_4,
                &OnPonyStay22, &OnPonyStay33, &OnHelpReset, &OnHelpStart, &OnHelpStop, &OnHole_2_Quest_2_Start,
                &OnBridge_1_2_Move, &OnHelpQuest2_2brige, &OnBridge_2_2_Move, &OnHelpRepit_2_2, &OnClickBee_1,
                &OnClickBee_2, &OnTaskFirst, &OnTaskSecond, &OnTaskThird, &OnTaskFinish, &OnPonySleep,
                &OnRepitButton, &OnStopSound};
    }
};

} // namespace GameContents::MirrowenCompany_quest_6bf2dea2
