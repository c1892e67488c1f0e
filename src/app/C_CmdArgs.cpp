#include "app/C_CmdArgs.h"

C_CmdArgs::C_CmdArgs(const char* product, int count, char** words) {
    if (product != nullptr) {
        m_productName = product;
    }
    for (int i = 0; i < count; ++i) {
        m_words.emplace_back(words[i]);
    }
}
