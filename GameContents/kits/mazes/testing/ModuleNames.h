#pragma once
// The maze modules' registration check: their names under their prefix, and the dragger they
// give for the walker.
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace GameContents::Mazes::testing {

// Every one of `names` is registered under `prefix`, and the prefix's "DraggerForRigidbody2D"
// makes a `DraggerT`.
template <class DraggerT>
void ExpectNamesAndDragger(engine::Registry& registry, const std::string& prefix, std::initializer_list<const char*> names)
{
    for (const char* name : names) EXPECT_NE(registry.FindComponent(prefix + name), nullptr) << name;
    auto* obj = engine::SceneObject::Create("Character");
    const auto* make = registry.FindComponent(prefix + "DraggerForRigidbody2D");
    ASSERT_NE(make, nullptr);
    EXPECT_NE(dynamic_cast<DraggerT*>((*make)(*obj)), nullptr);
}

} // namespace GameContents::Mazes::testing
