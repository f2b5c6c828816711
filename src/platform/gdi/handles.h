// The handles of device contexts and drawing objects. `HDC{}` is the null handle and tests false.
#pragma once

#include <cstdint>

namespace parlotte {

enum HDC : uint16_t {};
enum HPEN : uint16_t {};
enum HBRUSH : uint16_t {};
enum HFONT : uint16_t {};
enum HBITMAP : uint16_t {};
enum HPALETTE : uint16_t {};

}  // namespace parlotte
