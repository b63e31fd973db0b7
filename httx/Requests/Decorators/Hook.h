#pragma once
#include "httx/Requests/Decorators/Callback.h"
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Requests/IRequest.h"

namespace Httx::Requests::Decorators {

// Callbacks around the sending; Hook<T> is Hook<T, T>.
template <class TRequest, class TResponse = TRequest>
class Hook : public RequestNode<Hook<TRequest, TResponse>> {
public:
    Hook(RequestPtr next, std::shared_ptr<Callback<TRequest, TResponse>> callback)
        : RequestNode<Hook<TRequest, TResponse>>(std::move(next)), _callback(std::move(callback))
    {
    }
    HeaderList Headers() const override { return {{Extensions::InternalHeaders::HookObject, _callback}}; }

private:
    std::shared_ptr<Callback<TRequest, TResponse>> _callback;
};

} // namespace Httx::Requests::Decorators

template <class TRequest, class TResponse>
Httx::Requests::RequestPtr Httx::Requests::IRequest::Hook(std::shared_ptr<Decorators::Callback<TRequest, TResponse>> callback) const
{
    return std::make_shared<Decorators::Hook<TRequest, TResponse>>(Self(), std::move(callback));
}
