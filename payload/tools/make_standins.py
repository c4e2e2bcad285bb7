#!/usr/bin/env python3
"""Writes stand-ins for the eleven files that the installer carries.

The application's own files are not part of this repository. A build that is
not given them (CV_PAYLOAD_DIR empty) embeds these stand-ins instead: files of
the same names and sizes, with the same leading headers, filled with
deterministic pseudo-random bytes. The same script always writes the same
bytes.

    make_standins.py OUTDIR          write the eleven files into OUTDIR

A file that already holds the right bytes is left alone, so that its time
stays. File names on disk are UTF-8; the build converts them to code page 1252.
"""

import os
import random
import struct
import sys

sys.dont_write_bytecode = True
from make_payload_asm import (CHUNK, ENGLISH_HELP_NAME, ENGLISH_HELP_SIZE,
                              GERMAN_HELP_NAME, GERMAN_HELP_SIZE, PROGRAM_NAME,
                              PROGRAM_SIZE, SONG_EXTENSION, SONG_SIZE,
                              SONG_TITLES, write_bytes_if_changed)

# All-zero chunks of the German help file: seven inside, and the last three.
GERMAN_HELP_ZERO_CHUNKS = (3, 41, 42, 700, 1337, 2048, 2500, 2692, 2693, 2694)

SONG_COMPOSERS = (
    "Trad.",
    "Thomas Morley",
    "Harry T. Burleigh",
    "Trad.",
    "Beverly Ross",
    "Orlando di Lasso",
    "Pierre Attaingnant",
    "Trad.",
)
SONGS = tuple(zip(SONG_TITLES, SONG_COMPOSERS))


def song_file_name(title, composer):
    return "%s (%s)%s" % (title, composer, SONG_EXTENSION)


def file_names():
    names = [PROGRAM_NAME, GERMAN_HELP_NAME, ENGLISH_HELP_NAME]
    names += [song_file_name(t, c) for t, c in SONGS]
    return names


def noise(seed, size):
    """Deterministic bytes in which no 256-byte chunk is all zero."""
    data = bytearray(random.Random(seed).randbytes(size))
    for start in range(0, size, CHUNK):
        if not any(data[start:start + CHUNK]):
            data[start] = 0x5A
    return data


def program_image():
    """A PE32 image for i386 with the Windows GUI subsystem.

    One section of noise; its entry point returns at once. It is not meant
    to be run, only to look like what it stands in for.
    """
    size = PROGRAM_SIZE
    headers_size = 0x200
    section_size = size - headers_size
    data = noise("Cantavoria.exe", size)
    data[:headers_size] = bytes(headers_size)

    pe_offset = 0x80
    dos = bytearray(0x40)
    dos[0:2] = b"MZ"
    struct.pack_into("<HHHHHHHHHHHHH", dos, 2,
                     0x90, 3, 0, 4, 0, 0xFFFF, 0, 0xB8, 0, 0, 0, 0x40, 0)
    struct.pack_into("<I", dos, 0x3C, pe_offset)
    data[0:0x40] = dos
    # A DOS stub that prints a line and ends.
    message = b"Cantavoria needs Windows.\r\n$"
    stub = bytes([0x0E, 0x1F, 0xBA, 0x0E, 0x00, 0xB4, 0x09, 0xCD, 0x21,
                  0xB8, 0x01, 0x4C, 0xCD, 0x21]) + message
    data[0x40:0x40 + len(stub)] = stub

    section_alignment = 0x1000
    code_rva = 0x1000
    image_size = code_rva + (section_size + section_alignment - 1) \
        // section_alignment * section_alignment

    coff = struct.pack("<4sHHIIIHH", b"PE\0\0",
                       0x014C,          # i386
                       1,               # one section
                       0x43130A58,      # time stamp
                       0, 0,
                       0xE0,            # size of the optional header
                       0x010F)          # executable, 32-bit, stripped
    optional = struct.pack("<HBBIIIIIIIIIHHHHHHIIIIHHIIIIII",
                           0x010B,      # PE32
                           6, 0,
                           section_size, 0, 0,
                           code_rva,    # entry point
                           code_rva,    # base of code
                           code_rva + section_size,
                           0x400000,    # image base
                           section_alignment, 0x200,
                           4, 0, 1, 0, 4, 0,
                           0,
                           image_size, headers_size,
                           0,           # checksum
                           2,           # Windows GUI
                           0,
                           0x100000, 0x1000, 0x100000, 0x1000,
                           0, 16)
    optional += bytes(16 * 8)           # no data directories
    section = struct.pack("<8sIIIIIIHHI", b".text",
                          section_size, code_rva, section_size, headers_size,
                          0, 0, 0, 0,
                          0x60000020)   # code, execute, read
    header = coff + optional + section
    data[pe_offset:pe_offset + len(header)] = header
    # Entry point: xor eax, eax; ret.
    data[headers_size:headers_size + 3] = b"\x31\xC0\xC3"
    return bytes(data)


def help_file(seed, size, zero_chunks=()):
    """A file with the header of a Windows help file and noise after it."""
    data = noise(seed, size)
    struct.pack_into("<IIiI", data, 0, 0x00035F3F, 0x1000, -1, size)
    for index in zero_chunks:
        start = index * CHUNK
        data[start:start + CHUNK] = bytes(len(data[start:start + CHUNK]))
    return bytes(data)


def song(number, title, composer):
    """201 bytes of a small made-up song format.

    "CVS1", a version byte, the tempo and the metre, the title and the
    composer as counted strings, then notes as (pitch, length) pairs up to
    the end of the file.
    """
    rng = random.Random("song %d" % number)
    out = bytearray(b"CVS1")
    out += bytes([1, 60 + 8 * number, 3 if number % 2 else 4, 4])
    for text in (title, composer):
        encoded = text.encode("cp1252")
        out += bytes([len(encoded)]) + encoded
    pitch = 60
    while len(out) < SONG_SIZE:
        pitch = max(48, min(84, pitch + rng.choice((-2, -1, 0, 1, 2, 3))))
        out += bytes([pitch, rng.choice((1, 2, 2, 4, 8))])
    return bytes(out[:SONG_SIZE])


def contents():
    files = [program_image(),
             help_file("CantavoriaDeutscheHilfe.hlp", GERMAN_HELP_SIZE,
                       GERMAN_HELP_ZERO_CHUNKS),
             help_file("CantavoriaEnglishHelp.hlp", ENGLISH_HELP_SIZE)]
    files += [song(n + 1, t, c) for n, (t, c) in enumerate(SONGS)]
    return files


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    outdir = argv[1]
    os.makedirs(outdir, exist_ok=True)
    for name, data in zip(file_names(), contents()):
        write_bytes_if_changed(os.path.join(outdir, name), data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
