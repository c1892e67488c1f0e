#include "anlsrslt/DiagnosticCallbacks.h"

namespace {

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

void P_registerDiagnosticCallback1(P_UnsuppressedDiagnosticCallback function) {
    addFunction(unsuppressedDiagnosticCallbacks(), function);
}

void P_registerDiagnosticCallback2(P_DiagnosticCallback function) {
    addFunction(diagnosticCallbacks(), function);
}

void P_registerDiagnosticCallback3(P_SuppressionHitCallback function) {
    addFunction(suppressionHitCallbacks(), function);
}

void P_registerSuppressionRecordCallback(P_SuppressionRecordCallback function) {
    addFunction(suppressionRecordCallbacks(), function);
}

void P_registerMessageCallback(std::uint32_t message, P_DiagnosticCallback function) {
    if (function == nullptr) {
        return;
    }
    messageCallbacks()[message].add(function);
}
