// Flags to record, the call through the loader, and the printing callbacks.
#include "asm_harness.h"

#include <charconv>
#include <string_view>

#include "targets.h"
#include "tool_entries.h"
#include "tool_loader.h"

// Turns command-line flags into options, the options into an AsmFileSetStruct, and makes one
// assembler call with that record. parse_harness_arguments starts from the default segment names
// and applies the flags from left to right. run_harness then builds the record, publishes a
// Session through g_session and calls the library by way of call_tool_in. During the call the
// library reports through print_message and answer_progress, which find the stream, options and
// result in that session.
const char* const kHarnessUsage =
    "usage: asm_harness [flags] source.asm\n"
    "  -o FILE    object file (objectFlags bit 3)     -l FILE  listing (listingFlags bit 2)\n"
    "  -d FILE    C debug side file                   -g       debug information\n"
    "  -s         symbol table in the listing         -n NAME  module name\n"
    "  -t TITLE   listing title                       -D DATE  listing date\n"
    "  -p LINES   page the listing                    -c       case-sensitive names\n"
    "  -a         nop alignment of code labels        -v       overlap CODE and DATA\n"
    "  -w         word access of SFRs                 -x       branch expansion\n"
    "  -r COUNT   register count (16)                 -R RADIX default radix (10)\n"
    "  -C MODEL   code model (2)                      -M MODEL data model (2)\n"
    "  --asm-flags=N --object-flags=N --listing-flags=N   raw flag words\n"
    "  --seg-text=NAME --seg-code= --seg-data= --seg-ddata= --seg-xdata= --seg-bdata=\n"
    "  --seg-bit= --seg-bss=   default segment names   --null-seg-names\n"
    "  --null-source --null-callbacks --null-counters --progress --stop-at=N\n"
    "  --library-dir=DIR   folder of quissel.so (default ../bin beside the harness)\n";

namespace {

// The callbacks are plain functions, so the one call in progress is reached through this.
struct Session {
    std::ostream* out = nullptr;
    const HarnessOptions* options = nullptr;
    HarnessResult* result = nullptr;
};
// Set only while run_harness is making its call. There is one pointer for the whole file, so two
// calls of run_harness must not overlap.
Session* g_session = nullptr;

// Null prints as "-", any other file name in double quotes, so that an empty one shows.
std::string shown_file(const char* file)
{
    return file ? "\"" + std::string(file) + "\"" : "-";
}

// Goes into the record as msgOut. Null strings are legal here: a null tool prints as "-" and a
// null text as nothing.
int print_message(MsgType kind, char* tool, int number, char* file, long line, char* text)
{
    if (!g_session)
        return 0;
    ++g_session->result->messages;
    *g_session->out << "message " << kind << " " << (tool ? tool : "-") << " " << number << " "
                    << shown_file(file) << " " << line << " " << (text ? text : "") << "\n";
    return 0;
}

int answer_progress(char* file, long line, int pass, int flag, int errors, int warnings, int percent)
{
    if (!g_session)
        return 0;
    // Counted before the test for printing, so stop_at works without --progress too.
    int call = ++g_session->result->progress_calls;
    if (g_session->options->show_progress)
        *g_session->out << "progress " << shown_file(file) << " " << line << " " << pass << " "
                        << flag << " " << errors << " " << warnings << " " << percent << "\n";
    // The answer stays 1 from the chosen call on: with stop_at 3, calls 1 and 2 get 0, calls 3 and
    // 4 get 1.
    return g_session->options->stop_at != 0 && call >= g_session->options->stop_at ? 1 : 0;
}

// Accepts decimal digits only, with a minus sign if the target type is signed. Text that is empty,
// or too large for the type, gives false and leaves the value as it was.
bool read_number(std::string_view text, auto& value)
{
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so "12x" is refused only by
    // the comparison with the end.
    return ec == std::errc() && end == text.data() + text.size();
}

// The position in this list is the index into segment_names. The defaults in
// parse_harness_arguments and the pointers in build_record follow the same order; a name moved in
// one list alone would land in another segment's field.
constexpr std::string_view kSegmentFlags[8] = {"--seg-text=", "--seg-code=", "--seg-data=",
                                               "--seg-ddata=", "--seg-xdata=", "--seg-bdata=",
                                               "--seg-bit=", "--seg-bss="};

bool read_long_flag(std::string_view arg, HarnessOptions& o)
{
    auto value_of = [&](std::string_view prefix, std::string_view& value) {
        if (arg.substr(0, prefix.size()) != prefix)
            return false;
        value = arg.substr(prefix.size());
        return true;
    };
    std::string_view v;
    if (arg == "--null-callbacks") { o.null_callbacks = true; return true; }
    if (arg == "--null-counters") { o.null_counters = true; return true; }
    if (arg == "--null-seg-names") { o.null_segment_names = true; return true; }
    if (arg == "--progress") { o.show_progress = true; return true; }
    if (value_of("--stop-at=", v)) return read_number(v, o.stop_at);
    // A raw word replaces the whole flag word, while the short flags add bits to it, so order
    // matters: "-c --asm-flags=4" gives 4, but "--asm-flags=4 -c" gives 6.
    if (value_of("--asm-flags=", v)) return read_number(v, o.asm_flags);
    if (value_of("--object-flags=", v)) return read_number(v, o.object_flags);
    if (value_of("--listing-flags=", v)) return read_number(v, o.listing_flags);
    if (value_of("--library-dir=", v)) { o.library_dir = std::string(v); return true; }
    for (int i = 0; i < 8; ++i)
        if (value_of(kSegmentFlags[i], v)) { o.segment_names[i] = std::string(v); return true; }
    return false;
}

}  // namespace

