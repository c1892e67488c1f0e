/* Areas, scaled by the configured factor. */
#include "shapes.h"

static int scale(int value) {
    return value * SCALE;
}

int area(int width, int height) {
    return scale(width) * height;
}
