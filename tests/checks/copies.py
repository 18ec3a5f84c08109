"""The facts that the documents repeat, each copy compared: with what the program, its files or a
suite print where the code holds the fact, else with one another. doclists.py runs these after
its own lists; every function takes what it needs from doclists.py (the reading, the failing and the
comparing) so that both keep one list of failures.
"""
import re
import subprocess


def zip_readme_messages(doc, messages):
    """The zip's readme lists the messages in each of its halves, below the checklist of "File not
    found.", which it explains first: each list holds the program's other messages, where a
    number in "I/O error 32." stands for the N of "I/O error N."."""
    lists = doc.marked_lists(doc.ZIP_README, "messages")
    if len(lists) != 2:
        doc.fail(f"{doc.ZIP_README}: {len(lists)} lists marked '{doc.mark_of(doc.ZIP_README, 'messages')}', "
                 f"where there must be two (Chinese, then English)")
        return
    if "File not found." not in messages:
        doc.fail("the code: no message \"File not found.\"")
        return
    for half, lines in zip(("Chinese", "English"), lists):
        listed = set()
        for line in lines:
            m = re.match(r"    (\S.*?\.)(?: {2,}|$)", line)
            if m:
                listed.add(re.sub(r"^I/O error [0-9]+\.$", "I/O error N.", m.group(1)))
        doc.compare(f"error messages ({half}, but \"File not found.\", which its checklist explains)",
                    doc.ZIP_README, listed, messages - {"File not found."})


def package_versions(doc, paths, files):
    """Every package version a document writes (1.0.0-1~deb12, with or without the file's name
    around it) is debian/changelog's, for a Debian release there are packages of."""
    version = re.match(r"namedraw \(([^)]+)\)", doc.read("debian/changelog")).group(1)
    releases = {m.group(1) for f in files if (m := re.search(r"~deb([0-9]+)_", f))}
    seen = 0
    for path in paths:
        for number, line in enumerate(doc.read(path).splitlines(), 1):
            for written, release in re.findall(r"\b([0-9]+\.[0-9]+\.[0-9]+-[0-9]+)~deb([0-9]+)", line):
                seen += 1
                if written != version or release not in releases:
                    doc.fail(f"{path}:{number}: {written}~deb{release} is no package of this version "
                             f"({version}~deb{' or ~deb'.join(sorted(releases))})")
    print(f"ok   {seen} package versions in the documents are {version}~debNN of a release made")


# How the documents pair a Wine with its Debian release, in both languages.
WINE_OF_DEBIAN = [
    re.compile(r"Wine (?P<wine>[0-9]+)[ ,(（]*(?:of|on|in|the Wine of|是) ?Debian (?P<debian>[0-9]+)"),
    re.compile(r"Debian (?P<debian>[0-9]+) ?(?:的|'s) ?Wine (?P<wine>[0-9]+)"),
    re.compile(r"Debian (?P<debian>[0-9]+)'s Wine,? Wine (?P<wine>[0-9]+)"),
]
# The oldest Windows 10 the program is for, as the documents state it.
OLDEST_WINDOWS = [
    re.compile(r"Windows 10 version (?P<version>[0-9]{4}) or later"),
    re.compile(r"Windows 10（(?P<version>[0-9]{4}) 或更高"),
    re.compile(r"\((?P<version>[0-9]{4}) or later"),
    re.compile(r"要 (?P<version>[0-9]{4}) 或更高"),
]


def same_everywhere(doc, what, patterns, group, paths):
    """A fact that no code holds, compared copy with copy: every place that states it gives the
    same value (for each key where the fact pairs a key with a value)."""
    values = {}
    places = 0
    for path in paths:
        for number, line in enumerate(doc.read(path).splitlines(), 1):
            for pattern in patterns:
                for m in pattern.finditer(line):
                    key = m.group("debian") if "debian" in pattern.groupindex else ""
                    values.setdefault(key, {}).setdefault(m.group(group), []).append(f"{path}:{number}")
                    places += 1
    if not places:
        doc.fail(f"no document states {what} as doclists.py reads it")
        return
    for key, found in sorted(values.items()):
        if len(found) > 1:
            label = f"{what.split(' of ')[0]} of Debian {key}" if key else what
            doc.fail(f"{label} differs from copy to copy: " +
                     "; ".join(f"{value} at {', '.join(where)}" for value, where in sorted(found.items())))
    if all(len(found) == 1 for found in values.values()):
        said = ", ".join(f"Debian {key}: {next(iter(found))}" if key else next(iter(found))
                         for key, found in sorted(values.items()))
        print(f"ok   {what}, the same in all {places} places ({said})")


def languages_counted(doc, languages):
    """Where the metainfo and the changelog count the window's languages (ten, 十种, English and
    nine other), the count is that of translations/ and English; the desktop entry has a generic
    name in each."""
    words = {w: n for n, w in enumerate("one two three four five six seven eight nine ten eleven "
                                         "twelve".split(), 1)}
    words.update({c: n for n, c in enumerate("一二三四五六七八九十", 1)} | {"十一": 11})
    counted = 0
    for path in (doc.METAINFO, "debian/changelog"):
        text = doc.read(path)
        for m in re.finditer(r"English and (\w+) other languages|(十一|[一二三四五六七八九十])种语言", text):
            number = words.get(m.group(1)) + 1 if m.group(1) in words else words.get(m.group(2))
            counted += 1
            if number != len(languages):
                doc.fail(f"{path}: counts {number} languages (\"{m.group(0)}\"); the window has "
                         f"{len(languages)}")
    if not counted:
        doc.fail(f"{doc.METAINFO}, debian/changelog: no count of the languages as doclists.py reads it")
    generic = set(re.findall(r"^GenericName\[([^]]+)\]=", doc.read(doc.DESKTOP), re.M))
    doc.compare("window languages (translated generic names)", doc.DESKTOP, generic,
                languages - {"en"})


