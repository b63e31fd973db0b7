#pragma once
#include "GameContents/kits/connect_the_dots/ConnectClickerSettings.h"
#include "GameContents/kits/connect_the_dots/LetterType.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

#include <functional>

namespace GameContents::ConnectTheDots {

// A tappable label of a shape. Only the waiting clicker (`Activate`) answers a tap: it shrinks
// away with a spark and raises the shape's click event.
class ConnectClicker : public engine::Behaviour {
public:
    using ClickEvent = std::function<void(ConnectClicker*)>;

    bool Interactable = false;
    int _myIndex = 0;
    engine::Ref<engine::Animator> _myAnimator;
    engine::Ref<engine::CanvasGroup> _cg;

    template <class V>
    void Fields(V& v)
    {
        v("_myIndex", _myIndex)("_myAnimator", _myAnimator)("_cg", _cg);
    }

    int MyIndex() const { return _myIndex; }
    // Shown by the turn (popped in, waiting or tapped), as opposed to still hidden.
    bool IsShown() const { return _shown; }
    bool WasTapped() const { return _tapped; }

    virtual void SetMe(int index, ClickEvent clickEvent);
    // Pops in without becoming tappable; also takes the tap away from a waiting clicker.
    void ActivateWithoutAnim(ClickEvent completed = {});
    virtual void Activate();
    // Bound to the clicker's tap element.
    virtual void ClickOnMe();
    virtual void Disappear();

protected:
    void Start() override;
    const ConnectClickerSettings* Se() const;
    // Whether this scene's clickers carry a canvas group that lets taps through until they wait.
    static bool UsesCanvasGroup();

private:
    ClickEvent _myClickEvent;
    bool _shown = false;
    bool _tapped = false;
};

// A clicker labelled with a letter; its tap speaks the letter.
class LetterClicker : public ConnectClicker {
public:
    engine::AudioClipPtr _mySound;
    LetterType _letterType = LetterType::A;

    template <class V>
    void Fields(V& v)
    {
        ConnectClicker::Fields(v);
        v("_mySound", _mySound)("_letterType", _letterType);
    }

    const engine::AudioClipPtr& MySound() const { return _mySound; }
    LetterType GetLetterType() const { return _letterType; }
    void ClickOnMe() override;
};

// A clicker labelled with a number; its tap plays the number over whatever speaks.
class NumberClicker : public ConnectClicker {
public:
    engine::AudioClipPtr _mySound;
    int _myNumber = 0;

    template <class V>
    void Fields(V& v)
    {
        ConnectClicker::Fields(v);
        v("_mySound", _mySound)("_myNumber", _myNumber);
    }

    const engine::AudioClipPtr& MySound() const { return _mySound; }
    int MyNumber() const { return _myNumber; }
    void ClickOnMe() override;
};

} // namespace GameContents::ConnectTheDots
