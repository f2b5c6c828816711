/* The interface between Parlotte and a library of VBX-style controls.
 *
 * A control library is a Linux shared library that exports one function, PvbxGetLibrary, which
 * returns a description of its classes. An application names the library as NAME.VBX; Parlotte
 * loads NAME.so or libNAME.so in its place. docs/vbx-controls.md tells the whole story.
 *
 * Parlotte keeps every property value, the list items and the open channels of a control; the
 * library keeps what else it needs behind `state`. All texts are code page 1252. This header is C,
 * so that a library may be written in C or in anything that can offer C functions. */
#ifndef PARLOTTE_VBX_CONTROL_H
#define PARLOTTE_VBX_CONTROL_H

#ifdef __cplusplus
extern "C" {
#endif

#define PVBX_VERSION 2

/* Property types; the numbers are those that saved property texts use. */
enum PvbxType {
  PVBX_STRING = 1,
  PVBX_SHORT = 2,
  PVBX_LONG = 3,
  PVBX_BOOL = 4,
  PVBX_COLOR = 5, /* 0x00BBGGRR; with the high bit set, the low byte is a system colour number */
  PVBX_ENUM = 6,
  PVBX_REAL = 7,
  PVBX_PICTURE = 12
};

/* Property flags. */
#define PVBX_NOSAVE 0x800u /* never written into the application */
#define PVBX_NOSHOW 0x400u /* not listed in the properties dialog */

/* The error codes that a control reports, and that an application reads. */
enum PvbxError {
  PVBX_ERR_NONE = 0,
  PVBX_ERR_WINDOW = 2,
  PVBX_ERR_MEMORY = 7,
  PVBX_ERR_DISK = 61,
  PVBX_ERR_EOF = 62,
  PVBX_ERR_VALUE = 380,
  PVBX_ERR_OBJECT = 420,
  PVBX_ERR_NO_PROPERTY = 422
};

typedef struct PvbxProperty {
  const char* name;
  int type;                      /* enum PvbxType */
  unsigned flags;                /* PVBX_NOSAVE, PVBX_NOSHOW */
  const char* defaultValue;      /* as text, as an application would set it; NULL for empty or 0 */
  const char* const* valueNames; /* PVBX_ENUM: the names of 0, 1, ...; NULL-terminated */
  int arraySize;                 /* 0 for a single value, else the number of elements */
} PvbxProperty;

/* The types of event parameters: numbers are whole numbers of up to 32 bits. */
enum PvbxParamType { PVBX_PARAM_NUMBER = 0, PVBX_PARAM_STRING = 1 };

typedef struct PvbxEvent {
  const char* name; /* "Click", "Change", "KeyDown", "MouseDown"... or one of the control's own */
  int paramCount;
  const int* paramTypes; /* paramCount entries of enum PvbxParamType */
} PvbxEvent;

typedef struct PvbxParam {
  long number;
  const char* text;
} PvbxParam;

typedef struct PvbxRect {
  int left, top, right, bottom;
} PvbxRect;

typedef struct PvbxControl PvbxControl; /* Parlotte's; opaque */
typedef struct PvbxCanvas PvbxCanvas;   /* valid only during paint */

/* Mouse buttons and shift states, as the standard events pass them. */
#define PVBX_LEFT_BUTTON 1
#define PVBX_RIGHT_BUTTON 2
#define PVBX_SHIFT 1
#define PVBX_CTRL 2

/* What Parlotte offers a control. Property numbers index the class's property table. */
typedef struct PvbxHost {
  int version; /* PVBX_VERSION */

  long (*getNumber)(PvbxControl* control, int property, int index);
  double (*getReal)(PvbxControl* control, int property, int index);
  const char* (*getText)(PvbxControl* control, int property, int index); /* until the next set */
  void (*setNumber)(PvbxControl* control, int property, int index, long value);
  void (*setText)(PvbxControl* control, int property, int index, const char* text);
  /* The picture's size, or 0 when the property holds none. */
  int (*getPictureSize)(PvbxControl* control, int property, int* width, int* height);

  int (*itemCount)(PvbxControl* control);
  const char* (*itemText)(PvbxControl* control, int index);

  /* Writes to a channel that the application opened; the answer is an error code. */
  int (*writeChannel)(PvbxControl* control, int channel, const char* bytes, int length);

  /* Raises an event of the class's table; the answer is what the application's action returned. */
  long (*fireEvent)(PvbxControl* control, int event, const PvbxParam* params);
  void (*setError)(PvbxControl* control, int error);
  void (*invalidate)(PvbxControl* control);
  void (*getClientRect)(PvbxControl* control, PvbxRect* rect);
  int (*isDesignMode)(PvbxControl* control);

  /* Drawing, inside paint. Colours are as PVBX_COLOR values. Text is in the control's font: its
   * properties FontName, FontSize, FontBold, FontItalic, FontUnderline and FontStrikeThru, where
   * the class has them. */
  void (*fillRect)(PvbxCanvas* canvas, const PvbxRect* rect, unsigned long color);
  void (*drawEdge)(PvbxCanvas* canvas, const PvbxRect* rect, int sunken);
  void (*drawText)(PvbxCanvas* canvas, const char* text, const PvbxRect* rect, int centred,
                   unsigned long color);
  void (*drawPicture)(PvbxCanvas* canvas, int property, const PvbxRect* rect);
} PvbxHost;

/* A line of a control's own property popup: what it shows, and the value that choosing it gives
 * the property, as text, as an application would set it. */
typedef struct PvbxChoice {
  const char* text;
  const char* value;
} PvbxChoice;

/* What a class offers Parlotte. Any function may be NULL. */
typedef struct PvbxClass {
  const char* name;
  const PvbxProperty* properties;
  int propertyCount;
  const PvbxEvent* events;
  int eventCount;

  void* (*create)(PvbxControl* control, const PvbxHost* host);
  void (*destroy)(void* state);
  void (*paint)(void* state, PvbxCanvas* canvas);
  void (*propertyChanged)(void* state, int property, int index);
  void (*itemsChanged)(void* state);
  /* A channel was opened (open 1) or is about to close (open 0). */
  void (*channelChanged)(void* state, int channel, int open);
  /* Run mode only. x and y are in pixels from the client area's top left corner. */
  void (*mouse)(void* state, int action, int buttons, int shift, int x, int y);
  void (*key)(void* state, int action, int code, int shift);
  void (*focus)(void* state, int has);
  /* Design mode: the control's own popup for a property, which the properties dialog offers in
   * place of its own editor. Writes at most `room` lines and answers how many; 0 when the
   * property has none. The texts must last until the next call. */
  int (*propertyPopup)(void* state, int property, PvbxChoice* choices, int room);
} PvbxClass;

/* The actions of mouse and key. */
enum PvbxMouseAction {
  PVBX_MOUSE_DOWN = 0,
  PVBX_MOUSE_MOVE = 1,
  PVBX_MOUSE_UP = 2,
  PVBX_DBLCLICK = 3
};
enum PvbxKeyAction { PVBX_KEY_DOWN = 0, PVBX_KEY_UP = 1, PVBX_KEY_PRESS = 2 };

typedef struct PvbxLibrary {
  int version; /* PVBX_VERSION */
  const PvbxClass* classes;
  int classCount;
} PvbxLibrary;

/* The one function that a control library exports. */
const PvbxLibrary* PvbxGetLibrary(void);
typedef const PvbxLibrary* (*PvbxGetLibraryFunction)(void);

#ifdef __cplusplus
}
#endif

#endif
