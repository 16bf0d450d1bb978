// The one bounded view through which the linker reads the inside of a record: items, names and
// headers are read with a ByteCursor over the record's body, which ends before the checksum
// byte. An object file is outside input, so an item that runs past the body is reported as
// error 5 naming the module, and the rest of the record is skipped; nothing is ever read past
// the record, and every walk over items moves forward.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "messages.h"
#include "read/modules.h"
#include "object_record.h"

class RecordView {
public:
    RecordView(linker::Reporter& report, const LinkModule& module, const ObjectRecord& record)
        : report_(report), module_(module), type_(record.type), body_(record.body())
    {
    }

    std::span<const uint8_t> body() const { return body_; }
    uint8_t type() const { return type_; }

    // A cursor over the body, standing at `offset`.
    ByteCursor cursor(std::size_t offset = 0) const
    {
        ByteCursor c(body_);
        c.seek(offset);
        return c;
    }

    // True when everything `cursor` read lay inside the record; otherwise reports the overrun.
    bool inside(const ByteCursor& cursor)
    {
        if (!cursor.failed())
            return true;
        report_overrun();
        return false;
    }

    // Reads items back to back from `first` to the end of the body: `read_item(cursor)` reads
    // one item from the cursor standing at its start and keeps it only when the cursor did
    // not fail. An item that runs past the body ends the walk with error 5.
    template <typename ReadItem>
    void for_each_item(std::size_t first, ReadItem read_item)
    {
        ByteCursor c = cursor(first);
        while (!c.failed() && c.position() < body_.size()) {
            std::size_t start = c.position();
            read_item(c);
            if (!inside(c))
                return;
            if (c.position() <= start)  // an item that takes no bytes would never end the walk
                return;
        }
        inside(c);
    }

    // The `length` bytes of an item that starts at `start`, for items that carry their own
    // length; nothing, after reporting the overrun, when they do not fit in the body.
    std::optional<std::span<const uint8_t>> sized_item(std::size_t start, std::size_t length)
    {
        if (start > body_.size() || length > body_.size() - start) {
            report_overrun();
            return std::nullopt;
        }
        return body_.subspan(start, length);
    }

    // Error 5 for an item running past this record, naming the module.
    void report_overrun();

private:
    linker::Reporter& report_;
    const LinkModule& module_;
    uint8_t type_;
    std::span<const uint8_t> body_;
};
