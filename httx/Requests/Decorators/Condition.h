#pragma once
#include "httx/Requests/Decorators/If.h"

#include <functional>
#include <string>

namespace Httx::Requests::Decorators {

// The entity tag or date a conditional request sends, and who hears of a changed tag.
class Condition {
public:
    Condition(If type, std::string value, std::function<void(const std::string&)> onValueChanged = nullptr)
        : _type(type), _value(std::move(value)), _onValueChanged(std::move(onValueChanged))
    {
    }
    If Type() const { return _type; }
    const std::string& Value() const { return _value; }
    const std::function<void(const std::string&)>& OnValueChanged() const { return _onValueChanged; }

private:
    If _type;
    std::string _value;
    std::function<void(const std::string&)> _onValueChanged;
};

} // namespace Httx::Requests::Decorators
