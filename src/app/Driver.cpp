/*
 * Runs the game from outside by a line protocol: one JSON command comes in per line and one JSON
 * answer goes out. Run reads the lines, HandleLine parses them and writes the answers, and Handle
 * picks the method for the command. A method refuses bad input by throwing CommandError, which
 * Handle turns into an error answer, so the session goes on. Game time moves only in commands that
 * advance frames, on a manual clock; the others act on the runtime or the store as it stands
 * between frames.
 */
#include "app/Driver.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <istream>
#include <limits>
#include <ostream>
#include <stdexcept>

#include "app/SimulatedInput.h"
#include "platform/data/Json.h"
#include "platform/qa/DriverHooks.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/Services.h"
#include "platform/services/StoredNotifications.h"

namespace {

using Json = Driver::Json;

// A command error: its message goes back to the caller as {"ok":false,"error":...}.
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Json Ok() {
    return Json{{"ok", true}};
}

Json Error(const std::string& message) {
    return Json{{"ok", false}, {"error", message}};
}

// Returns a reference into the command itself, so it is good only as long as `c` lives. A missing
// member throws, which spares the callers a check.
const Json& Member(const Json& c, const char* name) {
    auto it = c.find(name);
    if (it == c.end()) throw CommandError(std::string("missing \"") + name + "\"");
    return *it;
}

std::string StringMember(const Json& c, const char* name) {
    const Json& v = Member(c, name);
    if (!v.is_string()) throw CommandError(std::string("\"") + name + "\" must be a string");
    return v.get<std::string>();
}

Json Vec(engine::Vec3 v) {
    return Json::array({v.x, v.y, v.z});
}

// The stored type of a key, read through the typed getters: a value of the asked type gives the same
// answer whatever default is passed, any other value gives the default.
const char* StoredType(const engine::PreferenceStore& store, const std::string& key) {
    if (!store.HasKey(key)) return "none";
    // Two different defaults are needed: with 0 alone, a stored int of 0 would look the same as a
    // value of another type.
    if (store.GetInt(key, 0) == store.GetInt(key, 1)) return "int";
    if (store.GetFloat(key, 0.0f) == store.GetFloat(key, 1.0f)) return "float";
    if (store.GetString(key, "a") == store.GetString(key, "b")) return "string";
    return "none";
}

bool ValidDate(const engine::Date& d) {
    static constexpr int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it serves as an index into the table. February has 29 there, and
    // the leap test below takes the day away again in common years.
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > days[d.month - 1]) return false;
    // 2000 is a leap year through the 400 rule; 1900 divides by 100 but not by 400, so 29 February
    // 1900 is refused.
    bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    return !(d.month == 2 && d.day == 29 && !leap);
}

void AddObject(Json& objects, engine::SceneObject& o) {
    Json entry{{"path", o.Path()},
               {"active", o.ActiveInHierarchy()},
               {"position", Vec(o.GetTransform().GetPosition())},
               {"scale", Vec(o.GetTransform().localScale)}};
    if (auto text = engine::DriverHooks::ShownText(o)) entry["text"] = *text;
    Json components = Json::object();
    for (const auto& c : o.Components()) {
        // A destroyed component can still stand in the list, so it is passed over before anything
        // is asked of it.
        if (c->IsDestroyed()) continue;
        Json described = c->Describe();
        // A component that describes itself as null is left out of the answer.
        if (!described.is_null()) components[c->TypeName()] = std::move(described);
    }
    entry["components"] = std::move(components);
    objects.push_back(std::move(entry));
}

}  // namespace

Driver::Driver(engine::Runtime& runtime, engine::PreferenceStore& store, std::function<void()> quit)
    : runtime_(runtime), store_(store), quit_(std::move(quit)) {}

// Answers come in the order of the commands, one for each line read, and the exit code is 0
// however the session ends.
int Driver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    while (!finished_ && std::getline(in, line)) {
        out << HandleLine(line) << '\n';
        // A caller that waits for the answer before sending its next command would hang if the
        // text stayed in the buffer.
        out.flush();
        if (!finished_ && runtime_.QuitRequested()) Quit();  // the game asked to close
    }
    // After a "quit" command finished_ is already set, so the quit callback does not run a second
    // time.
    if (!finished_) Quit();  // the end of the input ends the session like "quit"
    return 0;
}

