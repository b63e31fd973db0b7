#pragma once
#include "GameContents/kits/lantorix_kit/Pool.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/EventSystemHandlers.h"

#include <memory>
#include <string>
#include <vector>

namespace GameContents::LantorixManagement_tap_27e092f6 {

// Marks the backgrounds: they do not stop a firework under the finger.
class BackgroundTarget : public engine::Behaviour {};

// The fireworks toy: bursts of its own in the middle of the screen, and bursts under the finger
// that touches or drags; 3 s after the child's last one the show of its own starts again.
class FireworkAnimationHandler : public engine::Behaviour,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerMoveHandler {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<engine::SkeletonGraphic>> skeletons;
    std::vector<engine::Color> colors;
    std::vector<engine::AudioClipPtr> audioClips;
    std::string animation = "animation";
    std::unique_ptr<LantorixKit::Pool<engine::SkeletonGraphic>> pool;
    engine::RoutineHandle cotask;
    bool isAutoSalute = false;
    float tiemr = 0;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("skeletons", skeletons)("colors", colors)("audioClips", audioClips)(
            "animation", animation);
    }

    // One burst at a screen position, unless an element of the interface lies there.
    void PlayAnimation(engine::Vector3 position);
    engine::Routine Salute();
    void PlaySalute(engine::PointerEventData& eventData);
    engine::Vector3 RandomPositionInScreen() const;
    bool IsUI(engine::Vector3 position) const;
    void PlayAudio();
    int Bursts() const { return _bursts; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerMove(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    void StartShow();
    int _bursts = 0;
};

} // namespace GameContents::LantorixManagement_tap_27e092f6
