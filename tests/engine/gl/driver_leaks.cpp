// The GL driver keeps allocations it never frees and unloads itself before a leak report
// could name it, so a sanitized build does not check this program for leaks. The sanitizer
// runtime looks this function up by name; without a sanitizer nothing calls it.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}
