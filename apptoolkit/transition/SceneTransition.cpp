/*
 * Covers scene changes with a fading overlay and blocks input meanwhile. The WithTransition family
 * plays the sound, fades in and hands over to LoadOrUnload, which does the scene work, fades out
 * and releases input. TransitionIn and LoadSceneAsyncTransitionIn stop with the screen covered and
 * input blocked, so TransitionOut has to follow them. LoadSceneWithTransition does the same job
 * with a tween sequence instead of a routine. The overlay image holds all visible state: its alpha
 * is the cover and its raycast flag is the input block.
 */
#include "apptoolkit/transition/SceneTransition.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioResources.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace PelloMi {

using engine::Color;
using engine::Routine;

namespace {
// Passed as a plain int, since the header declares the parameter that way. LoadOrUnload treats
// anything but kUnload and kLoadAdditive as a single load.
enum SceneOp { kLoadSingle = 0, kLoadAdditive = 1, kUnload = 2 };

// The layout the blueprint describes, for a build that packs no blueprint.
engine::SceneObject* BuildDefaultOverlay()
{
    auto* root = engine::SceneObject::CreateWith<engine::RectTransform>(SceneTransition::BlueprintName);
    root->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    root->AddComponent<engine::GraphicRaycaster>();
    // The child must carry OverlayName, because imageForTransition finds the image by that name.
    auto* overlay = engine::SceneObject::CreateWith<engine::RectTransform>(SceneTransition::OverlayName,
                                                                          root->GetTransform());
    static_cast<engine::RectTransform*>(overlay->GetTransform())->Stretch();
    auto* image = overlay->AddComponent<engine::Image>();
    image->SetColor(Color(1, 1, 1, 0));
    // An idle overlay must let pointers through, as it covers the whole screen even when clear;
    // BlockInput turns this on.
    image->SetRaycastTarget(false);
    root->AddComponent<SceneTransition>();
    return root;
}
} // namespace

SceneTransition* SceneTransition::_instance()
{
    if (auto* live = s_internalInstance.Get()) return live;
    SceneTransition* made = CreateFromBlueprint();
    if (!made) return nullptr;
    made->GetSceneObject()->SetName(ControllerName);
    // Registered here and not left to Start, so a second call made before Start returns the same
    // object instead of building another.
    s_internalInstance = made;
    return made;
}

SceneTransition* SceneTransition::CreateFromBlueprint()
{
    engine::SceneObject* root = nullptr;
    if (!engine::Resources::Find(BlueprintName).empty()) {
        if (auto blueprint = engine::Resources::Load<engine::Prefab>(BlueprintName)) root = blueprint->Instantiate();
    }
    // Reached with null when the blueprint is not listed, does not load or does not instantiate.
    if (!root) {
        engine::Log::Warning(std::string("No usable ") + BlueprintName +
                             " blueprint in the resources; the built-in overlay is used.");
        root = BuildDefaultOverlay();
    }
    auto* component = root->GetComponent<SceneTransition>();
    if (!component) {
        engine::Log::Error(std::string(BlueprintName) + " has no SceneTransition; the built-in overlay is used.");
        // A blueprint without the component cannot drive a fade, so its object is dropped and the
        // built-in layout takes its place.
        engine::Object::Destroy(root);
        root = BuildDefaultOverlay();
        component = root->GetComponent<SceneTransition>();
    }
    return component;
}

void SceneTransition::Awake()
{
    _soundTransition = engine::AudioResources::Load(SoundName);
    if (!_soundTransition)
        engine::Log::Warning("There's no scene_transition sound in Resources folder. It's ok if it's done intentionally.");
}

void SceneTransition::Start()
{
    // The instance started last becomes the registered one, including one placed in a scene by
    // hand.
    s_internalInstance = this;
    if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetSortingOrder(SortingOrder);
    engine::Object::KeepAcrossSceneLoads(GetSceneObject());
    if (auto* image = imageForTransition()) {
        switch (originColorToFade) {
        case OriginColorToFade::Black: image->SetColor(Color(0, 0, 0, 0)); break;
        case OriginColorToFade::White: image->SetColor(Color(1, 1, 1, 0)); break;
        // A custom colour keeps its own alpha, unlike black and white, which start clear. An alpha
        // above 0 is visible from the start.
        case OriginColorToFade::Custom: image->SetColor(originColor); break;
        }
    }
    // Gives previouSceneName a value before the first load.
    RememberActiveScene();
}

