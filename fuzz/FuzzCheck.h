// What a fuzz target demands of its reader beyond not crashing: a broken promise aborts, so
// libFuzzer keeps the input and the seed runner fails.
#pragma once

#include <cstdio>
#include <cstdlib>

#define MERO_FUZZ_CHECK(condition)                                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: %s does not hold\n", __FILE__, __LINE__, #condition);     \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
