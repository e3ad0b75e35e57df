#pragma once

// Hot loops that count bits are compiled twice on x86-64, with and without the popcnt
// instruction; the loader picks the one the processor runs (GNU ifunc), so the binary still
// starts on processors without it.
#if defined(__x86_64__) && defined(__ELF__) && (defined(__GNUC__) || defined(__clang__)) && \
    !defined(ZELBAR_NO_CPU_DISPATCH)
#define ZELBAR_POPCOUNT_DISPATCH __attribute__((target_clones("popcnt", "default")))
#else
#define ZELBAR_POPCOUNT_DISPATCH
#endif
