#pragma once

#include <deque>

class P_Source;

// The source hook of the Trellan export: every source that the read driver
// reads joins the file set, also a source whose record file turns out to be
// missing.

// Registers sourceFileHook as a source callback and enables the include
// relations (P_enableIncludeRelations), whose both files collectIncludedFiles
// later adds to the file set. Called by the registration callback; calling
// it again changes nothing.
void registerSourceHooks();

// The source callback: appends source to sourceRecords and adds the
// true-case path of its file (P_getSourceName) to fileSet. A null source
// ends the process through the assertion of P_getSourceName. Throws
// std::bad_alloc.
void sourceFileHook(P_Source* source);

// Every source handle the hook has seen, in the order seen (a function-local
// static, created on first use, destroyed at exit). The handles stay valid
// until exit: the source reader keeps them.
std::deque<P_Source*>& sourceRecords();
