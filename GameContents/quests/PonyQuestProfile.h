#pragma once
#include "GameContents/quests/Registration.h"

#include "engine/core/Vector.h"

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
};

// The game controller's clips, by the field that holds them.
enum class VoiceClip { Into, Task11, Task21, Task31, Task32, End };

// One task voice the repeat press can replay: its clip, and the hint raised after its length
// (through the operation "Help<n>", n its place in the table counted from 1).
struct VoiceEntry {
    VoiceClip clip;
    Registration<>* hint;
};

// One hint of the finger: the channel that starts it, where the finger shows (world units), the
// task whose end cancels it (1 to 4), and whether it taps or drags downwards.
enum class FingerAnimation { Tap, Down };
struct HintEntry {
    Registration<>* channel;
    engine::Vector3 position;
    int task;
    FingerAnimation animation;
};

// What a pony-quest module gives the kit it registers.
struct PonyQuestProfile {
    PonyChannels channels;
    std::vector<VoiceEntry> voices;
    std::vector<HintEntry> hints;
    // Where the repeat-click hint taps.
    engine::Vector3 repitFingerPosition{-0.3f, 0.3f, 0};
};

using PonyQuestProfilePtr = std::shared_ptr<const PonyQuestProfile>;

} // namespace GameContents::Quests
