"""The answer grid's row rule, in design pixels, shared by the generator and the checker."""

CELL = 56
CELL_GAP = 4
WORD_GAP = 24
MAX_ROW = 1040
MAX_ROWS = 3


def word_width(n):
    return CELL * n + CELL_GAP * (n - 1)


def rows_of(words):
    """Rows the grid builds for these words, or None when a word would need a fourth row."""
    unique = list(dict.fromkeys(words))
    unique.sort(key=len)
    rows, width = [], 0
    for w in unique:
        ww = word_width(len(w))
        if rows and width + WORD_GAP + ww <= MAX_ROW:
            rows[-1].append(w)
            width += WORD_GAP + ww
        else:
            rows.append([w])
            width = ww
            if len(rows) > MAX_ROWS:
                return None
    return rows


def fits(words):
    return rows_of(words) is not None
