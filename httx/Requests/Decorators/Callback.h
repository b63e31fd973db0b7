#pragma once
#include <functional>

namespace Httx::Requests::Decorators {

// The two hooks of a Hook node: before the request is sent, and when its answer arrived.
// Callback<T> is Callback<T, T>.
template <class TRequest, class TResponse = TRequest>
class Callback {
public:
    std::function<void(const TRequest&)> OnBeforeRequestSent;
    std::function<void(const TResponse&)> OnResponseReceived;
};

} // namespace Httx::Requests::Decorators
