#!/usr/bin/env python3
"""Static check of the built installer executable.

Reads the PE file without running it and checks:
  - the file format and machine of the wanted architecture, GUI subsystem;
  - that every imported DLL is a Windows system DLL (no compiler runtime);
  - the resources: dialog 102 field by field, icon group 128, bitmap 129
    and version block 1, all in language 1031 (German).

Usage: check_pe.py --arch {i686,x86_64} FILE
Prints one line per failed check and exits 1 when any check fails,
0 when all pass, 2 when the file cannot be read as a PE file.
"""

import argparse
import struct
import sys

LANG_GERMAN_GERMANY = 1031

RT_BITMAP, RT_ICON, RT_DIALOG, RT_GROUP_ICON, RT_VERSION = 2, 3, 5, 14, 16

ARCHES = {
    'i686': (0x10B, 0x14C, 'PE32', 'i386'),
    'x86_64': (0x20B, 0x8664, 'PE32+', 'AMD64'),
}

# The DLLs that the installer may load: parts of Windows itself.
SYSTEM_DLLS = {
    'kernel32.dll', 'user32.dll', 'gdi32.dll', 'advapi32.dll',
    'shell32.dll', 'ole32.dll', 'oleaut32.dll', 'comctl32.dll',
    'msvcrt.dll', 'shlwapi.dll',
}
# Runtime DLLs of the compiler: the installer must carry these linked in.
COMPILER_RUNTIME_PREFIXES = ('libstdc++', 'libgcc', 'libwinpthread')


class PeError(Exception):
    pass


def u16(buf, off):
    return struct.unpack_from('<H', buf, off)[0]


def u32(buf, off):
    return struct.unpack_from('<I', buf, off)[0]


def align4(n):
    return (n + 3) & ~3


# ------------------------------------------------------------ PE structure


class PeFile:
    """The parts of a PE image that the checks need."""

    def __init__(self, data):
        self.data = data
        if len(data) < 0x40 or data[:2] != b'MZ':
            raise PeError('no MZ header')
        pe = u32(data, 0x3C)
        if data[pe:pe + 4] != b'PE\0\0':
            raise PeError('no PE signature')
        self.machine, nsections = struct.unpack_from('<HH', data, pe + 4)
        opt_size = u16(data, pe + 20)
        opt = pe + 24
        self.magic = u16(data, opt)
        if self.magic == 0x10B:
            self.image_base = u32(data, opt + 28)
            self.subsystem = u16(data, opt + 68)
            ndirs = u32(data, opt + 92)
            dirs = opt + 96
        elif self.magic == 0x20B:
            self.image_base = struct.unpack_from('<Q', data, opt + 24)[0]
            self.subsystem = u16(data, opt + 68)
            ndirs = u32(data, opt + 108)
            dirs = opt + 112
        else:
            raise PeError('unknown optional header magic 0x%X' % self.magic)
        self.dirs = [struct.unpack_from('<II', data, dirs + 8 * i)
                     for i in range(min(ndirs, 16))]
        self.sections = []
        sec = opt + opt_size
        for i in range(nsections):
            name = data[sec:sec + 8].rstrip(b'\0').decode('ascii', 'replace')
            vsize, va, rawsize, rawptr = struct.unpack_from(
                '<IIII', data, sec + 8)
            self.sections.append((name, va, max(vsize, rawsize), rawptr,
                                  rawsize))
            sec += 40

    def directory(self, index):
        if index < len(self.dirs):
            return self.dirs[index]
        return (0, 0)

    def offset(self, rva):
        for _, va, size, rawptr, rawsize in self.sections:
            if va <= rva < va + size:
                if rva - va >= rawsize:
                    raise PeError('RVA 0x%X has no file data' % rva)
                return rawptr + rva - va
        raise PeError('RVA 0x%X lies in no section' % rva)

    def cstring(self, rva):
        off = self.offset(rva)
        end = self.data.index(b'\0', off)
        return self.data[off:end].decode('latin-1')


