#pragma once
#include "GameContents/kits/lesson_template/sound/SignType.h"
#include "GameContents/kits/math_kit/counting/Group.h"
#include "GameContents/kits/math_kit/counting/SingleObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace GameContents::MathKit {

// The word problems store their signs under a numbering of their own.
enum class WordSignType : std::int32_t { None = 0, Plus = 1, Minus = 2, Equals = 3 };
std::span<const engine::EnumName> EnumNames(WordSignType);
LessonTemplate::SignType ToSignType(WordSignType sign);

// The voices of one word problem: the story's conditions in order, the question and the answer.
class TaskSounds {
public:
    engine::AudioClipPtr intro;
    std::vector<engine::AudioClipPtr> conditions;
    engine::AudioClipPtr question;
    engine::AudioClipPtr answer;

    template <class V>
    void Fields(V& v)
    {
        v("intro", intro)("conditions", conditions)("question", question)("answer", answer);
    }

    // Null for a condition the list does not hold.
    engine::AudioClipPtr Condition(int index) const;
};

// One word problem: its equation's numbers (the answer last) and signs, the object counted on
// the shelf or the groups that stand for each number, and its voices.
class WordProblemTask {
public:
    std::vector<std::int32_t> _numbers;
    std::vector<WordSignType> _signTypes;
    engine::Ref<SingleObject> _singleObjectPref;
    std::vector<engine::Ref<Group>> _groupList; // the group of n objects at n - 1
    std::shared_ptr<TaskSounds> taskSounds;

    template <class V>
    void Fields(V& v)
    {
        v("_numbers", _numbers)("_signTypes", _signTypes)("_singleObjectPref", _singleObjectPref)(
            "_groupList", _groupList)("taskSounds", taskSounds);
    }

    int NumbersCount() const { return int(_numbers.size()); }
    int GetNumber(int index) const { return _numbers[std::size_t(index)]; }
    int SignTypesCount() const { return int(_signTypes.size()); }
    LessonTemplate::SignType GetSignType(int index) const { return ToSignType(_signTypes[std::size_t(index)]); }
    int Answer() const { return _numbers.empty() ? 0 : _numbers.back(); }

    // A new copy of the counted object; null without one.
    SingleObject* GetSingleObjectInst() const;
    // The group blueprint of `number`, null when the list has none.
    Group* GroupBlueprint(int number) const;
    // A new copy of the group of `number`; null without one.
    Group* GetGroupInstance(int number) const;
    // The group blueprints below max(`maxAllowed`, 3) whose numbers are not in `exceptions`,
    // shuffled.
    std::vector<Group*> GetRandomGroupsExcept(std::span<const int> exceptions, int maxAllowed) const;
};

class WordProblemTaskList {
public:
    std::vector<WordProblemTask> tasksList;

    template <class V>
    void Fields(V& v)
    {
        v("tasksList", tasksList);
    }

    int Count() const { return int(tasksList.size()); }
};

} // namespace GameContents::MathKit
