#pragma once

// The banner: the application name written to standard output at most once
// per process, without a line end.

// Writes text unchanged to standard output unless the banner was written
// already.
void printBannerOnce(const char* text);

// Writes the banner (as printBannerOnce) when one of argv[1] .. argv[argc-1]
// begins with "-ver", letter case ignored. argv[0], the product word, is not
// looked at; a word shorter than four characters never matches.
void printBannerOnVersionWord(int argc, char** argv, const char* text);
