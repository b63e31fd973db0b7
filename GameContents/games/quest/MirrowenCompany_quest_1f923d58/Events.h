#pragma once
#include "GameContents/kits/quests/HoleChannels.h"

#include <vector>

namespace GameContents::MirrowenCompany_quest_1f923d58 {

using Quests::Registration;

// The module's channels, kept for the app's life, across scenes: the pony quests' channels with
// holes that report nothing, and the brick and the help's repeat of its own.
struct Events : Quests::HoleChannels<Events, Registration<>> {
    static inline Registration<> OnBrickFree;
    static inline Registration<> OnHelpRepitClick;

    // Every channel.
    static std::vector<Registration<>*> All()
    {
        auto all = Plain();
        all.push_back(&OnBrickFree);
        all.push_back(&OnHelpRepitClick);
        return all;
    }
};

} // namespace GameContents::MirrowenCompany_quest_1f923d58
