#!/usr/bin/env python3
"""The documents' lists against the code: tests/checks/docs-check runs this.

doclists.py
    Every list that a document marks (code pages, error messages, window languages, spoken
    notices, the zoom's limits, Qt's and ICU's versions, release files, presets) against what the
    code holds, then the facts that the documents repeat outside them (copies.py), the file names
    of a release that any document gives, and the paths and links of the documents. Prints each
    difference and fails on any.

How a list is marked, documents.py says. The lists of the spoken notices, the zoom's limits and
Qt's and ICU's versions may be marked more than once in a document (once for each language of it,
say); the check fails on a document that should carry one but does not, naming it.

What the code does, doclists.py asks the built programs rather than read the source:
`draw-order --facts` (the code pages, the error messages, the Qt and ICU it runs on) and
`namedraw-facts` (the zoom's limits, the spoken notices in each language) of the build folder that
NAMEDRAW_BUILD names in the checkout, by default build (which script/test builds with the dev
preset). The rest it reads from the files that define it: the window's languages from
translations/namedraw_*.ts, the release's files from `script/release --files`, the zip's name from
the Windows build's CPack (where it is the build checked), the build's version and
debian/changelog's, the presets from CMakePresets.json. A Windows build's programs (draw-order.exe) run under Wine, in the session that
tests/checks/docs-check opens for them. Qt's and ICU's versions are compared only where a document states
them for the build checked: Windows for a Windows build, else the Debian release this runs on,
whose Qt and ICU the build's programs run on.
"""
import difflib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from pathlib import Path

import checklist
import copies
from documents import (DESKTOP, DOCS, MAN, METAINFO, ROOT, ZIP_README, fail, failures, finish,
                       mark_of, marked, marked_lists, read)

# A locale key of the code's table: language, then a territory or a script modifier.
KEY = re.compile(r"[a-z]{2,3}(?:_[A-Z]{2})?(?:@[a-z]+)?")
# The build whose programs are asked what the code holds.
BUILD = ROOT / os.environ.get("NAMEDRAW_BUILD", "build")


# ---- What the code holds


def windows_build():
    """Whether the build checked is the Windows one: its programs are .exe files, run under Wine."""
    return not (BUILD / "draw-order").is_file() and (BUILD / "draw-order.exe").is_file()


def program_path(program):
    return BUILD / (program + ".exe" if windows_build() else program)


def facts(program, *arguments):
    """What a program of the build prints of the code: a fact a line, its fields split at tabs."""
    path = program_path(program)
    shown = os.path.relpath(path, ROOT)
    if not path.is_file():
        sys.exit(f"doclists.py: {shown} is missing: build first (cmake --workflow --preset dev), or "
                 f"name a built folder in NAMEDRAW_BUILD")
    command = [str(path), *arguments]
    if windows_build():
        # Wine would otherwise make its prefix in the home folder.
        if "WINEPREFIX" not in os.environ:
            sys.exit(f"doclists.py: {shown} is a Windows program: run tests/checks/docs-check, "
                     f"which runs it under Wine in a session of its own")
        command = ["wine", *command]
    # Into files, not pipes: the services Wine starts with a program keep its pipes open after it.
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        status = subprocess.run(command, stdout=out, stderr=err).returncode
        out.seek(0)
        err.seek(0)
        printed, said = out.read().decode("utf-8"), err.read().decode("utf-8", "replace")
    if status != 0:
        sys.exit(f"doclists.py: {shown} {' '.join(arguments)} ended with status {status}: "
                 f"{said.strip()}")
    # A Windows program ends its lines with CR LF.
    return [line.rstrip("\r").split("\t") for line in printed.splitlines()]


def core_facts():
    """What the drawing core holds: the code's table of locale keys and their code pages, the code
    pages it decodes with a table of their own, the code page of a locale the table lacks, and the
    messages of a names file that cannot be read."""
    core = facts("draw-order", "--facts")
    pairs = {(f[1], int(f[2])) for f in core if f[0] == "locale"}
    decoded = {int(f[1]) for f in core if f[0] == "code-page"}
    default = {int(f[1]) for f in core if f[0] == "locale-default"}
    messages = {f[2] for f in core if f[0] == "message"}
    versions = {f[0]: f[1] for f in core if f[0] in ("qt", "icu")}
    if not pairs or not decoded or len(default) != 1 or not messages or len(versions) != 2:
        sys.exit(f"doclists.py: {os.path.relpath(program_path('draw-order'), ROOT)} --facts names no "
                 f"locale, code page, default, message, or Qt's or ICU's version")
    return pairs, decoded, default, messages, versions