def imported_dlls(pe):
    """Names of the DLLs in the import and the delay-import tables."""
    names = []
    rva = pe.directory(1)[0]
    if rva:
        off = pe.offset(rva)
        while True:
            desc = struct.unpack_from('<IIIII', pe.data, off)
            if desc == (0, 0, 0, 0, 0):
                break
            names.append(pe.cstring(desc[3]))
            off += 20
    rva = pe.directory(13)[0]
    if rva:
        off = pe.offset(rva)
        while True:
            attrs, name = struct.unpack_from('<II', pe.data, off)
            if name == 0:
                break
            if not attrs & 1:  # old style: a virtual address
                name -= pe.image_base
            names.append(pe.cstring(name))
            off += 32
    return names


def resources(pe):
    """{(type, name, language): (file offset, size)}; ids are ints, names
    are strs."""
    rva = pe.directory(2)[0]
    if not rva:
        return {}
    base = pe.offset(rva)
    data = pe.data
    found = {}

    def entry_id(raw):
        if raw & 0x80000000:
            off = base + (raw & 0x7FFFFFFF)
            n = u16(data, off)
            return data[off + 2:off + 2 + 2 * n].decode('utf-16-le')
        return raw

    def walk(dir_off, path):
        named, ids = struct.unpack_from('<HH', data, dir_off + 12)
        for i in range(named + ids):
            raw_id, target = struct.unpack_from('<II', data,
                                                dir_off + 16 + 8 * i)
            key = path + (entry_id(raw_id),)
            if target & 0x80000000:
                if len(key) < 3:
                    walk(base + (target & 0x7FFFFFFF), key)
            elif len(key) == 3:
                data_rva, data_size = struct.unpack_from('<II', data,
                                                         base + target)
                found[key] = (pe.offset(data_rva), data_size)

    walk(base, ())
    return found


# ----------------------------------------------------------- the checker


class Checker:
    def __init__(self):
        self.failures = []

    def fail(self, what):
        self.failures.append(what)

    def expect(self, what, got, want):
        if got != want:
            self.fail('%s: got %s, expected %s' % (what, show(got),
                                                   show(want)))
            return False
        return True


def show(value):
    if isinstance(value, bool) or value is None:
        return repr(value)
    if isinstance(value, int):
        return '%d (0x%X)' % (value, value)
    return repr(value)


def check_headers(ck, pe, arch):
    magic, machine, kind, machine_name = ARCHES[arch]
    ck.expect('optional header magic (%s)' % kind, pe.magic, magic)
    ck.expect('machine (%s)' % machine_name, pe.machine, machine)
    ck.expect('subsystem (2 = Windows GUI)', pe.subsystem, 2)


def check_imports(ck, pe):
    dlls = imported_dlls(pe)
    if not dlls:
        ck.fail('imports: no imported DLL at all')
    for name in dlls:
        low = name.lower()
        if low.startswith(COMPILER_RUNTIME_PREFIXES):
            ck.fail('imports: %s is a compiler runtime DLL; link it '
                    'statically' % name)
        elif low not in SYSTEM_DLLS:
            ck.fail('imports: %s is not one of the allowed Windows system '
                    'DLLs' % name)


def german_resource(ck, res, pe, rtype, name, what):
    """The bytes of one resource in language 1031, or None."""
    langs = sorted(k[2] for k in res if k[0] == rtype and k[1] == name)
    if not langs:
        ck.fail('%s: missing' % what)
        return None
    if langs != [LANG_GERMAN_GERMANY]:
        ck.fail('%s: languages %s, expected only [1031]' % (what, langs))
    if LANG_GERMAN_GERMANY not in langs:
        return None
    off, size = res[(rtype, name, LANG_GERMAN_GERMANY)]
    return pe.data[off:off + size]


def check_resource_languages(ck, res):
    for rtype, name, lang in sorted(res, key=repr):
        if rtype in (RT_BITMAP, RT_ICON, RT_DIALOG, RT_GROUP_ICON,
                     RT_VERSION) and lang != LANG_GERMAN_GERMANY:
            ck.fail('resource type %s name %s: language %s, expected 1031'
                    % (rtype, name, lang))


# ------------------------------------------------------------- dialog 102

BUTTON, EDIT, STATIC = 0x80, 0x81, 0x82
CLASS_NAMES = {BUTTON: 'button', EDIT: 'edit', STATIC: 'static'}


def cp1252(raw):
    """A text given as its code page 1252 bytes, as the resource holds it."""
    return raw.decode('cp1252')


