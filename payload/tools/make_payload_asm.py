#!/usr/bin/env python3
"""Turns the installer's input files into assembler sources.

    make_payload_asm.py resolve DIR
        Prints the paths of the eleven input files in DIR, one a line, in the
        order of the writers: the program, the German help, the English help,
        then the song for each title below. The song for title N is the file
        whose name starts with title N followed by " (" and ends in ".cvn",
        or in ".cvn" and then dots or spaces: prepare refuses such a name and
        says why, where the song would otherwise be reported missing.

    make_payload_asm.py prepare DIR OUTDIR
        Finds the eleven input files in DIR as resolve does and makes OUTDIR
        hold, for the rest of the build, only names of its own: the links
        OUTDIR/1 to OUTDIR/11 to the inputs in the order of the writers,
        OUTDIR/paths.txt with the paths they lead to (rewritten only when one
        changes), and OUTDIR/payload_inputs.h, the figures that the tests
        expect of each embedded file, taken from its input, with
        OUTDIR/payload_inputs.sha256, the SHA-256 of each input that those
        figures were taken from, one a line. Prints one line
        for each input whose size differs from the size of the application's
        own file: "<name>: <size> bytes, expected <size>". Inputs whose
        names Windows cannot hold (a name with any of \\ / : * ? " < > | or a
        character below 32, or one that ends in a space or a dot) or that have
        characters outside code page 1252 are refused, one line each, before
        anything in OUTDIR changes.

    make_payload_asm.py figures OUTDIR
        Writes OUTDIR/payload_inputs.h and OUTDIR/payload_inputs.sha256
        anew, where they changed, from the inputs that the links OUTDIR/1 to
        OUTDIR/11 lead to, as prepare writes them. A build runs it where the
        contents of an input differ from those that the header's figures
        were taken from (check_inputs.cmake), so that the tests' figures
        follow the bytes that are embedded.

    make_payload_asm.py embed INPUT SYMBOL MACRO ASM HEADER
        Writes ASM, an assembler source that holds INPUT's bytes as
        <SYMBOL>Data and its chunk table as <SYMBOL>Chunks (PayloadChunk
        entries: the chunk lengths; every chunk 256 bytes but a last of 1 to
        256), both in the read-only data section; and HEADER, which declares
        both and defines <MACRO>_NAME (the file name in code page 1252),
        <MACRO>_SIZE and <MACRO>_CHUNK_COUNT.

INPUT may be a link that prepare made: the embedded name is then the name of
the folder's entry that it leads to, whatever that entry leads to in turn; the
names that prepare checks are those same entries' names. File names in DIR
are taken as UTF-8, as Linux tools write them; a name that is not valid UTF-8
is taken as code page 1252 bytes as they stand. Either way the embedded name
is the code page 1252 form, so every character of a name must exist in that
code page.

The data is not copied into the source: the assembler reads INPUT itself
through .incbin, so a build of the payload takes little more than the time
to read the files.
"""

import hashlib
import os
import sys

CHUNK = 256

PROGRAM_NAME = "Cantavoria.exe"
GERMAN_HELP_NAME = "CantavoriaDeutscheHilfe.hlp"
ENGLISH_HELP_NAME = "CantavoriaEnglishHelp.hlp"
SONG_TITLES = (
    "An Irish Blessing",
    "April Is In My Mistress\u00b4 Face",
    "Deep River",
    "Gaudeamus Igitur",
    "Lollipop",
    "Madonna Ma Piet\u00e0",
    "Tourdion",
    "Vem Kan Segla",
)
SONG_EXTENSION = ".cvn"

# The sizes of the application's own files; other files are built all the same.
PROGRAM_SIZE = 1929216
GERMAN_HELP_SIZE = 689788
ENGLISH_HELP_SIZE = 626992
SONG_SIZE = 201
EXPECTED_SIZES = (PROGRAM_SIZE, GERMAN_HELP_SIZE, ENGLISH_HELP_SIZE) \
    + (SONG_SIZE,) * len(SONG_TITLES)


# The characters that a Windows file name cannot hold, besides those below 32.
# The installer appends each name to the product folder: a backslash or a
# slash would lead out of it, a colon would name a stream of another file.
FORBIDDEN_CHARACTERS = {
    "\\": "a backslash",
    "/": "a slash",
    ":": "a colon",
    "*": "an asterisk",
    "?": "a question mark",
    '"': "a double quote",
    "<": "a less-than sign",
    ">": "a greater-than sign",
    "|": "a vertical bar",
}


