/*
 * Checks how a command line becomes one of three results: the options, a request for help, or an
 * error with a message. parse() puts a program path in front of the arguments, as argv has it, and
 * parsedOptions() unwraps the result for tests that expect success. Refused command lines sit in
 * one table, where each entry gives the text its message must contain. The last test covers how
 * the program's name is taken from its path.
 */
#include "host/options.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace {

using host::Options;

host::ParseResult parse(std::vector<const char*> args) {
  // parseOptions expects the program's path as the first entry; the default test reads its last
  // component back as programName.
  args.insert(args.begin(), "/usr/games/maskopol");
  return host::parseOptions(static_cast<int>(args.size()), args.data());
}

Options parsedOptions(std::vector<const char*> args) {
  host::ParseResult result = parse(args);
  // An error is recorded as a failure with its message, and default options are returned, so the
  // calling test goes on to its own checks instead of std::get throwing.
  if (auto* error = std::get_if<host::OptionError>(&result)) ADD_FAILURE() << error->message;
  return std::holds_alternative<Options>(result) ? std::get<Options>(result) : Options{};
}

TEST(Options, DefaultsAreAWindowAt1280x720WithTheMachinesGpuThreads) {
  Options o = parsedOptions({});
  EXPECT_EQ(o.programName, "maskopol");
  EXPECT_FALSE(o.headless);
  EXPECT_FALSE(o.fullscreen);
  EXPECT_FALSE(o.integerScale);
  EXPECT_FALSE(o.originalCamera);
  EXPECT_EQ(o.width, 1280);
  EXPECT_EQ(o.height, 720);
  EXPECT_EQ(o.gpuThreads, 0);  // one per processor, decided at start
  // All five must read as unset when nothing was given.
  EXPECT_FALSE(o.frames || o.seed || o.recordPath || o.replayPath || o.dataDir);
  EXPECT_TRUE(o.screenshots.empty());
}

TEST(Options, AProgramsOwnModeIsTheDefaultAndModeStillWins) {
  const char* bare[] = {"quillmere"};
  // The third argument is the size used when no --mode is given. It does not count as the user's
  // choice, so modeGiven stays false.
  host::ParseResult own = host::parseOptions(1, bare, {960, 720});
  ASSERT_TRUE(std::holds_alternative<Options>(own));
  EXPECT_EQ(std::get<Options>(own).width, 960);
  EXPECT_EQ(std::get<Options>(own).height, 720);
  EXPECT_FALSE(std::get<Options>(own).modeGiven);
  const char* named[] = {"quillmere", "--mode", "1280x720"};
  // The same default size is passed again, so 1280 x 720 can only have come from --mode.
  host::ParseResult given = host::parseOptions(3, named, {960, 720});
  ASSERT_TRUE(std::holds_alternative<Options>(given));
  EXPECT_EQ(std::get<Options>(given).width, 1280);
  EXPECT_EQ(std::get<Options>(given).height, 720);
}

TEST(Options, ReadsEveryOption) {
  // Both spellings are mixed here, a value as the next word and a value after '='. --screenshot
  // may be repeated and its entries keep their order.
  Options o = parsedOptions({"--headless", "--fullscreen", "--integer-scale", "--original-camera", "--mode", "640x480",
                             "--frames=30", "--screenshot", "5:a.png", "--screenshot=7:b:c.png",
                             "--seed", "0", "--record", "run.txt", "--data-dir", "/tmp/d",
                             "--gpu-threads", "1"});
  EXPECT_TRUE(o.headless && o.fullscreen && o.integerScale && o.originalCamera && o.modeGiven);
  EXPECT_EQ(o.width, 640);
  EXPECT_EQ(o.height, 480);
  EXPECT_EQ(o.frames, 30u);
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[0].frame, 5u);
  EXPECT_EQ(o.screenshots[0].path, "a.png");
  EXPECT_EQ(o.screenshots[1].frame, 7u);
  EXPECT_EQ(o.screenshots[1].path, "b:c.png");  // only the first colon splits
  // Zero is a valid seed, though it is refused as a number of frames.
  EXPECT_EQ(o.seed, 0);
  EXPECT_EQ(o.recordPath, "run.txt");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.gpuThreads, 1);
}

TEST(Options, APathBeginningWithDashesIsWrittenFromTheCurrentFolder) {
  // A word beginning with two dashes is taken for an option even where a value is due, so such a
  // path needs the "./" in front. A single dash, as in the next check, is accepted as it stands.
  EXPECT_EQ(parsedOptions({"--data-dir", "./--frames"}).dataDir, "./--frames");
  EXPECT_EQ(parsedOptions({"--record", "-r.rec"}).recordPath, "-r.rec");
}

