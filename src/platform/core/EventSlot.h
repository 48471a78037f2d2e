#pragma once
#include <deque>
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

    EventSlot() = default;
    EventSlot(const EventSlot&) = delete;
    EventSlot& operator=(const EventSlot&) = delete;

    void Add(const void* owner, Handler handler) {
        entries_.push_back(std::make_unique<Entry>(Entry{owner, std::move(handler)}));
    }

    // Removes every handler registered by this owner. During a raise the handlers removed stay
    // alive (the raise still calls them) until the outermost raise is over.
    void Remove(const void* owner) {
        Drop([owner](const Entry& e) { return e.owner == owner; });
    }

    void Raise(Args... args) const {
        if (entries_.empty()) return;
        // One snapshot list per nesting, kept between raises so a raise does not allocate.
        if (depth_ == snapshots_.size()) snapshots_.emplace_back();
        std::vector<Entry*>& snapshot = snapshots_[depth_++];
        struct Leave {
            const EventSlot& slot;
            ~Leave() {
                if (--slot.depth_ == 0) slot.removed_.clear();
            }
        } leave{*this};
        snapshot.clear();
        for (const auto& e : entries_) snapshot.push_back(e.get());
        for (Entry* e : snapshot) e->handler(args...);
    }

    void Clear() {
        Drop([](const Entry&) { return true; });
    }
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
    template <class Pred>
    void Drop(Pred pred) {
        if (depth_ == 0) {
            std::erase_if(entries_, [&](const auto& e) { return pred(*e); });
            return;
        }
        for (auto& e : entries_)
            if (pred(*e)) removed_.push_back(std::move(e));
        std::erase_if(entries_, [](const auto& e) { return !e; });
    }
    std::vector<std::unique_ptr<Entry>> entries_;
    mutable std::vector<std::unique_ptr<Entry>> removed_;  // taken off during a raise
    mutable std::deque<std::vector<Entry*>> snapshots_;
    mutable std::size_t depth_ = 0;
};

}  // namespace engine
