// The leaks of other people's libraries. LeakSanitizer asks for them by this name.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:psqlodbc\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
