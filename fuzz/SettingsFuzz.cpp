// The settings file.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "app/AppSettings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

// There is no result to compare, because unusable text simply gives the defaults; an input fails
// only by crashing or stopping the process.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)AppSettings::Parse(fuzz::Text(data, size), "settings file");
    return 0;
}