def window_facts():
    """What the window holds: the zoom's smallest and largest factor, and in each language the
    spoken notices, by what they are for: "empty" (an empty name revealed), "last" (NAME revealed
    last), "draw-N" (a new draw of N names)."""
    window = facts("namedraw-facts")
    zooms = {f[1]: float(f[2]) for f in window if f[0] == "zoom"}
    spoken = {}
    for _, language, what, text in (f for f in window if f[0] == "spoken"):
        spoken.setdefault(language, {})[what] = text
    if "smallest" not in zooms or "largest" not in zooms or "en" not in spoken:
        sys.exit(f"doclists.py: {os.path.relpath(program_path('namedraw-facts'), ROOT)} names no "
                 f"smallest or largest zoom, or no English spoken notice")
    return (zooms["smallest"], zooms["largest"]), spoken


def checked_build():
    """The build whose Qt and ICU the facts report, as the documents name it: Windows, or the
    Debian release this runs on (the programs run on its Qt and ICU); None on another system."""
    if windows_build():
        return "Windows"
    release = {}
    for line in Path("/etc/os-release").read_text(encoding="utf-8").splitlines():
        key, _, value = line.partition("=")
        release[key] = value.strip('"')
    if release.get("ID") == "debian" and release.get("VERSION_ID"):
        return "Debian " + release["VERSION_ID"]
    return None


def window_languages_of_code():
    """The languages of the window's words: English as written, and one for each translation."""
    return {p.stem.removeprefix("namedraw_") for p in (ROOT / "translations").glob("namedraw_*.ts")}


def release_files_of_code():
    """The files a release holds, as script/release names them (--files), which its builder
    checks it made."""
    # The version as the build was configured with it, which CMakeLists.txt's project() gives.
    cached = re.search(r"^CMAKE_PROJECT_VERSION:STATIC=(\S+)$", read(BUILD / "CMakeCache.txt"), re.M)
    if not cached:
        sys.exit(f"doclists.py: {BUILD}/CMakeCache.txt gives no CMAKE_PROJECT_VERSION")
    version = cached.group(1)
    changelog = re.match(r"namedraw \(([^)]+)\)", read("debian/changelog"))
    debian_version = changelog.group(1)
    if debian_version.split("-")[0] != version:
        fail(f"debian/changelog: version {debian_version} is not of {version} (the build's)")
    listed = subprocess.run([str(ROOT / "script/release"), "--files"], capture_output=True,
                            text=True)
    if listed.returncode != 0 or not listed.stdout.strip():
        sys.exit(f"doclists.py: script/release --files ended with status {listed.returncode}: "
                 f"{listed.stderr.strip()}")
    files = set(listed.stdout.split())
    # The zip that the Windows build's CPack makes is the one the release names.
    cpack = BUILD / "CPackConfig.cmake"
    if windows_build() and cpack.exists():
        zip_name = re.search(r'^set\(CPACK_PACKAGE_FILE_NAME "([^"]+)"\)', read(cpack), re.M)
        made = (zip_name.group(1) if zip_name else "no name") + ".zip"
        if made not in files:
            fail(f"{cpack}: CPack makes {made}, which script/release --files does not name")
        else:
            print(f"ok   the zip CPack makes, {made}, is the release's")
    return files


# ---- What the documents say


def keys_in(text, roff):
    """Locale keys, as a document writes them: in backquotes, or in parentheses in the manual."""
    if roff:
        words = [w for group in re.findall(r"\(([^()]*)\)", text)
                 for w in re.split(r"[,\s]+", group)]
    else:
        words = re.findall(r"`([^`]+)`", text)
    return {w for w in words if KEY.fullmatch(w)}


def code_pages_in(path):
    pairs = set()
    page = None
    for line in marked(path, "code pages"):
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if line.startswith("|") and cells[0].isdigit():
            pairs |= {(k, int(cells[0])) for k in keys_in(cells[-1], False)}
        elif line.startswith(".B ") and line[3:].strip().isdigit():
            page = int(line[3:].strip())
        elif page is not None and not line.startswith("."):
            pairs |= {(k, page) for k in keys_in(line, True)}
    return pairs


