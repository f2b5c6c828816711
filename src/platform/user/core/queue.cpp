/*
 * Delivers messages, either straight to a window procedure or through a queue that the program
 * fetches from. A fetch looks through posted messages, the quit code, input, painting and timers,
 * in that order. PeekMessage marks the news as seen before it looks, and WaitMessage sleeps only
 * if none has come since, so GetMessage can alternate the two without missing a post. Message
 * filters and the numbers that stand in for pointers are kept in the same queue state.
 */
#include "platform/user/queue.h"

#include "platform/kernel/clock.h"
#include "platform/user/core/timers.h"
#include "platform/user/input/activation.h"
#include "platform/user/input/input_queue.h"
#include "platform/user/paint/caret_blinking.h"
#include "platform/user/paint/update.h"

namespace parlotte {

using user::GetState;

// Both ends of the range are included, and a window in the range stands for its descendants as
// well.
bool user::Matches(const MessageRange& range, const MSG& message) {
  return message.message >= range.first && message.message <= range.last &&
         (!range.window || IsWithin(range.window, message.hwnd));
}

namespace {

constexpr size_t kMostPostedMessages = 10'000;
// Tokens have this high word, which ordinary numbers are unlikely to.
constexpr uint16_t kTokenMark = 0x7F7F;

user::QueueState& Queue() { return GetState().queue; }

MSG Stamped(MSG message) {
  message.time = GetTickCount();
  message.pt = GetCursorPos();
  return message;
}

// Finds the oldest match, which need not be at the front. It is copied before the erasure, which
// invalidates the iterator.
std::optional<MSG> FetchPosted(PeekMode mode, const MessageRange& range) {
  std::deque<MSG>& posted = Queue().posted;
  const auto found =
      std::ranges::find_if(posted, [&](const MSG& each) { return user::Matches(range, each); });
  if (found == posted.end()) return std::nullopt;
  const MSG message = *found;
  if (mode == PM_REMOVE) posted.erase(found);
  return message;
}

// A caller that asks for certain messages only could not tell WM_QUIT from them, and would lose it.
std::optional<MSG> FetchQuit(PeekMode mode, const MessageRange& range) {
  const std::optional<int> exitCode = Queue().exitCode;
  if (!exitCode || !user::Matches(range, {.message = WM_QUIT})) return std::nullopt;
  if (mode == PM_REMOVE) Queue().exitCode.reset();
  return Stamped({{}, WM_QUIT, static_cast<WParam>(*exitCode)});
}

std::optional<MSG> Fetch(PeekMode mode, const MessageRange& range) {
  // Posted messages go before the quit code, so what was posted ahead of PostQuitMessage is still
  // handled.
  if (auto posted = FetchPosted(mode, range)) return posted;
  if (auto quit = FetchQuit(mode, range)) return quit;
  if (auto input = user::FetchInput(mode, range)) return input;
  // The wheel and dropped files post their messages.
  if (auto posted = FetchPosted(mode, range)) return posted;
  // The mode is not passed on here: peeking at a paint message and removing it ask the same
  // question.
  if (user::Matches(range, {range.window, WM_PAINT})) {
    if (auto paint = user::NextPaintMessage(range.window)) return Stamped(*paint);
  }
  if (auto timer = user::FetchTimerMessage(mode, range)) return Stamped(*timer);
  return std::nullopt;
}

// How long the program may sleep before a timer or the caret needs it.
std::optional<uint32_t> TimeToSleep() {
  const uint32_t now = GetTickCount();
  std::optional<uint32_t> shortest;
  for (const auto due : {user::NextTimerAfter(Queue().lastFetchTime), user::NextCaretBlink()}) {
    if (!due) continue;
    // With now at 1000, dues at 1250 and 1100 give 100. One that has passed counts as 0, since the
    // unsigned subtraction would wrap to a huge wait.
    shortest = std::min(shortest.value_or(UINT32_MAX), user::HasCome(*due, now) ? 0 : *due - now);
  }
  return shortest;
}

}  // namespace

LResult SendMessage(HWND window, Message message, WParam wParam, LParam lParam) {
  if (window == HWND_BROADCAST) {
    for (HWND each : TopLevelWindows()) SendMessage(each, message, wParam, lParam);
    return true;
  }
  // Holding the record keeps it alive while its procedure runs, even if the handler destroys the
  // window. A handle without a record yields an empty result.
  const user::HeldWindow held = user::Hold(window);
  return held ? held->procedure(window, message, wParam, lParam) : LResult{};
}

bool PostMessage(HWND window, Message message, WParam wParam, LParam lParam) {
  // What a pointer refers to may be gone by the time a posted message is read.
  if (lParam.isPointer()) return false;
  if (window == HWND_BROADCAST) {
    return EnumWindows([&](HWND each) { return PostMessage(each, message, wParam, lParam); });
  }
  // A null window is allowed and makes a message for no window, which a message loop must pick out
  // itself, as DispatchMessage finds no procedure for it.
  if ((window && !IsWindow(window)) || Queue().posted.size() >= kMostPostedMessages) return false;
  Queue().posted.push_back(Stamped({window, message, wParam, lParam}));
  Queue().hasNews = true;
  return true;
}

void PostQuitMessage(int exitCode) {
  Queue().exitCode = exitCode;
  Queue().hasNews = true;
}

std::optional<MSG> PeekMessage(PeekMode mode, MessageRange range) {
  user::PollHost();
  user::BlinkCaretIfDue();
  // Cleared before the search, so that whatever is posted during it counts as news and keeps
  // WaitMessage from sleeping.
  Queue().hasNews = false;
  Queue().lastFetchTime = GetTickCount();
  const std::optional<MSG> message = Fetch(mode, range);
  if (message) {
    // Peeking without removal counts too, so GetMessageTime and GetMessagePos then speak of the
    // peeked message.
    Queue().lastFetched = *message;
  } else {
    user::PresentScreenIfDue();
  }
  return message;
}

MSG GetMessage(MessageRange range) {
  for (;;) {
    if (const auto message = PeekMessage(PM_REMOVE, range)) return *message;
    // A narrow range holds WM_QUIT back in PeekMessage. It is taken here before sleeping, or the
    // loop could wait for ever.
    if (const auto quit = FetchQuit(PM_REMOVE, {})) return *quit;
    if (!GetState().host) return {.message = WM_QUIT};
    WaitMessage();
  }
}

void WaitMessage() {
  // Comes before the check for news, so that messages posted by the activation are fetched without
  // a sleep.
  if (std::exchange(GetState().input.isActivationLost, false)) user::ActivateAnother();
  user::RefreshCursor();
  if (Queue().hasNews || !GetState().host) return;
  user::PresentScreen();
  GetState().host->Wait(TimeToSleep());
  // What happens from now on is drawn whole before it is shown.
  GetState().paint.lastPresentTime = GetTickCount();
}

LResult DispatchMessage(const MSG& message) {
  if (message.message == WM_TIMER) {
    if (const TIMERPROC procedure = user::TimerProcedure(message.hwnd, message.wParam)) {
      procedure(message.hwnd, message.wParam);
      return 0;
    }
  }
  return SendMessage(message.hwnd, message.message, message.wParam, message.lParam);
}

uint32_t GetMessageTime() { return Queue().lastFetched.time; }

POINT GetMessagePos() { return Queue().lastFetched.pt; }

HHOOK SetWindowsHook(MessageFilter filter) {
  const HHOOK hook = Queue().filters.Emplace(std::move(filter));
  // The newest filter goes first, and so can keep a message from the older ones.
  Queue().filterOrder.insert(Queue().filterOrder.begin(), hook);
  return hook;
}

bool UnhookWindowsHook(HHOOK hook) {
  std::erase(Queue().filterOrder, hook);
  return Queue().filters.Remove(hook);
}

bool CallMsgFilter(MSG& message, MessageFilterCode code) {
  // Works on a copy, as a filter may add or remove hooks. One removed meanwhile is no longer found
  // and is skipped.
  const std::vector<HHOOK> hooks = Queue().filterOrder;
  return std::ranges::any_of(hooks, [&](HHOOK hook) {
    const auto filter = Queue().filters.Hold(hook);
    return filter && (*filter)(code, message);
  });
}

MessageToken::MessageToken(LParam value)
    : number_(value.bits()), standsForPointer_(value.isPointer()) {
  if (!standsForPointer_) return;
  // The count fills the low word, so a count of 5 gives 0x7F7F0005. Values that are not pointers
  // keep their own bits and need no entry.
  number_ = MakeLong(++Queue().lastToken, kTokenMark);
  Queue().tokens.emplace_back(number_, value);
}

// From here on the number no longer resolves to the pointer, so the token must outlive every use
// of its number.
MessageToken::~MessageToken() {
  if (!standsForPointer_) return;
  std::erase_if(Queue().tokens, [this](const auto& token) { return token.first == number_; });
}

LParam MessageToken::Resolve(uint32_t number) {
  for (const auto& [token, pointer] : Queue().tokens) {
    if (token == number) return pointer;
  }
  // A number that is no live token is taken to be an ordinary value.
  return number;
}

}  // namespace parlotte
