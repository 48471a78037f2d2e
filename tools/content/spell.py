#!/usr/bin/env python3
"""Asks hunspell's dictionary about the words of the pools, the way the content checker does
(the word as written, in lower case, capitalised), through the library itself.

Usage: python3 tools/content/spell.py TR|EN   lists every pool word the dictionary refuses,
       by theme, and whether the allow-list covers it."""
import ctypes
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
_lib = ctypes.CDLL("libhunspell-1.7.so.0")
_lib.Hunspell_create.restype = ctypes.c_void_p
_lib.Hunspell_create.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
_lib.Hunspell_spell.argtypes = [ctypes.c_void_p, ctypes.c_char_p]


class Dictionary:
    def __init__(self, lang):
        name = "tr_TR" if lang == "TR" else "en_US"
        base = "/usr/share/hunspell/" + name
        self.handle = _lib.Hunspell_create((base + ".aff").encode(), (base + ".dic").encode())
        self.lang = lang

    def lower(self, w):
        if self.lang == "TR":
            w = w.replace("I", "ı").replace("İ", "i")
        return w.lower()

    def knows(self, word):
        lower = self.lower(word)
        forms = (word, lower, lower[:1].upper() if self.lang != "TR" else lower[:1].replace("i", "İ").upper())
        forms = (word, lower, forms[2] + lower[1:])
        return any(_lib.Hunspell_spell(self.handle, f.encode("utf-8")) for f in forms)


def allow_list(lang):
    out = {}
    path = os.path.join(HERE, "allowlist_%s.txt" % lang.lower())
    if os.path.exists(path):
        for line in open(path, encoding="utf-8"):
            line = line.strip()
            if line and not line.startswith("#"):
                word, _, reason = line.partition(" ")
                out[word] = reason.strip()
    return out


def main():
    lang = sys.argv[1] if len(sys.argv) > 1 else "TR"
    sys.path.insert(0, HERE)
    themes = __import__("words_tr" if lang == "TR" else "words_en").THEMES
    d = Dictionary(lang)
    allow = allow_list(lang)
    seen = set()
    for key, text in themes.items():
        bad = []
        for token in text.split():
            for w in token.split("-"):
                if w in seen:
                    continue
                seen.add(w)
                if not d.knows(w):
                    up = w.replace("i", "İ").replace("ı", "I").upper() if lang == "TR" else w.upper()
                    bad.append(w + (" (allow-listed)" if up in allow else ""))
        if bad:
            print("%s: %s" % (key, " ".join(bad)))


if __name__ == "__main__":
    main()
