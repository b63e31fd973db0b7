/*
 * Holds the channels through which the quest's pieces, holes and help reach one another without
 * knowing each other. A piece or hole raises a channel with Invoke, and handlers hooked up through
 * Listen carry the quest to its next step. Since the channels are static and outlive a scene, a
 * component has to take its listeners off when it goes. Profile() points the quest kit's roles at
 * these same objects, so kit and stations share one set.
 */
#pragma once
#include "GameContents/kits/quests/Registration.h"

#include <vector>

namespace engine {
class Transform;
}

namespace GameContents::MirrowenCompany_quest_3610ba89 {

using Quests::Registration;

// The module's channels, made once and kept for the app's life, across scenes; the hole channels
// carry the hole that took the drop.
struct Events {
    static inline Registration<> OnGameStart;
    static inline Registration<> OnScrollMove;
    static inline Registration<> OnQuest_1_Start;
    static inline Registration<> OnTask_1;
    // The listener docks the item at the transform it is handed.
    static inline Registration<engine::Transform*> OnHole_1_FirstQuestDone;
    static inline Registration<> OnItem_1_Quest_1_Done;
    static inline Registration<engine::Transform*> OnHole_2_FirstQuestDone;
    static inline Registration<> OnQuest_1_Finish;
    static inline Registration<> OnQuest_2_Start;
    static inline Registration<> OnTask_2;
    // Raised when the first bridge is let go outside its hole, so that SecondQuest::MoveDown1
    // lowers it again.
    static inline Registration<> OnBridge_1_2_Move;
    static inline Registration<> OnHole_1_Quest_2_Done;
    // Follows OnHole_1_Quest_2_Done on the same drop: that one closes the task, this one hands
    // over the hole for docking.
    static inline Registration<engine::Transform*> OnHole_1_Quest_2_Fin;
    static inline Registration<> OnHole_2_Quest_2_Start;
    static inline Registration<> OnBridge_2_2_Move;
    static inline Registration<engine::Transform*> OnHole_2_Quest_2_Done;
    static inline Registration<> OnQuest_2_Finish;
    static inline Registration<> OnQuest_3_Start;
    static inline Registration<> OnTask_3_1;
    static inline Registration<> OnTask_3_2;
    static inline Registration<engine::Transform*> OnTask_3_2_Home;
    static inline Registration<> OnHole_1_Quest_3_Done;
    static inline Registration<> OnTask_3_3;
    static inline Registration<> OnQuest_3_Finish;
    static inline Registration<> OnQuest_4_Start;
    static inline Registration<> OnTask_4_1;
    // Block_2's finish frees Block_1, and Block_1's finish frees Block.
    static inline Registration<> OnBlock_2_Finish;
    static inline Registration<> OnBlock_1_Finish;
    static inline Registration<> OnBlock_0_Finish;
    static inline Registration<> OnTask_4_2;
    static inline Registration<> OnTask_4_3;
    static inline Registration<> OnHole_4_Done;
    static inline Registration<engine::Transform*> OnHole_4_Done_Hole;
    static inline Registration<> OnTaskFinish;
    static inline Registration<> OnPonySleep;
    static inline Registration<> OnRepitButton;
    static inline Registration<> OnHelpReset;
    static inline Registration<> OnHelpStart;
    static inline Registration<> OnHelpStop;
    // Some help channels also carry play: OnHelpQuest3_1 readies Bridge_1_Quest_3 and
    // OnHelpQuest3_2 readies its hole, so the third station needs them raised.
    static inline Registration<> OnHelpQuest1_1;
    static inline Registration<> OnHelpQuest1_2;
    static inline Registration<> OnHelpQuest2_1;
    static inline Registration<> OnHelpQuest2_2;
    static inline Registration<> OnHelpQuest2_3;
    static inline Registration<> OnHelpQuest3_1;
    static inline Registration<> OnHelpQuest3_2;
    static inline Registration<> OnHelpQuest4_1;
    static inline Registration<> OnHelpQuest4_2;
    static inline Registration<> OnHelpQuest4_3;

    // Every channel without an argument.
    static std::vector<Registration<>*> Plain()
    {
        // The six channels that carry a Transform are left out because their Registration is a
        // different type, whose pointer doesn't fit this vector. A new channel without an argument
        // has to be added here by hand.
        return {&OnGameStart, &OnScrollMove, &OnQuest_1_Start, &OnTask_1, &OnItem_1_Quest_1_Done, &OnQuest_1_Finish,
                &OnQuest_2_Start, &OnTask_2, &OnBridge_1_2_Move, &OnHole_1_Quest_2_Done, &OnHole_2_Quest_2_Start,
                &OnBridge_2_2_Move, &OnQuest_2_Finish, &OnQuest_3_Start, &OnTask_3_1, &OnTask_3_2,
                &OnHole_1_Quest_3_Done, &OnTask_3_3, &OnQuest_3_Finish, &OnQuest_4_Start, &OnTask_4_1,
                &OnBlock_2_Finish, &OnBlock_1_Finish, &OnBlock_0_Finish, &OnTask_4_2, &OnTask_4_3, &OnHole_4_Done,
                &OnTaskFinish, &OnPonySleep, &OnRepitButton, &OnHelpReset, &OnHelpStart, &OnHelpStop,
                &OnHelpQuest1_1, &OnHelpQuest1_2, &OnHelpQuest2_1, &OnHelpQuest2_2, &OnHelpQuest2_3,
                &OnHelpQuest3_1, &OnHelpQuest3_2, &OnHelpQuest4_1, &OnHelpQuest4_2, &OnHelpQuest4_3};
    }
};

} // namespace GameContents::MirrowenCompany_quest_3610ba89
