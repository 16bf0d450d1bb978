// The preprocessor's run: check the files, let mcpp do the work (one run, whose text keeps
// apart the tokens that macro replacement puts side by side), rewrite mcpp's line markers,
// pass its diagnostics on and write the .i file.
#include "preprocess_run.h"

#include <sys/resource.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>

#include "diagnostics.h"
#include "files_read_list.h"
#include "include_list.h"
#include "kernel/tool_entry.h"
#include "line_directive_guard.h"
#include "line_rewriter.h"
#include "mcpp_arguments.h"
#include "mcpp_breakdown.h"
#include "mcpp_call.h"
#include "names_given.h"
#include "own_folder.h"
#include "passed_directives.h"
#include "regular_input.h"
#include "source_scan.h"
#include "staged_output.h"

namespace {

constexpr uint32_t kAssemblyTextFlag = 1u << 3;
constexpr std::size_t kByteOrderMarkSize = 3;

// mcpp does not number its diagnostics.
constexpr int kMessageNumber = 0;

// A message under the tag "P"; an empty file name reaches the host as null. A fatal or
// internal message counts as an error and makes the result 3.
void report(PreprocessRun& run, MsgType kind, const std::string& file, long line,
            std::string_view text)
{
    run.report.report({kind, kMessageNumber, file.empty() ? nullptr : &file, line, text});
}

// Something failed inside the preprocessor itself.
void report_internal_error(PreprocessRun& run)
{
    report(run, MSG_INTERNAL, "", 0, "Internal error in the preprocessor");
}

// A source too large for the memory there is (its text is held whole) names the source.
void report_out_of_memory(PreprocessRun& run)
{
    report(run, MSG_FATAL, run.source_file, 0, "Not enough memory");
}

// mcpp did not complete: the limit it met (mcpp_breakdown.h), at the place mcpp was reading,
// or an internal error. mcpp's name for the source given to it (`mcpp_source`, a copy's
// perhaps) is the host's; a limit met before any file was read names the source.
void report_breakdown(PreprocessRun& run, const McppOutput& mcpp, const std::string& mcpp_source)
{
    rlimit stack{};
    if (::getrlimit(RLIMIT_STACK, &stack) != 0)
        stack.rlim_cur = RLIM_INFINITY;
    BreakdownMessage message =
        breakdown_message(mcpp.failure, mcpp.end_signal, stack.rlim_cur, mcpp.cpu_seconds);
    if (message.kind == MSG_INTERNAL) {
        report(run, MSG_INTERNAL, "", 0, message.text);
        return;
    }
    if (message.names_output) {
        report(run, message.kind, run.output_file, 0, message.text);
        return;
    }
    const bool read_a_file = !mcpp.failure_file.empty() && mcpp.failure_line > 0;
    const bool in_source = !read_a_file || mcpp.failure_file == mcpp_source;
    report(run, message.kind, in_source ? run.source_file : mcpp.failure_file,
           read_a_file ? mcpp.failure_line : 0, message.text);
}

// A null character at `line` of `file`: mcpp would drop the text after it (see source_scan.h),
// so the file is refused.
void report_null_character(PreprocessRun& run, const std::string& file, long line)
{
    report(run, MSG_ERROR, file, line, "Illegal null character");
}

// The files mcpp included are looked at after its run, as only mcpp finds them.
void report_null_characters(PreprocessRun& run, const std::vector<std::string>& files)
{
    for (const std::string& file : files) {
        if (long line = scan_source(file).null_line; line > 0)
            report_null_character(run, file, line);
    }
}

std::string copy_of(const char* text)
{
    return text ? std::string(text) : std::string();
}

// The .i file takes its name only when it is whole; an interrupt leaves no part of it. The
// system's reason when it cannot be written whole, else nothing.
std::optional<std::string> write_file(const std::string& path, const std::string& text)
{
    StagedOutput out(path);
    if (out.open() && out.write(text) && out.commit() == StagedOutput::Commit::Done)
        return std::nullopt;
    return out.failure();
}

// Reads the source only when it is a regular file: mcpp would wait for ever on a FIFO, and
// read a device without end. False after the fatal message that says why not.
bool source_readable(PreprocessRun& run)
{
    std::optional<std::string> refusal =
        run.source_file.empty() ? std::optional<std::string>("no name given")
                                : input_refusal(run.source_file);
    if (!refusal) {
        if (std::FILE* source = open_file_input(run.source_file)) {
            std::fclose(source);
            return true;
        }
        refusal = std::strerror(errno);  // a regular file that may not be read
    }
    report(run, MSG_FATAL, run.source_file, 0, "Can't open source file: " + *refusal);
    return false;
}

McppRequest make_request(PreprocessRun& run)
{
    DefinitionList definitions = split_definitions(run.defines);
    for (const std::string& entry : definitions.rejected)
        report(run, MSG_ERROR, run.source_file, 0,
                          "Illegal macro name in definition \"" + entry + "\"");
    McppRequest request;
    request.source_file = run.source_file;
    request.assembly = run.assembly;
    request.strict_ansi = run.strict_ansi;
    request.macros = std::move(definitions.macros);
    request.include_dirs = split_include_list(run.include_path);
    for (const std::string& refusal : take_unsearchable_folders(request.include_dirs))
        report(run, MSG_ERROR, run.source_file, 0, refusal);
    return request;
}

std::optional<std::string> read_whole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return text;
}

// A name that a "#line" directive can carry as it is.
bool is_plain_name(const std::string& name)
{
    return name.find_first_of("\"\\\n") == std::string::npos;
}

