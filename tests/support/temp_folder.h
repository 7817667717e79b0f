#pragma once
// A fresh folder under /tmp for one test, removed with everything in it when the test ends,
// and helpers that touch files by their names on disk, past the file layer.
#include <filesystem>
#include <string>
#include <vector>

namespace zoz::test {

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Host path (also a system path: it holds no characters the file layer would change).
    const std::string& Path() const { return path_; }
    // The system path of `name` inside the folder.
    std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

  private:
    std::string path_;
};

// A TempFolder that is the working folder while it lives; the previous one is current again
// before the folder goes. Not copied, as its folder is not.
class TempWorkingFolder {
  public:
    TempWorkingFolder();
    ~TempWorkingFolder();
    const std::string& Path() const { return folder_.Path(); }

  private:
    std::filesystem::path previous_;
    TempFolder folder_;
};

// Writes / reads a file by its host path (UTF-8 names as they are on disk).
bool WriteHostFile(const std::string& hostPath, const std::string& bytes);
std::string ReadHostFile(const std::string& hostPath);
// Host names in a host folder, sorted, "." and ".." left out.
std::vector<std::string> HostNames(const std::string& hostFolder);

} // namespace zoz::test
