/*
 * Builds the one settings object that fits the shared pony kit to this quest. The kit's channel
 * roles are first filled from Events and then partly redirected, after which the voices, finger
 * hints, task numbers and pony walks are tied to those same channels. The pieces and holes in
 * Stations.cpp raise many of them, so a channel changed here has to be matched by what is raised
 * there.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_6bf2dea2/Profile.h"

#include "GameContents/games/quest/MirrowenCompany_quest_6bf2dea2/Events.h"

namespace GameContents::MirrowenCompany_quest_6bf2dea2 {

namespace {
// The pony's two stops inside a station: the first piece's and the second piece's.
constexpr int kFirstStop = 0;
constexpr int kSecondStop = 1;
constexpr float kToFirstStop = 3.0f;
constexpr float kToSecondStop = 1.3f;
} // namespace

Quests::PonyQuestProfilePtr Profile()
{
    // Built on the first call and kept; later calls hand out the same profile, so whatever holds
    // it shares one object.
    static const Quests::PonyQuestProfilePtr profile = [] {
        auto p = std::make_shared<Quests::PonyQuestProfile>();
        auto& c = p->channels;
        // This assigns the whole set, so it has to come before the single roles below, which it
        // would otherwise overwrite.
        c = Quests::ChannelsOf<Events>();
        // This module's names for the kit's roles.
        c.OnTaskThirdTwo = &Events::OnClickBee_1;
        c.OnTaskThirdThree = &Events::OnPonyStay33;
        c.OnTaskThirdFour = &Events::OnClickBee_2;
        c.OnFlyBee = &Events::OnHelpQuest3_3;
        c.OnHelpClick = &Events::OnHelpQuest3_1;
        c.OnHole_1_Quest_2_Done = &Events::OnHole_1_Quest_2_Done;
        c.OnHole_1_Quest_3_Done = &Events::OnHole_1_Quest_3_Done;
        c.OnHole_2_Quest_3_Done = &Events::OnHole_2_Quest_3_Done;
        using Quests::BeforeVoice;
        using Quests::VoiceClip;
        // Both AskAgain methods of the third station raise channels listed here: a missed first
        // piece raises the one paired with Task32, a missed second piece the one with Task34.
        p->voices = {{VoiceClip::Task11, &Events::OnHelpDragUp},
                     {VoiceClip::Task21, &Events::OnHelpQuest2},
                     {VoiceClip::Task31, &Events::OnHelpQuest3_1},
                     {VoiceClip::Task32, &Events::OnHelpQuest3_2, BeforeVoice::BeeSoundThenOn},
                     {VoiceClip::Task33, &Events::OnHelpQuest3_3, BeforeVoice::SoundOn},
                     {VoiceClip::Task34, &Events::OnHelpQuest3_4, BeforeVoice::BeeSoundThenOn}};
        p->voicesDriveHelp = true;
        p->repeatStartsHelp = false;
        p->firstVoiceHint = Quests::FirstVoiceHint::AtOnce;
        using Quests::FingerAnimation;
        using Quests::FingerShow;
        const auto tap = FingerAnimation::Tap, down = FingerAnimation::Down;
        // The second platform has two rows: OnHelpQuest2_2brige is raised when the drag of the
        // docked first piece ends, OnHelpRepit_2_2 each time the second is released off its hole.
        p->hints = {
            {&Events::OnHelpDragUp, {0, 2, 0}, 1, down},
            {&Events::OnHelpQuest2, {-1.5f, 3, 0}, 2, down, false, -1, FingerShow::AtOnce, true},
            {&Events::OnHelpQuest2_2brige, {1.5f, 3, 0}, 22, down, false, -1, FingerShow::AtOnce, true, 22},
            {&Events::OnHelpRepit_2_2, {4.5f, 3, 0}, 3, down, false, -1, FingerShow::AtOnce, true, 0, {&Events::OnPonyStay22}},
            {&Events::OnHelpQuest3_1, {-1.5f, -2, 0}, 4, tap, false, -1, FingerShow::AtOnce, true},
            {&Events::OnHelpQuest3_2, {-1.5f, 0.3f, 0}, 5, down, false, -1, FingerShow::AtOnce, true, 0, {&Events::OnClickBee_1}},
            {&Events::OnPonyStay33, {4.7f, -2, 0}, 6, tap, false, -1, FingerShow::AtOnce, true, 0, {&Events::OnHelpQuest3_3}},
            {&Events::OnHelpQuest3_4, {4.7f, 0.3f, 0}, 7, down, false, -1, FingerShow::AtOnce, true, 0, {&Events::OnClickBee_2}}};
        // Each row gives its channel in one of two places, as plain and hole channels are
        // different types. Task 1 uses the plain place, while task 2 leaves it null and names a
        // hole channel after it.
        p->taskFlags = {{1, &Events::OnQuestFirstFinish},      {2, nullptr, &Events::OnHole_1_Quest_2_Done},
                        {3, &Events::OnQuestSecondFinish},     {4, &Events::OnClickBee_1},
                        {5, nullptr, &Events::OnHole_1_Quest_3_Done}, {6, &Events::OnClickBee_2},
                        {7, nullptr, &Events::OnHole_2_Quest_3_Done}};
        p->help.stopFails = true;
        p->help.countdownHides = false;
        p->help.beeEndsHints = false;
        p->help.repeatClick = false;
        p->stopSoundOnHole = {&Events::OnHole_1_Quest_2_Done, &Events::OnHole_1_Quest_3_Done};
        p->hideOnHole = {&Events::OnHole_1_Quest_2_Done, &Events::OnHole_2_Quest_3_Done};
        p->relayHides = {&Events::OnQuestFirstFinish, &Events::OnQuestThirdFinish};
        p->relayOpens = {&Events::OnQuestSecondStart, &Events::OnQuestThirdStart};
        p->pony = Quests::PonyForm::Bridges;
        using Quests::StopArrival;
        // Here the hole channel comes first and the plain one second, the reverse of the task
        // rows. The second station's last walk waits for OnQuestSecondFinish, which Hole_2_Quest_2
        // raises after its own Done channel; the third station's last walk hangs on the hole
        // channel itself.
        p->innerWalks = {{&Events::OnHole_1_Quest_2_Done, nullptr, kFirstStop, kToFirstStop, StopArrival::ReadyQuest22},
                         {nullptr, &Events::OnQuestSecondFinish, kSecondStop, kToSecondStop, StopArrival::ScrollMove},
                         {&Events::OnHole_1_Quest_3_Done, nullptr, kFirstStop, kToFirstStop, StopArrival::Quest33},
                         {&Events::OnHole_2_Quest_3_Done, nullptr, kSecondStop, kToSecondStop, StopArrival::ScrollMove}};
        p->fogLayer = true;
        p->bee = Quests::BeeForm::TwoTouches;
        return Quests::PonyQuestProfilePtr(std::move(p));
    }();
    return profile;
}

} // namespace GameContents::MirrowenCompany_quest_6bf2dea2