DIALOG = {
    'style': 0x90C800C0,
    'exstyle': 0x00040000,
    'help id': 0,
    'rect': (0, 0, 327, 173),
    'menu': None,
    'class': None,
    'caption': 'SetupCantavoria2600',
    'font': (8, 0, 0, 1, 'MS Sans Serif'),
}

# id, class, text, (x, y, cx, cy), style
CONTROLS = [
    (1000, BUTTON, 'Install', (274, 139, 46, 12), 0x50010000),
    (1007, EDIT, '', (46, 63, 274, 71), 0x50A00844),
    (1002, BUTTON, 'I agree with the licence', (46, 139, 178, 12),
     0x50000009),
    (1003, BUTTON, cp1252(b'I don\xb4t agree with the licence'),
     (46, 154, 178, 12), 0x50000009),
    (1004, BUTTON, 'Cancel', (274, 154, 46, 12), 0x50010000),
    (1001, STATIC, 129, (7, 63, 35, 103), 0x5000080E),
    (1005, STATIC, 'This will install Cantavoria 2.6 (Subversion 00) in '
     'your programdirectory and create a shortcut on the desktop and in '
     'the startmenu', (7, 7, 313, 21), 0x50020000),
    (1006, STATIC, cp1252(
        b'Read the following licence and if you agree with it click on '
        b'"agree with the licence" and the click "Install". If you don\xb4t '
        b'agree with the licence click "Cancel"'),
     (7, 27, 313, 28), 0x50020000),
]


def sz_or_ord(buf, off):
    """A name-or-ordinal field: None, an int, or a str; and the next
    offset."""
    first = u16(buf, off)
    if first == 0:
        return None, off + 2
    if first == 0xFFFF:
        return u16(buf, off + 2), off + 4
    return wstr(buf, off)


def wstr(buf, off):
    end = off
    while u16(buf, end) != 0:
        end += 2
    return buf[off:end].decode('utf-16-le'), end + 2


def parse_dialog(buf):
    ver, sig, helpid, exstyle, style, count, x, y, cx, cy = \
        struct.unpack_from('<HHIIIHhhhh', buf, 0)
    if (ver, sig) != (1, 0xFFFF):
        raise PeError('not an extended dialog template (DIALOGEX)')
    off = 26
    menu, off = sz_or_ord(buf, off)
    wclass, off = sz_or_ord(buf, off)
    caption, off = sz_or_ord(buf, off)
    font = None
    if style & 0x40:  # DS_SETFONT
        size, weight, italic, charset = struct.unpack_from('<HHBB', buf, off)
        face, off = wstr(buf, off + 6)
        font = (size, weight, italic, charset, face)
    dialog = {'style': style, 'exstyle': exstyle, 'help id': helpid,
              'rect': (x, y, cx, cy), 'menu': menu, 'class': wclass,
              'caption': caption, 'font': font, 'controls': []}
    for _ in range(count):
        off = align4(off)
        helpid, exstyle, style, x, y, cx, cy, cid = struct.unpack_from(
            '<IIIhhhhI', buf, off)
        cclass, off = sz_or_ord(buf, off + 24)
        text, off = sz_or_ord(buf, off)
        extra = u16(buf, off)
        off += 2 + extra
        dialog['controls'].append({
            'id': cid, 'class': cclass, 'text': text, 'rect': (x, y, cx, cy),
            'style': style, 'exstyle': exstyle, 'help id': helpid,
            'extra': extra})
    if off > len(buf):
        raise PeError('dialog template runs past its resource')
    return dialog


def same_class(got, want):
    if isinstance(got, str):
        return got.lower() == CLASS_NAMES[want]
    return got == want


def check_dialog(ck, res, pe):
    buf = german_resource(ck, res, pe, RT_DIALOG, 102, 'dialog 102')
    if buf is None:
        return
    try:
        dlg = parse_dialog(buf)
    except (PeError, struct.error, UnicodeDecodeError) as exc:
        ck.fail('dialog 102: unreadable template: %s' % exc)
        return
    for field, want in DIALOG.items():
        ck.expect('dialog 102 %s' % field, dlg[field], want)
    got_ids = [c['id'] for c in dlg['controls']]
    if not ck.expect('dialog 102 control ids in order', got_ids,
                     [c[0] for c in CONTROLS]):
        return
    for got, (cid, cclass, text, rect, style) in zip(dlg['controls'],
                                                     CONTROLS):
        what = 'dialog 102 control %d' % cid
        if not same_class(got['class'], cclass):
            ck.fail('%s class: got %s, expected %s' % (
                what, show(got['class']), CLASS_NAMES[cclass]))
        ck.expect(what + ' text', got['text'], text or None)
        ck.expect(what + ' rect', got['rect'], rect)
        ck.expect(what + ' style', got['style'], style)
        ck.expect(what + ' exstyle', got['exstyle'], 0)
        ck.expect(what + ' help id', got['help id'], 0)
        ck.expect(what + ' creation data size', got['extra'], 0)


