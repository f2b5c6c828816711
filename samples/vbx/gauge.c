/* A gauge control: a sunken bar that shows a value between 0 and a maximum, with an optional
 * picture at its left, the list items as marks beneath it, and a caption with the value on it.
 * In a running application a click or the arrow keys set the value, and the event Full tells
 * when it reaches the maximum. Each value is also written to every open channel. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "platform/vbx/vbx_control.h"

/* These numbers index kProperties, and the host hands them back in calls such as propertyChanged,
   so the two lists must keep the same order; P_COUNT gives the table its size. */
enum {
  P_CAPTION,
  P_VALUE,
  P_MAX,
  P_SHOWTEXT,
  P_BARCOLOR,
  P_BACKCOLOR,
  P_STYLE,
  P_SCALE,
  P_PICTURE,
  P_FONTNAME,
  P_FONTSIZE,
  P_FONTBOLD,
  P_FONTITALIC,
  P_FONTUNDERLINE,
  P_FONTSTRIKETHRU,
  P_BORDERSTYLE,
  P_MOUSEPOINTER,
  P_TAG,
  P_LISTCOUNT,
  P_LIST,
  P_COUNT
};

enum {
  E_CLICK,
  E_DBLCLICK,
  E_CHANGE,
  E_KEYDOWN,
  E_KEYPRESS,
  E_MOUSEDOWN,
  E_MOUSEUP,
  E_FULL,
  E_COUNT
};

#define LIST_SIZE 16
#define MAX_CHANNELS 8
/* Width of the strip that a picture takes from a horizontal bar, or height from a vertical one.
   Paint and ValueAt must both leave it out, or clicks would land beside the drawn value. */
#define PICTURE_ROOM 36
#define MARK_ROOM 14
/* The 2 that Paint takes for the border and the 1 between bar and fill, so that ValueAt measures
   the filled part of a bordered gauge. */
#define BAR_INSET 3
#define KEY_LEFT 0x25
#define KEY_RIGHT 0x27
#define COLOR_BTNTEXT 0x80000012ul
#define COLOR_BTNSHADOW 0x80000010ul

/* A choice's position is the property's value: IsVertical tests for 1. NULL ends each list. */
static const char* const kStyles[] = {"0 - Horizontal", "1 - Vertical", NULL};
static const char* const kBorders[] = {"0 - None", "1 - Fixed Single", NULL};
static const char* const kPointers[] = {"0 - Default",    "1 - Arrow",
                                        "2 - Cross",      "3 - I-Beam",
                                        "4 - Icon",       "5 - Size",
                                        "6 - Size NE SW", "7 - Size N S",
                                        "8 - Size NW SE", "9 - Size W E",
                                        "10 - Up Arrow",  "11 - Hourglass",
                                        "12 - No Drop",   NULL};

static const PvbxProperty kProperties[P_COUNT] = {
    {"Caption", PVBX_STRING, 0, "", NULL, 0},
    {"Value", PVBX_SHORT, 0, "0", NULL, 0},
    {"Max", PVBX_LONG, 0, "100", NULL, 0},
    {"ShowText", PVBX_BOOL, 0, "1", NULL, 0},
    {"BarColor", PVBX_COLOR, 0, "0x800000", NULL, 0},
    {"BackColor", PVBX_COLOR, 0, "0x80000005", NULL, 0},
    {"Style", PVBX_ENUM, 0, "0", kStyles, 0},
    {"Scale", PVBX_REAL, 0, "1", NULL, 0},
    {"Picture", PVBX_PICTURE, 0, NULL, NULL, 0},
    {"FontName", PVBX_STRING, 0, "Helv", NULL, 0},
    {"FontSize", PVBX_REAL, 0, "8", NULL, 0},
    {"FontBold", PVBX_BOOL, 0, "1", NULL, 0},
    {"FontItalic", PVBX_BOOL, 0, "0", NULL, 0},
    {"FontUnderline", PVBX_BOOL, 0, "0", NULL, 0},
    {"FontStrikeThru", PVBX_BOOL, 0, "0", NULL, 0},
    {"BorderStyle", PVBX_ENUM, 0, "1", kBorders, 0},
    {"MousePointer", PVBX_ENUM, 0, "0", kPointers, 0},
    {"Tag", PVBX_STRING, 0, "", NULL, 0},
    {"ListCount", PVBX_SHORT, PVBX_NOSAVE, "0", NULL, 0},
    {"List", PVBX_STRING, PVBX_NOSAVE | PVBX_NOSHOW, "", NULL, LIST_SIZE},
};

