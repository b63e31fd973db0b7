/*
 * Turns a letter into a blueprint or a live instance. The blueprint getters search one list each
 * through Find, which logs a miss; the instance getters pass that result to Make, which
 * instantiates it and fetches the wanted component. Both steps answer null on failure, so callers
 * have to check the pointer.
 */
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/SceneObjectResources.h"

#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/Letters.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/Register.h"

#include "GameContents/kits/introduction_kit/number/Numbers.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace GameContents::QuillonCompany_introduction_1838223d {

namespace {

// `component` and the field name "_myLetterType" are matched as text against the blueprint's root,
// so renaming either in Letters.h or in the registration has to be repeated here. `what` serves
// the log message alone.
Blueprint Find(const std::vector<Blueprint>& list, LetterType type, const char* component, const char* what)
{
    if (auto found = IntroductionKit::FindByRootField(list, kTypePrefix + "." + component, "_myLetterType", type))
        return found;
    // The character is counted from 'A', which relies on LetterType numbering its letters upwards
    // from zero: value 4 is logged as 'E'.
    engine::Log::Error(std::string("SceneObjectResources: no ") + what + " for the letter " +
                       std::string(1, char('A' + int(type))));
    return nullptr;
}

// T must be the component that the blueprint carries on its root object. The caller gets a plain
// pointer to a piece living in the scene under `parent`.
template <class T>
T* Make(const Blueprint& blueprint, engine::Transform* parent)
{
    // No message here, because Find has already logged the missing letter.
    if (!blueprint) return nullptr;
    auto* obj = blueprint->Instantiate(parent);
    auto* piece = obj ? obj->GetComponent<T>() : nullptr;
    if (obj && !piece) engine::Log::Error("SceneObjectResources: the blueprint " + blueprint->Name() + " is no such piece");
    return piece;
}

} // namespace

Blueprint SceneObjectResources::GetBigLetter(LetterType t) const { return Find(_bigLetterList, t, "LetterBig", "capital letter"); }
Blueprint SceneObjectResources::GetSmallLetter(LetterType t) const
{
    return Find(_smallLetterList, t, "LetterSmall", "small letter");
}
Blueprint SceneObjectResources::GetObjectForLetter(LetterType t) const
{
    return Find(_objectForLetterList, t, "ObjectForLetter", "object");
}
Blueprint SceneObjectResources::GetBigLetterForWord(LetterType t) const
{
    return Find(_bigLetterForWordList, t, "LetterForWord", "capital word letter");
}
Blueprint SceneObjectResources::GetSmallLetterForWord(LetterType t) const
{
    return Find(_smallLetterForWordList, t, "LetterForWord", "small word letter");
}

LetterBig* SceneObjectResources::GetBigLetterInstance(LetterType t, engine::Transform* parent) const
{
    return Make<LetterBig>(GetBigLetter(t), parent);
}
LetterSmall* SceneObjectResources::GetSmallLetterInstance(LetterType t, engine::Transform* parent) const
{
    return Make<LetterSmall>(GetSmallLetter(t), parent);
}
ObjectForLetter* SceneObjectResources::GetObjectForLetterInstance(LetterType t, engine::Transform* parent) const
{
    return Make<ObjectForLetter>(GetObjectForLetter(t), parent);
}
LetterForWord* SceneObjectResources::GetBigLetterForWordInstance(LetterType t, engine::Transform* parent) const
{
    return Make<LetterForWord>(GetBigLetterForWord(t), parent);
}
LetterForWord* SceneObjectResources::GetSmallLetterForWordInstance(LetterType t, engine::Transform* parent) const
{
    return Make<LetterForWord>(GetSmallLetterForWord(t), parent);
}

} // namespace GameContents::QuillonCompany_introduction_1838223d
