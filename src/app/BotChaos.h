#pragma once
// When the bot's chaos run disturbs play: a seeded schedule of leaving a level for the menu, pausing,
// and quitting (between two words, while the congratulation runs, on the inner-category popup). The
// same seed gives the same decisions in the same order, so a broken run can be replayed; without a
// seed nothing is ever disturbed.
#include <cstdint>
#include <optional>
#include <random>

class BotChaos {
public:
    enum class Move { None, LeaveToMenu, Pause, Quit };

    explicit BotChaos(std::optional<std::uint32_t> seed);

    bool On() const { return on_; }
    // Before the next word of a level: one roll, 7% leave for the menu and come back, 5% pause and
    // resume, 5% quit and start again.
    Move BetweenWords();
    // Once per congratulation, early in it: 10% quit while it runs.
    bool QuitDuringCelebration();
    // On the inner-category popup, before its continue button: 20% quit there.
    bool QuitOnInnerPopup();
    // How many disturbances were chosen so far.
    int Events() const { return events_; }

private:
    bool Roll(double chance);
    double Draw();

    bool on_;
    std::mt19937 generator_;
    int events_ = 0;
};
