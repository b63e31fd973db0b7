/*
 * Passes each query straight to the static Input function of the same name and returns its answer
 * unaltered. No state is kept here, so a repeated call asks Input again, and because the methods
 * are virtual a subclass can replace a few of them and inherit the rest.
 */
#include "engine/ui/BaseInput.h"

#include "engine/input/Input.h"

namespace engine {

Vector2 BaseInput::MousePosition() const { return Input::MousePosition(); }
Vector2 BaseInput::MouseScrollDelta() const { return Input::MouseScrollDelta(); }
bool BaseInput::MousePresent() const { return Input::MousePresent(); }
bool BaseInput::GetMouseButtonDown(int button) const { return Input::GetMouseButtonDown(button); }
bool BaseInput::GetMouseButtonUp(int button) const { return Input::GetMouseButtonUp(button); }
bool BaseInput::GetMouseButton(int button) const { return Input::GetMouseButton(button); }
bool BaseInput::TouchSupported() const { return Input::TouchSupported(); }
int BaseInput::TouchCount() const { return Input::TouchCount(); }
Touch BaseInput::GetTouch(int index) const { return Input::GetTouch(index); }
float BaseInput::GetAxisRaw(const std::string& axisName) const { return Input::GetAxisRaw(axisName); }
bool BaseInput::GetButtonDown(const std::string& buttonName) const { return Input::GetButtonDown(buttonName); }

} // namespace engine
