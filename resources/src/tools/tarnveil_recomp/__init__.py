"""The demo's recompiler: turns the original executable into C functions for the demo game.

The demo's stand-in executable holds no machine code, so its bytes seed a code segment instead:
SHA-256 in counter mode over the file's contents gives a stream of 32-bit instruction words, which
is cut into functions as a real recompiler cuts a text section at its symbols. Each word is
translated into C for a small MIPS-like machine (32 registers, a word-addressed memory) whose
state the game's runtime owns (game/recomp.h). The output depends on the executable's bytes and
the size asked for, nothing else: the same input always gives the same files.
"""