class InputError(Exception):
    pass


def windows_name_faults(text):
    """Why Windows cannot hold TEXT as a bare file name: a list of phrases such
    as "holds a backslash" or "ends in a dot", empty for a good name."""
    faults = []
    for character in sorted(set(text), key=text.index):
        if character in FORBIDDEN_CHARACTERS:
            faults.append("holds " + FORBIDDEN_CHARACTERS[character])
        elif ord(character) < 32:
            faults.append("holds the character 0x%02X" % ord(character))
    if text.endswith(" "):
        faults.append("ends in a space")
    elif text.endswith("."):
        faults.append("ends in a dot")
    return faults


def shown_name(text):
    """A file name for a message: quoted, control characters as <0xNN>."""
    return '"%s"' % "".join("<0x%02X>" % ord(c) if ord(c) < 32 else c for c in text)


def decode_name(raw):
    """A file name from the disk as text (UTF-8, else code page 1252)."""
    try:
        return raw.decode("utf-8")
    except UnicodeDecodeError:
        return raw.decode("cp1252", errors="strict")


def input_name(path):
    """The raw file name that embed gives an input: for a link that prepare
    made, the name of the folder's entry that it leads to (one step only: that
    entry may itself be a link to a file of any name)."""
    raw = os.fsencode(path)
    if os.path.islink(raw):
        raw = os.readlink(raw)
    return os.path.basename(raw)


def ansi_name(raw):
    """The code page 1252 bytes of a raw file name, which must be one that
    Windows can hold."""
    text = decode_name(raw)
    faults = windows_name_faults(text)
    if faults:
        raise InputError("%s %s: Windows cannot hold that file name"
                         % (shown_name(text), " and ".join(faults)))
    try:
        return text.encode("cp1252")
    except UnicodeEncodeError:
        raise InputError("%s: the name has characters outside code page 1252"
                         % shown_name(text))


def resolve(folder):
    entries = {}
    for raw in os.listdir(os.fsencode(folder)):
        if os.path.isfile(os.path.join(os.fsencode(folder), raw)):
            try:
                entries[decode_name(raw)] = raw
            except UnicodeDecodeError:
                pass
    paths = []
    problems = []
    for name in (PROGRAM_NAME, GERMAN_HELP_NAME, ENGLISH_HELP_NAME):
        if name in entries:
            paths.append(entries[name])
        else:
            problems.append("missing %r" % name)
    for number, title in enumerate(SONG_TITLES, 1):
        found = sorted(raw for text, raw in entries.items()
                       if text.startswith(title + " (")
                       and text.rstrip(" .").endswith(")" + SONG_EXTENSION))
        if len(found) == 1:
            paths.append(found[0])
        elif not found:
            problems.append("missing song %d: %r" % (
                number, title + " (<composer>)" + SONG_EXTENSION))
        else:
            problems.append("more than one song %d: %s" % (
                number, ", ".join(repr(decode_name(f)) for f in found)))
    if problems:
        raise InputError("payload folder %s: %s" % (folder, "; ".join(problems)))
    return [os.path.join(os.fsencode(os.path.abspath(folder)), p) for p in paths]


def gas_string(raw):
    """A byte string as a quoted assembler string, safe for the preprocessor."""
    out = []
    for byte in raw:
        if 0x20 <= byte < 0x7F and byte not in (0x22, 0x5C, 0x27, 0x2F, 0x2A):
            out.append(chr(byte))
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def c_string(raw):
    """A byte string as a C string literal of exactly those bytes."""
    out = []
    for byte in raw:
        if 0x20 <= byte < 0x7F and byte not in (0x22, 0x5C, 0x3F):
            out.append(chr(byte))
        else:
            out.append("\\%03o" % byte)
    return '"' + "".join(out) + '"'


def chunk_layout(size):
    """(number of full chunks before the last, length of the last chunk)."""
    if size <= 0:
        raise InputError("an embedded file must hold at least one byte")
    count = (size + CHUNK - 1) // CHUNK
    return count - 1, size - (count - 1) * CHUNK


