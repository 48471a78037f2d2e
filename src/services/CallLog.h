#pragma once
// A record of the reports a component was given: each operation's name with its arguments, in call
// order, kept beside the real work (the achievements keep the play they heard). Tests and the bot
// read it; nothing in the game decides by it.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class CallLog {
public:
    struct Call {
        std::string operation;
        std::vector<int> arguments;
    };

    void Record(std::string operation, std::vector<int> arguments = {}) {
        calls_.push_back({std::move(operation), std::move(arguments)});
    }
    int Count(std::string_view operation) const {
        return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                              [&](const Call& c) { return c.operation == operation; }));
    }
    // The arguments of the latest call of that operation; empty when it was never called.
    std::vector<int> Last(std::string_view operation) const {
        for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
            if (it->operation == operation) return it->arguments;
        return {};
    }
    const std::vector<Call>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};
