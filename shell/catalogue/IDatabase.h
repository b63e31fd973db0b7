#pragma once
#include <vector>

namespace Velmora {

// A read-only table of editor-set values.
template <class T>
class IDatabase {
public:
    virtual ~IDatabase() = default;
    virtual const std::vector<T>& Values() const = 0;
};

} // namespace Velmora
