// The console driver's record, the flags that change it, and the recording callbacks.
#include "c_harness.h"

#include <charconv>
#include <string_view>
#include <type_traits>

#include "targets.h"
#include "tool_entries.h"
#include "tool_loader.h"

// Fills a CompileFileSetStruct from named fields, calls the compiler once and records what it
// reports. parse_c_harness_arguments finds the source, lets fill_driver_defaults derive the
// starting values from it, and then applies the field flags through set_field. The options keep
// values by field name; build_compile_record uses the two field tables to copy them into the
// record. run_c_harness makes the call, while record_message and record_progress reach its stream
// and result through g_session.
const char* const kCHarnessUsage =
    "usage: c_harness [flags] source.i\n"
    "  --FIELD=VALUE   set a field of CompileFileSetStruct by its name, numbers in decimal or\n"
    "                  0x hex (--generalFlags=5, --maxErrors=3, --asmFile=x.asm, ...)\n"
    "  --null=FIELD    make a string field null (--null=debugFile)\n"
    "  --null-callbacks --null-counters --stop-at=N (the N-th progress call on answers 1)\n"
    "  --library-dir=DIR   folder of nemrath.so (default ../bin beside the harness)\n"
    "The record starts as the console driver fills it: the files are named after the source,\n"
    "limits 25 and 100, code model 4, data model 3, chip 1, the default segment names.\n";