def assembler_source(input_path, symbol, size):
    full_before_last, last = chunk_layout(size)
    data = symbol + "Data"
    chunks = symbol + "Chunks"
    shown = decode_name(input_name(input_path))
    lines = [
        "/* Generated by make_payload_asm.py; do not edit.",
        "   %s: %d bytes; %d full chunks before a last one of %d bytes. */"
        % (shown.encode("ascii", "replace").decode().replace("*/", "* /"),
           size, full_before_last, last),
        "",
        "#define CV_JOIN2(a, b) a##b",
        "#define CV_JOIN(a, b) CV_JOIN2(a, b)",
        "#define CV_SYMBOL(name) CV_JOIN(__USER_LABEL_PREFIX__, name)",
        "",
        "    .section .rdata,\"dr\"",
        "",
        "    .globl CV_SYMBOL(%s)" % data,
        "    .p2align 4",
        "CV_SYMBOL(%s):" % data,
        "    .incbin %s" % gas_string(os.fsencode(os.path.abspath(input_path))),
        "    .if . - CV_SYMBOL(%s) - %d" % (data, size),
        "    .error \"the input file changed while the payload was built\"",
        "    .endif",
        "",
        "    .globl CV_SYMBOL(%s)" % chunks,
        "    .p2align 1",
        "CV_SYMBOL(%s):" % chunks,
        "    .rept %d" % full_before_last,
        "    .short %d" % CHUNK,
        "    .endr",
        "    .short %d" % last,
        "",
    ]
    return "\n".join(lines)


def header_source(input_path, symbol, macro, size):
    full_before_last, _ = chunk_layout(size)
    name = ansi_name(input_name(input_path))
    guard = "CVINSTALLER_%s_DATA_H" % macro
    lines = [
        "// Generated by make_payload_asm.py; do not edit.",
        "#ifndef %s" % guard,
        "#define %s" % guard,
        "",
        '#include "payload_writer.h"',
        "",
        "#define %s_NAME %s" % (macro, c_string(name)),
        "#define %s_SIZE %du" % (macro, size),
        "#define %s_CHUNK_COUNT %du" % (macro, full_before_last + 1),
        "",
        'extern "C" const unsigned char %sData[];' % symbol,
        'extern "C" const PayloadChunk %sChunks[];' % symbol,
        "",
        "#endif",
        "",
    ]
    return "\n".join(lines)


def chunk_figures(data):
    """(chunk count, length of the last chunk, chunks of zero bytes only,
    how many of those end the file) of a file's bytes."""
    full_before_last, last = chunk_layout(len(data))
    chunks = [data[k * CHUNK:(k + 1) * CHUNK] for k in range(full_before_last + 1)]
    zero = [chunk.count(0) == len(chunk) for chunk in chunks]
    trailing = 0
    while trailing < len(zero) and zero[-1 - trailing]:
        trailing += 1
    return full_before_last + 1, last, sum(zero), trailing


def inputs_header(links, figures):
    """The tests' header: the inputs' paths and what each embedded file must be."""
    lines = [
        "// Generated by make_payload_asm.py from the payload's input files; do not edit.",
        "#ifndef CVINSTALLER_PAYLOAD_INPUTS_H",
        "#define CVINSTALLER_PAYLOAD_INPUTS_H",
        "",
        "// The inputs in the order of the writers, as Linux paths: links in the",
        "// build tree to the files that the build embeds.",
        "#define CV_PAYLOAD_INPUTS \\",
    ]
    lines += ["    %s, \\" % c_string(link) for link in links]
    lines += [
        "",
        "",
        "// What each embedded file is, taken from its input; in the same order.",
        "struct PayloadInputFigures",
        "{",
        "    const char* name;                       // file name, code page 1252",
        "    unsigned int size;",
        "    unsigned int chunkCount;",
        "    unsigned int lastChunkLength;",
        "    unsigned int zeroChunkCount;            // chunks of zero bytes only",
        "    unsigned int trailingZeroChunkCount;    // how many of those end the file",
        "};",
        "",
        "constexpr PayloadInputFigures kPayloadInputFigures[] =",
        "{",
    ]
    lines += ["    { %s, %du, %du, %du, %du, %du }," % ((c_string(name),) + numbers)
              for name, numbers in figures]
    lines += ["};", "", "#endif", ""]
    return "\n".join(lines)


def point_link(link, target):
    if os.path.islink(link) and os.readlink(link) == target:
        return
    if os.path.lexists(link):
        os.remove(link)
    os.symlink(target, link)