static const int kKeyParams[] = {PVBX_PARAM_NUMBER, PVBX_PARAM_NUMBER};
static const int kMouseParams[] = {PVBX_PARAM_NUMBER, PVBX_PARAM_NUMBER, PVBX_PARAM_NUMBER,
                                   PVBX_PARAM_NUMBER};
/* SetValue fills these two in this order: the value as a number, then the caption as text. */
static const int kFullParams[] = {PVBX_PARAM_NUMBER, PVBX_PARAM_STRING};

static const PvbxEvent kEvents[E_COUNT] = {
    {"Click", 0, NULL},           {"DblClick", 0, NULL},       {"Change", 0, NULL},
    {"KeyDown", 2, kKeyParams},   {"KeyPress", 1, kKeyParams}, {"MouseDown", 4, kMouseParams},
    {"MouseUp", 4, kMouseParams}, {"Full", 2, kFullParams},
};

/* One for each control: Create makes it and returns it, the host passes it to the other callbacks
   as state, and Destroy frees it. The value is not kept here but in the host's property, read anew
   through Number. */
typedef struct Gauge {
  PvbxControl* control;
  const PvbxHost* host;
  int channels[MAX_CHANNELS];
  int channelCount;
  /* Set by a press and cleared by a release, so that Click needs both. */
  int pressed;
} Gauge;

static long Number(Gauge* gauge, int property) {
  return gauge->host->getNumber(gauge->control, property, 0);
}

static int IsVertical(Gauge* gauge) { return Number(gauge, P_STYLE) == 1; }

static void* Create(PvbxControl* control, const PvbxHost* host) {
  Gauge* gauge = calloc(1, sizeof(Gauge));
  if (!gauge) return NULL;
  gauge->control = control;
  gauge->host = host;
  return gauge;
}

static void Destroy(void* state) { free(state); }

static void Record(Gauge* gauge, long value) {
  /* Long enough for any value: 6 characters of name, at most 20 for a 64-bit number with its sign,
     a newline and the end make 28. */
  char line[32];
  const int length = snprintf(line, sizeof line, "Value=%ld\n", value);
  for (int i = 0; i < gauge->channelCount; ++i) {
    gauge->host->writeChannel(gauge->control, gauge->channels[i], line, length);
  }
}

/* Sets the value within its range, and tells the application. */
static void SetValue(Gauge* gauge, long value) {
  const long max = Number(gauge, P_MAX);
  /* Key steps and clicks beside the bar can fall outside the range; with a maximum of 100, 105
     becomes 100 and -5 becomes 0. */
  if (value < 0) value = 0;
  if (value > max) value = max;
  /* An unchanged value fires nothing, so pressing the right arrow at the maximum does not repeat
     Full. */
  if (value == Number(gauge, P_VALUE)) return;
  gauge->host->setNumber(gauge->control, P_VALUE, 0, value);
  gauge->host->fireEvent(gauge->control, E_CHANGE, NULL);
  if (value == max) {
    PvbxParam params[2] = {{value, NULL}, {0, gauge->host->getText(gauge->control, P_CAPTION, 0)}};
    gauge->host->fireEvent(gauge->control, E_FULL, params);
  }
}

static void PropertyChanged(void* state, int property, int index) {
  Gauge* gauge = state;
  (void)index;
  /* SetValue writes to no channel itself: recording happens only here, when the host reports a
     change of Value. */
  if (property == P_VALUE) Record(gauge, Number(gauge, P_VALUE));
}

static void ItemsChanged(void* state) {
  Gauge* gauge = state;
  const int count = gauge->host->itemCount(gauge->control);
  gauge->host->setNumber(gauge->control, P_LISTCOUNT, 0, count);
  /* All 16 entries are written, the unused ones as empty text, so that a list that shrinks leaves
     no old entries behind. */
  for (int i = 0; i < LIST_SIZE; ++i) {
    gauge->host->setText(gauge->control, P_LIST, i,
                         i < count ? gauge->host->itemText(gauge->control, i) : "");
  }
}

static void ChannelChanged(void* state, int channel, int open) {
  Gauge* gauge = state;
  if (open && gauge->channelCount < MAX_CHANNELS) {
    gauge->channels[gauge->channelCount++] = channel;
    return;
  }
  for (int i = 0; i < gauge->channelCount; ++i) {
    /* The last entry fills the gap, so the order is not kept: closing 3 in 3, 5, 7 leaves 7, 5. */
    if (gauge->channels[i] == channel) gauge->channels[i] = gauge->channels[--gauge->channelCount];
  }
}

static PvbxRect Inset(PvbxRect rect, int by) {
  PvbxRect inner = {rect.left + by, rect.top + by, rect.right - by, rect.bottom - by};
  return inner;
}

