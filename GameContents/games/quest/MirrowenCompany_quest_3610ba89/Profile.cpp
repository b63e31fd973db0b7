/*
 * Builds the one profile that tells the shared quest kit how this module runs: which channel plays
 * which role, which voice belongs to which task, where the finger hints show and what ends them.
 * The first call to Profile() fills it in, and later calls return the same pointer. The tables
 * work as a chain: play raises a channel, taskFlags turns that channel into a task flag, and the
 * flag ends the hint shown for that task.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_3610ba89/Profile.h"

#include "GameContents/games/quest/MirrowenCompany_quest_3610ba89/Events.h"

namespace GameContents::MirrowenCompany_quest_3610ba89 {

Quests::PonyQuestProfilePtr Profile()
{
    using Quests::Registration;
    // The lambda runs on the first call only; the static pointer then keeps the profile alive for
    // the rest of the program.
    static const Quests::PonyQuestProfilePtr profile = [] {
        auto p = std::make_shared<Quests::PonyQuestProfile>();
        auto& c = p->channels;
        // This assigns the whole channel set, so it has to come before the single roles below;
        // placed after them it would overwrite them.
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
        // Pairs each task's voice with its help channel. Task33 has none, as its hint hangs on
        // OnTask_3_3 itself. OnHelpQuest3_2 has no row among the hints below: in the stations it
        // readies Hole_1_Quest_3.
        p->voices = {{VoiceClip::Task11, &Events::OnHelpQuest1_1},      {VoiceClip::Task21, &Events::OnHelpQuest2_1},
                     {VoiceClip::Task31, &Events::OnHelpQuest3_1, bee}, {VoiceClip::Task32, &Events::OnHelpQuest3_2, bee},
                     {VoiceClip::Task33, nullptr, bee},                 {VoiceClip::Task41, &Events::OnHelpQuest4_1, bee},
                     {VoiceClip::Task42, &Events::OnHelpQuest4_2, bee}, {VoiceClip::Task43, &Events::OnHelpQuest4_3, bee}};
        p->voicesDriveHelp = true;
        p->repeatStartsHelp = false;
        p->firstVoiceHint = Quests::FirstVoiceHint::AtOnce;
        p->stopSoundOn = {&Events::OnHole_1_Quest_2_Done};
        // The second station is listed by its first bridge's drop, which comes before
        // OnQuest_2_Finish.
        p->relayHides = {&Events::OnQuest_1_Finish, &Events::OnHole_1_Quest_2_Done, &Events::OnQuest_3_Finish,
                         &Events::OnHole_4_Done, &Events::OnTaskFinish};
        p->relayOpens = {&Events::OnQuest_2_Start, &Events::OnQuest_3_Start, &Events::OnQuest_4_Start};
        p->fourArrivals = true;
        using Quests::FingerAnimation;
        using Quests::FingerShow;
        const auto tap = FingerAnimation::Tap, up = FingerAnimation::Up, down = FingerAnimation::Down,
                   right = FingerAnimation::Right;
        // Each hint: its channel, where the finger shows, the task whose flag ends it at once, its
        // gesture, and what it does to `isReturn` (1 sets, 0 clears, -1 leaves it).
        auto hint = [](Registration<>* channel, float x, float y, int task, FingerAnimation gesture, int setReturn = -1,
                       bool hideIfDone = false, bool startsHelp = false) {
            return Quests::HintEntry{channel, {x, y, 0}, task, gesture, false, -1, FingerShow::AtOnce, true, 0, {},
                                     setReturn, hideIfDone, startsHelp};
        };
        // The second bridge needs two hints at one spot, (3, 0.8): a tap to turn it, which sets
        // `isReturn`, then a downward drag, which clears it. The last row passes 0, which is none
        // of this module's flags (111 to 144), so no row of taskFlags ends it.
        p->hints = {hint(&Events::OnHelpQuest1_1, -1.5f, -2, kTask1_1, up),
                    hint(&Events::OnHelpQuest1_2, 3, 1, kTask1_2, down),
                    hint(&Events::OnHelpQuest2_1, -1.5f, 0.8f, kTask2_1, down),
                    hint(&Events::OnHelpQuest2_2, 3, 0.8f, kTask2_2, tap, 1, false, true),
                    hint(&Events::OnHelpQuest2_3, 3, 0.8f, kTask2_3, down, 0),
                    hint(&Events::OnHelpQuest3_1, 3.5f, 0.3f, kTask3_1, down),
                    hint(&Events::OnTask_3_2, -3, 1.8f, kTask3_2, tap, 1, true),
                    hint(&Events::OnTask_3_3, -3, -1.8f, kTask3_3, tap, 1, true),
                    hint(&Events::OnHelpQuest4_1, 3, 1.3f, kTask4_1, right, 0),
                    hint(&Events::OnBlock_2_Finish, 3, -0.8f, kTask4_2, right, 0),
                    hint(&Events::OnBlock_1_Finish, 3, -2.8f, kTask4_3, right, 0),
                    hint(&Events::OnHelpQuest4_2, -1.3f, -1.95f, kTask4_4, tap),
                    hint(&Events::OnHelpQuest4_3, -1.3f, 1.5f, 0, down)};
        // Each flag hangs on the event that shows its step is over, often the one that also brings
        // the next hint: OnTask_3_2 sets kTask3_1 (131) and shows the tap for kTask3_2 (132).
        // Touching the second bridge raises OnHelpQuest2_3, so that channel closes the tap task
        // kTask2_2.
        p->taskFlags = {{kTask1_1, &Events::OnItem_1_Quest_1_Done}, {kTask1_2, &Events::OnQuest_1_Finish},
                        {kTask2_1, &Events::OnHole_1_Quest_2_Done}, {kTask2_2, &Events::OnHelpQuest2_3},
                        {kTask2_3, &Events::OnQuest_2_Finish},      {kTask3_1, &Events::OnTask_3_2},
                        {kTask3_2, &Events::OnTask_3_3},            {kTask3_3, &Events::OnQuest_3_Finish},
                        {kTask4_1, &Events::OnBlock_2_Finish},      {kTask4_2, &Events::OnBlock_1_Finish},
                        {kTask4_3, &Events::OnBlock_0_Finish},      {kTask4_4, &Events::OnHelpQuest4_3}};
        p->help.stopFails = true;
        p->help.countdownHides = false;
        p->help.beeEndsHints = false;
        p->help.repeatClick = false;
        p->help.returnPauses = true;
        // kTask3_3 hangs on OnQuest_3_Finish, which Car_Quest_3::MoveCar raises as the car drives
        // off.
        p->help.returnUntil = kTask3_3;
        p->help.flagsFirst = true;
        p->bee = Quests::BeeForm::FlyInToPlace;
        // The bee's role goes to the finish of the last block, Block.
        c.OnBeeReady = &Events::OnBlock_0_Finish;
        return Quests::PonyQuestProfilePtr(std::move(p));
    }();
    return profile;
}

} // namespace GameContents::MirrowenCompany_quest_3610ba89
