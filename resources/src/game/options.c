/*
 * Prints the environment's RT_ variables sorted by name, then TVX_GAME_BINARY, and returns how
 * many it printed, or 0 when the list cannot be allocated.
 */
#include "game.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

extern char **environ;

static int by_name(const void *left, const void *right) {
    return strcmp(*(char *const *)left, *(char *const *)right);
}

int print_options(void) {
    size_t count = 0;
    for (char **entry = environ; *entry != NULL; ++entry) {
        if (strncmp(*entry, "RT_", 3) == 0) {
            ++count;
        }
    }
    /* The variables are counted first so that one allocation fits them all; the extra slot keeps
       the size above zero when none match. */
    char **options = calloc(count + 1, sizeof *options);
    if (options == NULL) {
        return 0;
    }
    size_t found = 0;
    /* Also bounded by count, so the copy stays inside the array. */
    for (char **entry = environ; *entry != NULL && found < count; ++entry) {
        if (strncmp(*entry, "RT_", 3) == 0) {
            options[found++] = *entry;
        }
    }
    qsort(options, found, sizeof *options, by_name);
    printf("Options (%zu):\n", found);
    for (size_t i = 0; i < found; ++i) {
        printf("  %s\n", options[i]);
    }
    free(options);
    const char *binary = getenv("TVX_GAME_BINARY");
    printf("TVX_GAME_BINARY=%s\n", binary != NULL ? binary : "(not set)");
    return (int)found;
}
