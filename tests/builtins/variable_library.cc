// The external variable library of external_services_test.cpp: a Number "ext_total" and a String
// "ext_name". Its extension keeps it out of the test program.
#include <algorithm>
#include <cstdint>
#include <cstring>

struct Number {
  uint8_t bytes[13];
};

namespace {

Number total;
char name[256];
int32_t nameLength = 0;

}  // namespace

extern "C" {

int ResolveVariable(const char* text, void** variable, int16_t* kind, int16_t* isLong,
                    int32_t* size) {
  *isLong = 0;
  if (std::strcmp(text, "ext_total") == 0) {
    *variable = &total;
    *kind = 3;
    *size = sizeof total;
    return 1;
  }
  if (std::strcmp(text, "ext_name") == 0) {
    *variable = name;
    *kind = 5;
    *size = sizeof name - 1;
    return 1;
  }
  return 0;
}

int BindVariable(void* variable, Number* number, const char** text, int32_t* length) {
  if (variable == &total) {
    *number = total;
  } else {
    *text = name;
    *length = nameLength;
  }
  return 1;
}

void IntoVariable(void* variable, const Number* number, const char* text, int32_t length) {
  if (variable == &total) {
    total = *number;
  } else {
    nameLength = std::clamp<int32_t>(length, 0, sizeof name - 1);
    std::memcpy(name, text, nameLength);
  }
}

int Unused() { return 0; }
}
