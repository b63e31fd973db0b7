#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameContents::PresentedLessonKit {

// The directions lessons' sound effects, each a one-shot on one source so that they overlap.
// The first player of a scene is `Instance`; a second one removes itself.
class DirectionSfxPlayer : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr changeEmotionAudio, getAudio, nailAudio, putAudio, wrongAudio, gnomUpAudio, boyAudio,
        liftUpAudio, liftDownAudio, rollingAudio, eatingAudio;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("changeEmotionAudio", changeEmotionAudio)("getAudio", getAudio)(
            "nailAudio", nailAudio)("putAudio", putAudio)("wrongAudio", wrongAudio)("gnomUpAudio", gnomUpAudio)(
            "boyAudio", boyAudio)("liftUpAudio", liftUpAudio)("liftDownAudio", liftDownAudio)(
            "rollingAudio", rollingAudio)("eatingAudio", eatingAudio);
    }

    // The current player; null when none is alive.
    static DirectionSfxPlayer* Instance();

    void Flip() { PlayAudio(changeEmotionAudio); }
    void Tap() { PlayAudio(getAudio); }
    void Nail() { PlayAudio(nailAudio); }
    void Put() { PlayAudio(putAudio); }
    void Wrong() { PlayAudio(wrongAudio); }
    void GnomUp() { PlayAudio(gnomUpAudio); }
    void Boy() { PlayAudio(boyAudio); }
    void LiftUp() { PlayAudio(liftUpAudio); }
    void LiftDown() { PlayAudio(liftDownAudio); }
    void Rolling() { PlayAudio(rollingAudio); }
    void Eating() { PlayAudio(eatingAudio); }
    void PlayAudio(const engine::AudioClipPtr& audioClip);

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Plays a sound through the current player, when there is one.
template <class F>
void Sfx(F play)
{
    if (auto* player = DirectionSfxPlayer::Instance()) (player->*play)();
}

} // namespace GameContents::PresentedLessonKit
