#pragma once
#include "GameContents/kits/quests/Registration.h"

#include <type_traits>
#include <vector>

namespace engine {
class Transform;
}

namespace GameContents::Quests {

// The scroll and the stations' start and finish channels every pony quest has, whatever else its
// `Events` holds; the fourth station's finish is the hole quests' own.
template <class Module>
struct StationChannels {
    static inline Registration<> OnScrollMove;
    static inline Registration<> OnQuestFirstStart;
    static inline Registration<> OnQuestFirstFinish;
    static inline Registration<> OnQuestSecondStart;
    static inline Registration<> OnQuestSecondFinish;
    static inline Registration<> OnQuestThirdStart;
    static inline Registration<> OnQuestThirdFinish;
    static inline Registration<> OnQuestFourthStart;
};

// The 33 channels of the pony quests (the eight station ones from the base), in declaration order;
// the two hole channels carry the hole that took the drop, or nothing in the taps quest's form
// (`HoleDone` = Registration<>). Each module derives its own `Events` from it, so each has channels
// of its own.
template <class Module, class HoleDone = Registration<engine::Transform*>>
struct HoleChannels : StationChannels<Module> {
    using Stations = StationChannels<Module>;
    static inline Registration<> OnGameStart;
    static inline Registration<> OnGameOver;
    static inline Registration<> OnQuestFourthFinish;
    static inline Registration<> OnFlyBee;
    static inline Registration<> OnClickBee;
    static inline Registration<> OnHelpDragUp;
    static inline Registration<> OnHelpDragDownPink;
    static inline Registration<> OnHelpDragDownOrange;
    static inline Registration<> OnHelpClick;
    static inline Registration<> OnHelpReset;
    static inline Registration<> OnHelpStart;
    static inline Registration<> OnHelpStop;
    static inline Registration<> OnHoleTrack;
    static inline HoleDone OnHoleFirstDone;
    static inline HoleDone OnHoleSecondDone;
    static inline Registration<> OnTaskFirst;
    static inline Registration<> OnTaskSecond;
    static inline Registration<> OnTaskThird;
    static inline Registration<> OnTaskThirdTwo;
    static inline Registration<> OnTaskFinish;
    static inline Registration<> OnTaskTwo;
    static inline Registration<> OnTaskBee;
    static inline Registration<> OnOrange;
    static inline Registration<> OnPonySleep;
    static inline Registration<> OnRepitButton;

    // Every channel without an argument, in declaration order.
    static std::vector<Registration<>*> Plain()
    {
        std::vector<Registration<>*> plain{&OnGameStart, &OnGameOver, &Stations::OnScrollMove,
                                           &Stations::OnQuestFirstStart, &Stations::OnQuestFirstFinish,
                                           &Stations::OnQuestSecondStart, &Stations::OnQuestSecondFinish,
                                           &Stations::OnQuestThirdStart, &Stations::OnQuestThirdFinish,
                                           &Stations::OnQuestFourthStart, &OnQuestFourthFinish, &OnFlyBee,
                                           &OnClickBee, &OnHelpDragUp, &OnHelpDragDownPink, &OnHelpDragDownOrange,
                                           &OnHelpClick, &OnHelpReset, &OnHelpStart, &OnHelpStop, &OnHoleTrack};
        if constexpr (std::is_same_v<HoleDone, Registration<>>) {
            plain.push_back(&OnHoleFirstDone);
            plain.push_back(&OnHoleSecondDone);
        }
        for (auto* channel : {&OnTaskFirst, &OnTaskSecond, &OnTaskThird, &OnTaskThirdTwo, &OnTaskFinish, &OnTaskTwo,
                              &OnTaskBee, &OnOrange, &OnPonySleep, &OnRepitButton})
            plain.push_back(channel);
        return plain;
    }
};

} // namespace GameContents::Quests