// Null when the child or its Image is absent. Callers test for that, so fades and input blocking
// then do nothing.
engine::Image* SceneTransition::imageForTransition() const
{
    engine::Transform* child = GetTransform()->Find(OverlayName);
    return child ? child->GetSceneObject()->GetComponent<engine::Image>() : nullptr;
}

bool SceneTransition::IsInputBlocked() const
{
    auto* image = imageForTransition();
    return image && image->RaycastTarget();
}

// Has to run before a load starts, or the new scene could be recorded as the previous one. The
// name is empty when no scene is active.
void SceneTransition::RememberActiveScene()
{
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    previouSceneName = active ? active->Name() : std::string();
}

// The block is a flag, not a count: one ReleaseInput ends it however many times BlockInput was
// called.
void SceneTransition::BlockInput()
{
    if (auto* image = imageForTransition()) image->SetRaycastTarget(true);
}

void SceneTransition::ReleaseInput()
{
    if (auto* image = imageForTransition()) image->SetRaycastTarget(false);
}

// Alpha is forced to 0 so the fade starts from clear: an opaque black (0, 0, 0, 1) becomes (0, 0,
// 0, 0). No colour means white.
void SceneTransition::SetTransitionColor(std::optional<Color> transitionColor)
{
    auto* image = imageForTransition();
    if (!image) return;
    image->SetColor(transitionColor.value_or(Color(1, 1, 1, 1)).WithAlpha(0));
}

void SceneTransition::SetOverlayAlpha(float alpha)
{
    if (auto* image = imageForTransition()) image->SetColor(image->Color().WithAlpha(alpha));
}

// Only starts the tween and returns at once; routines that need the end wait for the same number
// of seconds themselves.
void SceneTransition::TweenOverlayAlpha(float to, float seconds)
{
    if (auto* image = imageForTransition()) engine::DOFade(image, to, seconds);
}

void SceneTransition::PlayTransitionSound()
{
    if (_soundTransition) engine::SoundManager::PlayUISound(_soundTransition, 1.0f, true);
}

// The tween takes half of the given duration: Fade(1, 1) reaches full cover in 0.5 seconds. The
// extra frame puts FadeEnded after the tween's nominal end.
Routine SceneTransition::Fade(float to, float duration)
{
    _fadeStarted.Raise(to);
    TweenOverlayAlpha(to, duration * 0.5f);
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{duration * 0.5f};
    _fadeEnded.Raise(to);
}

// The duration is halved here and again in Fade. With 2 seconds, FadeIn gets 1 and tweens for 0.5,
// and the fade-out does the same, so the fades take about 1 second plus the loading time. The
// callback comes last, when the overlay is clear and input is back.
Routine SceneTransition::WithTransition(std::string nameOfScene, float duration, std::optional<Color> color,
                                        Callback actionWhenComplete, int kind)
{
    PlayTransitionSound();
    BlockInput();
    SetTransitionColor(color);
    co_await FadeIn(duration * 0.5f);
    // The rest runs on this object, which outlives the caller's scene.
    engine::RoutineHandle rest = StartRoutine(LoadOrUnload(std::move(nameOfScene), duration, kind));
    co_await rest;
    if (actionWhenComplete) actionWhenComplete();
}

Routine SceneTransition::LoadSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                      std::optional<Color> transitionColor)
{
    return WithTransition(std::move(nameOfScene), duration, transitionColor, nullptr, kLoadSingle);
}

Routine SceneTransition::LoadAdditiveSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                              std::optional<Color> transitionColor,
                                                              Callback actionWhenComplete)
{
    return WithTransition(std::move(nameOfScene), duration, transitionColor, std::move(actionWhenComplete),
                          kLoadAdditive);
}

Routine SceneTransition::UnloadAdditiveSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                                std::optional<Color> transitionColor,
                                                                Callback actionWhenComplete)
{
    return WithTransition(std::move(nameOfScene), duration, transitionColor, std::move(actionWhenComplete), kUnload);
}