std::optional<HarnessOptions> parse_harness_arguments(std::span<char* const> args, std::string& error)
{
    HarnessOptions o;
    const std::string_view defaults[8] = {kSegText, kSegCode, kSegData, kSegDData,
                                          kSegXData, kSegBData, kSegBit, kSegBss};
    for (int i = 0; i < 8; ++i)
        o.segment_names[i] = std::string(defaults[i]);
    bool null_source = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // Takes the following argument as it stands, even one that begins with a dash: "-o -l"
        // names the object file "-l". The index moves past the value, so the loop does not read it
        // again as a flag.
        auto next = [&](std::optional<std::string>& into) {
            if (i + 1 >= args.size())
                return false;
            into = std::string(args[++i]);
            return true;
        };
        auto next_number = [&](auto& into) { return i + 1 < args.size() && read_number(args[++i], into); };
        bool ok = true;
        // This test must come before the one for "--", since read_long_flag does not know the name
        // and would refuse it. Several short flags with a value also set the bit that turns their
        // feature on; -d and -n set none.
        if (arg == "--null-source") null_source = true;
        else if (arg.substr(0, 2) == "--") ok = read_long_flag(arg, o);
        else if (arg == "-o") { ok = next(o.object); o.object_flags |= 1u << 3; }
        else if (arg == "-l") { ok = next(o.listing); o.listing_flags |= 1u << 2; }
        else if (arg == "-d") ok = next(o.debug_file);
        else if (arg == "-g") o.object_flags |= 1u << 1;
        else if (arg == "-s") o.listing_flags |= 1u << 3;
        else if (arg == "-n") ok = next(o.module_name);
        else if (arg == "-t") { ok = next(o.title); o.listing_flags |= 1u << 4; }
        else if (arg == "-D") { ok = next(o.date); o.listing_flags |= 1u << 0; }
        else if (arg == "-p") { ok = next_number(o.page_length); o.listing_flags |= 1u << 1; }
        else if (arg == "-c") o.asm_flags |= 1u << 1;
        else if (arg == "-a") o.asm_flags |= 1u << 2;
        else if (arg == "-v") o.asm_flags |= 1u << 3;
        else if (arg == "-w") o.asm_flags |= 1u << 4;
        else if (arg == "-x") o.asm_flags |= 1u << 6;
        else if (arg == "-r") ok = next_number(o.register_count);
        else if (arg == "-R") ok = next_number(o.radix);
        else if (arg == "-C") ok = next_number(o.code_model);
        else if (arg == "-M") ok = next_number(o.data_model);
        else if (!arg.empty() && arg[0] == '-') ok = false;
        else if (o.source) ok = false;
        else o.source = std::string(arg);
        // The flag is still in arg even when its value was at fault, so "-p x" is reported as -p.
        if (!ok) {
            error = "wrong flag or argument: " + std::string(arg);
            return std::nullopt;
        }
    }
    // Decided after the loop, so --null-source wins over a source name on either side of it and
    // also excuses a missing one.
    if (null_source)
        o.source.reset();
    else if (!o.source) {
        error = "no source file";
        return std::nullopt;
    }
    return o;
}

