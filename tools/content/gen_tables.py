#!/usr/bin/env python3
"""Writes the localization tables (assets/Localization): the phrases below and the names of every
title and inner category of the level systems (level_systems.py; gen.py writes the systems).
Phrases already in a table that this script does not know are kept as they are."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from level_systems import LEVEL_SYSTEMS, TITLE_NAMES  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

PHRASES = {
    "HiddenCategory": ("GİZLİ KATEGORİ", "HIDDEN CATEGORY"),
    "Level": ("Seviye", "Level"),
    "LEVEL": ("SEVİYE", "LEVEL"),
    "LevelFinishMessage/1": ("Harika!", "Great!"),
    "LevelFinishMessage/2": ("Süpersin!", "Awesome!"),
    "LevelFinishMessage/3": ("Muhteşem!", "Amazing!"),
    "LevelFinishMessage/4": ("Bravo!", "Well done!"),
    "LevelFinishMessage/5": ("Çok iyi gidiyorsun!", "Brilliant!"),
    "Notifications/24_1": ("Bugünün bulmacaları seni bekliyor!", "Today's puzzles are waiting for you!"),
    "Notifications/24_2": ("Kelimeler seni özledi. Bir bölüm daha oynamaya ne dersin?",
                           "The words miss you. How about one more level?"),
    "Notifications/24_3": ("Zihnini çalıştırma vakti! Yeni kelimeler seni bekliyor.",
                           "Time for a brain workout! New words are waiting."),
    "Notifications/48_1": ("Yarım bıraktığın bölüm hâlâ seni bekliyor.",
                           "The level you left is still waiting for you."),
    "Notifications/48_2": ("Birkaç kelime kaldı, gel birlikte bitirelim!",
                           "Just a few words to go. Come back and finish!"),
    "Notifications/128_1": ("Seni uzun zamandır göremedik! Yeni kategoriler seni bekliyor.",
                            "Long time no see! New categories are waiting for you."),
    "Notifications/128_2": ("Tessaroon'a geri dön, elmasların seni bekliyor!",
                            "Come back to Tessaroon, your gems are waiting!"),
    "Notifications/DailyGift1": ("Günlük hediyen hazır! Şans çarkını çevirmeyi unutma.",
                                 "Your daily gift is ready! Don't forget to spin the wheel."),
    "Notifications/DailyGift2": ("Şans çarkı yenilendi, bugünkü ödülünü almaya gel!",
                                 "The wheel is ready again. Come and collect today's reward!"),
    "Notifications/FirstChar": ("* kelimesini bulabilecek misin? Bölümün seni bekliyor.",
                                "Can you find the word *? Your level is waiting."),
    "Tutorial/Message0": ("Merhaba! Ben kelime büyücüsüyüm. Gel, sana oyunu göstereyim.",
                          "Hello! I'm the word wizard. Let me show you how to play."),
    "Tutorial/Message1": ("Bu, bölümün kategorisi. Bütün kelimeler bu konuya ait.",
                          "This is the level's category. Every hidden word belongs to it."),
    "Tutorial/Message2": ("Kutular, bulman gereken gizli kelimeleri saklıyor.",
                          "These boxes hide the words you need to find."),
    "Tutorial/Message3": ("Baloncuklara doğru sırayla dokunarak kelimeyi oluştur.",
                          "Tap the bubbles in the right order to build a word."),
    "Tutorial/Message4": ("Takıldın mı? Merak etme, sana yardım edebilirim.",
                          "Stuck? Don't worry, I can help you."),
    "Tutorial/Message5": ("Harf ipucu bir kelimenin bir harfini açar. Bu seferlik bedava!",
                          "The letter hint reveals one letter of a word. This one is free!"),
    "Tutorial/Message6": ("Bir ipucum daha var!", "I have one more hint for you!"),
    "Tutorial/Message7": ("Kelime ipucu bütün bir kelimeyi senin için çözer. Bu da bedava!",
                          "The word hint solves a whole word for you. This one is free too!"),
}

ACHIEVEMENTS = {
    "SolvingWord": ("Kelimeleri bul.", "Find words.",
                    ["Kelime Avcısı", "Kelime Ustası", "Kelime Efsanesi"],
                    ["Word Hunter", "Word Master", "Word Legend"]),
    "SolvingWordWithoutHint": ("İpucu kullanmadan kelime bul.", "Find words without using a hint.",
                               ["Kendi Başına", "Keskin Zihin", "Dahi"],
                               ["On Your Own", "Sharp Mind", "Genius"]),
    "UsingTakeALetter": ("Harf ipucunu kullan.", "Use the letter hint.",
                         ["Harf Meraklısı", "Harf Toplayıcı", "Harf Koleksiyoncusu"],
                         ["Letter Lover", "Letter Collector", "Letter Hoarder"]),
    "UsingTakeAWord": ("Kelime ipucunu kullan.", "Use the word hint.",
                       ["Yardımsever", "Kurtarıcı", "Sihirbaz"],
                       ["Helping Hand", "Rescuer", "Magician"]),
    "RewardedVideo": ("Ödüllü video izle.", "Watch rewarded videos.",
                      ["İzleyici", "Sinemasever", "Film Eleştirmeni"],
                      ["Viewer", "Film Buff", "Critic"]),
    "DailyCrossword": ("Günlük bulmacaları bitir.", "Finish the daily puzzles.",
                       ["Günlük Oyuncu", "Sadık Oyuncu", "Günlük Efsane"],
                       ["Daily Player", "Loyal Player", "Daily Legend"]),
    "WheelOfFortune": ("Şans çarkını çevir.", "Spin the wheel of fortune.",
                       ["Şanslı", "Çok Şanslı", "Şans Perisi"],
                       ["Lucky", "Very Lucky", "Fortune's Favorite"]),
}

UI = {
    "Play": ("Oyna", "Play"),
    "Daily": ("Günlük Bulmaca", "Daily Puzzle"),
    "Options": ("Ayarlar", "Options"),
    "Sound": ("Ses", "Sound"),
    "Music": ("Müzik", "Music"),
    "PrivacyPolicy": ("Gizlilik Politikası", "Privacy Policy"),
    "Shuffle": ("Karıştır", "Shuffle"),
    "Levels": ("Bölümler", "Levels"),
    "Achievements": ("Başarımlar", "Achievements"),
    "Wheel": ("Şans Çarkı", "Wheel of Fortune"),
    "Loading": ("Yükleniyor...", "Loading..."),
    "Continue": ("Devam", "Continue"),
    "Collect": ("Topla", "Collect"),
    "Close": ("Kapat", "Close"),
    "AllLevelsDone": ("Tebrikler! Bütün bölümleri bitirdin. Yeni bölümler yakında!",
                      "Congratulations! You have finished every level. New levels are coming soon!"),
    "DailyComplete": ("Bugünün bulmacalarını bitirdin! Yarın yeni bulmacalar seni bekliyor.",
                      "You finished today's puzzles! New ones are waiting for you tomorrow."),
    "Gems": ("Elmas", "Gems"),
    "Spin": ("Çevir", "Spin"),
    "Share": ("Paylaş", "Share"),
    "Next": ("Sonraki", "Next"),
}


def tables():
    tr, en = {}, {}
    for name, (t, e) in PHRASES.items():
        tr[name], en[name] = t, e
    for key, (t, e) in TITLE_NAMES.items():
        tr["Titles/" + key], en["Titles/" + key] = t, e
    # Inner categories are numbered inside their title: "Kaşif 3", "Explorer 3".
    inner = {}
    for plan in LEVEL_SYSTEMS.values():
        for key, counts in plan["titles"]:
            inner[key] = max(inner.get(key, 0), len(counts))
    for key, n in inner.items():
        t, e = TITLE_NAMES[key]
        for j in range(1, n + 1):
            tr["Titles/%s/%d" % (key, j)], en["Titles/%s/%d" % (key, j)] = "%s %d" % (t, j), "%s %d" % (e, j)
    for key, (dt, de, tt, te) in ACHIEVEMENTS.items():
        tr["Achievements/%s/Desc" % key], en["Achievements/%s/Desc" % key] = dt, de
        for star in range(3):
            name = "Achievements/%s/Title%d" % (key, star + 1)
            tr[name], en[name] = tt[star], te[star]
    for key, (t, e) in UI.items():
        tr["UI/" + key], en["UI/" + key] = t, e
    return tr, en


def dump(obj, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def merged(path, ours):
    try:
        with open(path, encoding="utf-8") as f:
            table = json.load(f)
    except (OSError, ValueError):
        table = {}
    table.update(ours)
    return table


def main():
    tr, en = tables()
    for lang, ours in (("TR", tr), ("EN", en)):
        path = os.path.join(ROOT, "assets", "Localization", lang + ".json")
        dump(merged(path, ours), path)


if __name__ == "__main__":
    main()
