// Counts the heap allocations of a program: this header replaces the
// global allocation functions, so it is included by exactly one source
// file of a program (a test or a benchmark), never by a library.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace vornula::test {

// Allocations are counted only while `counting` is true; after
// start_counting(), only those of the thread that called it, so a thread
// beside the game (a speech service of the tests' own) allocates as it
// likes.
inline std::atomic<bool> counting{false};
inline std::atomic<long> allocations{0};
inline std::atomic<std::thread::id> counted_thread{};

inline void start_counting() {
  allocations = 0;
  counted_thread = std::this_thread::get_id();
  counting = true;
}

inline void* counted_allocation(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) {
    const std::thread::id counted = counted_thread.load(std::memory_order_relaxed);
    if (counted == std::thread::id{} || counted == std::this_thread::get_id())
      allocations.fetch_add(1, std::memory_order_relaxed);
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace vornula::test

void* operator new(std::size_t size) { return vornula::test::counted_allocation(size); }
void* operator new[](std::size_t size) { return vornula::test::counted_allocation(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
