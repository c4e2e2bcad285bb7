#!/usr/bin/env python3
"""Configures and builds the payload from a folder of other files.

    payload_inputs_configure_test.py --cmake CMAKE --generator GENERATOR
        --toolchain FILE SOURCE WORKDIR

WORKDIR (emptied first) gets the stand-ins in files/ and a build tree of the
project in build/, configured with CV_PAYLOAD_DIR=WORKDIR/files; only the
payload library is built, up to the last step. Then, each followed by a
build, which configures again by itself where it must:

1. the English help file grows by one byte in place: the configuration warns
   of that file alone, with its size and the expected one, and goes on; the
   embedded file and the tests' figures follow the input;
2. a song is renamed to a name with a ";" (legal on Windows): it is taken,
   and its entry carries the new name;
3. that song is named, in turn, with each name of REFUSED_NAMES, which Windows
   cannot hold, as a file or as a link to a file of a good name elsewhere:
   configuring fails with a message that names the folder's entry and why,
   and the build tree keeps the inputs it had; named as before, as a link,
   it builds again and is embedded under the entry's name;
4. after a plain build of the whole project, each file of REPLACEMENTS gets
   other bytes and a time older than the build, as cp -p, tar x or rsync -a
   leave it: a plain build embeds the new bytes in the installer, where the
   old ones are gone, and the tests' figures follow them; a build after that,
   in which nothing changed, embeds and links nothing;
5. a song holds other bytes while the project is configured, then its
   embedded bytes again: a plain build embeds nothing, and the tests' figures
   are those of the embedded bytes, not of what configuring saw.
"""

import argparse
import os
import shutil
import subprocess
import sys

WARNING = "Payload files whose size differs from the application's own"
ENGLISH_HELP = "CantavoriaEnglishHelp.hlp"
SONG = "Lollipop (Beverly Ross).cvn"
RENAMED_SONG = "Lollipop (Ross; Beverly).cvn"
# Song names that Windows cannot hold, whether the song is a file of that name
# or a link of that name to a file of a good one, and the line that refuses
# each. The installer appends a song's name to the product folder: the first
# would lead out of it, the second would write a stream of another file.
REFUSED_NAMES = (
    ("Lollipop (x\\..\\..\\..\\Windows\\evil).cvn", False,
     '"Lollipop (x\\..\\..\\..\\Windows\\evil).cvn" holds a backslash: '
     "Windows cannot hold that file name"),
    ("Lollipop (Ross: Beverly).cvn", False,
     '"Lollipop (Ross: Beverly).cvn" holds a colon: Windows cannot hold that file name'),
    ("Lollipop (Ross: Beverly).cvn", True,
     '"Lollipop (Ross: Beverly).cvn" holds a colon: Windows cannot hold that file name'),
    ("Lollipop (Beverly Ross).cvn.", False,
     '"Lollipop (Beverly Ross).cvn." ends in a dot: Windows cannot hold that file name'),
    ("Lollipop (Beverly\aRoss).cvn", False,
     '"Lollipop (Beverly<0x07>Ross).cvn" holds the character 0x07: '
     "Windows cannot hold that file name"),
)

# Songs replaced by files whose times are older than the build: the name,
# the new bytes, and whether the file is rewritten in place (same inode) or
# another file is renamed over it. The song number, 1 to 8, comes first.
REPLACEMENTS = (
    (3, "Deep River (Harry T. Burleigh).cvn",
     (b"CVS1 the same size, rewritten in place, older than the build. " * 4)[:201], True),
    (7, "Tourdion (Pierre Attaingnant).cvn",
     (b"CVS1 another size, renamed over the song, older than the build. " * 6)[:333], False),
)

failures = []


def check(condition, what, output=""):
    if not condition:
        failures.append(what)
        print("FAILED: %s" % what)
        if output:
            print(output)


def run(command):
    done = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          encoding="utf-8", errors="replace")
    return done.returncode, done.stdout