TEST(Options, AReplayCanBeRecordedAgainUnderAnotherName) {
  // This works because the two names differ; the same name for both is refused in the table below,
  // as the recording would replace its own source.
  Options o = parsedOptions({"--replay", "old.txt", "--record", "new.txt"});
  EXPECT_EQ(o.replayPath, "old.txt");
  EXPECT_EQ(o.recordPath, "new.txt");
}

TEST(Options, HelpWinsOverEverythingElse) {
  EXPECT_TRUE(std::holds_alternative<host::HelpRequest>(parse({"--help"})));
  // The options before --help are valid here, and still the result is a help request and not the
  // options.
  EXPECT_TRUE(std::holds_alternative<host::HelpRequest>(parse({"--frames", "3", "--help"})));
}

struct BadCase {
  std::vector<const char*> args;
  const char* named;  // the option the message must name
};

TEST(Options, ABadValueIsOneLineNamingTheOption) {
  // The cases cover malformed numbers, values out of range, missing values, repeats, unknown words
  // and options that exclude each other. 9223372036854775808 is 2^63, one more than a signed
  // 64-bit number holds. 8x8 and 5000x480 are well formed and fail by their size alone. In
  // "--frames --headless" the second word is not swallowed as a value, so the message is about
  // --frames.
  const BadCase cases[] = {
      {{"--frames", "0"}, "--frames"},
      {{"--frames", "-1"}, "--frames"},
      {{"--frames", "ten"}, "--frames"},
      {{"--frames", "10x"}, "--frames"},
      {{"--frames", "99999999999999999999999"}, "--frames"},
      {{"--frames"}, "--frames"},
      {{"--frames", "--headless"}, "--frames"},
      {{"--mode", "640"}, "--mode"},
      {{"--mode", "640x"}, "--mode"},
      {{"--mode", "x480"}, "--mode"},
      {{"--mode", "0x480"}, "--mode"},
      {{"--mode", "8x8"}, "--mode"},
      {{"--mode", "5000x480"}, "--mode"},
      {{"--mode", "640x480x2"}, "--mode"},
      {{"--mode", "-640x480"}, "--mode"},
      {{"--screenshot", "0:a.png"}, "--screenshot"},
      {{"--screenshot", "5:"}, "--screenshot"},
      {{"--screenshot", "a.png"}, "--screenshot"},
      {{"--screenshot", ":a.png"}, "--screenshot"},
      {{"--seed", "-5"}, "--seed"},
      {{"--seed", "9223372036854775808"}, "--seed"},
      {{"--seed", ""}, "--seed"},
      {{"--gpu-threads", "0"}, "--gpu-threads"},
      {{"--gpu-threads", "65"}, "--gpu-threads"},
      {{"--record", ""}, "--record"},
      {{"--record", "a", "--record", "b"}, "--record"},
      {{"--replay="}, "--replay"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--data-dir", "--frames", "5"}, "'--frames' is an option, not a value"},
      {{"--data-dir=--frames"}, "'--frames' is an option, not a value"},
      {{"--record", "--headless"}, "--record"},
      {{"--replay", "--"}, "--replay"},
      {{"--screenshot", "--seed", "4"}, "--screenshot"},
      {{"--headless=yes"}, "--headless"},
      {{"--windowed"}, "--windowed"},
      {{"-h"}, "-h"},
      {{"level3"}, "level3"},
      {{"--replay", "r.txt", "--mode", "640x480"}, "--mode"},
      {{"--replay", "r.txt", "--seed", "1"}, "--seed"},
      {{"--replay", "r.txt", "--record", "r.txt"}, "--record"},
      {{"--replay", "r.txt", "--screenshot", "5:r.txt"}, "--screenshot"},
  };
  for (const BadCase& c : cases) {
    host::ParseResult result = parse(c.args);
    std::string joined;
    for (const char* a : c.args) joined += std::string(a) + " ";
    // Stops the test at a command line that was accepted, since the std::get below would throw
    // without an error to take.
    ASSERT_TRUE(std::holds_alternative<host::OptionError>(result)) << joined;
    const std::string& message = std::get<host::OptionError>(result).message;
    EXPECT_NE(message.find(c.named), std::string::npos) << joined << "-> " << message;
    EXPECT_EQ(message.find('\n'), std::string::npos) << joined;
  }
}

TEST(ProgramName, IsTheLastPathComponent) {
  EXPECT_EQ(host::programNameOf("/opt/games/bin/zephloop"), "zephloop");
  EXPECT_EQ(host::programNameOf("coilrun"), "coilrun");
  // Nothing follows the last slash here, and a null path has no name at all; both fall back to
  // "game".
  EXPECT_EQ(host::programNameOf("/"), "game");
  EXPECT_EQ(host::programNameOf(nullptr), "game");
}

}  // namespace
