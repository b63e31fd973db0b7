/*
 * Puts CREATE on a chain; the inherited constructor takes the next request.
 */
#pragma once
#include "httx/Requests/Verbs/Verb.h"

namespace Httx::Requests::Verbs {

class Create : public Verb<Create> {
public:
    using Verb<Create>::Verb;
    std::string Verb() const override { return "CREATE"; }
};

} // namespace Httx::Requests::Verbs
