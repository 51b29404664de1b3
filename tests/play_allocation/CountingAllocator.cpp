#include "CountingAllocator.h"

#include <cstdlib>
#include <new>

namespace {
thread_local bool counting = false;
thread_local long allocations = 0;

// A place for a debugger's breakpoint: every counted block passes here.
[[gnu::noinline]] void Counted() { ++allocations; }
}  // namespace

void* operator new(std::size_t size) {
  if (counting) Counted();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace vt::test {

void CountAllocations(bool on) {
  if (on) allocations = 0;
  counting = on;
}
long CountedAllocations() { return allocations; }

}  // namespace vt::test