# ------------------------------------------------------- icons and bitmap

# width = height, bits per pixel
ICON_GROUP = [(32, 4), (16, 4), (48, 8), (32, 8), (32, 1)]


def dib_bits_size(width, height, bpp):
    return (width * bpp + 31) // 32 * 4 * height


def check_icon_group(ck, res, pe):
    buf = german_resource(ck, res, pe, RT_GROUP_ICON, 128, 'icon group 128')
    if buf is None:
        return
    reserved, kind, count = struct.unpack_from('<HHH', buf, 0)
    ck.expect('icon group 128 header (reserved, type)', (reserved, kind),
              (0, 1))
    got = []
    for i in range(count):
        w, h, colours, _, planes, bpp, size, nid = struct.unpack_from(
            '<BBBBHHIH', buf, 6 + 14 * i)
        got.append((w, h, colours, planes, bpp, size, nid))
    sizes = [(g[0], g[1], g[4]) for g in got]
    if not ck.expect('icon group 128 images (width, height, bpp)', sizes,
                     [(s, s, b) for s, b in ICON_GROUP]):
        return
    for n, (w, h, colours, planes, bpp, size, nid) in enumerate(got, 1):
        what = 'icon group 128 image %d (%dx%d, %d bpp)' % (n, w, h, bpp)
        ck.expect(what + ' colour count', colours, 1 << bpp if bpp < 8 else 0)
        ck.expect(what + ' planes', planes, 1)
        image = german_resource(ck, res, pe, RT_ICON, nid,
                                '%s: icon %d' % (what, nid))
        if image is None:
            continue
        ck.expect(what + ' size in the group', size, len(image))
        hsize, iw, ih, iplanes, ibpp, comp = struct.unpack_from(
            '<IiiHHI', image, 0)
        ck.expect(what + ' header (size, width, height, planes, bpp, '
                  'compression)', (hsize, iw, ih, iplanes, ibpp, comp),
                  (40, w, 2 * h, 1, bpp, 0))
        used = u32(image, 32)
        colours_in_table = used or (1 << bpp)
        want = (40 + 4 * colours_in_table + dib_bits_size(w, h, bpp)
                + dib_bits_size(w, h, 1))
        ck.expect(what + ' bytes (header, colours, image, AND mask)',
                  len(image), want)


def check_bitmap(ck, res, pe):
    buf = german_resource(ck, res, pe, RT_BITMAP, 129, 'bitmap 129')
    if buf is None:
        return
    hsize, w, h, planes, bpp, comp = struct.unpack_from('<IiiHHI', buf, 0)
    used = u32(buf, 32)
    ck.expect('bitmap 129 (header size, width, height, planes, bpp, '
              'compression)', (hsize, w, h, planes, bpp, comp),
              (40, 70, 205, 1, 24, 0))
    ck.expect('bitmap 129 colour table entries', used, 0)
    ck.expect('bitmap 129 bytes (header and pixels, no colour table)',
              len(buf), 40 + dib_bits_size(70, 205, 24))


# ----------------------------------------------------------- version block

VERSION_STRINGS = [
    ('Comments', ''),
    ('CompanyName', ''),
    ('FileDescription', 'MFC-Anwendung CVInstaller'),
    ('FileVersion', '1, 0, 0, 1'),
    ('InternalName', 'CVInstaller'),
    ('LegalCopyright', None),  # ours to choose; must be there
    ('LegalTrademarks', ''),
    ('OriginalFilename', 'CVInstaller.EXE'),
    ('PrivateBuild', ''),
    ('ProductName', 'Anwendung CVInstaller'),
    ('ProductVersion', '1, 0, 0, 1'),
    ('SpecialBuild', ''),
]