static void PaintMarks(Gauge* gauge, PvbxCanvas* canvas, PvbxRect room) {
  const int count = gauge->host->itemCount(gauge->control);
  const int width = room.right - room.left;
  for (int i = 0; i < count && width > 0; ++i) {
    /* The middle of the i-th of count equal parts: a width of 100 with 4 items gives 12, 37, 62
       and 87 from the left. A count of 0 never gets here to divide. */
    const int middle = room.left + (int)((long)width * (2 * i + 1) / (2 * count));
    PvbxRect tick = {middle, room.top, middle + 1, room.top + 3};
    gauge->host->fillRect(canvas, &tick, COLOR_BTNSHADOW);
    PvbxRect label = {middle - width / (2 * count), room.top + 2, middle + width / (2 * count),
                      room.bottom};
    gauge->host->drawText(canvas, gauge->host->itemText(gauge->control, i), &label, 1,
                          COLOR_BTNTEXT);
  }
}

static void PaintText(Gauge* gauge, PvbxCanvas* canvas, PvbxRect bar) {
  char text[160];
  const double shown = Number(gauge, P_VALUE) * gauge->host->getReal(gauge->control, P_SCALE, 0);
  const char* caption = gauge->host->getText(gauge->control, P_CAPTION, 0);
  /* The colon appears only after a caption: Load with value 25 and scale 0.5 gives Load: 12.5, and
     an empty caption gives 12.5. Longer text is cut to the buffer. */
  snprintf(text, sizeof text, "%s%s%g", caption, *caption ? ": " : "", shown);
  gauge->host->drawText(canvas, text, &bar, 1, COLOR_BTNTEXT);
}

static void Paint(void* state, PvbxCanvas* canvas) {
  Gauge* gauge = state;
  PvbxRect client;
  gauge->host->getClientRect(gauge->control, &client);
  gauge->host->fillRect(canvas, &client, 0x80000000ul | 15); /* the button face */
  PvbxRect room = client;
  int picture = 0, pictureWidth = 0, pictureHeight = 0;
  picture = gauge->host->getPictureSize(gauge->control, P_PICTURE, &pictureWidth, &pictureHeight);
  if (picture) {
    PvbxRect place = {room.left + 2, room.top + 2, room.left + 2 + PICTURE_ROOM - 4,
                      room.top + 2 + PICTURE_ROOM - 4};
    gauge->host->drawPicture(canvas, P_PICTURE, &place);
    if (IsVertical(gauge)) {
      room.top += PICTURE_ROOM;
    } else {
      room.left += PICTURE_ROOM;
    }
  }
  /* Marks stand beneath a horizontal bar only. They take height and no width, which is why ValueAt
     can leave them out. */
  if (gauge->host->itemCount(gauge->control) > 0 && !IsVertical(gauge)) {
    PvbxRect marks = {room.left + 2, room.bottom - MARK_ROOM, room.right - 2, room.bottom};
    PaintMarks(gauge, canvas, marks);
    room.bottom -= MARK_ROOM;
  }
  PvbxRect bar = room;
  if (Number(gauge, P_BORDERSTYLE) == 1) {
    gauge->host->drawEdge(canvas, &bar, 1);
    bar = Inset(bar, 2);
  }
  gauge->host->fillRect(canvas, &bar, (unsigned long)Number(gauge, P_BACKCOLOR));
  /* Avoids dividing by zero below when Max is 0 or negative. */
  const long max = Number(gauge, P_MAX) > 0 ? Number(gauge, P_MAX) : 1;
  const long value = Number(gauge, P_VALUE);
  PvbxRect filled = Inset(bar, 1);
  if (IsVertical(gauge)) {
    /* A vertical bar fills from the bottom up: 25 of 100 over a height of 200 sets the top 50
       above the bottom. */
    filled.top = filled.bottom - (int)((filled.bottom - filled.top) * value / max);
  } else {
    filled.right = filled.left + (int)((filled.right - filled.left) * value / max);
  }
  if (value > 0) gauge->host->fillRect(canvas, &filled, (unsigned long)Number(gauge, P_BARCOLOR));
  if (Number(gauge, P_SHOWTEXT)) PaintText(gauge, canvas, bar);
}

/* The value that a point on the bar stands for: the bar is the client area less the picture's room
 * and the border. */
