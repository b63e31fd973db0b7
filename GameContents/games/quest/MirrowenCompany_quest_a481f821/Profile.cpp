/*
 * Builds the settings with which the pony kit runs on this module's channels: a row for each hint,
 * and the options for first voice, bee and finger. The function static is filled on the first
 * call, so later callers share one profile.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_a481f821/Profile.h"

#include "GameContents/games/quest/MirrowenCompany_quest_a481f821/Events.h"

namespace GameContents::MirrowenCompany_quest_a481f821 {

// How far down the garage hint drags.
constexpr float kGarageHintY = -1.8f;

Quests::PonyQuestProfilePtr Profile()
{
    static const Quests::PonyQuestProfilePtr profile = [] {
        auto p = Quests::HelpChannelProfileOf<Events>();
        using Quests::FingerAnimation;
        // Only this row sets the last flag; its finger appears under the point's x.
        p->hints = {{&Events::OnHelpDragUp, {0, kGarageHintY, 0}, 1, FingerAnimation::Up, true},
                    {&Events::OnHelpDragDownPink, {0, 0, 0}, 2, FingerAnimation::Down},
                    {&Events::OnHelpClick, {0, 0, 0}, 3, FingerAnimation::Tap},
                    {&Events::OnHelpDragDownOrange, {0, 0, 0}, 4, FingerAnimation::Down}};
        p->firstVoiceHint = Quests::FirstVoiceHint::AtOnce;
        p->bee = Quests::BeeForm::Guarded;
        p->help.hideOnWake = true;
        return Quests::PonyQuestProfilePtr(std::move(p));
    }();
    return profile;
}

} // namespace GameContents::MirrowenCompany_quest_a481f821
