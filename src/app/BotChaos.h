#pragma once
// When the bot's chaos run disturbs play: a seeded schedule of leaving a level for the menu, pausing,
// and quitting (between two words, while the congratulation runs, on the inner-category popup), and
// what else a player does besides spelling classic levels: buying a hint, playing the daily puzzles,
// coming back on a later day. The same seed gives the same decisions in the same order, so a broken
// run can be replayed; without a seed nothing is ever disturbed and only classic levels are played.
#include <cstdint>
#include <optional>
#include <random>

class BotChaos {
public:
    enum class Move { None, LeaveToMenu, Pause, Quit };
    enum class Video { None, WatchToTheEnd, CloseEarly };
    enum class Hint { None, TakeALetter, TakeAWord };

    explicit BotChaos(std::optional<std::uint32_t> seed);

    bool On() const { return on_; }
    // Before the next word of a level: one roll, 7% leave for the menu and come back, 5% pause and
    // resume, 5% quit and start again.
    Move BetweenWords();
    // Before the next word, when the free-gems button has a video: 8% watch it to the end, 4% close
    // it early.
    Video BetweenWordsVideo();
    // When the wheel offers one more spin for a video: 50% watch it.
    bool BuyWheelSpin();
    // Once per congratulation, early in it: 10% quit while it runs.
    bool QuitDuringCelebration();
    // On the inner-category popup, before its continue button: 20% quit there.
    bool QuitOnInnerPopup();
    // Before the next word, after the move above: 6% take a letter, 3% take a word.
    Hint HintBetweenWords();
    // At the menu while the day's daily puzzles wait: 50% play them instead of classic.
    bool PlayDaily();
    // When the game is started again after a quit: 30% it is the next day.
    bool NextDay();
    // How many disturbances were chosen so far.
    int Events() const { return events_; }

private:
    bool Roll(double chance);
    double Draw();

    bool on_;
    std::mt19937 generator_;
    int events_ = 0;
};
