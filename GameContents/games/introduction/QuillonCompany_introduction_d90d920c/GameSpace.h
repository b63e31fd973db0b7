#pragma once
#include "GameContents/games/introduction/QuillonCompany_introduction_d90d920c/Settings.h"
#include "GameContents/kits/introduction_kit/core/RepeatingLesson.h"
#include "GameContents/kits/lesson_template/blackout/BlackoutPanel.h"
#include "GameContents/kits/lesson_template/hint/IHintGetter.h"

#include "engine/anim/Animator.h"
#include "engine/ui/EventSystemHandlers.h"

#include <vector>

namespace GameContents::QuillonCompany_introduction_d90d920c {

// A card shown above the dark screen once its box is opened; its animations report their ends.
class SpaceCard : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> _myAnimator;
    Callback _appearAnimCallback, _disappearAnimCallback;
    engine::AudioClipPtr sound;

    template <class V>
    void Fields(V& v)
    {
        v("_myAnimator", _myAnimator)("sound", sound);
    }

    void Appear(Callback callback);
    void Disappear(Callback callback);
    void FinishAppearAnim();
    void FinishDisappearAnim();

protected:
    void Awake() override;
};

// A closed box that grows in with the others and shrinks away when tapped, revealing its card.
class SpaceBox : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<SpaceCard> _spaceCard;
    bool _allowClick = false;

    template <class V>
    void Fields(V& v)
    {
        v("SpaceCard", _spaceCard)("_allowClick", _allowClick);
    }

    SpaceCard* Card() const { return _spaceCard.Get(); }
    void Appear(Callback finishCallback);
    void Disappear();
    void OnClick();
    // Taps come through the click binding; the box's own handler does nothing.
    void OnPointerClick(engine::PointerEventData&) override {}

protected:
    void Start() override;
};

// The space cards lesson: every box is opened once, in the child's order, each showing its card.
class GameSpace : public IntroductionKit::RepeatingLesson<GameSpace> {
public:
    engine::Ref<IntroductionKit::Character> _character;
    std::vector<engine::Ref<SpaceBox>> _spaceBoxList;
    std::vector<engine::AudioClipPtr> _taskSounds;
    engine::Ref<LessonTemplate::BlackoutPanel> _blackoutPanel;
    std::shared_ptr<LessonTemplate::SoundsSpec> _sounds;
    int _currentTaskIndex = 0;
    bool isClicked = false;
    bool RepetitionButtonLocked = false;

    template <class V>
    void Fields(V& v)
    {
        v("_character", _character)("_spaceBoxList", _spaceBoxList)("_taskSounds", _taskSounds)(
            "_blackoutPanel", _blackoutPanel)("_currentTaskIndex", _currentTaskIndex)("isClicked", isClicked);
    }

    bool IsClicked() const { return isClicked; }
    void SpaceBoxClicked(SpaceBox& sb);
    void RepetitionButtonHandler() override;
    bool GetHintPositions(engine::Vector2& startPos, engine::Vector2& endPos, engine::SceneObject*& objectOnHint) override;
    void SetCharacterEd(IntroductionKit::Character* c) { _character = c; }
    // The current task's voice; a list short of the boxes reads as an empty voice.
    engine::AudioClipPtr TaskSound() const;

protected:
    void Start() override;

private:
    engine::Routine StartGameCrnt();
    engine::Routine TaskCrtn();
    engine::Routine FinishTaskCrnt(engine::Ref<SpaceBox> sb);
    void BlockInput(bool isTrue);
};

} // namespace GameContents::QuillonCompany_introduction_d90d920c
