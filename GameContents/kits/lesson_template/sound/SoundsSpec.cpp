/*
 * Looks up a lesson's voices by index and answers an index outside the list with an empty result
 * instead of reading past it. The three per-task getters share the bounds check in Task, so each
 * only turns its null into a null clip. GetJumpSound is the one getter that changes state.
 */
#include "GameContents/kits/lesson_template/sound/SoundsSpec.h"

#include "engine/core/Log.h"

#include <string>

namespace GameContents::LessonTemplate {

const TaskSounds* SoundsSpec::Task(int taskIndex) const
{
    if (taskIndex < 0 || taskIndex >= int(taskSounds.size())) {
        engine::Log::Error("Sounds: no voices for task " + std::to_string(taskIndex));
        return nullptr;
    }
    // Points into the vector itself, so it is good only until SetCountEd rebuilds the list.
    return &taskSounds[std::size_t(taskIndex)];
}

engine::AudioClipPtr SoundsSpec::GetTaskSound(int taskIndex) const
{
    if (taskIndex < 0 || taskIndex >= int(_taskSounds.size())) {
        engine::Log::Error("Sounds: no task voice " + std::to_string(taskIndex));
        return nullptr;
    }
    return _taskSounds[std::size_t(taskIndex)];
}

engine::AudioClipPtr SoundsSpec::GetIntroSound(int index) const
{
    // Not logged, unlike the other lookups.
    if (index < 0 || index >= int(_introList.size())) return nullptr;
    return _introList[std::size_t(index)];
}

engine::AudioClipPtr SoundsSpec::TaskOneSound(int taskIndex) const
{
    auto* t = Task(taskIndex);
    return t ? t->taskOne : nullptr;
}
engine::AudioClipPtr SoundsSpec::TaskTwoSound(int taskIndex) const
{
    auto* t = Task(taskIndex);
    return t ? t->taskTwo : nullptr;
}
engine::AudioClipPtr SoundsSpec::EmotionSound(int taskIndex) const
{
    auto* t = Task(taskIndex);
    return t ? t->emotion : nullptr;
}

void SoundsSpec::SetCountEd(int count)
{
    // Clearing first empties every record, not just the added ones; zero or a negative count
    // leaves no tasks.
    taskSounds.clear();
    if (count > 0) taskSounds.resize(std::size_t(count));
}


engine::AudioClipPtr SoundsSpec::GetJumpSound()
{
    auto clip = _currentJumpSoundNumber == 1 ? _jumpSound1 : _jumpSound2;
    // Wraps within 1 and 2: 1 becomes 2, then 2 + 1 = 3 exceeds 2 and gives 1.
    _currentJumpSoundNumber = _currentJumpSoundNumber + 1 > 2 ? 1 : _currentJumpSoundNumber + 1;
    return clip;
}

TaskSoundInfo SoundsSpec::GetTaskSounds(int round) const
{
    if (round < 0 || round >= int(_taskSoundInfoList.size())) {
        engine::Log::Error("Sounds: no voices for round " + std::to_string(round));
        return {};
    }
    return _taskSoundInfoList[std::size_t(round)];
}

} // namespace GameContents::LessonTemplate
