/*
 * Reads a file through a buffer whose first 8 bytes are kept free for given-back characters. Get
 * hands out bytes from the window [m_next, m_end) and refills it just behind that area when it is
 * empty. Unget writes a character just before m_next. m_atEnd gates Get: open clears it only on
 * success, while Close and a read of zero bytes set it.
 */
#include "app/FileSource.h"

#include <iostream>
#include <string>

FileSource::FileSource() : m_buffer(new unsigned char[kPutbackSize + kBufferSize]) {
    // The window starts empty, just past the putback area, so the first Get reads a block.
    m_next = m_buffer.get() + kPutbackSize;
    m_end = m_next;
}

FileSource::~FileSource() = default;

bool FileSource::open(const U_SharedString& name) {
    m_next = m_buffer.get() + kPutbackSize;
    m_end = m_next;
    m_atEnd = true;
    if (!m_file.open(name.c_str(), platform::StdioFile::Mode::ReadText)) {
        return false;
    }
    m_atEnd = false;
    return true;
}

void FileSource::Close() {
    m_atEnd = true;
    m_next = m_buffer.get() + kPutbackSize;
    m_end = m_next;
    m_file.close();
}

int FileSource::Get() {
    if (m_atEnd) {
        return -1;
    }
    if (!m_file.isOpen()) {
        std::cerr << "FileSource::Get called when pfile is null!\n";
        return -1;
    }
    if (m_next != m_end) {
        return *m_next++;
    }
    // The window is empty: read the next block behind the putback area.
    unsigned char* block = m_buffer.get() + kPutbackSize;
    std::size_t count = m_file.read(block, kBufferSize);
    // A refill puts m_next at the block's start, so right after it only the 8 putback bytes can
    // take given-back characters.
    m_next = block;
    m_end = block + count;
    if (count == 0) {
        m_atEnd = true;
        if (m_file.hasError()) {
            const int character = -1;
            std::cerr << "FileSource::Get got error " << m_file.errorNumber() << ", char "
                      << static_cast<char>(character) << " (" << character << ").\n";
        }
        return -1;
    }
    return *m_next++;
}

void FileSource::Unget(int c) {
    m_atEnd = false;
    if (!m_file.isOpen() || c < 0) {
        return;
    }
    // The window always lies in m_buffer, and bytes before it are free to
    // take a character given back.
    unsigned char* position = m_buffer.get() + (m_next - m_buffer.get());
    if (position != m_buffer.get()) {
        *--position = static_cast<unsigned char>(c);
        m_next = position;
    }
}
