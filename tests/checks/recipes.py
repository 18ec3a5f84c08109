#!/usr/bin/env python3
"""The documents' recipes, run as printed: tests/checks/recipes-check runs this.

recipes.py [--list] [--only FILE:LINE] [--release]
    Runs every command block that a document marks as a recipe, as printed, and fails on a
    command block that has no mark. --list prints the blocks and how each runs; --only runs the
    one at FILE:LINE. The blocks marked `bench` take a release's time: they run only with
    --release, and then alone. Those marked `windows` need the Windows build, which the gate
    makes before it runs the recipes. The logs go to build-recipes/, made afresh each run.

A recipe is marked by a line `<!-- recipe: HOW -->` before its ```sh block (documents.py finds
them); HOW is a comma-separated list of:
    run            run it in the checkout (the default)
    in DIR         run it in DIR of the checkout
    throwaway      run it as root in a throwaway copy of this machine's root folder: a
                   copy-on-write overlay in a mount namespace of its own, dropped afterwards, so
                   that what it installs changes nothing on the machine
    clone          run it in a fresh clone of the last commit, removed afterwards
    window         it starts the window: passes once build-release/namedraw runs, started by it,
                   and is still running 3 s later (on Qt's offscreen platform)
    windows        it needs the Windows build (script/windows), which .ci/run makes before it runs
                   the recipes
    bench          it runs the benchmarks: each `script/bench` of the block is given --small, which
                   runs them on a small size, only to see that each gives its figures; run only
                   with --release
    step FILE      FILE runs each of its commands as printed (script/test and CI run them): checks
                   that every command stands in FILE, outside its comments, as a command of its
                   own, or as the command that `bounded SECONDS WHAT`, or script/lib.bash's
                   `step SECONDS WHAT` and `beside SECONDS WHAT`, runs
    check LABEL    each of its commands is the command of a check that CTest lists under LABEL
                   in the dev build (tests/checks.cmake), run in the checkout: the tier of LABEL
                   runs it as printed
"""
import fcntl
import os
import re
import signal
import subprocess
import sys
import shlex
import shutil
import time
from pathlib import Path

from ctestlist import listed
from documents import ROOT, fail, failures, finish, read, recipes


def commands_of(recipe):
    """The commands of a block, without comments and joined across continued lines."""
    return shell_commands(recipe.commands)


def shell_commands(lines):
    """The commands of shell lines, without comments and joined across continued lines."""
    commands, current = [], ""
    for line in lines:
        # A continued line joins the one before it with one space, as the shell reads it.
        current += line.strip() if current else line.rstrip()
        if current.endswith("\\"):
            current = current[:-1].rstrip() + " "
            continue
        command = strip_comment(current).strip()
        if command:
            commands.append(command)
        current = ""
    return commands


def strip_comment(line):
    """A shell line without its comment: from a `#` that begins a word outside quotes. Each line
    is read on its own, as if no quote were open at its start."""
    quote, escaped = None, False
    for i, c in enumerate(line):
        if escaped:
            escaped = False
        elif c == "\\" and quote != "'":
            escaped = True
        elif quote:
            quote = None if c == quote else quote
        elif c in "'\"":
            quote = c
        elif c == "#" and (i == 0 or line[i - 1].isspace()):
            return line[:i]
    return line


def run_logged(recipe, argv, log, **options):
    with open(log, "w", encoding="utf-8") as out:
        result = subprocess.run(argv, stdout=out, stderr=subprocess.STDOUT, **options)
    if result.returncode != 0:
        tail = Path(log).read_text(encoding="utf-8", errors="replace").splitlines()[-30:]
        print("\n".join("     | " + line for line in tail))
        fail(f"{recipe} ended with status {result.returncode} (whole output: "
             f"{os.path.relpath(log, ROOT)})")
        return False
    return True


def block_script(recipe):
    lines = recipe.commands
    if "bench" in recipe.how:
        lines = [re.sub(r"(^|[;&|(]\s*)script/bench\b", r"\g<1>script/bench --small", line)
                 for line in lines]
    return "set -eo pipefail\n" + "\n".join(lines) + "\n"


