// The level system of a language ("LevelInfos/<lang>").
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "content/LevelManager.h"
#include "content/StoredRanges.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LevelSystemInfo info;
    // Input the reader turns down ends the run quietly; what it accepts must keep the bounds and
    // survive the round trip.
    if (!LevelManager::ReadLevelSystem(fuzz::Text(data, size), info, "level system")) return 0;
    // Wider than int, so large counts add up to their true total instead of wrapping back into the
    // permitted range.
    long long total = 0;
    for (const Title& title : info.levelInfo)
        for (const InnerTitle& inner : title.innerLevel) total += inner.innerLevelCount;
    if (total < 0 || total > StoredRanges::maxLevel)
        fuzz::Fail("a level system past its bounds was read", "");
    fuzz::RoundTrip(info);
    return 0;
}
