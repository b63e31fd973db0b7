#pragma once
#include "GameContents/kits/lesson_template/sound/SoundsGen.h"

#include <vector>

namespace GameContents::LessonTemplate {

// The voices of one task.
struct TaskSounds {
    engine::AudioClipPtr taskOne, taskTwo, emotion;
    template <class V>
    void Fields(V& v)
    {
        v("taskOne", taskOne)("taskTwo", taskTwo)("emotion", emotion);
    }
};

// The voices of one round of the walk along the columns: at the start of the ball's showing,
// at its end (and on the repetition press), and when the round is done.
struct TaskSoundInfo {
    engine::AudioClipPtr _taskSound1, _taskSound2, _taskSucessSound;
    template <class V>
    void Fields(V& v)
    {
        v("_taskSound1", _taskSound1)("_taskSound2", _taskSound2)("_taskSucessSound", _taskSucessSound);
    }
};

// The game-specific voices of a lesson. Older lessons keep their per-task voices and praise
// words as parallel lists instead of task records.
class SoundsSpec {
public:
    engine::AudioClipPtr intro;
    std::vector<TaskSounds> taskSounds;
    ClipList introOneList, introToList;
    std::vector<EmotionSoundType> emotionsList;
    engine::AudioClipPtr finishClip;
    EmotionSoundType finishEmotion = EmotionSoundType::None;
    // The washing games' task voices, by stage, and the washed object's own sound at the end.
    ClipList _taskSounds;
    engine::AudioClipPtr animalSound, objectSound;
    // The fruit wash's voice when a fruit lands in the sink.
    engine::AudioClipPtr taskFirstSpecial;
    // The intro voices in order (the gift game's, the introduction lessons' presenter's) and up
    // to three closing ones.
    ClipList _introList;
    engine::AudioClipPtr finishClip1, finishClip2, finishClip3;
    // The task and closing voices of the lessons that keep one of each.
    engine::AudioClipPtr _task, _end;
    // The letter lesson: the letter, the capital and the small letter, the object and its word.
    engine::AudioClipPtr voiceLetter, voieLettercapital, voiceLetterForObject, voiceLetterSmall, voiceObject;
    // The number lesson with counting taps.
    engine::AudioClipPtr intro1, intro2, _voiceIntroduceNumber, _voiceCallToCount, _voiceCountConclusion;
    // The number demo's explanation between its two count steps.
    engine::AudioClipPtr _voiceExplainNumber;
    // The walk along the columns: the voices of each round, the house's cheer and the walker's
    // two jump sounds, taken in turn.
    std::vector<TaskSoundInfo> _taskSoundInfoList;
    engine::AudioClipPtr _celebrationSound, _jumpSound1, _jumpSound2;
    int _currentJumpSoundNumber = 1;
    // The phonics games' voices: once before the first level, by level (the third for every later
    // one), and once after the last.
    engine::AudioClipPtr _introSound, _taskSound1, _taskSound2, _taskSound3, _outroSound;

    template <class V>
    void Fields(V& v)
    {
        v("_taskSounds", _taskSounds)("animalSound", animalSound)("objectSound", objectSound)("taskFirstSpecial", taskFirstSpecial)("_introList", _introList)(
            "finishClip1", finishClip1)("finishClip2", finishClip2)("finishClip3", finishClip3);
        v("intro", intro)("taskSounds", taskSounds)("introOneList", introOneList)("introToList", introToList)(
            "emotionsList", emotionsList)("finishClip", finishClip)("finishEmotion", finishEmotion)("_task", _task)(
            "_end", _end);
        v("voiceLetter", voiceLetter)("voieLettercapital", voieLettercapital)("voiceLetterForObject", voiceLetterForObject)(
            "voiceLetterSmall", voiceLetterSmall)("voiceObject", voiceObject);
        v("intro1", intro1)("intro2", intro2)("_voiceIntroduceNumber", _voiceIntroduceNumber)(
            "_voiceCallToCount", _voiceCallToCount)("_voiceCountConclusion", _voiceCountConclusion)("_voiceExplainNumber", _voiceExplainNumber);
        v("_taskSoundInfoList", _taskSoundInfoList)("_celebrationSound", _celebrationSound)("_jumpSound1", _jumpSound1)(
            "_jumpSound2", _jumpSound2)("_currentJumpSoundNumber", _currentJumpSoundNumber);
        v("_introSound", _introSound)("_taskSound1", _taskSound1)("_taskSound2", _taskSound2)("_taskSound3", _taskSound3)(
            "_outroSound", _outroSound);
    }

    const engine::AudioClipPtr& Intro() const { return intro; }
    const engine::AudioClipPtr& End() const { return _end; }
    // A task beyond the list is an authoring error and reads as a missing clip.
    engine::AudioClipPtr TaskOneSound(int taskIndex) const;
    engine::AudioClipPtr TaskTwoSound(int taskIndex) const;
    engine::AudioClipPtr EmotionSound(int taskIndex) const;
    void SetCountEd(int count);
    // The task voice of a stage; one beyond the list is logged and reads as missing.
    engine::AudioClipPtr GetTaskSound(int taskIndex) const;
    // Intro voice `index`, or none past the list (the lesson then skips that voice).
    engine::AudioClipPtr GetIntroSound(int index) const;
    const engine::AudioClipPtr& CelebrationSound() const { return _celebrationSound; }
    // The voices of round `round`; an empty record (logged) beyond the list.
    TaskSoundInfo GetTaskSounds(int round) const;
    // The first jump sound, then the second, in turn for as long as the asset stays loaded.
    engine::AudioClipPtr GetJumpSound();

private:
    const TaskSounds* Task(int taskIndex) const;
};

} // namespace GameContents::LessonTemplate
