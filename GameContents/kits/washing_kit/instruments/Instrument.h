#pragma once
#include "GameContents/kits/washing_kit/core/WashingSound.h"

#include "GameContents/kits/lesson_template/drag/ShapeMover.h"

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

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

    // What a held tool's press and release drive besides its mover: its animator ("use" and
    // "release"), its affect zone and its looped use sound. Without `marksUse` holding it does
    // not count as an instrument in use.
    struct Held {
        engine::Animator* animator = nullptr;
        engine::SceneObject* zone = nullptr;
        WaitableSoundType sound = WaitableSoundType::BrushUse;
        bool marksUse = true;
    };
    // How a release lets the hint timer run again: asked of the washed object, or (past the
    // stage's lock) at once once the stage's task voice has ended.
    enum class ReleaseHint { Ask, OnceVoiced };
    // A press of a usable tool: the "use" trigger, the mover on, the zone on, `clip` looped as
    // the use sound, the hint timer reset and paused (`resetHint` off: only paused), in use.
    void Press(const Held& held, const engine::AudioClipPtr& clip, bool resetHint = true);
    // Its release: the "release" trigger, the mover off, the zone off, the use sound paused, the
    // hint timer let run, no longer in use.
    void Release(const Held& held, ReleaseHint hint = ReleaseHint::Ask);
};

// A tool shown by one picture: it comes in with the appearance sound, fading its picture in, and
// leaves fading it out, its use sound stopped.
class PictureTool : public Instrument {
public:
    engine::Ref<engine::Image> _myImage;
    float _fadeTime = 0.3f;

    void Appear(std::function<void()> finishCallback);
    void Fade(std::function<void()> finishCallback);

protected:
    explicit PictureTool(WaitableSoundType useSound) : _useSound(useSound) {}

private:
    WaitableSoundType _useSound;
};

} // namespace GameContents::WashingKit
