#pragma once
#include "GameContents/kits/quests/Registration.h"

#include "engine/core/Vector.h"

namespace engine {
class Transform;
}

#include <concepts>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::Quests {

// The module's channels the pony kit speaks on. A channel a module does not declare stays null
// and is neither heard nor raised.
struct PonyChannels {
    Registration<>* OnGameStart = nullptr;
    Registration<>* OnScrollMove = nullptr;
    Registration<>* OnQuestFirstStart = nullptr;
    Registration<>* OnQuestFirstFinish = nullptr;
    Registration<>* OnQuestSecondStart = nullptr;
    Registration<>* OnQuestSecondFinish = nullptr;
    Registration<>* OnQuestThirdStart = nullptr;
    Registration<>* OnQuestThirdFinish = nullptr;
    Registration<>* OnQuestFourthStart = nullptr;
    Registration<>* OnQuestFourthFinish = nullptr;
    Registration<>* OnFlyBee = nullptr;
    Registration<>* OnHelpDragUp = nullptr;
    Registration<>* OnHelpDragDownPink = nullptr;
    Registration<>* OnHelpDragDownOrange = nullptr;
    Registration<>* OnHelpClick = nullptr;
    Registration<>* OnHelpRepitClick = nullptr;
    Registration<>* OnHelpReset = nullptr;
    Registration<>* OnHelpStart = nullptr;
    Registration<>* OnHelpStop = nullptr;
    Registration<>* OnTaskFirst = nullptr;
    Registration<>* OnTaskSecond = nullptr;
    Registration<>* OnTaskThird = nullptr;
    Registration<>* OnTaskThirdTwo = nullptr;
    Registration<>* OnTaskFinish = nullptr;
    Registration<>* OnPonySleep = nullptr;
    Registration<>* OnRepitButton = nullptr;
    // The bridges' quest: the voices of the third station's third and fourth task, the pony's
    // stops inside the second and the third station, and the pieces placed in their holes.
    Registration<>* OnTaskThirdThree = nullptr;
    Registration<>* OnTaskThirdFour = nullptr;
    Registration<>* OnHole_2_Quest_2_Start = nullptr;
    Registration<>* OnPonyStay22 = nullptr;
    Registration<>* OnPonyStay33 = nullptr;
    Registration<engine::Transform*>* OnHole_1_Quest_2_Done = nullptr;
    Registration<engine::Transform*>* OnHole_1_Quest_3_Done = nullptr;
    Registration<engine::Transform*>* OnHole_2_Quest_3_Done = nullptr;
    // The fourth station's three task voices.
    Registration<>* OnTaskFourthOne = nullptr;
    Registration<>* OnTaskFourthTwo = nullptr;
    Registration<>* OnTaskFourthThree = nullptr;
    // Lets the bee of the four stations take its tap.
    Registration<>* OnBeeReady = nullptr;
};

// Heard at each station's finish and at each later station's start, up to the fourth's start
// (what the fourth's finish does is the owner's own).
template <class Owner>
void ListenStationTurns(const PonyChannels& c, Owner* owner, void (Owner::*started)(), void (Owner::*finished)(), bool on)
{
    Listen(c.OnQuestFirstFinish, owner, finished, on);
    Listen(c.OnQuestSecondStart, owner, started, on);
    Listen(c.OnQuestSecondFinish, owner, finished, on);
    Listen(c.OnQuestThirdStart, owner, started, on);
    Listen(c.OnQuestThirdFinish, owner, finished, on);
    Listen(c.OnQuestFourthStart, owner, started, on);
}

// The game controller's clips, by the field that holds them.
enum class VoiceClip { Into, Task11, Task21, Task31, Task32, Task33, Task34, End, Task41, Task42, Task43 };

// What happens to the voice source before a task voice: nothing; it is switched on; or the
// bee's cut (off and on) and then on.
enum class BeforeVoice { Nothing, SoundOn, BeeSoundThenOn };

// One task voice the repeat press can replay: its clip, and the hint raised after its length
// (through the operation "Help<n>", n its place in the table counted from 1).
struct VoiceEntry {
    VoiceClip clip;
    Registration<>* hint;
    BeforeVoice before = BeforeVoice::Nothing;
};

