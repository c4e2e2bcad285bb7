#!/usr/bin/env python3
"""Benchmark of CVInstaller against a peer installer made with NSIS.

Run through bench/run.sh, which installs what is missing (the Wine bed among
it), gives this script a private X display and the line of scripts/probe32.sh
(--probe32): where this machine runs 32-bit Windows programs, the install rows
run the shipped i686 build beside the 32-bit peer; where it cannot, the x86_64
build beside the 64-bit peer. Every Windows program runs under Wine 10 in the
bed of scripts/wine-bed.sh. Everything it makes goes under build/bench/:

  build-i686/, build-x86_64/  our installers, configured and built afresh
  nsis/                       the peer, 32- and 64-bit, uncompressed and zlib-compressed
  wine/                       the Wine prefix and HOME of every run here
  results.json                every single measurement of the last run

Prints one table of medians and ratios. Nothing here is part of the installer.
"""

import argparse
import filecmp
import json
import os
import shutil
import statistics
import subprocess
import sys
import textwrap
import time

sys.dont_write_bytecode = True

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BENCH = os.path.join(ROOT, "build", "bench")
BED = os.path.join(ROOT, "scripts", "wine-bed.sh")
# Wine's loader and server as the bed has them; never the host's.
WINE = "/usr/lib/wine/wine64"
WINESERVER = "/usr/lib/wine/wineserver"
TOUCHED_SOURCE = os.path.join(ROOT, "installer", "language_texts.cpp")
# Where each build installs on 64-bit Windows, beside the peer of its
# bitness: the i686 build and the 32-bit peer read the registry's 32-bit view,
# the x86_64 build and the 64-bit peer its 64-bit view.
TARGET_FOLDERS = {"i686": r"C:\Program Files (x86)\Cantavoria",
                  "x86_64": r"C:\Program Files\Cantavoria"}
SHORTCUT = "Cantavoria.lnk"
ARCHES = ("i686", "x86_64")
PEERS = ("nsis-off", "nsis-zlib")
# NSIS's stub for the peer that stands beside each of our builds.
NSIS_TARGETS = {"i686": "x86-unicode", "x86_64": "amd64-unicode"}
# The build that the install rows run, by the answer of scripts/probe32.sh.
INSTALL_ARCHES = {"yes": "i686", "no": "x86_64", "broken": "x86_64"}
# Why, for the table's notes.
WHY = {"yes": "this machine runs 32-bit Windows programs",
       "no": "this machine cannot run 32-bit code, so the shipped i686 build does not run here",
       "broken": "Wine in the bed could not start a 32-bit Windows program although this machine "
                 "runs 32-bit code (Wine's output in build/probe32/wine.log)"}
RUN_TIMEOUT = 120


def log(text):
    print("bench: " + text, file=sys.stderr, flush=True)


def run(command, timeout=900, **kwargs):
    """Runs a command to its end; its output goes to the log on failure."""
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            text=True, timeout=timeout, **kwargs)
    if result.returncode != 0:
        sys.stderr.write(result.stdout)
        raise RuntimeError("failed (%d): %s" % (result.returncode, " ".join(command)))
    return result.stdout


def timed(command, **kwargs):
    start = time.perf_counter()
    output = run(command, **kwargs)
    return time.perf_counter() - start, output


# --- our installers -------------------------------------------------------

def build_dir(arch):
    return os.path.join(BENCH, "build-" + arch)


def installer_path(arch):
    return os.path.join(build_dir(arch), "installer", "CVInstaller.exe")


def configure_and_build(arch, extra_args):
    folder = build_dir(arch)
    shutil.rmtree(folder, ignore_errors=True)
    toolchain = os.path.join(ROOT, "cmake", "toolchain-%s-w64-mingw32.cmake" % arch)
    start = time.perf_counter()
    run(["cmake", "-S", ROOT, "-B", folder, "-G", "Ninja",
         "-DCMAKE_BUILD_TYPE=MinSizeRel", "-DCMAKE_TOOLCHAIN_FILE=" + toolchain] + extra_args)
    run(["cmake", "--build", folder])
    return time.perf_counter() - start


