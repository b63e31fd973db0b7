#pragma once
#include <cstdint>
#include <string>

namespace engine {

// A handle of one registered bundle-cache folder of the current engine. A default-made
// handle, or one whose folder was removed from the list, is not valid.
struct Cache {
    int Handle = 0;

    bool Valid() const;
    std::string Path() const;
    bool ReadOnly() const;
    // Storage limit in bytes; storing beyond it evicts the least recently used bundles.
    int64_t MaximumAvailableStorageSpace() const;
    void SetMaximumAvailableStorageSpace(int64_t bytes) const;
    int64_t SpaceOccupied() const;
    int64_t SpaceFree() const;
    // Deletes every bundle kept in it; false when the handle is not valid.
    bool ClearCache() const;
    std::string ToString() const;

    friend bool operator==(const Cache&, const Cache&) = default;
};

} // namespace engine
