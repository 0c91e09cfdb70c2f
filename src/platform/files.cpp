// Folder listing and creation for the replay browser and the settings files.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/platform.h"

namespace {

// Glob match with '*' and '?', ignoring case.
bool matches(const char* pat, const char* name) {
  if (*pat == '\0') return *name == '\0';
  if (*pat == '*') {
    for (const char* n = name;; ++n) {
      if (matches(pat + 1, n)) return true;
      if (*n == '\0') return false;
    }
  }
  if (*name == '\0') return false;
  if (*pat != '?' && std::tolower(static_cast<unsigned char>(*pat)) != std::tolower(static_cast<unsigned char>(*name)))
    return false;
  return matches(pat + 1, name + 1);
}

}  // namespace

std::vector<std::string> list_files(const std::string& folder, const std::string& pattern) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec) || type_ec) continue;
    std::string name = it->path().filename().string();
    if (matches(pattern.c_str(), name.c_str())) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool make_folders(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  return std::filesystem::is_directory(folder, ec);
}

bool folder_exists(const std::string& folder) {
  std::error_code ec;
  return std::filesystem::is_directory(folder, ec);
}
