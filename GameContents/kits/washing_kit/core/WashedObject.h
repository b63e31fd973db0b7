#pragma once
#include "GameContents/kits/counting_kit/RepeatPress.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace GameContents::WashingKit {

class DirtsManager;
class SoapManager;
class FoamsManager;
class Shower;
class AffectManagerBase;
class WetnessManager;
class HairDryer;
class Iron;
class BigBrush;
class Rag;
class Brush;

// What the hint hand points at for the current instrument.
enum class HintTarget { Shower, Shampoo, Sponge, HairDryer, Iron, Brush, Rag, Roller };

// How a stage's end waits for its task voice before it lets the hint timer run: at most 1.5
// times the voice's length (the animal and car washes), or for as long as the voice takes,
// letting the timer run only when it ended within 1.5 times its length (the five-tool animal;
// the first look, in the frame the stage's steps end, takes no account of the time).
enum class VoiceWaitForm { Capped, WaitThenTimeTest };

// When the rinse stage gives the foams their colliders.
enum class RinseColliders { BeforeSoapFinish, BeforeShower, AfterShower };

// How the animated washed object takes over from its still pictures: at once, or in a
// cross-fade over `_imageToSkeletonSwapTime` (the car, the five-tool animal).
enum class SkeletonSwapForm { AtOnce, CrossFade };

// The washed object: runs the game as a chain of stages, each with its task voice, instrument
// and hint hand. The parts it drives report back when their stage is done. Each game gives
// its own chain (a subclass) and its own table of instruments to hint targets; what the
// chains share lives here: the four flags, the hint locks, the picture swaps, the task-voice
// wait and the repeat button.
class WashedObject : public LessonTemplate::SceneSingleton<WashedObject>, public LessonTemplate::IHintGetter {
public:
    using Callback = std::function<void()>;

    engine::Ref<engine::SkeletonGraphic> _myRigVisual;
    std::string _finishAN;
    engine::Ref<DirtsManager> _dirtsManager;
    engine::Ref<SoapManager> _soapManager;
    engine::Ref<FoamsManager> _foamsManager;
    engine::Ref<Shower> _shower;
    engine::Ref<AffectManagerBase> _affectManager;
    engine::Ref<WetnessManager> _wetnessManager;
    engine::Ref<HairDryer> _hairDrier;
    engine::Ref<Iron> _iron;
    engine::Ref<BigBrush> _bigBrush;
    engine::Ref<Rag> _rag;
    engine::Ref<Brush> _brush;
    engine::Ref<engine::Image> _imageVisual;
    engine::Ref<engine::Image> _imageVisualClone;
    engine::Ref<engine::Image> _wetImg;
    engine::Ref<engine::Image> _shadowImg;
    std::vector<std::shared_ptr<engine::Sprite>> _stateSprites;
    float _imageSwapTime = 0.5f;
    float _imageSwapPerc = 0.5f;
    float _imageToSkeletonSwapTime = 0;
    float _brushAppearDelay = 0;
    engine::Ref<engine::ParticleSystem> _shinePs;
    bool _hasNoSkeleton = false;
    engine::AudioClipPtr _currentTaskSound;
    int _currentInstrument = 0;
    SkeletonSwapForm _skeletonSwapForm = SkeletonSwapForm::AtOnce;
    VoiceWaitForm _voiceWaitForm = VoiceWaitForm::Capped;
    // The line logged when the shampoo has come in.
    std::string _soapInLogLine = "activate first";

    bool InstrumentInUse = false;
    bool TaskSoundPlayed = false;
    bool RepetitionButtonLocked = false;
    bool LockHintManipulations = false;

    template <class V>
    void Fields(V& v)
    {
        v("_myRigVisual", _myRigVisual)("_finishAN", _finishAN)("_dirtsManager", _dirtsManager)(
            "_soapManager", _soapManager)("_foamsManager", _foamsManager)("_shower", _shower)(
            "_affectManager", _affectManager)("_wetnessManager", _wetnessManager)("_hairDrier", _hairDrier)(
            "_iron", _iron)("_bigBrush", _bigBrush)("_rag", _rag)("_brush", _brush)("_imageVisual", _imageVisual)(
            "_imageVisualClone", _imageVisualClone)("_wetImg", _wetImg)("_shadowImg", _shadowImg)(
            "_stateSprites", _stateSprites)("_imageSwapTime", _imageSwapTime)("_imageSwapPerc", _imageSwapPerc)(
            "_imageToSkeletonSwapTime", _imageToSkeletonSwapTime)("_brushAppearDelay", _brushAppearDelay)(
            "_shinePs", _shinePs)("_hasNoSkeleton", _hasNoSkeleton)("_skeletonSwapForm", _skeletonSwapForm)(
            "_voiceWaitForm", _voiceWaitForm)("_soapInLogLine", _soapInLogLine);
    }

    // Stage reports of the parts the chain drives.
    virtual void AllDirtCleaned() = 0;
    // Soaped: the sponge's stage.
    virtual void AllSoaped();
    virtual void AllFoamAppeared() = 0;
    // Rinsed: the hair drier's stage.
    virtual void AllFoamDisappeared();
    // Dried: the last tool's stage (`LastToolStageCrtn`), logged.
    virtual void AllDried(Callback finishCallback);
    virtual void AllBrushed() = 0;

