// Counts the process's allocations.
#include "bench/measure.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {
std::size_t allocations = 0;
}

// Replaces the global operator for the whole program, so allocations made in other sources are
// counted too.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}

namespace treasury::bench {

std::size_t heap_in_use() {
  // Blocks that malloc maps separately are missing from uordblks, so hblkhd has to be added.
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

std::size_t allocation_count() {
  return allocations;
}

}  // namespace treasury::bench
