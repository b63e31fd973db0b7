#pragma once
#include "GameContents/kits/lesson_template/sound/EmotionSoundType.h"
#include "GameContents/kits/lesson_template/sound/SignType.h"

#include "engine/audio/AudioClip.h"

#include <string_view>
#include <vector>

namespace GameContents::LessonTemplate {

using ClipList = std::vector<engine::AudioClipPtr>;

// A clip that says a praise word.
struct SoundToEmotion {
    EmotionSoundType Est = EmotionSoundType::None;
    engine::AudioClipPtr clip;
    template <class V>
    void Fields(V& v)
    {
        v("Est", Est)("clip", clip);
    }
};

namespace SoundLists {
// The clip at the wrapped position of `index`; an empty pool is an authoring error and reads as
// a missing clip.
engine::AudioClipPtr Wrapped(const ClipList& pool, int index, std::string_view poolName);
// One clip drawn uniformly with the engine's random source (missing for an empty pool).
engine::AudioClipPtr Random(const ClipList& pool, std::string_view poolName);
// The first entry's clip for `est`, or missing (logged) when no entry says it.
engine::AudioClipPtr ByEmotion(const std::vector<SoundToEmotion>& entries, EmotionSoundType est);
} // namespace SoundLists

// The general sound asset of a lesson: effects, music and the voice pools of the lesson type.
// A module fills the fields its lesson uses.
class SoundsGen {
public:
    engine::AudioClipPtr _disapprove, _gameMusic, _select, _objectPut, _taskAppear, _movableAppear,
        _finishTaskMagic, _selectTask, _objectHide, _flipSound, _objectFly, _pop;
    ClipList _introSounds, _taskSounds, _outroSounds;
    ClipList _introStartUni, _introStartSub, _introStartAdd, _introMiddleUni, _introMiddleSub, _introMidAdd,
        _taskUni, _taskResult, _taskSub, _taskAdd, _emotionSounds;
    ClipList _numberSounds;
    std::vector<SoundToEmotion> _soundsToEmotions;
    // The washing games' effects and looped use sounds.
    engine::AudioClipPtr _appearance, _disappearance, _objectAppearance, _finishSound, _starsAppear, _water, _comb,
        _roller, _hairDryer, _sponge, _soap, _ragSound;
    // The connect-the-dots lessons: praise, the clip of a finished picture (one copy names it
    // "object", the others "shape") and one clip per star of a picture.
    engine::AudioClipPtr _approve, _objectAppear, _shapeAppear;
    // The phonics games' picture of a word coming and going.
    engine::AudioClipPtr _pictureAppear, _pictureHide;
    // The spelling games' default task voices, one per mode, and their unplayed siblings.
    engine::AudioClipPtr _moveEachLetter, _moveRightLetter, _putRightLetter, _putEachLetter, _lastWordIs;
    // The answer-list game: the whole word shown, each move of the shuffle demo, the closing voice.
    engine::AudioClipPtr _wordAppearSound, _shuffleSound, _outro;
    ClipList StarSounds;
    // The fruit wash: the tap's handles and water, the scrubbing, and the fruits' cheers, never
    // one twice in a row.
    engine::AudioClipPtr _craneOpenClose, _waterRun, _fruitClean, _fruitFall;
    ClipList _emotions;
    mutable int _prevEmotionIndex = -1; // the draw is a lookup to callers
    // The gift game: the toy coming out, the box and paper opening, a gift dropping in, the
    // ribbon tapped, its task and closing voices, and its cheers.
    engine::AudioClipPtr _appearanceDisappearance, _boxOpen, _coverOpen, _giftFall, _ribbonTap, _intro, _finalCompliment;
    ClipList _complimentSoundsList, _emotionSoundsList;
    // The introduction lessons: the presenter's flip and a small letter coming in.
    engine::AudioClipPtr _changeEmotion, _appearSmallLetter;
    // The number lessons: the big numeral dropping in and falling away.
    engine::AudioClipPtr _appearFall, _disappearFall;
    // The number demo: the click of one count, and the number its first spoken number is.
    engine::AudioClipPtr _oneCount;
    int _numberSoundsFrom = 1;
    // The tap-the-objects lesson's roll-in sounds (kept with the scene, not played).
    engine::AudioClipPtr _appearFadeIn, _appearRoll;
    // The walk along the columns: the ball's touch of each step's column, the wrong landing,
    // and two jump sounds taken in turn.
    ClipList ballTouchSounds;
    engine::AudioClipPtr correctSound, incorrectSound, jumpSound1, jumpSound2;
    int _currentJumpSoundNumber = 1;
    // The boat game: its drops, the two intros, the collecting and sorting tasks, the fades and
    // the collection of a piece (`_snapObject` is kept with the scene, not played).
    engine::AudioClipPtr _correct, _incorrect, _selectObject, _intro1, _intro2, _taskBoat, _taskSorting, _snapObject,
        _transition, _collect;

