#pragma once
#include "engine/core/Behaviour.h"
#include "engine/di/IInjectable.h"

#include <memory>

namespace Velmora {

class IThemesService;
struct SceneReference;

// Opens the main menu once the parent has made the thematic choice: at once when it was made
// before, else when the choice pop-up of this scene closes. The menu music is lowered while
// the pop-up shows.
class ThematicController : public engine::Behaviour, public engine::di::IInjectable {
public:
    static constexpr float s_mutedVolume = 0.2f;
    static constexpr float s_volumeFadeDuration = 0.5f;
    static constexpr float s_transitionDuration = 1.0f;

    void Inject(engine::di::Container& container) override;

    void LoadScene();
    void LoadSceneAsync(const SceneReference& scene);
    void OnSceneTransitionFadeEnd(float fadeDuration);
    void OnModeActiveUpdated(bool isActive);
    void OnChoiceShowed();
    void OnChoiceClosed();
    void OnChoiceAccepted();

    template <class V>
    void Fields(V&)
    {
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FadeMusic(float from, float to);

    std::shared_ptr<IThemesService> _themesService;
    bool _subscribed = false;
};

} // namespace Velmora
