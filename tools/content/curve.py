"""The difficulty curve of the classic levels and the steady difficulty of the daily puzzles,
shared by the generator and its report."""

BAND = 50        # levels per band over which word count and length are averaged
EASY_COUNT = 4   # words of the easy level that opens every title after the first

# Per language: (words, letters per word) of the first band and of the last band.
CLASSIC_CURVE = {"TR": ((4.0, 4.1), (6.4, 6.0)), "EN": ((4.0, 3.9), (6.6, 5.9))}
# Daily puzzles sit near the middle of the classic curve, the same every day.
DAILY = {"TR": (5.6, 5.3), "EN": (5.6, 5.0)}


def classic_target(lang, band, bands):
    (c0, l0), (c1, l1) = CLASSIC_CURVE[lang]
    t = band / max(1, bands - 1)
    return c0 + (c1 - c0) * t, l0 + (l1 - l0) * t
