"""scripts/test-builds.sh on a machine that cannot run 32-bit code.

CV_PRETEND_NO_32BIT=1 hides Wine's 32-bit libraries, so the probe really fails
to start its 32-bit program. Each choice of CV_TEST_BUILDS then either drives
the x86_64 build alone or fails at once with the probe's answer; it never goes
on to a 32-bit build that could not start.

Usage: test_builds_choice_test.py SOURCE_DIR WINE_ROOT
"""
import os
import subprocess
import sys

PROBE_NO = "probe32: no: "
CANNOT = "needs 32-bit Windows programs to run, and they cannot run here"

# CV_TEST_BUILDS, exit code, builds printed, whether the probe ran, what the
# error output must hold.
CASES = [
    (None, 0, "x86_64", True, PROBE_NO),
    ("auto", 0, "x86_64", True, PROBE_NO),
    ("i686", 1, "", True, "CV_TEST_BUILDS=i686 " + CANNOT),
    ("both", 1, "", True, "CV_TEST_BUILDS=both " + CANNOT),
    ("x86_64", 0, "x86_64", False, ""),
    ("i386", 2, "", False, "CV_TEST_BUILDS=i386 is none of auto, both, i686, x86_64"),
]


def main():
    source_dir, wine_root = sys.argv[1], sys.argv[2]
    script = os.path.join(source_dir, "scripts", "test-builds.sh")
    failures = []
    for value, code, builds, probed, message in CASES:
        env = dict(os.environ, CV_PRETEND_NO_32BIT="1")
        env.pop("CV_TEST_BUILDS", None)
        if value is not None:
            env["CV_TEST_BUILDS"] = value
        run = subprocess.run(["bash", script, wine_root], env=env, capture_output=True, text=True)
        what = "CV_TEST_BUILDS=%s" % value
        if run.returncode != code:
            failures.append("%s: exit code %d, expected %d\n%s" % (what, run.returncode, code, run.stderr))
        if run.stdout.strip() != builds:
            failures.append("%s: printed %r, expected %r" % (what, run.stdout.strip(), builds))
        if (PROBE_NO in run.stderr) != probed:
            failures.append("%s: the probe %s" % (what, "did not answer no" if probed else "ran"))
        if message not in run.stderr:
            failures.append("%s: no %r in\n%s" % (what, message, run.stderr))
        print("%s: exit code %d, builds %r" % (what, run.returncode, run.stdout.strip()))
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
