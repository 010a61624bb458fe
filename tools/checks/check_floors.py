#!/usr/bin/env python3
"""Fails when a source file includes a folder on a higher floor than its own.

The floors, lowest first; a folder may include its own floor and the ones
below it:
  base -> grid, stats -> output -> procedures, decision_tools, data,
  examples, help -> ui -> app

Usage: check_floors.py SRC_DIR   (exit 1 when an include goes upward)
"""
import os
import re
import sys

FLOORS = {
    "base": 0,
    "grid": 1, "stats": 1,
    "output": 2,
    "procedures": 3, "decision_tools": 3, "data": 3, "examples": 3, "help": 3,
    "ui": 4,
    "app": 5,
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')


def main():
    root = sys.argv[1]
    problems = []
    for folder, _, files in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        own = rel_folder.split(os.sep)[0]
        if own not in FLOORS:
            continue
        for name in sorted(files):
            if not name.endswith((".cpp", ".h", ".inc")):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if m and m.group(1) in FLOORS and FLOORS[m.group(1)] > FLOORS[own]:
                        problems.append(f"{os.path.join(rel_folder, name)}:{number}: {own}/ includes {m.group(1)}/")
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} include(s) from a lower floor into a higher one")
        return 1
    print("every include stays on its floor or goes down")
    return 0


if __name__ == "__main__":
    sys.exit(main())
