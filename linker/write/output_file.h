// The output file in its three forms: the absolute record file, Intel hex and the ASCII form.
// Every record meant for the output goes through `write_record`, which writes it as the form
// wants it and leaves out what the form does not take. The head names the output file; the
// end closes the image. Hex lines come from the same unit the hex converter uses, so a hex
// file written here and one converted from the record form are the same file.
//
// The file is written through an `OutputTarget`: it takes the output's name only when the link
// ends with warnings at most; a link with errors, or one that stopped, leaves an older file of
// that name as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "write/ascii_form.h"
#include "intel_hex.h"
#include "link_params.h"
#include "messages.h"
#include "write/output_target.h"

class OutputFile {
public:
    explicit OutputFile(OutputForm form) : form_(form) {}

    // Opens the output file and writes its head: a module header naming the file and the
    // version record. A file that cannot be opened stops the run.
    void open(linker::Reporter& report, const std::string& name);

    // Writes one record whose body (the bytes between the length and the checksum) is `body`.
    void write_record(uint8_t type, std::span<const uint8_t> body);

    // The end of the output: a module end record, or the text forms' end line.
    void write_end();

    // Closes the file and puts it in place; a failure is error 3 and the run goes on, with an
    // older file of the output's name left as it was.
    void close(linker::Reporter& report);

    // After errors or a stop: drops what was written and leaves an older file of the output's
    // name as it was, so that nothing new can be taken for this link's image.
    void withdraw();

    // The temporary that holds the image written so far, flushed; empty when nothing is staged.
    std::filesystem::path flush_staged() { return file_.flush_staged(); }

private:
    void write_text(const std::string& text);
    void write_hex_content(std::span<const uint8_t> body);

    OutputForm form_;
    HexAddressState hex_;
    AsciiState ascii_;
    std::unique_ptr<char[]> buffer_;  // the stream's buffer; goes after the stream
    OutputTarget file_;
    std::string name_;
    std::vector<uint8_t> record_;  // the record being written, in the record form
    std::string hex_lines_;        // the lines of the content being written, in hex
};
