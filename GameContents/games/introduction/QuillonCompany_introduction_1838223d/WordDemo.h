#pragma once
#include "GameContents/games/introduction/QuillonCompany_introduction_1838223d/Letters.h"

#include "GameContents/kits/lesson_template/appear/LineAppearDemo.h"

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"

#include <string>
#include <vector>

namespace GameContents::QuillonCompany_introduction_1838223d {

// The object's word: its letters slide in on one baseline, are read one by one with a zoom,
// and slide away fading.
class WordDemo : public engine::Behaviour {
public:
    engine::Ref<LessonTemplate::LineAppearDemo> lineAppearDemo;
    engine::Color _colorForDemo = engine::Color::White();
    std::vector<engine::Ref<LetterForWord>> _letterForWordList;

    template <class V>
    void Fields(V& v)
    {
        v("lineAppearDemo", lineAppearDemo)("_colorForDemo", _colorForDemo);
    }

    engine::Routine WordAppearCrtn(std::string word, Callback finishCallback);
    engine::Routine ShowLetterDemoCrtn(Callback finishCallback);
    engine::Routine HideLettersCrtn(Callback finishCallback);
    engine::Routine FirstLetterDemo();
    void CreateWordDemo(std::string word, Callback finishCallback);
    void ShowLetterDemo(Callback finishCallback);
    void HideLetters(Callback finishCallback);
    // The last letter with the flag, else the first; none before a word is made.
    LetterForWord* GetFirstLetter(bool getLastLetterInstead) const;

private:
    std::vector<engine::Transform*> LetterTransforms() const;
};

// Takes the capital letter and the object away with a scene animation, which calls
// OnAnimationFinished by an event at its end.
class ObjectDisappearDemo : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> LeftRt, RightRt;
    engine::Ref<engine::Animator> _myAnimator;
    Callback _finishCallback;

    template <class V>
    void Fields(V& v)
    {
        v("LeftRt", LeftRt)("RightRt", RightRt)("_myAnimator", _myAnimator);
    }

    void ShowDemo(engine::Transform* leftTrans, engine::Transform* rightTrans, Callback finishCallback);
    void OnAnimationFinished();

protected:
    // The closing animation's event names this operation.
    void Awake() override { RegisterMethod("OnAnimationFinished", [this] { OnAnimationFinished(); }); }
};

} // namespace GameContents::QuillonCompany_introduction_1838223d
