#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Holds every #include of the sources against the project's layers.

Usage: check_includes.py ROOT
(prints each violation as FILE:LINE: reason; exit status 1 when there is any)

The layers, lowest first: each folder may include its own headers, the public headers (qv_config_avc/...)
and the folders below it, never one above. A name without a folder must be a file beside the including one.

No include circle either: no header reaches itself through the headers it includes, and a source file
defines members only of the classes its own header declares ("X.cpp", or an OS variant "XPosix.cpp", for
"X.h"). A class whose members are spread over other files makes its header and each of
those files need one another: the file includes the header, and the header's class is whole only with it.
"""
import argparse
import re
import sys
from pathlib import Path

# Folder -> the project folders it may include besides its own and the public headers.
LAYERS = {
    "src/platform": [],
    "src/settings": ["platform"],
    "src/companions": ["platform", "settings"],
    "src/res_avc": [],
    "src/state": ["platform", "settings", "companions"],
    "src/pages": ["platform", "settings", "companions", "state", "res_avc"],
    "src/dialog": ["platform", "settings", "companions", "state", "res_avc", "pages"],
    "src/host": ["platform", "settings", "companions", "state", "res_avc", "pages", "dialog"],
    "src/api": ["platform", "settings", "companions", "state", "res_avc", "pages", "dialog", "host"],
    # The companion libraries are written against the public headers; the OS layer is the one the whole
    # project shares.
    # The encoder library shares the record's facts with the module (the file's decimals, the timing
    # for a frame rate), so that both write them alike.
    "libraries/encoder": ["platform", "settings"],
    "libraries/localize": ["platform"],
    "libraries/importer": ["platform", "ffmpeglog"],
    "libraries/media": ["platform", "ffmpeglog"],
    # What the libraries that use FFmpeg share of it: its log kept from the terminal.
    "libraries/ffmpeglog": [],
    # The H.264 header reader is plain C++: it includes nothing of the project's.
    "libraries/h264reader": [],
    # A host of its own sees the public headers only.
    "tests/consumer": [],
}
# Programs of the project may use any folder under src/ (but, like everything else, no OS header).
PROGRAMS = ["tools"]
QT_FREE = {"src/platform", "src/settings", "src/companions", "src/api", "libraries/encoder",
           "libraries/localize", "libraries/importer", "libraries/media", "libraries/h264reader",
           "libraries/ffmpeglog", "tests/consumer"}
PUBLIC = "qv_config_avc"
# Libraries whose headers the programs include by folder ("media/qv_avcmedia.h", "h264reader/...").
CONTRACT_FOLDERS = {"media", "h264reader"}
SRC_FOLDERS = {"platform", "settings", "companions", "res_avc", "state", "pages", "dialog", "host", "api"}
# Folders under libraries/ that other libraries include by folder, as the table allows.
SHARED_LIBRARY_FOLDERS = {"ffmpeglog"}
# Headers through which code talks to the operating system: only the OS layer includes them.
OS_HEADER = re.compile(r"^(dlfcn|unistd|windows|fcntl|io|direct|shlobj|libloaderapi)\.h$|^sys/")
QT_HEADER = re.compile(r"^(Q[A-Za-z]+|Qt[A-Za-z]*/.*|q[a-z]+\.h)$")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
# A class defined (not only declared) in a header, by its name: the last word before its base list or body.
CLASS = re.compile(r"^\s*(?:class|struct)\s+([\w\s]*?\w)\s*(?:final\s*)?(?::(?!:).*)?\{?\s*$")
# A member defined at the top level of a source file: "... Class::member(" at the start of a line.
MEMBER_DEFINITION = re.compile(r"^[A-Za-z_][^;]*?\b([A-Za-z_]\w*)::(~?\w+)\s*\(")
# Operating system variants of one unit ("DynamicLibraryPosix.cpp" for "DynamicLibrary.h") are that unit.
PLATFORM_VARIANT = re.compile(r"(Posix|Windows)$")


def folder_of(relative):
    parts = relative.parts
    for depth in (2, 1):
        key = "/".join(parts[:depth])
        if key in LAYERS or key in PROGRAMS:
            return key
    return None


def violations(root, path):
    relative = path.relative_to(root)
    folder = folder_of(relative)
    if folder is None:
        return
    own = folder.split("/")[-1]
    allowed = None if folder in PROGRAMS else set(LAYERS[folder]) | {own}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        bracket, name = match.groups()
        where = f"{relative}:{number}"
        if bracket == "<":
            if folder in QT_FREE and QT_HEADER.match(name):
                yield f"{where}: {folder} is Qt-free but includes <{name}>"
            if folder != "src/platform" and OS_HEADER.match(name):
                yield f"{where}: <{name}> talks to the operating system, which only src/platform does"
            continue
        if name.endswith(".moc") or name.startswith("ui_"):
            continue
        top = name.split("/")[0]
        if "/" not in name:
            if not (path.parent / name).exists():
                yield f'{where}: "{name}" is not beside the file; name its folder'
        elif top == PUBLIC:
            continue
        elif top in CONTRACT_FOLDERS and folder in PROGRAMS:
            if not (root / "libraries" / name).exists():
                yield f'{where}: "{name}" is no header of libraries/{top}'
        elif top in SRC_FOLDERS or top in SHARED_LIBRARY_FOLDERS:
            if allowed is not None and top not in allowed:
                yield f'{where}: {folder} may not include "{name}" (a layer above it or beside it)'
        elif not (path.parent / name).exists():
            yield f'{where}: "{name}" is in no folder the layers know'


def unit_of(path):
    """The unit a file belongs to: its path without the suffix and without an OS variant's ending."""
    return path.with_name(PLATFORM_VARIANT.sub("", path.stem))


