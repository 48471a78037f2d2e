#pragma once
// Automated QA plays the game through this: one JSON command per line in, one JSON answer per line
// out, on the manual clock. Every line gets exactly one answer; a bad line is answered with an error
// and the session goes on.
#include <functional>
#include <iosfwd>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"
#include "platform/store/PreferenceStore.h"

class Driver {
public:
    using Json = nlohmann::ordered_json;

    // The most that one "advance" plays: ten minutes of game time at 60 frames a second.
    static constexpr int kMaxAdvanceFrames = 36000;
    static constexpr double kMaxAdvanceSeconds = 600.0;

    // `quit` runs the app's quit path (hooks, store flush); the driver calls it once, on "quit" or EOF.
    Driver(engine::Runtime& runtime, engine::PreferenceStore& store, std::function<void()> quit);

    // Reads commands until "quit" or the end of the input; returns the exit code.
    int Run(std::istream& in, std::ostream& out);

    std::string HandleLine(const std::string& line);
    Json Handle(const Json& command);
    bool Finished() const { return finished_; }

    // Every object of the active scene and of the survivors, with its key fields.
    static Json State(engine::Runtime& runtime);

private:
    Json Load(const Json& c);
    Json Advance(const Json& c);
    Json PrefsSet(const Json& c);
    Json PrefsGet(const Json& c);
    Json SetDate(const Json& c);
    Json Seed(const Json& c);
    Json Tap(const Json& c);
    Json Press(const Json& c);
    Json Pause(const Json& c);
    Json Quit();
    // What the analytics stand-in was sent this run ("clear": true forgets it afterwards), and the
    // notifications pending in the store with the clock's moment now.
    Json Events(const Json& c);
    Json Notifications();
    engine::ManualClock& Clock();

    engine::Runtime& runtime_;
    engine::RuntimeLoop loop_{runtime_};
    engine::PreferenceStore& store_;
    std::function<void()> quit_;
    bool finished_ = false;
};
