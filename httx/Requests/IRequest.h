#pragma once
#include "httx/Utils/Bytes.h"
#include "httx/Utils/TypeExtensions.h"

#include "engine/async/CancellationToken.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class WebRequest;
}

namespace Httx::Requests {

class IRequest;
// Nodes are immutable and shared: a chain can be kept and awaited any number of times.
using RequestPtr = std::shared_ptr<const IRequest>;

// A sink of progress fractions (0..1). Verbs hold it weakly: a chain does not keep it alive.
using ProgressSink = std::function<void(float)>;
using ProgressRef = std::weak_ptr<ProgressSink>;

namespace Decorators {
enum class Storage : std::int32_t;
class Condition;
template <class TRequest, class TResponse>
class Callback;
} // namespace Decorators
namespace Executors {
template <class TResult>
class As;
}

// One node of a request chain. A node describes, it never sends: awaiting the chain's
// executor resolves one verb, URL, body and header list from all nodes. A value a node does
// not define is that of the node it wraps (empty text and no bytes stand for none).
class IRequest : public std::enable_shared_from_this<IRequest> {
public:
    virtual ~IRequest() = default;

    virtual RequestPtr Next() const = 0;
    virtual std::string Verb() const = 0;
    virtual std::string Url() const = 0;
    virtual ByteArray Body() const = 0;
    virtual HeaderList Headers() const = 0;

    // The node's class reduced to its kind: what the context's registries are keyed by.
    virtual Kind RequestKind() const = 0;
    // The node's class name, for logs.
    std::string ClassName() const { return ShortTypeName(typeid(*this)); }

    RequestPtr Self() const { return shared_from_this(); }

    // Fluent building: each wraps this chain in one more node and returns it.
    RequestPtr Get(const std::shared_ptr<ProgressSink>& progress = nullptr) const;
    RequestPtr Post(const std::shared_ptr<ProgressSink>& progress = nullptr) const;
    RequestPtr Put(const std::shared_ptr<ProgressSink>& progress = nullptr) const;
    RequestPtr Patch(const std::shared_ptr<ProgressSink>& progress = nullptr) const;
    RequestPtr Delete(const std::shared_ptr<ProgressSink>& progress = nullptr) const;
    RequestPtr Create(const std::shared_ptr<ProgressSink>& progress = nullptr) const;
    RequestPtr Basic(const std::string& userName, const std::string& password) const;
    RequestPtr Bearer(const std::string& authToken) const;
    RequestPtr Cache(Decorators::Storage type, std::chrono::milliseconds ttl = std::chrono::milliseconds::zero()) const;
    RequestPtr Cancel(engine::CancellationToken token) const;
    RequestPtr Code() const;
    RequestPtr Match(std::shared_ptr<const Decorators::Condition> condition) const;
    template <class TRequest, class TResponse>
    RequestPtr Hook(std::shared_ptr<Decorators::Callback<TRequest, TResponse>> callback) const;
    // The executor; include "httx/Requests/Executors/As.h" to use it.
    template <class TResult>
    std::shared_ptr<const Executors::As<TResult>> As() const;
};

// A node that defines nothing passes on the values of the node it wraps.
class BaseRequest : public IRequest {
public:
    explicit BaseRequest(RequestPtr next) : _next(std::move(next)) {}

    RequestPtr Next() const override { return _next; }
    std::string Verb() const override { return _next ? _next->Verb() : std::string(); }
    std::string Url() const override { return _next ? _next->Url() : std::string(); }
    ByteArray Body() const override { return _next ? _next->Body() : nullptr; }
    HeaderList Headers() const override { return _next ? _next->Headers() : HeaderList(); }
    Kind RequestKind() const override { return Kind(typeid(*this)); }

private:
    RequestPtr _next;
};

// The kind of a node class `T` (a generic node reduces to its generic definition).
template <class T>
class RequestNode : public BaseRequest {
public:
    using BaseRequest::BaseRequest;
    Kind RequestKind() const override { return Kind::Of<T>(); }
};

} // namespace Httx::Requests
