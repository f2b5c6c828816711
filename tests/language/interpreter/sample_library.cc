// The library that externals_test.cpp calls. Its extension keeps it out of the test program.
#include <cstdint>
#include <cstring>

struct Number { uint8_t bytes[13]; };

#pragma pack(push, 1)
// Packing leaves no gaps, so total sits at offset 2, code at 6 and note at 12.
struct Order { uint16_t kind; int32_t total; char code[6]; const char* note; };
struct Misaligned { uint8_t tag; int32_t value; };
struct Aligned { double weight; int32_t count; };
#pragma pack(pop)

extern "C" {

double Sum(int8_t a, uint8_t b, int16_t c, uint16_t d, int32_t e, uint32_t f, float g, double h) {
  // Starting from 0.0 keeps each addition in double. Without it e + f would be unsigned, and -1 +
  // 0 would give 4294967295.
  return 0.0 + a + b + c + d + e + f + g + h;
}

int16_t negate(int16_t value) { return -value; }

Number Second(Number, Number second) { return second; }

// Both inputs are read before being overwritten: 7 and "abc" give 3.5 and -3. The text buffer
// needs five bytes.
const char* Fill(int32_t* count, double* half, char* text) {
  *half = *count / 2.0;
  *count = -static_cast<int32_t>(strlen(text));
  strcpy(text, "full");
  return "done";
}

void Scribble(char* text) { text[0] = '#'; }

void Complete(Order* order) {
  order->total += order->kind + strlen(order->note);
  // Fills all six bytes, leaving no terminating null.
  memcpy(order->code, "ABCDEF", sizeof order->code);
}

double Weigh(Misaligned a, int16_t between, Aligned b) {
  return a.tag + a.value + between + b.weight * b.count;
}

// More arguments than a call keeps at hand.
int32_t Spread(int32_t a, int16_t b, uint16_t c, uint32_t d, int8_t e, uint8_t f, uint32_t g,
               int32_t h, uint8_t i, int16_t j, int8_t k, uint16_t l, int32_t m, int16_t n) {
  // Each weight is the argument's position: 5 and 3 in the first two places add 11, exchanged 13.
  return a + 2 * b + 3 * c + 4 * d + 5 * e + 6 * f + 7 * g + 8 * h + 9 * i + 10 * j + 11 * k +
         12 * l + 13 * m + 14 * n;
}

}  // extern "C"
