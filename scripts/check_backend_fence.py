#!/usr/bin/env python3
"""Only the backend includes SDL, SQLite or Box2D.

    scripts/check_backend_fence.py [BUILD_DIR]     (default build/, configured and built)

Every runtime, game and app file outside runtime/backend/ and runtime/web/
(the browser's backend) must build without those libraries. Two checks, each
of which fails the run:

1. The build's own compile commands (BUILD_DIR/compile_commands.json) give
   none of those files an include path of SDL2, SQLite or Box2D.
2. Each such source, with the flags the build compiles it with, and each such
   header, with the runtime's flags, is run through the preprocessor with a
   folder in front that holds a header for every name those libraries install
   (<SDL2/SDL.h>, <SDL.h>, <sqlite3.h>, <box2d/box2d.h>, ...), each of which
   stops the compiler. The libraries' headers sit in the system's own include
   folder, so leaving their paths out is not enough: this finds an include
   that would still work there.
"""
import concurrent.futures
import json
import os
import pathlib
import shlex
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
FENCED = ["runtime", "app", "game", "prefs", "score", "board", "pieces", "input", "tutorial", "screens",
          "audio", "services", "shop", "tools"]
BACKEND = ["runtime/backend/", "runtime/web/", "app/web/"]   # app/web is the browser's own entry
LIBRARY_DIRS = {"SDL2": "/usr/include/SDL2", "box2d": "/usr/include/box2d"}
LIBRARY_FILES = ["sqlite3.h", "sqlite3ext.h"]
PATH_WORDS = ["SDL2", "sqlite", "box2d"]


def fenced(rel):
    return rel.split("/")[0] in FENCED and not any(rel.startswith(b) for b in BACKEND)


def make_fence(folder):
    names = {}
    for lib, directory in LIBRARY_DIRS.items():
        for header in pathlib.Path(directory).glob("*.h"):
            names[f"{lib}/{header.name}"] = lib
            names[header.name] = lib
    for header in LIBRARY_FILES:
        names[header] = "SQLite"
    for name, lib in names.items():
        target = folder / name
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(f'#error "{lib} is the backend\'s: only runtime/backend/ includes <{name}>"\n')


def preprocess_command(args, fence, source):
    out = [args[0], f"-I{fence}"]
    skip = False
    for a in args[1:]:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        # Only the fence's errors count here: a warning made an error is the build's business.
        if a in ("-c", "-MD", "-MMD", "-Werror") or a == source:
            continue
        out.append(a)
    return out + ["-E", "-o", os.devnull, source]


def run(cmd, stdin=None):
    result = subprocess.run(cmd, input=stdin, capture_output=True, text=True, cwd=ROOT)
    return result.returncode, result.stderr


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build").resolve()
    entries = json.loads((build / "compile_commands.json").read_text())
    problems = []
    jobs = []
    runtime_flags = None
    with tempfile.TemporaryDirectory() as tmp:
        fence = pathlib.Path(tmp)
        make_fence(fence)
        for e in entries:
            source = pathlib.Path(e["file"]).resolve()
            try:
                rel = source.relative_to(ROOT).as_posix()
            except ValueError:
                continue
            if not fenced(rel):
                continue
            args = e["arguments"] if "arguments" in e else shlex.split(e["command"])
            for a in args:
                if a.startswith(("-I", "-isystem")) and any(w in a for w in PATH_WORDS):
                    problems.append(f"{rel}: compiled with the include path {a}")
            if rel.startswith("runtime/") and runtime_flags is None:
                runtime_flags = preprocess_command(args, fence, str(source))[:-1]
            jobs.append((rel, preprocess_command(args, fence, str(source)), None))
        if runtime_flags is None:
            sys.exit("check_backend_fence: no runtime sources in " + str(build / "compile_commands.json"))
        for header in sorted(ROOT.glob("**/*.h")):
            rel = header.relative_to(ROOT).as_posix()
            if fenced(rel):
                # Through a file that includes it, as every header is used.
                jobs.append((rel, runtime_flags + ["-x", "c++", "-"], f'#include "{header}"\n'))
        with concurrent.futures.ThreadPoolExecutor(max_workers=8) as pool:
            for (rel, _, _), (code, err) in zip(jobs, pool.map(lambda j: run(j[1], j[2]), jobs)):
                if code != 0:
                    problems.append(f"{rel}:\n{err.strip()}")
    for p in problems:
        print(p)
    if problems:
        sys.exit(f"check_backend_fence: {len(problems)} file(s) outside runtime/backend/ reach SDL, SQLite or Box2D")
    print(f"check_backend_fence: {len(jobs)} runtime, game and app files build without SDL, SQLite and Box2D")


if __name__ == "__main__":
    main()
