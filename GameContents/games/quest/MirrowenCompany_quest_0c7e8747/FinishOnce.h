#pragma once
#include "protocol/GameEventManager.h"

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

// The game's finish, told at most once however often a late timer asks for it.
class FinishOnce {
public:
    void operator()()
    {
        if (_told) return;
        _told = true;
        GameEventManager::TriggerFinish();
    }

private:
    bool _told = false;
};

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
