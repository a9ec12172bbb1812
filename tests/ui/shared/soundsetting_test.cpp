// The sound choice is read and kept without ever waiting on what lies where the settings file goes.
#include "ui/shared/soundsetting.h"

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "devkit/tempfolder.h"
#include "ui/desktop/gamefolders.h"
#include "ui/shared/scorekeeping.h"

using cashvale::testkit::tempfolder;
using cashvale::ui::gamefolder;
using cashvale::ui::gamefolderkind;
namespace fs = std::filesystem;

namespace {

// Sets environment variables (nullopt removes one) for the life of the object, then puts back what was there.
class environment {
 public:
  explicit environment(const std::map<std::string, std::optional<std::string>>& values) {
    for (const auto& [name, value] : values) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
      set(name, value);
    }
  }
  ~environment() {
    for (const auto& [name, value] : saved_) set(name, value);
  }

 private:
  static void set(const std::string& name, const std::optional<std::string>& value) {
    if (value)
      ::setenv(name.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

// Runs the call on a thread of its own and gives its result, or nothing if it has not
// returned within ten seconds: then it is stuck, and is left there.
template <class result>
std::optional<result> returnssoon(std::function<result()> call) {
  auto answer = std::make_shared<std::promise<result>>();
  std::future<result> later = answer->get_future();
  std::thread([answer, call] { answer->set_value(call()); }).detach();
  if (later.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return std::nullopt;
  return later.get();
}

std::string textof(const fs::path& file) {
  const auto bytes = cashvale::testkit::contentof(file);
  return std::string(bytes.begin(), bytes.end());
}

void writetext(const fs::path& file, const std::string& text) {
  cashvale::testkit::writecontent(file, std::vector<std::uint8_t>(text.begin(), text.end()));
}

TEST(GameFolders, TakeOnlyAbsoluteXdgValuesAndFallBackToTheHomeFolder) {
  struct foldercase {
    const char* name;
    std::optional<std::string> xdg;  // the value of XDG_CONFIG_HOME and XDG_DATA_HOME alike
    std::string config, data;        // expected, under the test's home folder "/home/player"
  };
  const foldercase cases[] = {
      {.name = "unset",
       .xdg = std::nullopt,
       .config = "/home/player/.config/cashvale",
       .data = "/home/player/.local/share/cashvale"},
      {.name = "empty",
       .xdg = "",
       .config = "/home/player/.config/cashvale",
       .data = "/home/player/.local/share/cashvale"},
      {.name = "absolute", .xdg = "/srv/xdg", .config = "/srv/xdg/cashvale", .data = "/srv/xdg/cashvale"},
      {.name = "relative",
       .xdg = "settings",
       .config = "/home/player/.config/cashvale",
       .data = "/home/player/.local/share/cashvale"},
      {.name = "dot-relative",
       .xdg = "./x",
       .config = "/home/player/.config/cashvale",
       .data = "/home/player/.local/share/cashvale"},
      {.name = "tilde, which no shell expanded",
       .xdg = "~/x",
       .config = "/home/player/.config/cashvale",
       .data = "/home/player/.local/share/cashvale"},
  };
  for (const foldercase& c : cases) {
    SCOPED_TRACE(c.name);
    const environment set({{"HOME", "/home/player"}, {"XDG_CONFIG_HOME", c.xdg}, {"XDG_DATA_HOME", c.xdg}});
    EXPECT_EQ(gamefolder(gamefolderkind::config), fs::path(c.config));
    EXPECT_EQ(gamefolder(gamefolderkind::data), fs::path(c.data));
    EXPECT_EQ(cashvale::ui::scorefolder(), fs::path(c.data));
    EXPECT_EQ(cashvale::ui::settingsfile(), fs::path(c.config) / "cashvale.conf");
  }
}

TEST(GameFolders, ARelativeHomeIsNoHome) {
  const environment set({{"HOME", "home/player"}, {"XDG_CONFIG_HOME", std::nullopt}});
  const fs::path folder = gamefolder(gamefolderkind::config);
  EXPECT_TRUE(folder.empty() || (folder.is_absolute() && folder.filename() == "cashvale")) << folder;
}

// Every case starts with a config folder "config/cashvale" in a fresh folder, which is also HOME
// and the current folder; it is made as the case says, then the choice is read, kept as off, and
// read again.
struct settingscase {
  const char* name;
  std::function<void(const fs::path& folder)> make;     // the config folder, made already
  std::optional<std::string> xdgconfig = std::nullopt;  // else the fresh folder's "config"
  bool readfirst;                                       // what the first read gives
  bool kept;                                            // whether off is kept
  std::string where;                                    // the file that then says off, relative to the fresh folder
};

TEST(SoundSetting, NeitherReadingNorKeepingWaitsOnWhatLiesThere) {
  const auto file = [](const fs::path& folder) { return folder / "cashvale.conf"; };
  const std::string on = "[General]\nsound=true\n";
  const settingscase cases[] = {
      {.name = "no file yet",
       .make = [](const fs::path&) {},
       .readfirst = true,
       .kept = true,
       .where = "config/cashvale/cashvale.conf"},
      {.name = "no folder yet",
       .make = [](const fs::path& folder) { fs::remove(folder); },
       .readfirst = true,
       .kept = true,
       .where = "config/cashvale/cashvale.conf"},
      {.name = "a folder at the lock",
       .make =
           [&](const fs::path& folder) {
             writetext(file(folder), on);
             fs::create_directory(folder / "cashvale.conf.lock");
           },
       .readfirst = true,
       .kept = true,
       .where = "config/cashvale/cashvale.conf"},
      {.name = "a FIFO at the lock",
       .make =
           [&](const fs::path& folder) {
             writetext(file(folder), on);
             ASSERT_EQ(::mkfifo((folder / "cashvale.conf.lock").c_str(), 0600), 0);
           },
       .readfirst = true,
       .kept = true,
       .where = "config/cashvale/cashvale.conf"},
      {.name = "a FIFO at the file",
       .make = [&](const fs::path& folder) { ASSERT_EQ(::mkfifo(file(folder).c_str(), 0600), 0); },
       .readfirst = true,
       .kept = false,
       .where = ""},
      {.name = "a folder at the file",
       .make = [&](const fs::path& folder) { fs::create_directory(file(folder)); },
       .readfirst = true,
       .kept = false,
       .where = ""},
      {.name = "a link to a device",
       .make = [&](const fs::path& folder) { fs::create_symlink("/dev/zero", file(folder)); },
       .readfirst = true,
       .kept = false,
       .where = ""},
      {.name = "a link to a FIFO",
       .make =
           [&](const fs::path& folder) {
             ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
             fs::create_symlink("pipe", file(folder));
           },
       .readfirst = true,
       .kept = false,
       .where = ""},
      {.name = "a link to a settings file elsewhere, which is kept a link",
       .make =
           [&](const fs::path& folder) {
             fs::create_directory(folder / "dotfiles");
             writetext(folder / "dotfiles" / "mine.conf", "[General]\nsound=false\nother=1\n");
             fs::create_symlink("dotfiles/mine.conf", file(folder));
           },
       .readfirst = false,
       .kept = true,
       .where = "config/cashvale/dotfiles/mine.conf"},
      {.name = "a link to nothing",
       .make = [&](const fs::path& folder) { fs::create_symlink("nowhere.conf", file(folder)); },
       .readfirst = true,
       .kept = false,
       .where = ""},
      {.name = "garbage",
       .make = [&](const fs::path& folder) { writetext(file(folder), "\x01\xff=[[\n\n=\n"); },
       .readfirst = true,
       .kept = true,
       .where = "config/cashvale/cashvale.conf"},
      {.name = "a read-only folder",
       .make =
           [&](const fs::path& folder) {
             writetext(file(folder), on);
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
           },
       .readfirst = true,
       .kept = ::geteuid() == 0,
       .where = ::geteuid() == 0 ? "config/cashvale/cashvale.conf" : ""},
      {.name = "a read-only file",
       .make =
           [&](const fs::path& folder) {
             writetext(file(folder), on);
             fs::permissions(file(folder), fs::perms::owner_read);
           },
       .readfirst = true,
       .kept = ::geteuid() == 0,
       .where = ::geteuid() == 0 ? "config/cashvale/cashvale.conf" : ""},
      {.name = "an unreadable file",
       .make =
           [&](const fs::path& folder) {
             writetext(file(folder), "[General]\nsound=false\n");
             fs::permissions(file(folder), fs::perms::none);
           },
       .readfirst = ::geteuid() != 0,
       .kept = ::geteuid() == 0,
       .where = ::geteuid() == 0 ? "config/cashvale/cashvale.conf" : ""},
      {.name = "a relative XDG_CONFIG_HOME, which is ignored",
       .make = [](const fs::path&) {},
       .xdgconfig = "elsewhere",
       .readfirst = true,
       .kept = true,
       .where = ".config/cashvale/cashvale.conf"},
  };
  for (const settingscase& c : cases) {
    SCOPED_TRACE(c.name);
    const tempfolder home;
    const fs::path folder = home / "config" / "cashvale";
    fs::create_directories(folder);
    fs::create_directories(home / "elsewhere");
    c.make(folder);
    const fs::path start = fs::current_path();
    fs::current_path(home.path());
    {
      const environment set({{"HOME", home.path().string()},
                             {"XDG_CONFIG_HOME", c.xdgconfig ? *c.xdgconfig : (home / "config").string()}});
      const auto read = returnssoon<bool>(cashvale::ui::soundwanted);
      ASSERT_TRUE(read) << "reading the choice did not return";
      EXPECT_EQ(*read, c.readfirst);
      const auto kept = returnssoon<bool>([] { return cashvale::ui::keepsoundwanted(false); });
      ASSERT_TRUE(kept) << "keeping the choice did not return";
      EXPECT_EQ(*kept, c.kept);
      const auto again = returnssoon<bool>(cashvale::ui::soundwanted);
      ASSERT_TRUE(again) << "reading the choice again did not return";
      EXPECT_EQ(*again, c.kept ? false : c.readfirst);
    }
    fs::current_path(start);
    if (!c.where.empty()) {
      const std::string text = textof(home / c.where);
      EXPECT_NE(text.find("\nsound=false\n"), std::string::npos) << text;
    }
    // Nothing written where a relative value would have put it.
    EXPECT_FALSE(fs::exists(home / "elsewhere" / "cashvale"));
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
  }
}

TEST(SoundSetting, KeepsEveryOtherLineOfTheFile) {
  const tempfolder home;
  const environment set({{"HOME", home.path().string()}, {"XDG_CONFIG_HOME", home.path().string()}});
  fs::create_directories(home / "cashvale");
  const fs::path file = home / "cashvale" / "cashvale.conf";
  struct editcase {
    const char* name;
    std::string before;
    bool on;
    std::string after;
  };
  const editcase cases[] = {
      {.name = "the key replaced",
       .before = "[General]\nother=1\nsound = false\n[More]\nsound=false\n",
       .on = true,
       .after = "[General]\nother=1\nsound=true\n[More]\nsound=false\n"},
      {.name = "the key added to its section",
       .before = "[More]\nsound=true\n[General]\nother=1\n",
       .on = false,
       .after = "[More]\nsound=true\n[General]\nsound=false\nother=1\n"},
      {.name = "a section of its own",
       .before = "[More]\nx=1",
       .on = false,
       .after = "[General]\nsound=false\n[More]\nx=1\n"},
  };
  for (const editcase& c : cases) {
    SCOPED_TRACE(c.name);
    writetext(file, c.before);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(cashvale::ui::keepsoundwanted(c.on));
    EXPECT_EQ(textof(file), c.after);
    EXPECT_EQ(cashvale::ui::soundwanted(), c.on);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(home / "cashvale"), fs::directory_iterator()), 1)
        << "a file written beside it was left behind";
  }
}

TEST(SoundSetting, ReadsValuesAsTheyHaveAlwaysBeenRead) {
  const tempfolder home;
  const environment set({{"HOME", home.path().string()}, {"XDG_CONFIG_HOME", home.path().string()}});
  fs::create_directories(home / "cashvale");
  for (const auto& [text, on] : std::initializer_list<std::pair<std::string, bool>>{
           {"[General]\nsound=false\n", false},
           {"[General]\r\nsound=FALSE\r\n", false},
           {"sound=0\n", false},
           {"[General]\nsound=\n", false},
           {"[General]\nsound=\"false\"\n", false},
           {"[General]\nsound=true\n", true},
           {"[General]\nsound=yes\n", true},
           {"[Other]\nsound=false\n", true},
           {"", true},
       }) {
    SCOPED_TRACE(text);
    writetext(home / "cashvale" / "cashvale.conf", text);
    EXPECT_EQ(cashvale::ui::soundwanted(), on);
  }
}

}  // namespace
