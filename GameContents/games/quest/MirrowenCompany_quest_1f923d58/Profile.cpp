/*
 * Builds the quest's kit profile from the Events channels, with four numbered finger hints, and
 * gives every caller the same one.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_1f923d58/Profile.h"

#include "GameContents/games/quest/MirrowenCompany_quest_1f923d58/Events.h"

namespace GameContents::MirrowenCompany_quest_1f923d58 {

Quests::PonyQuestProfilePtr Profile()
{
    // The lambda runs on the first call only; later calls return the stored pointer.
    static const Quests::PonyQuestProfilePtr profile = [] {
        auto p = Quests::HelpChannelProfileOf<Events>();
        using Quests::FingerAnimation;
        p->hints = {{&Events::OnHelpDragUp, {-0.3f, 0.3f, 0}, 1, FingerAnimation::Tap},
                    {&Events::OnHelpDragDownPink, {4.8f, 2.2f, 0}, 2, FingerAnimation::Tap},
                    {&Events::OnHelpClick, {0, 0, 0}, 3, FingerAnimation::Tap},
                    {&Events::OnHelpDragDownOrange, {0.5f, -1.5f, 0}, 4, FingerAnimation::Down}};
        // Same point as the first hint above; changing one does not move the other.
        p->repitFingerPosition = {-0.3f, 0.3f, 0};
        return Quests::PonyQuestProfilePtr(std::move(p));
    }();
    return profile;
}

} // namespace GameContents::MirrowenCompany_quest_1f923d58
