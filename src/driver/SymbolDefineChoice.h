#pragma once

class P_Define;
class P_Symbol;

// The defines that stand for a symbol in the Trellan data. The symbol's
// defines are walked in the symbol's define order (P_getSymbolDefines, the
// order of the define iterator of a symbol). Both return null for a null
// symbol and never change the model.

// The symbol's definition: its representative define (P_getSymbolDefine)
// when that is a definition; else the first define of the walk that is one;
// else null. A symbol without defines gives its representative define back.
P_Define* findDefinitionDefine(P_Symbol* symbol);

// The define that stands for a declared symbol: the representative define
// when it is of kind C; else the first define of kind C of the walk; else
// the walk's last define when that is of kind S or P; else null. A symbol
// without defines gives its representative define back.
P_Define* findKindCDefine(P_Symbol* symbol);