def write_bytes_if_changed(path, data):
    """Writes DATA unless PATH holds it already, so that its time tells the
    build whether it changed."""
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return
    except OSError:
        pass
    with open(path, "wb") as f:
        f.write(data)


def read_input(path, name):
    """The bytes of the input at PATH, whose file name is NAME."""
    with open(path, "rb") as f:
        data = f.read()
    if not data:
        raise InputError("%r is empty: an embedded file must hold at least one byte"
                         % decode_name(name))
    return data


def size_note(name, size, expected):
    """The line for an input whose size differs from the application's file."""
    return "%s: %s bytes, expected %s" % (decode_name(name), format(size, ","),
                                          format(expected, ","))


def write_inputs_header(outdir, links, names, contents):
    """Writes the tests' header, then the SHA-256 of each input that its
    figures were taken from, one a line: a build compares these with the
    inputs' contents (check_inputs.cmake), so that the header follows the
    bytes that are embedded, also where configuring saw other bytes."""
    figures = [(name, (len(data),) + chunk_figures(data))
               for name, data in zip(names, contents)]
    write_bytes_if_changed(os.path.join(outdir, b"payload_inputs.h"),
                           inputs_header(links, figures).encode("ascii"))
    write_bytes_if_changed(os.path.join(outdir, b"payload_inputs.sha256"),
                           b"".join(hashlib.sha256(data).hexdigest().encode("ascii") + b"\n"
                                    for data in contents))


def input_links(outdir):
    return [os.path.join(outdir, b"%d" % number) for number in range(1, len(EXPECTED_SIZES) + 1)]


def prepare(folder, outdir):
    """Links the inputs under OUTDIR and writes its list and header; returns a
    line for each input whose size differs from the application's file."""
    paths = resolve(folder)
    # Every name and every file first: a refused folder leaves the build tree
    # as it was. The name is the folder's entry's own, which is installed,
    # also where the entry is a link to a file of another name.
    names = []
    problems = []
    for path in paths:
        try:
            names.append(ansi_name(os.path.basename(path)))
        except InputError as error:
            problems.append(str(error))
    if problems:
        raise InputError("payload folder %s: files that cannot be installed:\n%s"
                         % (folder, "\n".join(problems)))
    contents = [read_input(path, os.path.basename(path)) for path in paths]
    outdir = os.fsencode(outdir)
    os.makedirs(outdir, exist_ok=True)
    links = input_links(outdir)
    for link, path in zip(links, paths):
        point_link(link, path)
    # A link that leads elsewhere keeps its old time: this list tells the build.
    write_bytes_if_changed(os.path.join(outdir, b"paths.txt"),
                           b"".join(path + b"\n" for path in paths))
    write_inputs_header(outdir, links, names, contents)
    return [size_note(os.path.basename(path), len(data), expected)
            for path, data, expected in zip(paths, contents, EXPECTED_SIZES)
            if len(data) != expected]


def figures(outdir):
    """Writes the tests' header anew from the inputs that the links lead to."""
    outdir = os.fsencode(outdir)
    links = input_links(outdir)
    raw_names = [input_name(link) for link in links]
    names = [ansi_name(raw) for raw in raw_names]
    contents = [read_input(link, raw) for link, raw in zip(links, raw_names)]
    write_inputs_header(outdir, links, names, contents)


def write_text(path, text):
    """Writes always, so that the file is newer than its input."""
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(text)


def embed(input_path, symbol, macro, asm_path, header_path):
    size = os.path.getsize(input_path)
    header = header_source(input_path, symbol, macro, size)
    write_text(asm_path, assembler_source(input_path, symbol, size))
    write_text(header_path, header)


def main(argv):
    try:
        if len(argv) == 3 and argv[1] == "resolve":
            for path in resolve(argv[2]):
                sys.stdout.buffer.write(path + b"\n")
            return 0
        if len(argv) == 4 and argv[1] == "prepare":
            for note in prepare(argv[2], argv[3]):
                sys.stdout.buffer.write(note.encode("utf-8") + b"\n")
            return 0
        if len(argv) == 3 and argv[1] == "figures":
            figures(argv[2])
            return 0
        if len(argv) == 7 and argv[1] == "embed":
            embed(*argv[2:])
            return 0
    except (InputError, OSError) as error:
        sys.stderr.write("make_payload_asm.py: %s\n" % error)
        return 1
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
