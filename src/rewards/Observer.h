#pragma once

// Something that hears a Subject: one count per event (callers pass 1).
class Observer {
public:
    virtual ~Observer() = default;
    virtual void OnNotify(int value) = 0;
};
