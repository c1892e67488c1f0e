#pragma once

// The optional progress log of the read driver: one line per source read,
// written to the file named by the debug word "log-file=<path>" while the
// debug word "log" is given. Process-wide (a stream and an on flag, created on
// first use, destroyed at exit). Not locked: one thread only.

// Starts the log for a run: on when the current arguments' debug words hold
// "log" and the first word beginning with "log-file=" names a file that can be
// opened for writing (an existing file is truncated). Without such a word, or
// when the file cannot be opened, the log is off and nothing is reported.
// A log still open from an earlier run is closed first.
void openLog();

// Closes the log file when the log is on; a failure to close is not
// reported. The on flag keeps its value until the next openLog.
void closeLog();

// Whether the log is on.
bool isLogOn();

// Writes "File: <index>/<total> Name: <name>" and a line end to the log when
// it is on; does nothing otherwise.
void logSourceLine(unsigned index, unsigned total, const char* name);