def rebuild_after_touch(arch):
    os.utime(TOUCHED_SOURCE)
    seconds, output = timed(["cmake", "--build", build_dir(arch)])
    if "no work to do" in output:
        raise RuntimeError("touching %s rebuilt nothing" % TOUCHED_SOURCE)
    return seconds


def payload_inputs(arch):
    """The eleven files that our installers embed, in the writers' order."""
    payload_dir = ""
    cache = os.path.join(build_dir(arch), "CMakeCache.txt")
    if os.path.exists(cache):
        with open(cache, encoding="utf-8") as f:
            for line in f:
                if line.startswith("CV_PAYLOAD_DIR:"):
                    payload_dir = line.split("=", 1)[1].strip()
    if not payload_dir:
        # The stand-ins that the build writes; written here when it failed
        # before it got to them.
        payload_dir = os.path.join(build_dir(arch), "payload", "standins")
        if not os.path.isdir(payload_dir):
            run([sys.executable, "-B", os.path.join(ROOT, "payload", "tools", "make_standins.py"),
                 payload_dir])
    output = run([sys.executable, "-B", os.path.join(ROOT, "payload", "tools", "make_payload_asm.py"),
                  "resolve", payload_dir])
    files = output.strip().splitlines()
    if len(files) != 11:
        raise RuntimeError("expected eleven payload files in %s" % payload_dir)
    return files


# --- the NSIS peer --------------------------------------------------------

def nsis_path(peer, arch):
    return os.path.join(BENCH, "nsis", "%s-%s.exe" % (peer, arch))


def stage_nsis_inputs(inputs):
    """Copies the inputs under ASCII names and writes the File commands that
    give them their real names (UTF-8 with a byte order mark)."""
    folder = os.path.join(BENCH, "nsis")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(os.path.join(folder, "stage"))
    files_nsh = os.path.join(folder, "files.nsh")
    with open(files_nsh, "w", encoding="utf-8-sig") as out:
        for number, source in enumerate(inputs, 1):
            staged = os.path.join(folder, "stage", "file%02d.bin" % number)
            shutil.copy2(source, staged)
            name = os.path.basename(source).replace("$", "$$")
            out.write('File "/oname=%s" "%s"\n' % (name, staged))
    return files_nsh


def build_nsis(peer, arch, files_nsh):
    command = ["makensis", "-V2", "-INPUTCHARSET", "UTF8", "-DTARGET=" + NSIS_TARGETS[arch],
               "-DOUTFILE=" + nsis_path(peer, arch), "-DFILES=" + files_nsh]
    if peer == "nsis-off":
        command.append("-DUNCOMPRESSED")
    command.append(os.path.join(ROOT, "bench", "peer.nsi"))
    seconds, _ = timed(command)
    return seconds


# --- Wine -----------------------------------------------------------------