def messages_in(path):
    """The messages a document lists: the first cells of a table's rows below its heading, or in
    the manual page the tag of each .TP paragraph, as roff sets it."""
    lines = marked(path, "messages")
    if path.endswith(".1"):
        return {roff_text(line) for previous, line in zip(lines, lines[1:]) if previous == ".TP"}
    rows = [[c.strip() for c in line.strip().strip("|").split("|")] for line in lines
            if line.startswith("|")]
    below = next((i for i, cells in enumerate(rows) if set(cells[0]) == {"-"}), len(rows))
    return {cells[0] for cells in rows[below + 1:]}


def roff_text(line):
    """The text of a font macro's line: .B joins its words with spaces, .BI and its kind join
    their arguments in alternating fonts without any."""
    macro, _, rest = line.partition(" ")
    words = shlex.split(rest)
    return " ".join(words) if macro in (".B", ".I") else "".join(words)


def window_languages_in(path):
    return keys_in(" ".join(marked(path, "window languages")), path.endswith(".1"))


def spoken_in(path, lines):
    """The notices a list quotes (between straight double quotes, “ and ”, or 「 and 」), each with
    the language of the locale key written last before it (in backquotes; in parentheses in the
    manual page and the zip's readme), or None before any."""
    bracketed = path.endswith((".1", ".txt.in"))
    key = r"\(([^()]*)\)" if bracketed else r"`([^`]+)`"
    language, found = None, []
    for m in re.finditer(key + r'|"([^"]+)"|“([^”]+)”|「([^」]+)」', " ".join(lines)):
        if m.group(1) is not None:
            keys = [w for w in re.split(r"[,\s]+", m.group(1)) if KEY.fullmatch(w)]
            language = keys[-1] if keys else language
        else:
            found.append((language, next(q for q in m.groups()[1:] if q)))
    return found


def squeezed(text):
    """A text as a reader sees it across a folded line: each run of white space one space, and
    none where it touches a character of a language written without spaces (CJK, and the full
    width punctuation that goes with it)."""
    return re.sub(r"\s+", lambda m: "" if any(
        ord(c) >= 0x2E80 for c in m.string[max(m.start() - 1, 0):m.end() + 1]) else " ",
                  text.strip())


def spoken_forms(notices):
    """Each way a document may quote a language's spoken notices, with what each is for: the text
    of an empty name; the last name's, whole with NAME, or the words it adds after the name; a new
    draw's, its count written as N."""
    forms = {}
    for what, text in sorted(notices.items()):
        forms.setdefault(squeezed(re.sub(r"[0-9]+", "N", text)), what)
        if what == "last" and text.startswith("NAME"):
            forms.setdefault(squeezed(text.removeprefix("NAME").lstrip(" .,:;。，：、")), what)
    return forms


# How the documents write a zoom's factor, in words and figures, in English and Chinese.
NUMBER_WORDS = {w: n for n, w in enumerate(
    "zero one two three four five six seven eight nine ten eleven twelve".split())}
CHINESE_NUMBERS = {"两": 2, **{c: n for n, c in enumerate("零一二三四五六七八九十")}}
ZOOM_WORDS = [
    (r"(?<![A-Za-z])half(?![A-Za-z])|一半", lambda m: 0.5),
    (r"(?<![A-Za-z])a quarter(?![A-Za-z])|四分之一", lambda m: 0.25),
    (r"(?<![A-Za-z])a third(?![A-Za-z])|三分之一", lambda m: 1 / 3),
    (r"(?<![A-Za-z])twice(?![A-Za-z])", lambda m: 2.0),
    (r"(?<![A-Za-z0-9.])([0-9]+(?:\.[0-9]+)?|" + "|".join(NUMBER_WORDS) + r") times(?![A-Za-z])",
     lambda m: float(NUMBER_WORDS.get(m.group(1), m.group(1)))),
    (r"([0-9]+(?:\.[0-9]+)?|[两二三四五六七八九十])\s*倍",
     lambda m: float(CHINESE_NUMBERS.get(m.group(1), m.group(1)))),
    (r"(?<![0-9.])([0-9]+(?:\.[0-9]+)?)\s*%", lambda m: float(m.group(1)) / 100),
]


