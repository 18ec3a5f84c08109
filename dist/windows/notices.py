#!/usr/bin/env python3
"""Writes the Windows zip's NOTICE.txt and its licenses/ folder: what namedraw.exe is made of and
the full licence texts of each part, taken from the sources that were built. The third-party code
in Qt is listed from the attribution files of Qt's source (qt_attribution.json), keeping those
whose files the compiler read while building Qt's libraries (the list script/windows keeps beside
Qt). The source versions are those of what was built: Qt's from its source's debian/changelog, ICU's
from the name script/windows gives its prefix (icu-VERSION-COMPILER-KEY), the compiler's and the
MinGW-w64 runtime's from the build root's installed packages.

notices.py OUT QT-SOURCE COMPILED-FILES ICU-LICENSE NAMEDRAW-VERSION COMMIT
"""
import codecs
import json
import os
import re
import shutil
import subprocess
import sys

out, qt_source, compiled_list, icu_license, version, commit = sys.argv[1:7]
with open(compiled_list, encoding="utf-8") as f:
    compiled = set(line.strip() for line in f if line.strip())
licenses = os.path.join(out, "licenses")
shutil.rmtree(licenses, ignore_errors=True)
os.makedirs(licenses)


def installed(binary, fields="${source:Package} ${source:Version}"):
    return subprocess.run(["dpkg-query", "-W", "-f=" + fields, binary],
                          check=True, capture_output=True, text=True).stdout


def changelog(field):
    return subprocess.run(["dpkg-parsechangelog", "-l", os.path.join(qt_source, "debian/changelog"),
                           "-S", field], check=True, capture_output=True, text=True).stdout.strip()


def icu_source_version():
    """ICU's Debian source version, from its prefix's name: icu-VERSION-COMPILER-KEY, COMPILER the
    installed version of the compiler that built it, KEY twelve hexadecimal digits."""
    name = os.path.basename(os.path.dirname(os.path.abspath(icu_license)))
    compiler = installed("g++-mingw-w64-x86-64-posix", "${Version}")
    m = re.fullmatch(r"icu-(.+)-" + re.escape(compiler) + r"-[0-9a-f]{12}", name)
    if not m:
        sys.exit(f"notices.py: the ICU prefix {name} is not icu-VERSION-{compiler}-KEY")
    return "icu " + m.group(1)


def copy(path, name):
    shutil.copyfile(path, os.path.join(licenses, name))
    return "licenses/" + name


def qt_licence(licence):
    """A generic licence text from Qt's LICENSES folder, which must hold it."""
    path = os.path.join(qt_source, "LICENSES", licence + ".txt")
    if not os.path.exists(path):
        sys.exit(f"notices.py: {path} is missing")
    return copy(path, licence + ".txt")


def spdx_texts(expression):
    """The generic texts of the licences an SPDX expression names, from Qt's LICENSES folder."""
    names = []
    for licence in re.findall(r"[A-Za-z0-9.+-]+", expression):
        path = os.path.join(qt_source, "LICENSES", licence + ".txt")
        if licence not in ("AND", "OR", "WITH") and os.path.exists(path):
            names.append(copy(path, licence + ".txt"))
    return names


def entries():
    """Every attribution of Qt's source whose code went into the libraries, with its folder."""
    testlib = os.path.join(qt_source, "src", "testlib")
    for folder, _, files in sorted(os.walk(os.path.join(qt_source, "src"))):
        # Qt Test serves the tests only; namedraw.exe does not link it.
        if "qt_attribution.json" not in files or folder.startswith(testlib):
            continue
        with open(os.path.join(folder, "qt_attribution.json"), encoding="utf-8") as f:
            data = json.loads(f.read(), strict=False)
        relative = os.path.relpath(folder, qt_source)
        for entry in data if isinstance(data, list) else [data]:
            named = entry.get("Files")
            if named:
                named = named.split() if isinstance(named, str) else named
                paths = {os.path.normpath(os.path.join(relative, n)) for n in named}
                used = bool(paths & compiled)
            else:
                used = any(p.startswith(relative + "/") for p in compiled)
            if used:
                yield folder, entry


def as_list(value):
    return [value] if isinstance(value, str) else list(value or [])


qt_version = changelog("Source") + " " + changelog("Version")
icu_version = icu_source_version()
gcc_version = installed("gcc-mingw-w64-x86-64-posix-runtime")
mingw_version = installed("mingw-w64-x86-64-dev")
doc = "/usr/share/doc"

parts = [
    ("namedraw " + version, "MIT", ["LICENSE.txt"], []),
    ("Qt " + qt_version.split()[1].split("+")[0] + " (Core, Gui, Widgets; the Windows platform and "
     "style plugins)", "LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only",
     spdx_texts("LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only"), []),
    ("ICU " + icu_version.split()[1].split("-")[0] + " (common library, code page converters)",
     "Unicode-3.0 and others (see the text)", [copy(icu_license, "ICU.txt")], []),
    # Debian's copyright file holds the exception, and for the GPL names a file of Debian's own.
    ("GCC runtime (libgcc, libstdc++)", "GPL-3.0-or-later WITH GCC-exception-3.1",
     [copy(f"{doc}/gcc-mingw-w64-x86-64-posix-runtime/copyright", "gcc-runtime.txt"),
      qt_licence("GPL-3.0-only")],
     ["gcc-runtime.txt is Debian's copyright file of the runtime, with the GCC Runtime Library",
      "Exception; the GNU GPL version 3 that it names (/usr/share/common-licenses/GPL-3 on",
      "Debian) is licenses/GPL-3.0-only.txt."]),
    # Debian's copyright file names the GNU licences of some parts by files of Debian's own: the
    # GPL's versions 2 and 3 are Qt's texts of them; the LGPL's versions 2 and 2.1 are not here.
    ("MinGW-w64 runtime and winpthreads", "ZPL-2.1, MIT and others (see the text)",
     [copy(f"{doc}/mingw-w64-common/copyright", "mingw-w64.txt"), qt_licence("GPL-2.0-only"),
      qt_licence("GPL-3.0-only")],
     ["mingw-w64.txt is Debian's copyright file of MinGW-w64. Of the GNU licences that it names",
      "by Debian's files, the GPL version 2 (/usr/share/common-licenses/GPL-2) is",
      "licenses/GPL-2.0-only.txt and the GPL version 3 (/usr/share/common-licenses/GPL-3) is",
      "licenses/GPL-3.0-only.txt; the texts of the LGPL versions 2 and 2.1 that it names",
      "(/usr/share/common-licenses/LGPL-2 and LGPL-2.1) are not in this zip."]),
]

