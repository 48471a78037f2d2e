// The saved half-played level ("LastSavedData", "LastSavedDailyData").
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "board/LevelData.h"
#include "platform/data/Text.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LevelData record;
    if (!engine::FromJson(fuzz::Text(data, size), record, "saved level")) return 0;
    // Names come from arbitrary bytes, so each goes through the conversion as well. The result is
    // dropped: the conversion only has to cope with the text.
    for (const ContainerInfo& container : record.savedContainers)
        (void)engine::Utf8ToUtf16(container.containerName);
    fuzz::RoundTrip(record);
    return 0;
}
