#include "driver/TRELIMPDriver.h"
#include "platform/QuickExit.h"

// The process entry of trelimp: one driver for the whole process, whose run's
// result is the exit code, unchanged.
//
// A run that succeeded ends without the exit-time destructors: freeing the
// process-wide tables of the model (defines, symbols, relations, entities,
// caches) takes a noticeable share of a large run and changes nothing anyone
// sees; standard output and standard error are flushed first, and the runner
// has already checked standard output. A run that failed takes the ordinary
// exit, so that whatever an interrupted run left open (the progress log) is
// still closed by its destructor.
int main(int argc, char** argv) {
    int result = 0;
    {
        TRELIMPDriver driver;
        result = driver.run(argc, argv);
    }
    if (result == 0) {
        platform::quickExit(result);
    }
    return result;
}