# signature, structure version (any), file version MS/LS, product version
# MS/LS, flags mask, flags, OS, type, subtype, date MS/LS
FIXED_INFO = [
    ('signature', 0xFEEF04BD), ('structure version', None),
    ('file version (high)', 0x00010000), ('file version (low)', 0x00000001),
    ('product version (high)', 0x00010000),
    ('product version (low)', 0x00000001),
    ('flags mask', 0x3F), ('flags', 0), ('OS (VOS__WINDOWS32)', 4),
    ('file type (VFT_APP)', 1), ('file subtype', 0), ('date (high)', 0),
    ('date (low)', 0),
]


class VersionNode:
    def __init__(self, key, vtype, value, children):
        self.key, self.vtype, self.value, self.children = \
            key, vtype, value, children

    def text(self):
        """A text value without its terminating zero."""
        s = self.value.decode('utf-16-le')
        return s[:-1] if s.endswith('\0') else s


def parse_version_node(buf, off):
    length, vlen, vtype = struct.unpack_from('<HHH', buf, off)
    end = off + length
    if length < 6 or end > len(buf):
        raise PeError('bad version node length %d at %d' % (length, off))
    key, p = wstr(buf, off + 6)
    p = align4(p)
    vbytes = vlen * 2 if vtype == 1 else vlen
    value = buf[p:p + vbytes]
    p = align4(p + vbytes)
    children = []
    while p < end:
        child, child_len = parse_version_node(buf, p)
        children.append(child)
        p = align4(p + child_len)
    return VersionNode(key, vtype, value, children), length


def check_version(ck, res, pe):
    buf = german_resource(ck, res, pe, RT_VERSION, 1, 'version block 1')
    if buf is None:
        return
    try:
        root, _ = parse_version_node(buf, 0)
    except (PeError, struct.error, UnicodeDecodeError) as exc:
        ck.fail('version block 1: unreadable: %s' % exc)
        return
    ck.expect('version block key', root.key, 'VS_VERSION_INFO')
    if ck.expect('version block fixed part size', len(root.value), 52):
        fixed = struct.unpack('<13I', root.value)
        for (what, want), got in zip(FIXED_INFO, fixed):
            if want is not None:
                ck.expect('version block ' + what, got, want)
    ck.expect('version block children',
              [c.key for c in root.children],
              ['StringFileInfo', 'VarFileInfo'])
    for child in root.children:
        if child.key == 'StringFileInfo':
            check_string_file_info(ck, child)
        elif child.key == 'VarFileInfo':
            vars_ = [(v.key, v.value) for v in child.children]
            ck.expect('version block translation', vars_,
                      [('Translation', struct.pack('<HH', 0x0407, 1200))])


def check_string_file_info(ck, node):
    tables = [t.key for t in node.children]
    if not ck.expect('version block string tables', tables, ['040704b0']):
        return
    strings = node.children[0].children
    ck.expect('version block string keys in order',
              [s.key for s in strings], [k for k, _ in VERSION_STRINGS])
    got = {s.key: s for s in strings}
    for key, want in VERSION_STRINGS:
        if key not in got:
            continue
        s = got[key]
        ck.expect('version string %s type (1 = text)' % key, s.vtype, 1)
        if want is None:
            if not s.text():
                ck.fail('version string %s: empty' % key)
        else:
            ck.expect('version string %s' % key, s.text(), want)


# ------------------------------------------------------------------- main


def check_file(path, arch):
    """The list of failures for the file at path."""
    with open(path, 'rb') as f:
        pe = PeFile(f.read())
    ck = Checker()
    check_headers(ck, pe, arch)
    check_imports(ck, pe)
    res = resources(pe)
    check_resource_languages(ck, res)
    check_dialog(ck, res, pe)
    check_icon_group(ck, res, pe)
    check_bitmap(ck, res, pe)
    check_version(ck, res, pe)
    return ck.failures


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--arch', required=True, choices=sorted(ARCHES))
    parser.add_argument('file')
    args = parser.parse_args(argv)
    try:
        failures = check_file(args.file, args.arch)
    except (OSError, PeError, struct.error, ValueError) as exc:
        print('%s: cannot read as a PE file: %s' % (args.file, exc))
        return 2
    for failure in failures:
        print('FAIL %s' % failure)
    if failures:
        print('%s: %d check(s) failed' % (args.file, len(failures)))
        return 1
    print('%s: all checks passed (%s)' % (args.file, args.arch))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
