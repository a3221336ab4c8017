"""Command line: python -m tarnveil_recomp ORIGINAL OUTPUT_FOLDER --size small|full [--language L]

Writes into OUTPUT_FOLDER (which must exist) the recompiled functions in files of a few each,
funcs.h declaring them all, table.c listing them in order and image.c holding the executable's
bytes. Prints a PROGRESS line after each file. A failure is reported on one line and ends the
program with status 1; an executable that cannot be read is an ERROR line for the launcher, in the
language L names (the build script's choice of message table; English without it).
"""

import argparse
import os
import sys

from .messages import unreadable_game
from .program import read_functions
from .translate import translate

FUNCTIONS_PER_FILE = 5


def header(functions):
    declarations = "".join("recomp_func %s;\n" % function.name for function in functions)
    return ("/* Written by tarnveil_recomp: every recompiled function. */\n"
            "#ifndef TARNVEIL_RECOMP_FUNCS_H\n#define TARNVEIL_RECOMP_FUNCS_H\n\n"
            '#include "recomp.h"\n\n%s\n#endif\n' % declarations)


def table(functions):
    entries = "".join("    %s,\n" % function.name for function in functions)
    return ('/* Written by tarnveil_recomp: the functions in the order of the code segment. */\n'
            '#include "funcs.h"\n\n'
            "recomp_func *const recomp_functions[] = {\n%s};\n"
            "const size_t recomp_function_count = %d;\n" % (entries, len(functions)))


def image_source(image):
    rows = ["    " + ", ".join("0x%02X" % byte for byte in image[start:start + 16]) + ","
            for start in range(0, len(image), 16)]
    return ('/* Written by tarnveil_recomp: the original executable\'s bytes. */\n'
            '#include "recomp.h"\n\n'
            "const unsigned char recomp_image[] = {\n%s\n};\n"
            "const size_t recomp_image_size = %d;\n" % ("\n".join(rows) or "    0", len(image)))


def code_files(functions):
    """(name, text) of each file of recompiled functions."""
    leaves = []
    for first in range(0, len(functions), FUNCTIONS_PER_FILE):
        parts = ['/* Written by tarnveil_recomp. */\n#include "funcs.h"\n']
        for function in functions[first:first + FUNCTIONS_PER_FILE]:
            parts.append(translate(function, leaves))
            if function.leaf:
                leaves.append(function)
        yield "funcs_%03d.c" % (first // FUNCTIONS_PER_FILE), "\n".join(parts)


def write(path, text):
    with open(path, "w", encoding="ascii") as file:
        file.write(text)


def main():
    parser = argparse.ArgumentParser(prog="tarnveil_recomp")
    parser.add_argument("original")
    parser.add_argument("output")
    parser.add_argument("--size", choices=("small", "full"), default="full")
    parser.add_argument("--language", default="")
    arguments = parser.parse_args()

    try:
        with open(arguments.original, "rb") as file:
            image = file.read()
    except OSError as error:
        print("ERROR " + unreadable_game(arguments.language)
              % (arguments.original, error.strerror), flush=True)
        return 1
    functions = read_functions(image, arguments.size)
    print("Read %d bytes from %s: %d functions"
          % (len(image), arguments.original, len(functions)), flush=True)

    files = [("funcs.h", header(functions)), ("table.c", table(functions)),
             ("image.c", image_source(image))]
    files.extend(code_files(functions))
    try:
        for done, (name, text) in enumerate(files, 1):
            write(os.path.join(arguments.output, name), text)
            print("PROGRESS %d %d" % (done, len(files)), flush=True)
    except OSError as error:
        print("tarnveil_recomp: cannot write %s: %s" % (error.filename, error.strerror),
              flush=True)
        return 1
    print("Wrote %d files to %s" % (len(files), arguments.output), flush=True)
    return 0


sys.exit(main())
