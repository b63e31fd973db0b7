#pragma once
#include "GameContents/lesson_template/sound/SoundsGen.h"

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
    // The gift game's list of introductions and its three closing voices.
    ClipList _introList;
    engine::AudioClipPtr finishClip1, finishClip2, finishClip3;
    // The task and closing voices of the lessons that keep one of each.
    engine::AudioClipPtr _task, _end;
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
    // Introduction `index`; none when the index is not below the count.
    engine::AudioClipPtr GetIntroSound(int index) const;

private:
    const TaskSounds* Task(int taskIndex) const;
};

} // namespace GameContents::LessonTemplate
