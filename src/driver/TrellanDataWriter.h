#pragma once

#include <QDate>
#include <ostream>

// The Trellan writer: the post-analysis function that writes the Trellan
// data (TrellanDataFormat.h) once, after the last source and before the
// define-complete hooks run, so nothing those hooks compute reaches it.
//
// It gathers the model (TrellanGathering.h), numbers the listed files in the
// order they were first added to the file set, then writes the header, the
// sections Metrics, Files and Names, and the section Entities file by file.
// It reports nothing and never stops early: a missing value leaves out the
// line, row or field that needed it. The text goes to the stream through one
// large buffer (TrellanOutputBuffer.h) and the stream is flushed once, at the
// end; a failed write leaves std::cout failed, which the application runner
// turns into a message on standard error and exit code 19.

// The post-analysis function: writes to std::cout with today's local date.
// Throws std::bad_alloc.
void writeTrellanData();

// The same to out with date in the header. Throws std::bad_alloc.
void writeTrellanData(std::ostream& out, const QDate& date);
