// Where the program finds its files and where it writes the player's: data/
// beside the program, or the installed layout found from the program's own
// folder; an installed game writes only to the user's data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "frontend/records.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

TEST(GameFolders, DataBesideTheProgramWinsOverTheInstalledLayout) {
  const std::string top = scratch_folder("game-folders");
  struct Case {
    const char* what;
    bool data_beside;
    bool installed_data;
    bool want_installed;
  } cases[] = {
      {"build folder or portable copy", true, false, false},
      {"installed", false, true, true},
      {"both: the copy beside the program", true, true, false},
      {"neither: the program's folder, as before", false, false, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string prefix = top + "/p" + std::to_string(n++);
    const std::string games = prefix + "/games";
    const std::string files = prefix + "/share/games/korvane";
    fs::create_directories(games);
    if (c.data_beside) fs::create_directories(games + "/data");
    if (c.installed_data) fs::create_directories(files + "/data");
    for (const std::string& program_folder : {games, games + "/"}) {
      const GameFolders found = find_game_folders(program_folder);
      EXPECT_EQ(found.installed, c.want_installed) << c.what;
      const std::string want = c.want_installed ? games + "/../share/games/korvane/" : games + "/";
      EXPECT_EQ(found.root, want) << c.what;
    }
  }
}

TEST(GameFolders, AnInstalledGameWritesOnlyToTheUsersDataFolder) {
  const std::string old_root = game_root();
  const bool old_installed = installed_game();
  const std::string files = scratch_folder("installed-files");  // writable, and still never written
  const std::string xdg = scratch_folder("installed-xdg");
  const std::string home = scratch_folder("installed-home");
  fs::create_directories(files + "/option");
  std::ofstream(files + "/option/mihon.rpy") << "demo";
  struct Case {
    const char* xdg;
    const char* home;
    std::string want;
  } cases[] = {
      {xdg.c_str(), home.c_str(), xdg + "/korvane/"},
      {nullptr, home.c_str(), home + "/.local/share/korvane/"},
      {"relative", home.c_str(), home + "/.local/share/korvane/"},
  };
  for (const Case& c : cases) {
    ScopedEnv set_xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv set_home("HOME", c.home);
    set_game_root(files, true);
    EXPECT_TRUE(installed_game());
    EXPECT_EQ(save_root(), c.want);
    EXPECT_EQ(save_path("replay/normal"), c.want + "replay/normal");
    // The demonstration replay is still the installed one.
    EXPECT_EQ(game_path("option/mihon.rpy"), files + "/option/mihon.rpy");
    save_rotation();
    EXPECT_TRUE(fs::is_regular_file(c.want + "option/rota.dat")) << c.want;
  }
  // Nothing was written beside the installed files.
  EXPECT_EQ(std::distance(fs::recursive_directory_iterator(files), fs::recursive_directory_iterator()), 2);

  {
    // No home at all: nothing can be saved, and nothing goes anywhere else.
    ScopedEnv no_xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv no_home("HOME", nullptr);
    set_game_root(files, true);
    EXPECT_EQ(save_root().front(), '/');
    EXPECT_FALSE(make_folders(save_root()));
    save_rotation();
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(files), fs::recursive_directory_iterator()), 2);
  }

  // The same writable folder, not installed, keeps the player's files itself.
  set_game_root(files);
  EXPECT_FALSE(installed_game());
  EXPECT_EQ(save_path("option/rota.dat"), files + "/option/rota.dat");
  set_game_root(old_root, old_installed);
}

}  // namespace
