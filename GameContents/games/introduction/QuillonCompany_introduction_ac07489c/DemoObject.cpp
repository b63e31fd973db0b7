/*
 * Plays a figure's skeleton animations, fades its skeleton and images by tween, and reports the
 * end of each step through a callback. AppearObject, ShowDemo and Disappear are built from the
 * small helpers above them, which call back at once when the skeleton, animation or image they
 * need is absent, so the lesson moves on. Fade times are read from the shared settings at the
 * moment of use. Callbacks that touch the object after a delay hold a Ref to it and test that
 * first.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/DemoObject.h"

#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/Settings.h"

#include "GameContents/kits/introduction_kit/core/LessonSteps.h"
#include "GameContents/kits/lesson_template/sound/SoundManager.h"
#include "GameContents/kits/lesson_template/voice/VoiceOver.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::QuillonCompany_introduction_ac07489c {

using LessonTemplate::SoundManager;
using LessonTemplate::VoiceOver;

const DemoObjectSettings& DemoObject::Se()
{
    // Static because the function returns a reference, which has to stay valid after the call.
    static const DemoObjectSettings none;
    auto* settings = Settings::Inst();
    if (!settings || !settings->DemoObject) {
        engine::Log::Error("DemoObject: no demo object settings; fades and pauses take no time");
        return none;
    }
    return *settings->DemoObject;
}

engine::TrackEntryPtr DemoObject::SetTrack(int track, const std::string& name, bool loop)
{
    auto* state = _skeletonG ? _skeletonG->GetAnimationState() : nullptr;
    // A skeleton that has no animation state ends here too, under the same message.
    if (!state) {
        engine::Log::Error("DemoObject " + Name() + ": no skeleton to play " + name);
        return nullptr;
    }
    return state->SetAnimation(track, name, loop);
}

engine::TrackEntryPtr DemoObject::PlayOnce(int track, const std::string& name, Callback onComplete,
                                           EventHandler onEvent)
{
    auto entry = SetTrack(track, name, false);
    if (!entry) {
        // This runs before PlayOnce returns, so whatever the callback uses, such as a flag, must
        // exist before the call.
        if (onComplete) onComplete();
        return nullptr;
    }
    // Empty handlers are left out, since calling an empty std::function throws.
    if (onEvent)
        entry->OnEvent().Add(
            [onEvent = std::move(onEvent)](engine::TrackEntry*, const engine::SkeletonEvent& e) { onEvent(e); });
    if (onComplete)
        entry->OnComplete().Add([onComplete = std::move(onComplete)](engine::TrackEntry*) { onComplete(); });
    return entry;
}

void DemoObject::SetFigureAlpha(float alpha)
{
    if (!_skeletonG) return;
    // The colour is read back first so that only the alpha changes and the tint stays.
    auto c = _skeletonG->Color();
    c.a = alpha;
    _skeletonG->SetColor(c);
}

void DemoObject::FadeFigure(float alpha, float seconds, Callback done)
{
    if (!_skeletonG) {
        if (done) done();
        return;
    }
    auto tween = engine::DOFade(_skeletonG, alpha, seconds);
    if (done) tween.OnComplete(std::move(done));
}

void DemoObject::SetImageAlpha(const engine::Ref<engine::Image>& image, float alpha)
{
    if (!image) return;
    auto c = image->Color();
    c.a = alpha;
    image->SetColor(c);
}

void DemoObject::FadeImage(const engine::Ref<engine::Image>& image, float alpha, float seconds, Callback done)
{
    if (!image) {
        // An absent image counts as faded, so a figure without a background goes straight on to
        // its next stage.
        if (done) done();
        return;
    }
    auto tween = engine::DOFade(image, alpha, seconds);
    if (done) tween.OnComplete(std::move(done));
}

void DemoObject::PlayVoice(const engine::AudioClipPtr& clip, bool showMegaphone, Callback onEnd)
{
    IntroductionKit::Steps::PlayVoice(clip, showMegaphone, std::move(onEnd));
}

void DemoObject::PlayEffect(const engine::AudioClipPtr& clip) { SoundManager::Play(clip); }

void DemoObject::SetActive(bool active) { GetSceneObject()->SetActive(active); }

// ---- the base behaviour

void DemoObject::AppearObject(Callback finishCallback)
{
    SetActive(true);
    SetTrack(0, _idle1AN, true);
    // The fade starts from the current alpha, so it has to be 0 first or there would be nothing to
    // fade in.
    SetFigureAlpha(0);
    FadeFigure(1, Se().FadeInTime(), std::move(finishCallback));
}

void DemoObject::ShowDemo(Callback finishCallback)
{
    engine::Ref<DemoObject> self = this;
    // The action plays on track 1 while track 0 keeps its animation; at the end the idle is set on
    // track 0 again.
    PlayOnce(1, _actionAN, [self, finishCallback = std::move(finishCallback)] {
        if (self) self->SetTrack(0, self->_idle1AN, true);
        if (finishCallback) finishCallback();
    });
}

void DemoObject::Disappear(Callback finishCallback)
{
    engine::Ref<DemoObject> self = this;
    FadeFigure(0, Se().FadeOutTime(), [self, finishCallback = std::move(finishCallback)] {
        // The object is switched off before the callback, so the caller finds it already inactive.
        if (self) self->SetActive(false);
        if (finishCallback) finishCallback();
    });
}

void DemoObjectPlusOne::ShowDemo(Callback finishCallback)
{
    engine::Ref<DemoObjectPlusOne> self = this;
    PlayOnce(0, _actionAN, [self, finishCallback = std::move(finishCallback)] {
        if (finishCallback) finishCallback();
        // The Ref is tested after the callback, which might itself have removed the object.
        if (self) self->SetTrack(0, self->_idle2AN, true);
    });
}

} // namespace GameContents::QuillonCompany_introduction_ac07489c
