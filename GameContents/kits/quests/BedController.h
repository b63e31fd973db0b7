#pragma once
#include "GameContents/kits/quests/PonyQuestProfile.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace GameContents::Quests {

// The bed: its sound when the pony lies down, a second later its jump, and a second after that
// the game's finish.
class BedController : public engine::Behaviour {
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

protected:
    void OnEnable() override { Listen(_profile->channels.OnPonySleep, this, &BedController::Jump, true); }
    void OnDisable() override { Listen(_profile->channels.OnPonySleep, this, &BedController::Jump, false); }
    void OnDestroy() override { Listen(_profile->channels.OnPonySleep, this, &BedController::Jump, false); }

private:
    PonyQuestProfilePtr _profile;
};

} // namespace GameContents::Quests