// mcpp reads a copy of the source in a folder of the run's own where the source as it stands
// would mislead it: a C source with "#line" directives is guarded (see line_directive_guard.h),
// and a UTF-8 byte-order mark at the start, which mcpp would take for text in front of the
// first line, is left out, as C compilers skip it. The copy's folder holds nothing else, so the
// source's own folder leads the include path, where mcpp would otherwise look first for a
// quoted include of the source. Without such a need, or when no copy can be made, mcpp reads
// the source itself.
// True when mcpp is to read the copy made in `folder`.
bool use_source_copy(const PreprocessRun& run, const SourceScan& scan, McppRequest& request,
                     std::optional<OwnFolder>& folder)
{
    const bool guarded = !run.assembly && scan.line_directives;
    if (!(guarded || scan.byte_order_mark) || !is_plain_name(run.source_file))
        return false;
    std::optional<std::string> whole = read_whole(run.source_file);
    if (!whole)
        return false;
    std::string_view text = *whole;
    if (scan.byte_order_mark)
        text.remove_prefix(kByteOrderMarkSize);
    folder.emplace(own_temporary_folder("brantle-"));
    if (!folder->made())
        return false;
    const std::filesystem::path source(run.source_file);
    const std::filesystem::path copy = folder->path() / source.filename();
    std::string copy_text = guarded ? guard_line_directives(text, run.source_file)
                                    : source_name_line(run.source_file) + std::string(text);
    whole.reset();
    if (write_file(copy.string(), copy_text))
        return false;  // mcpp reads the source itself, as it would without the copy
    std::error_code error;
    std::filesystem::path source_dir = std::filesystem::absolute(source, error).parent_path();
    request.include_dirs.insert(request.include_dirs.begin(), source_dir.string());
    request.source_file = copy.string();
    return true;
}

// The list of the files read, beside the output (files_read_list.h). A file entered that is
// no file (a name that a "#line" directive of a header gave) is left out.
void write_files_read(PreprocessRun& run, const std::vector<std::string>& entered)
{
    std::string text;
    for (const std::string& file : entered) {
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error))
            text += file + "\n";
    }
    const std::string list = files_read_list_name(run.output_file);
    if (std::optional<std::string> failure = write_file(list, text))
        report(run, MSG_FATAL, list, 0, "Can't write output file: " + *failure);
}

}  // namespace

PreprocessRun::PreprocessRun(const CppFileSetStruct& record)
    : source_file(copy_of(record.sourceFile)),
      output_file(copy_of(record.outputFile)),
      defines(copy_of(record.defines)),
      include_path(copy_of(record.includePath)),
      assembly(record.sourceKind == 1 || (record.cppFlags & kAssemblyTextFlag) != 0),
      strict_ansi((record.cppFlags & CPP_STRICT_ANSI) != 0),
      list_files_read((record.cppFlags & CPP_LIST_FILES_READ) != 0),
      report({record.msgOut, nullptr}, "P")
{
}

void preprocess(PreprocessRun& run)
{
    if (!source_readable(run))
        return;
    if (run.output_file.empty()) {
        report(run, MSG_FATAL, run.source_file, 0, "No output file given");
        return;
    }
    if (std::optional<std::string> refusal = source_name_refusal(run.source_file)) {
        report(run, MSG_ERROR, run.source_file, 0, *refusal);
        return;
    }
    SourceScan scan = scan_source(run.source_file);
    if (scan.null_line > 0) {
        report_null_character(run, run.source_file, scan.null_line);
        return;
    }

    McppRequest request = make_request(run);
    std::optional<OwnFolder> copy_folder;
    const bool copied = use_source_copy(run, scan, request, copy_folder);
    McppOutput mcpp = run_mcpp(mcpp_arguments(request));
    if (!mcpp.start_failure.empty()) {
        report(run, MSG_FATAL, "", 0, mcpp.start_failure);
        return;
    }
    if (!mcpp.completed) {  // mcpp broke down on this input; there is no .i file to write
        report_breakdown(run, mcpp, request.source_file);
        return;
    }
    std::vector<Diagnostic> diagnostics = parse_diagnostics(mcpp.diagnostics);
    // mcpp's warnings tell where the directive lines it passed through stand.
    RewrittenOutput output =
        rewrite_output(mcpp.text, run.source_file, run.assembly, passed_directives(diagnostics),
                       copied ? std::string_view(run.source_file) : std::string_view());
    mcpp = McppOutput();
    report_null_characters(run, output.files_entered);

    DiagnosticContext context{run.assembly, output.mcpp_main_name, run.source_file};
    for (const Diagnostic& d : select_diagnostics(diagnostics, context))
        report(run, d.kind, d.file, d.line, d.text);

    if (std::optional<std::string> failure = write_file(run.output_file, output.text)) {
        report(run, MSG_FATAL, run.output_file, 0, "Can't write output file: " + *failure);
        return;
    }
    if (run.list_files_read)
        write_files_read(run, output.files_entered);
}

int preprocess_record(const CppFileSetStruct& record, unsigned* errors, unsigned* warnings)
{
    return kernel::run_entry<PreprocessRun>(record, errors, warnings, preprocess);
}

kernel::EarlyEnd PreprocessRun::early_end()
{
    kernel::EarlyEnd end;
    end.out_of_memory = [this] { report_out_of_memory(*this); };
    end.internal_fault = [this] { report_internal_error(*this); };
    return end;
}