static long ValueAt(Gauge* gauge, int x, int y) {
  PvbxRect bar;
  gauge->host->getClientRect(gauge->control, &bar);
  if (gauge->host->getPictureSize(gauge->control, P_PICTURE, NULL, NULL)) {
    if (IsVertical(gauge)) {
      bar.top += PICTURE_ROOM;
    } else {
      bar.left += PICTURE_ROOM;
    }
  }
  bar = Inset(bar, BAR_INSET);
  const long max = Number(gauge, P_MAX);
  if (IsVertical(gauge)) {
    const int height = bar.bottom - bar.top;
    /* Adding half the height rounds to the nearest value; y grows downwards, so the distance is
       taken from the bottom. */
    return height > 0 ? (max * (bar.bottom - y) + height / 2) / height : 0;
  }
  const int width = bar.right - bar.left;
  /* With Max 100, a width of 200 and a point 51 from the left, (5100 + 100) / 200 gives 26. A
     point before the bar can give a negative value, which SetValue raises to 0. */
  return width > 0 ? (max * (x - bar.left) + width / 2) / width : 0;
}

static void Mouse(void* state, int action, int buttons, int shift, int x, int y) {
  Gauge* gauge = state;
  PvbxParam params[4] = {{buttons, NULL}, {shift, NULL}, {x, NULL}, {y, NULL}};
  switch (action) {
    case PVBX_MOUSE_DOWN:
      gauge->pressed = 1;
      gauge->host->fireEvent(gauge->control, E_MOUSEDOWN, params);
      /* Comes after MouseDown, so a handler of that event still reads the old value. */
      if (buttons & PVBX_LEFT_BUTTON) SetValue(gauge, ValueAt(gauge, x, y));
      break;
    case PVBX_MOUSE_UP:
      gauge->host->fireEvent(gauge->control, E_MOUSEUP, params);
      /* A release without a press recorded here fires MouseUp but no Click. */
      if (gauge->pressed) gauge->host->fireEvent(gauge->control, E_CLICK, NULL);
      gauge->pressed = 0;
      break;
    case PVBX_DBLCLICK: gauge->host->fireEvent(gauge->control, E_DBLCLICK, NULL); break;
    default: break;
  }
}

static void Key(void* state, int action, int code, int shift) {
  Gauge* gauge = state;
  PvbxParam params[2] = {{code, NULL}, {shift, NULL}};
  if (action == PVBX_KEY_PRESS) {
    gauge->host->fireEvent(gauge->control, E_KEYPRESS, params);
    return;
  }
  if (action != PVBX_KEY_DOWN) return;
  gauge->host->fireEvent(gauge->control, E_KEYDOWN, params);
  /* A tenth of the maximum, but at least 1 so that the keys still move a small range: 100 gives
     10, and 5 gives 1. */
  const long step = Number(gauge, P_MAX) / 10 > 0 ? Number(gauge, P_MAX) / 10 : 1;
  if (code == KEY_RIGHT) SetValue(gauge, Number(gauge, P_VALUE) + step);
  if (code == KEY_LEFT) SetValue(gauge, Number(gauge, P_VALUE) - step);
}

/* The bar's colour is chosen from the gauge's own list of colours, in place of any colour. */
static const PvbxChoice kBarColors[] = {
    {"Navy", "8388608"},         /* 0x800000 */
    {"Green", "32768"},          /* 0x008000 */
    {"Maroon", "128"},           /* 0x000080 */
    {"Highlight", "2147483661"}, /* the system colour COLOR_HIGHLIGHT */
};

static int PropertyPopup(void* state, int property, PvbxChoice* choices, int room) {
  (void)state;
  if (property != P_BARCOLOR) return 0;
  int count = (int)(sizeof kBarColors / sizeof kBarColors[0]);
  /* room is the space in the caller's array; only that many entries are copied, and the return
     value says how many. */
  if (count > room) count = room;
  memcpy(choices, kBarColors, (size_t)count * sizeof kBarColors[0]);
  return count;
}

static const PvbxClass kClasses[] = {{
    .name = "Gauge",
    .properties = kProperties,
    .propertyCount = P_COUNT,
    .events = kEvents,
    .eventCount = E_COUNT,
    .create = Create,
    .destroy = Destroy,
    .paint = Paint,
    .propertyChanged = PropertyChanged,
    .itemsChanged = ItemsChanged,
    .channelChanged = ChannelChanged,
    .mouse = Mouse,
    .key = Key,
    .propertyPopup = PropertyPopup,
}};

/* The 1 is the number of classes in kClasses and must grow with it. */
static const PvbxLibrary kLibrary = {PVBX_VERSION, kClasses, 1};

/* Hands out static tables, so the pointer stays valid and is not to be freed. */
const PvbxLibrary* PvbxGetLibrary(void) { return &kLibrary; }
