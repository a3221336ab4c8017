#ifndef TARNVEIL_DEMO_RECOMP_H
#define TARNVEIL_DEMO_RECOMP_H

/* What the recompiled functions run on: the machine state the game's runtime owns. The
   recompiler (tools/tarnveil_recomp) writes every function against this interface. */

#include <stddef.h>
#include <stdint.h>

/* The machine's registers; register 0 always holds zero. */
typedef struct {
    uint32_t r[32];
} recomp_context;

/* Every recompiled function: it runs on the registers in `ctx` and the memory `mem`. */
typedef void recomp_func(recomp_context *ctx, uint32_t *mem);

/* The memory is word-addressed: an address selects one of these words, wrapping around. */
#define RECOMP_MEMORY_WORDS 16384u
#define MEM(address) mem[((address) >> 2) & (RECOMP_MEMORY_WORDS - 1u)]
/* Signed comparison of two registers, as 0 or 1. */
#define SLT(a, b) ((uint32_t)(((a) ^ 0x80000000u) < ((b) ^ 0x80000000u)))

/* Written by the recompiler: every function in the order of the original's code, and the
   original executable's bytes. */
extern recomp_func *const recomp_functions[];
extern const size_t recomp_function_count;
extern const unsigned char recomp_image[];
extern const size_t recomp_image_size;

#endif
