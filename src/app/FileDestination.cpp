/*
 * Writes bytes to a file through a 64 KiB window over its own buffer. put and putBytes fill the
 * window, and PutChar flushes it when full. open, Close and the destructor flush before the file
 * changes. openWindow ties the window to whether a file is open, so writes made with no file reach
 * PutChar, which drops them.
 */
#include "app/FileDestination.h"

#include <cstring>

FileDestination::FileDestination() : m_buffer(new unsigned char[kBufferSize]) {}

FileDestination::~FileDestination() {
    flush();
}

void FileDestination::openWindow() {
    if (m_file.isOpen()) {
        m_putNext = m_buffer.get();
        m_putEnd = m_buffer.get() + kBufferSize;
    } else {
        m_putNext = nullptr;
        m_putEnd = nullptr;
    }
}

void FileDestination::flush() {
    // A null window means no file was open, so nothing is buffered.
    if (m_putNext == nullptr) {
        return;
    }
    std::size_t used = static_cast<std::size_t>(m_putNext - m_buffer.get());
    if (used > 0 && !m_file.write(m_buffer.get(), used)) {
        m_failed = true;
    }
    // The window is emptied even when the write failed; those bytes are gone and only m_failed
    // records it.
    m_putNext = m_buffer.get();
}

bool FileDestination::open(const U_SharedString& name) {
    flush();
    m_failed = false;
    bool opened = m_file.open(name.c_str(), platform::StdioFile::Mode::Write);
    openWindow();
    return opened;
}

bool FileDestination::open(std::FILE* file) {
    flush();
    m_failed = false;
    bool attached = m_file.attach(file);
    openWindow();
    return attached;
}

void FileDestination::Close() {
    flush();
    if (m_file.isOpen() && !m_file.close()) {
        m_failed = true;
    }
    openWindow();
}

void FileDestination::PutCode(std::uint32_t code) {
    // Shifts 0, 8, 16 and 24 write 0x11223344 as the bytes 44 33 22 11.
    for (int shift = 0; shift < 32; shift += 8) {
        put(static_cast<unsigned char>(code >> shift));
    }
}

void FileDestination::PutChar(int c) {
    if (!m_file.isOpen()) {
        return;
    }
    if (m_putNext == m_putEnd) {
        flush();
    }
    *m_putNext++ = static_cast<unsigned char>(c);
}

void FileDestination::PutString(const U_SharedString& text) {
    const char* bytes = text.c_str();
    putBytes(reinterpret_cast<const unsigned char*>(bytes), std::strlen(bytes));
}
