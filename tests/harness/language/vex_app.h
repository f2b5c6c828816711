// Takes a small Vex program through compile, save and load, and runs the file that comes of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/scope.h"
#include "outline/handles.h"
#include "services/services.h"

namespace parlotte {

// The text outline of a program. The program's lines are indented by two blanks a level, from any
// margin. Those at the margin are windows, Design-time Settings or sections of Global Declarations.
std::string VexOutline(std::string_view program);

// An internal function of two Number parameters, the second `op`, and Number locals, whose
// actions are indented as a function's are in a program's Internal Functions.
std::string NumberFunction(std::string_view name, std::string_view parameter,
                           const std::vector<std::string_view>& locals, std::string_view actions);

class VexApp {
 public:
  // Makes the run-only file, and opens it as the application. Message boxes are collected, and
  // answered with OK or Yes.
  explicit VexApp(std::string_view program);
  ~VexApp();

  bool loaded() const { return slot_ != OutlineSlot::kNone; }

  // What the compile reported, a message on each line.
  const std::string& errors() const { return errors_; }

  // Starts the run, which sends VEM_AppStartup and creates the start-up windows.
  bool Run();

  // Compiles a text as a statement of the application and runs it. It is an expression, unless it
  // begins with "Set " or "Call ". Gives the value as text, "error 3111" or the like for a text
  // that does not compile, and "halted" after a non-local exit.
  std::string Evaluate(std::string_view text);

  struct Step {
    std::string_view text;
    std::string_view value = {};
  };

  // Evaluates each in turn, and expects its value and no message box.
  void ExpectValues(const std::vector<Step>& steps);

  // The number of the error that such a text, or a Return, has inside the named window, object,
  // class or function; 0 if it compiles.
  int ErrorIn(std::string_view text, std::string_view scope);

  // The item that declares a name, in whatever scope.
  HITEM ItemNamed(std::string_view name) const;

  // The texts of the boxes since the last call, one on each line.
  std::string TakeBoxes();

 private:
  std::string errors_;
  std::string boxes_;
  ScopedValue<MessageBoxRoute> boxRoute_;
  OutlineSlot slot_ = OutlineSlot::kNone;
};

}  // namespace parlotte
