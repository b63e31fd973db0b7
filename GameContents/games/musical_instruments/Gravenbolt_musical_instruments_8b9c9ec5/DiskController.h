#pragma once
#include "GameContents/kits/board_game_kit/IdleTapHint.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystemHandlers.h"

#include <vector>

namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5 {

// The turning disk: a press plays the clip of the sector under the finger while the disk
// rocks for the clip's length; a press while it rocks is ignored.
class DiskController : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    static constexpr float TURN_SPEED = -10; // degrees a second: clockwise on screen
    static constexpr float ROCK_ANGLE = 12;
    static constexpr float ROCK_DURATION = 0.13f;

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Transform> diskTransform;
    std::vector<engine::AudioClipPtr> sounds;
    engine::Ref<BoardGameKit::IdleTapHint> hintController;
    bool isTouching = false;
    engine::Ref<engine::AudioSource> audioSource;

    template <class V>
    void Fields(V& v)
    {
        v("camera", camera)("diskTransform", diskTransform)("sounds", sounds)("hintController", hintController);
    }

    // The sector a world point falls in, counter-clockwise from the left of the disk's centre;
    // always one of the n clips (a point at 360 degrees, or n not dividing 360, would give n or
    // more).
    static int SectorOf(engine::Vector2 centre, engine::Vector2 point, int n);

    void OnPointerDown(engine::PointerEventData& eventData) override;

    ~DiskController() override;

protected:
    void Start() override;
    void Update() override;

private:
    void StopRocking();
    engine::Tween _rocking;
    engine::Tween _timer;
};

} // namespace GameContents::Gravenbolt_musical_instruments_8b9c9ec5
