#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>

namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de {

// A tappable star on a picture's outline; it takes its first tap only.
class Star : public engine::Behaviour {
public:
    using ClickEvent = std::function<void(Star*)>;

    int _myIndex = 0;
    engine::Ref<engine::Animator> _myAnimator;

    template <class V>
    void Fields(V& v)
    {
        v("_myIndex", _myIndex)("_myAnimator", _myAnimator);
    }

    int MyIndex() const { return _myIndex; }
    bool WasTapped() const { return _tapped; }
    void SetMe(int index, ClickEvent clickEvent);
    void Activate();
    // Bound to the star's tap element.
    void ClickOnMe();
    void Disappear();

protected:
    void Start() override;

private:
    ClickEvent _myClickEvent;
    bool _shown = false;
    bool _tapped = false;
};

} // namespace GameContents::QuillonCompany_connect_the_dots_bd72d7de
