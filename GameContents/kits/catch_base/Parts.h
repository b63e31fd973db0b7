#pragma once
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/anim/UIParticle.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace GameContents::CountingKit {
class HintTap;
}

namespace GameContents::CatchBase {

struct ItemData;

// A fill bar: the filler's fill amount is value ÷ Max (the image keeps it within 0…1, so a
// negative Max shows an empty bar, and Max 0 too).
class Progress : public engine::Behaviour {
public:
    engine::Ref<engine::Image> filler;
    float Max = 25;
    bool IsEndless = false;

    template <class V>
    void Fields(V& v)
    {
        v("filler", filler)("Max", Max)("IsEndless", IsEndless);
    }

    float Value() const { return _value; }
    void SetValue(float value);

private:
    float _value = 0;
};

// A one-second burst tinted in a catch item's colour; it goes by itself.
class ParticleController : public engine::Behaviour {
public:
    engine::Ref<engine::UIParticle> particleSystem;

    template <class V>
    void Fields(V& v)
    {
        v("particleSystem", particleSystem);
    }

    void Init(const ItemData& itemData);
};

// Drives a skeleton drawn by the interface by the names of its animations.
class RigboneProvider : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> rigVisual;
    std::vector<std::string> animations;

    template <class V>
    void Fields(V& v)
    {
        v("rigVisual", rigVisual)("animations", animations);
    }

    engine::SkeletonGraphic* Graphic() const { return rigVisual.Get(); }
    void SetAttachment(const std::string& slotName, const std::string& name);
    // Null when the list names no such animation (the match is exact) or the skeleton lacks it.
    engine::TrackEntry* StartAnimation(const std::string& key, bool loop);
    // Completes once the animation has completed (a looping one at the end of its first loop);
    // at once, with a log line, when there is nothing to wait for.
    engine::Task<> WaitAnimation(const std::string& key, bool loop);
};

// Makes a hint hand from its template for each call; hands do not replace one another, but the
// controller remembers the latest, which StopHint takes off the screen.
class HintController : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> hintObject;
    engine::Ref<engine::SceneObject> hintBlueprints;
    // The moving hand releases once its move is over rather than while it moves.
    bool releaseAfterMove = false;
    // SetTarget and each hand that comes up write the target's two objects to the log.
    bool logsTargets = true;
    // EnableHint first takes away a hand that is on the screen.
    bool enableRemovesHand = false;

    template <class V>
    void Fields(V& v)
    {
        v("hintBlueprints", hintBlueprints);
    }

    // Taps on `from` and follows it.
    void StartHint(engine::Transform* from, std::function<void()> eventHint);
    // Taps on the spot.
    void StartHint(engine::Vector3 from, std::function<void()> eventHint);
    void MoveHint(engine::Vector3 from, engine::Vector3 to, std::function<void()> eventHint);
    // Destroys the latest hand if it is still there.
    void StopHint();

    // The repeating idle wait: after `time` ms without a cancel the hand moves from the
    // target's first node to its second, and again `time` ms after each hand has faded.
    int time = 8000;
    struct Target {
        engine::Ref<engine::Transform> from, to;
        std::function<void()> callback;
    };
    // Cancels the running wait and starts a new one (ResetTime: the same); with
    // `enableRemovesHand`, a hand on the screen goes first.
    void EnableHint();
    void ResetTime() { EnableHint(); }
    // Cancels the running wait; a hand on the screen plays to its end.
    void DisableHint();
    void SetTarget(engine::Transform* from, engine::Transform* to, std::function<void()> callback);
    bool Waiting() const { return _waiting; }
    // A new hand at `startPosition`, not kept by the controller.
    CountingKit::HintTap* GetHint(engine::Vector3 startPosition);
    // A hand that taps on `from`, moves to `to` and releases there.
    void MoveHint(engine::Transform* from, engine::Transform* to, std::function<void()> callback);

protected:
    void OnDisable() override { DisableHint(); }

private:
    engine::SceneObject* MakeHand(engine::Vector3 at);
    engine::Routine HintRoutine(int generation);
    Target _target;
    int _generation = 0;
    bool _waiting = false;
};

} // namespace GameContents::CatchBase
