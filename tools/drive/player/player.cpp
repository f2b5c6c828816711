/*
 * Plays a run of statements by letting the program call back. PlayAll handles what comes before
 * the program starts and after it ends; RunProgram hands control to the program, whose waits for
 * input arrive in Direct. From there TakeStep goes on with the current statement or takes the next
 * from rest_, the span that PlayAll consumes too. Once exitCode_ is set no branch starts a program
 * again, so a player runs at most one. A ScriptError inside Direct is reported there and leaves as
 * Abandoned; one thrown elsewhere is reported by Play.
 */
#include "drive/player/player.h"

#include <chrono>
#include <ostream>
#include <utility>

#include "base/code_page.h"
#include "drive/player/verbs.h"
#include "platform/user/application.h"
#include "platform/user/dialog.h"
#include "platform/user/message_box.h"
#include "platform/user/queue.h"

namespace parlotte::drive {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kLongestBusyTime = std::chrono::seconds(60);

// Unwinds the program after a failure has been reported.
struct Abandoned {};

class Player {
 public:
  Player(std::span<const Statement> run, const Settings& settings, std::ostream& out)
      : rest_(run), settings_(settings), out_(out) {}

  void PlayAll() {
    while (!rest_.empty()) {
      Words words = Begin(rest_.front());
      if (TryFileStatement(words, settings_) || (exitCode_ && TryAfterExit(words))) {
        rest_ = rest_.subspan(1);
      } else if (exitCode_) {
        throw ScriptError("the program has ended, with code " + std::to_string(*exitCode_));
      } else if (words.Accept("start") || words.Accept("restart")) {
        rest_ = rest_.subspan(1);
        RunProgram(settings_.program, words.Rest());
      } else if (words.Accept("install")) {
        rest_ = rest_.subspan(1);
        if (!settings_.installer) throw ScriptError("there is no installer to start");
        RunProgram(settings_.installer, words.Rest());
      } else {
        // The statement stays in rest_, because TakeStep is to carry it out at the first wait for
        // input. If the program returns before that, the loop meets it again with exitCode_ set,
        // so `expect exit 3` can then check the code.
        RunProgram(settings_.program, settings_.arguments);
      }
    }
  }

  void Report(const std::exception& error) const {
    out_ << settings_.scriptPath << ":" << current_->line << ": " << AnsiToUtf8(error.what())
         << "\n"
         << AnsiToUtf8(DescribeWindows()) << std::flush;
  }

 private:
  // Sets current_ before anything can throw, which lets Report read its line without a null check.
  // It points into the run, so the statements must outlive the player.
  Words Begin(const Statement& statement) {
    current_ = &statement;
    busyDeadline_ = Clock::now() + kLongestBusyTime;
    if (settings_.onStatement) settings_.onStatement(statement);
    return Words(statement);
  }

  bool TryAfterExit(Words words) const {
    if (words.Accept("stop")) return true;
    if (!words.Accept("expect") || !words.Accept("exit")) return false;
    const int expected = words.empty() ? EXIT_SUCCESS : words.Number();
    if (exitCode_ != expected) throw ScriptError("the exit code is " + std::to_string(*exitCode_));
    return true;
  }

  void RunProgram(const std::function<int(std::span<const std::string>)>& program,
                  const std::vector<std::string>& arguments) {
    HeadlessHost host;
    const WindowSession session(host);
    Stage stage{settings_, out_, host};
    host.SetDirector([&](bool isBusy) { return Direct(stage, isBusy); });
    try {
      exitCode_ = program(arguments);
    } catch (const SessionEnded&) {
      // EndProgram leaves through the program's own frames, so there is no return value to keep.
      exitCode_ = EXIT_SUCCESS;
    }
    if (!stage.sequels.empty()) throw ScriptError("the program ended in mid-statement");
  }

  // Failures are reported here, while the windows still stand.
  bool Direct(Stage& stage, bool isBusy) {
    try {
      if (!isBusy || MayGoOnWhileBusy(stage)) {
        TakeStep(stage);
      } else if (Clock::now() > busyDeadline_) {
        throw ScriptError("the program stays busy, and the script can make no progress");
      }
      return true;
    } catch (const ScriptError& error) {
      Report(error);
      throw Abandoned();
    }
  }

  // A statement in progress goes by its own isMeanwhile_. Otherwise the next one is only peeked
  // at, through a temporary Words that leaves rest_ alone.
  bool MayGoOnWhileBusy(const Stage& stage) const {
    if (!stage.sequels.empty() || stage.monkey) return isMeanwhile_;
    return !rest_.empty() && Words(rest_.front()).Accept("meanwhile");
  }

  void TakeStep(Stage& stage) {
    if (!stage.sequels.empty()) {
      // Moved out and popped first: if the step makes the program wait for input again, the nested
      // TakeStep must find the next sequel and not this one.
      const std::function<void()> sequel = std::move(stage.sequels.front());
      stage.sequels.pop_front();
      return sequel();
    }
    if (stage.monkey) {
      Begin(*current_);  // Each move has a statement's time.
      if (!stage.monkey()) stage.monkey = {};
      return;
    }
    if (rest_.empty()) return EndProgram();
    Words words = Begin(rest_.front());
    rest_ = rest_.subspan(1);
    isMeanwhile_ = words.Accept("meanwhile");
    if (words.Accept("stop")) return EndProgram();
    // Words go by value, so a verb that declines leaves the word in place for the next one and for
    // the message.
    if (!TryFileStatement(words, settings_) && !TryExpectation(words, stage) &&
        !TryAction(words, stage) && !TryMonkey(words, stage)) {
      throw ScriptError("there is no verb " + Quoted(words.Text()) + " for a running program");
    }
  }

  // As when the session ends, but without asking.
  void EndProgram() {
    // Handling WM_ENDSESSION may bring the program to wait for input once more. With rest_ empty
    // that leads back here, and the flag turns endless nesting into an error.
    if (std::exchange(isEnding_, true)) throw ScriptError("the program waits for input as it ends");
    if (const HWND box = OpenMessageBox()) {
      throw ScriptError("the box " + Quoted(GetDlgItemText(box, kMessageBoxTextId)) +
                        " is unanswered");
    }
    SendMessage(HWND_BROADCAST, WM_ENDSESSION, true);
    throw SessionEnded();
  }

  std::span<const Statement> rest_;
  const Settings& settings_;
  std::ostream& out_;
  const Statement* current_ = nullptr;
  Clock::time_point busyDeadline_;
  std::optional<int> exitCode_;
  bool isMeanwhile_ = false;
  bool isEnding_ = false;
};

}  // namespace

Target Stage::Find(std::string_view name) const {
  const std::optional<Target> target = FindTarget(name, settings.findItem);
  if (!target) throw ScriptError("nothing on the screen is called " + Quoted(name));
  return *target;
}

bool Play(std::span<const Statement> run, const Settings& settings, std::ostream& out) {
  Player player(run, settings, out);
  try {
    player.PlayAll();
    return true;
  } catch (const std::exception& error) {
    player.Report(error);
  } catch (const Abandoned&) {
  }
  return false;
}

}  // namespace parlotte::drive