std::string Driver::HandleLine(const std::string& line) {
    // Any bytes may come in: the echo of a bad line is cut short, and what is not UTF-8 is written
    // back as U+FFFD rather than stopping the session.
    constexpr std::size_t kEchoBytes = 200;
    const auto echo = [&line] {
        return line.size() > kEchoBytes ? line.substr(0, kEchoBytes) + "..." : line;
    };
    Json answer;
    // The depth is measured on the raw text, so a line nested too deeply is turned down before a
    // tree is built from it. The parse below is told not to throw: bad text, an empty line
    // included, comes back as a discarded value.
    if (!engine::JsonDepthWithin(line)) {
        answer =
            Error("a command nests deeper than " + std::to_string(engine::kMaxJsonDepth) + ": " + echo());
    } else if (Json command = Json::parse(line, nullptr, false); command.is_discarded()) {
        answer = Error("not a JSON line: " + echo());
    } else {
        answer = Handle(command);
    }
    // An indent of -1 keeps the answer on one line, and line breaks inside strings are escaped, so
    // a reader can split the output by lines.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Both kinds of exception caught here become answers; others pass through to the caller. The JSON
// one covers a value read as a type it does not have.
Json Driver::Handle(const Json& c) {
    try {
        if (!c.is_object()) throw CommandError("a command is a JSON object with \"cmd\"");
        const std::string cmd = StringMember(c, "cmd");
        if (cmd == "load") return Load(c);
        if (cmd == "advance") return Advance(c);
        if (cmd == "prefs.set") return PrefsSet(c);
        if (cmd == "prefs.get") return PrefsGet(c);
        if (cmd == "date") return SetDate(c);
        if (cmd == "seed") return Seed(c);
        if (cmd == "tap") return Tap(c);
        if (cmd == "press") return Press(c);
        if (cmd == "state") return State(runtime_);
        if (cmd == "pause") return Pause(c);
        if (cmd == "quit") return Quit();
        if (cmd == "events") return Events(c);
        if (cmd == "notifications") return Notifications();
        return Error("unknown command \"" + cmd + "\"");
    } catch (const CommandError& e) {
        return Error(e.what());
    } catch (const Json::exception& e) {
        return Error(std::string("bad command: ") + e.what());
    }
}

// Commands that move time need a clock they can set. Calling this also serves as a guard where the
// result is not used.
engine::ManualClock& Driver::Clock() {
    auto* manual = loop_.GetManualClock();
    if (!manual) throw CommandError("the driver needs the manual clock");
    return *manual;
}

Json Driver::Load(const Json& c) {
    const std::string scene = StringMember(c, "scene");
    if (!runtime_.HasScene(scene)) throw CommandError("no scene named \"" + scene + "\"");
    // Checked before the load is asked for, so a refused command leaves no load pending.
    Clock();
    runtime_.Load(scene);
    // The load happens at the end of a frame; one frame more runs Start on the new components.
    constexpr int kMaxFrames = 600;
    int frames = 0;
    do {
        loop_.AdvanceFrames(1);
        // Both conditions count: when the active scene is loaded again its name matches from the
        // start, and only the pending flag shows that the load is still to come. The frame limit
        // turns a scene that never arrives into an error instead of an endless loop.
        ++frames;
    } while ((runtime_.IsLoadPending() || runtime_.ActiveSceneName() != scene) && frames < kMaxFrames);
    if (runtime_.ActiveSceneName() != scene)
        throw CommandError("\"" + scene + "\" did not become the active scene (now \"" +
                           runtime_.ActiveSceneName() + "\")");
    loop_.AdvanceFrames(1);
    Json answer = Ok();
    answer["scene"] = runtime_.ActiveSceneName();
    return answer;
}

Json Driver::Advance(const Json& c) {
    Clock();
    // One command plays at most ten minutes of game time, so every answer comes back promptly; a
    // longer stretch is several commands.
    if (auto it = c.find("frames"); it != c.end()) {
        // The number's JSON type counts, not just its value: 5 passes, 5.0 and -1 do not. The
        // limit is compared as unsigned, so a value too big for a signed number is refused rather
        // than turned negative. When both members are given, "frames" wins over "seconds".
        const bool whole = it->is_number_unsigned() || (it->is_number_integer() && it->get<long long>() >= 0);
        if (!whole || it->get<unsigned long long>() > static_cast<unsigned long long>(kMaxAdvanceFrames))
            throw CommandError("\"frames\" must be a whole number from 0 to " +
                               std::to_string(kMaxAdvanceFrames));
        loop_.AdvanceFrames(static_cast<int>(it->get<long long>()));
    } else if (auto s = c.find("seconds"); s != c.end()) {
        if (!s->is_number() || !(s->get<double>() >= 0 && s->get<double>() <= kMaxAdvanceSeconds))
            throw CommandError("\"seconds\" must be a number from 0 to " +
                               std::to_string(int(kMaxAdvanceSeconds)));
        loop_.AdvanceSeconds(s->get<double>());
    } else {
        throw CommandError("advance needs \"seconds\" or \"frames\"");
    }
    Json answer = Ok();
    answer["time"] = runtime_.time;
    answer["frame"] = runtime_.frameCount;
    answer["scene"] = runtime_.ActiveSceneName();
    return answer;
}

Json Driver::PrefsSet(const Json& c) {
    const std::string key = StringMember(c, "key");
    // The first member found decides, in the order int, float, string; the others are ignored.
    if (auto v = c.find("int"); v != c.end()) {
        if (!v->is_number_integer()) throw CommandError("\"int\" must be a whole number");
        long long n = v->get<long long>();
        // Read as 64 bits first, so 3000000000 is refused here instead of being narrowed to some
        // other int.
        if (n < INT32_MIN || n > INT32_MAX) throw CommandError("\"int\" must fit in 32 bits");
        store_.SetInt(key, static_cast<int>(n));
    } else if (auto f = c.find("float"); f != c.end()) {
        // A whole number such as 2 is accepted too. The range is checked on the double, because
        // 1e300 has no float value to convert to.
        if (!f->is_number() || !(std::fabs(f->get<double>()) <= std::numeric_limits<float>::max()))
            throw CommandError("\"float\" must be a number within the range of a float");
        store_.SetFloat(key, f->get<float>());
    } else if (auto s = c.find("string"); s != c.end()) {
        if (!s->is_string()) throw CommandError("\"string\" must be a string");
        store_.SetString(key, s->get<std::string>());
    } else {
        throw CommandError("prefs.set needs \"int\", \"float\" or \"string\"");
    }
    return Ok();
}

Json Driver::PrefsGet(const Json& c) {
    const std::string key = StringMember(c, "key");
    Json answer = Ok();
    // An absent key is no error: the answer is ok, with type "none" and a null value.
    const std::string type = StoredType(store_, key);
    answer["type"] = type;
    if (type == "int")
        answer["value"] = store_.GetInt(key);
    else if (type == "float")
        answer["value"] = store_.GetFloat(key);
    else if (type == "string")
        answer["value"] = store_.GetString(key);
    else
        answer["value"] = nullptr;
    return answer;
}

Json Driver::SetDate(const Json& c) {
    const std::string text = StringMember(c, "date");
    engine::Date date;
    // Catches text after the day: "2024-1-5xx" has ten characters but fills a fourth field, so the
    // count is 4 and not 3. "2024-1-5" already fails on its length.
    char rest = 0;
    if (text.size() != 10 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &date.year, &date.month, &date.day, &rest) != 3 ||
        !ValidDate(date))
        throw CommandError("\"date\" must be a calendar date written YYYY-MM-DD");
    Clock().SetDate(date);
    return Ok();
}

