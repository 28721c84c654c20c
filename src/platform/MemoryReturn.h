#pragma once

namespace tess {

// Gives the memory that the program has freed but the allocator still keeps back to the
// system. After a window that worked on a large note closes, glibc's allocator would keep
// the pages of its freed copies for the next allocations, for as long as the program
// runs; the user sees the program holding them.
void MemoryReturnToSystem();

}  // namespace tess