// One hint of the finger: the channel that starts it, where the finger shows (world units), the
// task whose end cancels it (1 to 4), and its gesture. With `pointX` the finger takes the x of
// the hint controller's `point` and the y and z of `position`.
// With a `station` (0 to 3) the finger shows at the hint controller's station mark of that
// number instead, placed only when it shows; `show` says how it appears then.
enum class FingerAnimation { Tap, Up, Down, Right };
enum class FingerShow { AtOnce, AfterPause, FadeIn };
// With `skipBefore` a routine whose task is done is not started at all (its finger stays where it
// is); `releases` is set, with help started again, once its countdown has ended. `also` are
// further channels that start it.
struct HintEntry {
    Registration<>* channel;
    engine::Vector3 position;
    int task;
    FingerAnimation animation;
    bool pointX = false;
    int station = -1;
    FingerShow show = FingerShow::AtOnce;
    bool skipBefore = false;
    int releases = 0;
    std::vector<Registration<>*> also = {};
    // What the routine does to the controller's `isReturn` first (-1: leaves it), whether it also
    // hides a shown finger when its task is done, and whether it starts help once placed.
    int setReturn = -1;
    bool hideIfDone = false;
    bool startsHelp = false;
};

// A task flag of the hints, set by a channel (or by a hole channel).
struct TaskFlagEntry {
    int task;
    Registration<>* channel = nullptr;
    Registration<engine::Transform*>* hole = nullptr;
};

// When the first task's hint is asked for: after the first task voice, as after every other
// voice, or at once as the voice begins.
enum class FirstVoiceHint { AfterClip, AtOnce };

// The bee: tapped away at once; or guarded against a second press, turning away in a sequence
// whose end raises the bee channel; or a figure that flies in when the third station opens and
// asks for its tap hint.
// The bridges' bee flies in the same way and takes two touches: the first sends it aside and opens
// the third station's first piece, the second (once that piece is placed) sends it off.
// The four stations' bee flies to its place when the fourth station opens, takes a tap once the
// channel `OnBeeReady` lets it and then raises the fourth station's third task.
enum class BeeForm { TapAway, Guarded, FlyIn, TwoTouches, FlyInToPlace };

// The hint controller's ways: whether it hides the finger when it wakes and after each enabling,
// or when it wakes and when it starts; whether the countdown keeps the finger hidden.
// With `stopFails` a stop ends every running countdown as failed instead of pausing it, and the
// countdowns share no running switch; without `beeEndsHints` the bee channel is not heard.
struct HelpForm {
    bool hideOnWake = false;
    bool hideOnStart = false;
    bool countdownHides = true;
    bool stopFails = false;
    bool beeEndsHints = true;
    bool repeatClick = true;
    // Set (with `stopFails`): while `isReturn` is set and the task `returnUntil` is not done, a stop
    // pauses the waiting countdowns instead of ending them.
    bool returnPauses = false;
    int returnUntil = 0;
    // Set: the task flags hear their channels before the hints do.
    bool flagsFirst = false;
};

// How the pony walks between and inside stations.
enum class PonyForm { Stations, Bridges };

// A walk of the pony inside a station: started by a hole channel or a plain one, to the x of one
// of its two stops (0 or 1), and what it does on arrival.
enum class StopArrival { ReadyQuest22, Quest33, ScrollMove };
struct InnerWalk {
    Registration<engine::Transform*>* hole = nullptr;
    Registration<>* channel = nullptr;
    int stop;
    float seconds;
    StopArrival arrival;
};

