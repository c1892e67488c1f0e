// Shapes that know their area.
#include "stack.h"

class Shape {
public:
    virtual int area() const = 0;
};

class Square : public Shape {
public:
    // Explicit, so an int never silently converts to a Square; with no argument the side is 1.
    explicit Square(int length = 1) : side(length) {}
    int area() const override;

private:
    int side;
};

int totalArea(Shape& first, Stack<Square>& rest);
