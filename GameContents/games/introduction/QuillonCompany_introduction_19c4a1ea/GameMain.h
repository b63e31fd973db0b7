/*
 * Declares the lesson component, whose public state is shared by its coroutines, the tap handlers
 * and the hint and repeat-button callbacks. The scene supplies the objects, presenter and movers,
 * and the rest is filled in while the lesson runs.
 */
#pragma once
#include "GameContents/kits/introduction_kit/character/Character.h"
#include "GameContents/kits/introduction_kit/core/RepeatingLesson.h"
#include "GameContents/kits/introduction_kit/number/Numbers.h"
#include "GameContents/kits/lesson_template/appear/LineAppearDemo.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"
#include "GameContents/kits/lesson_template/sound/SoundsSpec.h"

#include "engine/core/Routine.h"

#include <memory>
#include <vector>

namespace GameContents::QuillonCompany_introduction_19c4a1ea {

using IntroductionKit::CountedObject;

// The number lesson: the presenter names a number N with its big numeral, N objects come in
// and the child counts them by tapping, each tap showing and saying the running count; then
// the objects and numerals go and the presenter closes.
class GameMain : public IntroductionKit::RepeatingLesson<GameMain>, public IntroductionKit::ICountingLesson {
public:
    std::shared_ptr<IntroductionKit::NumberPrefsSO> NumberPrefs;
    engine::Ref<IntroductionKit::Character> _character;
    // The order matters: it decides the places and which object the hint picks first. Its size is
    // the number taught.
    std::vector<engine::Ref<CountedObject>> _objectsList;
    engine::Ref<LessonTemplate::LineAppearDemo> _lsApearDemoObjects, _lsAppearDemoSmallNumbers;
    std::shared_ptr<LessonTemplate::SoundsSpec> _sounds;
    // Filled by CheckCount in tap order, one numeral per counted object.
    std::vector<engine::Ref<IntroductionKit::SmallNumber>> _smallNumbersList;
    engine::Ref<IntroductionKit::MediumNumber> _mediumNumber;
    // Raised by the last tap; from then on the repeat button does nothing.
    bool RepetitionButtonLocked = false;
    // Up from a tap until the number's name has been spoken.
    bool isClicked = false;

    // Names the members that a visitor reads or fills. _sounds, _smallNumbersList and
    // _mediumNumber are left out because the lesson sets them at run time.
    template <class V>
    void Fields(V& v)
    {
        v("NumberPrefs", NumberPrefs)("_character", _character)("_objectsList", _objectsList)(
            "_lsApearDemoObjects", _lsApearDemoObjects)("_lsAppearDemoSmallNumbers", _lsAppearDemoSmallNumbers);
    }

    // Only final once InitializeStuff has dropped the missing entries.
    int N() const { return int(_objectsList.size()); }
    bool IsClicked() const override { return isClicked; }
    void OnClick() { isClicked = true; }
    void CountTap(CountedObject& counted) override;
    void CheckCount(CountedObject& co);
    void AskLockRepetitionButton();
    void RepetitionButtonHandler() override;
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;
    void InitializeStuff();

protected:
    void Start() override;
    void CleanUp() override;

private:
    engine::Routine StartGameCrtn();
    engine::Routine CountablesAppearCrtn();
    engine::Routine WaitSound(float seconds);
    engine::Routine AllCountedCrtn();
    engine::Routine DisappearObjectsCrtn();
};

} // namespace GameContents::QuillonCompany_introduction_19c4a1ea
