#pragma once

namespace engine::reactive {

// The value of a stream that only says "it happened" (Subject<Unit>).
struct Unit {
    bool operator==(const Unit&) const = default;
};

} // namespace engine::reactive
