#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace GameContents::MathKit {

// One object of a word problem that the child counts by tapping: counted, it dims and takes no
// further count until the count resets.
class SingleObject : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _mainImg, _outlineImg;
    engine::Ref<engine::CanvasGroup> _cg;
    bool Interactable = true;
    engine::Ref<engine::Button> _myButton;
    // The groups' copy wires its own tap when it is made interactable.
    bool _wiresOwnTap = false;

    template <class V>
    void Fields(V& v)
    {
        v("_mainImg", _mainImg)("_outlineImg", _outlineImg)("_cg", _cg)("Interactable", Interactable)(
            "_myButton", _myButton)("_wiresOwnTap", _wiresOwnTap);
    }

    void OnClickMe();
    void SetInteractable(bool isTrue);
    void FadeMin();
    void FadeMax();
    void DisableRaycas();
    void EnableOutline();
    void DisableOutline();
};

} // namespace GameContents::MathKit
