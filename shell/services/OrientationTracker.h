#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace Velmora {

// Relays orientation and resolution changes to an editor-wired event.
class OrientationTracker : public engine::Behaviour {
public:
    engine::UIEvent<>& OnChnageOrientation() { return _onChnageOrientation; }

    void LogOrientation() { _onChnageOrientation.Invoke(); }
    void OnResolutionChanged() { _onChnageOrientation.Invoke(); }

protected:
    void OnEnable() override { _onChnageOrientation.Invoke(); }

private:
    engine::UIEvent<> _onChnageOrientation;
};

} // namespace Velmora
