// A small stack of values.
template <class T>
class Stack {
public:
    void push(T value) { items[count++] = value; }
    T& top() { return items[count - 1]; }

private:
    T items[8];
    int count = 0;
};
