#pragma once
// How the bot spells a word: which pieces to tap, in which order. The game checks the input after
// every tap, so a way whose in-between text is another word of the level would take the bubbles
// away as that word; the solver finds a way around it from the pieces that are free on the board.
#include <optional>
#include <set>
#include <string>
#include <vector>

class BotSolver {
public:
    // `own`: the pieces the word was cut into, tried first as they are; `free`: the pieces of every
    // free bubble on the board (a piece once per bubble); `otherWords`: the level's other words.
    // None when every way to spell the word passes through another word.
    static std::optional<std::vector<std::u16string>> Taps(const std::u16string& word,
                                                           const std::vector<std::u16string>& own,
                                                           const std::multiset<std::u16string>& free,
                                                           const std::set<std::u16string>& otherWords);

    // Whether typing these pieces in order passes through one of the words before the last tap.
    static bool PassesThrough(const std::vector<std::u16string>& pieces,
                              const std::set<std::u16string>& words);
};
