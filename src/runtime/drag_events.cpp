/*
 * Turns each stage of a drag into application messages. Start and end go to the source alone,
 * while enter, move, exit and drop go through TellTarget, which sends to the target first and then
 * notifies the source.
 */
#include "runtime/drag_events.h"

#include "platform/user/window.h"
#include "windows/drag_mode.h"
#include "windows/identity.h"
#include "windows/messaging.h"

namespace parlotte {
namespace {

// The source hears of whatever the target has been told.
void TellTarget(const DragReport& report, Message message) {
  if (!WndIsAppDropTarget(report.target)) return;
  WndSendAppMessage(report.target, message, report.source, report.targetPoint);
  // The target's action has run by now and may have destroyed the source.
  if (IsWindow(report.source))
    WndSendAppMessage(report.source, VEM_DragNotify, report.target, message);
}

}  // namespace

void WndRtDragDrop(const DragReport& report) {
  switch (report.event) {
    case DragEvent::kStart:
      WndSendAppMessage(report.source, VEM_DragStart, 0, report.sourcePoint);
      break;
    case DragEvent::kEnter:
      // Set before VEM_DragEnter goes out, so the value is in place while the target's actions
      // run.
      FedSetDropAllowed(WndIsAppDropTarget(report.target));
      TellTarget(report, VEM_DragEnter);
      break;
    case DragEvent::kMove: TellTarget(report, VEM_DragMove); break;
    case DragEvent::kExit: TellTarget(report, VEM_DragExit); break;
    case DragEvent::kDrop: TellTarget(report, VEM_DragDrop); break;
    case DragEvent::kEnd:
      if (IsWindow(report.source)) WndSendAppMessage(report.source, VEM_DragEnd);
      break;
  }
}

}  // namespace parlotte
