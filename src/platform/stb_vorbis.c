/* The Ogg Vorbis decoder of the browser build: Debian's stb_vorbis, compiled in. */
#ifdef __EMSCRIPTEN__
#include <stb/stb_vorbis.h>
#endif
