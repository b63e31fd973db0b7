#pragma once
#include "engine/core/Behaviour.h"

namespace Velmora::UI {

// Base of the components that fit their object to the layout's orientation: each applies when
// it is enabled and again whenever the resolution changes.
class OrientationReaction : public engine::Behaviour {
protected:
    virtual void ApplyOrientation(bool isPortrait) = 0;

    void OnEnable() override;
    void Update() override;

private:
    void Apply();
    int _seenVersion = -1;
};

} // namespace Velmora::UI
