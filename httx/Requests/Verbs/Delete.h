/*
 * Puts DELETE on a chain; the base stores any progress sink.
 */
#pragma once
#include "httx/Requests/Verbs/Verb.h"

namespace Httx::Requests::Verbs {

class Delete : public Verb<Delete> {
public:
    using Verb<Delete>::Verb;
    std::string Verb() const override { return "DELETE"; }
};

} // namespace Httx::Requests::Verbs