Json Driver::Seed(const Json& c) {
    const Json& v = Member(c, "value");
    // The range is checked before the cast to 32 bits, where -1 would become 4294967295.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > UINT32_MAX)
        throw CommandError("\"value\" must be a whole number from 0 to 4294967295");
    engine::DriverHooks::Seed(static_cast<std::uint32_t>(v.get<long long>()));
    return Ok();
}

Json Driver::Tap(const Json& c) {
    engine::SceneObject* target = nullptr;
    // A bubble's text takes precedence over a path. The lookup is a hook that may be unset, and
    // then the answer is the same as for a text that is not found.
    if (c.contains("bubble")) {
        const std::string piece = StringMember(c, "bubble");
        target = engine::DriverHooks::findBubble ? engine::DriverHooks::findBubble(piece) : nullptr;
        if (!target) throw CommandError("no bubble with that text");
    } else {
        const std::string path = StringMember(c, "path");
        target = runtime_.FindObject(path);
        if (!target) throw CommandError("no object at \"" + path + "\"");
    }
    InputResult result = SimulatedInput::Tap(runtime_, *target);
    // The detail has two uses: the reason when the tap failed, and what was hit when it worked.
    if (!result.ok) throw CommandError(result.detail);
    Json answer = Ok();
    answer["hit"] = result.detail;
    return answer;
}