def read(path):
    with open(path, encoding="ascii") as f:
        return f.read()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--generator", required=True)
    parser.add_argument("--toolchain", required=True)
    parser.add_argument("source")
    parser.add_argument("work")
    args = parser.parse_args()

    files = os.path.join(args.work, "files")
    build = os.path.join(args.work, "build")
    shutil.rmtree(args.work, ignore_errors=True)
    subprocess.run([sys.executable, "-B",
                    os.path.join(args.source, "payload", "tools", "make_standins.py"), files],
                   check=True)
    inputs_header = os.path.join(build, "payload", "inputs", "payload_inputs.h")
    generated = os.path.join(build, "payload", "generated")
    build_payload = [args.cmake, "--build", build, "--target", "payload"]

    configure = [args.cmake, "-S", args.source, "-B", build, "-G", args.generator,
                 "-DCMAKE_BUILD_TYPE=MinSizeRel",
                 "-DCMAKE_TOOLCHAIN_FILE=" + args.toolchain,
                 "-DCV_PAYLOAD_DIR=" + os.path.abspath(files)]
    status, output = run(configure)
    check(status == 0, "configuring with the stand-ins' sizes succeeds", output)
    check(WARNING not in output, "the stand-ins' sizes give no warning", output)
    status, output = run(build_payload)
    check(status == 0, "the payload builds", output)

    with open(os.path.join(files, ENGLISH_HELP), "ab") as f:
        f.write(b"\0")
    status, output = run(build_payload)
    check(status == 0, "a help file of another size builds", output)
    check(WARNING in output
          and "  CantavoriaEnglishHelp.hlp: 626,993 bytes, expected 626,992\n" in output
          and output.count("bytes, expected") == 1,
          "configuring again warns of the English help file alone", output)
    check('{ "CantavoriaEnglishHelp.hlp", 626993u, 2450u, 49u,' in read(inputs_header),
          "the tests' figures follow the English help file")
    check("#define ENGLISH_HELP_FILE_SIZE 626993u"
          in read(os.path.join(generated, "english_help_file_data.h")),
          "the embedded English help file follows its input")

    os.rename(os.path.join(files, SONG), os.path.join(files, RENAMED_SONG))
    status, output = run(build_payload)
    check(status == 0, "a song name with a semicolon is taken", output)
    check('#define SAMPLE_SONG5_FILE_NAME "%s"' % RENAMED_SONG
          in read(os.path.join(generated, "sample_song5_data.h")),
          "the song's entry carries its new name")
    check('{ "%s", 201u, 1u, 201u,' % RENAMED_SONG in read(inputs_header),
          "the tests' figures carry the new name")

    song_link = os.path.join(build, "payload", "inputs", "8")   # song 5 of 8
    # The song's bytes wait outside the folder under another name; each
    # refused name is a second entry for them in the folder, or a link to them.
    store = os.path.join(args.work, "store")
    os.makedirs(store)
    kept = os.path.join(store, "blob.cvn")
    os.rename(os.path.join(files, RENAMED_SONG), kept)
    for name, linked, refusal in REFUSED_NAMES:
        entry = os.path.join(files, name)
        (os.symlink if linked else os.link)(kept, entry)
        what = "%r%s" % (name, " (a link)" if linked else "")
        status, output = run(configure)
        check(status != 0 and "Configuring incomplete, errors occurred!" in output,
              "configuring fails for the song name %s" % what, output)
        check("\n    %s\n" % refusal in output,
              "the message names %s and what Windows cannot hold" % what, output)
        check(os.path.basename(os.readlink(song_link)) == RENAMED_SONG,
              "after %s the build tree still leads to the song it had" % what)
        os.remove(entry)
    # Named as before, as a link: the folder's entry gives the name.
    os.symlink(kept, os.path.join(files, RENAMED_SONG))
    status, output = run(configure)
    check(status == 0, "named as before, the folder configures again", output)
    status, output = run(build_payload)
    check(status == 0, "a song that is a link builds", output)
    check('#define SAMPLE_SONG5_FILE_NAME "%s"' % RENAMED_SONG
          in read(os.path.join(generated, "sample_song5_data.h"))
          and '{ "%s", 201u, 1u, 201u,' % RENAMED_SONG in read(inputs_header),
          "a song that is a link is embedded under the name of the folder's entry")

    # Files replaced by others with older times.
    build_all = [args.cmake, "--build", build]
    installer = os.path.join(build, "installer", "CVInstaller.exe")
    status, output = run(build_all)
    check(status == 0, "the whole project builds", output)
    for number, name, data, in_place in REPLACEMENTS:
        what = "song %d replaced %s by %d bytes with an older time" % (
            number, "in place" if in_place else "by rename", len(data))
        song = os.path.join(files, name)
        with open(song, "rb") as f:
            old_data = f.read()
        older = os.stat(installer).st_mtime - 24 * 60 * 60
        if in_place:
            with open(song, "r+b") as f:
                f.write(data)
                f.truncate()
            os.utime(song, (older, older))
        else:
            replacement = os.path.join(store, "replacement.cvn")
            with open(replacement, "wb") as f:
                f.write(data)
            os.utime(replacement, (older, older))
            os.rename(replacement, song)
        status, output = run(build_all)
        check(status == 0, "a plain build after %s succeeds" % what, output)
        with open(installer, "rb") as f:
            embedded = f.read()
        check(data in embedded and old_data not in embedded,
              "after %s the installer holds the new bytes, not the old" % what)
        chunks = (len(data) + 255) // 256
        check("#define SAMPLE_SONG%d_FILE_SIZE %du" % (number, len(data))
              in read(os.path.join(generated, "sample_song%d_data.h" % number))
              and '{ "%s", %du, %du, %du, 0u, 0u },' % (
                  name, len(data), chunks, len(data) - 256 * (chunks - 1)) in read(inputs_header),
              "after %s the tests' figures follow the new bytes" % what)
    # Configuring while a song holds other bytes for a moment, then a build
    # after the song is back as the installer holds it: the build embeds
    # nothing, and the tests' figures are those of the embedded bytes, not of
    # what configuring saw.
    number, name, data, _ = REPLACEMENTS[0]
    song = os.path.join(files, name)
    older = os.stat(installer).st_mtime - 24 * 60 * 60
    for contents in (b"CVS1 seen by configuring only. " * 23)[:700], data:
        with open(song, "r+b") as f:
            f.write(contents)
            f.truncate()
        os.utime(song, (older, older))
        if contents != data:
            status, output = run(configure)
            check(status == 0 and '{ "%s", 700u, 3u, 188u, 0u, 0u },' % name
                  in read(inputs_header),
                  "configuring takes the figures of the bytes it sees", output)
    status, output = run(build_all)
    check(status == 0 and "Embedding" not in output,
          "a build after the song is back embeds nothing", output)
    check('{ "%s", %du, 1u, %du, 0u, 0u },' % (name, len(data), len(data))
          in read(inputs_header)
          and "#define SAMPLE_SONG%d_FILE_SIZE %du" % (number, len(data))
          in read(os.path.join(generated, "sample_song%d_data.h" % number)),
          "after a configuring that saw other bytes, the tests' figures follow "
          "the embedded bytes", read(inputs_header))
    status, output = run(build_all)
    check(status == 0 and "Embedding" not in output and "Linking" not in output,
          "a build in which nothing changed embeds and links nothing", output)

    if failures:
        return 1
    print("all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