def project_headers(root, path):
    """The project's headers a file includes, as paths, with the line of each include."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match or match.group(1) != '"':
            continue
        name = match.group(2)
        for candidate in (path.parent / name, root / "src" / name, root / "libraries" / name):
            if candidate.is_file():
                yield number, candidate.resolve()
                break


def classes_defined(header):
    names = set()
    for line in header.read_text(encoding="utf-8").splitlines():
        match = CLASS.match(line)
        if match and not line.rstrip().endswith(";"):
            names.add(match.group(1).split()[-1])
    return names


def header_circles(root, files):
    """Headers that reach themselves through their includes, each circle once."""
    edges = {}
    for path in files:
        if path.suffix == ".h":
            targets = edges.setdefault(path, {})
            for number, header in project_headers(root, path):
                targets.setdefault(header, (path, number))
    reported = set()
    for start in sorted(edges):
        # The shortest way back to the start, breadth first, names one circle through it.
        previous = {start: None}
        queue = [start]
        while queue:
            header = queue.pop(0)
            for target in sorted(edges.get(header, {})):
                if target == start:
                    circle = [header]
                    while previous[circle[-1]] is not None:
                        circle.append(previous[circle[-1]])
                    circle.reverse()
                    key = frozenset(circle)
                    if key not in reported:
                        reported.add(key)
                        path, number = edges[header][start]
                        names = " -> ".join(str(h.relative_to(root)) for h in circle + [start])
                        yield f"{path.relative_to(root)}:{number}: include circle {names}"
                    queue = []
                    break
                if target not in previous:
                    previous[target] = header
                    queue.append(target)


def split_classes(root, files):
    """Members defined in a source file of another name than their class's header."""
    for path in files:
        if path.suffix == ".h":
            continue
        relative = str(path.relative_to(root))
        owners = {}
        for _, header in project_headers(root, path):
            if unit_of(header) != unit_of(path):
                for name in classes_defined(header):
                    owners[name] = header
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = MEMBER_DEFINITION.match(line)
            if not match or line.rstrip().endswith(";") or match.group(1) not in owners:
                continue
            name = match.group(1)
            header = owners[name].relative_to(root)
            yield (f"{relative}:{number}: defines {name}::{match.group(2)}, a member of the class {header} "
                   f"declares: the header and this file need each other (an include circle)")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("root", type=Path)
    arguments = parser.parse_args()
    root = arguments.root.resolve()
    found = []
    files = []
    for top in ("src", "libraries", "tools", "tests/consumer"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix in (".h", ".c", ".cpp"):
                found.extend(violations(root, path))
                files.append(path.resolve())
    sources = [path for path in files if path.is_relative_to(root / "src")]
    found.extend(header_circles(root, sources))
    found.extend(split_classes(root, sources))
    for violation in found:
        print(violation)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
