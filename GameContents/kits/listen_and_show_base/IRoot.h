#pragma once
#include "GameContents/kits/listen_and_show_base/Buttons.h"

#include "engine/core/Vector.h"

namespace GameContents::ListenAndShow {

class BtnScript;

// What the hint hand and the shell hooks need of a game's entry component.
class IRoot {
public:
    virtual ~IRoot() = default;
    virtual bool IsPause() const = 0;
    virtual void Touch(Buttons name, BtnScript* button) = 0;
    virtual void Touch(Buttons name) = 0;
    virtual void PlayBtnRepetition() = 0;
    // The world position of the current right answer; none when no answer waits.
    virtual bool GetActualTargetPosition(engine::Vector3& position) = 0;
    // A tap on a gift box, in the games that have one.
    virtual void TapOnGiftBox() {}
    // The press of a scene's own repetition button, in the games that have one.
    virtual void PlaySmallBtnRepetition() {}
    // A tap on a character's part, in the games whose buttons are its parts.
    virtual void TouchOnPart(int /*part*/) {}
};

} // namespace GameContents::ListenAndShow
