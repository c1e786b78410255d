/*
 * Keeps one vertex array and one buffer of interleaved floats, whose layout is fixed at
 * construction and whose contents are replaced by each Upload before Draw.
 */
#include "engine/gl/stream_buffer.h"

#include <epoxy/gl.h>

namespace engine::gl {

StreamBuffer::StreamBuffer(std::initializer_list<Attribute> layout) {
    // The full stride must be known before the first pointer is set. Sizes 3, 2 and 4 give 9
    // floats, or 36 bytes, with offsets of 0, 12 and 20 bytes.
    for (const Attribute& attribute : layout) stride_ += attribute.size;
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    int offset = 0;
    for (const Attribute& attribute : layout) {
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.size, GL_FLOAT, GL_FALSE,
                              stride_ * static_cast<int>(sizeof(float)),
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += attribute.size;
    }
    // Unbound so that later attribute calls elsewhere do not change this layout.
    glBindVertexArray(0);
}

StreamBuffer::~StreamBuffer() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void StreamBuffer::Upload(const std::vector<float>& vertices) {
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Orphaning the old storage lets the driver keep drawing from it while we refill.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                    vertices.data());
}

void StreamBuffer::Draw(int first, int count) const {
    // The vertex array remembers the buffer its attributes read from, so binding it is enough to
    // draw.
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, first, count);
}

}  // namespace engine::gl
