#pragma once

namespace engine::di {

// Run once by the container after it is built, in binding order. A single binding whose type
// has it is created at build time even when it is lazy.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace engine::di
