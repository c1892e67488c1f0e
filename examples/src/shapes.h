/* Points and areas. */
#include "config.h"

struct point {
    int x;
    int y;
};

extern int counter;
int area(int width, int height);
