#pragma once
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/GameSettings.h"

#include "GameContents/kits/introduction_kit/core/CountTracker.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"

#include <memory>

namespace GameContents::QuillonCompany_introduction_ac07489c {

// The lesson's settings assets, reached through Inst().
class Settings : public LessonTemplate::SceneSingleton<Settings> {
public:
    std::shared_ptr<GameSettings> Game;
    std::shared_ptr<DemoObjectSettings> DemoObject;

    template <class V>
    void Fields(V& v)
    {
        v("Game", Game)("DemoObject", DemoObject);
    }
};

// The count kept for the scene; nothing in this lesson reads it.
using IntroductionKit::CountTracker;

// A marker of the word demonstration in the scene.
class WordDemo : public engine::Behaviour {};

} // namespace GameContents::QuillonCompany_introduction_ac07489c
