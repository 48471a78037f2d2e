// The driver's command lines: any bytes, one answer per line, each answer one line of JSON.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "app/Driver.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/store/PreferenceStore.h"

// Splits the fuzzer's bytes at newlines, feeds each piece to a driver and aborts through
// fuzz::Fail when an answer breaks the format. The runtime is static and carries over between
// inputs, while the store and driver are new each time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    auto store = engine::PreferenceStore::InMemory();
    Driver driver(runtime, *store, [] {});
    const std::string input(fuzz::Text(data, size));
    std::size_t start = 0;
    while (start <= input.size() && !driver.Finished()) {
        std::size_t end = input.find('\n', start);
        if (end == std::string::npos) end = input.size();
        const std::string answer = driver.HandleLine(input.substr(start, end - start));
        // Every answer is an object whose first member is "ok"; accept() checks the whole text as
        // JSON (and so as UTF-8) without building it, which a parse per line would spend most of
        // the run on.
        if (!answer.starts_with(R"({"ok":)") || answer.find('\n') != std::string::npos ||
            !Driver::Json::accept(answer))
            fuzz::Fail("an answer that is not one line of JSON", answer);
        start = end + 1;
    }
    return 0;
}
