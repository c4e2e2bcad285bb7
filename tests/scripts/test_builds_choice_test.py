"""scripts/test-builds.sh where the shipped i686 build cannot be driven.

CV_PRETEND_NO_32BIT=1 hides Wine's 32-bit libraries and has the probe's check
of 32-bit code fail, as on a machine that cannot run 32-bit code: each choice
of CV_TEST_BUILDS then either drives the x86_64 build alone or fails at once
with the probe's answer; it never goes on to a 32-bit build that could not
start.

CV_PRETEND_BROKEN_BED=1 hides the same libraries but has the check pass, as on
a machine that runs 32-bit code whose bed is broken: the probe answers
"broken" and the choice fails, naming Wine's log and how to remake the bed. It
is never taken for "no", which would let the tests pass without ever starting
the shipped installer.

Usage: test_builds_choice_test.py SOURCE_DIR WINE_ROOT
"""
import os
import re
import subprocess
import sys

PROBE_NO = "probe32: no: "
PROBE_BROKEN = "probe32: broken: "
CANNOT = "needs 32-bit Windows programs to run, and they cannot run here"
NO_32BIT = {"CV_PRETEND_NO_32BIT": "1"}
BROKEN_BED = {"CV_PRETEND_BROKEN_BED": "1"}

# The machine, CV_TEST_BUILDS, exit code, builds printed, the probe's answer
# (None: the probe must not run), what the error output must hold ("|" stands
# for Wine's own exit code).
CASES = [
    (NO_32BIT, None, 0, "x86_64", PROBE_NO, ""),
    (NO_32BIT, "auto", 0, "x86_64", PROBE_NO, ""),
    (NO_32BIT, "i686", 1, "", PROBE_NO, "CV_TEST_BUILDS=i686 " + CANNOT),
    (NO_32BIT, "both", 1, "", PROBE_NO, "CV_TEST_BUILDS=both " + CANNOT),
    (NO_32BIT, "x86_64", 0, "x86_64", None, ""),
    (NO_32BIT, "i386", 2, "", None, "CV_TEST_BUILDS=i386 is none of auto, both, i686, x86_64"),
    (BROKEN_BED, None, 1, "", PROBE_BROKEN,
     PROBE_BROKEN + "this machine runs 32-bit code (32-bit code ran (pretended: "
     "CV_PRETEND_BROKEN_BED=1)), but Wine 10 in the bed could not start a 32-bit Windows "
     "program (exit code |; Wine's output is in %(log)s). The bed or the Wine prefix %(root)s "
     "is damaged: remake both with rm -rf %(bed)s %(root)s, then run the command again.\n"
     "test-builds: CV_TEST_BUILDS=auto: this machine runs 32-bit code, but Wine in the bed "
     "could not start a 32-bit Windows program"),
]


def main():
    source_dir, wine_root = sys.argv[1], sys.argv[2]
    script = os.path.join(source_dir, "scripts", "test-builds.sh")
    bed = subprocess.run(["bash", os.path.join(source_dir, "scripts", "wine-bed.sh"), "path"],
                         capture_output=True, text=True, check=True).stdout.strip()
    where = {"log": os.path.join(source_dir, "build", "probe32", "wine.log"),
             "root": wine_root, "bed": bed}
    failures = []
    for machine, value, code, builds, answer, message in CASES:
        # Each row's machine alone, also within a run that pretends.
        env = {k: v for k, v in os.environ.items()
               if k not in ("CV_TEST_BUILDS", "CV_PRETEND_NO_32BIT", "CV_PRETEND_BROKEN_BED")}
        env.update(machine)
        if value is not None:
            env["CV_TEST_BUILDS"] = value
        run = subprocess.run(["bash", script, wine_root], env=env, capture_output=True, text=True)
        what = "%s CV_TEST_BUILDS=%s" % (" ".join("%s=%s" % kv for kv in machine.items()), value)
        if run.returncode != code:
            failures.append("%s: exit code %d, expected %d\n%s" % (what, run.returncode, code, run.stderr))
        if run.stdout.strip() != builds:
            failures.append("%s: printed %r, expected %r" % (what, run.stdout.strip(), builds))
        for kind in (PROBE_NO, PROBE_BROKEN):
            if (kind in run.stderr) != (kind == answer):
                failures.append("%s: the probe %s %r" % (
                    what, "did not answer" if kind == answer else "answered", kind))
        if "probe32:" in run.stderr and answer is None:
            failures.append("%s: the probe ran" % what)
        expected = re.escape(message % where).replace(r"\|", "[0-9]+")
        if not re.search(expected, run.stderr):
            failures.append("%s: no %r in\n%s" % (what, message % where, run.stderr))
        print("%s: exit code %d, builds %r" % (what, run.returncode, run.stdout.strip()))
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
