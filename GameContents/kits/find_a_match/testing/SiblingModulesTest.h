#pragma once
// Two find-a-match modules registered side by side in one run, each on a kit context of its own.
#include "GameContents/kits/toolkit/tests/KitTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace GameContents::FindAMatch::test {

struct SiblingModule {
    void (*registerModule)(engine::Registry&);
    std::string typePrefix;
};

class SiblingModulesTest : public Toolkit::test::KitTest {
protected:
    // Registers both; `first` and `second` are their contexts.
    void RegisterBoth(const SiblingModule& a, const SiblingModule& b)
    {
        a.registerModule(engine->GetRegistry());
        b.registerModule(engine->GetRegistry());
        first = Toolkit::test::RegisteredModuleContext(engine->GetRegistry(), a.typePrefix);
        second = Toolkit::test::RegisteredModuleContext(engine->GetRegistry(), b.typePrefix);
        ASSERT_TRUE(first && second);
    }

    std::shared_ptr<Toolkit::ModuleContext> first, second;
};

} // namespace GameContents::FindAMatch::test
