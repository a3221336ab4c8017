"""Reads the original executable into functions of instruction words."""

import hashlib
import struct


class Size:
    """How much code a size yields: a number of functions, `count` plus up to `count_spread` more as
    the executable's bytes decide, each of `length` instruction words plus up to `length_spread`
    more as its header word decides."""

    def __init__(self, count, count_spread, length, length_spread):
        self.count = count
        self.count_spread = count_spread
        self.length = length
        self.length_spread = length_spread


SIZES = {"small": Size(6, 4, 12, 24), "full": Size(1200, 400, 40, 160)}
BASE_ADDRESS = 0x00401000


class Function:
    """One function of the code segment: where it starts, its instruction words, and whether it is
    a leaf (calls nothing, so any function may call it without the calls nesting deeper)."""

    def __init__(self, address, words, leaf):
        self.address = address
        self.words = words
        self.leaf = leaf

    @property
    def name(self):
        return "func_%08X" % self.address


def instruction_words(seed):
    """The code segment grown from `seed`, the executable's digest: endless 32-bit words."""
    counter = 0
    while True:
        block = hashlib.sha256(seed + struct.pack("<Q", counter)).digest()
        for word in struct.unpack("<8I", block):
            yield word
        counter += 1


def read_functions(image, size):
    """Cuts the code segment of `image` into the functions of the given size ("small", "full")."""
    amount = SIZES[size]
    digest = hashlib.sha256(image).digest()
    count = amount.count + int.from_bytes(digest[:4], "little") % amount.count_spread
    words = instruction_words(digest)
    functions = []
    address = BASE_ADDRESS
    for _ in range(count):
        header = next(words)
        length = amount.length + header % amount.length_spread
        body = [next(words) for _ in range(length)]
        functions.append(Function(address, body, leaf=(header >> 8) % 4 == 0))
        address += 4 * (length + 1)
    return functions
