#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

#include <functional>

namespace GameContents::CountingKit {

// The idle timer of a hint hand: armed with a target and a callback, it counts 8 s of game
// time down and then makes one hand from its template; the callback comes when that hand has
// finished its gesture.
class HintTimer : public engine::Behaviour {
public:
    static constexpr float kIdleSeconds = 8.0f;

    engine::Ref<engine::SceneObject> hintBlueprints;
    engine::Vector3 from;
    // When set, the hand is made as a child of this object, in the template's own local
    // placement, so it rides along with a moving object; `from` is then not used.
    engine::Ref<engine::SceneObject> fromObject;
    std::function<void()> eventHint;
    float timeRemaining = kIdleSeconds;
    bool timerIsRunning = false;
    // The repeating form (the cards' and the spelling games' hands): when the countdown runs out
    // the hand shows and the countdown starts again from 8 s, until it is stopped.
    bool repeat = false;
    // When set, the hand shows where this transform stands at that moment (not riding on it).
    engine::Ref<engine::Transform> tapTransform;
    // The association games' form: the live hand is kept here, a new hand replaces it, and
    // StopHintAndHand removes it.
    bool keepsLiveHand = false;
    engine::Ref<engine::SceneObject> hintObject;
    // Cleared by every start; the dress-up form carries it, nothing reads it.
    bool exitCotask = false;
    // The dress-up form's reset only sets the countdown back; the others also run it again.
    bool resetRestarts = true;
    // Where the hand's gesture ends.
    engine::Vector3 to;
    // When set, `to` is read from this transform when the hand is made (as `from` is from
    // `tapTransform`); a transform gone by then leaves the point it had when armed.
    engine::Ref<engine::Transform> toTransform;
    // The sled's form: the controller's object goes to the last place among its siblings before
    // a hand is made, so the hand is drawn above everything beside it.
    bool toLastSibling = false;

    template <class V>
    void Fields(V& v)
    {
        v("hintBlueprints", hintBlueprints)("timeRemaining", timeRemaining)("timerIsRunning", timerIsRunning)(
            "repeat", repeat)("exitCotask", exitCotask)("toLastSibling", toLastSibling);
    }

    // Stops the countdown; a hand already shown finishes and still calls back.
    void StopHint() { timerIsRunning = false; }
    void ResetTimer() { timeRemaining = kIdleSeconds; }
    // Removes the live hand (without its callback), stops the countdown and sets it back to 8 s.
    void StopHintAndHand();
    // The countdown from 8 s again, running (unless the form only resets it), with the target
    // and callback it has.
    void ResetHint()
    {
        timeRemaining = kIdleSeconds;
        if (resetRestarts) timerIsRunning = true;
    }
    // The countdown from 8 s again, running, with the points and callback last given.
    void ContinueHint()
    {
        timeRemaining = kIdleSeconds;
        timerIsRunning = true;
    }
    // Sets the countdown back to 8 s without starting or stopping it.
    void RestartHint() { ResetTimer(); }
    // Armed on a transform whose position is read when the hand shows.
    void StartHintTap(engine::Transform* target, std::function<void()> callback);

protected:
    void Arm(engine::Vector3 start, std::function<void()> callback);
    void Update() override;
    // Makes the hand at `from` and starts its gesture; null (with a log line) without a template.
    engine::SceneObject* InstantiateHand();
    virtual void StartGesture(engine::SceneObject& hand) = 0;
    // The hand made when the countdown runs out; a form may place it its own way.
    virtual engine::SceneObject* MakeHand() { return InstantiateHand(); }
};

// The tapping form (`HintController` in the tap-to-count and jungle modules).
class HintTapController : public HintTimer {
public:
    // How many times the hand taps before it fades (the drawing books' hand: 2); 0 leaves it to
    // the hand's own `taps`.
    int taps = 0;

    void StartHint(engine::Vector3 at, std::function<void()> callback) { Arm(at, std::move(callback)); }
    using HintTimer::StartHintTap;
    // Armed on a point, kept as both ends (the fences' and stones' form).
    void StartHintTap(engine::Vector3 point, std::function<void()> callback)
    {
        Arm(point, std::move(callback));
        tapTransform = nullptr;
        to = point;
    }
    // Armed with two points: the hand stays at the first (the spelling game passes the same
    // point twice); the second is kept.
    void StartHint(engine::Vector3 start, engine::Vector3 end, std::function<void()> callback)
    {
        Arm(start, std::move(callback));
        to = end;
    }
    // The object form: the hand appears on `object` and follows it.
    void StartHint(engine::SceneObject* object, std::function<void()> callback);

protected:
    void StartGesture(engine::SceneObject& hand) override;
};

// When the cooking form reads its two points: when it is armed; when the hand shows; or when
// the hand shows, after the layout has been brought up to date (the hand is then attached under
// the controller in its template's local placement before it is put on the first point).
enum class HintPointsRead { AtStart, AtShow, AfterLayoutRefresh };

// The dragging form; with `from` equal to `to` it taps in place with a 1 s pause.
class HintDragController : public HintTimer {
public:
    HintPointsRead pointsRead = HintPointsRead::AtStart;
    // The cooking games' form: the hand goes from `pointA` to `pointB`, both set in the scene.
    engine::Ref<engine::Transform> pointA;
    engine::Ref<engine::Transform> pointB;

    template <class V>
    void Fields(V& v)
    {
        HintTimer::Fields(v);
        v("pointA", pointA)("pointB", pointB)("pointsRead", pointsRead);
    }

    // The sorting game's form: the owner gives both points when the hand is to show; without
    // them (false) no hand is made and no callback follows.
    std::function<bool(engine::Vector3& start, engine::Vector3& end)> pointsSource;
    // Armed with the callback only; the points come from `pointsSource` when the hand shows.
    void StartHintFromSource(std::function<void()> callback);

    // Games set the countdown directly (the cooking form).
    void SetTimer(float seconds) { timeRemaining = seconds; }

    void StartHint(engine::Vector3 start, engine::Vector3 end, std::function<void()> callback)
    {
        to = end;
        _readPointsAtShow = false;
        _pointsFromSource = false;
        Arm(start, std::move(callback));
    }
    // Armed on two transforms whose positions are read when the hand is made (the sled's form);
    // null ones leave the origin.
    void StartHint(engine::Transform* start, engine::Transform* end, std::function<void()> callback);
    // Armed on the two points: read now (a point that moves later does not move the hand), or,
    // in the later forms, read again when the hand shows. Without both points it says so and is
    // not armed.
    void StartHint(std::function<void()> eventHint);

protected:
    void StartGesture(engine::SceneObject& hand) override;
    engine::SceneObject* MakeHand() override;

private:
    // Set while armed by StartHint(eventHint) in a form that reads its points at show.
    bool _readPointsAtShow = false;
    bool _pointsFromSource = false;
};

} // namespace GameContents::CountingKit
