/*
 * Copies one glTF accessor out of its buffer into a flat list of floats. It follows the indices
 * from accessor to buffer view to buffer, checking each before use, then proves that the last byte
 * wanted lies inside the view and the view inside the buffer. Only after that does it read,
 * converting each component by its stored type.
 */
#include "engine/render/gltf_accessor.h"

#include <tiny_gltf.h>

#include <cstdint>
#include <cstring>

namespace engine::render::detail {

Result<std::vector<float>> ReadAccessor(const tinygltf::Model& model, int index, int width,
                                        const std::string& what) {
    if (index < 0 || index >= static_cast<int>(model.accessors.size())) {
        return Error{what + ": no accessor " + std::to_string(index)};
    }
    const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(index)];
    // The width must match exactly: 3 for a VEC3, 16 for a MAT4. Callers step through the result
    // by that width.
    if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != width) {
        return Error{what + ": has " +
                     std::to_string(tinygltf::GetNumComponentsInType(
                         static_cast<std::uint32_t>(accessor.type))) +
                     " components, not " + std::to_string(width)};
    }
    // The index is negative when the file names no view; that is an error here, not a run of
    // zeros.
    if (accessor.bufferView < 0 ||
        accessor.bufferView >= static_cast<int>(model.bufferViews.size())) {
        return Error{what + ": no buffer view"};
    }
    const tinygltf::BufferView& view =
        model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) {
        return Error{what + ": no buffer"};
    }
    const std::vector<unsigned char>& data =
        model.buffers[static_cast<std::size_t>(view.buffer)].data;
    const int componentSize =
        tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType));
    // The stride is the view's own when elements are interleaved, else the packed element size. An
    // invalid one comes back as -1 and is refused below.
    const int stride = accessor.ByteStride(view);
    if (componentSize <= 0 || stride <= 0) return Error{what + ": unknown component type"};
    const std::size_t elementSize = static_cast<std::size_t>(componentSize * width);
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a whole stride. Ten elements of 12 bytes at
    // stride 16 need 9 * 16 + 12 = 156, plus the accessor's offset, which counts from the view's
    // start.
    const std::size_t needed = accessor.count == 0
                                   ? 0
                                   : accessor.byteOffset +
                                         (accessor.count - 1) * static_cast<std::size_t>(stride) +
                                         elementSize;
    // A count larger than the bytes of its view cannot be honest, and would overflow the sum.
    if (accessor.count > view.byteLength || needed > view.byteLength ||
        view.byteOffset + view.byteLength > data.size()) {
        return Error{what + ": reads past the end of its data (the file is damaged or cut short)"};
    }
    std::vector<float> values;
    values.reserve(accessor.count * static_cast<std::size_t>(width));
    for (std::size_t i = 0; i < accessor.count; ++i) {
        const unsigned char* element = data.data() + start + i * static_cast<std::size_t>(stride);
        for (int c = 0; c < width; ++c) {
            const unsigned char* at = element + c * componentSize;
            float value = 0.0f;
            switch (accessor.componentType) {
                // Copied bytewise because the buffer does not promise an address aligned for a
                // float.
                case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&value, at, sizeof value); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                    // A normalised 51 becomes 0.2 and 255 becomes 1, as colours and weights need;
                    // a plain 51 stays 51, as joint numbers need.
                    value = static_cast<float>(*at) / (accessor.normalized ? 255.0f : 1.0f);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t raw = 0;
                    std::memcpy(&raw, at, sizeof raw);
                    value = static_cast<float>(raw) / (accessor.normalized ? 65535.0f : 1.0f);
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
                    std::uint32_t raw = 0;
                    std::memcpy(&raw, at, sizeof raw);
                    // The normalized flag plays no part for this type.
                    value = static_cast<float>(raw);
                    break;
                }
                // Signed integers and doubles have a known size and pass the earlier check, so
                // they are turned away here.
                default: return Error{what + ": a component type we do not read"};
            }
            values.push_back(value);
        }
    }
    return values;
}

}  // namespace engine::render::detail
