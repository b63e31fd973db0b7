#pragma once
#include "GameContents/kits/listen_and_show_base/Buttons.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace GameContents::ListenAndShow {

class BtnScript;
class IRoot;

// Carries the answer buttons' clicks to the root and hears the shell's repetition and back
// clicks. Modules whose root hears the hub itself leave `_subscribe` off; modules whose root
// takes the repetition as a tap set `_repetitionAsTouch`; a scene with a repetition button of
// its own names it `_btnRepetition`, shown and hidden with the shell's.
class ControllerUI : public engine::Behaviour {
public:
    bool _subscribe = true;
    bool _repetitionAsTouch = false;
    engine::Ref<engine::SceneObject> _btnRepetition;

    template <class V>
    void Fields(V& v)
    {
        v("_subscribe", _subscribe)("_repetitionAsTouch", _repetitionAsTouch)("_btnRepetition", _btnRepetition);
    }

    // `root` is the component that implements IRoot.
    template <class R>
    void GetRoot(R* root)
    {
        _rootComponent = root;
        _root = root;
    }
    void TouchOnGameButton(BtnScript* script);
    void PlayBtnRepetition();
    void TapOnGiftBox();
    // A tap on a part of a character, in the games whose buttons are its parts (the part's value).
    void TouchOnPart(int part);
    // The scene's own repetition button: its press, and hiding and showing it.
    void PlaySmallBtnRepetition();
    void HideBtnRepetition();
    void ShowBtnRepetition();
    void DisposeAll();
    bool Listening() const { return _listening; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    IRoot* Root() const;

    engine::Ref<engine::Component> _rootComponent;
    IRoot* _root = nullptr;
    bool _listening = false;
};

} // namespace GameContents::ListenAndShow
