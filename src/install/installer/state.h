// What the one running installer knows: its directories, its components and its counters.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/user/handles.h"

namespace parlotte {

class InfImage;

inline constexpr size_t kMaxComponents = 20;

struct InstallerState {
  const InfImage* inf = nullptr;  // The default INF, loaded at start-up.
  HWND mainWindow{};
  HWND progressDialog{};
  int progressOpenings = 0;
  int progressScale = 1;  // The bar counts in steps of this many, so that its range fits a word.
  int progressPosition = 0;
  HWND splash{};
  bool hasShownSplash = false;
  std::string caption = "Setup Application";
  std::string sourceDirectory;
  std::string applicationDirectory;
  std::string databaseDirectory;
  std::string thirdDirectory;       // Nothing sets it: "Y:" stands for nothing.
  bool isApplicationTyped = false;  // Changed by the user from what the INF gave.
  bool isDatabaseTyped = false;
  size_t componentCount = 0;
  std::array<bool, kMaxComponents> isSelected{};
  bool isRemote = false;
  bool hasRepository = false;
  bool hasQueryTool = false;
  bool deletesSelf = false;
  bool isMonochrome = false;
  std::string programFile;  // The installer's own file, for deleting it.

  // The conversation with Program Manager.
  HWND ddeWindow{};
  HWND ddeServer{};
  bool isInitiating = false;
  bool isAnswered = false;
  uint16_t lastAck = 0;
};

InstallerState& Ws();
void WsResetState();

}  // namespace parlotte
