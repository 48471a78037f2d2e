#pragma once
// The player's comfort choices from the options panel: colours told apart without red-green or
// blue-yellow vision, calmer motion, and larger text. Each is a 0/1 integer in the store under a
// key of its own; nothing writes them but the options panel, and an absent key means off.
//
// Each is read from the store when it is asked for after any stored value changed, and kept until
// then (a bubble asks for calm motion on every physics step), so a switch flipped in the options, by
// the QA driver or by a test takes effect at once: on the next frame and in every scene built after.
#include <string>
#include <string_view>

class ComfortOptions {
public:
    ComfortOptions() = delete;

    static inline const std::string colorBlindKey = "ComfortColorBlind";
    static inline const std::string reducedMotionKey = "ComfortReducedMotion";
    static inline const std::string largeTextKey = "ComfortLargeText";

    // What is left of a flight, a pop or a shuffle's entry with reduced motion on.
    static constexpr float kReducedMotionPace = 0.35f;
    // How much larger labels and letters grow with larger text on, where their boxes allow.
    static constexpr float kLargeTextScale = 1.25f;

    static bool ColorBlind() { return Current(Option::ColorBlind); }
    static bool ReducedMotion() { return Current(Option::ReducedMotion); }
    static bool LargeText() { return Current(Option::LargeText); }

    // 1 normally; kReducedMotionPace with reduced motion on: multiply a duration or a delay by it.
    static float MotionPace() { return ReducedMotion() ? kReducedMotionPace : 1.0f; }
    // 1 normally; kLargeTextScale with larger text on.
    static float TextScale() { return LargeText() ? kLargeTextScale : 1.0f; }

    // Stores the choice under its key (one of the three above).
    static void Set(std::string_view key, bool on);
    static void Toggle(std::string_view key) { Set(key, !Read(key)); }

    // The stored choice; anything but an integer 0 or 1 is damaged: it reads as off, and one log line
    // names the key and the value (once per distinct damaged value, not on every read).
    static bool Read(std::string_view key);

private:
    enum class Option { ColorBlind, ReducedMotion, LargeText };
    // Read(), kept while the store and its values stay the same.
    static bool Current(Option option);
};
