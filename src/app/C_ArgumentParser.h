#pragma once

#include <istream>

class C_CmdArgs;
class C_OrphanHandler;

// The parse loop: reads in, one word per line, in order, and hands every word
// to args:
// - a word that does not begin with '-' goes to handler (the input files); an
//   empty word that no option took as its value is skipped;
// - otherwise the longest accepted option name of args' product that is a
//   prefix of the word after the '-' names the option (findOption); the rest
//   of the word is its inline value: C_OptionBase::set reads from in when
//   there is none (inline false), else from a string stream over it (inline
//   true). The inline text after "via" is pushed as an option file unchanged
//   (pushViaFile), without marking the option given.
// Error policy, read from args' options as they are at that word: an unknown
// option word (C_InvalidArgException) is thrown when errorinvalidcfgarg is on;
// a missing or bad value or an unreadable option file
// (C_ValueExpectedException, C_InvalidArgValueException, C_InvalidViaException)
// is thrown when errorinvalidcfgvalue is on. Otherwise the error's what() text
// is written to standard error unchanged and parsing goes on with the next
// word. Every other exception passes through.
//
// While it runs, currentArgumentStream() is in.
void parseArguments(C_CmdArgs& args, std::istream& in, C_OrphanHandler* handler);

// The argument stream that parseArguments is reading at this moment, or null
// outside a parse. An option of the via class whose file name came inline
// (-listopts.txt) reads its name from a string stream over the inline text;
// it pushes the file through this stream, so that the file joins the argument
// sources being read.
std::istream* currentArgumentStream();
