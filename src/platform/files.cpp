// Folder listing and creation for the replay browser and the settings files,
// and the one way the game opens a file: only when it is a regular file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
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

bool read_regular_file(const std::string& path, size_t max_bytes, std::vector<uint8_t>* out, bool* whole) {
  out->clear();
  if (whole) *whole = false;
  // Opened without waiting, so a FIFO cannot hold us up before it is seen.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  out->reserve(std::min(static_cast<size_t>(std::max<off_t>(st.st_size, 0)), max_bytes));
  // One byte past the limit tells a file that goes on from one that ends there.
  uint8_t chunk[65536];
  bool ok = true;
  while (out->size() <= max_bytes) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ok = false;
    if (got <= 0) break;
    out->insert(out->end(), chunk, chunk + got);
  }
  ::close(fd);
  if (!ok) {
    out->clear();
    return false;
  }
  const bool all = out->size() <= max_bytes;
  if (!all) out->resize(max_bytes);
  if (whole) *whole = all;
  return true;
}

FILE* open_regular_file_for_writing(const std::string& path) {
  // A FIFO without a reader fails to open here instead of blocking; one with
  // a reader, or a device, is refused below.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return nullptr;
  }
  FILE* f = ::fdopen(fd, "wb");
  if (!f) ::close(fd);
  return f;
}

bool regular_file_or_absent(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return true;
  return !ec && status.type() == std::filesystem::file_type::regular;
}
