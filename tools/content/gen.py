#!/usr/bin/env python3
"""Builds the shipped content files from the themed word pools in words_tr.py / words_en.py.

Run from anywhere: python3 tools/content/gen.py
The choice of words per level is seeded, so the output is reproducible."""
import json
import os
import random
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import words_en  # noqa: E402
import words_tr  # noqa: E402
from gridfit import fits  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RES = os.path.join(ROOT, "assets", "Resources")


def tr_upper(text):
    return text.replace("i", "İ").replace("ı", "I").upper()


def load_pools(themes, upper):
    pools = []
    for key, text in themes.items():
        name, _, kind = key.partition("|")
        units = []
        for token in text.split():
            parts = token.split("-") if kind == "pairs" else [token]
            units.append(tuple(upper(p) for p in parts))
        pools.append({"name": upper(name), "pairs": kind == "pairs", "units": units})
    return pools


# Difficulty by position in the run: (word count range, letter range, wanted average length).
def classic_tier(frac):
    if frac < 0.07:
        return (4, 4), (3, 4), 3.6
    if frac < 0.17:
        return (4, 5), (3, 5), 4.2
    if frac < 0.33:
        return (5, 6), (3, 6), 4.8
    if frac < 0.50:
        return (6, 6), (4, 7), 5.4
    if frac < 0.67:
        return (6, 7), (4, 8), 6.0
    if frac < 0.83:
        return (7, 8), (4, 10), 6.1
    return (7, 9), (4, 12), 6.4


def daily_tier(_frac):
    return (6, 7), (4, 8), 5.6


def pick_level(pool, used, count_range, len_range, avg, rng):
    lo, hi = len_range
    units = [u for u in pool["units"] if u not in used and all(lo <= len(w) <= hi for w in u)]
    best, best_score = None, None
    target = rng.randint(*count_range)
    for _ in range(150):
        rng.shuffle(units)
        chosen, words = [], []
        for u in units:
            if len(words) + len(u) > target:
                continue
            if any(w in words for w in u):
                continue
            if pool["pairs"] and len(chosen) == 4:
                break
            if not fits(words + list(u)):
                continue
            chosen.append(u)
            words.extend(u)
            if len(words) == target:
                break
        if len(words) < max(4, count_range[0] - 1):
            continue
        mean = sum(map(len, words)) / len(words)
        score = (abs(len(words) - target) * 3 + abs(mean - avg), )
        if best_score is None or score < best_score:
            best, best_score = chosen, score
    return best


def split_sets(chosen, pairs):
    if pairs:
        return [list(u) for u in chosen]
    words = [u[0] for u in chosen]
    nsets = 1 if len(words) <= 5 else 2 if len(words) <= 7 else 3
    size = -(-len(words) // nsets)
    return [words[i:i + size] for i in range(0, len(words), size)]


def build(pools, count, tier, seed, hidden_every=0, hidden_from=10**9):
    rng = random.Random(seed)
    order = list(range(len(pools)))
    rng.shuffle(order)
    used = [set() for _ in pools]
    levels, cursor, last = [], 0, None
    for i in range(count):
        frac = i / max(1, count - 1)
        counts, lens, avg = tier(frac)
        level = None
        for relax in range(4):
            c = (max(4, counts[0] - relax), counts[1])
            for step in range(len(order)):
                p = order[(cursor + step) % len(order)]
                if p == last and len(order) > 1:
                    continue
                chosen = pick_level(pools[p], used[p], c, lens, avg, rng)
                if chosen:
                    level = (p, chosen)
                    cursor = (cursor + step + 1) % len(order)
                    break
            if level:
                break
        if not level:
            sys.exit("ran out of words at level %d" % i)
        p, chosen = level
        used[p].update(chosen)
        last = p
        name = pools[p]["name"]
        if hidden_every and i >= hidden_from and (i + 1) % hidden_every == 0:
            name = "*" + name
        levels.append((name, split_sets(chosen, pools[p]["pairs"])))
    return levels


def write_json(levels, path):
    data = {"wordList": [
        {"categoryIndex": i, "categoryName": name,
         "categoryList": [{"innerCategoryList": s} for s in sets]}
        for i, (name, sets) in enumerate(levels)]}
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


def mixed_case(words, rng):
    # The reader upper-cases with the culture, so the file keeps a natural mix.
    out = []
    for w in words:
        w = w.lower()
        out.append(w.capitalize() if rng.random() < 0.25 else w)
    return out


def write_xml(levels, path, seed, entity_names):
    rng = random.Random(seed)
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<puzzles>"]
    for name, sets in levels:
        lines.append("  <item>")
        lines.append("    <category>%s</category>" % entity_names.get(name, escape(name)))
        for k in range(4):
            sep = rng.choice([", ", ",", " , "])
            body = sep.join(mixed_case(sets[k], rng)) if k < len(sets) else ""
            lines.append("    <set%d>%s</set%d>" % (k + 1, body, k + 1))
        lines.append("  </item>")
    lines.append("</puzzles>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    tr = load_pools(words_tr.THEMES, tr_upper)
    en = load_pools(words_en.THEMES, str.upper)
    os.makedirs(os.path.join(RES, "LocalizedLevels"), exist_ok=True)
    os.makedirs(os.path.join(RES, "DailyPuzzles"), exist_ok=True)
    write_json(build(tr, 300, classic_tier, 1907, hidden_every=30, hidden_from=59),
               os.path.join(RES, "Words.json"))
    write_json(build(tr, 60, daily_tier, 2024), os.path.join(RES, "DailyWords.json"))
    entity = {"NUTS AND GRAINS": "NUTS &amp; GRAINS", "*NUTS AND GRAINS": "*NUTS &amp; GRAINS"}
    write_xml(build(en, 150, classic_tier, 1881, hidden_every=30, hidden_from=59),
              os.path.join(RES, "LocalizedLevels", "EN_Levels.xml"), 7, entity)
    write_xml(build(en, 30, daily_tier, 2025), os.path.join(RES, "DailyPuzzles", "DailyPuzzles_EN.xml"),
              8, entity)


if __name__ == "__main__":
    main()
