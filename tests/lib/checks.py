"""The checks CTest lists under a label, for a tier's runner (script/lib.bash: checks_in).

Usage: python3 tests/lib/checks.py BUILD LABEL

Prints each check, in the order CTest lists them, as fields that each end in a NUL byte (a
command's words may hold any character but that): how many fields follow, its name, its time
limit in seconds, how it runs ("step", "beside" or "alone", from its labels), its working folder,
then its command, a word a field; where the check sets variables, `env` and them first.
"""
import json
import subprocess
import sys


def checks(build, label):
    listed = subprocess.run(
        ["ctest", "--test-dir", build, "--show-only=json-v1", "-L", f"^{label}$"],
        check=True, capture_output=True, text=True).stdout
    for test in json.loads(listed)["tests"]:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        labels = properties.get("LABELS", [])
        if label not in labels:
            continue  # a fixture's setup that CTest adds to those it lists
        how = "beside" if "beside" in labels else "alone" if "alone" in labels else "step"
        command = test["command"]
        if properties.get("ENVIRONMENT"):
            command = ["env", *properties["ENVIRONMENT"], *command]
        fields = [test["name"], str(int(properties.get("TIMEOUT", 1500))), how,
                  properties.get("WORKING_DIRECTORY", build), *command]
        yield fields


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__.split("\n\n")[1])
    out = sys.stdout.buffer
    for fields in checks(sys.argv[1], sys.argv[2]):
        for field in [str(len(fields)), *fields]:
            out.write(field.encode() + b"\0")


if __name__ == "__main__":
    main()
