// Module header, module end, scope, file-start bodies.
#include "object_format/module_records.h"

namespace {

// The head that module headers and scope records share: the fixed part's length first, the
// counted name right after the fixed part, whatever it holds.
std::string_view name_after_fixed_part(ByteCursor& body, std::size_t fixed)
{
    body.seek(fixed + 1);
    return body.name_view();
}

}  // namespace

ModuleHeaderBody ModuleHeaderBody::decode(ByteCursor& body)
{
    ModuleHeaderBody header;
    uint8_t fixed = body.u8();
    header.kind = body.u8();
    header.name = name_after_fixed_part(body, fixed);
    return header;
}

void ModuleHeaderBody::encode(ByteAppender out) const
{
    out.u8(1).u8(kind).name(name);
}

ScopeBody ScopeBody::decode(ByteCursor& body)
{
    ScopeBody scope;
    uint8_t fixed = body.u8();
    scope.block_type = body.u8();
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
    return {body.name_view()};
}

void ModuleEndBody::encode(ByteAppender out) const
{
    out.name(name);
}
