// Whole runs of the built pairthreshold at the fixed clock, driven through
// pipes and through a pseudo-terminal, checked against its golden output.
#include "pairthreshold.hpp"

#include "pairthreshold_command.hpp" // kCommand, kClock, kGolden
#include "support.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char *kPrompt = "Inserire il valore di x: ";

// Reads fd into got until it holds needle (or, with an empty needle, until end
// of input). Returns false if that takes more than ten seconds.
bool readUntil(int fd, std::string &got, const std::string &needle = "") {
  while (needle.empty() || got.find(needle) == std::string::npos) {
    pollfd ready{.fd = fd, .events = POLLIN, .revents = 0};
    if (poll(&ready, 1, 10'000) != 1) {
      return false;
    }
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) { // end of input; a pseudo-terminal says EIO instead
      return needle.empty();
    }
    got.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

int exitStatus(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The environment, with the fixed clock set in place of any setting of its variable.
std::vector<char *> clockEnvironment() {
  const std::string_view name(kClock, std::string_view(kClock).find('=') + 1);
  std::vector<char *> environment{const_cast<char *>(kClock)};
  for (char **variable = environ; *variable != nullptr; ++variable) {
    if (!std::string_view(*variable).starts_with(name)) {
      environment.push_back(*variable);
    }
  }
  environment.push_back(nullptr);
  return environment;
}

// Checks a whole run's output: the two sequence lines of the golden output,
// the prompt, then answer (what a terminal echoes) and the result line, whose
// count fun gives for those sequences and x.
void expectRun(const std::string &output, int x, const std::string &answer = "") {
  std::ifstream golden(kGolden);
  std::string lines[2];
  std::vector<int> sequences[2];
  for (int i = 0; i < 2; ++i) {
    std::getline(golden, lines[i]);
    std::istringstream numbers(lines[i]);
    for (int n = 0; numbers >> n;) {
      sequences[i].push_back(n);
    }
  }
  const int count = pairthreshold::fun(sequences[0], sequences[1], x);
  EXPECT_EQ(output, lines[0] + "\n" + lines[1] + "\n" + kPrompt + answer +
                        "RES: " + std::to_string(count) + "\n");
}

struct PipeCase {
  const char *name;
  const char *input;
  int x;              // the value the input stands for
  bool waitForPrompt; // answer only once the prompt has arrived
  friend void PrintTo(const PipeCase &c, std::ostream *os) { *os << c.name; }
};

class ThroughPipes : public testing::TestWithParam<PipeCase> {};

TEST_P(ThroughPipes, WholeRun) {
  const PipeCase &c = GetParam();
  int toChild[2];
  int fromChild[2];
  ASSERT_EQ(pipe2(toChild, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(fromChild, O_CLOEXEC), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawnp(&pid, kCommand[0], &actions, nullptr, const_cast<char **>(kCommand),
                         clockEnvironment().data()),
            0);
  posix_spawn_file_actions_destroy(&actions);
  close(toChild[0]);
  close(fromChild[1]);

  std::string output;
  if (c.waitForPrompt) {
    // Standard input is still open and empty: the prompt must come anyway.
    EXPECT_TRUE(readUntil(fromChild[0], output, kPrompt)) << "no prompt; got: " << output;
  }
  const std::string input = c.input;
  EXPECT_EQ(write(toChild[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
  close(toChild[1]);
  EXPECT_TRUE(readUntil(fromChild[0], output));
  close(fromChild[0]);
  EXPECT_EQ(exitStatus(pid), 0);
  expectRun(output, c.x);
}

INSTANTIATE_TEST_SUITE_P(Input, ThroughPipes,
                         testing::Values(PipeCase{"AnswerAfterPrompt", "3\n", 3, true},
                                         PipeCase{"AnswerUpFront", "5\n", 5, false},
                                         PipeCase{"EndOfInput", "", 0, true},
                                         PipeCase{"NotANumber", "abc\n", 0, false},
                                         PipeCase{"OutOfRange", "99999999999\n", INT_MAX, false}),
                         CaseName());

TEST(OnTerminal, PromptWaitsForTypedAnswer) {
  int terminal = -1;
  std::vector<char *> environment = clockEnvironment();
  const pid_t pid = forkpty(&terminal, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    execvpe(kCommand[0], const_cast<char **>(kCommand), environment.data());
    _exit(127);
  }
  std::string screen;
  EXPECT_TRUE(readUntil(terminal, screen, kPrompt)) << "no prompt; got: " << screen;
  EXPECT_EQ(write(terminal, "4\n", 2), 2);
  EXPECT_TRUE(readUntil(terminal, screen));
  close(terminal);
  EXPECT_EQ(exitStatus(pid), 0);
  // The terminal ends every line with CR LF, and echoes the typed answer.
  std::string output;
  for (char ch : screen) {
    if (ch != '\r') {
      output.push_back(ch);
    }
  }
  expectRun(output, 4, "4\n");
}

} // namespace
