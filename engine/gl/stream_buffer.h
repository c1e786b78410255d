#pragma once

#include <initializer_list>
#include <vector>

namespace engine::gl {

// Geometry made anew every frame (particles, the user interface): float vertices of a fixed
// layout, refilled and drawn as triangles.
class StreamBuffer {
public:
    struct Attribute {
        unsigned location;
        int size;  // floats
    };
    explicit StreamBuffer(std::initializer_list<Attribute> layout);
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    int floatsPerVertex() const { return stride_; }
    // Uploads the vertices (a whole number of vertices) and leaves the buffer bound for Draw.
    void Upload(const std::vector<float>& vertices);
    // Draws vertices [first, first + count) of the last upload as triangles.
    void Draw(int first, int count) const;

private:
    unsigned vertexArray_ = 0;
    unsigned buffer_ = 0;
    int stride_ = 0;
};

}  // namespace engine::gl
