// Shared test modules.
#include "test_modules.h"

#include "library_format.h"

ModuleBuilder caller(const std::string& name, const std::string& callee, uint8_t kind)
{
    ModuleBuilder m(name, kind);
    m.segment({.id = 1, .name = "?CODE", .size = 4}).external(1, SYMSPACE_CODE, callee);
    return m;
}

ModuleBuilder definer(const std::string& name, const std::string& symbol, uint8_t kind)
{
    ModuleBuilder m(name, kind);
    m.segment({.id = 1, .name = "?CODE", .size = 2}).public_symbol(1, SYMSPACE_CODE, 0, symbol);
    return m;
}

std::vector<uint8_t> with_checksum(std::vector<uint8_t> record)
{
    // The sum is taken over the whole record, its last byte included, so the old checksum has to
    // be cleared first. The record must not be empty.
    record.back() = 0;
    record.back() = record_checksum(record);
    return record;
}

std::vector<std::size_t> record_offsets(const std::vector<uint8_t>& bytes)
{
    std::vector<std::size_t> offsets;
    std::size_t at = 0;
    // A record starts with a type byte and a low-byte-first length that counts what follows these
    // three bytes. With 05 00 as the length, a record at 0 puts the next one at 8. A tail shorter
    // than three bytes gives no offset.
    while (at + 3 <= bytes.size()) {
        offsets.push_back(at);
        at += 3 + (bytes[at + 1] | bytes[at + 2] << 8);
    }
    return offsets;
}

std::vector<uint8_t> insert_record(std::vector<uint8_t> module, std::size_t index,
                                   const std::vector<uint8_t>& record)
{
    std::vector<std::size_t> offsets = record_offsets(module);
    // An index at or past the number of records puts the new one at the end.
    std::size_t at = index < offsets.size() ? offsets[index] : module.size();
    module.insert(module.begin() + static_cast<long>(at), record.begin(), record.end());
    return module;
}

std::vector<uint8_t> library_bytes(const std::vector<LibraryMember>& members)
{
    std::vector<uint8_t> body = version_record();
    std::vector<LibraryDictionaryEntry> entries;
    for (const LibraryMember& member : members) {
        LibraryDictionaryEntry entry;
        // Positions count from the start of the file, so the header's size is added, and this must
        // be taken before the member's own bytes join the body.
        entry.position = static_cast<uint32_t>(kLibHeaderSize + body.size());
        entry.module_name = member.name;
        entry.publics = member.publics;
        entries.push_back(std::move(entry));
        std::vector<uint8_t> module = member.module.bytes();
        body.insert(body.end(), module.begin(), module.end());
    }
    // Built only now because its second field, the dictionary's offset, is known once all members
    // are laid out.
    LibraryHeader header{static_cast<uint16_t>(members.size()),
                         static_cast<uint32_t>(kLibHeaderSize + body.size())};
    std::vector<uint8_t> bytes = library_header_record(header);
    bytes.insert(bytes.end(), body.begin(), body.end());
    std::vector<uint8_t> dictionary = dictionary_record(entries);
    bytes.insert(bytes.end(), dictionary.begin(), dictionary.end());
    return bytes;
}
