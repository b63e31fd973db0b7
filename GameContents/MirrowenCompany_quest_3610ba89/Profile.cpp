/*
 * Builds the four-station settings for the shared pony quest kit, once, and returns a pointer to
 * that one profile on each call. It first fills the channel table from Events in bulk, then
 * overwrites the roles that go by other names here, and last sets the voices and the channels on
 * which the relay hides and opens.
 */
#include "GameContents/MirrowenCompany_quest_3610ba89/Profile.h"

#include "GameContents/MirrowenCompany_quest_3610ba89/Events.h"

namespace GameContents::MirrowenCompany_quest_3610ba89 {

Quests::PonyQuestProfilePtr Profile()
{
    static const Quests::PonyQuestProfilePtr profile = [] {
        auto p = std::make_shared<Quests::PonyQuestProfile>();
        auto& c = p->channels;
        // Replaces the whole table, so it must stay ahead of the assignments below; moved after
        // them it would wipe them out.
        c = Quests::ChannelsOf<Events>();
        // This module's names for the kit's roles.
        c.OnQuestFirstStart = &Events::OnQuest_1_Start;
        c.OnQuestFirstFinish = &Events::OnQuest_1_Finish;
        c.OnQuestSecondStart = &Events::OnQuest_2_Start;
        c.OnQuestSecondFinish = &Events::OnQuest_2_Finish;
        c.OnQuestThirdStart = &Events::OnQuest_3_Start;
        c.OnQuestThirdFinish = &Events::OnQuest_3_Finish;
        c.OnQuestFourthStart = &Events::OnQuest_4_Start;
        // The pony walks on, and the repeat button hides, once the last bridge is in.
        c.OnQuestFourthFinish = &Events::OnHole_4_Done;
        c.OnTaskFirst = &Events::OnTask_1;
        c.OnTaskSecond = &Events::OnTask_2;
        c.OnTaskThird = &Events::OnTask_3_1;
        c.OnTaskThirdTwo = &Events::OnTask_3_2;
        c.OnTaskThirdThree = &Events::OnTask_3_3;
        c.OnTaskFourthOne = &Events::OnTask_4_1;
        c.OnTaskFourthTwo = &Events::OnTask_4_2;
        c.OnTaskFourthThree = &Events::OnTask_4_3;
        // The kit's bridges form alone opens the second bridge on this channel.
        c.OnHole_2_Quest_2_Start = nullptr;
        using Quests::BeforeVoice;
        using Quests::VoiceClip;
        const auto bee = BeforeVoice::BeeSoundThenOn;
        // Each row is a voice, the help event that follows it and what happens before it. Task33
        // has a null event: after that voice the help is reset and started, but no step of its own
        // is sent. Task11 and Task21 leave out the bee entry, so they do not switch on a source
        // that is off, while the later six do.
        p->voices = {{VoiceClip::Task11, &Events::OnHelpQuest1_1},      {VoiceClip::Task21, &Events::OnHelpQuest2_1},
                     {VoiceClip::Task31, &Events::OnHelpQuest3_1, bee}, {VoiceClip::Task32, &Events::OnHelpQuest3_2, bee},
                     {VoiceClip::Task33, nullptr, bee},                 {VoiceClip::Task41, &Events::OnHelpQuest4_1, bee},
                     {VoiceClip::Task42, &Events::OnHelpQuest4_2, bee}, {VoiceClip::Task43, &Events::OnHelpQuest4_3, bee}};
        p->voicesDriveHelp = true;
        p->repeatStartsHelp = false;
        p->firstVoiceHint = Quests::FirstVoiceHint::AtOnce;
        p->stopSoundOn = {&Events::OnHole_1_Quest_2_Done};
        // The second and fourth stations hide on a hole's channel, the first and third on their
        // quest's finish.
        p->relayHides = {&Events::OnQuest_1_Finish, &Events::OnHole_1_Quest_2_Done, &Events::OnQuest_3_Finish,
                         &Events::OnHole_4_Done, &Events::OnTaskFinish};
        // The first quest's start is not in this list; only stations two to four open here.
        p->relayOpens = {&Events::OnQuest_2_Start, &Events::OnQuest_3_Start, &Events::OnQuest_4_Start};
        p->fourArrivals = true;
        p->bee = Quests::BeeForm::FlyInToPlace;
        c.OnBeeReady = &Events::OnBlock_0_Finish;
        return Quests::PonyQuestProfilePtr(std::move(p));
    }();
    return profile;
}

} // namespace GameContents::MirrowenCompany_quest_3610ba89
