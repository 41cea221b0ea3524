// The games as a desktop sees them: each game folder's menu entry and
// AppStream description agree with the game's name and its lower-case id,
// pass the freedesktop validators without a remark, and cmake --install puts
// executable, entry, description, icons and licence where a desktop and a
// distribution look for them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Empty parts are dropped, so a newline at the end or a doubled separator adds nothing: "a||b"
// split at '|' gives a and b, and an empty text gives no parts.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

std::string lowerCase(std::string text) {
  // The parameter is unsigned char because tolower is undefined for negative values, which a plain
  // char can have outside ASCII.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// A file that cannot be opened reads as empty text, so a caller sees missing contents rather than
// an exception.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keys of a desktop file's [Desktop Entry] group.
std::map<std::string, std::string> desktopEntry(const fs::path& path) {
  std::map<std::string, std::string> keys;
  bool inEntry = false;
  for (const std::string& line : split(readText(path), '\n')) {
    // Each header line switches the flag, so keys of later groups, such as desktop actions with a
    // Name and Exec of their own, do not overwrite those of the main group.
    if (line.starts_with('[')) {
      inEntry = line == "[Desktop Entry]";
    } else if (size_t equals = line.find('='); inEntry && equals != std::string::npos) {
      // Cuts at the first equals sign, so a value may contain more of them. Spaces are kept, and
      // of a repeated key the last one wins.
      keys[line.substr(0, equals)] = line.substr(equals + 1);
    }
  }
  return keys;
}

struct CommandResult {
  // Stays -1 if the command could not be started or was ended by a signal, so it cannot pass for
  // an exit status.
  int status = -1;
  std::string output;
};

// Nothing is special to the shell inside single quotes except the quote itself, which is closed,
// escaped and opened again: it's becomes 'it'\''s'.
std::string quoted(const std::string& argument) {
  std::string out = "'";
  for (char c : argument) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs a program with its arguments; its status and what it printed.
CommandResult run(const std::vector<std::string>& argv) {
  std::string command;
  for (const std::string& argument : argv) command += quoted(argument) + " ";
  // Joins standard error to the output, so a remark is found whichever stream a program prints it
  // on.
  command += "2>&1";
  CommandResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  // Reads to the end before pclose; closing earlier could cut off a program that is still
  // printing. The count is passed on because the buffer has no terminating zero.
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, n);
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// A game whose desktop files live in projects/<Name>/desktop/.
struct GameFolder {
  std::string name;
  fs::path folder;

  // The file names below are built from this id, so a file named in any other way counts as
  // missing.
  std::string id() const { return std::string(GAME_ID_PREFIX) + "." + lowerCase(name); }
  fs::path desktopFile() const { return folder / (id() + ".desktop"); }
  fs::path metainfoFile() const { return folder / (id() + ".metainfo.xml"); }
};

std::vector<GameFolder> gameFolders() {
  std::vector<GameFolder> games;
  for (const std::string& folder : split(GAME_DESKTOP_FOLDERS, '|')) {
    // The name is the folder above: projects/Name/desktop gives Name. A slash at the end of the
    // path would give "desktop" instead.
    games.push_back({fs::path(folder).parent_path().filename().string(), folder});
  }
  return games;
}

TEST(GameFolders, EachHoldsAnIconAMenuEntryAndADescriptionThatAgree) {
  std::vector<GameFolder> games = gameFolders();
  // With an empty list the loop would check nothing and the test would pass.
  ASSERT_FALSE(games.empty());
  for (const GameFolder& game : games) {
    SCOPED_TRACE(game.name);
    EXPECT_TRUE(fs::is_regular_file(game.folder / "icon.svg"));
    // Asserted, as the checks that follow read these two files.
    ASSERT_TRUE(fs::is_regular_file(game.desktopFile()));
    ASSERT_TRUE(fs::is_regular_file(game.metainfoFile()));
    std::map<std::string, std::string> entry = desktopEntry(game.desktopFile());
    // Looking up a missing key yields an empty string, so an absent entry fails the comparison
    // like a wrong one.
    EXPECT_EQ(entry["Name"], game.name);
    EXPECT_EQ(entry["Exec"], lowerCase(game.name));
    EXPECT_EQ(entry["Icon"], game.id());
    EXPECT_EQ(entry["StartupWMClass"], lowerCase(game.name));
    std::string metainfo = readText(game.metainfoFile());
    // The elements are searched for as plain text, so an extra space or attribute inside one of
    // them fails too.
    for (const std::string& element : {"<id>" + game.id() + "</id>", "<name>" + game.name + "</name>",
                                       "<launchable type=\"desktop-id\">" + game.id() + ".desktop</launchable>",
                                       "<binary>" + lowerCase(game.name) + "</binary>"}) {
      EXPECT_NE(metainfo.find(element), std::string::npos) << element;
    }
  }
}

TEST(GameFolders, MenuEntriesPassDesktopFileValidate) {
  if (std::string(DESKTOP_FILE_VALIDATE).empty()) GTEST_SKIP() << "desktop-file-validate is not installed";
  for (const GameFolder& game : gameFolders()) {
    CommandResult result = run({DESKTOP_FILE_VALIDATE, game.desktopFile().string()});
    EXPECT_EQ(result.status, 0) << game.name << ": " << result.output;
    EXPECT_EQ(result.output, "") << game.name;  // hints and warnings too
  }
}

TEST(GameFolders, DescriptionsPassAppstreamValidateWithoutARemark) {
  if (std::string(APPSTREAMCLI).empty()) GTEST_SKIP() << "appstreamcli is not installed";
  for (const GameFolder& game : gameFolders()) {
    // --pedantic brings out the mildest remarks as well, and --no-net keeps the result from
    // depending on a connection.
    CommandResult result = run({APPSTREAMCLI, "validate", "--pedantic", "--no-net", game.metainfoFile().string()});
    EXPECT_EQ(result.status, 0) << game.name << ": " << result.output;
    // Each remark is a line "E: ", "W: ", "I: " or "P: " (pedantic).
    for (const std::string& line : split(result.output, '\n')) {
      // Details indented under a remark are not counted, since their second character is a space
      // and not a colon.
      EXPECT_FALSE(line.size() > 2 && line[1] == ':' && line[2] == ' ') << game.name << ": " << line;
    }
  }
}

TEST(GameFolders, DescriptionsNameARelease) {
  for (const GameFolder& game : gameFolders()) {
    std::string metainfo = readText(game.metainfoFile());
    size_t releases = metainfo.find("<releases>");
    EXPECT_NE(releases, std::string::npos) << game.name;
    // The search starts at the list, so a release element before it would not count. If the list
    // is missing, the start is npos and this search fails as well.
    EXPECT_NE(metainfo.find("<release version=\"", releases), std::string::npos) << game.name;
  }
}

// Width and height from a PNG file's header; 0 x 0 if it is not one.
std::pair<unsigned, unsigned> pngSize(const fs::path& path) {
  std::string bytes = readText(path);
  // 24 bytes reach to the end of the height: 8 of signature, 8 of chunk length and type, then 4
  // each for width and height. The compare starts at 1 because the first signature byte is not a
  // letter.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&](size_t at) {
    unsigned value = 0;
    // PNG numbers are big-endian: 00 00 01 00 gives 256. Without the cast, bytes from 0x80 up
    // could turn negative and spoil the higher bits.
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {word(16), word(20)};
}

class Install : public ::testing::Test {
 protected:
  void SetUp() override {
    // Named after the process, so that two test programs running at once do not install over each
    // other.
    prefix_ = fs::temp_directory_path() / ("packaging_tests-" + std::to_string(getpid()));
    fs::remove_all(prefix_);
  }
  void TearDown() override { fs::remove_all(prefix_); }

  fs::path prefix_;
};

TEST_F(Install, PutsEachGameWhereADesktopFindsIt) {
  // Staged under DESTDIR, as a distribution's package build installs, so
  // that nothing can land outside the test's folder.
  CommandResult install =
      run({"env", "DESTDIR=" + prefix_.string(), CMAKE_PROGRAM, "--install", BUILD_DIR, "--prefix", "/usr"});
  ASSERT_EQ(install.status, 0) << install.output;
  // One line for each game with three fields separated by spaces, of which the executable's name
  // comes first.
  std::vector<std::string> games = split(readText(GAMES_LIST), '\n');
  ASSERT_FALSE(games.empty());
  for (const std::string& line : games) {
    std::vector<std::string> fields = split(line, ' ');
    ASSERT_EQ(fields.size(), 3u) << line;
    const std::string& executable = fields[0];
    // The executable's name is already in lower case, so this is the same id that GameFolder::id
    // builds.
    std::string id = std::string(GAME_ID_PREFIX) + "." + executable;
    SCOPED_TRACE(id);
    fs::path share = prefix_ / "usr/share";
    fs::path program = prefix_ / "usr/bin" / executable;
    EXPECT_TRUE(fs::is_regular_file(program));
    EXPECT_EQ(access(program.c_str(), X_OK), 0);
    EXPECT_TRUE(fs::is_regular_file(share / "applications" / (id + ".desktop")));
    EXPECT_TRUE(fs::is_regular_file(share / "metainfo" / (id + ".metainfo.xml")));
    EXPECT_EQ(readText(share / "doc" / executable / "LICENSE"), readText(LICENSE_FILE));
    fs::path hicolor = share / "icons/hicolor";
    EXPECT_TRUE(fs::is_regular_file(hicolor / "scalable/apps" / (id + ".svg")));
    for (const std::string& size : split(GAME_ICON_SIZES, '|')) {
      fs::path icon = hicolor / (size + "x" + size) / "apps" / (id + ".png");
      unsigned side = static_cast<unsigned>(std::stoul(size));
      // Compares the real pixel size, as an icon of the wrong size in the right folder would pass
      // a mere existence check. A missing icon counts as 0 x 0.
      EXPECT_EQ(pngSize(icon), std::make_pair(side, side)) << icon;
    }
  }
}

}  // namespace
