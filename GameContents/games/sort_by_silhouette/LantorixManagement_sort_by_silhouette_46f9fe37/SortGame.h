#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/lantorix_kit/SnapPuzzle.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>
#include <string>
#include <vector>

namespace GameContents::LantorixManagement_sort_by_silhouette_46f9fe37 {

class SortGameScenario;

// An element: the kit's snapping piece in its sorting form.
class SortElmnt : public LantorixKit::PuzzleElmnt {
public:
    SortElmnt() : PuzzleElmnt(LantorixKit::SnapRules::Sorting) {}

    int Id() const { return id; }

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("sortGameScenario", puzzleGameScenario)("_audioSource", _audioSource)("rightAudioClip", rightAudioClip)(
            "wrongAudioClip", wrongAudioClip)("clickAudioClip", clickAudioClip)("isShowCase", isShowCase)(
            "isDefSize", isDefSize)("_helperMarrowin", mixType1Helper)("place", place)("isFirstElmnts", isFirstElmnts);
    }
};

// A silhouette's overlay: pulses while its element is held, fades out in 0.5 s when stopped.
class SortFadeElmnt : public LantorixKit::PuzzleFadeElmnt {
public:
    SortFadeElmnt() { stopFadeSeconds = 0.5f; }

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("canvasGroup", canvasGroup);
    }
};

// The idle hint: the counting kit's drag hand, from the first element on the screen to its
// silhouette, both read from the scenario when the hand is to show.
class HintController : public CountingKit::HintDragController {
public:
    engine::Ref<SortGameScenario> scenario;

    void SetScenario(SortGameScenario* s);
    void StartHint(std::function<void()> callback) { StartHintFromSource(std::move(callback)); }
};

// The opening: the pieces of the object fall one after another, the object goes and the bar
// slides in; then the scenario's task voice follows.
class StarterScriptMarrowin : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr dissasembleSound;
    std::vector<engine::Ref<engine::Transform>> parts;
    engine::Ref<engine::Transform> bar;
    engine::Ref<engine::Transform> barPos;
    engine::Ref<engine::Transform> partsDownPos;
    engine::Ref<SortGameScenario> _sortGameScenario;
    engine::Ref<engine::SceneObject> parent;

    template <class V>
    void Fields(V& v)
    {
        v("_audioSource", _audioSource)("dissasembleSound", dissasembleSound)("parts", parts)("bar", bar)("barPos", barPos)(
            "partsDownPos", partsDownPos)("_sortGameScenario", _sortGameScenario)("parent", parent);
    }

    void StartDisasemble();

private:
    engine::Routine Disaseble();
    engine::Routine PlaySound();
};

// The scenario: opening, task voice, the elements brought in one after another, closing voice,
// the final animation and the finish.
class SortGameScenario : public LantorixKit::PuzzleBoard {
public:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr introAudio, taskAudio, outroAudio;
    engine::Ref<engine::SkeletonGraphic> objectTarget;
    std::string finalAnimationName;
    engine::Ref<engine::AudioSource> finalAudio;
    engine::Ref<engine::CanvasGroup> panelCanvasGroup;
    engine::Ref<engine::SceneObject> puzzle;
    float delay = 0;
    engine::Ref<StarterScriptMarrowin> _marrowin;
    engine::Ref<HintController> hint;
    bool isAudioPlaying = false;

    SortGameScenario() { rules = LantorixKit::SnapRules::Sorting; }

    template <class V>
    void Fields(V& v)
    {
        PuzzleBoard::Fields(v);
        v("_audioSource", _audioSource)("introAudio", introAudio)("taskAudio", taskAudio)("outroAudio", outroAudio)(
            "objectTarget", objectTarget)("finalAnimationName", finalAnimationName)("finalAudio", finalAudio)(
            "panelCanvasGroup", panelCanvasGroup)("puzzle", puzzle)("delay", delay)("_marrowin", _marrowin)("hint", hint)(
            "lastSib", lastSib);
    }

    engine::CanvasGroup* PanelCanvasGroup() const { return panelCanvasGroup.Get(); }

    void StartStage();
    // Drops the request while another voice routine runs.
    engine::Routine PlayAudio(engine::AudioClipPtr clip, std::function<engine::Routine()> followUp);
    engine::Routine StartDelayedGame();
    engine::Routine StartRound();
    void PlayHelp();
    engine::Routine ShowHelpButton();
    void InitHint() override;
    void InitStopHint() { StopIdleHint(); }
    void StopIdleHint() override;
    void StartDelayedEnabler() { StartRoutine(DelayedEnableRaycaster()); }
    void OnAllPlaced() override { EndStage(); }
    void EndStage();
    engine::Routine EndRound();
    void PrepareStage() { GetSceneObject()->SetActive(true); }
    void HideButtonRepetition();
    bool Finished() const { return _finished; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Listen(bool on) { _repeat.Listen(on); }
    engine::Routine CloseWhenVoiceFree();
    CountingKit::RepeatSubscription _repeat{this, &SortGameScenario::PlayHelp};
    bool _finished = false;
};

} // namespace GameContents::LantorixManagement_sort_by_silhouette_46f9fe37
