#pragma once
#include "GameContents/kits/lantorix_kit/PointingHand.h"
#include "GameContents/kits/counting_kit/RepeatPress.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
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

// What makes the one pipe chain serve both of the studio's pipe games: the rounds of a main
// scenario (sprite skins, a water overlay raised at once, a 2 s start window) or a game of its
// own (skeleton skins, pieces that turn themselves, water that runs piece by piece, and an end
// only once the task voice has been heard).
struct PipeForm {
    // The piece is a skeleton that switches between a right and a wrong skin and plays its
    // water-flow animation; otherwise an image with two sprites and a water overlay.
    bool skeletonSkins = false;
    // Each piece makes its first turn by itself this long after the start, plus its own
    // `delay` (a delay of 0: no first turn); 0 leaves the first turns to the round's start.
    float firstTurnWait = 0;
    // The water runs through the pieces one after another, each animation to its end.
    bool waterPieceByPiece = false;
    // The scenario is the whole game: intro then task voice, taps blocked and allowed through
    // the module's blocker signal, and the chain ends it only once the task voice has ended.
    bool wholeGame = false;
    // The piece binds its own button to its turn; otherwise the scene binds it ("StartRotate").
    bool bindsButton = true;

    static PipeForm Rounds() { return {}; }
    static PipeForm SingleGame()
    {
        PipeForm f;
        f.skeletonSkins = true;
        f.firstTurnWait = 3.0f;
        f.waterPieceByPiece = true;
        f.wholeGame = true;
        f.bindsButton = false;
        return f;
    }
};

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
    // Not at its right angle at the last check: the hand may point at it.
    bool isActiveForHelper = false;
    PipeForm form;
    // The skeleton form's piece, its skins and water-flow animations.
    engine::Ref<engine::SkeletonGraphic> _skeletonData;
    std::string wrongSkinName, rightSkinName;
    std::string rigthAnimation, leftAnimation;

    bool IsActiveForHelper() const { return isActiveForHelper; }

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
    // The form's first turn: after the wait and the piece's delay (none with a delay of 0).
    engine::Routine DelayedStartIntro();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool _listening = false;
};

// The piece of the single pipes game: a skeleton whose skins are named.
class SkinnedPipe : public Pipe {
public:
    SkinnedPipe() { form = PipeForm::SingleGame(); }

    template <class V>
    void Fields(V& v)
    {
        v("_skeletonData", _skeletonData)("_parent", _parent)("button", button)("wrongSkin", wrongSkinName)(
            "rightSkin", rightSkinName)("_audioSource", _audioSource)("rotateSound", rotateSound)(
            "rightRotateSound", rightRotateSound)("rigthAnimation", rigthAnimation)("leftAnimation", leftAnimation)(
            "id", id)("isCurved", isCurved)("delay", delay)("isLeft", isLeft);
    }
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
    explicit PipeHelpers(PointingHandForm handForm) : PointingHand(handForm) {}
    void Start() override;
};

// The single pipes game's hand: the pipes' hand whose switching off ends its routines but lets a
// fade-in under way end, so its tap runs unseen and its end asks for the next pipe.
class Helper22 : public PipeHelpers {
public:
    Helper22() : PipeHelpers(PointingHandForm::PipeGameHint()) {}

    template <class V>
    void Fields(V& v)
    {
        PipeHelpers::Fields(v);
        v("_helpSkeletonGraphic", _helpRigVisual);
    }

    // The count back to its full length.
    void ResetHelper() { Restart(); }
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
    PipeForm form;

    PipeParent() = default;
    explicit PipeParent(PipeForm chainForm) : form(chainForm) {}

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
    engine::Routine RunWaterPieceByPiece();
    void CheckChainData() const;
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
    // The whole game's task voice and hand.
    engine::AudioClipPtr taskAudio;
    engine::Ref<PipeHelpers> _helper22;
    PipeForm form;
    // The whole game's blocker signal (the module's own): true allows taps, false blocks them.
    engine::Event<bool>* blockerRaycast = nullptr;

    PipeGameScenario() = default;
    PipeGameScenario(PipeForm gameForm, engine::Event<bool>* blocker) : form(gameForm), blockerRaycast(blocker) {}

    template <class V>
    void Fields(V& v)
    {
        v("_mainScenario", _mainScenario)("_graphicRaycaster", _graphicRaycaster)(
            "rightRotationsTable", rightRotationsTable)("_audio", _audio)("introAudio", introAudio)(
            "outroAudio", outroAudio)("_pipeParent", _pipeParent)("taskAudio", taskAudio)("_helper22", _helper22);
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
    // The whole game's voice: the clip with the megaphone, then `thenTask` (the task voice as
    // its own voice), then the finish or the taps (blocked after the task, allowed otherwise).
    engine::Routine PlayAudio(engine::AudioClipPtr clip, bool thenTask, bool isTask, bool isFinish);
    engine::Routine PlayAudioRepetition(engine::AudioClipPtr clip);
    // Allows or blocks taps: through the blocker signal in the whole game, else at once.
    void RaiseBlocker(bool state);
    // A right chain may end the play (the whole game: only once the task voice has ended).
    bool MayFinish() const { return !form.wholeGame || isGameStarted; }
    // The water has passed every piece: the round is handed back, or the outro ends the game.
    void WaterRunEnded();
    bool Listening() const { return _press.Subscribed(); }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine PlayAudio(engine::AudioClipPtr clip);
    void Listen(bool on) { _press.Listen(on); }
    CountingKit::RepeatSubscription _press{this, &PipeGameScenario::ShowHelpButton};
    bool _blocking = false;
};

// Registers the single pipes game's pieces, chain, scenario and hand under the module's
// prefix ("Pipe", "PipeParent", "PipeGameScenario", "Helper22"); the scenario's taps follow
// `blocker`, the module's own signal.
void RegisterSinglePipeGame(engine::Registry::Module& module, engine::Event<bool>& blocker);

} // namespace GameContents::LantorixKit
