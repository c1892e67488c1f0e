#include "driver/TRELIMPDriver.h"

// The process entry of trelimp: one driver for the whole process, whose run's
// result is the exit code, unchanged.
int main(int argc, char** argv) {
    TRELIMPDriver driver;
    return driver.run(argc, argv);
}
