#pragma once
#include "httx/Requests/Executors/As.h"

#include <optional>

namespace Httx::Requests::Executors {

// HEAD executors: they start a chain themselves and answer from the response headers.
template <class TNode, class TResult>
class HeadExecutor : public As<TResult> {
public:
    explicit HeadExecutor(std::string url) : As<TResult>(nullptr), _url(std::move(url)) {}
    std::string Url() const override { return _url; }
    std::string Verb() const override { return "HEAD"; }
    Kind RequestKind() const override { return Kind::Of<TNode>(); }

private:
    std::string _url;
};

// The response headers.
class Head : public HeadExecutor<Head, std::optional<HeaderMap>> {
public:
    using HeadExecutor::HeadExecutor;
};

} // namespace Httx::Requests::Executors
