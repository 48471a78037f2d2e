#include "app/BotSolver.h"

namespace {

// Depth first over the free pieces that continue the word; each distinct piece is tried once per
// position, and a prefix that is another word ends that branch.
bool Route(const std::u16string& word, std::size_t at, std::multiset<std::u16string>& free,
           const std::set<std::u16string>& words, std::vector<std::u16string>& route) {
    if (at == word.size()) return true;
    if (at > 0 && words.count(word.substr(0, at))) return false;
    // The next distinct piece is looked up by value: taking a piece out and putting it back leaves
    // no iterator into the set standing.
    for (auto it = free.begin(); it != free.end(); it = free.upper_bound(*it)) {
        const std::u16string piece = *it;
        if (!piece.empty() && word.compare(at, piece.size(), piece) == 0) {
            free.erase(it);
            route.push_back(piece);
            if (Route(word, at + piece.size(), free, words, route)) return true;
            route.pop_back();
            it = free.insert(piece);
        }
    }
    return false;
}

}  // namespace

bool BotSolver::PassesThrough(const std::vector<std::u16string>& pieces,
                              const std::set<std::u16string>& words) {
    std::u16string typed;
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
        if (words.count(typed += pieces[i])) return true;
    return false;
}

std::optional<std::vector<std::u16string>> BotSolver::Taps(const std::u16string& word,
                                                           const std::vector<std::u16string>& own,
                                                           const std::multiset<std::u16string>& free,
                                                           const std::set<std::u16string>& otherWords) {
    if (!own.empty() && !PassesThrough(own, otherWords)) return own;
    std::multiset<std::u16string> left = free;
    std::vector<std::u16string> route;
    if (!word.empty() && Route(word, 0, left, otherWords, route)) return route;
    return std::nullopt;
}
