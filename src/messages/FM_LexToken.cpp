#include "messages/FM_LexToken.h"

FM_LexToken::~FM_LexToken() = default;
FM_LexNumToken::~FM_LexNumToken() = default;
FM_LexAlphaToken::~FM_LexAlphaToken() = default;
