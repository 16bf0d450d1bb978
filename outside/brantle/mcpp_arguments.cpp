// Building mcpp's command line.
#include "mcpp_arguments.h"

namespace {

// What mcpp still predefines under "-N" besides the standard macros: its own version macro
// and the names of the processor it was built for. None of them means anything for the XA.
constexpr const char* kHostMacros[] = {
    "__MCPP",   "__x86_64__", "__amd64__",   "__i386__",      "__aarch64__",
    "__arm__",  "__ppc__",    "__powerpc__", "__powerpc64__", "__ppc64__",
};

void add(std::vector<std::string>& args, const char* option, std::string value)
{
    args.emplace_back(option);
    args.push_back(std::move(value));
}

}  // namespace

std::vector<std::string> mcpp_arguments(const McppRequest& request)
{
    std::vector<std::string> args = {
        "-N",          // no predefined macros of the host system
        "-I-",         // no system include directories
        // Single-byte characters: sources may hold any 8-bit code page.
        "-e", "iso8859-1",
        "-j",          // a diagnostic is one line, without the source line
        "-k",          // source lines keep their blanks, so listings look like the source
    };
    for (const char* name : kHostMacros)
        add(args, "-U", name);
    // The compiler is a C90 translator, which defines no __STDC_VERSION__: it reads none of the
    // digraphs that C94's 199409L would promise.
    add(args, "-V", "0");
    // C replaces the nine trigraphs ("??=" for "#" and so on) before anything else, in every
    // mode of the compiler. Assembly text is no C: its names and strings keep any "??".
    args.emplace_back(request.assembly ? "-a" : "-3");
    // The dialect takes "//" comments, which strict ANSI C does not: there "//" before a "*"
    // is C90's "/" and "/*", and any other draws a warning (mcpp's "-c").
    if (request.strict_ansi && !request.assembly)
        args.emplace_back("-c");
    for (const std::string& dir : request.include_dirs)
        add(args, "-I", dir);
    for (const MacroDefinition& macro : request.macros)
        add(args, "-D", macro.has_value ? macro.name + "=" + macro.value : macro.name);
    // A source named like an option would be taken for one.
    args.push_back(request.source_file.starts_with('-') ? "./" + request.source_file
                                                        : request.source_file);
    return args;
}
