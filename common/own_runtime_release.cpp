// For a tool library that carries its own C++ runtime (linked with -static-libstdc++): the
// memory that runtime takes when the library is loaded goes back when it is unloaded.
//
// The runtime sets aside a reserve for the exceptions thrown when memory runs out, some 70 KB
// taken from the heap when the library is loaded. A host loads and unloads a tool for each
// call, and the runtime frees that reserve only on request, so each call of the tool kept one
// more: a run of velcor or grenlow over 200 sources held 13 MB more than one over 25. The
// runtime's own release is asked for when the library is unloaded, after the library's last
// work; nothing of the library throws after that. A library that shares the process's runtime
// must not ask: that reserve serves every library of the process.
namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

[[gnu::destructor]] void release_own_runtime_reserve()
{
    __gnu_cxx::__freeres();
}

}  // namespace
