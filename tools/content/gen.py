#!/usr/bin/env python3
"""Builds the shipped content from the themed word pools in words_tr.py / words_en.py: the classic
levels, the daily puzzles and the level systems ("LevelInfos/<lang>"), with the title and inner
category phrases in both localization tables.

Run from anywhere: python3 tools/content/gen.py (it runs gen_tables.py too, for the title names)
Every choice is seeded, so the output is reproducible. When a language's pools run dry the
generator writes what it could build, says what is missing (SHORTFALL lines) and exits 1.

Rules the levels are built to (the content checker refuses their breaks):
- a word appears in at most three classic levels;
- two classic levels share at most half of the smaller one's words, and so do two daily puzzles;
- no daily puzzle has the same words as a classic level;
- no word begins another word of its level, and every level fits the answer grid's three rows;
- word count and word length grow with the level: averaged per band of 50 levels, both rise band
  to band; the first level of every title after the first is a deliberate easy one and stays out
  of the bands;
- the daily puzzles keep a steady middle difficulty."""
import json
import os
import random
import sys
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_tables  # noqa: E402
import words_en  # noqa: E402
import words_tr  # noqa: E402
from curve import BAND, DAILY, EASY_COUNT, classic_target  # noqa: E402
from gridfit import fits  # noqa: E402
from level_systems import LEVEL_SYSTEMS, first_levels_of_titles, level_system_record  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
RES = os.path.join(ROOT, "assets", "Resources")

MAX_CLASSIC_USES = 3   # levels a word may appear in
MAX_DAILY_USES = 2     # daily puzzles a word may appear in
RECENT_THEMES = 6      # a theme rests this many levels before it comes back
MAX_WORDS = 10
TR_LETTERS = set("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ")
EN_LETTERS = set("ABCDEFGHIJKLMNOPQRSTUVWXYZ")

shortfalls = []


def shortfall(msg):
    shortfalls.append(msg)
    print("SHORTFALL: " + msg)


def tr_upper(text):
    return text.replace("i", "İ").replace("ı", "I").upper()


def load_pools(themes, upper, letters, lang):
    """Themes as pools of units (one word, or an opposite pair). Malformed words are reported
    and left out, so a slip in a pool never reaches the game."""
    pools = []
    for key, text in themes.items():
        name, _, kind = key.partition("|")
        name = upper(name.strip())
        if not name or any(c in name for c in "&<>*"):
            print("note: %s theme %r left out: its name must be plain text" % (lang, key))
            continue
        units, seen = [], set()
        for token in text.split():
            parts = token.split("-") if kind == "pairs" else [token]
            unit = tuple(upper(p) for p in parts)
            if any(not w or not set(w) <= letters for w in unit):
                print("note: %s %s: %r left out (letters outside the language)" % (lang, name, token))
                continue
            if unit in seen:
                continue
            seen.add(unit)
            units.append(unit)
        if units:
            pools.append({"name": name, "pairs": kind == "pairs", "units": units})
    return pools


def prefix_clash(words, word):
    return any(w.startswith(word) or word.startswith(w) for w in words)


