// The glyph reader built into the harness from its header, under the harness's sanitizers: the
// prebuilt library's reads are invisible to them, and it is what a crafted font would mislead.
// With the reader defined here the linker takes none from the library.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
