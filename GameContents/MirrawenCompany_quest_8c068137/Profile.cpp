/*
 * Builds the settings that fit the shared pony quest kit to this module: which event channel plays
 * each kit role, which help event goes with each voice, and how the pointing finger shows each
 * hint. The work is done once, on the first call, and later calls return a pointer to the same
 * profile. Voices and hints meet through the help events, so the two tables must name the same
 * channels.
 */
#include "GameContents/MirrawenCompany_quest_8c068137/Profile.h"

#include "GameContents/MirrawenCompany_quest_8c068137/Events.h"

namespace GameContents::MirrawenCompany_quest_8c068137 {

Quests::PonyQuestProfilePtr Profile()
{
    // A function-local static: the lambda runs on the first call only, and the language keeps that
    // first run single even with several threads.
    static const Quests::PonyQuestProfilePtr profile = [] {
        auto p = std::make_shared<Quests::PonyQuestProfile>();
        // A reference, so the assignments below land in the profile itself. They store addresses
        // of the Events channels, not copies: a listener added through the profile and one added
        // through Events sit on the same channel.
        auto& c = p->channels;
        c.OnGameStart = &Events::OnGameStart;
        c.OnScrollMove = &Events::OnScrollMove;
        c.OnQuestFirstStart = &Events::OnQuestFirstStart;
        c.OnQuestFirstFinish = &Events::OnQuestFirstFinish;
        c.OnQuestSecondStart = &Events::OnQuestSecondStart;
        c.OnQuestSecondFinish = &Events::OnQuestSecondFinish;
        c.OnQuestThirdStart = &Events::OnQuestThirdStart;
        c.OnQuestThirdFinish = &Events::OnQuestThirdFinish;
        c.OnQuestFourthStart = &Events::OnQuestFourthStart;
        c.OnQuestFourthFinish = &Events::OnQuestFourthFinish;
        c.OnFlyBee = &Events::OnFlyBee;
        c.OnHelpDragUp = &Events::OnHelpDragUp;
        c.OnHelpDragDownPink = &Events::OnHelpDragDownPink;
        c.OnHelpDragDownOrange = &Events::OnHelpDragDownOrange;
        c.OnHelpClick = &Events::OnHelpClick;
        c.OnHelpReset = &Events::OnHelpReset;
        c.OnHelpStart = &Events::OnHelpStart;
        c.OnHelpStop = &Events::OnHelpStop;
        c.OnTaskFirst = &Events::OnTaskFirst;
        c.OnTaskSecond = &Events::OnTaskSecond;
        c.OnTaskThird = &Events::OnTaskThird;
        c.OnTaskThirdTwo = &Events::OnTaskThirdTwo;
        c.OnTaskFinish = &Events::OnTaskFinish;
        c.OnPonySleep = &Events::OnPonySleep;
        c.OnRepitButton = &Events::OnRepitButton;
        using Quests::VoiceClip;
        p->voices = {{VoiceClip::Task11, &Events::OnHelpDragUp},
                     {VoiceClip::Task21, &Events::OnHelpDragDownPink},
                     {VoiceClip::Task31, &Events::OnHelpClick},
                     {VoiceClip::Task32, &Events::OnHelpDragDownOrange}};
        using Quests::FingerAnimation;
        using Quests::FingerShow;
        // Same four help events as the voices above, in the same order. Task31, for example, is
        // paired with OnHelpClick, and the OnHelpClick row here gives the Tap finger with
        // AfterPause.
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
