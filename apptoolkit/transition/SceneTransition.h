#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Image;
}

namespace PelloMi {

enum class OriginColorToFade { Black = 0, White = 1, Custom = 2 };

// The fade between scenes: a full-screen overlay image on a canvas above every other canvas,
// kept for the whole run. It fades in, loads or unloads while the screen is covered, fades out,
// and blocks every pointer while it does so (the overlay catches all hits).
class SceneTransition : public engine::Behaviour {
public:
    static constexpr const char* BlueprintName = "SceneTransitionCanvas";
    static constexpr const char* ControllerName = "[Scene Transition Controller]";
    static constexpr const char* SoundName = "scene_transition";
    static constexpr const char* OverlayName = "Image";
    static constexpr int SortingOrder = 9999;

    using Callback = std::function<void()>;

    // The one instance, created from the blueprint on first use.
    static SceneTransition* _instance();
    // The registered instance, if any, without creating one.
    static SceneTransition* Registered() { return s_internalInstance.Get(); }
    // Makes the overlay object the blueprint describes (the built-in layout when the blueprint
    // is missing) and returns its component; it is registered only once started.
    static SceneTransition* CreateFromBlueprint();

    // Listeners receive the fade's target alpha: 1 towards opaque, 0 towards clear.
    engine::EventAccessor<float> FadeStarted() { return engine::EventAccessor<float>(_fadeStarted); }
    engine::EventAccessor<float> FadeEnded() { return engine::EventAccessor<float>(_fadeEnded); }

    // Routines: the caller starts them on a component of its choice.
    engine::Routine LoadSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                 std::optional<engine::Color> transitionColor = std::nullopt);
    engine::Routine LoadAdditiveSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                         std::optional<engine::Color> transitionColor = std::nullopt,
                                                         Callback actionWhenComplete = nullptr);
    engine::Routine UnloadAdditiveSceneAsyncWithTransition(std::string nameOfScene, float duration,
                                                           std::optional<engine::Color> transitionColor = std::nullopt,
                                                           Callback actionWhenComplete = nullptr);
    engine::Routine LoadSceneAsync(std::string nameOfScene, float duration);
    engine::Routine LoadAdditiveSceneAsync(std::string nameOfScene, float duration);
    engine::Routine UnloadSceneAsync(std::string nameOfScene, float duration);
    engine::Routine Fade(float to, float duration);
    engine::Routine FadeIn(float duration) { return Fade(1, duration); }
    engine::Routine FadeOut(float duration) { return Fade(0, duration); }
    engine::Routine LoadSceneAsyncTransitionIn(std::string nameOfScene, float duration, bool saveBack,
                                               Callback onEnd = nullptr);
    engine::Routine TransitionIn(float duration, Callback callBackEnd = nullptr);
    engine::Routine TransitionOut(float duration, Callback callBackEnd = nullptr);
    engine::Routine TransitionFadeInOut();

    // Immediate operations.
    void LoadSceneWithTransition(const std::string& nameOfScene, bool transparent, float duration,
                                 std::optional<engine::Color> transitionColor = std::nullopt);
    void LoadScene(const std::string& nameOfScene);
    void PlayTransitionSound();

    // The overlay: the image of the child "Image", looked up at every read.
    engine::Image* imageForTransition() const;
    bool IsInputBlocked() const;

    engine::Color originColor = engine::Color(0, 0, 0, 0);
    OriginColorToFade originColorToFade = OriginColorToFade::White;
    // The scene that was active before the last load (back buttons return to it).
    std::string previouSceneName;

    const engine::AudioClipPtr& SoundTransition() const { return _soundTransition; }

    const char* TypeName() const override { return "SceneTransition"; }
    template <class V>
    void Fields(V& v)
    {
        v("originColor", originColor)("originColorToFade", originColorToFade);
    }

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine LoadOrUnload(std::string nameOfScene, float duration, int kind);
    engine::Routine WithTransition(std::string nameOfScene, float duration, std::optional<engine::Color> color,
                                   Callback actionWhenComplete, int kind);
    void RememberActiveScene();
    void BlockInput();
    void ReleaseInput();
    void SetTransitionColor(std::optional<engine::Color> transitionColor);
    void SetOverlayAlpha(float alpha);
    void TweenOverlayAlpha(float to, float seconds);

    static inline engine::Ref<SceneTransition> s_internalInstance;

    engine::Event<float> _fadeStarted;
    engine::Event<float> _fadeEnded;
    engine::AudioClipPtr _soundTransition;
};

} // namespace PelloMi
