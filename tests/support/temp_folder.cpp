/*
 * Gives a test its own scratch folder, if wanted as the working folder, and handles files by their
 * disk names.
 */
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zoz::test {

TempFolder::TempFolder() {
    char tmpl[] = "/tmp/zoztestXXXXXX";
    // mkdtemp fills in the X's in place; on failure path_ stays empty and the destructor removes
    // nothing.
    if (mkdtemp(tmpl)) path_ = tmpl;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

TempWorkingFolder::TempWorkingFolder() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.Path());
}

TempWorkingFolder::~TempWorkingFolder() {
    std::error_code ec;
    // Runs before folder_ is destroyed, so the process has left the folder by then; the error code
    // keeps the destructor from throwing.
    std::filesystem::current_path(previous_, ec);
}

bool WriteHostFile(const std::string& hostPath, const std::string& bytes) {
    std::ofstream out(hostPath, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string ReadHostFile(const std::string& hostPath) {
    std::ifstream in(hostPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> HostNames(const std::string& hostFolder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list.
    for (const auto& e : std::filesystem::directory_iterator(hostFolder, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace zoz::test
