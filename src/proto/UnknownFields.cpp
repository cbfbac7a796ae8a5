#include "proto/UnknownFields.h"

#include <string>

#include "proto/Reader.h"
#include "proto/TextWriter.h"
#include "proto/Writer.h"

namespace proto {

void UnknownFields::read(std::uint32_t tag, Reader& in) {
    Field field;
    field.tag = tag;
    switch (tagWireType(tag)) {
        case WireType::Varint:
            field.number = in.readVarint();
            break;
        case WireType::Fixed64:
            field.number = in.readFixed64();
            break;
        case WireType::Fixed32:
            field.number = in.readFixed32();
            break;
        case WireType::LengthDelimited: {
            const ByteView bytes = in.readLengthDelimited();
            field.bytes.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            break;
        }
        default:
            throw UnknownWireTypeError(tagNumber(tag), static_cast<unsigned>(tagWireType(tag)));
    }
    fields_.push_back(std::move(field));
}

void UnknownFields::write(Writer& out) const {
    for (const Field& f : fields_) {
        out.varint(f.tag);
        switch (tagWireType(f.tag)) {
            case WireType::Varint:
                out.varint(f.number);
                break;
            case WireType::Fixed64:
                out.fixed64(f.number);
                break;
            case WireType::Fixed32:
                out.fixed32(static_cast<std::uint32_t>(f.number));
                break;
            default:
                out.lengthDelimited(f.bytes);
                break;
        }
    }
}

std::size_t UnknownFields::byteSize() const {
    std::size_t n = 0;
    for (const Field& f : fields_) {
        n += varintSize(f.tag);
        switch (tagWireType(f.tag)) {
            case WireType::Varint:
                n += varintSize(f.number);
                break;
            case WireType::Fixed64:
                n += 8;
                break;
            case WireType::Fixed32:
                n += 4;
                break;
            default:
                n += varintSize(f.bytes.size()) + f.bytes.size();
                break;
        }
    }
    return n;
}

std::uint8_t* UnknownFields::writeTo(std::uint8_t* p) const {
    for (const Field& f : fields_) {
        p = putVarint(p, f.tag);
        switch (tagWireType(f.tag)) {
            case WireType::Varint:
                p = putVarint(p, f.number);
                break;
            case WireType::Fixed64:
                p = putFixed64(p, f.number);
                break;
            case WireType::Fixed32:
                p = putFixed32(p, static_cast<std::uint32_t>(f.number));
                break;
            default:
                p = putBytes(putVarint(p, f.bytes.size()), f.bytes.data(), f.bytes.size());
                break;
        }
    }
    return p;
}

void UnknownFields::print(TextWriter& out) const {
    for (const Field& f : fields_) {
        const std::string name = std::to_string(tagNumber(f.tag));
        switch (tagWireType(f.tag)) {
            case WireType::Varint:
                out.uint64(name, f.number);
                break;
            case WireType::Fixed64:
                out.hex(name, f.number, 16);
                break;
            case WireType::Fixed32:
                out.hex(name, f.number, 8);
                break;
            default:
                out.text(name, f.bytes);
                break;
        }
    }
}

std::vector<UnknownFields::Field> UnknownFields::values(std::uint32_t tag) const {
    std::vector<Field> out;
    for (const Field& f : fields_)
        if (f.tag == tag) out.push_back(f);
    return out;
}

}  // namespace proto
