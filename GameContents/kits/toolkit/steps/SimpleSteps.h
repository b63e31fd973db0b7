#pragma once
#include "GameContents/kits/toolkit/runner/GameLogicElementBase.h"
#include "GameContents/kits/toolkit/tween/TweeningElement.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIEvent.h"

#include <vector>

namespace GameContents::Toolkit {

// Waits `delayTime` milliseconds.
class DelayElement : public GameLogicElementBase {
public:
    int delayTime = 0;
    template <class V>
    void Fields(V& v)
    {
        v("delayTime", delayTime);
    }
    engine::Routine Init() override;
};

// Plays a clip after `delayTime` and completes as it starts, or `delayAfter` later.
class SoundElement : public GameLogicElementBase {
public:
    engine::AudioClipPtr audioClip;
    int delayTime = 0;
    int delayAfter = 0;
    template <class V>
    void Fields(V& v)
    {
        v("audioClip", audioClip)("delayTime", delayTime)("delayAfter", delayAfter);
    }
    engine::Routine Init() override;
};

// Tweens every part to its end state, then waits `delayTime`.
class AnimationElement : public GameLogicElementBase {
public:
    int delayTime = 0;
    std::vector<TweeningElement> parts;
    template <class V>
    void Fields(V& v)
    {
        v("delayTime", delayTime)("parts", parts);
    }
    engine::Routine Init() override;
};

// Raises `action` at once, then waits `delayTime`.
class EventElement : public GameLogicElementBase {
public:
    int delayTime = 0;
    // Wired in the scene to methods of its objects; code may listen too.
    engine::UIEvent<> action;
    template <class V>
    void Fields(V& v)
    {
        v("delayTime", delayTime)("action", action);
    }
    engine::Routine Init() override;
};

// Fades every listed object to `endValue` over `fadeTime` and completes after `delayTime`,
// whether or not the fades have ended. It fades the objects' interface graphics, or their
// scene renderers where the module's profile says so. With `delayEachFade` the objects fade one
// after another, each when the one before has finished; the chain goes on after the step.
class FadeElement : public GameLogicElementBase {
public:
    int delayTime = 0;
    float endValue = 0;
    float fadeTime = 0;
    std::vector<engine::Ref<engine::SceneObject>> renderers;
    bool delayEachFade = false;
    template <class V>
    void Fields(V& v)
    {
        v("delayTime", delayTime)("endValue", endValue)("fadeTime", fadeTime)("renderers", renderers)(
            "delayEachFade", delayEachFade);
    }
    engine::Routine Init() override;
    // Fades object `index`, then the next one when that fade is done; nothing past the last.
    void EachFade(size_t index);

private:
    // Starts the fade of one object; an invalid tween when it has nothing to fade.
    engine::Tween FadeOne(engine::SceneObject* obj);
};

// The loading curtain: the blocker fades in over 0.3 s and out over 0.3 s, then hides.
class LoadingElement : public GameLogicElementBase {
public:
    engine::Ref<engine::Image> blocker;
    template <class V>
    void Fields(V& v)
    {
        v("blocker", blocker);
    }
    engine::Routine Init() override;
};

} // namespace GameContents::Toolkit
