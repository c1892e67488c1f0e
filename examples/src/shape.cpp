// The area of a square, and of a shape and the top of a stack together.
#include "shape.h"

int Square::area() const {
    return side * side;
}

int totalArea(Shape& first, Stack<Square>& rest) {
    return first.area() + rest.top().area();
}
