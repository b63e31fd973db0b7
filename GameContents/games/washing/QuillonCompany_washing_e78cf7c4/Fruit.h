#pragma once
#include "GameContents/games/washing/QuillonCompany_washing_e78cf7c4/Settings.h"

#include "GameContents/kits/washing_kit/affect/LongAffector.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/Image.h"

#include <memory>
#include <vector>

namespace GameContents::QuillonCompany_washing_e78cf7c4 {

// One fruit: tapped in the row it flies into the sink, is rubbed clean by holding a finger on
// it, and jumps to the drop place.
class Fruit : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::Image> _myClean, _myDirty, _shadowImg;
    engine::Ref<WashingKit::LongAffector> LongAffector;
    float _dirtFadeTime = 0.5f;
    std::vector<engine::Ref<engine::Transform>> pathTransList;

    template <class V>
    void Fields(V& v)
    {
        v("_myClean", _myClean)("_myDirty", _myDirty)("_shadowImg", _shadowImg)("LongAffector", LongAffector)(
            "_dirtFadeTime", _dirtFadeTime)("pathTransList", pathTransList);
    }

    bool Interactable() const { return _interactable; }
    bool Dropped() const { return _dropped; }
    bool MovedToSink() const { return _movedToSink; }
    void SetInteractable(bool isTrue) { _interactable = isTrue; }
    void MoveByCurve();
    void Drop();
    void FadeDirtTillAlpha(float alpha);
    // An aid to laying the fruit out: both pictures at their own sizes, the fruit as big as its dirt.
    void SetMeEd(const std::shared_ptr<engine::Sprite>& clean, const std::shared_ptr<engine::Sprite>& dirty);

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnAffectInitialized();
    void OnAffectPaused();
    void OnAffectUnpaused();
    void OnAffectStepReached(float done, float remaining);
    engine::Routine DropCrtn();

    std::shared_ptr<FruitSettings> Se;
    float _baseScale = 1;
    bool _movedToSink = false;
    bool _interactable = false;
    bool _dropped = false;
    bool _subscribed = false;
};

} // namespace GameContents::QuillonCompany_washing_e78cf7c4
