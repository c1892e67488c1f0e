#include "driver/TrellanOutputBuffer.h"

#include <algorithm>

TrellanOutputBuffer::ChunkBuffer::ChunkBuffer(std::streambuf* target, std::size_t capacity)
    : m_target(target), m_block(std::max<std::size_t>(capacity, 1)) {
    setp(m_block.data(), m_block.data() + m_block.size());
}

bool TrellanOutputBuffer::ChunkBuffer::passOn() {
    const std::streamsize size = pptr() - pbase();
    if (size > 0 && !m_failed) {
        // An exception from the target counts as a failed write, as a stream
        // counts it.
        try {
            m_failed = m_target == nullptr || m_target->sputn(pbase(), size) != size;
        } catch (...) {
            m_failed = true;
        }
    }
    // After a failure the bytes are dropped, so the block never fills up.
    setp(m_block.data(), m_block.data() + m_block.size());
    return !m_failed;
}

TrellanOutputBuffer::ChunkBuffer::int_type TrellanOutputBuffer::ChunkBuffer::overflow(int_type c) {
    if (!passOn()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int TrellanOutputBuffer::ChunkBuffer::sync() {
    return passOn() ? 0 : -1;
}

TrellanOutputBuffer::TrellanOutputBuffer(std::ostream& out, std::size_t capacity)
    : m_out(out), m_own(out.rdbuf()), m_buffer(m_own, capacity) {
    // rdbuf() clears the state: keep the one the stream had.
    const std::ios_base::iostate state = m_out.rdstate();
    m_out.rdbuf(&m_buffer);
    m_out.setstate(state);
}

TrellanOutputBuffer::~TrellanOutputBuffer() {
    // Reached without finish() only while an exception leaves the writer: the
    // lines written so far still reach the stream. The state is set before a
    // stream that asks for exceptions throws, so nothing is lost by catching.
    try {
        finish();
    } catch (...) {
    }
}

void TrellanOutputBuffer::finish() {
    if (m_finished) {
        return;
    }
    m_finished = true;
    const bool passedOn = m_buffer.passOn();
    const std::ios_base::iostate state = m_out.rdstate();
    m_out.rdbuf(m_own);
    m_out.setstate(passedOn ? state : state | std::ios_base::badbit);
    m_out.flush();
}