AsmFileSetStruct build_record(const HarnessOptions& o)
{
    // Takes the optional by reference, because the pointer must lead into the caller's options; a
    // copy would be gone on return. An absent value becomes null, an empty one a pointer to "".
    auto c_str = [](const std::optional<std::string>& s) { return s ? s->c_str() : nullptr; };
    AsmFileSetStruct r{};
    r.msgOut = o.null_callbacks ? nullptr : print_message;
    r.update = o.null_callbacks ? nullptr : answer_progress;
    r.sourceFile = c_str(o.source);
    r.objectFile = c_str(o.object);
    r.listFile = c_str(o.listing);
    r.debugFile = c_str(o.debug_file);
    r.asmFlags = o.asm_flags;
    r.codeModel = o.code_model;
    r.dataModel = o.data_model;
    // Two numbers share this word: the register count in bits 0 to 7 and the radix in bits 8 to
    // 15. The defaults 16 and 10 give 0x0A10. The masks keep a negative or large value from
    // spilling into its neighbour.
    r.registerCount = static_cast<uint32_t>(o.register_count & 0xFF) | static_cast<uint32_t>(o.radix & 0xFF) << 8;
    r.objectFlags = o.object_flags;
    r.listingFlags = o.listing_flags;
    r.listTitle = c_str(o.title);
    r.dateText = c_str(o.date);
    r.pageLength = o.page_length;
    r.moduleName = c_str(o.module_name);
    const char** names[8] = {&r.textSegName, &r.codeSegName, &r.dataSegName, &r.ddataSegName,
                             &r.xdataSegName, &r.bdataSegName, &r.bitSegName, &r.bssSegName};
    // null_segment_names overrides both the defaults and the names given by flags.
    for (int i = 0; i < 8; ++i)
        *names[i] = o.null_segment_names ? nullptr : c_str(o.segment_names[i]);
    return r;
}

HarnessResult run_harness(const HarnessOptions& options, std::ostream& out)
{
    HarnessResult result;
    // The session and the record hold plain pointers to locals of this function and to the
    // caller's options, so all of them must stay in place until the call returns.
    Session session{&out, &options, &result};
    g_session = &session;
    std::filesystem::path dir = options.library_dir.empty() ? host_directory() / ".." / "bin" : options.library_dir;
    AsmFileSetStruct record = build_record(options);
    // With null counters the library has nowhere to write, and the last line shows the zeros that
    // result started with.
    unsigned* errors = options.null_counters ? nullptr : &result.errors;
    unsigned* warnings = options.null_counters ? nullptr : &result.warnings;
    auto report = [&out](const std::string& text) { out << "loader " << text << "\n"; };
    result.result = call_tool_in<AsmCompileEntry>(dir, tool_bindings::kAssembler, report, record, errors, warnings);
    // After this a late callback finds no session and returns 0, instead of reaching locals that
    // are gone.
    g_session = nullptr;
    out << "result " << result.result << " errors " << result.errors << " warnings " << result.warnings << "\n";
    return result;
}
