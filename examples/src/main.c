/* The C half of the example: main measures a rectangle. */
#include "shapes.h"

int counter;

int main(void) {
    int (*measure)(int, int) = area;
    struct point corner = {3, 4};
    counter = measure(corner.x, corner.y);
    if (counter > LIMIT)
        return 1;
    return 0;
}
