"""Reads the original executable into functions of instruction words."""

import hashlib
import struct

# How many functions each size yields: a base and a spread, the part of the spread taken decided
# by the executable's bytes.
FUNCTION_COUNTS = {"small": (8, 4), "full": (1200, 400)}
# Instruction words per function: a base and a spread, decided by each function's header word.
FUNCTION_LENGTH = (40, 160)
BASE_ADDRESS = 0x00401000


class Function:
    """One function of the code segment: where it starts, its instruction words, and whether it is
    a leaf (calls nothing, so any function may call it without the calls nesting deeper)."""

    def __init__(self, index, address, words, leaf):
        self.index = index
        self.address = address
        self.words = words
        self.leaf = leaf

    @property
    def name(self):
        return "func_%08X" % self.address


def instruction_words(image):
    """The code segment seeded by the executable's bytes: an endless stream of 32-bit words."""
    seed = hashlib.sha256(image).digest()
    counter = 0
    while True:
        block = hashlib.sha256(seed + struct.pack("<Q", counter)).digest()
        for word in struct.unpack("<8I", block):
            yield word
        counter += 1


def read_functions(image, size):
    """Cuts the code segment of `image` into the functions of the given size ("small", "full")."""
    base, spread = FUNCTION_COUNTS[size]
    count = base + int.from_bytes(hashlib.sha256(image).digest()[:4], "little") % spread
    words = instruction_words(image)
    functions = []
    address = BASE_ADDRESS
    for index in range(count):
        header = next(words)
        length = FUNCTION_LENGTH[0] + header % FUNCTION_LENGTH[1]
        body = [next(words) for _ in range(length)]
        functions.append(Function(index, address, body, leaf=(header >> 8) % 4 == 0))
        address += 4 * (length + 1)
    return functions