class Builder:
    """Picks levels one by one from the pools, keeping count of every word's uses and of the
    levels each word is in, so the repetition rules hold by construction."""

    def __init__(self, pools, seed, max_uses):
        self.pools = pools
        self.rng = random.Random(seed)
        self.max_uses = max_uses
        self.uses = {}          # word -> levels using it
        self.levels_of = {}     # word -> indices of the levels using it
        self.sets = []          # word sets of the levels built so far
        self.recent = []
        self.forbidden = set()  # word sets that must not come again (the classic levels, for dailies)

    def shares_too_much(self, words):
        shared = {}
        for w in words:
            for k in self.levels_of.get(w, ()):
                shared[k] = shared.get(k, 0) + 1
        return any(2 * n > min(len(words), len(self.sets[k])) for k, n in shared.items())

    def capacity(self, pool, lo, hi):
        return sum(min(self.max_uses - self.uses.get(w, 0) for w in u)
                   for u in pool["units"] if all(lo <= len(w) <= hi for w in u))

    def pick(self, pool, count, length):
        """The best word set of `count` words near the average `length` from one pool, or None."""
        if pool["pairs"]:
            count = max(4, min(8, count - count % 2))
        fresh = [u for u in pool["units"] if all(self.uses.get(w, 0) < self.max_uses for w in u)]
        best, best_score = None, None
        for attempt in range(24):
            jitter = 0.6 + 0.6 * attempt / 24
            noise = {u: self.rng.uniform(0, jitter) + 0.35 * max(self.uses.get(w, 0) for w in u) for u in fresh}
            left = list(fresh)
            words, letters = [], 0
            while len(words) < count and left:
                # The length that would put the set's average right on target: long and short
                # words take turns, so every length of the pool gets its share.
                def cost(u):
                    ideal = (length * (len(words) + len(u)) - letters) / len(u)
                    return abs(sum(map(len, u)) / len(u) - ideal) + noise[u]
                left.sort(key=cost)
                for k, u in enumerate(left):
                    if len(words) + len(u) > count:
                        continue
                    if any(prefix_clash(words, w) for w in u) or len(set(u)) != len(u):
                        continue
                    if not fits(words + list(u)):
                        continue
                    words.extend(u)
                    letters += sum(map(len, u))
                    del left[k]
                    break
                else:
                    break
            if len(words) < min(count, 3) or len(words) < count - 1:
                continue
            if frozenset(words) in self.forbidden or self.shares_too_much(words):
                continue
            mean = letters / len(words)
            score = abs(len(words) - count) * 2 + abs(mean - length)
            if best_score is None or score < best_score:
                best, best_score = list(words), score
                if score < 0.05:
                    break
        return best

    def build_level(self, count, length):
        lo, hi = max(2, round(length - 2.5)), round(length + 3)
        order = [p for p in range(len(self.pools)) if p not in self.recent]
        order.sort(key=lambda p: -self.capacity(self.pools[p], lo, hi) * self.rng.uniform(0.7, 1.3))
        best = None
        for tried, p in enumerate(order):
            if best is not None and tried >= 12:
                break
            words = self.pick(self.pools[p], count, length)
            if not words:
                continue
            mean = sum(map(len, words)) / len(words)
            score = abs(len(words) - count) * 2 + abs(mean - length)
            if best is None or score < best[0]:
                best = (score, p, words)
            if best[0] < 0.15:
                break
        if best is None:
            return None
        _, p, words = best
        self.commit(words)
        self.recent = (self.recent + [p])[-RECENT_THEMES:]
        return p, words

    def commit(self, words):
        k = len(self.sets)
        self.sets.append(frozenset(words))
        for w in words:
            self.uses[w] = self.uses.get(w, 0) + 1
            self.levels_of.setdefault(w, []).append(k)


