/*
 * Turns a seeded random stream into decisions about when the bot disturbs its play. With a seed,
 * each decision takes one draw and raises the event count when it picks a disturbance; without one
 * it returns before drawing. The order of the calls decides which draw answers which question, so
 * an added, dropped or moved call changes the later decisions of a seeded run.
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
    // The limits are running totals: a roll of 0.10 misses 0.07 but is under 0.12, so it pauses.
    if (roll < 0.07)
        move = Move::LeaveToMenu;
    else if (roll < 0.12)
        move = Move::Pause;
    else if (roll < 0.17)
        move = Move::Quit;
    if (move != Move::None) ++events_;
    return move;
}

BotChaos::Video BotChaos::BetweenWordsVideo() {
    if (!on_) return Video::None;
    const double roll = Draw();
    Video video = Video::None;
    if (roll < 0.08)
        video = Video::WatchToTheEnd;
    else if (roll < 0.12)
        video = Video::CloseEarly;
    if (video != Video::None) ++events_;
    return video;
}

bool BotChaos::BuyWheelSpin() {
    return Roll(0.5);
}

bool BotChaos::QuitDuringCelebration() {
    return Roll(0.1);
}

bool BotChaos::QuitOnInnerPopup() {
    return Roll(0.2);
}

BotChaos::Hint BotChaos::HintBetweenWords() {
    if (!on_) return Hint::None;
    const double roll = Draw();
    Hint hint = Hint::None;
    if (roll < 0.06)
        hint = Hint::TakeALetter;
    else if (roll < 0.09)
        hint = Hint::TakeAWord;
    if (hint != Hint::None) ++events_;
    return hint;
}

bool BotChaos::PlayDaily() {
    return Roll(0.5);
}

bool BotChaos::NextDay() {
    return Roll(0.3);
}