    template <class V>
    void Fields(V& v)
    {
        v("_disapprove", _disapprove)("_gameMusic", _gameMusic)("_select", _select)("_objectPut", _objectPut)(
            "_taskAppear", _taskAppear)("_movableAppear", _movableAppear)("_finishTaskMagic", _finishTaskMagic)(
            "_selectTask", _selectTask)("_objectHide", _objectHide)("_flipSound", _flipSound)("_objectFly", _objectFly)(
            "_pop", _pop)("_introSounds", _introSounds)("_taskSounds", _taskSounds)("_outroSounds", _outroSounds)(
            "_introStartUni", _introStartUni)("_introStartSub", _introStartSub)("_introStartAdd", _introStartAdd)(
            "_introMiddleUni", _introMiddleUni)("_introMiddleSub", _introMiddleSub)("_introMidAdd", _introMidAdd)(
            "_taskUni", _taskUni)("_taskResult", _taskResult)("_taskSub", _taskSub)("_taskAdd", _taskAdd)(
            "_emotionSounds", _emotionSounds)("_numberSounds", _numberSounds)("_soundsToEmotions", _soundsToEmotions)("_appearance", _appearance)(
            "_disappearance", _disappearance)("_objectAppearance", _objectAppearance)("_finishSound", _finishSound)(
            "_starsAppear", _starsAppear)("_water", _water)("_comb", _comb)("_roller", _roller)(
            "_hairDryer", _hairDryer)("_sponge", _sponge)("_soap", _soap)("_ragSound", _ragSound)(
            "_approve", _approve)("_objectAppear", _objectAppear)("_shapeAppear", _shapeAppear)("StarSounds", StarSounds);
        v("_pictureAppear", _pictureAppear)("_pictureHide", _pictureHide);
        v("_moveEachLetter", _moveEachLetter)("_moveRightLetter", _moveRightLetter)("_putRightLetter", _putRightLetter)(
            "_putEachLetter", _putEachLetter)("_lastWordIs", _lastWordIs);
        v("_wordAppearSound", _wordAppearSound)("_shuffleSound", _shuffleSound)("_outro", _outro);
        v("_craneOpenClose", _craneOpenClose)("_waterRun", _waterRun)("_fruitClean", _fruitClean)(
            "_fruitFall", _fruitFall)("_emotions", _emotions)("_prevEmotionIndex", _prevEmotionIndex);
        v("_appearanceDisappearance", _appearanceDisappearance)("_boxOpen", _boxOpen)("_coverOpen", _coverOpen)(
            "_giftFall", _giftFall)("_ribbonTap", _ribbonTap)("_intro", _intro)("_finalCompliment", _finalCompliment)(
            "_complimentSoundsList", _complimentSoundsList)("_emotionSoundsList", _emotionSoundsList);
        v("_changeEmotion", _changeEmotion)("_appearSmallLetter", _appearSmallLetter)("_appearFall", _appearFall)(
            "_disappearFall", _disappearFall)("_oneCount", _oneCount)("_numberSoundsFrom", _numberSoundsFrom)(
            "_appearFadeIn", _appearFadeIn)("_appearRoll", _appearRoll);
        v("ballTouchSounds", ballTouchSounds)("correctSound", correctSound)("incorrectSound", incorrectSound)(
            "jumpSound1", jumpSound1)("jumpSound2", jumpSound2)("_currentJumpSoundNumber", _currentJumpSoundNumber);
        v("_correct", _correct)("_incorrect", _incorrect)("_selectObject", _selectObject)("_intro1", _intro1)(
            "_intro2", _intro2)("_taskBoat", _taskBoat)("_taskSorting", _taskSorting)("_snapObject", _snapObject)(
            "_transition", _transition)("_collect", _collect);
    }

