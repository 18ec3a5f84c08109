"""doc/testing.md's table of every check against the checks CTest lists in the dev build.

Each row names checks in backquotes, or "every suite" for those labelled `suite` that no row
names, and their labels in backquotes; every check CTest lists stands in one row, with exactly
its labels, and the rows that name checks name them in CTest's order, which is the order their
tier runs them in.
"""
import re

from ctestlist import listed


def compare_checks(rows, build, fail, where="doc/testing.md"):
    """Fails, through FAIL(MESSAGE), for each difference between ROWS (the table's lines) and
    the build's checks; returns how many checks the table covers."""
    actual = {check.name: frozenset(check.labels) for check in listed(build)}
    named, order, suites_labels = {}, [], None
    for row in rows:
        cells = [c.strip() for c in row.strip().strip("|").split("|")]
        if len(cells) < 2 or set(cells[0]) <= set("- "):
            continue
        names = re.findall(r"`([^`]+)`", cells[0])
        labels = frozenset(re.findall(r"`([^`]+)`", cells[1]))
        if cells[0].startswith("every suite"):
            suites_labels = labels
        for name in names:
            if name in named:
                fail(f"{where}: {name} stands in two rows of the table of checks")
            named[name] = labels
            order.append(name)
    for name, labels in named.items():
        if name not in actual:
            fail(f"{where}: the table of checks names {name}, which CTest does not list")
        elif labels != actual[name]:
            fail(f"{where}: {name} is labelled {', '.join(sorted(labels))} in the table of "
                 f"checks, {', '.join(sorted(actual[name]))} in CTest")
    for name, labels in actual.items():
        if name in named:
            continue
        if suites_labels is None or "suite" not in labels:
            fail(f"{where}: the table of checks leaves out {name} ({', '.join(sorted(labels))})")
        elif labels != suites_labels:
            fail(f"{where}: the suite {name} is labelled {', '.join(sorted(actual[name]))} in "
                 f"CTest, where the table says {', '.join(sorted(suites_labels))} of every suite")
    in_ctest = [name for name in actual if name in named]
    if in_ctest != [name for name in order if name in actual]:
        fail(f"{where}: the table of checks names them in another order than CTest lists them: "
             f"{' '.join(in_ctest)}")
    return len(actual)
