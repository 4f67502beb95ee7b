#!/usr/bin/env python3
"""A naive dict-based merge of an Opera .lng translation: the speed baseline of bench/compare.

    naive_merge.py REFERENCE.lng CUSTOM.lng OUTPUT.lng

Reads the translation into a dict, walks the reference's lines and writes each
message line with its translation (the header lines with the translation's
header values), counting new, done and to-do messages as it goes. It is what a
maintainer would write in an afternoon; it ignores the finer rules (letter case
of keys, charsets, trailing blanks) that glossator-cli keeps.
"""
import sys

HEADER_NAMES = ("Language=", "LanguageName=", "Charset=")


def read_lines(path):
    with open(path, encoding="utf-8", errors="surrogateescape", newline="") as f:
        return f.read().splitlines()


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip().splitlines()[2].strip())
    reference_path, custom_path, output_path = sys.argv[1:]

    translations = {}
    header = {}
    for line in read_lines(custom_path):
        if not line or line[0] == ";":
            continue
        key, _, value = line.partition("=")
        if line[0].isdigit():
            translations.setdefault(key.strip(), value)
        elif key + "=" in HEADER_NAMES:
            header[key] = value

    counts = {"new": 0, "done": 0, "todo": 0}
    out = []
    for line in read_lines(reference_path):
        if line and line[0].isdigit():
            key, _, value = line.partition("=")
            translation = translations.get(key.strip())
            if translation is None:
                counts["new"] += 1
            else:
                counts["todo" if translation == value else "done"] += 1
                line = key + "=" + translation
        elif line and line[0] != ";":
            key = line.partition("=")[0]
            if key in header:
                line = key + "=" + header[key]
        out.append(line)

    with open(output_path, "w", encoding="utf-8", errors="surrogateescape", newline="") as f:
        f.write("\r\n".join(out))
        f.write("\r\n")
    return counts


if __name__ == "__main__":
    main()
