#pragma once
#include "GameContents/kits/lesson_template/flip/CardFlip.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <functional>

namespace GameContents::QuillonCompany_math_fdc67f9d {

// A task card on the grid: tapped it opens its task; solved, it turns to its back and takes no
// more taps.
class Card : public engine::Behaviour, public LessonTemplate::IFlippable {
public:
    engine::Ref<LessonTemplate::CardFlipper> _myFlipper;
    engine::Ref<engine::CanvasGroup> _myCg;
    engine::Ref<engine::Image> _fronImg, _backImg;
    int _myTaskIndex = 0;
    bool done = false;

    template <class V>
    void Fields(V& v)
    {
        v("_myFlipper", _myFlipper)("_myCg", _myCg)("_fronImg", _fronImg)("_backImg", _backImg)(
            "_myTaskIndex", _myTaskIndex)("done", done);
    }

    int MyTaskIndex() const { return _myTaskIndex; }
    void SetMyTaskIndex(int v) { _myTaskIndex = v; }

    // The card's button.
    void ClickMe();
    void FadMinInst();
    void FadeMax(std::function<void()> callback = {});

    void BeenFlippedOnFront() override {}
    void BeenFlippedOnBack() override {}
    LessonTemplate::IFlipper* Flipper() const override { return _myFlipper.Get(); }
    void SetFlipper(LessonTemplate::IFlipper*) override {}
};

} // namespace GameContents::QuillonCompany_math_fdc67f9d
