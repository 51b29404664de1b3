#pragma once
// Counts every heap allocation of the program, so a benchmark can show that a
// warm frame makes none: replaces the global operator new and delete. Include
// it in exactly one source file of a benchmark program and read gAllocations
// before and after the work measured.
#include <atomic>
#include <cstdlib>
#include <new>

// (GCC misreads the malloc/free pair of a replaced operator new as a mismatch.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static std::atomic<long> gAllocations{0};
void* operator new(std::size_t n) {
  ++gAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
