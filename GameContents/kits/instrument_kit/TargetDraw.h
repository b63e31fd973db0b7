#pragma once
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace GameContents::InstrumentKit {

// The idle hand's target drawn uniformly from a list of keys, pads or places; an empty list
// answers none, and says so once, since the hand asks again every frame.
class TargetDraw {
public:
    explicit TargetDraw(std::string what) : _what(std::move(what)) {}

    template <class T>
    engine::Transform* operator()(const std::vector<engine::Ref<T>>& list)
    {
        if (list.empty()) {
            if (!_logged) engine::Log::Warning("[Game] no " + _what + " to point at");
            _logged = true;
            return nullptr;
        }
        auto* picked = list[size_t(engine::Random::Range(0, int(list.size())))].Get();
        if (!picked) return nullptr;
        if constexpr (std::is_base_of_v<engine::Transform, T>) return picked;
        else return picked->GetTransform();
    }

private:
    std::string _what;
    bool _logged = false;
};

} // namespace GameContents::InstrumentKit
