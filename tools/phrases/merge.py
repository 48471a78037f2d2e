#!/usr/bin/env python3
"""Adds the phrases of one or more files ({"EN": {...}, "TR": {...}}) to assets/Localization.

Existing phrases keep their place; new ones go at the end. The tables keep their layout (one-space
indent, UTF-8, a newline at the end), so a diff shows only the added or changed lines.
Usage: tools/phrases/merge.py tools/phrases/rewards.json [more.json ...]
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Localization"


def main(paths):
    for path in paths:
        phrases = json.loads(pathlib.Path(path).read_text(encoding="utf-8"))
        for lang, table in phrases.items():
            target = ROOT / f"{lang}.json"
            current = json.loads(target.read_text(encoding="utf-8"))
            current.update(table)
            target.write_text(json.dumps(current, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
