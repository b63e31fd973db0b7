#include "GameContents/kits/toolkit/steps/SimpleSteps.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/glide/GlideExtension.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::Toolkit {

// Step routines run on the runner and may outlive their step (the runner destroys it when it
// completes), so each checks that its step still exists after every wait. Whether a wait of 0 ms
// lasts to the next frame is the module's (Waits).

engine::Routine DelayElement::Init()
{
    engine::Ref<DelayElement> self(this);
    if (Waits(delayTime)) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTime)};
    if (self) Complete();
}

engine::Routine SoundElement::Init()
{
    engine::Ref<SoundElement> self(this);
    if (Waits(delayTime)) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTime)};
    if (!self) co_return;
    GameUtility::PlayAudioClip2D(Context(), audioClip);
    // Only the copies that set a wait after the sound have one; the others complete at once.
    if (delayAfter > 0) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayAfter)};
    if (self) Complete();
}

engine::Routine AnimationElement::Init()
{
    engine::Ref<AnimationElement> self(this);
    engine::Log::Info("Start " + Name() + " Time: " + std::to_string(engine::Time::TimeSinceStart()));
    for (auto& part : parts) part.DoEnd();
    if (Waits(delayTime)) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTime)};
    if (!self) co_return;
    Complete();
    engine::Log::Info("Done");
}

engine::Routine EventElement::Init()
{
    engine::Ref<EventElement> self(this);
    action.Invoke();
    if (Waits(delayTime)) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTime)};
    if (self) Complete();
}

namespace {
// Starts the fade of one object's graphic (or scene renderer); an invalid tween when it has none.
engine::Tween FadeObject(engine::SceneObject* obj, float end, float time, bool sceneRenderers)
{
    if (!obj) return {};
    if (sceneRenderers) {
        if (auto* renderer = obj->GetComponent<engine::Renderer>()) return GlideExtension::DOFade(renderer, end, time);
    } else if (auto* graphic = obj->GetComponent<engine::Graphic>()) {
        return engine::DOFade(graphic, end, time);
    }
    return {};
}
} // namespace

engine::Tween FadeElement::FadeOne(engine::SceneObject* obj)
{
    return FadeObject(obj, endValue, fadeTime, Context().Profile().helpers.fadeRenderers);
}

void FadeElement::EachFade(size_t index)
{
    // The chain holds what it fades, not the step: it outlives the step's copy. An empty entry
    // (or one with nothing to fade) is passed over to the next.
    auto chain = [objects = renderers, end = endValue, time = fadeTime,
                  sceneRenderers = Context().Profile().helpers.fadeRenderers](const auto& self, size_t i) -> void {
        for (; i < objects.size(); ++i) {
            engine::Tween tween = FadeObject(objects[i].Get(), end, time, sceneRenderers);
            if (!tween.IsValid()) continue;
            tween.OnComplete([self, i] { self(self, i + 1); });
            return;
        }
    };
    chain(chain, index);
}

engine::Routine FadeElement::Init()
{
    engine::Ref<FadeElement> self(this);
    if (delayEachFade) {
        EachFade(0);
    } else {
        for (auto& obj : renderers) FadeOne(obj.Get());
    }
    if (Waits(delayTime)) co_await engine::WaitForSeconds{VectorExtension::ToSeconds(delayTime)};
    if (self) Complete();
}

engine::Routine LoadingElement::Init()
{
    engine::Ref<LoadingElement> self(this);
    engine::Image* image = blocker.Get();
    if (!image) {
        // Downloaded data without a curtain: nothing to show, the game goes on.
        engine::Log::Warning("LoadingElement \"" + Name() + "\": no blocker; the curtain is skipped");
        Complete();
        co_return;
    }
    image->GetSceneObject()->SetActive(true);
    engine::Ref<engine::Image> curtain(image);
    engine::DOFade(image, 1.0f, 0.3f).OnComplete([self, curtain] {
        if (!curtain) {
            if (self) self->Complete();
            return;
        }
        engine::DOFade(curtain.Get(), 0.0f, 0.3f).OnComplete([self, curtain] {
            if (curtain) curtain->GetSceneObject()->SetActive(false);
            if (self) self->Complete();
        });
    });
    co_return;
}

} // namespace GameContents::Toolkit
