/*
 * Puts PATCH on a chain; next request and sink go to the base.
 */
#pragma once
#include "httx/Requests/Verbs/Verb.h"

namespace Httx::Requests::Verbs {

class Patch : public Verb<Patch> {
public:
    using Verb<Patch>::Verb;
    std::string Verb() const override { return "PATCH"; }
};

} // namespace Httx::Requests::Verbs
