#!/usr/bin/env python3
"""Gives every source file of a git tree the line `SPDX-License-Identifier: MIT` as its first comment line,
in the file's own comment form (after a `#!` line, which must stay first).

Usage: spdx-headers.py [--check] [TREE]   (TREE defaults to this repository)
With --check nothing is written: the files that lack the line are listed and the exit status is 1.
"""
import pathlib
import subprocess
import sys

IDENTIFIER = "SPDX-License-Identifier: MIT"
# The line's comment form by file suffix, and by whole name for the files that have no suffix of their own.
# C files and headers keep the block form, which every C standard a host may compile with accepts.
FORM_BY_SUFFIX = {".c": "/* {} */", ".h": "/* {} */", ".cpp": "// {}", ".hpp": "// {}", ".cmake": "# {}",
                  ".sh": "# {}", ".py": "# {}"}
FORM_BY_NAME = {"CMakeLists.txt": "# {}"}
# Trees that are test data, whose line numbers their tests hold: the include check's violating fixture.
TEST_DATA_FOLDERS = ("tests/layers/fixture/",)
# A licence line further down than this is not the header's.
HEADER_LINES = 3


def comment_form(path):
    return FORM_BY_NAME.get(path.name) or FORM_BY_SUFFIX.get(path.suffix)


def sources(tree):
    listed = subprocess.run(["git", "-C", str(tree), "ls-files", "-z"], check=True, capture_output=True).stdout
    for name in listed.decode().split("\0"):
        path = tree / name
        if name and comment_form(path) and path.is_file() and not name.startswith(TEST_DATA_FOLDERS):
            yield path


def has_identifier(text):
    return any(IDENTIFIER in line for line in text.splitlines()[:HEADER_LINES])


def with_identifier(text, form):
    line = form.format(IDENTIFIER) + "\n"
    if text.startswith("#!"):
        shebang, _, rest = text.partition("\n")
        return f"{shebang}\n{line}{rest}"
    return line + text


def main(arguments):
    check = "--check" in arguments
    trees = [a for a in arguments if a != "--check"]
    tree = pathlib.Path(trees[0] if trees else pathlib.Path(__file__).resolve().parent.parent)
    lacking = []
    for path in sources(tree):
        text = path.read_text(encoding="utf-8")
        if has_identifier(text):
            continue
        lacking.append(path.relative_to(tree))
        if not check:
            path.write_text(with_identifier(text, comment_form(path)), encoding="utf-8")
    if check and lacking:
        print(f"{len(lacking)} source files lack \"{IDENTIFIER}\" (scripts/spdx-headers.py adds it):")
        print("\n".join(str(path) for path in lacking))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
