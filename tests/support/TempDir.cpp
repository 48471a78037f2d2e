/*
 * The constructor lets mkdtemp pick and create the folder; the destructor uses the remove_all
 * overload that reports errors through ec instead of throwing.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <cassert>
#include <string>
#include <system_error>

namespace test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaroon-test-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so pattern must be writable.
    char* made = mkdtemp(pattern.data());
    assert(made && "mkdtemp failed: is the temp folder writable?");
    path_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace test