def split_sets(words, pairs):
    if pairs:
        return [words[i:i + 2] for i in range(0, len(words), 2)]
    nsets = 1 if len(words) <= 5 else 2 if len(words) <= 7 else 3
    size = -(-len(words) // nsets)
    return [words[i:i + size] for i in range(0, len(words), size)]


def band_counts(target, n):
    """Word counts of n levels whose average is `target`, spread evenly (error diffusion)."""
    out, carry = [], 0.0
    for _ in range(n):
        carry += target
        c = int(carry + 0.5) - sum(out)
        out.append(c)
    return out


def band_shape(levels):
    words = [w for _, sets in levels for s in sets for w in s]
    return len(words) / max(1, len(levels)), sum(map(len, words)) / max(1, len(words))


def snapshot(b):
    return (dict(b.uses), {w: list(k) for w, k in b.levels_of.items()}, list(b.sets), list(b.recent),
            b.rng.getstate())


def restore(b, state):
    b.uses, b.levels_of, b.sets, b.recent, rng = state
    b.uses, b.levels_of, b.sets, b.recent = dict(b.uses), {w: list(k) for w, k in b.levels_of.items()}, \
        list(b.sets), list(b.recent)
    b.rng.setstate(rng)


def build_band(b, pools, lang, band, bands, start, end, easy, total):
    """The levels of one band, or the levels built before the pools ran dry."""
    count_target, length_target = classic_target(lang, band, bands)
    members = [i for i in range(start, end) if i not in easy]
    counts = dict(zip(members, band_counts(count_target, len(members))))
    words_so_far = letters_so_far = 0
    out = []
    for i in range(start, end):
        if i in easy:
            count, length = EASY_COUNT, classic_target(lang, 0, bands)[1]
        else:
            count = counts[i]
            # Steer the band's letters back to its target average.
            length = length_target + (length_target * words_so_far - letters_so_far) / max(count, 1)
            length = max(length_target - 1.0, min(length_target + 1.0, length))
        got = b.build_level(count, length)
        if got is None:
            shortfall("%s classic: the pools ran dry at level %d of %d (%d words of about %.1f letters "
                      "wanted); add words to the themes" % (lang, i, total, count, length))
            return out, False
        p, words = got
        if i not in easy:
            words_so_far += len(words)
            letters_so_far += sum(map(len, words))
        out.append((i, p, words))
    return out, True


def build_classic(pools, total, titles, seed, lang, hidden_every=30, hidden_from=59):
    b = Builder(pools, seed, MAX_CLASSIC_USES)
    easy = first_levels_of_titles(titles)
    bands = -(-total // BAND)
    levels, last_shape = [], None
    for band in range(bands):
        start, end = band * BAND, min(total, (band + 1) * BAND)
        before = snapshot(b)
        best = None
        # A band that does not rise above the one before is built again from another draw.
        for attempt in range(6):
            if attempt:
                restore(b, before)
                b.rng.seed(seed * 1000 + band * 10 + attempt)
            built, whole = build_band(b, pools, lang, band, bands, start, end, easy, total)
            shape = band_shape([(None, [w]) for i, _, w in built if i not in easy])
            rises = last_shape is None or (shape[0] > last_shape[0] + 0.01 and shape[1] > last_shape[1] + 0.01)
            margin = 0 if last_shape is None else min(shape[0] - last_shape[0], shape[1] - last_shape[1])
            if best is None or (whole, rises, margin) > best[0]:
                best = ((whole, rises, margin), built, snapshot(b), shape)
            if rises and whole:
                break
        (whole, _, _), built, state, last_shape = best
        restore(b, state)
        for i, p, words in built:
            name = pools[p]["name"]
            if hidden_every and i >= hidden_from and (i + 1) % hidden_every == 0:
                name = "*" + name
            levels.append((name, split_sets(words, pools[p]["pairs"])))
        if not whole:
            break
    return levels, b


def build_daily(pools, total, classic_sets, seed, lang):
    b = Builder(pools, seed, MAX_DAILY_USES)
    b.forbidden = set(classic_sets)
    count, length = DAILY[lang]
    counts = band_counts(count, total)
    levels = []
    for i in range(total):
        got = b.build_level(counts[i], length)
        if got is None:
            shortfall("%s daily: the pools ran dry at puzzle %d of %d; add words to the themes" % (lang, i, total))
            break
        p, words = got
        levels.append((pools[p]["name"], split_sets(words, pools[p]["pairs"])))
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


def write_xml(levels, path, seed):
    rng = random.Random(seed)
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<puzzles>"]
    for name, sets in levels:
        lines.append("  <item>")
        lines.append("    <category>%s</category>" % escape(name))
        for k in range(4):
            sep = rng.choice([", ", ",", " , "])
            body = sep.join(mixed_case(sets[k], rng)) if k < len(sets) else ""
            lines.append("    <set%d>%s</set%d>" % (k + 1, body, k + 1))
        lines.append("  </item>")
    lines.append("</puzzles>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write_level_system(lang, titles, total):
    path = os.path.join(RES, "LevelInfos", lang + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(level_system_record(titles, total), f, ensure_ascii=False, indent=1)
        f.write("\n")


def curve_table(levels, titles, lang):
    easy = first_levels_of_titles(titles)
    print("%s difficulty per band of %d levels (the easy first level of a title left out):" % (lang, BAND))
    print("  band     levels  words  letters")
    last = None
    for start in range(0, len(levels), BAND):
        members = [levels[i] for i in range(start, min(len(levels), start + BAND)) if i not in easy]
        words = [w for _, sets in members for s in sets for w in s]
        row = (len(words) / max(1, len(members)), sum(map(len, words)) / max(1, len(words)))
        print("  %4d-%-4d  %3d   %.2f   %.2f" % (start + 1, min(len(levels), start + BAND), len(members), *row))
        if last and len(members) * 2 >= BAND and not (row[0] > last[0] and row[1] > last[1]):
            shortfall("%s: the curve does not rise into levels %d-%d; the pools lack words of that length"
                      % (lang, start + 1, start + BAND))
        last = row


def language(lang, themes, upper, letters, seeds, writer):
    plan = LEVEL_SYSTEMS[lang]
    pools = load_pools(themes, upper, letters, lang)
    distinct = {w for p in pools for u in p["units"] for w in u}
    print("%s: %d themes, %d distinct words" % (lang, len(pools), len(distinct)))
    titles = plan["titles"]
    classic, builder = build_classic(pools, plan["classic"], titles, seeds[0], lang)
    daily = build_daily(pools, plan["daily"], builder.sets, seeds[1], lang)
    writer(classic, daily)
    write_level_system(lang, titles, len(classic))
    used = {w: n for w, n in builder.uses.items()}
    print("%s: %d classic levels (target %d), %d daily puzzles (target %d), %d of the words used" %
          (lang, len(classic), plan["classic"], len(daily), plan["daily"], len(used)))
    curve_table(classic, titles, lang)


def main():
    os.makedirs(os.path.join(RES, "LocalizedLevels"), exist_ok=True)
    os.makedirs(os.path.join(RES, "DailyPuzzles"), exist_ok=True)

    def tr_writer(classic, daily):
        write_json(classic, os.path.join(RES, "Words.json"))
        write_json(daily, os.path.join(RES, "DailyWords.json"))

    def en_writer(classic, daily):
        write_xml(classic, os.path.join(RES, "LocalizedLevels", "EN_Levels.xml"), 7)
        write_xml(daily, os.path.join(RES, "DailyPuzzles", "DailyPuzzles_EN.xml"), 8)

    language("TR", words_tr.THEMES, tr_upper, TR_LETTERS, (1907, 2024), tr_writer)
    language("EN", words_en.THEMES, str.upper, EN_LETTERS, (1881, 2025), en_writer)
    gen_tables.main()
    if shortfalls:
        print("%d shortfall(s): the content above is shorter than wanted" % len(shortfalls))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
