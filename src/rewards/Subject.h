#pragma once
#include <vector>

#include "rewards/Observer.h"

// One kind of game event; everyone registered hears it, in registration order. The observers are not
// owned and must outlive their registration.
class Subject {
public:
    void AddObserver(Observer& observer) { observers_.push_back(&observer); }
    // Removes the first registration of that observer, if any.
    void RemoveObserver(Observer& observer);
    void Clear() { observers_.clear(); }
    void Notify(int value) const;
    std::size_t ObserverCount() const { return observers_.size(); }
    bool Has(const Observer& observer) const;

private:
    std::vector<Observer*> observers_;
};
