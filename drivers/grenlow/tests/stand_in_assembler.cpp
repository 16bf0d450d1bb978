// A stand-in for the assembler library, loaded by the pipeline tests under the assembler's
// name. It copies the text it reads into the object file after a header that names the
// record's per-source words, writes the listing when asked, and answers as its source asks:
// each line "ERROR" reports an error and each line "WARNING" a warning, at the place the
// "#line" lines give, as the assembler does.
#include <fstream>
#include <sstream>
#include <string>

#include "tool_entries.h"

namespace {

std::string text_or_none(const char* text)
{
    return text ? text : "(none)";
}

void report(const AsmFileSetStruct& record, MsgType kind, std::string file, long line,
            const char* text)
{
    std::string tool = "A";
    std::string message = text;
    record.msgOut(kind, tool.data(), 1, file.data(), line, message.data());
}

}  // namespace

int AsmCompileExported(AsmFileSetStruct record, unsigned* errors, unsigned* warnings)
{
    std::ifstream in(record.sourceFile ? record.sourceFile : "", std::ios::binary);
    if (!in)
        return EXIT_FATAL;
    std::ostringstream whole;
    whole << in.rdbuf();
    std::string text = whole.str();

    *errors = *warnings = 0;
    std::istringstream lines(text);
    std::string file = record.sourceFile;
    long number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.starts_with("#line ")) {
            std::size_t quote = line.find('"');
            number = std::stol(line.substr(6)) - 1;
            file = line.substr(quote + 1, line.rfind('"') - quote - 1);
        } else if (line == "ERROR") {
            ++*errors;
            report(record, MSG_ERROR, file, number, "stand-in error");
        } else if (line == "WARNING") {
            ++*warnings;
            report(record, MSG_WARNING, file, number, "stand-in warning");
        }
    }

    std::ostringstream header;
    header << "source=" << record.sourceFile << "\nshown=" << text_or_none(record.shownSourceFile)
           << "\nobject=" << text_or_none(record.objectFile)
           << "\nlisting=" << text_or_none(record.listFile)
           << "\npreprocessed=" << text_or_none(record.preprocFile) << "\n---\n";
    // Written even when errors follow, as an assembler may leave a partial object behind.
    if ((record.objectFlags & 8) && record.objectFile)
        std::ofstream(record.objectFile, std::ios::binary) << header.str() << text;
    if ((record.listingFlags & 4) && record.listFile)
        std::ofstream(record.listFile, std::ios::binary) << "listing of " << record.sourceFile;
    return *errors ? EXIT_ERRORS : *warnings ? EXIT_WARNINGS : EXIT_CLEAN;
}
