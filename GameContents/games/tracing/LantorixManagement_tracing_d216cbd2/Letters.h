#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/tween/Tween.h"

#include <optional>
#include <vector>

namespace engine {
class PointerEventData;
}

namespace GameContents::LantorixManagement_tracing_d216cbd2 {

class RoundEngine;
class LetterElmnt;
class LetterSubElmnt;

// The scene's pointer input module, able to hand out a pointer's live event data.
class StandaloneInputModuleCustom : public engine::StandaloneInputModule {
public:
    const char* TypeName() const override { return "StandaloneInputModuleCustom"; }
    // The live data of pointer `id` at any pointer module (the game also runs under the shell's
    // own standard module); null when the module holds none, as after the touch has ended.
    static engine::PointerEventData* LiveData(engine::BaseInputModule* module, int id);
};

// One segment of a stroke's arrow chain.
class LineElmnt : public engine::Behaviour {
public:
    engine::Ref<engine::Image> img;
    std::vector<engine::Color> defaultColor;

    const char* TypeName() const override { return "LineElmnt"; }
    template <class V>
    void Fields(V& v)
    {
        v("img", img);
    }
    void Init(std::vector<engine::Color> colors) { defaultColor = std::move(colors); }
    void SetColor(int index);
    void ChangeColor() { SetColor(1); }
    void ResetColor() { SetColor(0); }
};

// Lights its segment when a dragged dot's pointer enters it.
class DotHandler : public engine::Behaviour, public engine::IPointerEnterHandler {
public:
    engine::Ref<LineElmnt> child;
    const char* TypeName() const override { return "DotHandler"; }
    template <class V>
    void Fields(V& v)
    {
        v("child", child);
    }
    void OnPointerEnter(engine::PointerEventData& eventData) override;
};

// Marks a stroke's end.
class HoleElmnt : public engine::Behaviour {
public:
    const char* TypeName() const override { return "HoleElmnt"; }
    template <class V>
    void Fields(V&)
    {
    }
    void Init() {}
};

// The help hand under a stroke's dot: 8 s after the stroke starts (or a failed release) it taps
// the dot and follows the stroke to its hole, again every 8 s until the dot is held.
class LetterType2Helper : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonGraphic> _helpRigVisual;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    bool playHelp = false;
    bool needShowHelp = false;
    bool dontNeedShow = false;
    float timeLeft = 8;

    const char* TypeName() const override { return "LetterType2Helper"; }
    template <class V>
    void Fields(V& v)
    {
        v("_helpRigVisual", _helpRigVisual)("_canvasGroup", _canvasGroup);
    }
    void StartCount();
    void DontNeedShowHelp();
    void ShowHelpAnimation();
    void StopHelpAnimation();
    // Demonstrations shown so far (for the game's tests).
    int Shown() const { return _shown; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine PlayHelpAnimation();
    LetterSubElmnt* Stroke() const;
    // The hand's alpha: the skeleton graphic's and that of the picture drawn with it.
    void SetHandAlpha(float alpha);
    void SetHandEnabled(bool enabled);
    engine::Tween FadeHand(float to, float duration);
    int _shown = 0;
    int _run = 0;
};

// A stroke's draggable dot. The drag state is shared by every dot, so a drag that reaches a hole
// goes on with the next stroke's dot when it lies there and the finger stayed down.
class DotElmnt : public engine::Behaviour,
                 public engine::IPointerDownHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IPointerUpHandler {
public:
    engine::AudioClipPtr rightAudioClip;
    engine::AudioClipPtr popSound;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<LetterType2Helper> _letterType2Helper;

    static bool isDrag;
    static bool dropped;
    // The pointer of the last press, drag or release: its live data is looked up at the module
    // when needed, never kept past the touch it belongs to.
    static std::optional<int> lastPointerId;
    static void ResetShared();

    const char* TypeName() const override { return "DotElmnt"; }
    template <class V>
    void Fields(V& v)
    {
        v("rightAudioClip", rightAudioClip)("popSound", popSound)("_audioSource", _audioSource)("_letterType2Helper",
                                                                                                  _letterType2Helper);
    }

    void Init(LetterSubElmnt* letterSubElmnt, engine::Vector3 position);
    // The hole under the engine's current pointer, passing over objects named like this dot.
    std::pair<bool, HoleElmnt*> RaycastT();
    void RecordDefault();
    bool IsOnPlace() const { return isOnPlace; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void BackToMain(engine::Vector3 pos, float duration, HoleElmnt* correctModel);
    void Reached(HoleElmnt* hole);
    void PlayOnce(const engine::AudioClipPtr& clip);

    LetterSubElmnt* letterSubElmnt = nullptr;
    engine::Vector3 defaultPos{};
    bool isOnPlace = false;
    engine::Vector3 diff{};
};

// One stroke: the dot, the segments from the dot to the hole, the hole; it blinks its arrows.
class LetterSubElmnt : public engine::Behaviour {
public:
    engine::Ref<DotElmnt> _dotElmnt;
    engine::Ref<HoleElmnt> _holeElmnt;
    std::vector<engine::Ref<LineElmnt>> lines;
    LetterElmnt* parent = nullptr;
    int id = 0;
    bool canBlink = false;
    bool isBusy = false;
    float timeLeft = 5;

    const char* TypeName() const override { return "LetterSubElmnt"; }
    template <class V>
    void Fields(V& v)
    {
        v("_dotElmnt", _dotElmnt)("_holeElmnt", _holeElmnt);
    }
    void StartSubLevel(LetterElmnt* letter, int index, engine::Vector3 position);
    void Fill();
    std::vector<engine::Vector3> GetPoints() const;
    void ResetArrows(bool delayed);
    void Finish(engine::Vector3 position);
    void StopBlink();
    // Blinks begun so far (for the game's tests).
    int Blinks() const { return _blinks; }

protected:
    void Update() override;

private:
    engine::Routine Blink();
    int _blinks = 0;
};

// One letter: its strokes in order, each finished stroke's overlay filled in the lit colour.
class LetterElmnt : public engine::Behaviour {
public:
    engine::AudioClipPtr taskSound;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr fullSound;
    std::vector<engine::Color> colors;
    std::vector<LetterSubElmnt*> items;
    std::vector<engine::Ref<engine::CanvasGroup>> finishedSubLettersImg;
    RoundEngine* _roundEngine = nullptr;

    const char* TypeName() const override { return "LetterElmnt"; }
    template <class V>
    void Fields(V& v)
    {
        v("taskSound", taskSound)("_audioSource", _audioSource)("fullSound", fullSound)("colors", colors);
    }
    void Init(RoundEngine* roundEngine);
    void Fill();
    void StartSubLetter(int index, engine::Vector3 position);
    void StartSubLetter(int index);
    void FinishSubLetter(int index, engine::Vector3 position);
    void End();
    void PlayHelp();
    void HideRepBtn();
    // The segments' colours, at least two (the idle one and the lit one).
    std::vector<engine::Color> Colors() const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine PlayAudio(engine::AudioClipPtr clip);
    engine::Routine OnPlayHelp();
    CountingKit::RepeatSubscription _repeat{this, &LetterElmnt::PlayHelp};
};

} // namespace GameContents::LantorixManagement_tracing_d216cbd2
