#pragma once
#include "GameContents/lantorix_kit/PointingHand.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"

#include <array>
#include <string>
#include <vector>

namespace GameContents::LantorixKit {

class PipeParent;
class PipeGameScenario;

// Whoever runs the pipe rounds hears when one is solved.
class IPipeRounds {
public:
    virtual ~IPipeRounds() = default;
    virtual void FinishRound() = 0;
};

// One pipe piece: a tap turns it a quarter turn clockwise; it shows water when it stands at its
// right angle and every piece before it does (a cross piece: when a neighbour does).
class Pipe : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::CanvasGroup> effectImage;
    engine::Ref<PipeGameScenario> _pipeGameScenario;
    engine::Ref<PipeParent> _parent;
    engine::Ref<engine::Button> button;
    std::shared_ptr<engine::Sprite> wrongSkin, rightSkin;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr rotateSound, rightRotateSound, shakeRotateSound;
    std::string waterAnimationName;
    bool animationFinish = false;
    float delay = 0;
    bool isLeft = false;
    bool isCorrect = false;
    float currentAngle = 0;
    int id = 0;
    bool isCurved = false;
    std::array<int, 4> rotationsArray{0, -90, 180, 90};
    bool isX = false;
    std::vector<engine::Ref<Pipe>> neighbours;
    bool isBusy = false;

    template <class V>
    void Fields(V& v)
    {
        v("_image", _image)("effectImage", effectImage)("_pipeGameScenario", _pipeGameScenario)("_parent", _parent)(
            "button", button)("wrongSkin", wrongSkin)("rightSkin", rightSkin)("_audioSource", _audioSource)(
            "rotateSound", rotateSound)("rightRotateSound", rightRotateSound)("shakeRotateSound", shakeRotateSound)(
            "waterAnimationName", waterAnimationName)("id", id)("isCurved", isCurved)("isX", isX)(
            "neighbours", neighbours);
    }

    void StartIntro();
    void StartRound() { StartIntro(); }
    void StartRotate();
    void RotatePipe(bool isFirstStart, int i);
    void PipeCheck(float correctPos);
    bool IsxReady() const;
    void SwitchSkin(bool correct);
    void PlayWaterAnimation();
    // A straight piece looks the same after a half turn: 180 reads 0 and -90 reads 90.
    float CorrectPos(float z) const;
    void Fill();
    // The piece's z rotation as the engine reports it, rounded to a whole quarter turn in [0, 360).
    float ReportedAngle() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};

// The round's hint hand: points at the pipe it is given and, after a showing, asks its pipes
// for the next one.
class PipeHelpers : public PointingHand {
public:
    engine::Ref<PipeParent> _pipeParent;

    PipeHelpers() : PointingHand(PointingHandForm::PipeHint()) {}

    template <class V>
    void Fields(V& v)
    {
        PointingHand::Fields(v);
        v("_pipeParent", _pipeParent);
    }

protected:
    void Start() override;
};

// The round's pieces in chain order: tests the chain after every turn, places the hand, and
// plays the water and the finish when all stand right.
class PipeParent : public engine::Behaviour {
public:
    engine::Ref<PipeGameScenario> _pipeGameScenario;
    std::vector<engine::Ref<Pipe>> childPipes;
    int iteration = 0;
    engine::Ref<engine::SkeletonGraphic> startAnimation, endAnimation;
    std::string startAnimationName, finishAnimation;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::AudioClipPtr _waterAudio;
    engine::Ref<engine::AudioSource> endAudio;
    engine::Ref<PipeHelpers> _helper;
    std::vector<engine::Ref<Pipe>> activePipes;
    bool isLevelStarted = false;

    template <class V>
    void Fields(V& v)
    {
        v("_pipeGameScenario", _pipeGameScenario)("childPipes", childPipes)("startAnimation", startAnimation)(
            "endAnimation", endAnimation)("startAnimationName", startAnimationName)("finishAnimation", finishAnimation)(
            "_audioSource", _audioSource)("_waterAudio", _waterAudio)("endAudio", endAudio)("_helper", _helper);
    }

    engine::EventAccessor<> Blink() { return engine::EventAccessor(_blink); }
    engine::EventAccessor<> RoundStartAction() { return engine::EventAccessor(_roundStart); }

    void StartRound();
    void CheckPipes(bool isFirst);
    bool CheckPipeState(int id) const;
    void ResetHelper();
    void PlayRandomHelper();
    float GetRightPos(int id) const;
    void FillList();
    bool Finishing() const { return _finishing; }

protected:
    void Start() override;

private:
    engine::Routine LevelStartWindow();
    engine::Routine PlayFinishAnimation();
    engine::Event<> _blink;
    engine::Event<> _roundStart;
    bool _finishing = false;
};

// One pipes round: its task voice, its touch input and its table of right angles.
class PipeGameScenario : public engine::Behaviour {
public:
    engine::Ref<engine::Behaviour> _mainScenario; // an IPipeRounds
    engine::Ref<engine::GraphicRaycaster> _graphicRaycaster;
    std::vector<float> rightRotationsTable;
    engine::Ref<engine::AudioSource> _audio;
    engine::AudioClipPtr introAudio, outroAudio;
    bool isGameStarted = false;
    engine::Ref<PipeParent> _pipeParent;

    template <class V>
    void Fields(V& v)
    {
        v("_mainScenario", _mainScenario)("_graphicRaycaster", _graphicRaycaster)(
            "rightRotationsTable", rightRotationsTable)("_audio", _audio)("introAudio", introAudio)(
            "outroAudio", outroAudio)("_pipeParent", _pipeParent);
    }

    void StartRound();
    void ShowHelpButton();
    // The right angle of the piece at chain position `id`; a position past the table never
    // matches (logged).
    float RightPos(int id) const;
    void Finish();
    void BlockRaycaster(bool state);
    static void HideButtonAndShowMegafone();
    engine::Routine FinishRound();

protected:
    void OnDestroy() override;

private:
    engine::Routine PlayAudio(engine::AudioClipPtr clip);
    bool _listening = false;
};

} // namespace GameContents::LantorixKit
