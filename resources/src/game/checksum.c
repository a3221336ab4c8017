#include "game.h"

#include "recomp.h"

#include <stdio.h>

/* Runs every recompiled function once, in order, on one machine whose memory starts as the
   original's image, and folds the registers after each call into an FNV-1a checksum. */
static uint32_t run_recompiled_code(void) {
    static uint32_t memory[RECOMP_MEMORY_WORDS];
    recomp_context context = {{0}};
    for (size_t i = 0; i < recomp_image_size; ++i) {
        memory[(i / 4) % RECOMP_MEMORY_WORDS] |= (uint32_t)recomp_image[i] << (8 * (i % 4));
    }
    uint32_t sum = 2166136261u;
    for (size_t i = 0; i < recomp_function_count; ++i) {
        context.r[4] = (uint32_t)i;
        recomp_functions[i](&context, memory);
        for (int r = 1; r < 32; ++r) {
            sum = (sum ^ context.r[r]) * 16777619u;
        }
    }
    return sum;
}

void print_checksum(void) {
    const uint32_t sum = run_recompiled_code();
    printf("Recompiled code: %zu functions, checksum %08x\n", recomp_function_count,
           (unsigned)sum);
}
