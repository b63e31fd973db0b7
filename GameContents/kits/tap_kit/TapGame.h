#pragma once
#include "GameContents/kits/tap_kit/FillBar.h"
#include "GameContents/kits/tap_kit/Hint.h"
#include "GameContents/kits/tap_kit/InputController.h"
#include "GameContents/kits/tap_kit/Loader.h"
#include "GameContents/kits/tap_kit/TaskVoice.h"

#include "engine/core/Behaviour.h"
#include "engine/tween/Sequence.h"
#include "protocol/GameTemplateData.h"

#include <memory>
#include <string>

namespace engine {
class Prefab;
class Transform;
} // namespace engine

namespace GameContents::TapKit {

// What the kit's game controllers share: loading by the template's id, the task voice and its
// one repeat subscription (held while enabled), the touch reader stepped each frame, the idle
// hint timer and the hand, and the clean-up flag after which nothing answers.
class TapGame : public engine::Behaviour {
public:
    static constexpr float HINT_DELAY = 8.0f;

    std::shared_ptr<GameTemplateData> _templateData;

    template <class V>
    void Fields(V& v)
    {
        v("_templateData", _templateData);
    }

    TaskVoice* Voice() const { return _voice.get(); }
    Hint* GetHint() const { return _hint.get(); }
    bool Playing() const { return _input != nullptr; }

protected:
    // Starts the loader in `form` and finds the canvas named `canvasName`; `voiceClip` gives the
    // task voice (none: no task voice and no repeat subscription). False (logged) without
    // template data.
    bool StartLoading(Loader::Form form, const std::string& canvasName, std::function<engine::AudioClipPtr()> voiceClip);
    // The loader completed: the game's own start.
    virtual void LoadHandler() = 0;
    // Whether anything the idle hint could point at is on the field.
    virtual bool HasHintTarget() const = 0;
    virtual void ShowHint() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void RestartHintTimer();
    // The hand from the common asset's template, under the canvas (none, logged, without one).
    void MakeHint(const std::shared_ptr<engine::Prefab>& cursor);
    // The clean-up's shared part: no voice, no timer, no hand, no touch reader.
    void CloseShared();
    // The end of a counted game's data: the bar destroyed, the common asset and the runtime data
    // and the loader's let go, the canvas forgotten.
    void ReleaseData(std::unique_ptr<FillBar>& bar, std::shared_ptr<CommonData>& common,
                     std::shared_ptr<MiniGameData>& data);
    static void Play(const engine::AudioClipPtr& clip);

    engine::Ref<engine::Transform> _canvas;
    std::unique_ptr<InputController> _input;
    std::unique_ptr<Hint> _hint;
    engine::Sequence _hintDelay;
    std::unique_ptr<Loader> _loader;
    std::unique_ptr<TaskVoice> _voice;
    bool _cleaned = false;
};

} // namespace GameContents::TapKit