def run_step(recipe):
    file = recipe.how["step"]
    # The file's commands, a line each: its comments, which may name a command they do not run,
    # are left out.
    text = "\n".join(shell_commands(read(file).splitlines()))
    missing = []
    for command in commands_of(recipe):
        # The command as one of its own: at a line's start (indented or not) or after `$(`, `&&`,
        # `;`, `|`, and ending the line or followed by `)`, `;`, `&`, `|` or `>`.
        # `bounded SECONDS WHAT CMD...` (script/lib.bash) runs CMD as it stands, with a time limit;
        # so do `step SECONDS WHAT CMD...` of .ci/run, which also says how long CMD took, and its
        # `beside SECONDS WHAT CMD...`, which runs that step beside the next ones.
        pattern = (r"(?:^[ \t]*|[;&|(]\s*|\$\(\s*)(?:(?:bounded|step|beside) \d+ \"[^\"]*\" )?" +
                   re.escape(command) + r"\s*(?:$|[);&|>])")
        if not re.search(pattern, text, re.M):
            missing.append(command)
    if missing:
        fail(f"{recipe}: {file} does not run, as printed: {'; '.join(missing)}")
        return False
    print(f"ok   {recipe}: {file} runs each of its commands as printed")
    return True


def checks_labelled(label):
    """The commands of the checks CTest lists under LABEL in the dev build, as a document prints
    them: a program of the checkout by its path in it, one on PATH by its name."""
    commands = {}
    for check in listed(ROOT / "build", label):
        if check.environment or Path(check.folder) != ROOT:
            continue
        program, *arguments = check.command
        if program.startswith(f"{ROOT}/"):
            program = program[len(f"{ROOT}/"):]
        elif shutil.which(Path(program).name) == program:
            program = Path(program).name
        commands[shlex.join([program, *arguments])] = check.name
    return commands


def run_check(recipe):
    label = recipe.how["check"]
    if not (ROOT / "build" / "CTestTestfile.cmake").exists():
        fail(f"{recipe}: no dev build in build/ to list the checks of (cmake --preset dev)")
        return False
    commands = checks_labelled(label)
    missing = [command for command in commands_of(recipe) if command not in commands]
    if missing:
        fail(f"{recipe}: no check labelled {label} runs, as printed: {'; '.join(missing)}")
        return False
    names = ", ".join(commands[command] for command in commands_of(recipe))
    print(f"ok   {recipe}: the checks labelled {label} run each of its commands as printed ({names})")
    return True


