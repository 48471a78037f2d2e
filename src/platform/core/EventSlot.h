#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A list of callbacks raised in registration order. Handlers are keyed by
// their owner so a component can take all of its own handlers off in
// OnDisable. Raising walks a snapshot: a handler may add or remove handlers
// (or load a scene) while the slot is being raised, and every handler that
// was registered when the raise began is still called once.
template <class... Args>
class EventSlot {
public:
    using Handler = std::function<void(Args...)>;

    void Add(const void* owner, Handler handler) {
        entries_.push_back(std::make_shared<Entry>(Entry{owner, std::move(handler)}));
    }

    // Removes every handler registered by this owner.
    void Remove(const void* owner) {
        std::erase_if(entries_, [owner](const auto& e) { return e->owner == owner; });
    }

    void Raise(Args... args) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (const auto& e : snapshot) e->handler(args...);
    }

    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }
    bool Contains(const void* owner) const {
        for (const auto& e : entries_)
            if (e->owner == owner) return true;
        return false;
    }

private:
    struct Entry {
        const void* owner;
        Handler handler;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
