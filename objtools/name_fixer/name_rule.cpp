// The name rule, its lists as tables.
#include "name_rule.h"

#include "demangle.h"

namespace {

// Names of the start-up code and the linker's segment bounds, which must keep their spelling.
constexpr std::string_view kKeptNames[] = {
    "_main",        "_copied",       "_assigned",     "this",         "__exit__",
    "__stacklen",   "__heaplen",     "__inittab",     "__HeapStart",  "__CodeStart",
    "__TextStart",  "__DataStart",   "__DdataStart",  "__XdataStart", "__BdataStart",
    "__BitStart",   "__BssStart",    "__FarHeapStart", "__InitStart", "__StackBot",
};

// Markers of names the translator makes up; tried in this order, the first one found decides.
constexpr std::string_view kCutMarkers[] = {
    "_2init_module", "_2destr_module", "ClassArrayInit", "ClassArrayDest",
    "_3temp",        "_Return_Var",    "_2initializer",  "_2cleaner",
};

// Room the demangler gets: a name of at most 255 characters and its terminator.
constexpr std::size_t kDecodedNameRoom = 256;

bool is_kept(std::string_view name)
{
    for (std::string_view kept : kKeptNames) {
        if (name == kept)
            return true;
    }
    return false;
}

// The name decoded, or the name itself when it is not an encoded one or its decoded form
// would not fit a name's length byte.
std::string decoded(const std::string& name)
{
    if (name.find('\0') != std::string::npos)
        return name;  // the demangler would see only the part before the zero
    char output[kDecodedNameRoom];
    DemangleDescriptor descriptor{"", name.c_str()};
    if (demangle(DEMANGLE_FULL, &descriptor, output, sizeof output) < 0)
        return name;
    return output;
}

}  // namespace

std::string fixed_name(std::string_view name)
{
    if (is_kept(name))
        return std::string(name);
    if (name == "__main")
        return "main";
    for (std::string_view marker : kCutMarkers) {
        std::size_t at = name.find(marker);
        if (at != std::string_view::npos)
            return std::string(name.substr(at));
    }
    // Constructors and destructors begin with two underscores of their own.
    bool structor = name.starts_with("__ct") || name.starts_with("__dt");
    if (name.starts_with('_') && !structor)
        name.remove_prefix(1);
    return decoded(std::string(name));
}