class Wine:
    """One prefix for every run of the bench, in the Wine bed, with a
    wineserver kept running between the runs so that none pays for its start.

    Each call enters the bed afresh (a mount namespace of its own). The
    server started with -p outlives the call that started it; its socket lies
    in the bed's /tmp, where every later call finds it, and the folders that
    Wine sees (the repository with build/bench in it) have the same paths in
    every call."""

    def __init__(self, target_folder):
        self.target_folder = target_folder
        self.root = os.path.join(BENCH, "wine")
        self.prefix = os.path.join(self.root, "prefix")
        home = os.path.join(self.root, "home")
        self.env = dict(os.environ)
        self.env.update({
            "WINEPREFIX": self.prefix, "HOME": home, "WINEARCH": "win64",
            "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "winemenubuilder.exe=d;mscoree=d;mshtml=d",
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
        })
        for name in ("WINELOADER", "WINESERVER"):
            self.env.pop(name, None)
        self.driver = os.path.join(BENCH, "bench-driver.exe")
        self.running = False
        self.version = "?"

    @staticmethod
    def in_bed(command):
        """The command as run inside the bed, with the repository bound."""
        return ["bash", BED, "run", "--bind", ROOT, "--"] + command

    def server(self, *args):
        """Only the server of this prefix: -p starts it to stay, -k ends it."""
        subprocess.run(self.in_bed(["/bin/sh", "-c", 'for a; do %s "$a"; done' % WINESERVER,
                                    "-"] + list(args)),
                       env=self.env, timeout=60, stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def prepare(self):
        ready = os.path.join(self.prefix, ".ready-bed")
        if not os.path.exists(ready):
            shutil.rmtree(self.root, ignore_errors=True)
            os.makedirs(self.env["HOME"])
            log("making the Wine prefix in the bed")
            # The menu builder off in the prefix itself (child processes do
            # not always inherit WINEDLLOVERRIDES). The private X server has
            # no window manager: Wine waits up to two seconds for one to
            # withdraw each window that closes (the dialog, the success box)
            # unless its windows are unmanaged; on a desktop the window
            # manager answers at once. The prefix is made as on a machine
            # that runs 32-bit code, also where CV_PRETEND_NO_32BIT=1 hides
            # Wine's 32-bit libraries from the runs, so that either route
            # finds the same prefix.
            subprocess.run(self.in_bed(["/bin/sh", "-c", """
                %(wine)s wineboot -i
                %(wine)s reg add 'HKCU\\Software\\Wine\\DllOverrides' /v winemenubuilder.exe /t REG_SZ /d '' /f
                %(wine)s reg add 'HKCU\\Software\\Wine\\X11 Driver' /v Managed /t REG_SZ /d N /f
                %(server)s -w""" % {"wine": WINE, "server": WINESERVER}]),
                env=dict(self.env, CV_PRETEND_NO_32BIT="0"), timeout=300, stdin=subprocess.DEVNULL,
                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if not os.path.exists(os.path.join(self.prefix, "system.reg")):
                raise RuntimeError("could not make the Wine prefix %s in the bed" % self.prefix)
            # The user's folders are links into HOME: make them folders of their own.
            users = os.path.join(self.prefix, "drive_c", "users")
            for user in os.listdir(users):
                for entry in os.listdir(os.path.join(users, user)):
                    path = os.path.join(users, user, entry)
                    if os.path.islink(path):
                        os.unlink(path)
                        os.makedirs(path)
            open(ready, "w").close()
        # A persistent server for this prefix: it stays until stop() ends it.
        self.server("-p")
        self.running = True
        # The first process of the server starts Wine's services, which stay
        # and keep whatever output they were given: the log, nothing of ours.
        with open(os.path.join(self.root, "wine.log"), "a") as wine_log:
            result = subprocess.run(self.in_bed([WINE, "reg", "query", r"HKCU\Software\Wine\X11 Driver",
                                                 "/v", "Managed"]),
                                    env=self.env, timeout=120, stdin=subprocess.DEVNULL,
                                    stdout=wine_log, stderr=wine_log)
        if result.returncode != 0:
            raise RuntimeError("could not start Wine in the bed; see %s/wine.log" % self.root)
        # "wine-10.0 (Debian 10.0~repack-6)": the version alone.
        self.version = run(self.in_bed([WINE, "--version"]), env=self.env).split()[0].replace("wine-", "")
        run(["x86_64-w64-mingw32-gcc", "-O2", "-Wall", "-o", self.driver,
             os.path.join(ROOT, "bench", "driver.c")])

    def stop(self):
        if self.running:
            # Only the server of this prefix, and what runs in it.
            self.server("-k", "-w")
            self.running = False

    @staticmethod
    def windows_path(path):
        return "Z:" + path.replace("/", "\\")

    def product_folder(self):
        return os.path.join(self.prefix, "drive_c", *self.target_folder[3:].split("\\"))

    def shortcuts(self):
        # The bed's user (its name comes from the bed, not from this host).
        users = os.path.join(self.prefix, "drive_c", "users")
        user = next(os.path.join(users, u) for u in sorted(os.listdir(users)) if u != "Public")
        return [os.path.join(user, "Desktop", SHORTCUT),
                os.path.join(user, "AppData", "Roaming", "Microsoft", "Windows",
                             "Start Menu", "Programs", SHORTCUT)]

    def uninstall(self):
        shutil.rmtree(self.product_folder(), ignore_errors=True)
        for link in self.shortcuts():
            if os.path.exists(link):
                os.unlink(link)

    def drive(self, mode, installer, *args):
        """Runs the driver in the bed; returns its phases (ms), timed in Wine,
        and the wall-clock time of the whole call, entering the bed included."""
        command = self.in_bed([WINE, self.driver, mode, self.windows_path(installer)] + list(args))
        start = time.perf_counter()
        result = subprocess.run(command, env=self.env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                timeout=RUN_TIMEOUT)
        wall = (time.perf_counter() - start) * 1000.0
        phases = {}
        for line in result.stdout.splitlines():
            for pair in line.split():
                if "=" in pair:
                    key, value = pair.split("=", 1)
                    phases[key] = value
        if result.returncode != 0 or "error" in phases:
            raise RuntimeError("%s %s: %s" % (mode, installer, result.stdout.strip()))
        values = {k: float(v) for k, v in phases.items() if k.endswith("_ms")}
        values["wall_ms"] = wall
        return values

    def check_installed(self, inputs):
        folder = self.product_folder()
        installed = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
        expected = sorted(os.path.basename(p) for p in inputs)
        if installed != expected:
            raise RuntimeError("installed files %s, expected %s" % (installed, expected))
        for source in inputs:
            if not filecmp.cmp(source, os.path.join(folder, os.path.basename(source)), shallow=False):
                raise RuntimeError("installed %s differs" % os.path.basename(source))
        target = (self.target_folder + "\\Cantavoria.exe").encode("ascii")
        for link in self.shortcuts():
            if not os.path.isfile(link):
                raise RuntimeError("no shortcut %s" % link)
            with open(link, "rb") as f:
                if target not in f.read():
                    raise RuntimeError("shortcut %s does not lead to %s" % (link, target.decode()))


# --- the table ------------------------------------------------------------

def median(values):
    return statistics.median(values) if values else None


def fmt(value, unit):
    if value is None:
        return "-"
    if unit == "bytes":
        return "{:,}".format(int(round(value)))
    if unit == "s":
        return "%.2f" % value
    return "%.0f" % value


def ratio(peer, ours):
    if peer is None or ours is None or ours == 0:
        return "-"
    return "%.2f" % (peer / ours)


def nsis_version():
    return run(["makensis", "-VERSION"]).strip().lstrip("v")


def print_table(rows, payload_size, notes):
    header = ("measure (median)", "ours", "NSIS off", "NSIS zlib", "off/ours", "zlib/ours")
    lines = []
    for label, unit, ours, off, zlib in rows:
        lines.append((label, fmt(ours, unit), fmt(off, unit), fmt(zlib, unit),
                      ratio(off, ours), ratio(zlib, ours)))
    widths = [max(len(str(r[i])) for r in [header] + lines) for i in range(len(header))]

    def line(cells):
        first = cells[0].ljust(widths[0])
        rest = [str(c).rjust(w) for c, w in zip(cells[1:], widths[1:])]
        return "  ".join([first] + rest)

    print()
    print("CVInstaller against NSIS %s, payload %s bytes in 11 files"
          % (nsis_version(), "{:,}".format(payload_size)))
    print(line(header))
    print("  ".join("-" * w for w in widths))
    for cells in lines:
        print(line(cells))
    print()
    for note in notes:
        print(note)


# --- the run --------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=5,
                        help="clean builds, rebuilds and makensis runs (default 5)")
    parser.add_argument("--install-runs", type=int, default=11,
                        help="rounds of install runs under Wine (default 11)")
    parser.add_argument("--cmake-arg", action="append", default=[],
                        help="extra configure argument, e.g. --cmake-arg=-DCV_PAYLOAD_DIR=...")
    parser.add_argument("--probe32", required=True, metavar="LINE",
                        help="the line of scripts/probe32.sh (bench/run.sh passes it): "
                             "\"probe32: yes: ...\" runs the install rows with the i686 build, "
                             "\"probe32: no: ...\" and \"probe32: broken: ...\" with the x86_64 build")
    args = parser.parse_args()
    verdict = args.probe32.split(":")[1].strip() if args.probe32.startswith("probe32:") else ""
    if verdict not in INSTALL_ARCHES:
        parser.error("--probe32 takes the line of scripts/probe32.sh, \"probe32: yes: ...\", "
                     "\"probe32: no: ...\" or \"probe32: broken: ...\"; got %r" % args.probe32)
    install_arch = INSTALL_ARCHES[verdict]
    target_folder = TARGET_FOLDERS[install_arch]
    runs = max(1, args.runs)
    install_runs = max(1, args.install_runs)
    os.makedirs(BENCH, exist_ok=True)
    samples = {}

    def add(key, value):
        samples.setdefault(key, []).append(value)

    began = time.perf_counter()

    # Build times. The last clean build of each architecture is the one
    # measured below.
    failed = {}
    log("clean configure + build of both installers, %d times" % runs)
    for _ in range(runs):
        for arch in ARCHES:
            if arch in failed:
                continue
            try:
                add("build-" + arch, configure_and_build(arch, args.cmake_arg))
            except RuntimeError as problem:
                failed[arch] = str(problem)
                log("error: %s" % problem)
    log("rebuild after touching %s, %d times" % (os.path.relpath(TOUCHED_SOURCE, ROOT), runs))
    for _ in range(runs):
        for arch in ARCHES:
            if arch not in failed:
                add("rebuild-" + arch, rebuild_after_touch(arch))

    inputs = payload_inputs(install_arch)
    payload_size = sum(os.path.getsize(p) for p in inputs)
    files_nsh = stage_nsis_inputs(inputs)
    log("makensis, %d times each" % runs)
    for _ in range(runs):
        for arch in ARCHES:
            for peer in PEERS:
                add("build-%s-%s" % (peer, arch), build_nsis(peer, arch, files_nsh))

    sizes = {arch: os.path.getsize(installer_path(arch))
             if arch not in failed and os.path.exists(installer_path(arch)) else None
             for arch in ARCHES}
    sizes.update({"%s-%s" % (peer, arch): os.path.getsize(nsis_path(peer, arch))
                  for peer in PEERS for arch in ARCHES})

    # Install and start-up times, all in one prefix: the shipped i686 build
    # beside the 32-bit peer, or where 32-bit programs cannot run, the x86_64
    # build beside the 64-bit peer. Each round takes the installers in turn,
    # so that a slow phase of the machine hits all three.
    ours = installer_path(install_arch)
    have_ours = install_arch not in failed and os.path.exists(ours)
    notes = ["BUILD FAILED, %s: its rows are empty." % arch for arch in failed]
    if not have_ours:
        notes.append("Our %s installer was not built: its install rows are empty." % install_arch)
    wine = Wine(target_folder)
    try:
        wine.prepare()
        contenders = (["ours"] if have_ours else []) + list(PEERS)

        def install(who):
            if who == "ours":
                return wine.drive("ours", ours)
            return wine.drive("silent", nsis_path(who, install_arch), target_folder)

        log("warming up")
        for who in contenders:
            wine.uninstall()
            install(who)
            wine.check_installed(inputs)
        log("install runs, %d rounds" % install_runs)
        for round_number in range(install_runs):
            order = contenders[round_number % len(contenders):] + contenders[:round_number % len(contenders)]
            for who in order:
                measured = {}
                wine.uninstall()
                measured["fresh"] = install(who)
                wine.check_installed(inputs)
                measured["over"] = install(who)
                wine.check_installed(inputs)
                if who != "ours":
                    # The peer once more with its pages, driven like ours.
                    wine.uninstall()
                    measured["pages"] = wine.drive("pages", nsis_path(who, install_arch))
                    wine.check_installed(inputs)
                for kind, values in measured.items():
                    for key, value in values.items():
                        add("%s-%s-%s" % (kind, who, key), value)
        wine.uninstall()
    finally:
        wine.stop()

    m = {key: median(values) for key, values in samples.items()}
    g = m.get

    def overhead(key):
        return sizes[key] - payload_size if sizes.get(key) is not None else None

    def nsis_build(arch):
        return (g("build-nsis-off-" + arch), g("build-nsis-zlib-" + arch))

    rows = []
    for arch in ARCHES:
        rows += [
            ("installer size, %s (bytes)" % arch, "bytes", sizes[arch],
             sizes["nsis-off-" + arch], sizes["nsis-zlib-" + arch]),
            ("overhead = size - payload, %s (bytes)" % arch, "bytes", overhead(arch),
             overhead("nsis-off-" + arch), overhead("nsis-zlib-" + arch)),
        ]
    rows += [
        ("fresh install, process start to end; NSIS /S (ms)", "ms", g("fresh-ours-total_ms"),
         g("fresh-nsis-off-total_ms"), g("fresh-nsis-zlib-total_ms")),
        ("  the same, wall clock, entering the bed included (ms)", "ms", g("fresh-ours-wall_ms"),
         g("fresh-nsis-off-wall_ms"), g("fresh-nsis-zlib-wall_ms")),
        ("over-install, process start to end; NSIS /S (ms)", "ms", g("over-ours-total_ms"),
         g("over-nsis-off-total_ms"), g("over-nsis-zlib-total_ms")),
        ("fresh install, start to end; NSIS pages (ms)", "ms", g("fresh-ours-total_ms"),
         g("pages-nsis-off-total_ms"), g("pages-nsis-zlib-total_ms")),
        ("  process start to dialog visible (ms)", "ms", g("fresh-ours-dialog_ms"),
         g("pages-nsis-off-dialog_ms"), g("pages-nsis-zlib-dialog_ms")),
        ("  Install click to success box; NSIS: to end (ms)", "ms", g("fresh-ours-install_ms"),
         g("pages-nsis-off-install_ms"), g("pages-nsis-zlib-install_ms")),
        ("  success box OK to process end (ms)", "ms", g("fresh-ours-close_ms"), None, None),
    ]
    for arch in ARCHES:
        rows.append(("clean configure + build, %s (s)" % arch, "s", g("build-" + arch)) + nsis_build(arch))
    for arch in ARCHES:
        rows.append(("rebuild after touching one source, %s (s)" % arch, "s", g("rebuild-" + arch))
                    + nsis_build(arch))
    builds = {"i686": "the shipped i686 build beside the 32-bit peer",
              "x86_64": "the x86_64 build beside the 64-bit peer"}[install_arch]
    notes += textwrap.wrap("ours: CVInstaller (MinSizeRel). Install rows: %s (%s stub), because %s "
                           "(probe32: %s);" % (builds, NSIS_TARGETS[install_arch], WHY[verdict], verdict),
                           width=84, subsequent_indent="  ")
    notes += [
        "  both in one 64-bit prefix of Wine %s in the bed (scripts/wine-bed.sh), into" % wine.version,
        "  %s;" % target_folder,
        "  ours driven through accept, Install and OK by bench/driver.c (x86_64), which",
        "  times every phase inside Wine. The wall-clock row adds what the driver's",
        "  process and entering the bed cost (a mount namespace of its own each time).",
        "Size and build rows: each of our builds beside the peer made with the stub of its",
        "  bitness (%s beside i686, %s beside x86_64)." % (NSIS_TARGETS["i686"], NSIS_TARGETS["x86_64"]),
        "NSIS: bench/peer.nsi, SetCompress off / default zlib; run with /S /D=<that folder>,",
        "  and with its pages (\"NSIS pages\"): Install pressed on its folder page.",
        "Medians of %d runs (builds, makensis) and %d runs (under Wine)." % (runs, install_runs),
        "Ratios are NSIS / ours: above 1.00 we are smaller or faster.",
        "Build rows for NSIS: one makensis run (no compiler involved; no incremental build).",
        "Whole bench: %.0f s; single measurements in build/bench/results.json."
        % (time.perf_counter() - began),
    ]
    with open(os.path.join(BENCH, "results.json"), "w") as f:
        json.dump({"runs": runs, "install_runs": install_runs, "payload_size": payload_size, "sizes": sizes,
                   "probe32": args.probe32, "install_arch": install_arch,
                   "install_nsis_target": NSIS_TARGETS[install_arch], "target_folder": target_folder,
                   "nsis_targets": NSIS_TARGETS, "wine": wine.version,
                   "samples": samples}, f, indent=1)
    print_table(rows, payload_size, notes)
    return 1 if failed or not have_ours else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (RuntimeError, subprocess.SubprocessError, OSError) as problem:
        log("error: %s" % problem)
        sys.exit(1)
