"""The checks that CTest lists in a build: for a tier's runner (script/lib.bash: checks_in), and
for the document checks, which hold doc/testing.md's table (checklist.py) and the recipes marked
`check LABEL` (recipes.py) to them.

Usage: python3 tests/checks/ctestlist.py BUILD LABEL

Prints each check labelled LABEL, in the order CTest lists them, as fields that each end in a NUL
byte (a command's words may hold any character but that): how many fields follow, its name, its
time limit in seconds, how it runs ("step", "beside" or "alone", from its labels), its working
folder, then its command, a word a field; where the check sets variables, `env` and them first.
"""
import json
import subprocess
import sys
from collections import namedtuple

Check = namedtuple("Check", "name labels timeout folder command environment")


def listed(build, label=None):
    """Every check that CTest lists in BUILD, or only those labelled LABEL, in CTest's order."""
    arguments = ["ctest", "--test-dir", str(build), "--show-only=json-v1"]
    if label:
        arguments += ["-L", f"^{label}$"]
    shown = subprocess.run(arguments, check=True, capture_output=True, text=True).stdout
    for test in json.loads(shown)["tests"]:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        labels = properties.get("LABELS", [])
        if label and label not in labels:
            continue  # a fixture's setup that CTest adds to those it lists
        # A check whose program is not built yet has no command.
        yield Check(test["name"], labels, int(properties.get("TIMEOUT", 1500)),
                    properties.get("WORKING_DIRECTORY", str(build)), test.get("command", []),
                    properties.get("ENVIRONMENT", []))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("\n\n")[1])
    out = sys.stdout.buffer
    for check in listed(sys.argv[1], sys.argv[2]):
        if not check.command:
            sys.exit(f"ctestlist.py: {check.name} has no program in {sys.argv[1]}: build it first")
        how = "beside" if "beside" in check.labels else "alone" if "alone" in check.labels else "step"
        command = ["env", *check.environment, *check.command] if check.environment else check.command
        fields = [check.name, str(check.timeout), how, check.folder, *command]
        for field in [str(len(fields)), *fields]:
            out.write(field.encode() + b"\0")


if __name__ == "__main__":
    main()
