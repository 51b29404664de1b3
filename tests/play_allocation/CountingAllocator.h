#pragma once
// The global allocator of this test program, replaced so a test can count the
// heap blocks the main thread asks for while counting is on (frees are not
// counted). Lives in its own file so no other test program sees it.
namespace vt::test {

// Starts or stops counting on the calling thread; starting resets the count.
void CountAllocations(bool on);
long CountedAllocations();

}  // namespace vt::test
