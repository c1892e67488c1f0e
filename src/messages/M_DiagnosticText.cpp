/*
 * Writes the debug text of a diagnostic. The text has a head ("file:line[:column]: Msg=N
 * #params=P"), the parameters in braces joined by ", ", and a tail with the hidden flags and,
 * under debug flags, the include and instantiation chains. A message-list parameter becomes
 * "MsgList={", its diagnostics joined by " ; ", and "}". Nesting is handled with an explicit stack
 * of frames, not with recursion. Each frame points into a diagnostic or list, so these must stay
 * alive until the call returns.
 */
#include "messages/M_DiagnosticText.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_FilenameText.h"
#include "app/C_OptionAccessors.h"
#include "app/QL_TextConversion.h"
#include "messages/M_Diagnostic.h"

namespace {

constexpr std::int32_t kIncludeChainNumber = 1599;
constexpr std::int32_t kInstantiationChainNumber = 1597;

// Writes the file and line of location, the HL file and line in their place
// when it carries them.
void appendFileAndLine(std::string& text, const U_Location& location) {
    if (location.hasHLLoc()) {
        text += diagnosticFilenameText(location.hlFile());
        text += ':';
        text += std::to_string(location.hlLine());
    } else {
        text += diagnosticFilenameText(location.file());
        text += ':';
        text += std::to_string(location.line());
    }
}

// One " tag {file:line:column: Msg=<number> #params=0" per step of a chain,
// the closing braces together at the end.
void appendLocationChain(std::string& text, U_Location location, const char* tag,
                         std::int32_t number, bool (U_Location::*has)() const,
                         U_Location (U_Location::*step)() const) {
    // The closing braces are collected and written after the last step. A two-step include chain
    // therefore ends "... incl {B:2:0: Msg=1599 #params=0}}". Unlike the head, each step writes
    // its column even when it is 0.
    std::string closing;
    while ((location.*has)()) {
        text += ' ';
        text += tag;
        text += " {";
        location = (location.*step)();
        appendFileAndLine(text, location);
        text += ':';
        text += std::to_string(location.column());
        text += ": Msg=";
        text += std::to_string(number);
        text += " #params=0";
        closing += '}';
    }
    text += closing;
}

void appendHead(std::string& text, const M_Diagnostic& diagnostic) {
    const U_Location& location = diagnostic.location();
    // A diagnostic without location shows as "nofile.cc:0". A set location shows its column only
    // when it is above 0, so column 0 gives "f.cc:3".
    if (!location.isSet()) {
        text += "nofile.cc:0";
    } else {
        appendFileAndLine(text, location);
        if (location.column() > 0) {
            text += ':';
            text += std::to_string(location.column());
        }
    }
    text += ": Msg=";
    // Numbers are shown signed, as the rest of the system reads them.
    text += std::to_string(static_cast<std::int32_t>(diagnostic.messageNumber()));
    text += " #params=";
    text += std::to_string(diagnostic.paramCount());
}

void appendTail(std::string& text, const M_Diagnostic& diagnostic) {
    const char* separator = " hidden by ";
    if (diagnostic.isHiddenByPragma()) {
        text += separator;
        text += "pragma";
        separator = ", ";
    }
    if (diagnostic.isHiddenByUser()) {
        text += separator;
        text += "user";
    }
    const U_Location& location = diagnostic.location();
    // The chains are only followed from a set location. With both debug flags on, the include
    // chain comes before the instantiation chain.
    if (!location.isSet()) {
        return;
    }
    if (isDebugFlag("showInclLoc")) {
        appendLocationChain(text, location, "incl", kIncludeChainNumber, &U_Location::hasInclLoc,
                            &U_Location::inclLoc);
    }
    if (isDebugFlag("showInstLoc")) {
        appendLocationChain(text, location, "inst", kInstantiationChainNumber,
                            &U_Location::hasInstFromLoc, &U_Location::instFromLoc);
    }
}

// A diagnostic being written: its head is out, parameters before next are out.
struct DiagnosticFrame {
    const M_Diagnostic* diagnostic;
    int next;
};

// A message list being written: "MsgList={" and the diagnostics before next
// are out.
struct ListFrame {
    const M_ParamMsgListType* list;
    std::size_t next;
};

using Frame = std::variant<DiagnosticFrame, ListFrame>;

void pushDiagnostic(std::string& text, std::vector<Frame>& frames, const M_Diagnostic& diagnostic) {
    appendHead(text, diagnostic);
    frames.emplace_back(DiagnosticFrame{&diagnostic, 0});
}

void pushList(std::string& text, std::vector<Frame>& frames, const M_ParamMsgListType& list) {
    text += "MsgList={";
    frames.emplace_back(ListFrame{&list, 0});
}

// Writes frames until none is left; the text of one diagnostic or list is
// complete when its frame is popped.
void writeFrames(std::string& text, std::vector<Frame>& frames) {
    while (!frames.empty()) {
        if (auto* frame = std::get_if<DiagnosticFrame>(&frames.back())) {
            const M_Diagnostic& diagnostic = *frame->diagnostic;
            if (frame->next == diagnostic.paramCount()) {
                // The brace is only closed when " {" was opened, that is, when there are
                // parameters. The tail comes after it, so the flags follow the parameters.
                if (diagnostic.paramCount() > 0) {
                    text += '}';
                }
                appendTail(text, diagnostic);
                frames.pop_back();
                continue;
            }
            text += frame->next == 0 ? " {" : ", ";
            // The index is advanced before a list frame may be pushed. Pushing can reallocate the
            // vector and leave frame dangling, and the continue makes the next round fetch the
            // back frame afresh.
            const M_ParamType* parameter = diagnostic.param(frame->next++).pointer();
            if (const auto* list = dynamic_cast<const M_ParamMsgListType*>(parameter)) {
                pushList(text, frames, *list);
            } else {
                text += parameter->toString();
            }
            continue;
        }
        ListFrame& frame = std::get<ListFrame>(frames.back());
        const std::vector<U_RefPtr<M_Diagnostic>>& diagnostics = frame.list->diagnostics();
        if (frame.next == diagnostics.size()) {
            text += '}';
            frames.pop_back();
            continue;
        }
        // The separator is written for every entry after the first, unset ones included, so an
        // unset handle leaves an empty text between two " ; ".
        if (frame.next > 0) {
            text += " ; ";
        }
        // As with parameters, next is advanced before pushDiagnostic may grow the stack.
        const U_RefPtr<M_Diagnostic>& diagnostic = diagnostics[frame.next++];
        // An unset handle in a list shows as an empty text.
        if (diagnostic.isSet()) {
            pushDiagnostic(text, frames, *diagnostic);
        }
    }
}

}  // namespace

void appendDiagnosticText(std::string& text, const M_Diagnostic& diagnostic) {
    std::vector<Frame> frames;
    pushDiagnostic(text, frames, diagnostic);
    writeFrames(text, frames);
}

void appendMessageListText(std::string& text, const M_ParamMsgListType& list) {
    std::vector<Frame> frames;
    pushList(text, frames, list);
    writeFrames(text, frames);
}

std::string diagnosticFilenameText(const U_Filename& file) {
    // When no current arguments are installed, the full path is shown.
    const bool expand = currentArgs().isSet() ? option_expandfilenames().value() : true;
    return fromInternalEncoding(filenameText(expand, file), kEncodingEuc);
}
