#pragma once
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/LetterType.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/Letters.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/SceneObjectResources.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/Settings.h"
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/WordDemo.h"

#include "GameContents/kits/introduction_kit/character/Character.h"
#include "GameContents/kits/lesson_template/core/SceneSingleton.h"
#include "GameContents/kits/lesson_template/sound/SoundsSpec.h"

#include "engine/core/Routine.h"

#include <memory>

namespace GameContents::QuillonCompany_introduction_1838223d {

// The letter lesson: the presenter greets, the capital letter is named, the small letter comes
// in beside it, the object and its word follow, the word is read, all leave and the presenter
// closes. No input is needed.
class GameMain : public LessonTemplate::SceneSingleton<GameMain> {
public:
    std::shared_ptr<QuillonCompany_introduction_1838223d::SceneObjectResources> SceneObjectResources;
    LetterType _letterTypeForGame = LetterType::A;
    engine::Ref<IntroductionKit::Character> _character;
    engine::Ref<ObjectDisappearDemo> _objectDisappearDemo;
    engine::Ref<WordDemo> _wordDemo;
    bool _useLastLetterBeforeWordRead = false;
    bool _dontAdjustObjectForLetterSize = false;
    std::shared_ptr<LessonTemplate::SoundsSpec> _sounds;
    std::shared_ptr<GameSettings> Se;
    engine::Ref<LetterBig> _letterBig;
    engine::Ref<LetterSmall> _smallLetter;
    engine::Ref<ObjectForLetter> _objectForLetter;

    template <class V>
    void Fields(V& v)
    {
        v("SceneObjectResources", SceneObjectResources)("_letterTypeForGame", _letterTypeForGame)(
            "_character", _character)("_objectDisappearDemo", _objectDisappearDemo)("_wordDemo", _wordDemo)(
            "_useLastLetterBeforeWordRead", _useLastLetterBeforeWordRead)(
            "_dontAdjustObjectForLetterSize", _dontAdjustObjectForLetterSize);
    }

    LetterType LetterTypeForGame() const { return _letterTypeForGame; }
    void InitializeStuff();
    void CreateBigLetterForGame();
    void CreateSmallLetterForGame();
    void CreateAndSetObjectForLetter(engine::Vector3 position);
    void AdjustObjectForLetter();

protected:
    void Start() override;

private:
    engine::Routine MainCrtn();
    engine::Routine IntroCrtn();
    engine::Routine SmallLetterDemoCrtn();
    engine::Routine FinishCrtn();
};

// The world distance from the capital letter's position down to where the small letter's
// baseline sits on the capital's lower edge.
float CountOffsetRelativeToBigLetter(LetterBig& big, LetterSmall& small);

} // namespace GameContents::QuillonCompany_introduction_1838223d