def zooms_in(lines):
    """The zoom factors a list states, in words (half, ten times, 一半, 十倍) or figures (50 %)."""
    text = " ".join(lines)
    return {round(convert(m), 4) for pattern, convert in ZOOM_WORDS
            for m in re.finditer(pattern, text)}


# A build a document names, then Qt's or ICU's version it states for the build named last.
VERSION_WORDS = re.compile(r"(?<![A-Za-z])(?:Debian (1[0-9])(?![0-9])|(Windows)(?![A-Za-z])|"
                           r"(Qt|ICU) ([0-9]+(?:\.[0-9]+)*)(?![0-9]))")


def versions_in(path, lines):
    """What a list states of Qt's and ICU's versions: (build, library, version), the build being
    the one named last before the version (Debian NN or Windows)."""
    stated, build = [], None
    for m in VERSION_WORDS.finditer(" ".join(lines)):
        if m.group(1):
            build = "Debian " + m.group(1)
        elif m.group(2):
            build = "Windows"
        elif build is None:
            fail(f"{path}: states {m.group(3)} {m.group(4)} before it names a build "
                 f"(Debian NN or Windows) that it is of")
        else:
            stated.append((build, m.group(3), m.group(4)))
    return stated


def release_files_in(path):
    return {m.group(1) for line in marked(path, "release files")
            if (m := re.match(r"\s*[-*] `([^`]+)`", line))}


def compare(what, path, documented, actual):
    if not documented:
        fail(f"{path}: the list of {what} is empty")
        return
    missing, extra = actual - documented, documented - actual
    if missing:
        fail(f"{path}: {what} missing: {', '.join(map(str, sorted(missing)))}")
    if extra:
        fail(f"{path}: {what} the code does not have: {', '.join(map(str, sorted(extra)))}")
    if not missing and not extra:
        print(f"ok   {path}: {len(actual)} {what}")


def compare_spoken(path, lists, spoken):
    """Every notice a list quotes is one the program speaks: in the language of the locale key
    named last before it, or before any, in one of its languages."""
    forms = {language: spoken_forms(notices) for language, notices in spoken.items()}
    said, failed = set(), len(failures)
    for lines in lists:
        quotes = spoken_in(path, lines)
        if not quotes:
            fail(f"{path}: a list of spoken notices that quotes none")
        for key, quote in quotes:
            form = squeezed(re.sub(r"[0-9]+", "N", quote))
            languages = [language for language in sorted(forms)
                         if key is None or language == key or language.split("_")[0] == key]
            if not languages:
                fail(f"{path}: quotes spoken notices of `{key}`, a language the program has no "
                     f"words in ({', '.join(sorted(forms))})")
                continue
            heard = [(language, forms[language][form]) for language in languages
                     if form in forms[language]]
            if heard:
                said.update(heard[:1])
                continue
            # The language to show the notices of: the key's, or the one with the notice most
            # like the quote.
            shown = max(languages, key=lambda language: max(
                difflib.SequenceMatcher(None, quote, text).ratio()
                for text in spoken[language].values()))
            order = {"empty": 0, "last": 1}
            texts = ", ".join(f'"{spoken[shown][w]}"'
                              for w in sorted(spoken[shown], key=lambda w: (order.get(w, 2), w)))
            fail(f'{path}: quotes "{quote}" as a spoken notice'
                 f"{f' in `{key}`' if key else ''}, which the program never says (in `{shown}` "
                 f"it says {texts})")
    if said and len(failures) == failed:
        print(f"ok   {path}: {len(said)} spoken notices, as the program says them "
              f"({', '.join(sorted({language for language, _ in said}))})")


def compare_zoom(path, lists, limits):
    """The smallest and largest zoom that a list states are the program's, and it states no
    other."""
    stated = set().union(*(zooms_in(lines) for lines in lists))
    actual = {round(limit, 4) for limit in limits}
    if not stated:
        fail(f"{path}: a list of the zoom's limits that states none in words doclists.py reads "
             f"(half, twice, N times, N %, 一半, N倍)")
    elif stated != actual:
        fail(f"{path}: the zoom goes from {limits[0]:g} to {limits[1]:g} times the design's size; "
             f"the list says {', '.join(f'{z:g}' for z in sorted(stated))}")
    else:
        print(f"ok   {path}: the zoom from {limits[0]:g} to {limits[1]:g} times the design's size")


