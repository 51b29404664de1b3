#pragma once
// Tracks the bytes the program holds on the heap and their peak, so a
// benchmark can report the peak memory of one piece of work: replaces the
// global operator new and delete. Include it in exactly one source file of a
// benchmark program; call ResetHeapPeak() before the work and read
// HeapPeakBytes() after (bytes above what was held at the reset).
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <malloc.h>

// (GCC misreads the malloc/free pair of a replaced operator new as a mismatch.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace heap_peak {
inline std::atomic<long long> held{0};
inline std::atomic<long long> peak{0};
inline std::atomic<long long> base{0};
}  // namespace heap_peak

inline void ResetHeapPeak() {
  heap_peak::base = heap_peak::held.load();
  heap_peak::peak = heap_peak::held.load();
}
inline long long HeapPeakBytes() { return heap_peak::peak.load() - heap_peak::base.load(); }

// Sizes are the allocator's own (malloc_usable_size), so a free needs no header.
void* operator new(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  const long long now = heap_peak::held += static_cast<long long>(malloc_usable_size(p));
  long long seen = heap_peak::peak.load();
  while (now > seen && !heap_peak::peak.compare_exchange_weak(seen, now)) {
  }
  return p;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  heap_peak::held -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
