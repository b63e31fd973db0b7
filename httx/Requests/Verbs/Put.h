/*
 * Puts PUT on a chain; only the method text is its own.
 */
#pragma once
#include "httx/Requests/Verbs/Verb.h"

namespace Httx::Requests::Verbs {

class Put : public Verb<Put> {
public:
    using Verb<Put>::Verb;
    std::string Verb() const override { return "PUT"; }
};

} // namespace Httx::Requests::Verbs
