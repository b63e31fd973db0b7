/*
 * A pressable bee driven by quest channels: the third-start channel makes its canvas group take
 * rays, and a press shuts the group again, turns the bee and plays its sound before OnFlyBee is
 * raised.
 */
#pragma once
#include "GameContents/quests/PonyQuestProfile.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::Quests {

// A bee that takes presses once the third station opens; pressed, it turns away and the bee
// channel is raised.
class BeeController : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    explicit BeeController(PonyQuestProfilePtr profile) : _profile(std::move(profile)) {}

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::AudioClipPtr outBee;

    template <class V>
    void Fields(V& v)
    {
        v("audioSource", audioSource)("canvasGroup", canvasGroup)("outBee", outBee);
    }

    void ClickBee();
    void OutBee();
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override { Wire(true); }
    void OnDisable() override { Wire(false); }
    void OnDestroy() override { Wire(false); }

private:
    // OnDisable and OnDestroy can both unsubscribe the same bee, so Listen must accept removing a
    // listener that is already gone.
    void Wire(bool on) { Listen(_profile->channels.OnQuestThirdStart, this, &BeeController::ClickBee, on); }

    // Shared ownership keeps the channel table readable up to the last Wire call in OnDestroy.
    PonyQuestProfilePtr _profile;
};

} // namespace GameContents::Quests
