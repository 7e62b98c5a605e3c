#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t g_allocations = 0;

} // namespace

std::int64_t allocationCount()
{
    return g_allocations;
}

// The address sanitizer brings operators of its own, and a sanitized build measures nothing anyway.
#ifndef __SANITIZE_ADDRESS__

void* operator new(std::size_t bytes)
{
    ++g_allocations;
    if (void* memory = std::malloc(bytes ? bytes : 1))
        return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

#endif
