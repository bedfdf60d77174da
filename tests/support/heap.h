#pragma once

#include <malloc.h>

#include <cstddef>

namespace kobalune {

// The address sanitizer's allocator keeps freed memory back a while, and the heap's own count does not see it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapIsCounted = false;
#else
constexpr bool kHeapIsCounted = true;
#endif

// The bytes that the allocator has handed out, where a driver that draws on the processor keeps its textures.
inline size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

}  // namespace kobalune
