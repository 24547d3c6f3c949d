#pragma once

// The one place the OpenGL ES 3.0 API comes from, so that nothing else in the engine names the header.
#include <GLES3/gl3.h>