namespace {

// One instance per field gives the table below plain function pointers of a single type, although
// the fields may differ in type.
template <auto Member>
void set_number(CompileFileSetStruct& r, int64_t value)
{
    using Field = std::remove_reference_t<decltype(r.*Member)>;
    // The cast drops what does not fit: a 32-bit unsigned field given 0x100000005 holds 5.
    r.*Member = static_cast<Field>(value);
}

using CR = CompileFileSetStruct;

// A number field can be set from the command line only if it is listed here, since is_number_field
// and build_compile_record both go by this table.
const struct {
    std::string_view name;
    void (*set)(CompileFileSetStruct&, int64_t);
} kNumberFields[] = {
    {"generalFlags", set_number<&CR::generalFlags>},   {"maxErrors", set_number<&CR::maxErrors>},
    {"maxWarnings", set_number<&CR::maxWarnings>},     {"chip", set_number<&CR::chip>},
    {"modelFlags", set_number<&CR::modelFlags>},       {"codeModel", set_number<&CR::codeModel>},
    {"dataModel", set_number<&CR::dataModel>},         {"genCodeModel", set_number<&CR::genCodeModel>},
    {"genDataModel", set_number<&CR::genDataModel>},   {"codeGenFlags", set_number<&CR::codeGenFlags>},
    {"heapLength", set_number<&CR::heapLength>},       {"stackLength", set_number<&CR::stackLength>},
    {"registerCount", set_number<&CR::registerCount>}, {"optimizeFlags", set_number<&CR::optimizeFlags>},
    {"objectFlags", set_number<&CR::objectFlags>},     {"spare41", set_number<&CR::spare41>},
    {"reserved42", set_number<&CR::reserved42>},       {"spare43", set_number<&CR::spare43>},
};

// String fields share one type, so a member pointer is enough and no setter is needed. The name
// must match the key used in fill_driver_defaults, or the default would never reach the record.
const struct {
    std::string_view name;
    const char* CompileFileSetStruct::*member;
} kTextFields[] = {
    {"sourceFile", &CR::sourceFile},         {"asmFile", &CR::asmFile},
    {"preprocFile", &CR::preprocFile},       {"objectFile", &CR::objectFile},
    {"debugFile", &CR::debugFile},           {"optFile", &CR::optFile},
    {"listFile", &CR::listFile},             {"predefines", &CR::predefines},
    {"includePath", &CR::includePath},       {"moduleName", &CR::moduleName},
    {"textSegName", &CR::textSegName},       {"codeSegName", &CR::codeSegName},
    {"dataSegName", &CR::dataSegName},       {"ddataSegName", &CR::ddataSegName},
    {"xdataSegName", &CR::xdataSegName},     {"bdataSegName", &CR::bdataSegName},
    {"bitSegName", &CR::bitSegName},         {"bssSegName", &CR::bssSegName},
    {"farCodeSegName", &CR::farCodeSegName}, {"farDataSegName", &CR::farDataSegName},
    {"initSegName", &CR::initSegName},       {"stackSegName", &CR::stackSegName},
    {"heapSegName", &CR::heapSegName},       {"farHeapSegName", &CR::farHeapSegName},
};

// The console driver's values for a source with its default switches.
void fill_driver_defaults(CHarnessOptions& o)
{
    // Only the last extension goes: "dir/my.prog.i" gives "dir/my.prog", hence "dir/my.prog.asm"
    // for the assembler file and "my.prog" as module name.
    std::filesystem::path base = std::filesystem::path(o.source).replace_extension();
    auto named = [&base](const char* extension) { return base.string() + extension; };
    // This assignment and the one to numbers replace the whole collection, so fields set earlier
    // would be lost.
    o.texts = {
        {"sourceFile", o.source},        {"asmFile", named(".asm")},
        {"preprocFile", named(".i")},    {"objectFile", named(".obj")},
        {"debugFile", named(".dbg")},    {"optFile", named(".opt")},
        {"listFile", named(".lst")},
        {"predefines", "__VELCOR__=301;__KORVANTIS__=301;__XA__=1;__XAG3__=1;__CODELARGE__=1;"
                       "__DATAMEDIUM__=1;"},
        {"includePath", ""},             {"moduleName", base.filename().string()},
        {"textSegName", std::string(kSegText)},     {"codeSegName", std::string(kSegCode)},
        {"dataSegName", std::string(kSegData)},     {"ddataSegName", std::string(kSegDData)},
        {"xdataSegName", std::string(kSegXData)},   {"bdataSegName", std::string(kSegBData)},
        {"bitSegName", std::string(kSegBit)},       {"bssSegName", std::string(kSegBss)},
        {"farCodeSegName", std::string(kSegFarCode)}, {"farDataSegName", std::string(kSegFarData)},
        {"initSegName", std::string(kSegInit)},     {"stackSegName", std::string(kSegStack)},
        {"heapSegName", std::string(kSegHeap)},     {"farHeapSegName", std::string(kSegFarHeap)},
    };
    // Fields without an entry, such as spare41, stay zero in the record. The combined bits come to
    // 0x88 for modelFlags and 0xE47 for codeGenFlags.
    o.numbers = {
        {"generalFlags", 1 << 3},   // the preprocessor runs
        {"maxErrors", 25},          {"maxWarnings", 100},      {"chip", 1},
        {"modelFlags", (1 << 3) | (1 << 7)},
        {"codeModel", 4},           {"dataModel", 3},
        {"genCodeModel", 4},        {"genDataModel", 3},
        {"codeGenFlags", 0x1 | 0x2 | 0x4 | 0x40 | 0x200 | 0x400 | 0x800},
        {"heapLength", 0},          {"stackLength", 256},      {"registerCount", 8},
        {"optimizeFlags", 0x1F},    {"objectFlags", 0xF},
    };
}

// Reads decimal or 0x hex into 64 bits: "0x1F" gives 31 and "-12" gives -12. The prefix is looked
// for before the sign, so "-0x10" is read as decimal, stops at the x and is refused.
bool read_number(std::string_view text, int64_t& value)
{
    int base = 10;
    if (text.substr(0, 2) == "0x" || text.substr(0, 2) == "0X") {
        // from_chars does not accept a 0x prefix even in base 16, so it has to be removed first.
        text.remove_prefix(2);
        base = 16;
    }
    bool negative = !text.empty() && text[0] == '-';
    if (negative)
        text.remove_prefix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (negative)
        value = -value;
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool is_number_field(std::string_view name)
{
    for (const auto& f : kNumberFields)
        if (f.name == name)
            return true;
    return false;
}

bool is_text_field(std::string_view name)
{
    for (const auto& f : kTextFields)
        if (f.name == name)
            return true;
    return false;
}

// One "--FIELD=VALUE" or "--null=FIELD"; false when it names no field.
bool set_field(std::string_view arg, CHarnessOptions& o, std::vector<std::pair<std::string, std::optional<std::string>>>& texts)
{
    // The first equals sign ends the name and later ones belong to the value: "--predefines=A=1;"
    // sets predefines to "A=1;".
    std::size_t equals = arg.find('=');
    if (equals == std::string_view::npos)
        return false;
    // The caller passes only arguments that begin with "--", so the equals sign is at index 2 or
    // later and the length cannot wrap. For "--chip=2" it is at 6, which leaves the four letters
    // of the name.
    std::string name(arg.substr(2, equals - 2));
    std::string_view value = arg.substr(equals + 1);
    if (name == "null") {
        if (!is_text_field(value))
            return false;
        // An entry without a value is kept on purpose: it later overwrites the default, and
        // build_compile_record then leaves the pointer null. "--asmFile=" differs from this, as it
        // gives an empty string.
        texts.push_back({std::string(value), std::nullopt});
        return true;
    }
    if (is_text_field(name)) {
        texts.push_back({name, std::string(value)});
        return true;
    }
    int64_t number = 0;
    if (!is_number_field(name) || !read_number(value, number))
        return false;
    // Numbers go straight into the options, whereas texts wait in the list until the caller has
    // read each flag. In both cases the last flag for a field wins.
    o.numbers[name] = number;
    return true;
}

// The callbacks are plain functions, so the call in progress is reached through this.
struct Session {
    std::ostream* out = nullptr;
    const CHarnessOptions* options = nullptr;
    CHarnessResult* result = nullptr;
};
// Set only for the length of the call in run_c_harness, so two such calls must not overlap.
Session* g_session = nullptr;

// The quotes tell an empty name, shown as "", from a null one, shown as a bare dash.
std::string shown_file(const char* file)
{
    return file ? "\"" + std::string(file) + "\"" : "-";
}

int record_message(MsgType kind, char* tool, int number, char* file, long line, char* text)
{
    if (!g_session)
        return 0;
    // The recorded entry leaves out the tool name and holds "-" for a null file, without the
    // quotes of the printed line.
    g_session->result->messages.push_back({kind, number, file ? file : "-", line, text ? text : ""});
    *g_session->out << "message " << kind << " " << (tool ? tool : "-") << " " << number << " "
                    << shown_file(file) << " " << line << " " << (text ? text : "") << "\n";
    return 0;
}

// Records and prints each call while a session is set; there is no flag to silence it.
int record_progress(char* file, long line, int pass, int flag, int errors, int warnings, int percent)
{
    if (!g_session)
        return 0;
    auto& calls = g_session->result->progress;
    calls.push_back({file ? file : "-", line, pass, flag, errors, warnings, percent});
    *g_session->out << "progress " << shown_file(file) << " " << line << " " << pass << " "
                    << flag << " " << errors << " " << warnings << " " << percent << "\n";
    int stop_at = g_session->options->stop_at;
    // The list already holds this call, so its size is the call's number: with stop_at 2 the first
    // call gets 0, the second and later ones 1.
    return stop_at != 0 && static_cast<int>(calls.size()) >= stop_at ? 1 : 0;
}

}  // namespace

std::optional<CHarnessOptions> parse_c_harness_arguments(std::span<char* const> args,
                                                         std::string& error)
{
    CHarnessOptions o;
    std::vector<std::pair<std::string, std::optional<std::string>>> texts;
    // Field flags are set aside because they may come before the source, which the defaults need.
    // Their names are therefore checked late: an unknown field without a source is reported as "no
    // source file".
    std::vector<std::string_view> fields;
    bool have_source = false;
    for (std::string_view arg : args) {
        bool ok = true;
        if (arg == "--null-callbacks") o.null_callbacks = true;
        else if (arg == "--null-counters") o.null_counters = true;
        else if (arg.substr(0, 10) == "--stop-at=") {
            int64_t n = 0;
            ok = read_number(arg.substr(10), n);
            o.stop_at = static_cast<int>(n);
        } else if (arg.substr(0, 14) == "--library-dir=") o.library_dir = std::string(arg.substr(14));
        else if (arg.substr(0, 2) == "--") fields.push_back(arg);
        else if (arg.empty() || arg[0] == '-' || have_source) ok = false;
        else {
            o.source = std::string(arg);
            have_source = true;
        }
        if (!ok) {
            error = "wrong flag or argument: " + std::string(arg);
            return std::nullopt;
        }
    }
    if (!have_source) {
        error = "no source file";
        return std::nullopt;
    }
    // The defaults depend on the source; the field flags change them, in their order.
    fill_driver_defaults(o);
    for (std::string_view arg : fields) {
        if (!set_field(arg, o, texts)) {
            error = "wrong flag or argument: " + std::string(arg);
            return std::nullopt;
        }
    }
    for (auto& [name, value] : texts)
        o.texts[name] = value;
    return o;
}

// The string pointers lead into o.texts, so the options must outlive the record and stay unchanged
// while it is in use.
CompileFileSetStruct build_compile_record(const CHarnessOptions& o)
{
    CompileFileSetStruct r{};
    r.msgOut = o.null_callbacks ? nullptr : record_message;
    r.update = o.null_callbacks ? nullptr : record_progress;
    // Walks the table and not the options, so a field without a value keeps the zero from the
    // initialisation above.
    for (const auto& f : kNumberFields)
        if (auto it = o.numbers.find(std::string(f.name)); it != o.numbers.end())
            f.set(r, it->second);
    for (const auto& f : kTextFields)
        if (auto it = o.texts.find(std::string(f.name)); it != o.texts.end() && it->second)
            r.*f.member = it->second->c_str();
    return r;
}

CHarnessResult run_c_harness(const CHarnessOptions& options, std::ostream& out)
{
    CHarnessResult result;
    // Both callbacks write through these pointers, so result and options must stay in place until
    // the library returns.
    Session session{&out, &options, &result};
    g_session = &session;
    std::filesystem::path dir =
        options.library_dir.empty() ? host_directory() / ".." / "bin" : options.library_dir;
    CompileFileSetStruct record = build_compile_record(options);
    // Null counters leave result.errors and result.warnings at zero, whatever the messages say.
    unsigned* errors = options.null_counters ? nullptr : &result.errors;
    unsigned* warnings = options.null_counters ? nullptr : &result.warnings;
    auto report = [&out](const std::string& text) { out << "loader " << text << "\n"; };
    result.result = call_tool_in<CompileEntry>(dir, tool_bindings::kCompiler, report, record,
                                               errors, warnings);
    // Cleared before result is returned, so a later callback gets 0 and touches nothing.
    g_session = nullptr;
    out << "result " << result.result << " errors " << result.errors << " warnings "
        << result.warnings << "\n";
    return result;
}
