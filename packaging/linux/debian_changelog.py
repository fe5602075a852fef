#!/usr/bin/env python3
"""Writes the Debian changelog of the package from the project's CHANGELOG.md.

    debian_changelog.py CHANGELOG.md PACKAGE VERSION MAINTAINER OUTPUT

Each released version of CHANGELOG.md ("## [1.2.0] - 2026-12-12") becomes one entry, newest
first: its opening paragraph, then each of its groups ("### Added") with its items, wrapped to
the 80 columns that Debian's tools show. The Unreleased section belongs to no package and is
left out; a VERSION without a section of its own is an error, since the package would then
carry the notes of another version.
"""

import datetime
import email.utils
import re
import sys
import unicodedata

WIDTH = 78


def columns(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def plain(text):
    """Markdown's inline marks out: code spans and links read as plain text."""
    text = re.sub(r"\[([^\]]*)\]\(([^)]*)\)", r"\1 (\2)", text)
    return text.replace("`", "")


def wrap(text, first, rest):
    """The words of text in lines of at most WIDTH columns; a word longer than a line stands
    on a line of its own."""
    lines, line, prefix = [], first, first
    for word in plain(text).split():
        if line != prefix and columns(line + " " + word) > WIDTH:
            lines.append(line)
            line = prefix = rest
        line += word if line == prefix else " " + word
    lines.append(line)
    return lines


def sections(markdown):
    """(version, date, [(group, [paragraph or item])]) for each released version."""
    released = []
    current = None
    group = None
    block = None
    for raw in markdown.splitlines():
        line = raw.rstrip()
        heading = re.match(r"^## \[([^\]]+)\](?: - (\d{4}-\d{2}-\d{2}))?$", line)
        if heading:
            current = None
            if heading.group(2):
                current = (heading.group(1), heading.group(2), [(None, [])])
                released.append(current)
            group = block = None
            continue
        if current is None:
            continue
        if line.startswith("### "):
            group = (line[4:].strip(), [])
            current[2].append(group)
            block = None
        elif line.startswith("- "):
            block = ["item", line[2:]]
            (group or current[2][0])[1].append(block)
        elif not line:
            block = None
        elif block is not None and (block[0] == "text" or raw.startswith("  ")):
            block[1] += " " + line.strip()
        else:
            block = ["text", line.strip()]
            (group or current[2][0])[1].append(block)
    return released


def entry(package, version, date, groups, maintainer):
    out = [f"{package} ({version}) unstable; urgency=medium", ""]
    for name, blocks in groups:
        if not blocks:
            continue
        if name:
            out += [f"  {name}:"]
        for kind, text in blocks:
            if kind == "item":
                out += wrap(text, "  * ", "    ")
            else:
                out += wrap(text, "  ", "  ")
        out.append("")
    when = datetime.datetime.strptime(date, "%Y-%m-%d").replace(tzinfo=datetime.timezone.utc)
    stamp = email.utils.format_datetime(when)  # RFC 5322, in English whatever the locale
    out += [f" -- {maintainer}  {stamp}", ""]
    return out


def main():
    source, package, version, maintainer, output = sys.argv[1:]
    with open(source, encoding="utf-8") as f:
        released = sections(f.read())
    if version not in [v for v, _, _ in released]:
        sys.exit(f"{source} has no section for version {version} (## [{version}] - YYYY-MM-DD)")
    lines = []
    for v, date, groups in released:
        lines += entry(package, v, date, groups, maintainer)
    with open(output, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines[:-1]) + "\n")


if __name__ == "__main__":
    main()
