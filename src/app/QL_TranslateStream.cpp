/*
 * Picks the converter for an encoding pair and runs it over the whole source. translateStream
 * tests the target code first and then the source code, and returns as soon as a converter has
 * run. Any pair it does not match falls through to copyCharacters, which moves the source's bytes
 * straight to the destination.
 */
#include "app/QL_TranslateStream.h"

#include "app/QL_JisReaders.h"
#include "app/QL_JisWriters.h"
#include "app/QL_SjisEucConverters.h"
#include "app/QL_UnicodeConverters.h"

void translateStream(Source& source, Destination& destination, EncodingCode from, EncodingCode to) {
    // The outer tests sort by target, so a source that has no converter for that target drops out
    // of its branch.
    if (to == kEncodingEuc) {
        if (from == kEncodingSjis) {
            convertSjisToEuc(source, destination);
            return;
        }
        if (isJisEncoding(from)) {
            convertJisToEuc(source, destination);
            return;
        }
    } else if (to == kEncodingSjis) {
        if (from == kEncodingEuc) {
            convertEucToSjis(source, destination);
            return;
        }
        if (isJisEncoding(from)) {
            convertJisToSjis(source, destination);
            return;
        }
    } else if (isJisEncoding(to)) {
        if (from == kEncodingEuc) {
            convertEucToJis(source, destination, to);
            return;
        }
        if (from == kEncodingSjis) {
            convertSjisToJis(source, destination, to);
            return;
        }
        if (isJisEncoding(from)) {
            convertJisToJis(source, destination, to);
            return;
        }
    } else if (to == kEncodingUtf16) {
        if (from == kEncodingEuc) {
            eucToUnicode(source, destination);
            return;
        }
        if (from == kEncodingSjis) {
            sjisToUnicode(source, destination);
            return;
        }
    }
    // Reached for every unmatched pair, identical codes included, so the bytes pass through
    // unchanged.
    copyCharacters(source, destination);
}

void copyCharacters(Source& source, Destination& destination) {
    for (;;) {
        const unsigned char* begin = source.bufferedBegin();
        const unsigned char* end = source.bufferedEnd();
        // A whole buffered window is written with one putBytes call and then marked consumed. Get
        // is used only when the window is empty, to refill it or to find the end.
        if (begin != end) {
            destination.putBytes(begin, static_cast<std::size_t>(end - begin));
            source.consumeBuffered(static_cast<std::size_t>(end - begin));
            continue;
        }
        int c = source.Get();
        if (c < 0) {
            return;
        }
        destination.put(static_cast<unsigned char>(c));
    }
}
