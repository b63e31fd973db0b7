#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/quests/PonyQuestProfile.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/core/Behaviour.h"

namespace GameContents::Quests {

// The relay between the shell's repeat press and the bus, and the repeat button's hide at each
// quest finish and show at each quest start.
class Megafon : public WiredPiece {
public:
    explicit Megafon(PonyQuestProfilePtr profile) : _profile(std::move(profile)) {}


    void Click();
    void Hide();
    void Open();
    void Hide1(engine::Transform*) { Hide(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Wire(bool on) override;

    PonyQuestProfilePtr _profile;
    CountingKit::RepeatSubscription _repeat{this, &Megafon::Click};
};

} // namespace GameContents::Quests