def release_date(doc):
    """The manual page's month is that of the release the metainfo and the changelog date."""
    metainfo = re.search(r'<release version="[^"]*" date="([0-9]{4})-([0-9]{2})-[0-9]{2}"',
                         doc.read(doc.METAINFO))
    changelog = re.search(r"^ -- .*  \w+, [0-9]+ (\w+) ([0-9]{4}) ", doc.read("debian/changelog"), re.M)
    manual = re.search(r'^\.TH \S+ \S+ "(\w+) ([0-9]{4})"', doc.read(doc.MAN), re.M)
    months = ["January", "February", "March", "April", "May", "June", "July", "August",
              "September", "October", "November", "December"]
    if not (metainfo and changelog and manual):
        doc.fail("the release's date: not found in the metainfo, the changelog or the manual page")
        return
    dated = {(months[int(metainfo.group(2)) - 1], metainfo.group(1)),
             (next(m for m in months if m.startswith(changelog.group(1))), changelog.group(2)),
             (manual.group(1), manual.group(2))}
    if len(dated) != 1:
        doc.fail(f"the release's month differs: metainfo {metainfo.group(1)}-{metainfo.group(2)}, "
                 f"changelog {changelog.group(1)} {changelog.group(2)}, manual page "
                 f"{manual.group(1)} {manual.group(2)}")
    else:
        print(f"ok   the release's month, {' '.join(dated.pop())}, in the metainfo, the changelog "
              f"and the manual page")


def fairness_tables(doc, paths):
    """The fairness table of each README gives, row by row, the draws, the degrees of freedom and
    the limit of each check as tst_fairness prints them; the chi-square figures of a run change
    from run to run and are not compared."""
    suite = doc.BUILD / "tst_fairness"
    if doc.windows_build() or not suite.is_file():
        print(f"skip the fairness tables: no {suite.name} of Linux in the build checked")
        return
    printed = subprocess.run([str(suite)], capture_output=True, text=True,
                             env={"QT_QPA_PLATFORM": "offscreen", "PATH": "/usr/bin:/bin"}).stdout
    checks = []
    for m in re.finditer(r"(\d+) draws: chi-square [0-9.]+ with (\d+) degrees of freedom \(limit ([0-9.]+)\)",
                         printed):
        if m.groups() not in checks:
            checks.append(m.groups())
    if len(checks) != 3:
        doc.fail(f"{suite.name} printed {len(checks)} kinds of check, where doclists.py reads three")
        return
    for path in paths:
        rows = [[c.strip() for c in line.strip().strip("|").split("|")]
                for line in doc.marked(path, "fairness") if line.startswith("|")]
        rows = [r for r in rows[2:] if len(r) >= 5]
        stated = [(r[1].replace(",", ""), r[3], r[4]) for r in rows]
        if stated != checks:
            doc.fail(f"{path}: the fairness table gives (draws, degrees of freedom, limit) {stated}; "
                     f"{suite.name} prints {checks}")
        else:
            print(f"ok   {path}: the fairness table's draws, degrees of freedom and limits")


def check_copies(doc, messages, languages, files):
    zip_readme_messages(doc, messages)
    package_versions(doc, [*doc.DOCS, doc.MAN, doc.ZIP_README], files)
    users = ["README.md", "README.zh-CN.md", doc.ZIP_README, *[p for p in doc.DOCS if p.startswith("doc/")]]
    same_everywhere(doc, "the Wine of each Debian release", WINE_OF_DEBIAN, "wine", users)
    same_everywhere(doc, "the oldest Windows 10", OLDEST_WINDOWS, "version", users)
    languages_counted(doc, languages)
    release_date(doc)
    fairness_tables(doc, ["README.md", "README.zh-CN.md"])
    benchmark_goals(doc, "doc/performance.md")


def benchmark_goals(doc, path):
    """The table of goals in PATH holds the goals of bench/goals, each with its limit."""
    goals = {}
    for line in doc.read("bench/goals").splitlines():
        if line.strip() and not line.startswith("#"):
            key, limit = line.split("\t")
            goals[key] = limit
    listed = {}
    for line in doc.marked(path, "goals"):
        cells = [c.strip().strip("`") for c in line.strip().strip("|").split("|")]
        if len(cells) >= 2 and cells[0] not in ("goal", "---"):
            listed[cells[0]] = cells[1]
    if listed != goals:
        differ = sorted(k for k in goals.keys() | listed.keys() if goals.get(k) != listed.get(k))
        doc.fail(f"{path}: the table of goals differs from bench/goals in "
                 + ", ".join(f"{k} ({listed.get(k, 'missing')} there, {goals.get(k, 'missing')} in bench/goals)"
                             for k in differ))
    else:
        print(f"ok   {path}: the {len(goals)} goals of bench/goals, each with its limit")