    void BodyDried(Callback finishCallback);
    void AskHintTimerUnpause();
    void AskHintTimerReset();
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos,
                          engine::SceneObject*& objectOnHint) override;
    void OnButtonRepetitionHandler();

    void SwapImages(int index, Callback finishCallback);
    void DisableImagesActivateSkeleton(Callback finishCallback);

protected:
    // Starts the chain when the scene starts: its first stage.
    virtual void StartChain() { StartRoutine(FirstStageCrtn()); }
    // The chain's first stage: the opening, then its first tool called in.
    virtual engine::Routine FirstStageCrtn();
    // What the hint points at for an instrument of this game: its row of `_hintTargets`, the
    // last row past the table.
    virtual HintTarget HintTargetOf(int instrument) const;
    // The instrument whose hint points at `target` (the first such row; -1 for none).
    int InstrumentOf(HintTarget target) const;
    // By instrument number, what the hint points at.
    std::vector<HintTarget> _hintTargets;

    void Start() override;
    void Update() override;
    void CleanUp() override;

    void ResetAndHideHint();
    // Both stage locks on.
    void LockStage();
    // A stage report: both locks on, the hint reset and hidden, the next stage started.
    void BeginStage(engine::Routine stage);
    // A task voice: TaskSoundPlayed off until it ends, then on and the repeat unlocked. Gives
    // the voice's length (0 for a missing one, logged).
    float PlayTaskVoice(const engine::AudioClipPtr& clip, Callback onEnd = {});
    void PlayVoice(const engine::AudioClipPtr& clip, Callback onEnd);
    // The end of stages 2 on: waits for the task voice, at most 1.5 times its length since
    // `startTime`, and unpauses the hint timer when it has ended and no instrument is held.
    engine::Routine TaskVoiceWaitCrtn(double startTime, float clipLength);
    // The task voice of a stage (0 to 5), logged when missing.
    static engine::AudioClipPtr TaskClip(int n);
    void ChangeHintObject(int index);
    // A flag a callback raises, for a routine to wait on.
    using Flag = std::shared_ptr<bool>;
    static Flag NewFlag() { return std::make_shared<bool>(false); }
    static Callback Raise(const Flag& flag)
    {
        return [flag] { *flag = true; };
    }
    // The hint locks end: the stage's instrument is in.
    Callback Unlock();

    // The stages both games share, with the instrument value of each game's own table.
    // Soap: the shower goes and the soaped picture comes, then the shampoo bottle.
    // `resetHintFirst`: the hint is reset before the voice; `unlockWhenIn`: the bottle's
    // coming in ends the hint locks.
    engine::Routine SoapStageCrtn(int instrument, bool resetHintFirst, bool unlockWhenIn);
    // Sponge: the foams are laid out and the sponge comes in.
    engine::Routine SpongeStageCrtn(int instrument);
    // Rinse: the foamy picture, the sponge and the wiped soap go, the shower comes back and
    // the foams take the water (`collidersFirst`: before the shower is called in).
    engine::Routine RinseStageCrtn(int instrument, bool collidersFirst);
    engine::Routine RinseStageCrtn(int instrument, RinseColliders colliders);
    // Dry: the shower goes, the animated animal takes over from its pictures, the zones open and
    // the hair dryer comes in (the instrument's value is also its hand's index).
    engine::Routine DryStageCrtn(int instrument);
    // The last tool's coming: `from` goes (the hair dryer fades, the roller is put away), then
    // `to` (the iron, the brush or the rag) comes in and ends the hint locks; `instrument`, the
    // game's value of `to`, is set once `from` has gone.
    engine::Routine LastToolInCrtn(HintTarget from, HintTarget to, int instrument);
    // A last tool stage with its own task voice (the sixth): the voice starts, `settle` runs (what
    // the game sets while it starts), `from` goes and `to` comes in as LastToolInCrtn does, then
    // `finishCallback` runs and the stage waits for the voice as the stages before it do.
    engine::Routine LastToolVoiceStageCrtn(HintTarget from, HintTarget to, int instrument, Callback settle,
                                           Callback finishCallback);
    // The game's last tool stage, opened once the zones are dry; `finishCallback` runs once
    // its tool is in. Without one of its own the callback runs at once.
    virtual engine::Routine LastToolStageCrtn(Callback finishCallback);
    // The last tool fades out.
    engine::Routine LastToolOutCrtn(HintTarget tool);
    // The opening: the rig hidden, the dirt laid on and the intro voice played out.
    engine::Routine IntroCrtn();
    // The last stage's end: the hint timer reset and paused, `logLine` logged, the hint reset
    // and hidden.
    void PutHintAway(const std::string& logLine);

private:
    // A tool of the last stage comes in or goes; false when the game has no such tool.
    bool ToolIn(HintTarget tool, const Callback& done);
    bool ToolOut(HintTarget tool, const Callback& done);
    void SkeletonAtOnce(Callback finishCallback);
    void SkeletonCrossFade(Callback finishCallback);
    engine::SceneObject* TargetObject(HintTarget target) const;
    CountingKit::RepeatSubscription _repeat{this, &WashedObject::OnButtonRepetitionHandler};
};

// A wash whose stages are numbered by its own instrument table `InstrumentT`.
template <class InstrumentT>
class InstrumentChain : public WashedObject {
public:
    InstrumentT Current() const { return InstrumentT(_currentInstrument); }

protected:
    void SetInstrument(InstrumentT instrument) { _currentInstrument = int(instrument); }
};

} // namespace GameContents::WashingKit