Json Driver::Press(const Json& c) {
    const std::string path = StringMember(c, "path");
    auto* target = runtime_.FindObject(path);
    if (!target) throw CommandError("no object at \"" + path + "\"");
    // Unlike a tap, this is given the object alone, without the runtime, and the answer names no
    // hit.
    InputResult result = SimulatedInput::Press(*target);
    if (!result.ok) throw CommandError(result.detail);
    return Ok();
}

Json Driver::Pause(const Json& c) {
    const Json& v = Member(c, "value");
    if (!v.is_boolean()) throw CommandError("\"value\" must be true or false");
    bool paused = v.get<bool>();
    runtime_.SendApplicationPause(paused);
    runtime_.SendApplicationFocus(!paused);
    // Saved after both messages, so what the game stores in response to them is included. A resume
    // saves nothing here.
    if (paused) store_.Save();
    return Ok();
}

Json Driver::Quit() {
    // Run reads this flag: the answer to this command is still written, and then the loop ends.
    finished_ = true;
    if (quit_) quit_();
    return Ok();
}

Json Driver::Events(const Json& c) {
    // The cast gives null when the analytics service is of another kind.
    auto* record = dynamic_cast<engine::RecordingAnalytics*>(&engine::Services::Analytics());
    if (!record) throw CommandError("the analytics in use keep no record to list");
    bool clear = false;
    if (auto it = c.find("clear"); it != c.end()) {
        if (!it->is_boolean()) throw CommandError("\"clear\" must be true or false");
        clear = it->get<bool>();
    }
    Json events = Json::array();
    for (const auto& e : record->events) events.push_back(e.ToJson());
    // Cleared only after the copy, so the events appear in this answer and not in the next. A bad
    // "clear" value was refused earlier, with the record untouched.
    if (clear) record->events.clear();
    Json answer = Ok();
    answer["events"] = std::move(events);
    return answer;
}

Json Driver::Notifications() {
    Json pending = Json::array();
    // The list is read back from the store, not from the notification service.
    for (const auto& n : engine::StoredNotifications::Read(store_)) pending.push_back(n);
    // The clock's moment beside them, so a fire time reads as "in so long" at a glance.
    const engine::Clock& clock = runtime_.GetClock();
    Json answer = Ok();
    answer["now"] = {{"date", engine::StoredNotifications::DateText(clock.LocalDate())},
                     {"time", engine::StoredNotifications::TimeText(clock.LocalSecondsOfDay())},
                     {"seconds", clock.Now()}};
    answer["notifications"] = std::move(pending);
    return answer;
}

// Reads from the runtime it is handed and from no member, so the description does not depend on
// the session.
Json Driver::State(engine::Runtime& runtime) {
    Json objects = Json::array();
    auto add = [&objects](engine::SceneObject& o) { AddObject(objects, o); };
    // There may be no active scene; the persistent objects are listed all the same, after those of
    // the scene.
    if (auto* scene = runtime.ActiveScene()) scene->ForEach(add, true);
    runtime.PersistentScene().ForEach(add, true);
    Json answer = Ok();
    answer["scene"] = runtime.ActiveSceneName();
    answer["objects"] = std::move(objects);
    return answer;
}
