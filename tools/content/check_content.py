#!/usr/bin/env python3
"""Checks the shipped word content, level systems and localization tables.

Usage: python3 tools/content/check_content.py [--root DIR]
Prints counts per language and every problem found; exits 1 when there is a problem.
Needs only python3 and the hunspell command with the tr_TR and en_US dictionaries. The checker the
test command runs is the C++ one (tools/content_check.cpp), which also holds the repetition rules and
the difficulty curve; this script is a quick look without a build."""
import argparse
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gridfit import rows_of  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
TR_LETTERS = set("ABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ")
EN_LETTERS = set("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
MAX_LETTERS = 12
MIN_WORDS, MAX_WORDS = 3, 10

# Phrase names the game code asks the localization tables for.
FIXED_PHRASES = (["HiddenCategory", "Level", "LEVEL"]
                 + ["LevelFinishMessage/%d" % n for n in range(1, 6)]
                 + ["Notifications/" + n for n in ("24_1", "24_2", "24_3", "48_1", "48_2", "128_1", "128_2",
                                                   "DailyGift1", "DailyGift2", "FirstChar")]
                 + ["Tutorial/Message%d" % n for n in range(8)])
ACHIEVEMENTS = ("SolvingWord", "SolvingWordWithoutHint", "UsingTakeALetter", "UsingTakeAWord",
                "RewardedVideo", "DailyCrossword", "WheelOfFortune")
for _a in ACHIEVEMENTS:
    FIXED_PHRASES += ["Achievements/%s/Desc" % _a] + ["Achievements/%s/Title%d" % (_a, s) for s in (1, 2, 3)]

problems = []


def problem(msg):
    problems.append(msg)
    print("PROBLEM: " + msg)


def tr_lower(word):
    return word.replace("I", "ı").replace("İ", "i").lower()


def tr_capital(word):
    return word[0] + tr_lower(word[1:])


def en_upper(text):
    return text.upper()


def read_json_content(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    items = []
    for k, item in enumerate(data["wordList"]):
        if item.get("categoryIndex") != k:
            problem("%s item %d: categoryIndex is %r" % (path, k, item.get("categoryIndex")))
        sets = [list(s["innerCategoryList"]) for s in item["categoryList"]]
        items.append((item["categoryName"], sets))
    return items


def read_xml_content(path):
    """Reads the XML form the way the game does: raw category markup, four sets, spaces removed,
    split at commas, upper-cased with the en-US rules."""
    with open(path, encoding="utf-8") as f:
        raw = f.read()
    root = ET.fromstring(raw)
    items = []
    for k, item in enumerate(root.iter("item")):
        cat = item.find("category")
        if cat is None:
            problem("%s item %d: no <category>" % (path, k))
            continue
        sets = []
        for i in range(1, 5):
            el = item.find("set%d" % i)
            if el is None:
                problem("%s item %d: no <set%d>" % (path, k, i))
                continue
            if len(el):
                problem("%s item %d: <set%d> holds markup" % (path, k, i))
            text = el.text or ""
            if "&" in text or "<" in text:
                problem("%s item %d: <set%d> holds an entity" % (path, k, i))
            if text == "":
                continue
            sets.append([en_upper(p) for p in text.replace(" ", "").split(",")])
        items.append((category_markup(raw, k), sets))
    return items


def category_markup(raw, index):
    """Inner markup of the index-th item's <category>, entities left as written."""
    pos = -1
    for _ in range(index + 1):
        pos = raw.index("<item>", pos + 1)
    start = raw.index("<category>", pos) + len("<category>")
    return raw[start:raw.index("</category>", start)]


def spell_rejects(words, dictionary):
    if not words:
        return set()
    out = subprocess.run(["hunspell", "-d", dictionary, "-l"], input="\n".join(words) + "\n",
                         capture_output=True, text=True, encoding="utf-8", check=True).stdout
    return set(out.split())


def check_spelling(words, lang):
    """Returns (checked by dictionary, allow-listed) counts over the distinct words."""
    words = sorted(set(words))
    with open(os.path.join(HERE, "allowlist_%s.txt" % lang.lower()), encoding="utf-8") as f:
        # "WORD reason" per line; the C++ checker (content_check) refuses an entry without a reason.
        allow = {line.split()[0] for line in f if line.strip() and not line.startswith("#")}
    if lang == "TR":
        forms = [lambda w: w, tr_lower, tr_capital]
        dictionary = "tr_TR"
    else:
        forms = [lambda w: w, str.lower, str.capitalize]
        dictionary = "en_US"
    rejected = set(words)
    for form in forms:
        candidates = [w for w in rejected]
        bad = spell_rejects([form(w) for w in candidates], dictionary)
        rejected = {w for w in candidates if form(w) in bad}
    allowed = rejected & allow
    for w in sorted(rejected - allow):
        problem("%s: %s is not in the dictionary nor in allowlist_%s.txt" % (lang, w, lang.lower()))
    for w in sorted(allow - rejected):
        if w in words:
            print("note: %s allow-list entry %s is known to the dictionary; it can go" % (lang, w))
        else:
            print("note: %s allow-list entry %s is not used" % (lang, w))
    return len(words) - len(rejected), len(allowed)


def check_levels(items, letters, label):
    words_total = 0
    all_words = []
    if not items:
        problem("%s: no items" % label)
    for k, (name, sets) in enumerate(items):
        where = "%s item %d (%s)" % (label, k, name)
        if not name.strip():
            problem(where + ": empty category name")
        if not 1 <= len(sets) <= 4:
            problem(where + ": %d word sets" % len(sets))
        words = [w for s in sets for w in s]
        for w in words:
            if w == "":
                problem(where + ": empty word")
            elif not set(w) <= letters:
                problem(where + ": %r has letters outside the language" % w)
            elif len(w) > MAX_LETTERS:
                problem(where + ": %s is longer than %d letters" % (w, MAX_LETTERS))
        if len(set(words)) != len(words):
            problem(where + ": repeated word")
        for a in set(words):
            for b in set(words):
                if a and a != b and b.startswith(a):
                    problem(where + ": %s begins %s, which could then be impossible to spell" % (a, b))
        if not MIN_WORDS <= len(words) <= MAX_WORDS:
            problem(where + ": %d words" % len(words))
        if rows_of(words) is None:
            problem(where + ": does not fit the three grid rows")
        words_total += len(words)
        all_words += [w for w in words if w]
    return words_total, all_words


def check_level_system(path, classic_count, tables, label):
    with open(path, encoding="utf-8") as f:
        info = json.load(f)
    total = 0
    titles = []
    for t in info["levelInfo"]:
        titles.append(t["titleName"])
        if not t["innerLevel"]:
            problem("%s: title %s has no inner categories" % (label, t["titleName"]))
        for inner in t["innerLevel"]:
            if not isinstance(inner.get("innerTitleName"), str) or not isinstance(inner.get("innerLevelCount"), int):
                problem("%s: malformed inner category %r" % (label, inner))
                continue
            if inner["innerLevelCount"] <= 0:
                problem("%s: inner category %s has no levels" % (label, inner["innerTitleName"]))
            total += inner["innerLevelCount"]
        for lang, table in tables.items():
            if t["titleName"] not in table:
                problem("%s: title phrase %s missing from localization %s" % (label, t["titleName"], lang))
    if total != classic_count:
        problem("%s: level system counts %d levels but the content holds %d items" % (label, total, classic_count))
    inner_count = sum(len(t["innerLevel"]) for t in info["levelInfo"])
    return total, titles, inner_count


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", default=os.path.normpath(os.path.join(HERE, "..", "..")))
    args = ap.parse_args()
    res = os.path.join(args.root, "assets", "Resources")
    loc = os.path.join(args.root, "assets", "Localization")

    tables = {}
    for lang in ("TR", "EN"):
        try:
            with open(os.path.join(loc, lang + ".json"), encoding="utf-8") as f:
                tables[lang] = json.load(f)
        except (OSError, ValueError) as e:
            problem("localization %s: %s" % (lang, e))
            tables[lang] = {}
        for name in FIXED_PHRASES:
            if not str(tables[lang].get(name, "")).strip():
                problem("localization %s: phrase %s missing" % (lang, name))
        if "*" not in tables[lang].get("Notifications/FirstChar", "*"):
            problem("localization %s: Notifications/FirstChar has no * for the word" % lang)
    if set(tables["TR"]) != set(tables["EN"]):
        problem("localization tables differ in names: %s" % sorted(set(tables["TR"]) ^ set(tables["EN"])))

    langs = {
        "TR": (read_json_content, "Words.json", "DailyWords.json", TR_LETTERS),
        "EN": (read_xml_content, "LocalizedLevels/EN_Levels.xml", "DailyPuzzles/DailyPuzzles_EN.xml", EN_LETTERS),
    }
    for lang, (reader, classic_path, daily_path, letters) in langs.items():
        try:
            classic = reader(os.path.join(res, classic_path))
            daily = reader(os.path.join(res, daily_path))
        except (OSError, ValueError, KeyError, TypeError, ET.ParseError) as e:
            problem("%s content does not parse: %s" % (lang, e))
            continue
        cw, cwords = check_levels(classic, letters, lang + " classic")
        dw, dwords = check_levels(daily, letters, lang + " daily")
        hidden = sum(1 for name, _ in classic + daily if "*" in name)
        try:
            levels, titles, inners = check_level_system(os.path.join(res, "LevelInfos", lang + ".json"),
                                                        len(classic), tables, lang + " level system")
        except (OSError, ValueError, KeyError, TypeError) as e:
            problem("%s level system does not parse: %s" % (lang, e))
            levels, titles, inners = 0, [], 0
        checked, allowed = check_spelling(cwords + dwords, lang)
        distinct = len(set(cwords + dwords))
        print("%s: %d classic items (%d words), %d daily items (%d words), %d hidden-name items" %
              (lang, len(classic), cw, len(daily), dw, hidden))
        print("%s: level system %d levels in %d titles / %d inner categories: %s" %
              (lang, levels, len(titles), inners, ", ".join(titles)))
        print("%s: %d distinct words, %d known to the dictionary, %d allow-listed (%.1f%%)" %
              (lang, distinct, checked, allowed, 100.0 * allowed / max(1, distinct)))
    print("localization: %d phrases per table" % len(tables["TR"]))
    if problems:
        print("%d problem(s)" % len(problems))
        return 1
    print("content OK")
    return 0


if __name__ == "__main__":
    sys.exit(main())
