/*
 * Looks up a word problem's voices, counted object and groups, and translates its own sign
 * numbering into the shared one. Groups are asked for by the number they stand for: GroupBlueprint
 * maps it to a list place, and GetGroupInstance copies what it finds. GetRandomGroupsExcept hands
 * out the blueprints themselves, not copies. What a task does not hold is answered with null.
 */
#include "GameContents/kits/math_kit/tasks/WordProblemTask.h"

#include "GameContents/kits/lesson_template/util/ExtensionMethods.h"
#include "GameContents/kits/math_kit/counting/Group.h"
#include "GameContents/kits/math_kit/counting/SingleObject.h"

#include "engine/assets/Instantiate.h"

#include <algorithm>

namespace GameContents::MathKit {

std::span<const engine::EnumName> EnumNames(WordSignType)
{
    static constexpr engine::EnumName names[] = {{WordSignType::None, "None"},
                                                 {WordSignType::Plus, "Plus"},
                                                 {WordSignType::Minus, "Minus"},
                                                 {WordSignType::Equals, "Equals"}};
    return names;
}

LessonTemplate::SignType ToSignType(WordSignType sign)
{
    using LessonTemplate::SignType;
    // A stored value outside the enumeration matches no case and also ends as None.
    switch (sign) {
    case WordSignType::Plus: return SignType::Plus;
    case WordSignType::Minus: return SignType::Minus;
    case WordSignType::Equals: return SignType::Equals;
    case WordSignType::None: break;
    }
    return SignType::None;
}

engine::AudioClipPtr TaskSounds::Condition(int index) const
{
    if (index < 0 || index >= int(conditions.size())) return nullptr;
    return conditions[std::size_t(index)];
}

SingleObject* WordProblemTask::GetSingleObjectInst() const
{
    return _singleObjectPref ? engine::Instantiate(_singleObjectPref.Get()) : nullptr;
}

Group* WordProblemTask::GroupBlueprint(int number) const
{
    // Numbers start at 1, so the group of 4 is at place 3. A place inside the list may still be
    // unfilled and give null.
    if (number < 1 || number > int(_groupList.size())) return nullptr;
    return _groupList[std::size_t(number - 1)].Get();
}

Group* WordProblemTask::GetGroupInstance(int number) const
{
    auto* pref = GroupBlueprint(number);
    return pref ? engine::Instantiate(pref) : nullptr;
}

std::vector<Group*> WordProblemTask::GetRandomGroupsExcept(std::span<const int> exceptions, int maxAllowed) const
{
    // At least the first three places are considered, and the limit itself is included:
    // `maxAllowed` 2 with exception 2 yields groups 1 and 3, while 5 considers 1 to 5.
    const int limit = std::max(maxAllowed, 3);
    std::vector<Group*> groups;
    for (int i = 0; i < int(_groupList.size()) && i < limit; ++i) {
        // Exceptions are group numbers, not list places, hence i + 1.
        if (std::find(exceptions.begin(), exceptions.end(), i + 1) != exceptions.end()) continue;
        // Unfilled places are passed over, so the result can be shorter than the limit suggests,
        // or empty.
        if (_groupList[std::size_t(i)]) groups.push_back(_groupList[std::size_t(i)].Get());
    }
    LessonTemplate::ExtensionMethods::Shuffle(groups);
    return groups;
}

} // namespace GameContents::MathKit
