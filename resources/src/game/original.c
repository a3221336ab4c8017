/*
 * Reads the named file one byte at a time to report its size in bytes and its first line, or
 * prints why it cannot be opened and returns 1.
 */
#include "game.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

int describe_original(const char *path) {
    FILE *file = fopen(path, "rb");
    if (file == NULL) {
        printf("Cannot read the original executable %s: %s\n", path, strerror(errno));
        return 1;
    }
    char first_line[256] = "";
    long size = 0;
    int c;
    size_t length = 0;
    int in_first_line = 1;
    while ((c = fgetc(file)) != EOF) {
        ++size;
        if (in_first_line) {
            /* Stopping one byte short of the buffer leaves room for the terminator, so a file
               without a newline shows its first 255 bytes. */
            if (c == '\n' || length + 1 == sizeof first_line) {
                in_first_line = 0;
            } else {
                first_line[length++] = (char)c;
            }
        }
    }
    first_line[length] = '\0';
    fclose(file);
    printf("Original executable: %s\n", path);
    printf("  size: %ld bytes\n", size);
    printf("  first line: %s\n", first_line);
    return 0;
}
