/*
 * Prints the title and the RT_ options, describes the executable that TVX_GAME_BINARY names when
 * it is set and not empty, then prints a checksum.
 */
#include "game.h"

#include <stdio.h>
#include <stdlib.h>

int main(void) {
    printf("Tarnveil Remastered (demo build)\n");
    print_options();
    const char *original = getenv("TVX_GAME_BINARY");
    if (original == NULL || original[0] == '\0') {
        printf("No original executable given (TVX_GAME_BINARY is not set).\n");
    } else {
        describe_original(original);
    }
    print_checksum();
    printf("The demo game ends here.\n");
    return 0;
}
