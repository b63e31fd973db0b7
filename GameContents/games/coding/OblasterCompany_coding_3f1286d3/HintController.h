#pragma once
#include "GameContents/kits/game_controller_base/IdleHint.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <functional>
#include <utility>

namespace GameContents::OblasterCompany_coding_3f1286d3 {

// The coding games' idle hand: after 8 s without a touch on a piece it asks the game what to
// show, then taps a piece and carries it to its slot, or taps one object three times. It stays
// stopped until a game starts its timer.
class HintController : public engine::Behaviour, public GameControllerKit::IIdleHint {
public:
    static constexpr float SHOW_HINT_AFTER_TIMER = 8.0f;
    static constexpr int TAP_HINT_ANIM_COUNT = 3;
    using TransformPair = std::pair<engine::Transform*, engine::Transform*>;

    engine::Ref<engine::SkeletonGraphic> handAnim;
    // Each game adds its chooser once its first task voice has played; the chooser starts the
    // hand itself (or stops the timer).
    std::function<TransformPair()> OnDragHintShouldBeShown;
    std::function<engine::Transform*()> OnTapHintShouldBeShown;
    int animLoopCounter = 0;
    float timer = 0;
    bool isHintActive = false;
    bool isStopped = false;

    template <class V>
    void Fields(V& v)
    {
        v("handAnim", handAnim);
    }

    static HintController* shared();

    void ResetTimer() override;
    void StopTimer();
    void StartTimer();
    void StopAnimating();
    void ShowDragHint(engine::Transform* tr1, engine::Transform* tr2);
    void ShowTapHint(engine::Transform* tr);
    engine::Routine ShowDragHintCotask(engine::Ref<engine::Transform> tr1, engine::Ref<engine::Transform> tr2);
    engine::Routine ShowTapHintCotask(engine::Ref<engine::Transform> tr);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::SceneObject* Hand() const;
    void ShowHand(bool shown);
    // Plays "tap" once on track 0; its length in seconds (0 without a hand or the animation).
    float PlayTap();
};

} // namespace GameContents::OblasterCompany_coding_3f1286d3
