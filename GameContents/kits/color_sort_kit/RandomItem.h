#pragma once
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <vector>

namespace GameContents::ColorSortKit {

// An element at a random index; the default value (said in the log) for an empty list.
template <class T>
T RandomItem(const std::vector<T>& list)
{
    if (list.empty()) {
        engine::Log::Warning("[RandomItem] the list is empty");
        return T{};
    }
    return list[size_t(engine::Random::Range(0, int(list.size())))];
}

} // namespace GameContents::ColorSortKit
