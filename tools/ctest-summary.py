#!/usr/bin/env python3
"""Reads the JUnit file of a ctest run (ctest --output-junit FILE) and says
what ./test shows of it:

    ctest-summary.py JUNIT SKIPPED

On standard output: each failed test's name and the end of its output,
then one line of counts ("312 passed, 2 skipped"). Into SKIPPED: one line
per test that did not run, "NAME<TAB>REASON", the reason as the test gave
it: a GoogleTest skip's message, or the "SKIPPED: reason" line of a script
that exits 77.
"""
import re
import sys
import xml.etree.ElementTree as ET

FAILED_LINES = 60  # of a failed test's output; the whole is in the log


def skip_reason(case, out):
    lines = out.splitlines()
    for i, line in enumerate(lines):
        if line.endswith(": Skipped") and i + 1 < len(lines) and lines[i + 1].strip():
            return lines[i + 1].strip()
        m = re.match(r"\s*SKIPPED: (.+)", line)
        if m:
            return m.group(1).strip()
    skipped = case.find("skipped")
    message = skipped.get("message", "") if skipped is not None else ""
    if case.get("status") == "disabled":
        return "disabled"
    return message or "no reason given"


def main():
    junit, skipped_file = sys.argv[1], sys.argv[2]
    suite = ET.parse(junit).getroot()
    passed = failed = 0
    skipped = []
    for case in suite.iter("testcase"):
        name = case.get("name", "?")
        out = case.findtext("system-out") or ""
        if case.get("status") in ("notrun", "disabled"):
            skipped.append((name, skip_reason(case, out)))
        elif case.find("failure") is not None or case.find("error") is not None:
            failed += 1
            lines = out.rstrip().splitlines()
            print(f"  FAILED: {name} ({float(case.get('time', 0)):.1f} s); the end of its output:")
            for line in lines[-FAILED_LINES:]:
                print(f"    {line}")
        else:
            passed += 1
    with open(skipped_file, "w", encoding="utf-8") as f:
        for name, reason in skipped:
            f.write(f"{name}\t{' '.join(reason.split())}\n")
    counts = [f"{passed} passed"]
    if failed:
        counts.append(f"{failed} failed")
    if skipped:
        counts.append(f"{len(skipped)} skipped")
    print(", ".join(counts))


if __name__ == "__main__":
    main()