def compare_versions(path, lists, versions):
    """The Qt and ICU that a list states for the build checked are those its programs run on,
    each as far as the list gives it (Qt 6.4 is any 6.4.x); what it states of another build is for
    a check of that build."""
    build = checked_build()
    running = {"Qt": versions["qt"], "ICU": versions["icu"]}
    stated = [statement for lines in lists for statement in versions_in(path, lines)]
    if not stated:
        fail(f"{path}: a list of Qt's and ICU's versions that states none (Qt X.Y, ICU N, each "
             f"after the build it is of: Debian NN or Windows)")
        return
    mine = [(library, version) for of, library, version in stated if of == build]
    for library, version in mine:
        if running[library].split(".")[:len(version.split("."))] != version.split("."):
            fail(f"{path}: states {library} {version} for {build}; "
                 f"{os.path.relpath(program_path('draw-order'), ROOT)} runs on "
                 f"{library} {running[library]}")
    others = sorted({of for of, _, _ in stated if of != build})
    if mine:
        said = " and ".join(f"{library} {version}"
                            for library, version in sorted(set(mine), reverse=True))
        print(f"ok   {path}: {said} for {build}, as its build runs on "
              f"(Qt {running['Qt']}, ICU {running['ICU']})")
    if others:
        print(f"skip {path}: Qt and ICU of {', '.join(others)}, for a check of that build "
              f"(this one is of {build or 'no build a document names'})")


# The lists that may stand more than once in a document, and the documents that state them: a
# document that carries none fails, as a mark deleted by mistake would otherwise turn its
# comparison off without a word.
STATED = {
    "spoken": ["README.md", "README.zh-CN.md", ZIP_README, MAN],
    "zoom": ["README.md", "README.zh-CN.md", ZIP_README, MAN],
    "versions": ["README.md", "README.zh-CN.md", "doc/building.md", "doc/testing.md"],
}

STATED_WHAT = {"spoken": "spoken notices", "zoom": "zoom's limits",
               "versions": "Qt's and ICU's versions"}


def check_stated(name, compare_with, fact):
    for path in STATED[name]:
        lists = marked_lists(path, name)
        # The zip's readme says everything twice, in Chinese and then in English.
        if path == ZIP_README and len(lists) != 2:
            fail(f"{path}: {len(lists)} lists marked `{mark_of(path, name)}`, where there must be "
                 f"two (Chinese, then English)")
        if lists:
            compare_with(path, lists, fact)
        else:
            fail(f"{path}: carries no list marked `{mark_of(path, name)}`, so its "
                 f"{STATED_WHAT[name]} would not be compared")


