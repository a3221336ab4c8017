#ifndef TARNVEIL_DEMO_GAME_H
#define TARNVEIL_DEMO_GAME_H

/* The demo game: a stand-in for the recompiled game that shows what the launcher handed it and
   runs the code the recompiler wrote (build/recomp, against recomp.h). */

/* Prints every RT_* variable of the environment, sorted by name, and TVX_GAME_BINARY.
   Returns how many RT_* variables there were. */
int print_options(void);

/* Reads the original game executable at `path` and prints its size and first line.
   Returns 0 when it could be read, 1 otherwise. */
int describe_original(const char *path);

/* Runs the recompiled code and prints how many functions it has and the checksum they compute. */
void print_checksum(void);

#endif
