/*
 * Puts GET on a chain, with construction left to the base.
 */
#pragma once
#include "httx/Requests/Verbs/Verb.h"

namespace Httx::Requests::Verbs {

class Get : public Verb<Get> {
public:
    using Verb<Get>::Verb;
    std::string Verb() const override { return "GET"; }
};

} // namespace Httx::Requests::Verbs
