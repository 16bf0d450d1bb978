// The lines that carry C source information to the assembler ("@" lines), the frames of inline
// assembly and the C source comments. When the output goes through the assembler as a plain
// source, no "@" line is written: the assembler would not know them.
#include <cctype>

#include "output/asm_print.h"
#include "output/asm_writer.h"

void asm_file_start(CompileRun& run, const char* name)
{
    if (!via_assembler(run) && name)
        asm_printf(run, "@FILE_START %s\n", name);
}

void asm_file_finish(CompileRun& run, const char* name)
{
    if (!via_assembler(run) && name)
        asm_printf(run, "@FILE_FINISH %s\n", name);
}

void asm_debug_block(CompileRun& run, unsigned number)
{
    if (!via_assembler(run))
        asm_printf(run, "@DEBUG_BLOCK %u\n", number);
}

void asm_block_start(CompileRun& run, const char* name)
{
    if (!via_assembler(run))
        asm_printf(run, "@BLOCK_START %s\n", name ? name : "EMPTY");
}

void asm_block_finish(CompileRun& run, const char* name)
{
    if (!via_assembler(run))
        asm_printf(run, "@BLOCK_FINISH %s\n", name ? name : "EMPTY");
}

void asm_line_marker(CompileRun& run, long line)
{
    if (!via_assembler(run))
        asm_printf(run, "@%ld\n", line);
}

namespace {

bool source_comments(const CompileRun& run)
{
    return (run.params.generalFlags & general_flags::kSourceComments) != 0;
}

void inline_frame(CompileRun& run, const char* marker, const char* comment)
{
    if (via_assembler(run)) {
        asm_put(run, comment);
        return;
    }
    asm_put(run, marker);
    if (source_comments(run))
        asm_put(run, comment);
}

}  // namespace

void asm_inline_start(CompileRun& run)
{
    inline_frame(run, "@INLINE_START\n", ";Begining of inline asm block\n");
}

void asm_inline_end(CompileRun& run)
{
    inline_frame(run, "@INLINE_END\n", ";End of inline asm block\n");
}

void asm_inline_line(CompileRun& run, std::string_view line)
{
    std::size_t first = 0;
    while (first < line.size() && std::isspace(static_cast<unsigned char>(line[first])))
        ++first;
    std::string_view rest = line.substr(first);
    if (rest.empty())
        return;
    if (rest.front() == '@') {
        if (via_assembler(run))
            return;   // a line for the assembler's C mode, which a plain source does not have
    } else {
        asm_put(run, "\t");
    }
    asm_put(run, std::string(rest) + "\n");
}

void asm_source_lines(CompileRun& run, std::string_view text, long line)
{
    constexpr std::size_t kMaxCommentLine = 255;
    asm_line_marker(run, line);
    if (!via_assembler(run) && !source_comments(run))
        return;
    asm_printf(run, "\t;** Line %u:\n", static_cast<unsigned>(line));
    asm_put(run, "\t;\n");
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view one = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (one.empty())
            continue;
        asm_put(run, "\t;  " + std::string(one.substr(0, kMaxCommentLine)) + "\n\t;\n");
    }
}