    const engine::AudioClipPtr& Disapprove() const { return _disapprove; }
    const engine::AudioClipPtr& GameMusic() const { return _gameMusic; }
    const engine::AudioClipPtr& Select() const { return _select; }
    const engine::AudioClipPtr& ObjectPut() const { return _objectPut; }
    const engine::AudioClipPtr& TaskAppear() const { return _taskAppear; }
    const engine::AudioClipPtr& MovableAppear() const { return _movableAppear; }
    const engine::AudioClipPtr& FinishTaskMagic() const { return _finishTaskMagic; }
    const engine::AudioClipPtr& SelectTask() const { return _selectTask; }
    const engine::AudioClipPtr& ObjectHide() const { return _objectHide; }
    const engine::AudioClipPtr& FlipSound() const { return _flipSound; }
    const engine::AudioClipPtr& ObjectFly() const { return _objectFly; }
    const engine::AudioClipPtr& Pop() const { return _pop; }
    const engine::AudioClipPtr& Appearance() const { return _appearance; }
    const engine::AudioClipPtr& Disappearance() const { return _disappearance; }
    const engine::AudioClipPtr& ObjectAppearance() const { return _objectAppearance; }
    const engine::AudioClipPtr& FinishSound() const { return _finishSound; }
    const engine::AudioClipPtr& StarsAppear() const { return _starsAppear; }
    const engine::AudioClipPtr& Water() const { return _water; }
    const engine::AudioClipPtr& Comb() const { return _comb; }
    const engine::AudioClipPtr& Roller() const { return _roller; }
    const engine::AudioClipPtr& HairDryer() const { return _hairDryer; }
    const engine::AudioClipPtr& Sponge() const { return _sponge; }
    const engine::AudioClipPtr& Soap() const { return _soap; }
    const engine::AudioClipPtr& RagSound() const { return _ragSound; }
    const engine::AudioClipPtr& Approve() const { return _approve; }
    const engine::AudioClipPtr& ObjectAppear() const { return _objectAppear; }
    const engine::AudioClipPtr& ShapeAppear() const { return _shapeAppear; }
    const engine::AudioClipPtr& CraneOpenClose() const { return _craneOpenClose; }
    const engine::AudioClipPtr& WaterRun() const { return _waterRun; }
    const engine::AudioClipPtr& FruitClean() const { return _fruitClean; }
    const engine::AudioClipPtr& FruitFall() const { return _fruitFall; }
    const engine::AudioClipPtr& AppearanceDisappearance() const { return _appearanceDisappearance; }
    const engine::AudioClipPtr& BoxOpen() const { return _boxOpen; }
    const engine::AudioClipPtr& CoverOpen() const { return _coverOpen; }
    const engine::AudioClipPtr& GiftFall() const { return _giftFall; }
    const engine::AudioClipPtr& RibbonTap() const { return _ribbonTap; }
    const engine::AudioClipPtr& Intro() const { return _intro; }
    const engine::AudioClipPtr& FinalCompliment() const { return _finalCompliment; }
    // Any cheer of `_emotionSoundsList`, drawn uniformly (none, logged, from an empty list).
    engine::AudioClipPtr GetRandomEmotionOrCompliment() const;
    const engine::AudioClipPtr& ChangeEmotion() const { return _changeEmotion; }
    const engine::AudioClipPtr& AppearSmallLetter() const { return _appearSmallLetter; }
    const engine::AudioClipPtr& AppearFall() const { return _appearFall; }
    const engine::AudioClipPtr& DisappearFall() const { return _disappearFall; }
    const engine::AudioClipPtr& OneCount() const { return _oneCount; }
    // The clip of star `index`; missing (logged) beyond the list.
    engine::AudioClipPtr StarSound(int index) const;

    engine::AudioClipPtr GetIntroSoundIndexNoRange(int index) const;
    engine::AudioClipPtr GetTaskSounIndexNoRange(int index) const;
    engine::AudioClipPtr GetOutroSoundIndexNoRange(int index) const;
    int GetIntroSoundCount() const { return int(_introSounds.size()); }
    int GetTaskSoundCount() const { return int(_taskSounds.size()); }
    int GetOutroSoundsCount() const { return int(_outroSounds.size()); }
    void ShuffleIntroSounds();
    void ShuffleTaskSounds();
    void ShuffleOutroSounds();
    void ShuffleSounds();

    engine::AudioClipPtr GetRandomIntroStart(SignType st) const;
    engine::AudioClipPtr GetRandomTaskSound(SignType st, bool forEqualSign) const;
    engine::AudioClipPtr GetRandomFinishSound() const;
    // With `_emotions` set: a clip of it other than the one drawn last (a list of one gives that
    // one, an empty list none); else any clip of `_emotionSounds`.
    engine::AudioClipPtr GetRandomEmotion() const;
    void RemoveNullsFromLists();
    engine::AudioClipPtr GetSoundByEmotion(EmotionSoundType est) const;
    // The spoken `number`: entry number - _numberSoundsFrom of the list.
    engine::AudioClipPtr GetNumberSound(int number) const;
    // The first jump sound, then the second, in turn for as long as the asset stays loaded.
    engine::AudioClipPtr GetJumpSound();
    // The ball's sound of step `step`; missing (logged) beyond the list.
    engine::AudioClipPtr BallTouchSound(int step) const;
};

// The praise words of a lesson that walks them in a shuffled order.
class SoundToEmotionCont {
public:
    std::vector<SoundToEmotion> _soundsToEmotions;
    template <class V>
    void Fields(V& v)
    {
        v("_soundsToEmotions", _soundsToEmotions);
    }

    void Shuffle();
    int GetCollectionCount() const { return int(_soundsToEmotions.size()); }
    // The clip at the wrapped position of `index`; a None entry hands its turn to the next one.
    engine::AudioClipPtr GetEmotionIndexNoRange(int index) const;
    engine::AudioClipPtr GetSoundByEmotion(EmotionSoundType est) const;
};

} // namespace GameContents::LessonTemplate
