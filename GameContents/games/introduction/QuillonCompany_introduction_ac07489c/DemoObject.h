#pragma once
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/GameSettings.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::QuillonCompany_introduction_ac07489c {

// An object the lesson presents: it appears, demonstrates and disappears (or vanishes at once),
// each time calling back when it has finished.
class DemoObject : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::SkeletonGraphic> _skeletonG;
    engine::AudioClipPtr _explanationSound;
    std::string _idle1AN, _actionAN;
    bool _dontDisappearAfterDemo = false;

    template <class V>
    void Fields(V& v)
    {
        v("_skeletonG", _skeletonG)("_explanationSound", _explanationSound)("_idle1AN", _idle1AN)(
            "_actionAN", _actionAN)("_dontDisappearAfterDemo", _dontDisappearAfterDemo);
    }

    const engine::AudioClipPtr& ExplanationSound() const { return _explanationSound; }
    bool DontDisappearAfterDemo() const { return _dontDisappearAfterDemo; }

    virtual void AppearObject(Callback finishCallback);
    virtual void ShowDemo(Callback finishCallback);
    virtual void Disappear(Callback finishCallback);
    virtual void DisappearInstant() {}
    // Whether the object plays its own voice lines, so that an explanation voice would cut them.
    virtual bool SpeaksForItself() const { return false; }

protected:
    using EventHandler = std::function<void(const engine::SkeletonEvent&)>;

    // The timing asset, read when a step needs it (an empty one reads as zeros).
    static const DemoObjectSettings& Se();
    // Sets `name` on `track`; a missing skeleton or animation is logged and gives no entry.
    engine::TrackEntryPtr SetTrack(int track, const std::string& name, bool loop);
    // Once on `track`: `onEvent` for each event, `onComplete` at its end. A missing animation
    // completes at once so that no step waits for ever.
    engine::TrackEntryPtr PlayOnce(int track, const std::string& name, Callback onComplete, EventHandler onEvent = {});
    // The figure's alpha to `alpha` over `seconds`, then `done`.
    void FadeFigure(float alpha, float seconds, Callback done);
    void SetFigureAlpha(float alpha);
    static void FadeImage(const engine::Ref<engine::Image>& image, float alpha, float seconds, Callback done);
    static void SetImageAlpha(const engine::Ref<engine::Image>& image, float alpha);
    // A voice line through the voice player; without one it ends at once.
    static void PlayVoice(const engine::AudioClipPtr& clip, bool showMegaphone, Callback onEnd);
    static void PlayEffect(const engine::AudioClipPtr& clip);
    // A shared flag that callbacks may set after this object has gone.
    static std::shared_ptr<bool> Flag() { return std::make_shared<bool>(false); }
    static Callback Raise(const std::shared_ptr<bool>& flag)
    {
        return [flag] { *flag = true; };
    }
    void SetActive(bool active);
};

// The base demonstration on track 0 that ends on a second idle animation, calling back first.
class DemoObjectPlusOne : public DemoObject {
public:
    std::string _idle2AN;

    template <class V>
    void Fields(V& v)
    {
        DemoObject::Fields(v);
        v("_idle2AN", _idle2AN);
    }

    void ShowDemo(Callback finishCallback) override;
};

} // namespace GameContents::QuillonCompany_introduction_ac07489c