// What a pony-quest module gives the kit it registers.
struct PonyQuestProfile {
    PonyChannels channels;
    std::vector<VoiceEntry> voices;
    std::vector<HintEntry> hints;
    // Where the repeat-click hint taps.
    engine::Vector3 repitFingerPosition{-0.3f, 0.3f, 0};
    FirstVoiceHint firstVoiceHint = FirstVoiceHint::AfterClip;
    BeeForm bee = BeeForm::TapAway;
    HelpForm help;
    // Set: a task voice first stops the hints, and each hint step restarts and starts help
    // before it asks for its hint.
    bool voicesDriveHelp = false;
    // Set: the repeat relay starts help again after the replay.
    bool repeatStartsHelp = true;
    // The task flags the hints test; empty: the four of the kit (the first three quests' finish
    // channels and the third station's second task).
    std::vector<TaskFlagEntry> taskFlags;
    // Hole channels that switch the voice source off, and the repeat button's hides.
    std::vector<Registration<engine::Transform*>*> stopSoundOnHole, hideOnHole;
    // Set: the relay hides and opens only on these channels (empty: the kit's).
    std::vector<Registration<>*> relayHides, relayOpens;
    PonyForm pony = PonyForm::Stations;
    std::vector<InnerWalk> innerWalks;
    // Set: the landscape has a fog layer and the stations' layer stays.
    bool fogLayer = false;
    // Set: four stations; the pony walks on after the fourth as after the others, each arrival
    // asks for help in its idle step, and the end comes at the fourth arrival.
    bool fourArrivals = false;
    // Plain channels that switch the voice source off.
    std::vector<Registration<>*> stopSoundOn;
};

using PonyQuestProfilePtr = std::shared_ptr<const PonyQuestProfile>;

// The task voices of the quests whose stations ask by the four help channels: drag up, drag down
// pink, click, drag down orange.
template <class E>
std::vector<VoiceEntry> HelpChannelVoicesOf()
{
    return {{VoiceClip::Task11, &E::OnHelpDragUp},
            {VoiceClip::Task21, &E::OnHelpDragDownPink},
            {VoiceClip::Task31, &E::OnHelpClick},
            {VoiceClip::Task32, &E::OnHelpDragDownOrange}};
}

// The kit's channels bound to those a module's `Events` declares by the same name; a channel the
// module does not declare stays null.
#define VELMORA_QUEST_BIND(name)                                                                                    \
    if constexpr (requires { { &E::name } -> std::convertible_to<Registration<>*>; }) c.name = &E::name;
template <class E>
PonyChannels ChannelsOf()
{
    PonyChannels c;
    VELMORA_QUEST_BIND(OnGameStart)
    VELMORA_QUEST_BIND(OnScrollMove)
    VELMORA_QUEST_BIND(OnQuestFirstStart)
    VELMORA_QUEST_BIND(OnQuestFirstFinish)
    VELMORA_QUEST_BIND(OnQuestSecondStart)
    VELMORA_QUEST_BIND(OnQuestSecondFinish)
    VELMORA_QUEST_BIND(OnQuestThirdStart)
    VELMORA_QUEST_BIND(OnQuestThirdFinish)
    VELMORA_QUEST_BIND(OnQuestFourthStart)
    VELMORA_QUEST_BIND(OnQuestFourthFinish)
    VELMORA_QUEST_BIND(OnFlyBee)
    VELMORA_QUEST_BIND(OnHelpDragUp)
    VELMORA_QUEST_BIND(OnHelpDragDownPink)
    VELMORA_QUEST_BIND(OnHelpDragDownOrange)
    VELMORA_QUEST_BIND(OnHelpClick)
    VELMORA_QUEST_BIND(OnHelpRepitClick)
    VELMORA_QUEST_BIND(OnHelpReset)
    VELMORA_QUEST_BIND(OnHelpStart)
    VELMORA_QUEST_BIND(OnHelpStop)
    VELMORA_QUEST_BIND(OnTaskFirst)
    VELMORA_QUEST_BIND(OnTaskSecond)
    VELMORA_QUEST_BIND(OnTaskThird)
    VELMORA_QUEST_BIND(OnTaskThirdTwo)
    VELMORA_QUEST_BIND(OnTaskFinish)
    VELMORA_QUEST_BIND(OnPonySleep)
    VELMORA_QUEST_BIND(OnRepitButton)
    VELMORA_QUEST_BIND(OnHole_2_Quest_2_Start)
    VELMORA_QUEST_BIND(OnPonyStay22)
    VELMORA_QUEST_BIND(OnPonyStay33)
    return c;
}
#undef VELMORA_QUEST_BIND

// A profile on `E`'s channels whose stations ask by the four help channels, for the module to
// give its hints and forms.
template <class E>
std::shared_ptr<PonyQuestProfile> HelpChannelProfileOf()
{
    auto p = std::make_shared<PonyQuestProfile>();
    p->channels = ChannelsOf<E>();
    p->voices = HelpChannelVoicesOf<E>();
    return p;
}

} // namespace GameContents::Quests
