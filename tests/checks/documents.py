"""The checkout's documents and their marks, which doclists.py and recipes.py read.

DOCS are the documents: README.md, README.zh-CN.md and doc/*.md; MAN, ZIP_README, METAINFO and
DESKTOP the other files that carry lists: the manual page, the zip's readme (as CMake's input),
the AppStream data and the desktop entry. Paths are of the checkout, ROOT.

A list is marked by a line `<!-- list: NAME -->` before it: `.\\" list: NAME` in the manual page,
`@list_NAME@` (spaces in NAME as underscores) in dist/windows/README.txt.in, whose marker CMake's
file(CONFIGURE) turns into an empty line of the zip's README.txt, so it stands in place of one. A
list runs to the first empty line after its mark (`.\\" end of list` in the manual page).

A recipe is marked by a line `<!-- recipe: HOW -->` right before its command block (```sh, bash,
shell or console); HOW is a comma-separated list of options, each a word and its argument, if
any, which recipes.py says; `<!-- recipe -->` is the same as `<!-- recipe: run -->`. A command
block without a mark fails.

Both checks keep their failures in one list: fail adds to it, finish counts it and ends the check.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DOCS = ["README.md", "README.zh-CN.md", *sorted(str(p.relative_to(ROOT)) for p in
                                                 (ROOT / "doc").glob("*.md"))]
MAN = "dist/linux/namedraw.1"
ZIP_README = "dist/windows/README.txt.in"
METAINFO = "dist/linux/io.github.namedraw.metainfo.xml"
DESKTOP = "dist/linux/namedraw.desktop"

failures = []


def fail(message):
    failures.append(message)
    print("FAIL " + message)


def read(path):
    return (ROOT / path).read_text(encoding="utf-8")


def finish(ok):
    """Ends the check: how many failed, if any, and its status."""
    if not ok:
        print(f"{len(failures)} failed")
    sys.exit(0 if ok else 1)


# ---- Lists


def mark_of(path, name):
    """The line that marks the list NAME in a document, as its kind of file writes it."""
    if path.endswith(".1"):
        return '.\\" list: ' + name
    if path.endswith(".txt.in"):
        return "@list_" + name.replace(" ", "_") + "@"
    return "<!-- list: " + name + " -->"


def marked_lists(path, name):
    """The lines of each list marked NAME in a document, each up to the first empty line after
    its mark (or the manual page's end mark)."""
    lines = read(path).splitlines()
    bodies = []
    for start in (i for i, line in enumerate(lines) if line.strip() == mark_of(path, name)):
        body = []
        for line in lines[start + 1:]:
            if not line.strip() or line.startswith('.\\" end of list'):
                break
            body.append(line)
        bodies.append(body)
    return bodies


def marked(path, name):
    """The lines of the one list marked NAME in a document."""
    bodies = marked_lists(path, name)
    if len(bodies) != 1:
        fail(f"{path}: {len(bodies)} lists marked '{name}', where there must be one")
        return []
    return bodies[0]



# ---- Recipes


class Recipe:
    def __init__(self, path, line, how, commands):
        self.path, self.line, self.commands = path, line, commands
        self.how = {}
        for option in (o.strip() for o in how.split(",") if o.strip()):
            word, _, argument = option.partition(" ")
            self.how[word] = argument.strip()

    def __str__(self):
        return f"{self.path}:{self.line}"


def recipes():
    found = []
    for path in DOCS:
        lines = read(path).splitlines()
        mark = None
        i = 0
        while i < len(lines):
            line = lines[i]
            m = re.fullmatch(r"<!-- recipe(?:: (.*))? -->", line.strip())
            if m:
                mark = (i + 1, m.group(1) or "run")
            elif line.startswith("```") and line.strip() != "```":
                language = line[3:].strip().split(" ")[0]
                end = next(j for j in range(i + 1, len(lines)) if lines[j].startswith("```"))
                if language in ("sh", "bash", "shell", "console"):
                    if mark is None or mark[0] != i:
                        # The mark must stand on the line right before the block.
                        fail(f"{path}:{i + 1}: a command block without a recipe mark")
                    else:
                        found.append(Recipe(path, i + 1, mark[1], lines[i + 1:end]))
                mark = None
                i = end
            elif line.strip():
                mark = None if mark and mark[0] != i + 1 else mark
            i += 1
    return found

