#pragma once
#include "GameContents/kits/connect_the_dots/Dot.h"
#include "GameContents/kits/connect_the_dots/Line.h"
#include "GameContents/kits/connect_the_dots/ShapeType.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

#include <vector>

namespace GameContents::ConnectTheDots {

// What every connect-the-dots picture is, whatever the child taps on it: the outline, shadow
// and coloured images, the dots and lines that show the progress, the name and task voices, and
// the approval animation that ends with `MyAnimationFinished`.
class DotPicture : public engine::Behaviour {
public:
    std::vector<engine::Ref<Line>> _linesList;
    std::vector<engine::Ref<Dot>> _dotsList;
    engine::AudioClipPtr _mySound, _myTaskSound;
    engine::Ref<engine::Image> _outlineImg, _shadowImg, _coloredImg;
    ShapeType _shapeType = ShapeType::Strawberry;
    engine::Ref<engine::Animator> _myAnimator;

    template <class V>
    void Fields(V& v)
    {
        v("_linesList", _linesList)("_dotsList", _dotsList)("_mySound", _mySound)("_myTaskSound", _myTaskSound)(
            "_outlineImg", _outlineImg)("_shadowImg", _shadowImg)("_coloredImg", _coloredImg)("_shapeType", _shapeType)(
            "_myAnimator", _myAnimator);
    }

    const engine::AudioClipPtr& MySound() const { return _mySound; }
    const engine::AudioClipPtr& MyTaskSound() const { return _myTaskSound; }
    bool InitialDemoComplete() const { return _initialDemoComplete; }
    bool EndAnimationFinished() const { return _endAnimationFinished; }
    // Called by the event at the end of the approval animation.
    void MyAnimationFinished() { _endAnimationFinished = true; }

    void SetMyTypeEd(ShapeType st) { _shapeType = st; }
    void SetPropertiesEditor(std::shared_ptr<engine::Sprite> shadow, std::shared_ptr<engine::Sprite> outline,
                             std::shared_ptr<engine::Sprite> colored, engine::AudioClipPtr sound,
                             engine::AudioClipPtr taskSound);

    int DotCount() const { return int(_dotsList.size()); }
    int LineCount() const { return int(_linesList.size()); }
    Dot* DotAt(int i) const;
    Line* LineAt(int i) const;

protected:
    // The approval animation's end event calls the picture by name.
    void Awake() override { RegisterMethod("MyAnimationFinished", [this] { MyAnimationFinished(); }); }
    // Start-up: the picture's animator, disabled, with the approval animation as its controller.
    void TakeAnimator(const engine::RuntimeAnimatorControllerPtr& approval);
    // The blank picture: no colour, shadow and outline shown transparent (when it has them),
    // every line and dot transparent and timed by `times`.
    void ResetPicture(const FadeTimes& times, bool withOutline);
    // The opening: shadow, then outline, fade in.
    engine::Routine FadeInOutlineCrtn(float shadowTime, float outlineTime);
    // The completion's pictures: dots and lines (and shadow and outline) out, the colour in and
    // then the approval animation.
    void ShowColoured(const FadeTimes& times, bool withOutline);
    void ShowDot(int i);
    void ShowLine(int i);
    void SetInitialDemoComplete() { _initialDemoComplete = true; }

private:
    void PlayApproval();

    engine::RuntimeAnimatorControllerPtr _approval;
    bool _initialDemoComplete = false;
    bool _endAnimationFinished = false;
};

} // namespace GameContents::ConnectTheDots
