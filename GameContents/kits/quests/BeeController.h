#pragma once
#include "GameContents/kits/quests/PonyQuestProfile.h"
#include "GameContents/kits/quests/StationParts.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::Quests {

// The bee that stands in a station's way (scene documents name it "BeeController"; the lantorix
// kit's bee is another design, the child's flower catcher): it takes presses once the third
// station opens; pressed, it turns away and the bee channel is raised: at the press, or
// (guarded) once, when it has turned. The bee that flies to its place goes out as the finger
// comes down; the others on a click.
class ObstacleBeeController : public WiredPiece, public engine::IPointerClickHandler, public engine::IPointerDownHandler {
public:
    explicit ObstacleBeeController(PonyQuestProfilePtr profile) : _profile(std::move(profile)) {}

    // The flying bee: the pause before it shows, and its flight in.
    static constexpr float kShowPause = 0.1f;
    static constexpr float kTwoTouchesPause = 0.3f;
    static constexpr float kFlyIn = 2.0f;
    // Where the first of two touches sends it, and how long it takes.
    static constexpr float kAsideX = 4.7f;
    static constexpr float kAsideTime = 1.0f;

    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::string idleAnimation, inAnimation, outAnimation;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::AudioClipPtr outBee;
    bool click = false;
    bool tap = false;

    template <class V>
    void Fields(V& v)
    {
        v("rigVisual", rigVisual)("idleAnimation", idleAnimation)("inAnimation", inAnimation)(
            "outAnimation", outAnimation)("audioSource", audioSource)("canvasGroup", canvasGroup)("outBee", outBee);
    }

    void ClickBee();
    void OutBee();
    void NextQuest();
    void StartBee();
    void MoveBee();
    void Ready(engine::Transform*);
    void ReadyBee() { Ready(nullptr); }
    // The four stations' flight to the bee's place.
    void FlyToPlace();
    static constexpr float kPlaceX = -1.5f, kPlaceY = -1.8f;
    bool Arrived() const { return _arrived; }
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Wire(bool on) override;
    engine::Routine InBee();
    bool _arrived = false;

    PonyQuestProfilePtr _profile;
};

} // namespace GameContents::Quests
