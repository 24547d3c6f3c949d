/*
 * Makes, fills and removes a test's temporary folder.
 */
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "support/Sandbox.h"

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vacancy-test-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so the pattern must be a writable
    // string.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder in " + pattern);
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw on file errors, which would end the program
    // from a destructor.
    std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view text) const {
    const std::filesystem::path full = path / file;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream out(full, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("Cannot write " + full.string());
}
