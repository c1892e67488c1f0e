// The C++ half of the example: two squares, one of them on a stack.
#include "shape.h"

int main() {
    Square small(2);
    Stack<Square> squares;
    squares.push(Square(3));
    return totalArea(small, squares) > 10;
}
