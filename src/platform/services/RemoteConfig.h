#pragma once
// Remote configuration. Fetch returns at once; the answer arrives on another thread, which stores
// the values and then sets the ready flag. The main thread polls IsReady() and only then reads.
#include <atomic>
#include <functional>
#include <string>

namespace engine {

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    // `done` runs on the fetching thread with whether values arrived; keep it to setting flags.
    virtual void Fetch(const std::string& url, std::function<void(bool ok)> done = {}) = 0;
    // A missing key (or no fetch yet) reads as `def`.
    virtual std::string GetString(const std::string& key, const std::string& def = "") const = 0;

    bool IsReady() const { return ready_.load(std::memory_order_acquire); }

protected:
    // Set after the values are stored, so a reader that sees it also sees them.
    void MarkReady() { ready_.store(true, std::memory_order_release); }

private:
    std::atomic<bool> ready_{false};
};

}  // namespace engine
