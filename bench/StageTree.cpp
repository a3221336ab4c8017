// Stages one tree into another exactly as a build does, for bench/staging.sh.
// Usage: bench_stage_tree SHIPPED_TREE STAGED_TREE

#include "pipeline/Staging.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SHIPPED_TREE STAGED_TREE\n", argv[0]);
        return 2;
    }
    if (const auto error = stageSourceTree(argv[1], argv[2])) {
        std::fprintf(stderr, "%s\n", english(*error).c_str());
        return 1;
    }
    return 0;
}
