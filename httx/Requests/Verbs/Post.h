/*
 * Puts POST on a chain and inherits its headers from the base.
 */
#pragma once
#include "httx/Requests/Verbs/Verb.h"

namespace Httx::Requests::Verbs {

class Post : public Verb<Post> {
public:
    using Verb<Post>::Verb;
    std::string Verb() const override { return "POST"; }
};

} // namespace Httx::Requests::Verbs
