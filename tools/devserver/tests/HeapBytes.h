#pragma once
// What this process holds on the heap now, from its allocator: a check on what the server counts
// of what it holds.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_HEAP_FROM_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_HEAP_FROM_SANITIZER 1
#endif
#endif

#ifdef VELMORA_HEAP_FROM_SANITIZER
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif

namespace velmora::devserver::test {

inline size_t HeapBytes()
{
#ifdef VELMORA_HEAP_FROM_SANITIZER
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd; // small blocks in use, and the large ones mapped of their own
#endif
}

} // namespace velmora::devserver::test
