#pragma once
#include "httx/Requests/Decorators/Condition.h"
#include "httx/Requests/Extensions/InternalHeaders.h"
#include "httx/Requests/IRequest.h"
#include "httx/Utils/Errors.h"

namespace Httx::Requests::Decorators {

// A conditional request: the header named by the condition's type carries its value, and the
// condition travels along so the awaiter can treat 304 and a changed tag.
class Match : public RequestNode<Match> {
public:
    Match(RequestPtr next, std::shared_ptr<const Condition> condition) : RequestNode(std::move(next)), _condition(std::move(condition))
    {
        if (!_condition) throw ArgumentException("condition");
    }
    HeaderList Headers() const override
    {
        HeaderList headers;
        if (!_condition->Value().empty()) headers.emplace_back(TypeAsString(_condition->Type()), _condition->Value());
        headers.emplace_back(Extensions::InternalHeaders::ConditionObject, _condition);
        return headers;
    }
    static std::string TypeAsString(If type)
    {
        switch (type) {
        case If::Match: return "If-Match";
        case If::NoneMatch: return "If-None-Match";
        case If::UnmodifiedSince: return "If-Unmodified-Since";
        case If::ModifiedSince: return "If-Modified-Since";
        }
        throw NotImplementedException();
    }

private:
    std::shared_ptr<const Condition> _condition;
};

} // namespace Httx::Requests::Decorators
