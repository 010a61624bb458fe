#!/usr/bin/env python3
"""Lists the mutable variables with static storage in the program's sources.

Everything the program changes while it runs lives in ProgramState; a
namespace-scope variable, a function-local static or a static data member
that is not const is a second home for state and is reported here. Constants,
tables and the one pointer to the installed state are allowed.

Usage: find_mutable_globals.py SRC_DIR   (exit 1 when anything is found)
"""
import os
import re
import sys

# The installed state's pointer, and the one thing a signal handler may touch.
ALLOWED = {("app/ProgramState.cpp", "g_installed"), ("app/Startup.cpp", "g_terminateSocket")}

WORD_CONST = re.compile(r"\b(const|constexpr|constinit\s+const)\b")


def strip(text):
    """Removes comments and the contents of string and character literals."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            out.append(" ")
            i = n if j < 0 else j + 2
        elif c == '"' and text[max(0, i - 1)] == "R" and text.startswith('"(', i):
            j = text.find(')"', i + 2)
            out.append('""')
            i = n if j < 0 else j + 2
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        elif c == "#" and (i == 0 or text[i - 1] == "\n"):
            # preprocessor lines, with their continuations
            while i < n and text[i] != "\n":
                i += 2 if text.startswith("\\\n", i) else 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def block_kind(head):
    head = head.strip()
    if re.search(r"\bnamespace\b[\w:\s]*$", head) or re.search(r'\bextern\s*""$', head):
        return "namespace"
    if re.search(r"\b(class|struct|union)\b[^;()=]*$", head) and not re.search(r"\)\s*$", head):
        return "class"
    if re.search(r"\benum\b", head):
        return "enum"
    if re.search(r"\)[\w\s&:<>,*\->]*$", head) or re.search(r"\b(else|do|try)$", head):
        return "code"
    if head.endswith("]") or head.endswith("mutable"):
        return "code"  # lambdas
    return "init"  # a brace initialiser


def findings(path, rel):
    text = strip(open(path, encoding="utf-8", errors="replace").read())
    found = []
    stack = ["namespace"]
    statement = ""
    line = 1
    start_line = 1
    for ch in text:
        if ch == "\n":
            line += 1
        if not statement.strip():
            start_line = line
        if ch == "{":
            kind = block_kind(statement)
            if kind == "init":
                stack.append("init")
                statement += ch
                continue
            if stack[-1] in ("namespace", "class", "code") and kind != "init":
                check(statement + "{", stack[-1], rel, start_line, found, opens_block=kind)
            stack.append(kind)
            statement = ""
        elif ch == "}":
            if stack and stack[-1] == "init":
                stack.pop()
                statement += ch
                continue
            if len(stack) > 1:
                stack.pop()
            statement = ""
        elif ch == ";" and stack[-1] != "init":
            check(statement, stack[-1], rel, start_line, found)
            statement = ""
        else:
            statement += ch
    return found


def check(statement, scope, rel, line, found, opens_block=None):
    s = " ".join(statement.split())
    if not s or opens_block not in (None,):
        return
    if scope == "code":
        if not re.match(r"^(static|thread_local)\b", s):
            return
    elif scope == "class":
        if not re.match(r"^(inline\s+)?static\b", s) or "(" in s.split("=")[0]:
            return
    elif scope == "namespace":
        if re.match(r"^(using|typedef|template|friend|static_assert|namespace|class|struct|union|enum|"
                    r"Q_DECLARE|Q_\w+|QT_\w+)\b", s):
            return
        head = re.split(r"=|\{", s, 1)[0]
        if "(" in head and "=" not in s.split("(")[0]:
            return  # a function declaration
        if "operator" in head:
            return
    else:
        return
    head = re.split(r"=|\{|\(", s, 1)[0]
    if WORD_CONST.search(head):
        # "const T *p" is a mutable pointer to const data
        if not re.search(r"\*\s*\w+\s*(\[.*\])?\s*$", head) or re.search(r"\*\s*const\b", head):
            return
    name = re.findall(r"(\w+)\s*(?:\[[^\]]*\]\s*)*$", head)
    name = name[0] if name else head
    if (rel, name) in ALLOWED:
        return
    found.append(f"{rel}:{line}: {s[:100]}")


def main():
    root = sys.argv[1]
    problems = []
    for folder, _, files in os.walk(root):
        for f in sorted(files):
            if f.endswith((".cpp", ".h", ".inc")):
                path = os.path.join(folder, f)
                problems += findings(path, os.path.relpath(path, root))
    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} mutable variable(s) with static storage outside ProgramState")
        return 1
    print("no mutable variable with static storage outside ProgramState")
    return 0


if __name__ == "__main__":
    sys.exit(main())
