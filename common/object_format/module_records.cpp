// Module header, version, module end, scope, file-start and source-name bodies.
#include "object_format/module_records.h"

#include <algorithm>

namespace {

// The head that module headers and scope records share: the fixed part's length first, the
// counted name right after the fixed part, whatever it holds.
std::string_view name_after_fixed_part(ByteCursor& body, std::size_t fixed)
{
    // The length byte does not count itself, hence the extra 1: a fixed part of 1 byte puts the
    // name's length byte at body byte 2.
    body.seek(fixed + 1);
    return body.name_view();
}

}  // namespace

ModuleHeaderBody ModuleHeaderBody::decode(ByteCursor& body)
{
    ModuleHeaderBody header;
    uint8_t fixed = body.u8();
    header.kind = body.u8();
    // The seek starts from the stored fixed length and not from the bytes read so far, so a header
    // with a longer fixed part still yields its name.
    header.name = name_after_fixed_part(body, fixed);
    return header;
}

void ModuleHeaderBody::encode(ByteAppender out) const
{
    out.u8(1).u8(kind).name(name);
}

VersionBody VersionBody::decode(ByteCursor& body)
{
    VersionBody version;
    version.format_major = body.u8();
    version.format_minor = body.u8();
    version.level = body.u8();
    version.revision = body.u8();
    version.text = body.name_view();
    return version;
}

void VersionBody::encode(ByteAppender out) const
{
    out.u8(format_major).u8(format_minor).u8(level).u8(revision).name(text);
}

bool VersionBody::same_release(const VersionBody& other) const
{
    return format_major == other.format_major && format_minor == other.format_minor &&
           level == other.level && revision == other.revision;
}

bool VersionBody::has_version_text(std::span<const uint8_t> body)
{
    // Without this test the comparison below could read past the end of a short body.
    if (body.size() < kTextAt + kVersionText.size())
        return false;
    // Only the expected characters are compared, so a body whose text continues after them matches
    // as well.
    return std::equal(kVersionText.begin(), kVersionText.end(), body.begin() + kTextAt);
}

ScopeBody ScopeBody::decode(ByteCursor& body)
{
    ScopeBody scope;
    uint8_t fixed = body.u8();
    scope.block_type = body.u8();
    // With a fixed part of 1 byte the next byte is already the name's length, so the origin is
    // left at 0 and not read.
    scope.origin = fixed >= 2 ? body.u8() : 0;
    scope.name = name_after_fixed_part(body, fixed);
    return scope;
}

void ScopeBody::encode(ByteAppender out) const
{
    out.u8(2).u8(block_type).u8(origin).name(name);
}

FileStartBody FileStartBody::decode(ByteCursor& body)
{
    uint8_t fixed = body.u8();
    return {name_after_fixed_part(body, fixed)};
}

void FileStartBody::encode(ByteAppender out) const
{
    out.u8(0).name(name);
}

ModuleEndBody ModuleEndBody::decode(ByteCursor& body)
{
    // There is no fixed part to step over here, so the name is read from where the cursor stands.
    return {body.name_view()};
}

void ModuleEndBody::encode(ByteAppender out) const
{
    out.name(name);
}

SourceNamesBody SourceNamesBody::decode(ByteCursor& body)
{
    SourceNamesBody names;
    uint8_t fixed = body.u8();
    // Moves behind whatever fixed part the record declares; with the usual length of 0 the first
    // name starts at body byte 1.
    body.seek(std::size_t{fixed} + 1);
    while (!body.at_end()) {
        std::string_view name = body.name_view();
        // Leaving before the push keeps the partial name out of the list, while the names read
        // earlier are still returned. The cursor stays failed, which is how the caller tells a
        // damaged list from a complete one. An empty name is no error here and is kept.
        if (body.failed())
            break;
        names.names.push_back(name);
    }
    return names;
}
