/*
 * Builds this module's quest profile from the kit's channel-based one, adjusting the finger hints,
 * the first voice hint, the bee and the help.
 */
#include "GameContents/games/quest/MirrawenCompany_quest_8c068137/Profile.h"

#include "GameContents/games/quest/MirrawenCompany_quest_8c068137/Events.h"

namespace GameContents::MirrawenCompany_quest_8c068137 {

Quests::PonyQuestProfilePtr Profile()
{
    // The lambda runs on the first call alone, so the settings are made once and later callers
    // share the same object.
    static const Quests::PonyQuestProfilePtr profile = [] {
        auto p = Quests::HelpChannelProfileOf<Events>();
        using Quests::FingerAnimation;
        using Quests::FingerShow;
        // The two cloud hints fade the finger in; the other two show it after a pause.
        p->hints = {{&Events::OnHelpDragUp, {}, 1, FingerAnimation::Up, false, 0, FingerShow::AfterPause},
                    {&Events::OnHelpDragDownPink, {}, 2, FingerAnimation::Down, false, 1, FingerShow::FadeIn},
                    {&Events::OnHelpClick, {}, 3, FingerAnimation::Tap, false, 2, FingerShow::AfterPause},
                    {&Events::OnHelpDragDownOrange, {}, 4, FingerAnimation::Down, false, 3, FingerShow::FadeIn}};
        p->firstVoiceHint = Quests::FirstVoiceHint::AtOnce;
        p->bee = Quests::BeeForm::FlyIn;
        p->help.hideOnStart = true;
        p->help.countdownHides = false;
        return Quests::PonyQuestProfilePtr(std::move(p));
    }();
    return profile;
}

} // namespace GameContents::MirrawenCompany_quest_8c068137