lines = [
    f"namedraw {version} for 64-bit Windows: what namedraw.exe is made of, and its source",
    "",
    "namedraw.exe is one program file. Linked into it are:",
    "",
]
for name, licence, texts, notes in parts:
    lines += [f"  {name}", f"    licence: {licence}", f"    text: {', '.join(texts)}"]
    lines += [f"    {note}" for note in notes] + [""]

lines += ["Third-party code that Qt compiles into its libraries, as Qt's attribution files name it:",
          ""]
for folder, entry in entries():
    texts = spdx_texts(entry["LicenseId"])
    for own in as_list(entry.get("LicenseFile")) + as_list(entry.get("LicenseFiles")):
        path = os.path.normpath(os.path.join(folder, own))
        if os.path.exists(path):
            name = os.path.basename(path)
            name = name if name.lower().endswith(".txt") else name + ".txt"
            texts.append(copy(path, f"qt-{entry['Id']}-{name}"))
    lines.append(f"  {entry['Name']}" + (f" {entry['Version']}" if entry.get("Version") else ""))
    if entry.get("Homepage"):
        lines.append(f"    {entry['Homepage']}")
    lines += [f"    {c}" for c in as_list(entry.get("Copyright"))]
    lines += [f"    licence: {entry['LicenseId']}", f"    text: {', '.join(sorted(set(texts)))}",
              ""]

lines += [
    "Source",
    "",
    "  namedraw.exe was built in a Debian 13 root from namedraw's source at commit",
    f"  {commit} and from these Debian 13 source packages, with Debian's patches:",
    "",
    *(f"    {v}" for v in (qt_version, icu_version, gcc_version, mingw_version)),
    "",
    "  While Debian 13 offers these versions, `apt-get source NAME=VERSION` fetches each of them",
    "  on a Debian system with deb-src lines in its apt sources. Debian's archive of every version",
    "  it has published keeps them after that: https://snapshot.debian.org/package/NAME/VERSION/",
    "  lists the files of each.",
    "",
    "  namedraw's source has no public address yet: ask whoever gave you this program for",
    "  namedraw's source at the commit above.",
    "",
    "  To rebuild namedraw.exe, run script/windows in a checkout of namedraw at that commit, on",
    "  Debian 12. It installs what it needs with apt, makes the Debian 13 root with mmdebstrap,",
    "  and builds Qt and ICU there as dist/windows/qt-options and dist/windows/icu-options say,",
    "  then links namedraw.exe against them. It builds them from the source versions that Debian",
    "  13 offers on the day it runs, fetched with `apt-get source` from the Debian mirrors the",
    "  machine's apt uses, and removes the sources and builds of other versions from its cache. So",
    "  it rebuilds namedraw.exe from the versions above only while Debian 13 offers them; after",
    "  that it builds from the newer ones. The compiler, the MinGW-w64 runtime and Qt's moc, rcc",
    "  and uic are those installed in the root, which it makes from what Debian 13 offers the day",
    "  it makes it: where the root's Qt is of another version than the Qt source, script/windows",
    "  only says so. To build from the versions above once Debian 13 offers newer ones, fetch",
    "  them from snapshot.debian.org and build them by hand as script/windows does: it does not",
    "  fetch from there.",
    "",
    "  To link namedraw.exe against a changed Qt, change the Qt source that script/windows",
    "  unpacked in its cache (namedraw/src/qt6-base-VERSION/ in ${XDG_CACHE_HOME:-~/.cache}),",
    "  remove the Qt it built there (namedraw/qt-*), and run it again while Debian 13 still offers",
    "  that version: for another version it fetches that one's source and removes the changed one.",
]
with open(os.path.join(out, "NOTICE.txt"), "w", encoding="utf-8", newline="\r\n") as f:
    f.write("\n".join(lines) + "\n")


def signed(path):
    """A text that holds more than ASCII (a name such as Röttsches, a ©) begins with UTF-8's
    signature, as the readme does: an editor that takes a text without one for the system's "ANSI"
    code page would show those letters garbled. ASCII reads the same either way, and stays as
    it is."""
    with open(path, "rb") as f:
        data = f.read()
    if data.isascii() or data.startswith(codecs.BOM_UTF8):
        return
    data.decode("utf-8")  # a text in another encoding fails the build here
    with open(path, "wb") as f:
        f.write(codecs.BOM_UTF8 + data)


signed(os.path.join(out, "NOTICE.txt"))
for name in sorted(os.listdir(licenses)):
    signed(os.path.join(licenses, name))
