#pragma once
#include "GameContents/games/counting/TaskelCompany_counting_97ac2683/TapCountController.h"

#include "engine/core/Vector.h"
#include "engine/ui/EventSystemHandlers.h"

namespace GameContents::TaskelCompany_counting_97ac2683 {

class Baloon;

// The balloon scene on the tap-to-count design: two balloons wait, a tap on one or a pump of
// the lever counts one, which rises and is replaced where it stood; the hint points at the pump.
class BaloonController : public TapCountController {
public:
    std::vector<engine::Ref<Baloon>> allBalloonObjects;
    engine::Ref<engine::SceneObject> pumper;
    Objects activeBalloons;

    template <class V>
    void Fields(V& v)
    {
        v("progress", progress)("hintController", hintController)("baloonObjects", objects)(
            "allBalloonObjects", allBalloonObjects)("isGameEnded", isGameEnded)("soundController", soundController)(
            "megaPhoneController", megaPhoneController)("numberImages", numberImages)("pumper", pumper);
    }

    bool IsClickable() const { return isClickable; }
    void SetIsClickable(bool value) { isClickable = value; }
    const Objects& ActiveBalloons() const { return activeBalloons; }

    void MakeInteractable() override;
    void InitHelper() override;
    void EnableObject(engine::Vector3 position);

protected:
    void Awake() override;
    void Start() override;
};

// A balloon, the second child of its holder.
class Baloon : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Vector3 pos;
    engine::Ref<BaloonController> baloonController;
    engine::Ref<CountingKit::HintTapController> hintController;
    engine::Ref<engine::Transform> levelArm;
    engine::Ref<CountingKit::SoundController> soundController;
    bool isInteractable = false;

    template <class V>
    void Fields(V& v)
    {
        v("baloonController", baloonController)("hintController", hintController)("levelArm", levelArm)(
            "soundController", soundController)("isInteractable", isInteractable);
    }

    void MakeInteractable() { isInteractable = true; }
    // Counts this balloon (its own release or the pump).
    void Up();

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override { Up(); }

protected:
    void Start() override;

private:
    void Rise(engine::Transform* holder);
};

// The pump's lever: a release counts one of the waiting balloons.
class Pumper : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Vector3 posLeft, posRight;
    engine::Ref<BaloonController> baloonController;
    engine::Ref<CountingKit::HintTapController> hintController;
    engine::Ref<CountingKit::SoundController> soundController;
    bool isInteractable = true;

    template <class V>
    void Fields(V& v)
    {
        v("posLeft", posLeft)("posRight", posRight)("baloonController", baloonController)(
            "hintController", hintController)("soundController", soundController)("isInteractable", isInteractable);
    }

    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    engine::Routine RemoveFromActive(engine::Ref<engine::SceneObject> holder);
    engine::Routine TurnOnScript();
};

// The balloon of a holder (its child 1), or null.
Baloon* BalloonOf(engine::SceneObject* holder);

} // namespace GameContents::TaskelCompany_counting_97ac2683
