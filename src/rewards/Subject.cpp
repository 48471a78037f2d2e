#include "rewards/Subject.h"

#include <algorithm>

void Subject::RemoveObserver(Observer& observer) {
    if (auto it = std::find(observers_.begin(), observers_.end(), &observer); it != observers_.end())
        observers_.erase(it);
}

void Subject::Notify(int value) const {
    // A copy: an observer may register or leave while it hears the event.
    const std::vector<Observer*> now = observers_;
    for (Observer* o : now) o->OnNotify(value);
}

bool Subject::Has(const Observer& observer) const {
    return std::find(observers_.begin(), observers_.end(), &observer) != observers_.end();
}
