#pragma once
#include "GameContents/kits/quests/PonyQuestProfile.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace GameContents::Quests {

// The bed: its sound when the pony lies down, a second later its jump, and a second after that
// the game's finish.
class BedController : public WiredPiece {
public:
    explicit BedController(PonyQuestProfilePtr profile);

    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string bedAnimation;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr bedSound, bedJump;

    template <class V>
    void Fields(V& v)
    {
        v("rigVisual", rigVisual)("bedAnimation", bedAnimation)("audioSource", audioSource)("bedSound", bedSound)(
            "bedJump", bedJump);
    }

    void Jump();
    void Sleep();
    void FinishGame();

private:
    void Wire(bool on) override { Listen(_profile->channels.OnPonySleep, this, &BedController::Jump, on); }
    PonyQuestProfilePtr _profile;
};

} // namespace GameContents::Quests
