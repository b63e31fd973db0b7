#pragma once
#include "engine/input/Touch.h"
#include "engine/ui/UIBehaviour.h"

#include <string>

namespace engine {

// Where an input module reads input. The default forwards the polled input; a subclass
// (say, one that reports only the most recent touch) is given to a module as its override.
class BaseInput : public UIBehaviour {
public:
    virtual Vector2 MousePosition() const;
    virtual Vector2 MouseScrollDelta() const;
    virtual bool MousePresent() const;
    virtual bool GetMouseButtonDown(int button) const;
    virtual bool GetMouseButtonUp(int button) const;
    virtual bool GetMouseButton(int button) const;
    virtual bool TouchSupported() const;
    virtual int TouchCount() const;
    virtual Touch GetTouch(int index) const;
    virtual float GetAxisRaw(const std::string& axisName) const;
    virtual bool GetButtonDown(const std::string& buttonName) const;
};

} // namespace engine
