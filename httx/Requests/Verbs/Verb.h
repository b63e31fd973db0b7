#pragma once
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Requests/IRequest.h"

namespace Httx::Requests::Verbs {

// The HTTP method of a chain, with an optional progress sink (held weakly). Its only header
// is the progress option, when there is a sink.
template <class TNode>
class Verb : public RequestNode<TNode> {
public:
    Verb(RequestPtr next, const std::shared_ptr<ProgressSink>& progress = nullptr) : RequestNode<TNode>(std::move(next))
    {
        if (progress) {
            _progressRef = progress;
            _hasProgress = true;
        }
    }
    HeaderList Headers() const override
    {
        if (!_hasProgress) return {};
        return {{Extensions::InternalHeaders::ProgressObject, _progressRef}};
    }
    const ProgressRef& ProgressReference() const { return _progressRef; }

private:
    ProgressRef _progressRef;
    bool _hasProgress = false;
};

} // namespace Httx::Requests::Verbs
