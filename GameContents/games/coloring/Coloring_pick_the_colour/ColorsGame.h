#pragma once
#include "GameContents/kits/counting_kit/HintControllers.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::Coloring_pick_the_colour {

class ColorsGameScenarion;

// A pot of paint: asked for with its own clip and an outline, faded out once its picture has
// taken its colour, shaken on a wrong tap.
class ColorsTypeElmnt : public engine::Behaviour {
public:
    static constexpr float kShake = 40.0f;
    static constexpr float kFade = 0.5f;

    int id = 0;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::SceneObject> _glare;
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::SceneObject> outline;
    engine::Ref<ColorsGameScenarion> _colorsGameScenarion;
    engine::Ref<engine::AudioSource> _audioSource;
    bool isDone = false;
    bool isRotate = false;

    template <class V>
    void Fields(V& v)
    {
        v("id", id)("_canvasGroup", _canvasGroup)("_glare", _glare)("outline", outline)(
            "_colorsGameScenarion", _colorsGameScenarion)("_audioSource", _audioSource);
    }

    int ID() const { return id; }
    void ChoseColor();
    void IsCorrectColor();
    void IsWrong();

protected:
    void OnEnable() override;
};

// An outline picture, tinted with its colour when tapped while that colour is asked for.
class ColorsAcceptElmnt : public engine::Behaviour {
public:
    static constexpr float kTint = 0.5f;

    engine::Ref<engine::Image> img;
    int id = 0;
    engine::Ref<ColorsGameScenarion> main;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _audioClip, _wrongAudioClip;
    bool complite = false;

    template <class V>
    void Fields(V& v)
    {
        v("img", img)("id", id)("main", main)("_audioSource", _audioSource)("_audioClip", _audioClip)(
            "_wrongAudioClip", _wrongAudioClip);
    }

    int ID() const { return id; }
    void CheckClolr();

protected:
    void OnEnable() override;
};

// A touch area inside a picture: a press is a tap on the picture.
class TapArea : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    ColorsAcceptElmnt* colorsAccept() const;
    void OnPointerDown(engine::PointerEventData&) override;
};

// The rounds: a task voice, then the next colour asked for, until a picture of it is tapped;
// after the last round the closing voice and the finish.
class ColorsGameScenarion : public engine::Behaviour {
public:
    std::vector<engine::Color> colors;
    std::vector<engine::Ref<ColorsTypeElmnt>> colorsTypeElmnts, colorsTypeElmntsSort;
    std::vector<engine::Ref<ColorsAcceptElmnt>> colorsAcceptElmnts;
    engine::Ref<engine::GraphicRaycaster> GraphicRaycaster;
    std::vector<int> rightIdsArray;
    int rightId = -1;
    int iteration = 0;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr introAudio, outroAudio;
    std::vector<engine::AudioClipPtr> tasksAudios;
    engine::Ref<CountingKit::HintDragController> hintController;
    int curentID = -1;

    template <class V>
    void Fields(V& v)
    {
        v("colors", colors)("colorsTypeElmnts", colorsTypeElmnts)("colorsTypeElmntsSort", colorsTypeElmntsSort)(
            "colorsAcceptElmnts", colorsAcceptElmnts)("GraphicRaycaster", GraphicRaycaster)(
            "rightIdsArray", rightIdsArray)("_audioSource", _audioSource)("introAudio", introAudio)(
            "outroAudio", outroAudio)("tasksAudios", tasksAudios)("hintController", hintController);
    }

    void GoNextRound();
    void ChooseColor(int chosen);
    void InitHint();
    void PlayHelp();
    void StopHint();
    void ResetTimer();
    void HideBtnRep();
    ColorsTypeElmnt* Element(int elementId) const;
    bool Finished() const { return _finished; }

protected:
    void Start() override;
    void OnDisable() override { _repeat.Unsubscribe(); }
    void OnDestroy() override { _repeat.Unsubscribe(); }

private:
    void AskColor();
    engine::Routine Voice(engine::AudioClipPtr clip);
    engine::Routine Opening();
    engine::Routine Round();
    engine::Routine Closing();
    engine::Routine Replay();
    engine::AudioClipPtr Task(int round) const;
    bool _finished = false;
    CountingKit::RepeatSubscription _repeat{this, &ColorsGameScenarion::PlayHelp};
};

} // namespace GameContents::Coloring_pick_the_colour
