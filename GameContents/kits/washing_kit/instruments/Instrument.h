#pragma once
#include "GameContents/kits/washing_kit/core/WashingSound.h"

#include "GameContents/kits/lesson_template/drag/ShapeMover.h"

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

#include <functional>
#include <string>

namespace GameContents::WashingKit {

class WashedObject;

// What the washing instruments share: the drag mover that makes the held instrument follow the
// finger, the gate that refuses presses until it is fully in, and the washed object's flags.
class Instrument : public engine::Behaviour {
public:
    engine::Ref<LessonTemplate::ShapeMover> _shapeMover;
    bool _usable = true;

    bool Usable() const { return _usable; }

protected:
    static WashedObject* Washed();
    static void SetInUse(bool inUse);
    static void AskHintTimerUnpause();
    void AllowMovement(bool allow);
    static void SetTrigger(const engine::Ref<engine::Animator>& animator, const std::string& trigger);
    // Sets a graphic's alpha to `from`, fades it to `to` over `time`, then calls `done`.
    static void FadeGraphic(engine::Graphic* graphic, float from, float to, float time, std::function<void()> done);
    // Fades a graphic from its own alpha.
    static void FadeGraphicTo(engine::Graphic* graphic, float to, float time, std::function<void()> done);
    // The common coming in: `sound`, the object on, the graphic faded in; usable at the end.
    void AppearByGraphic(engine::Graphic* graphic, const engine::AudioClipPtr& sound, float time,
                         std::function<void()> finishCallback);
    // The common leaving: no longer in use or usable, the use sound stopped, the graphic faded
    // out and the object off. `callbackFirst`: the callback comes before the object goes off.
    void FadeByGraphic(engine::Graphic* graphic, WaitableSoundType useSound, float time,
                       std::function<void()> finishCallback, bool callbackFirst = false);
};

} // namespace GameContents::WashingKit
