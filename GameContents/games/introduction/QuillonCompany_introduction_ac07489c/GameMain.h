#pragma once
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/DemoObject.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_ac07489c/GameSettings.h"

#include "GameContents/kits/introduction_kit/character/Character.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/sound/SoundsSpec.h"

#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::QuillonCompany_introduction_ac07489c {

// The presented lesson: the presenter greets, each demo object comes in, demonstrates and
// goes in scene order, the presenter closes and the lesson finishes. No input is needed.
class GameMain : public LessonTemplate::SceneSingleton<GameMain> {
public:
    engine::Ref<IntroductionKit::Character> _character;
    std::vector<engine::Ref<DemoObject>> _demoObjectList;
    engine::Ref<engine::Image> _initalBackground;
    int _currentDemoObjectIndex = 0;
    std::shared_ptr<LessonTemplate::SoundsSpec> _sounds;
    std::shared_ptr<GameSettings> Se;

    template <class V>
    void Fields(V& v)
    {
        v("_character", _character)("_demoObjectList", _demoObjectList)("_initalBackground", _initalBackground)(
            "_currentDemoObjectIndex", _currentDemoObjectIndex);
    }

    // Vanishes the object presented before the current one, if any (called during appearances).
    void DisablePreviousDemoObject();

protected:
    void Start() override;

private:
    void InitializeStuff();
    engine::Routine MainCrtn();
    engine::Routine IntroCrtn();
    engine::Routine ShowObjectsCrtn();
    engine::Routine FinishCrtn();
    // Plays a voice with the megaphone up and no repeat button; without a voice player it ends at once.
    static void PlayVoice(const engine::AudioClipPtr& clip, std::function<void()> onEnd = {});
    const GameSettings& Timing() const;
};

} // namespace GameContents::QuillonCompany_introduction_ac07489c
