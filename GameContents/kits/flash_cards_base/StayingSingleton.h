#pragma once
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include "engine/core/Behaviour.h"

namespace GameContents::FlashCardsBase {

// The flash-card games' scene singletons: the first instance is reached through `T::Inst()`, and
// a later one stays in the scene unregistered and keeps working for whatever holds it.
template <class T, class Base = engine::Behaviour>
class StayingSingleton : public LessonTemplate::SceneSingleton<T, Base> {
protected:
    LessonTemplate::SecondInstance SecondInstanceRule() const override { return LessonTemplate::SecondInstance::StayUnregistered; }
};

} // namespace GameContents::FlashCardsBase
