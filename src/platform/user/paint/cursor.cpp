/*
 * Keeps cursors and icons as sprites in one handle table and tells the host which pointer to show.
 * Built-in art is parsed on first use and its handle cached, while images passed to CreateCursor
 * and CreateIcon get a new handle each time. Both kinds are then looked up, drawn and destroyed in
 * the same way.
 */
#include "platform/user/cursor.h"

#include "platform/user/core/state.h"
#include "platform/user/paint/system_art.h"

namespace parlotte {
namespace {

user::SpriteState& Sprites() { return user::GetState().sprites; }

uint16_t Load(TextArt art, POINT hotSpot) {
  // The key is the address of the art's rows and the hot spot, so the same art with another hot
  // spot gets its own handle.
  uint16_t& handle = Sprites().loaded[{art.rows.data(), hotSpot.x, hotSpot.y}];
  if (!handle) handle = Sprites().table.Emplace(user::Sprite{ParseTextArt(art), hotSpot, true});
  return handle;
}

uint16_t Create(Image image, POINT hotSpot) {
  if (image.pixels.empty()) return 0;
  return Sprites().table.Emplace(user::Sprite{std::move(image), hotSpot});
}

bool Destroy(uint16_t handle) {
  const user::Sprite* sprite = Sprites().table.Find(handle);
  // A shared sprite stays in the table, since the cache goes on handing out its handle; destroying
  // it still reports success.
  return sprite && (sprite->isShared || Sprites().table.Remove(handle));
}

}  // namespace

HCURSOR LoadCursor(SystemCursor cursor) {
  const CursorArt* art = user::SystemCursorArt(cursor);
  return art ? LoadCursor(*art) : HCURSOR{};
}

HCURSOR LoadCursor(const CursorArt& cursor) { return HCURSOR{Load(cursor.art, cursor.hotSpot)}; }

HICON LoadIcon(SystemIcon icon) {
  const TextArt* art = user::SystemIconArt(icon);
  return art ? LoadIcon(*art) : HICON{};
}

HICON LoadIcon(TextArt icon) { return HICON{Load(icon, {})}; }

HCURSOR CreateCursor(Image image, POINT hotSpot) {
  return HCURSOR{Create(std::move(image), hotSpot)};
}

HICON CreateIcon(Image image) { return HICON{Create(std::move(image), {})}; }

bool DestroyCursor(HCURSOR cursor) { return Destroy(cursor); }

bool DestroyIcon(HICON icon) { return Destroy(icon); }

const Image* GetIconImage(HICON icon) {
  const user::Sprite* sprite = Sprites().table.Find(icon);
  return sprite ? &sprite->image : nullptr;
}

bool DrawIcon(HDC dc, POINT at, HICON icon) {
  const Image* image = GetIconImage(icon);
  if (image) DrawImage(dc, at, *image);
  return image != nullptr;
}

HCURSOR SetCursor(HCURSOR cursor) {
  const HCURSOR previous = GetCursor();
  const user::Sprite* sprite = Sprites().table.Find(cursor);
  // An unknown handle leaves the pointer as it is, but a null one is accepted and gives the host
  // no image.
  if (cursor == previous || (cursor && !sprite)) return previous;
  Sprites().cursor = cursor;
  if (Host* host = user::GetState().host) {
    host->SetPointerShape(sprite ? &sprite->image : nullptr, sprite ? sprite->hotSpot : POINT{});
  }
  return previous;
}

HCURSOR GetCursor() { return Sprites().cursor; }

}  // namespace parlotte