// Also entered directly by LoadSceneAsync and its siblings, which is why it blocks input itself.
// It does no fade-in: without an earlier one the scene change is not covered.
Routine SceneTransition::LoadOrUnload(std::string nameOfScene, float duration, int kind)
{
    RememberActiveScene();
    BlockInput();
    // A null operation skips the wait and goes straight to the fade-out.
    std::shared_ptr<engine::AsyncOperation> operation;
    if (kind == kUnload) operation = engine::SceneManager::UnloadSceneAsync(nameOfScene);
    else
        operation = engine::SceneManager::LoadSceneAsync(
            nameOfScene, kind == kLoadAdditive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
    // A scene the engine does not know ends the operation with an error; the overlay still
    // clears so that input comes back.
    while (operation && !operation->IsDone()) co_await engine::NextFrame{};
    co_await FadeOut(duration * 0.5f);
    ReleaseInput();
}

Routine SceneTransition::LoadSceneAsync(std::string nameOfScene, float duration)
{
    return LoadOrUnload(std::move(nameOfScene), duration, kLoadSingle);
}

Routine SceneTransition::LoadAdditiveSceneAsync(std::string nameOfScene, float duration)
{
    return LoadOrUnload(std::move(nameOfScene), duration, kLoadAdditive);
}

Routine SceneTransition::UnloadSceneAsync(std::string nameOfScene, float duration)
{
    return LoadOrUnload(std::move(nameOfScene), duration, kUnload);
}

// Ends with the overlay opaque and input still blocked, so the new scene can prepare itself before
// TransitionOut uncovers it.
Routine SceneTransition::LoadSceneAsyncTransitionIn(std::string nameOfScene, float duration, bool saveBack,
                                                    Callback onEnd)
{
    // With no overlay there is nothing to fade, so the scene is loaded directly.
    if (!imageForTransition()) {
        engine::SceneManager::LoadScene(nameOfScene);
        co_return;
    }
    BlockInput();
    co_await Fade(1, duration * 0.5f);
    // Without saveBack the earlier previouSceneName stays, and back buttons keep their old target.
    if (saveBack) {
        RememberActiveScene();
        engine::Log::Info(nameOfScene);
    }
    auto operation = engine::SceneManager::LoadSceneAsync(nameOfScene);
    while (operation && !operation->IsDone()) co_await engine::NextFrame{};
    if (onEnd) onEnd();
}

// Covers the screen without loading anything. It tweens the overlay directly, so FadeStarted and
// FadeEnded are not raised.
Routine SceneTransition::TransitionIn(float duration, Callback callBackEnd)
{
    if (!imageForTransition()) co_return;
    BlockInput();
    TweenOverlayAlpha(1, duration * 0.5f);
    co_await engine::WaitForSeconds{duration * 0.5f};
    RememberActiveScene();
    if (callBackEnd) callBackEnd();
}

// Fades from whatever alpha the overlay has. Input returns before the callback runs.
Routine SceneTransition::TransitionOut(float duration, Callback callBackEnd)
{
    engine::Log::Info("fading out white");
    TweenOverlayAlpha(0, duration * 0.5f);
    co_await engine::WaitForSeconds{duration * 0.5f};
    ReleaseInput();
    engine::Log::Info("faded out");
    if (callBackEnd) callBackEnd();
}

// The routine ends when the fade-out begins, at about 0.5 seconds; input is released by the
// tween's completion about 0.5 seconds later.
Routine SceneTransition::TransitionFadeInOut()
{
    BlockInput();
    TweenOverlayAlpha(1, 0.5f);
    co_await engine::WaitForSeconds{0.5f};
    if (auto* image = imageForTransition()) {
        engine::Ref<SceneTransition> self(this);
        engine::DOFade(image, 0.0f, 0.5f).OnComplete([self] {
            if (self) self->ReleaseInput();
        });
    }
}

void SceneTransition::LoadSceneWithTransition(const std::string& nameOfScene, bool transparent, float duration,
                                              std::optional<Color> transitionColor)
{
    PlayTransitionSound();
    BlockInput();
    SetTransitionColor(transitionColor);
    auto* image = imageForTransition();
    engine::Ref<SceneTransition> self(this);
    auto sequence = engine::Sequence::Create();
    if (image) sequence.Append(engine::DOFade(image, transparent ? 0.0f : 1.0f, duration * 0.5f));
    else sequence.AppendInterval(duration * 0.5f);
    // The name is captured by value because the caller's string may be gone when the callback
    // runs.
    sequence.AppendCallback([self, nameOfScene] {
        if (self) self->LoadScene(nameOfScene);
    });
    if (image) sequence.Append(engine::DOFade(image, 0.0f, duration * 0.5f));
    else sequence.AppendInterval(duration * 0.5f);
    sequence.AppendCallback([self] {
        if (self) self->ReleaseInput();
    });
}

void SceneTransition::LoadScene(const std::string& nameOfScene)
{
    RememberActiveScene();
    engine::SceneManager::LoadScene(nameOfScene);
}

} // namespace PelloMi
