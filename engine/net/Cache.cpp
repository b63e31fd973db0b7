/*
 * Answers questions about a cache folder through a plain integer handle, looked up afresh in the
 * current engine's state on each call. A Cache therefore holds no pointer that could go stale when
 * the folder list changes. Without an engine or a matching entry, the methods return zero, false
 * or placeholder text, and setting a limit does nothing.
 */
#include "engine/net/Cache.h"

#include "engine/net/BundleCacheState.h"

namespace engine {

namespace {
detail::BundleCacheState::Entry* Lookup(int handle)
{
    auto* state = detail::BundleCacheState::Get();
    // Handles start at 1, so 0, the value of a default-made Cache, matches no folder.
    return state && handle ? state->Find(handle) : nullptr;
}
} // namespace

bool Cache::Valid() const { return Lookup(Handle) != nullptr; }

std::string Cache::Path() const
{
    auto* e = Lookup(Handle);
    return e ? e->path.string() : std::string();
}

bool Cache::ReadOnly() const
{
    auto* e = Lookup(Handle);
    return e && e->readOnly;
}

int64_t Cache::MaximumAvailableStorageSpace() const
{
    auto* e = Lookup(Handle);
    return e ? e->maxSize : 0;
}

void Cache::SetMaximumAvailableStorageSpace(int64_t bytes) const
{
    // Only the limit changes here; files above it stay until a later store evicts them. A negative
    // limit becomes 0.
    if (auto* e = Lookup(Handle)) e->maxSize = bytes < 0 ? 0 : bytes;
}

int64_t Cache::SpaceOccupied() const
{
    auto* e = Lookup(Handle);
    return e ? detail::BundleCacheState::FolderSize(e->path) : 0;
}

int64_t Cache::SpaceFree() const
{
    auto* e = Lookup(Handle);
    if (!e) return 0;
    int64_t used = detail::BundleCacheState::FolderSize(e->path);
    // A cache can hold more than its limit, for instance after the limit was lowered: 130 used of
    // 100 gives 0, not -30.
    return used >= e->maxSize ? 0 : e->maxSize - used;
}

bool Cache::ClearCache() const
{
    auto* e = Lookup(Handle);
    return e && detail::BundleCacheState::ClearFolder(e->path);
}

std::string Cache::ToString() const
{
    auto* e = Lookup(Handle);
    return e ? "Cache(" + e->path.string() + ")" : "Cache(invalid)";
}

} // namespace engine
