// The verbs of the script language, and what they work with.
#pragma once

#include <deque>

#include "drive/player/player.h"
#include "platform/host/gestures.h"

namespace parlotte::drive {

// The running program, as a verb sees it.
struct Stage {
  // Throws if there is no such thing.
  Target Find(std::string_view name) const;
  // Goes on with the statement once the program has dealt with the input queued so far.
  void Then(std::function<void()> step) { sequels.push_back(std::move(step)); }

  const Settings& settings;
  std::ostream& out;
  HeadlessHost& host;
  Gestures gestures{host};
  std::deque<std::function<void()>> sequels{};
  // While one is loose: makes its next move, or says that it has finished.
  std::function<bool()> monkey{};
};

// Each carries out the statement if it is one of its own, and says whether it was.
bool TryFileStatement(Words words, const Settings& settings);
bool TryExpectation(Words words, Stage& stage);
bool TryAction(Words words, Stage& stage);
bool TryMonkey(Words words, Stage& stage);

}  // namespace parlotte::drive