def run_window(recipe, log):
    program = ROOT / "build-release" / "namedraw"
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with open(log, "w", encoding="utf-8") as out:
        shell = subprocess.Popen(["bash", "-c", block_script(recipe)], cwd=ROOT, env=env,
                                 stdout=out, stderr=subprocess.STDOUT, start_new_session=True)
    started = None
    try:
        deadline = time.time() + 3600
        while time.time() < deadline and shell.poll() is None:
            for pid in filter(str.isdigit, os.listdir("/proc")):
                # A process of the block's group (it may end meanwhile).
                try:
                    if (os.getpgid(int(pid)) == shell.pid and
                            Path(f"/proc/{pid}/exe").resolve() == program):
                        started = (pid, os.readlink(f"/proc/{pid}/cwd"))
                except OSError:
                    pass
            if started:
                break
            time.sleep(0.5)
        if started:
            time.sleep(3)
    finally:
        still = shell.poll() is None
        try:
            os.killpg(shell.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        shell.wait()
    if not started or not still:
        tail = Path(log).read_text(encoding="utf-8", errors="replace").splitlines()[-30:]
        print("\n".join("     | " + line for line in tail))
        fail(f"{recipe}: {program.relative_to(ROOT)} was not started, or did not keep running")
        return False
    print(f"ok   {recipe}: started {program.relative_to(ROOT)} in "
          f"{os.path.relpath(started[1], ROOT)}/ and it kept running")
    return True


# Run as root in a mount namespace of its own: the machine's root folder under a copy-on-write
# overlay whose changes stay in memory, with the system's own file systems, and a `sudo` that only
# runs its command where the machine has none (root needs none).
THROWAWAY = r"""
set -euo pipefail
scratch=$1 folder=$2 script=$3 checkout=$4
mount --make-rprivate /
mount -t tmpfs tmpfs "$scratch"
mkdir "$scratch/upper" "$scratch/work" "$scratch/root"
mount -t overlay overlay -o "lowerdir=/,upperdir=$scratch/upper,workdir=$scratch/work" "$scratch/root"
mount --rbind /dev "$scratch/root/dev"
mount -t proc proc "$scratch/root/proc"
mount --rbind /sys "$scratch/root/sys"
mount -t tmpfs tmpfs "$scratch/root/tmp"
# The checkout as it is, wherever it stands (under /tmp, or on a file system of its own).
mkdir -p "$scratch/root$checkout"
mount --rbind "$checkout" "$scratch/root$checkout"
if ! chroot "$scratch/root" sh -c 'command -v sudo' >/dev/null; then
    printf '#!/bin/sh\nexec "$@"\n' > "$scratch/root/usr/local/bin/sudo"
    chmod 755 "$scratch/root/usr/local/bin/sudo"
fi
exec chroot "$scratch/root" bash -c 'cd "$1" && exec bash -c "$2"' -- "$folder" "$script"
"""


def run_recipe(recipe, scratch):
    log = scratch / (recipe.path.replace("/", "_") + f"-{recipe.line}.log")
    folder = ROOT / recipe.how.get("in", ".")
    if "bench" in recipe.how and "script/bench --small" not in block_script(recipe):
        fail(f"{recipe}: marked bench, but no command of it is script/bench")
        return False
    if "step" in recipe.how:
        return run_step(recipe)
    if "check" in recipe.how:
        return run_check(recipe)
    if "window" in recipe.how:
        return run_window(recipe, log)
    if "throwaway" in recipe.how:
        if not folder.is_dir():
            fail(f"{recipe}: no folder {recipe.how['in']} to run it in")
            return False
        # The overlay of the root folder needs the real root: another user's runs through sudo.
        as_root = [] if os.getuid() == 0 else ["sudo"]
        place = scratch / f"throwaway-{recipe.line}"
        place.mkdir()
        ok = run_logged(recipe, [*as_root, "unshare", "--mount", "--fork", "--", "bash", "-c",
                                 THROWAWAY, "-", str(place), str(folder), block_script(recipe),
                                 str(ROOT)],
                        log)
        place.rmdir()
        if ok:
            print(f"ok   {recipe}: ran as root in a throwaway copy of the machine, "
                  f"in {recipe.how.get('in', '.')}/")
        return ok
    if "clone" in recipe.how:
        clone = scratch / f"clone-{recipe.line}"
        subprocess.run(["git", "clone", "-q", str(ROOT), str(clone)], check=True)
        ok = run_logged(recipe, ["bash", "-c", block_script(recipe)], log, cwd=clone)
        subprocess.run(["rm", "-rf", str(clone)], check=True)
        if ok:
            print(f"ok   {recipe}: ran in a fresh clone of the last commit")
        return ok
    ok = run_logged(recipe, ["bash", "-c", block_script(recipe)], log, cwd=folder)
    # A comment `# prints TEXT` says what the command prints last: a path, a file's name.
    printed = Path(log).read_text(encoding="utf-8", errors="replace").splitlines()
    for line in recipe.commands:
        said = re.search(r"#\s*prints\s+(\S+)", line)
        if ok and said and not any(p.rstrip().endswith(said.group(1)) for p in printed):
            fail(f"{recipe}: printed no line that ends in {said.group(1)}")
            ok = False
    if ok:
        print(f"ok   {recipe}: ran in {recipe.how.get('in', '.')}/")
    return ok


def check_recipes(arguments):
    found = recipes()
    if "--list" in arguments:
        for recipe in found:
            how = ", ".join(f"{k} {v}".strip() for k, v in recipe.how.items())
            print(f"{recipe} [{how}]: {'; '.join(commands_of(recipe))}")
        return not failures
    only = arguments[arguments.index("--only") + 1] if "--only" in arguments else None
    release = "--release" in arguments
    # One run at a time in a checkout: the logs stay in a build folder of it, made afresh each run.
    lock = os.open(ROOT, os.O_RDONLY)
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        print("recipes: waiting for another run in this checkout")
        fcntl.flock(lock, fcntl.LOCK_EX)
    scratch = ROOT / "build-recipes"
    subprocess.run(["rm", "-rf", str(scratch)], check=True)
    scratch.mkdir()
    # A desktop session has a runtime folder; without one, Qt makes /tmp/runtime-USER.
    if "XDG_RUNTIME_DIR" not in os.environ:
        (scratch / "runtime").mkdir(mode=0o700)
        os.environ["XDG_RUNTIME_DIR"] = str(scratch / "runtime")
    for recipe in found:
        if only:
            if str(recipe) != only:
                continue
        elif ("bench" in recipe.how) != release:
            continue
        started = time.time()
        run_recipe(recipe, scratch)
        print(f"     ({time.time() - started:.0f} s)")
    return not failures


def main():
    finish(check_recipes(sys.argv[1:]))


if __name__ == "__main__":
    main()
