#pragma once

#include "runtime/render/OffscreenContext.h"

#include <benchmark/benchmark.h>

/// Null, and the benchmark is skipped, on a machine that cannot draw.
inline std::unique_ptr<rt::OffscreenContext> makeContext(benchmark::State& state, rt::Vec2 size)
{
    std::string error;
    auto context = rt::OffscreenContext::create(size, error);
    if (!context)
        state.SkipWithError(error.c_str());
    return context;
}