def check_lists():
    pairs, decoded, default, messages, versions = core_facts()
    # A locale the table lacks reads GB18030, as 936.
    table_pages = {cp for _, cp in pairs} | default
    if table_pages != decoded:
        fail(f"the code: code pages of the table {sorted(table_pages)} are not those decoded "
             f"{sorted(decoded)}")
    for path in ("README.md", "README.zh-CN.md", MAN):
        compare("code pages of languages", path, code_pages_in(path), pairs)
    for path in ("README.md", "README.zh-CN.md", MAN):
        compare("error messages", path, messages_in(path), messages)

    languages = window_languages_of_code()
    for path in ("README.md", "README.zh-CN.md", MAN):
        compare("window languages", path, window_languages_in(path), languages)
    # Software centres show the summary in each language of the window but English, its own.
    summaries = {lang.replace("-", "_") for lang in
                 re.findall(r'<summary xml:lang="([^"]+)">', read(METAINFO))}
    compare("window languages (translated summaries)", METAINFO, summaries, languages - {"en"})
    # Menus show the desktop entry's comment in each of them too.
    comments = set(re.findall(r"^Comment\[([^]]+)\]=", read(DESKTOP), re.M))
    compare("window languages (translated comments)", DESKTOP, comments, languages - {"en"})

    limits, spoken = window_facts()
    check_stated("spoken", compare_spoken, spoken)
    check_stated("zoom", compare_zoom, limits)
    check_stated("versions", compare_versions, versions)

    files = release_files_of_code()
    # The facts the documents repeat elsewhere, each copy compared (copies.py). It takes from this
    # module what it reads and fails by: read, marked, marked_lists, mark_of, fail and the
    # documents' paths, imported from documents.py; compare, BUILD and windows_build of its own.
    copies.check_copies(sys.modules[__name__], messages, languages, files)

    # The READMEs list what a user takes: the packages, the zip and SHA256SUMS; the .buildinfo
    # beside each they name as such.
    for path in ("README.md", "README.zh-CN.md"):
        compare("release files", path, release_files_in(path),
                {f for f in files if not f.endswith(".buildinfo")})
    # Wherever else a document names a file of a release, it is one of them.
    named = re.compile(r"namedraw[-_][0-9][^\s`'\"*)<>，。、）]*\.(?:deb|zip|buildinfo)")
    for path in [*DOCS, MAN, "dist/windows/README.txt.in"]:
        for number, line in enumerate(read(path).splitlines(), 1):
            for name in named.findall(line):
                if name not in files:
                    fail(f"{path}:{number}: {name} is no file of a release "
                         f"({', '.join(sorted(files))})")
    # The presets that doc/building.md lists are those of CMakePresets.json.
    configure = {p["name"]: p for p in json.loads(read("CMakePresets.json"))["configurePresets"]}

    def folder(name):
        """The preset's build folder: its own binaryDir, or the first one it inherits."""
        chain = [name]
        while "binaryDir" not in configure[chain[-1]] and configure[chain[-1]].get("inherits"):
            parent = configure[chain[-1]]["inherits"]
            chain.append(parent if isinstance(parent, str) else parent[0])
        binary = configure[chain[-1]].get("binaryDir", "")
        return binary.replace("${sourceDir}/", "").replace("${presetName}", name) + "/"

    presets = {(name, folder(name)) for name, p in configure.items() if not p.get("hidden")}
    listed = {(m.group(1), m.group(2)) for line in marked("doc/building.md", "presets")
              if (m := re.match(r"\| `([^`]+)` \| `([^`]+)` \|", line))}
    compare("configure presets and their folders", "doc/building.md", listed, presets)

    # The table of every check against CTest's list, where the build lists them all: a build of
    # this machine with the checks on (not the Windows build, whose tests are its suites).
    cache = read(BUILD / "CMakeCache.txt") if (BUILD / "CMakeCache.txt").exists() else ""
    if "NAMEDRAW_CHECKS:BOOL=ON" in cache and not windows_build():
        count = checklist.compare_checks(marked("doc/testing.md", "checks"), BUILD, fail)
        print(f"ok   doc/testing.md: the table of checks, against the {count} that CTest lists")

    # Every script, check or source file a document names in backquotes exists.
    path_pattern = re.compile(r"`((?:script|tests|bench|tools|drawing|ui|dist|debian|translations)"
                              r"/[^`*\s]*[^`*\s/])`")
    for path in DOCS:
        for number, line in enumerate(read(path).splitlines(), 1):
            for named in path_pattern.findall(line):
                if not (ROOT / named).exists():
                    fail(f"{path}:{number}: names {named}, which does not exist")
    # Every link to a document of the checkout leads to a file that is there, and to a heading
    # of it where it names one (as GitHub makes a heading's anchor).
    for path in DOCS:
        for number, line in enumerate(read(path).splitlines(), 1):
            for target in re.findall(r"\]\(([^)\s]+)\)", line):
                if re.match(r"[a-z]+:", target):
                    continue
                file, _, anchor = target.partition("#")
                linked = (ROOT / path).parent / file if file else ROOT / path
                if not linked.exists():
                    fail(f"{path}:{number}: links to {file}, which does not exist")
                elif anchor and anchor not in anchors(linked):
                    fail(f"{path}:{number}: links to #{anchor}, no heading of {file or path}")
    return not failures


def anchors(path):
    """The anchors of a Markdown file's headings, as GitHub makes them."""
    found = set()
    for heading in re.findall(r"^#+ (.+)$", path.read_text(encoding="utf-8"), re.M):
        slug = re.sub(r"[^\w\- ]", "", heading.strip().lower().replace("`", ""))
        found.add(slug.replace(" ", "-"))
    return found


def main():
    if len(sys.argv) > 1:
        sys.exit(__doc__)
    finish(check_lists())


if __name__ == "__main__":
    main()
