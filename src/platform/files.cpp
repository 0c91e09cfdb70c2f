// Folder listing and creation for the replay browser and the settings files,
// and the one way the game opens a file: only when it is a regular file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <cstdlib>
#include <system_error>

#include "platform/platform.h"
#ifdef __EMSCRIPTEN__
#include "platform/web.h"
#endif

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
#ifdef __EMSCRIPTEN__
  if (std::filesystem::create_directories(folder, ec)) web_files_changed();
#else
  std::filesystem::create_directories(folder, ec);
#endif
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
#ifdef __EMSCRIPTEN__
  // Whatever is written before the frame ends is kept with it.
  if (f) web_files_changed();
#endif
  return f;
}

bool regular_file_or_absent(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return true;
  return !ec && status.type() == std::filesystem::file_type::regular;
}

bool write_file_safely(const std::string& path, const void* bytes, size_t size) {
  // The bytes go to a temporary file beside the final name and are renamed
  // over it only once they are all on disk: a crash or a full disk leaves
  // the old file whole, never half a record.
  const std::filesystem::path target(path);
  if (target.has_parent_path() && !make_folders(target.parent_path().string())) return false;
  if (!regular_file_or_absent(path)) return false;
  const std::string temporary = path + ".part";
  FILE* out = open_regular_file_for_writing(temporary);
  if (!out) return false;
  bool ok = size == 0 || std::fwrite(bytes, 1, size, out) == size;
  ok = std::fflush(out) == 0 && ok;
  ok = ::fsync(::fileno(out)) == 0 && ok;
  ok = std::fclose(out) == 0 && ok;
  if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temporary.c_str());
  return ok;
}

namespace {

std::string save_folder;  // empty: beside the program (the game's root)

bool folder_writable(const std::string& folder) {
  if (!folder_exists(folder)) return false;
  // Only a file actually made proves it: a read-only mount may still pass
  // access() for the owner.
  const std::string probe = folder + "/.korvane-write-test";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return errno == EEXIST && ::access(probe.c_str(), W_OK) == 0;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace

std::string user_data_folder(const char* xdg_data_home, const char* home) {
  if (xdg_data_home && xdg_data_home[0] == '/') return std::string(xdg_data_home) + "/korvane/";
  if (home && home[0] == '/') return std::string(home) + "/.local/share/korvane/";
  return "";
}

// The installed layout, from the program's folder to the game's own files
// (such as "../share/games/korvane"): the build passes the path between the
// folders it installs to. It is relative, so the installed tree works
// wherever it is put.
#ifndef KORVANE_INSTALLED_FILES
#error "KORVANE_INSTALLED_FILES comes from the build (CMakeLists.txt)"
#endif

GameFolders find_game_folders(const std::string& program_folder) {
  std::string here = program_folder.empty() ? std::string("./") : program_folder;
  if (here.back() != '/') here += '/';
  const std::string installed = here + KORVANE_INSTALLED_FILES "/";
  if (!folder_exists(here + "data") && folder_exists(installed + "data")) return {installed, true};
  return {here, false};
}

void choose_save_folder(bool installed) {
  save_folder.clear();
  if (installed) {
    // Whether or not its folders could be written. With no home folder at
    // all, a folder that can never exist: every save then fails silently,
    // as a failed write does.
    const std::string user = user_data_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    save_folder = user.empty() ? "/dev/null/korvane/" : user;
    return;
  }
  const std::string root = game_root();
  // The player's files stay beside the program while that folder (and its
  // option/ folder, when there is one) can be written.
  const bool option_ok = !folder_exists(root + "option") || folder_writable(root + "option");
  if (folder_writable(root.empty() ? "." : root) && option_ok) return;
  const std::string user = user_data_folder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  if (!user.empty() && make_folders(user)) save_folder = user;
}

std::string save_path(const std::string& relative) {
  return save_folder.empty() ? game_path(relative) : save_folder + relative;
}

std::string save_root() { return save_folder.empty() ? game_root() : save_folder; }

bool file_or_folder_exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}
