"""The level systems: titles in play order, each a list of inner categories of consecutive levels.
Titles are phrase names ("Titles/<key>"); an inner category is named "Titles/<key>/<n>". Both
localization tables carry every one of them (gen_tables.py writes them)."""

# key: (Turkish, English)
TITLE_NAMES = {
    "Beginner": ("Acemi", "Beginner"),
    "Apprentice": ("Çırak", "Apprentice"),
    "Explorer": ("Kaşif", "Explorer"),
    "Voyager": ("Gezgin", "Voyager"),
    "Pioneer": ("Öncü", "Pioneer"),
    "Scholar": ("Bilgin", "Scholar"),
    "Adept": ("Mahir", "Adept"),
    "Expert": ("Uzman", "Expert"),
    "Sage": ("Bilge", "Sage"),
    "Master": ("Usta", "Master"),
    "Virtuoso": ("Virtüöz", "Virtuoso"),
    "Champion": ("Şampiyon", "Champion"),
    "Hero": ("Kahraman", "Hero"),
    "Star": ("Yıldız", "Star"),
    "Oracle": ("Kahin", "Oracle"),
    "Genius": ("Dahi", "Genius"),
    "Wizard": ("Büyücü", "Wizard"),
    "Grandmaster": ("Büyükusta", "Grandmaster"),
    "Legend": ("Efsane", "Legend"),
    "Immortal": ("Ölümsüz", "Immortal"),
}

_ORDER = list(TITLE_NAMES)


def _titles(sizes):
    out = []
    for key, size in zip(_ORDER, sizes):
        inner = 4 if size <= 20 else 5
        out.append((key, [size // inner + (1 if j < size % inner else 0) for j in range(inner)]))
    return out


LEVEL_SYSTEMS = {
    "TR": {"classic": 1000, "daily": 365,
           "titles": _titles([20, 40] + [50] * 16 + [70, 70])},
    "EN": {"classic": 500, "daily": 365,
           "titles": _titles([20, 40] + [50] * 8 + [40])},
}
for _lang, _spec in LEVEL_SYSTEMS.items():
    assert sum(sum(c) for _, c in _spec["titles"]) == _spec["classic"], _lang


def first_levels_of_titles(titles):
    """Index of the first level of every title after the first: the deliberate easy levels."""
    out, start = set(), 0
    for t, (_, counts) in enumerate(titles):
        if t:
            out.add(start)
        start += sum(counts)
    return out


def level_system_record(titles, total):
    """The "LevelInfos" record for the first `total` levels (all of them when the content is whole)."""
    info, left = [], total
    for key, counts in titles:
        inner = []
        for j, n in enumerate(counts):
            n = min(n, left)
            if n <= 0:
                break
            inner.append({"innerTitleName": "Titles/%s/%d" % (key, j + 1), "innerLevelCount": n})
            left -= n
        if not inner:
            break
        info.append({"titleName": "Titles/" + key, "innerLevel": inner})
    return {"levelInfo": info}
