#!/usr/bin/env python3
"""Makes sure that check_pe.py notices faults in the built executable.

Each case damages one detail of a copy of the built installer in memory and
expects the check to name that detail.

Usage: test_check_pe.py --arch {i686,x86_64} FILE
"""

import argparse
import os
import struct
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_pe  # noqa: E402

ARGS = None


def utf16(text):
    return text.encode('utf-16-le')


class Image:
    """A writable copy of the executable with the places to damage."""

    def __init__(self, data):
        self.data = bytearray(data)
        self.pe = check_pe.PeFile(bytes(data))
        self.res = check_pe.resources(self.pe)

    def resource(self, rtype, name):
        return self.res[(rtype, name, check_pe.LANG_GERMAN_GERMANY)]

    def find_in_resource(self, rtype, name, needle):
        off, size = self.resource(rtype, name)
        at = bytes(self.data[off:off + size]).find(needle)
        assert at >= 0, 'fixture: %r not in resource %s' % (needle, name)
        return off + at

    def replace_in_resource(self, rtype, name, old, new):
        at = self.find_in_resource(rtype, name, old)
        self.data[at:at + len(new)] = new

    def put32(self, off, value):
        struct.pack_into('<I', self.data, off, value)

    def pe_header(self):
        return struct.unpack_from('<I', self.data, 0x3C)[0]

    def import_name_offset(self, dll):
        rva, _ = self.pe.directory(1)
        off = self.pe.offset(rva)
        while True:
            desc = struct.unpack_from('<IIIII', self.data, off)
            assert desc[3], 'fixture: %s not imported' % dll
            if self.pe.cstring(desc[3]).lower() == dll:
                return self.pe.offset(desc[3])
            off += 20

    def language_entry_offset(self, rtype, name):
        """The directory entry that gives a resource its language."""
        base = self.pe.offset(self.pe.directory(2)[0])

        def entries(dir_off):
            named, ids = struct.unpack_from('<HH', self.data, dir_off + 12)
            for i in range(named + ids):
                at = dir_off + 16 + 8 * i
                yield at, struct.unpack_from('<II', self.data, at)

        for _, (tid, tsub) in entries(base):
            if tid != rtype:
                continue
            for _, (nid, nsub) in entries(base + (tsub & 0x7FFFFFFF)):
                if nid != name:
                    continue
                for at, (lid, _) in entries(base + (nsub & 0x7FFFFFFF)):
                    if lid == check_pe.LANG_GERMAN_GERMANY:
                        return at
        raise AssertionError('fixture: no language entry')


# --- the damages: each takes an Image and changes one detail -------------

def dialog_minimize_box(img):
    off, _ = img.resource(check_pe.RT_DIALOG, 102)
    img.put32(off + 12, 0x90C800C0 | 0x00020000)


def radio_button_tab_stop(img):
    img.replace_in_resource(check_pe.RT_DIALOG, 102,
                            struct.pack('<I', 0x50000009),
                            struct.pack('<I', 0x50010009))


def plain_apostrophe(img):
    img.replace_in_resource(check_pe.RT_DIALOG, 102, utf16('don\u00b4t'),
                            utf16("don't"))


def install_button_moved(img):
    img.replace_in_resource(check_pe.RT_DIALOG, 102,
                            struct.pack('<hhhh', 274, 139, 46, 12),
                            struct.pack('<hhhh', 274, 140, 46, 12))


def dialog_font_charset(img):
    img.replace_in_resource(check_pe.RT_DIALOG, 102,
                            b'\x08\x00\x00\x00\x00\x01',
                            b'\x08\x00\x00\x00\x00\x00')


def icon_16_colours_instead_of_256(img):
    off, _ = img.resource(check_pe.RT_GROUP_ICON, 128)
    struct.pack_into('<H', img.data, off + 6 + 14 * 2 + 6, 4)


def bitmap_top_down(img):
    off, _ = img.resource(check_pe.RT_BITMAP, 129)
    struct.pack_into('<i', img.data, off + 8, -205)


def version_file_name(img):
    img.replace_in_resource(check_pe.RT_VERSION, 1, utf16('CVInstaller.EXE'),
                            utf16('CVInstaller.DLL'))


def version_file_version(img):
    at = img.find_in_resource(check_pe.RT_VERSION, 1,
                              struct.pack('<I', 0xFEEF04BD))
    img.put32(at + 12, 2)


def version_translation(img):
    img.replace_in_resource(check_pe.RT_VERSION, 1,
                            struct.pack('<HH', 0x0407, 1200),
                            struct.pack('<HH', 0x0409, 1200))


def dialog_in_english(img):
    at = img.language_entry_offset(check_pe.RT_DIALOG, 102)
    img.put32(at, 1033)


def compiler_runtime_import(img):
    at = img.import_name_offset('msvcrt.dll')
    img.data[at:at + 10] = b'libgcc.dll'


def foreign_import(img):
    at = img.import_name_offset('kernel32.dll')
    img.data[at:at + 12] = b'mydriver.dll'


def console_subsystem(img):
    struct.pack_into('<H', img.data, img.pe_header() + 24 + 68, 3)


def wrong_machine(img):
    other = 0x8664 if ARGS.arch == 'i686' else 0x14C
    struct.pack_into('<H', img.data, img.pe_header() + 4, other)


CASES = [
    (dialog_minimize_box, 'dialog 102 style'),
    (radio_button_tab_stop, 'control 1002 style'),
    (plain_apostrophe, 'control 1003 text'),
    (install_button_moved, 'control 1000 rect'),
    (dialog_font_charset, 'dialog 102 font'),
    (icon_16_colours_instead_of_256, 'icon group 128 images'),
    (bitmap_top_down, 'bitmap 129'),
    (version_file_name, 'version string OriginalFilename'),
    (version_file_version, 'version block file version (low)'),
    (version_translation, 'version block translation'),
    (dialog_in_english, 'dialog 102: languages [1033]'),
    (compiler_runtime_import, 'libgcc.dll is a compiler runtime DLL'),
    (foreign_import, 'mydriver.dll is not one of the allowed'),
    (console_subsystem, 'subsystem'),
    (wrong_machine, 'machine'),
]


def failures_of(data):
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, 'damaged.exe')
        with open(path, 'wb') as f:
            f.write(data)
        return check_pe.check_file(path, ARGS.arch)


class CheckPeFindsFaults(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(ARGS.file, 'rb') as f:
            cls.original = f.read()

    def test_built_file_passes(self):
        self.assertEqual(failures_of(self.original), [])

    def test_each_damage_is_named(self):
        for damage, expected in CASES:
            with self.subTest(damage=damage.__name__):
                img = Image(self.original)
                damage(img)
                failures = failures_of(bytes(img.data))
                self.assertTrue(
                    any(expected in f for f in failures),
                    'expected a failure naming %r, got %r'
                    % (expected, failures))


if __name__ == '__main__':
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--arch', required=True, choices=sorted(check_pe.ARCHES))
    parser.add_argument('file')
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest)
