/*
 * Holds the process-wide callback sets, each a function-local static created on the first call of
 * its accessor. Every registration filters out a null function before touching a set, then adds to
 * that set. The P_ entries forward unchanged to their library twins, so both paths share the same
 * tables. Message callbacks live in a map from message number to its own set.
 */
#include "anlsrslt/DiagnosticCallbacks.h"

namespace {

// Shared by every plain set, so no set is ever handed a null function.
template <class Set, class Function>
void addFunction(Set& set, Function function) {
    if (function != nullptr) {
        set.add(function);
    }
}

}  // namespace

UnsuppressedDiagnosticCallbacks& unsuppressedDiagnosticCallbacks() {
    static UnsuppressedDiagnosticCallbacks callbacks;
    return callbacks;
}

DiagnosticCallbacks& diagnosticCallbacks() {
    static DiagnosticCallbacks callbacks;
    return callbacks;
}

SuppressionHitCallbacks& suppressionHitCallbacks() {
    static SuppressionHitCallbacks callbacks;
    return callbacks;
}

SuppressionRecordCallbacks& suppressionRecordCallbacks() {
    static SuppressionRecordCallbacks callbacks;
    return callbacks;
}

MessageCallbacks& messageCallbacks() {
    static MessageCallbacks callbacks;
    return callbacks;
}

ArgumentlessCallbacks& argumentlessCallbacks() {
    static ArgumentlessCallbacks callbacks;
    return callbacks;
}

void registerDiagnosticCallback1(P_UnsuppressedDiagnosticCallback function) {
    addFunction(unsuppressedDiagnosticCallbacks(), function);
}

void registerDiagnosticCallback2(P_DiagnosticCallback function) {
    addFunction(diagnosticCallbacks(), function);
}

void registerDiagnosticCallback3(P_SuppressionHitCallback function) {
    addFunction(suppressionHitCallbacks(), function);
}

void registerSuppressionRecordCallback(P_SuppressionRecordCallback function) {
    addFunction(suppressionRecordCallbacks(), function);
}

void registerMessageCallback(std::uint32_t message, P_DiagnosticCallback function) {
    // Checked before the map lookup, because operator[] would otherwise create an empty entry for
    // message. That entry would then count as the number having a registration.
    if (function == nullptr) {
        return;
    }
    messageCallbacks()[message].add(function);
}

void registerArgumentlessCallback(P_ArgumentlessCallback function) {
    addFunction(argumentlessCallbacks(), function);
}

void fireArgumentlessCallbacks() {
    // Reaches only the argumentless set; no diagnostic path calls it.
    argumentlessCallbacks().forEach();
}

void P_registerDiagnosticCallback1(P_UnsuppressedDiagnosticCallback function) {
    registerDiagnosticCallback1(function);
}

void P_registerDiagnosticCallback2(P_DiagnosticCallback function) {
    registerDiagnosticCallback2(function);
}

void P_registerDiagnosticCallback3(P_SuppressionHitCallback function) {
    registerDiagnosticCallback3(function);
}

void P_registerSuppressionRecordCallback(P_SuppressionRecordCallback function) {
    registerSuppressionRecordCallback(function);
}

void P_registerMessageCallback(std::uint32_t message, P_DiagnosticCallback function) {
    registerMessageCallback(message, function);
}
