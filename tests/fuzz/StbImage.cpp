// The PNG decoder compiled into the livery fuzz target itself, so that the fuzzer sees (and the
// sanitizers check) the decoder's own code, not only the calls into the system library.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
