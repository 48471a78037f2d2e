/*
 * Each choice takes its number from one shared generator, so the order of calls is part of the
 * schedule: one extra draw shifts every later decision.
 */
#include "app/BotChaos.h"

BotChaos::BotChaos(std::optional<std::uint32_t> seed) : on_(seed.has_value()), generator_(seed.value_or(0)) {}

double BotChaos::Draw() {
    return std::uniform_real_distribution<double>(0, 1)(generator_);
}

bool BotChaos::Roll(double chance) {
    if (!on_ || Draw() >= chance) return false;
    ++events_;
    return true;
}

BotChaos::Move BotChaos::BetweenWords() {
    if (!on_) return Move::None;
    const double roll = Draw();
    Move move = Move::None;
    // The bounds are cumulative over one draw: 0.10 is past 0.07 but below 0.12, so it pauses.
    if (roll < 0.07)
        move = Move::LeaveToMenu;
    else if (roll < 0.12)
        move = Move::Pause;
    else if (roll < 0.17)
        move = Move::Quit;
    if (move != Move::None) ++events_;
    return move;
}

bool BotChaos::QuitDuringCelebration() {
    return Roll(0.1);
}

bool BotChaos::QuitOnInnerPopup() {
    return Roll(0.2);
}
